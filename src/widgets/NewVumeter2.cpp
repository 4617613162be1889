#include "widgets/NewVumeter2.h"

#include "widgets/MeterPainting.h"

#include <QPainter>

namespace {
constexpr int BarHeight = 445;
constexpr qreal Roundness = 3;
const QColor MaskColor(40, 40, 40, 225);
}

NewVumeter2::NewVumeter2(QWidget *parent)
    : QWidget(parent)
{
}

NewVumeter2::~NewVumeter2() = default;

QSize NewVumeter2::sizeHint() const
{
    return QSize(100, 540);
}

QSize NewVumeter2::minimumSizeHint() const
{
    return QSize(10, 54);
}

void NewVumeter2::setColorBg(const QColor &color)
{
    colorBg = color;
    update();
}

void NewVumeter2::setColorValue(const QColor &color)
{
    colorValue = color;
    update();
}

void NewVumeter2::setColorHigh(const QColor &color)
{
    colorHigh = color;
    update();
}

void NewVumeter2::setColorLow(const QColor &color)
{
    colorLow = color;
    update();
}

void NewVumeter2::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

void NewVumeter2::setLeftValue(double value)
{
    if (MeterPainting::storeLevel(leftValue, value, minValue, maxValue, BarHeight))
        update();
}

void NewVumeter2::setRightValue(double value)
{
    if (MeterPainting::storeLevel(rightValue, value, minValue, maxValue, BarHeight))
        update();
}

void NewVumeter2::setMinValue(double value)
{
    MeterPainting::setRangeMin(minValue, maxValue, value);
    update();
}

void NewVumeter2::setMaxValue(double value)
{
    MeterPainting::setRangeMax(minValue, maxValue, value);
    update();
}

void NewVumeter2::setText(const QString &newText)
{
    // Shows at the next repaint; the strip sets captions once.
    text = newText;
}

void NewVumeter2::setFont(int pointSize)
{
    labelFontSize = pointSize;
    update();
}

void NewVumeter2::paintEvent(QPaintEvent *)
{
    QPainter panel;
    MeterPainting::begin(panel, this);
    MeterPainting::drawPanel(panel, colorBg, Roundness);
    MeterPainting::drawCaption(panel, text, colorText, QRectF(20, 465, 60, 70), labelFontSize);
    panel.end();

    QPainter bar;
    MeterPainting::begin(bar, this);
    MeterPainting::setBarBrush(bar, colorHigh, colorMid, colorLow, 500);
    bar.drawRect(QRectF(17, 15, 31, BarHeight));
    bar.drawRect(QRectF(50, 15, 31, BarHeight));
    const int litL = MeterPainting::litHeight(leftValue, minValue, maxValue, BarHeight);
    const int litR = MeterPainting::litHeight(rightValue, minValue, maxValue, BarHeight);
    // One unit narrower than the bars: their right edge keeps its colour.
    bar.setBrush(MaskColor);
    bar.drawRect(QRectF(17, 15, 30, BarHeight - litL));
    bar.drawRect(QRectF(50, 15, 30, BarHeight - litR));
    MeterPainting::drawScaleLines(bar, 21, 44);
    MeterPainting::drawScaleLines(bar, 52, 79);
}

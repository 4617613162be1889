#include "widgets/Vumeter2.h"

#include "widgets/MeterPainting.h"

#include <QPainter>

namespace {
constexpr int BarHeight = 520;
constexpr qreal Roundness = 5;
}

Vumeter2::Vumeter2(QWidget *parent)
    : QWidget(parent)
{
}

Vumeter2::~Vumeter2() = default;

QSize Vumeter2::sizeHint() const
{
    return QSize(100, 540);
}

QSize Vumeter2::minimumSizeHint() const
{
    return QSize(10, 54);
}

void Vumeter2::setColorBg(const QColor &color)
{
    colorBg = color;
    update();
}

void Vumeter2::setColorValue(const QColor &color)
{
    colorValue = color;
    update();
}

void Vumeter2::setColorHigh(const QColor &color)
{
    colorHigh = color;
    update();
}

void Vumeter2::setColorLow(const QColor &color)
{
    colorLow = color;
    update();
}

void Vumeter2::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

void Vumeter2::setLeftValue(double value)
{
    if (MeterPainting::storeLevel(leftValue, value, minValue, maxValue, BarHeight))
        update();
}

void Vumeter2::setRightValue(double value)
{
    // Kept for callers; this meter draws one bar, the left one.
    rightValue = MeterPainting::clampToRange(value, minValue, maxValue);
}

void Vumeter2::setMinValue(double value)
{
    MeterPainting::setRangeMin(minValue, maxValue, value);
    update();
}

void Vumeter2::setMaxValue(double value)
{
    MeterPainting::setRangeMax(minValue, maxValue, value);
    update();
}

void Vumeter2::setText(const QString &newText)
{
    // Stored only; this meter shows no caption.
    text = newText;
}

void Vumeter2::paintEvent(QPaintEvent *)
{
    QPainter panel;
    MeterPainting::begin(panel, this);
    MeterPainting::drawPanel(panel, colorBg, Roundness);
    panel.end();

    QPainter bar;
    MeterPainting::begin(bar, this);
    MeterPainting::setBarBrush(bar, colorHigh, colorMid, colorLow, BarHeight);
    bar.drawRoundedRect(QRectF(20, 10, 60, BarHeight), Roundness, Roundness, Qt::RelativeSize);
    const int lit = MeterPainting::litHeight(leftValue, minValue, maxValue, BarHeight);
    bar.setBrush(QColor(30, 30, 30));
    bar.drawRoundedRect(QRectF(20, 10, 60, BarHeight - lit), Roundness, Roundness,
                        Qt::RelativeSize);
}

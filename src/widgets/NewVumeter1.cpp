#include "widgets/NewVumeter1.h"

#include "widgets/MeterPainting.h"

#include <QPainter>

namespace {
constexpr int BarTop = 15;
constexpr int BarHeight = 445;
constexpr qreal Roundness = 3;
// Half the mask's one-unit outline, and a unit for antialiasing.
constexpr qreal EdgeSlack = 2;
const QColor MaskColor(40, 40, 40, 225);
}

NewVumeter1::NewVumeter1(QWidget *parent)
    : QWidget(parent)
{
}

NewVumeter1::~NewVumeter1() = default;

QSize NewVumeter1::sizeHint() const
{
    return QSize(100, 540);
}

QSize NewVumeter1::minimumSizeHint() const
{
    return QSize(10, 54);
}

void NewVumeter1::setColorBg(const QColor &color)
{
    colorBg = color;
    layer.invalidate();
    update();
}

void NewVumeter1::setColorValue(const QColor &color)
{
    colorValue = color;
    update();
}

void NewVumeter1::setColorHigh(const QColor &color)
{
    colorHigh = color;
    layer.invalidate();
    update();
}

void NewVumeter1::setColorLow(const QColor &color)
{
    colorLow = color;
    layer.invalidate();
    update();
}

void NewVumeter1::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

void NewVumeter1::setLeftValue(double value)
{
    const MeterPainting::LitChange change =
        MeterPainting::storeLevel(leftValue, value, minValue, maxValue, BarHeight);
    if (change.changed())
        layer.updateBar(this, BarTop, BarHeight, change, EdgeSlack);
}

void NewVumeter1::setRightValue(double value)
{
    // Kept for callers; this meter draws one bar, the left one.
    rightValue = MeterPainting::clampToRange(value, minValue, maxValue);
}

void NewVumeter1::setMinValue(double value)
{
    MeterPainting::setRangeMin(minValue, maxValue, value);
    update();
}

void NewVumeter1::setMaxValue(double value)
{
    MeterPainting::setRangeMax(minValue, maxValue, value);
    update();
}

void NewVumeter1::setText(const QString &newText)
{
    // Shows at the next repaint; the strip sets captions once.
    text = newText;
    layer.invalidate();
}

void NewVumeter1::paintEvent(QPaintEvent *)
{
    const auto panelPass = [this](QPainter &panel) {
        MeterPainting::drawPanel(panel, colorBg, Roundness);
        MeterPainting::drawCaption(panel, text, colorText, QRectF(20, 475, 60, 50), 38);
    };
    const auto barPass = [this](QPainter &bar) {
        MeterPainting::setBarBrush(bar, colorHigh, colorMid, colorLow, 500);
        bar.drawRect(QRectF(17, BarTop, 65, BarHeight));
    };
    QPainter bar(this);
    bar.drawPixmap(0, 0, layer.pixmap(this, panelPass, barPass));
    const int lit = MeterPainting::litHeight(leftValue, minValue, maxValue, BarHeight);
    // The scale lines lie over mask and bar alike, so they go with the mask.
    MeterPainting::drawMask(bar, this, MeterPainting::MaskBar::Strip, lit, [lit](QPainter &mask) {
        mask.setBrush(MaskColor);
        mask.drawRect(QRectF(17, BarTop, 65, BarHeight - lit));
        MeterPainting::drawScaleLines(mask, 21, 79);
    });
}

#include "widgets/Vumeter2.h"

#include "widgets/MeterPainting.h"

#include <QPainter>

namespace {
constexpr int BarTop = 10;
constexpr int BarHeight = 520;
constexpr qreal Roundness = 5;
// The mask's corner radius is a share of its height, up to 13 units.
constexpr qreal CornerSlack = 15;
}

Vumeter2::Vumeter2(QWidget *parent)
    : QWidget(parent)
    , backdrop(new MeterPainting::Backdrop(this))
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
    layer.invalidate();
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
    layer.invalidate();
    update();
}

void Vumeter2::setColorLow(const QColor &color)
{
    colorLow = color;
    layer.invalidate();
    update();
}

void Vumeter2::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

void Vumeter2::setLeftValue(double value)
{
    const MeterPainting::LitChange change =
        MeterPainting::storeLevel(leftValue, value, minValue, maxValue, BarHeight);
    if (!change.changed())
        return;
    backdrop->prepare();
    // The mask's top corners follow its height too: one span from them down
    // past the edge, fewer regions for the window to merge than two.
    layer.updateRows(this, BarTop - 1,
                     BarTop + BarHeight - qMin(change.before, change.after) + CornerSlack);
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
    const auto panelPass = [this](QPainter &panel) {
        MeterPainting::drawPanel(panel, colorBg, Roundness);
    };
    const auto barPass = [this](QPainter &bar) {
        MeterPainting::setBarBrush(bar, colorHigh, colorMid, colorLow, BarHeight);
        bar.drawRoundedRect(QRectF(20, BarTop, 60, BarHeight), Roundness, Roundness,
                            Qt::RelativeSize);
    };
    if (backdrop->grabbing())
        return;
    QPainter bar(this);
    backdrop->drawUnder(bar, layer.pixmap(this, panelPass, barPass));
    const int lit = MeterPainting::litHeight(leftValue, minValue, maxValue, BarHeight);
    const auto maskPass = [lit](QPainter &mask) {
        mask.setBrush(QColor(30, 30, 30));
        mask.drawRoundedRect(QRectF(20, BarTop, 60, BarHeight - lit), Roundness, Roundness,
                             Qt::RelativeSize);
    };
    MeterPainting::drawMask(bar, this, MeterPainting::MaskBar::Overview, lit, maskPass);
}

/*
 * Stores the levels, range and colours of a meter and decides how much has to be redrawn. A new
 * level goes through MeterPainting::storeLevel, and the subclass hook runs only if the lit height
 * changed. Range and colour setters request a repaint of the whole widget.
 */
#include "widgets/LevelMeter.h"

LevelMeter::LevelMeter(QWidget *parent, int barHeight, const QColor &background,
                       const QString &caption)
    : QWidget(parent)
    , colorBg(background)
    , text(caption)
    , barHeight(barHeight)
{
}

LevelMeter::~LevelMeter() = default;

QSize LevelMeter::sizeHint() const
{
    return QSize(100, 540);
}

QSize LevelMeter::minimumSizeHint() const
{
    return QSize(10, 54);
}

void LevelMeter::setColorBg(const QColor &color)
{
    setLayerColor(colorBg, color);
}

void LevelMeter::setLayerColor(QColor &member, const QColor &color)
{
    // The layer keeps its last drawing, so without invalidating it the repaint could still show
    // the old colour.
    member = color;
    layer.invalidate();
    update();
}

void LevelMeter::setColorValue(const QColor &color)
{
    // Unlike the colours set through setLayerColor, this one leaves the static layer valid.
    colorValue = color;
    update();
}

void LevelMeter::setColorHigh(const QColor &color)
{
    setLayerColor(colorHigh, color);
}

void LevelMeter::setColorLow(const QColor &color)
{
    setLayerColor(colorLow, color);
}

void LevelMeter::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

void LevelMeter::setLeftValue(double value)
{
    const MeterPainting::LitChange change =
        MeterPainting::storeLevel(leftValue, value, minValue, maxValue, barHeight);
    // A level that leaves the lit height as it was causes no repaint.
    if (change.changed())
        leftBarMoved(change);
}

void LevelMeter::setRightValue(double value)
{
    const MeterPainting::LitChange change =
        MeterPainting::storeLevel(rightValue, value, minValue, maxValue, barHeight);
    if (change.changed())
        rightBarMoved(change);
}

void LevelMeter::rightBarMoved(const MeterPainting::LitChange &)
{
}

void LevelMeter::setMinValue(double value)
{
    MeterPainting::setRangeMin(minValue, maxValue, value);
    update();
}

void LevelMeter::setMaxValue(double value)
{
    MeterPainting::setRangeMax(minValue, maxValue, value);
    update();
}

void LevelMeter::setText(const QString &newText)
{
    // Shows at the next repaint; the strip sets captions once.
    text = newText;
    layer.invalidate();
}

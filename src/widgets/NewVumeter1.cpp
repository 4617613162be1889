/*
 * Paints a one-bar meter as a full-height gradient bar with a dark mask over its unlit part.
 * Panel, caption and bar come from the cached layer; only the mask depends on the level. When the
 * level moves, leftBarMoved schedules just the rows around the mask's edge.
 */
#include "widgets/NewVumeter1.h"

#include "widgets/MeterPainting.h"

#include <QPainter>

namespace Frame = MeterPainting::NewFrame;

NewVumeter1::NewVumeter1(QWidget *parent)
    : LevelMeter(parent, Frame::BarHeight, QColor(55, 55, 55), QStringLiteral("25"))
{
}

NewVumeter1::~NewVumeter1() = default;

void NewVumeter1::leftBarMoved(const MeterPainting::LitChange &change)
{
    layer.updateBar(this, Frame::BarTop, Frame::BarHeight, change, Frame::EdgeSlack);
}

void NewVumeter1::paintEvent(QPaintEvent *)
{
    const auto panelPass = [this](QPainter &panel) {
        MeterPainting::drawPanel(panel, colorBg, Frame::Roundness);
        MeterPainting::drawCaption(panel, text, colorText, QRectF(20, 475, 60, 50), 38);
    };
    const auto barPass = [this](QPainter &bar) {
        MeterPainting::setBarBrush(bar, colorHigh, colorMid, colorLow, 500);
        // The brush alone is set; the outline uses the pen that each pass starts with.
        bar.drawRect(QRectF(17, Frame::BarTop, 65, Frame::BarHeight));
    };
    QPainter bar(this);
    bar.drawPixmap(0, 0, layer.pixmap(this, panelPass, barPass));
    const int lit = MeterPainting::litHeight(leftValue, minValue, maxValue, Frame::BarHeight);
    // The scale lines lie over mask and bar alike, so they go with the mask.
    MeterPainting::drawMask(bar, this, MeterPainting::MaskBar::Strip, lit, [lit](QPainter &mask) {
        mask.setBrush(Frame::MaskColor);
        // The mask hangs from the top: lit 245 leaves 200 units covered, rows 15..215, and colour
        // down to 460.
        mask.drawRect(QRectF(17, Frame::BarTop, 65, Frame::BarHeight - lit));
        MeterPainting::drawScaleLines(mask, 21, 79);
    });
}

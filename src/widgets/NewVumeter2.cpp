#include "widgets/NewVumeter2.h"

#include "widgets/MeterPainting.h"

#include <QPainter>

namespace Frame = MeterPainting::NewFrame;

NewVumeter2::NewVumeter2(QWidget *parent)
    : LevelMeter(parent, Frame::BarHeight, QColor(55, 55, 55), QStringLiteral("25"))
{
}

NewVumeter2::~NewVumeter2() = default;

void NewVumeter2::leftBarMoved(const MeterPainting::LitChange &change)
{
    layer.updateBar(this, Frame::BarTop, Frame::BarHeight, change, Frame::EdgeSlack);
}

void NewVumeter2::rightBarMoved(const MeterPainting::LitChange &change)
{
    // Both bars span the same rows.
    leftBarMoved(change);
}

void NewVumeter2::setFont(int pointSize)
{
    labelFontSize = pointSize;
    layer.invalidate();
    update();
}

void NewVumeter2::paintEvent(QPaintEvent *)
{
    const auto panelPass = [this](QPainter &panel) {
        MeterPainting::drawPanel(panel, colorBg, Frame::Roundness);
        MeterPainting::drawCaption(panel, text, colorText, QRectF(20, 465, 60, 70), labelFontSize);
    };
    const auto barPass = [this](QPainter &bar) {
        MeterPainting::setBarBrush(bar, colorHigh, colorMid, colorLow, 500);
        bar.drawRect(QRectF(17, Frame::BarTop, 31, Frame::BarHeight));
        bar.drawRect(QRectF(50, Frame::BarTop, 31, Frame::BarHeight));
    };
    QPainter bar(this);
    bar.drawPixmap(0, 0, layer.pixmap(this, panelPass, barPass));
    const int litL = MeterPainting::litHeight(leftValue, minValue, maxValue, Frame::BarHeight);
    const int litR = MeterPainting::litHeight(rightValue, minValue, maxValue, Frame::BarHeight);
    // One unit narrower than the bars: their right edge keeps its colour.
    // Each bar's scale lines lie over its mask and bar alike, so they go
    // with its mask; the two bars do not touch.
    MeterPainting::drawMask(bar, this, MeterPainting::MaskBar::PairLeft, litL, [litL](QPainter &mask) {
        mask.setBrush(Frame::MaskColor);
        mask.drawRect(QRectF(17, Frame::BarTop, 30, Frame::BarHeight - litL));
        MeterPainting::drawScaleLines(mask, 21, 44);
    });
    MeterPainting::drawMask(bar, this, MeterPainting::MaskBar::PairRight, litR, [litR](QPainter &mask) {
        mask.setBrush(Frame::MaskColor);
        mask.drawRect(QRectF(50, Frame::BarTop, 30, Frame::BarHeight - litR));
        MeterPainting::drawScaleLines(mask, 52, 79);
    });
}

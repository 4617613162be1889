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
    : LevelMeter(parent, BarHeight, QColor(60, 60, 60), QStringLiteral("Text"))
    , backdrop(new MeterPainting::Backdrop(this))
{
}

Vumeter2::~Vumeter2() = default;

void Vumeter2::leftBarMoved(const MeterPainting::LitChange &change)
{
    backdrop->prepare();
    // The mask's top corners follow its height too: one span from them down
    // past the edge, fewer regions for the window to merge than two.
    layer.updateRows(this, BarTop - 1,
                     BarTop + BarHeight - qMin(change.before, change.after) + CornerSlack);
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

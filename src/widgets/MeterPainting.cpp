#include "widgets/MeterPainting.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace MeterPainting {

namespace {
constexpr int LogicalWidth = 100;
constexpr int LogicalHeight = 540;
constexpr int CaptionWeight = 57;
constexpr int ScaleBottom = 500;
constexpr int ScaleSpan = 445;
constexpr int ScaleSteps = 15;
// darker() with a factor below 100 lightens, by 10000 / 60 percent.
constexpr int PanelLightFactor = 60;
}

double clampToRange(double value, double minValue, double maxValue)
{
    if (value > maxValue)
        return maxValue;
    if (value < minValue)
        return minValue;
    return value;
}

void setRangeMin(double &minValue, double &maxValue, double value)
{
    if (value > maxValue) {
        minValue = maxValue;
        maxValue = value;
    } else {
        minValue = value;
    }
}

void setRangeMax(double &minValue, double &maxValue, double value)
{
    if (minValue > value) {
        maxValue = minValue;
        minValue = value;
    } else {
        maxValue = value;
    }
}

int litHeight(double value, double minValue, double maxValue, int fullHeight)
{
    const double span = maxValue - minValue;
    if (!(span > 0) || !std::isfinite(span) || std::isnan(value))
        return 0;
    const double lit = std::trunc((value - minValue) * fullHeight / span);
    if (lit <= 0)
        return 0;
    if (lit >= fullHeight)
        return fullHeight;
    return int(lit);
}

LitChange storeLevel(double &stored, double value, double minValue, double maxValue, int fullHeight)
{
    LitChange change;
    change.before = litHeight(stored, minValue, maxValue, fullHeight);
    stored = clampToRange(value, minValue, maxValue);
    change.after = litHeight(stored, minValue, maxValue, fullHeight);
    return change;
}

void setLogicalWindow(QPainter &painter)
{
    painter.setWindow(0, 0, LogicalWidth, LogicalHeight);
    painter.setRenderHint(QPainter::Antialiasing);
}

const QPixmap &StaticLayer::pixmap(QWidget *widget,
                                   const std::function<void(QPainter &)> &panelPass,
                                   const std::function<void(QPainter &)> &barPass)
{
    const qreal widgetRatio = widget->devicePixelRatioF();
    const QColor widgetForeground = widget->palette().color(widget->foregroundRole());
    if (valid && size == widget->size() && ratio == widgetRatio && foreground == widgetForeground)
        return layer;
    size = widget->size();
    ratio = widgetRatio;
    foreground = widgetForeground;
    layer = QPixmap(size * ratio);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    for (const auto *pass : {&panelPass, &barPass}) {
        QPainter painter(&layer);
        // What a painter opened on the widget starts with.
        painter.setPen(QPen(widget->palette().brush(widget->foregroundRole()), 1));
        painter.setFont(widget->font());
        setLogicalWindow(painter);
        (*pass)(painter);
    }
    valid = true;
    return layer;
}

void StaticLayer::updateBar(QWidget *widget, int top, int fullHeight, const LitChange &change,
                            qreal slack) const
{
    const int bottom = top + fullHeight;
    updateRows(widget, bottom - qMax(change.before, change.after) - slack,
               bottom - qMin(change.before, change.after) + slack);
}

void StaticLayer::updateRows(QWidget *widget, qreal y1, qreal y2) const
{
    if (!valid) {
        widget->update();
        return;
    }
    // One device pixel more each side for the rounding of the window.
    const qreal scale = qreal(widget->height()) / LogicalHeight;
    const int from = int(std::floor(y1 * scale)) - 1;
    const int to = int(std::ceil(y2 * scale)) + 1;
    widget->update(0, from, widget->width(), to - from + 1);
}

Backdrop::Backdrop(QWidget *meter)
    : QObject(meter)
    , meter(meter)
{
    watchAncestors();
}

void Backdrop::prepare()
{
    if (valid || !meter->isVisible())
        return;
    QWidget *window = meter->window();
    const qreal ratio = meter->devicePixelRatioF();
    copy = QPixmap(meter->size() * ratio);
    copy.setDevicePixelRatio(ratio);
    copy.fill(Qt::transparent);
    taking = true;
    window->render(&copy, QPoint(),
                   QRegion(QRect(meter->mapTo(window, QPoint()), meter->size())),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    taking = false;
    valid = true;
    meter->setAttribute(Qt::WA_OpaquePaintEvent);
}

void Backdrop::draw(QPainter &painter) const
{
    if (valid)
        painter.drawPixmap(0, 0, copy);
}

bool Backdrop::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ScreenChangeInternal:
        invalidate();
        break;
    case QEvent::ParentChange:
        invalidate();
        watchAncestors();
        break;
    default:
        break;
    }
    return false;
}

void Backdrop::watchAncestors()
{
    for (const QPointer<QWidget> &widget : qAsConst(watched))
        if (widget)
            widget->removeEventFilter(this);
    watched.clear();
    for (QWidget *widget = meter; widget; widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        watched.append(widget);
    }
}

void Backdrop::invalidate()
{
    if (!valid)
        return;
    valid = false;
    copy = QPixmap();
    meter->setAttribute(Qt::WA_OpaquePaintEvent, false);
    meter->update();
}

void drawPanel(QPainter &painter, const QColor &background, qreal roundness)
{
    painter.setPen(QPen(background, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient gradient(85, 250, 95, 250);
    gradient.setSpread(QGradient::PadSpread);
    gradient.setColorAt(0, background.darker(PanelLightFactor));
    gradient.setColorAt(1, background);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(10, 5, 80, 530), roundness, roundness, Qt::RelativeSize);
}

void drawCaption(QPainter &painter, const QString &text, const QColor &colour,
                 const QRectF &box, int pointSize)
{
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setFont(QFont(QStringLiteral("Microsoft Yahei"), pointSize, CaptionWeight, false));
    painter.drawText(box, Qt::AlignCenter, text);
}

void setBarBrush(QPainter &painter, const QColor &high, const QColor &mid, const QColor &low,
                 qreal bottom)
{
    QLinearGradient gradient(50, 0, 50, bottom);
    gradient.setColorAt(0, high);
    gradient.setColorAt(0.3, mid);
    gradient.setColorAt(0.5, low);
    gradient.setColorAt(1, low);
    painter.setBrush(gradient);
}

void drawScaleLines(QPainter &painter, int x1, int x2)
{
    painter.setPen(QPen(QColor(20, 20, 20), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 2; i <= ScaleSteps; ++i) {
        const int y = ScaleBottom - (i * ScaleSpan) / ScaleSteps;
        painter.drawLine(x1, y, x2, y);
    }
}

}

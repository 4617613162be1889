/*
 * Keeps the meters' value arithmetic and makes their painting cheap by splitting it into cached
 * parts. A new level goes through storeLevel, whose before and after heights tell updateBar which
 * rows to repaint. In the paint that follows, StaticLayer supplies the unchanging drawing,
 * Backdrop can put a copy of the window beneath it, and drawMask darkens the unlit part of the
 * bar. Masks are shared between meters through one cache, and the event filters through one table,
 * so both rely on running in the GUI thread.
 */
#include "widgets/MeterPainting.h"

#include <QCache>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QVector>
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
constexpr int RowGrid = 16;
// Room for the 128 levels of the meter words at every meter size of the
// strip, the pages and the overview in a large window; a mask larger than
// the entry limit (a meter of a very large window) is drawn each time.
constexpr int MaskCacheBytes = 16 * 1024 * 1024;
// At four bytes a pixel this admits masks of up to 4096 device pixels, such as 32 x 128.
constexpr int MaskMaxBytes = 16 * 1024;
}

// NaN fails both comparisons and comes back unchanged; litHeight then draws it as an empty bar.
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
    // With a range of 0..127, a new minimum of 200 gives 127..200, so the bounds stay in order.
    if (value > maxValue) {
        minValue = maxValue;
        maxValue = value;
    } else {
        minValue = value;
    }
}

void setRangeMax(double &minValue, double &maxValue, double value)
{
    // With a range of 0..127, a new maximum of -10 gives -10..0.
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
    // Written as a negation so that a NaN span is refused together with zero and negative ones.
    if (!(span > 0) || !std::isfinite(span) || std::isnan(value))
        return 0;
    // Value 64 in 0..127 on a bar of 445 units gives 224.25, cut to 224. The result stays a double
    // until both limits are checked, because converting an infinite or huge number to int is
    // undefined.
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
    // Must be measured before stored is overwritten, or the two heights would always match and the
    // meter would never repaint.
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

namespace {
void initLikeWidgetPainter(QPainter &painter, const QWidget *widget)
{
    // What a painter opened on the widget starts with.
    painter.setPen(QPen(widget->palette().brush(widget->foregroundRole()), 1));
    painter.setFont(widget->font());
    setLogicalWindow(painter);
}
} // namespace

const QPixmap &StaticLayer::pixmap(QWidget *widget,
                                   const std::function<void(QPainter &)> &panelPass,
                                   const std::function<void(QPainter &)> &barPass)
{
    const qreal widgetRatio = widget->devicePixelRatioF();
    const QColor widgetForeground = widget->palette().color(widget->foregroundRole());
    // Size, ratio and foreground are compared at each call, so a change in them needs no
    // invalidate(). Whatever else the passes draw from, such as colours and caption text, does.
    if (valid && size == widget->size() && ratio == widgetRatio && foreground == widgetForeground)
        return layer;
    size = widget->size();
    ratio = widgetRatio;
    foreground = widgetForeground;
    layer = QPixmap(size * ratio);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    // Each pass gets a fresh painter, so the pen, brush and font left by the panel pass do not
    // reach the bar pass.
    for (const auto *pass : {&panelPass, &barPass}) {
        QPainter painter(&layer);
        initLikeWidgetPainter(painter, widget);
        (*pass)(painter);
    }
    valid = true;
    return layer;
}

namespace {
// Everything that may tell one mask from another. A mask pass must draw from nothing else, or a
// meter would be handed a pixmap made for a different look.
struct MaskKey {
    QSize size;
    qreal ratio;
    QRgb pen;
    int bar;
    int lit;
    bool operator==(const MaskKey &o) const
    {
        return size == o.size && ratio == o.ratio && pen == o.pen && bar == o.bar && lit == o.lit;
    }
};

// The shifts keep equal fields from cancelling under XOR: without them a 40 x 40 size would add
// nothing to the hash.
uint qHash(const MaskKey &key, uint seed = 0)
{
    return ::qHash(key.size.width(), seed) ^ ::qHash(key.size.height() << 10, seed)
        ^ ::qHash(key.ratio, seed) ^ ::qHash(key.pen, seed) ^ ::qHash(key.lit << 20, seed)
        ^ ::qHash(key.bar << 28, seed);
}
} // namespace

void drawMask(QPainter &painter, QWidget *widget, MaskBar bar, int lit,
              const std::function<void(QPainter &)> &maskPass)
{
    // Cost in bytes; the least recently used masks go first. Emptied when
    // the application ends, while pixmaps can still be freed.
    static QCache<MaskKey, QPixmap> cache(MaskCacheBytes);
    static const bool emptiedAtExit = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    Q_UNUSED(emptiedAtExit)
    const MaskKey key{widget->size(), widget->devicePixelRatioF(),
                      widget->palette().color(widget->foregroundRole()).rgba(), int(bar), lit};
    const QSize pixels = key.size * key.ratio;
    // A 20 x 108 meter costs 8640 bytes at ratio 1 and is cached; at ratio 2 it costs 34560 and is
    // drawn directly.
    const int cost = pixels.width() * pixels.height() * 4;
    if (cost > MaskMaxBytes) {
        // The pass changes the window, brush and pen. Restoring them lets a second bar's mask
        // start from the same painter, still in device units.
        painter.save();
        setLogicalWindow(painter);
        maskPass(painter);
        painter.restore();
        return;
    }
    QPixmap *pixmap = cache.object(key);
    if (!pixmap) {
        pixmap = new QPixmap(pixels);
        pixmap->setDevicePixelRatio(key.ratio);
        pixmap->fill(Qt::transparent);
        {
            // The inner block closes this painter before the pixmap is handed over and drawn.
            QPainter mask(pixmap);
            initLikeWidgetPainter(mask, widget);
            maskPass(mask);
        }
        // The cache owns the pixmap from here on. It would delete one costlier than its whole
        // capacity at once, but the size check above rules that out, so the pointer still holds
        // for the draw below.
        cache.insert(key, pixmap, cost);
    }
    painter.drawPixmap(0, 0, *pixmap);
}

void StaticLayer::updateBar(QWidget *widget, int top, int fullHeight, const LitChange &change,
                            qreal slack) const
{
    // Lit height is counted up from the foot of the bar, so the taller one gives the upper row.
    // With top 15, height 445, a change from 100 to 150 and slack 2, rows 308..362 are repainted.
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
    // Spans start and end on a grid of rows, so that the spans of meters
    // side by side share their edges and the window merges them into few
    // bands instead of a staircase of rectangles.
    const int top = qMax(0, from - from % RowGrid);
    const int bottom = qMin(widget->height(), to - to % RowGrid + RowGrid);
    widget->update(0, top, widget->width(), bottom - top);
}

namespace {
// One event filter on each widget that meters lie in, shared by all of
// them: a filter of every meter on every ancestor would run the window's
// every event through dozens of filters.
class AncestorWatch : public QObject
{
public:
    static void add(QWidget *widget, Backdrop *backdrop)
    {
        // The reference points into the hash and stays good while the watch is built, as its
        // constructor leaves the hash alone.
        AncestorWatch *&watch = watches()[widget];
        if (!watch) {
            watch = new AncestorWatch(widget);
            widget->installEventFilter(watch);
        }
        watch->backdrops.append(backdrop);
    }

    static void remove(QWidget *widget, Backdrop *backdrop)
    {
        const auto it = watches().find(widget);
        // A widget that is being destroyed has already taken its entry out, and its backdrops
        // still call here afterwards.
        if (it == watches().end())
            return;
        AncestorWatch *watch = it.value();
        watch->backdrops.removeOne(backdrop);
        // The last backdrop to leave takes the filter and the table entry with it.
        if (watch->backdrops.isEmpty()) {
            widget->removeEventFilter(watch);
            watches().erase(it);
            delete watch;
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (Backdrop::changesWhatLiesBeneath(event->type())) {
            // A parent change makes the backdrops watch again, which may
            // change this list.
            const QVector<Backdrop *> now = backdrops;
            for (Backdrop *backdrop : now)
                if (backdrops.contains(backdrop))
                    backdrop->ancestorChanged(event->type());
        }
        // The filter only listens; the widget handles the event as usual.
        return false;
    }

private:
    explicit AncestorWatch(QWidget *widget)
    {
        // The watch has no parent, so it is freed here. Deletion is deferred because this runs as
        // a slot of the watch itself.
        connect(widget, &QObject::destroyed, this, [widget] {
            if (AncestorWatch *watch = watches().take(widget))
                watch->deleteLater();
        });
    }

    static QHash<QWidget *, AncestorWatch *> &watches()
    {
        static QHash<QWidget *, AncestorWatch *> all;
        return all;
    }

    QVector<Backdrop *> backdrops;
};
} // namespace

Backdrop::Backdrop(QWidget *meter)
    : QObject(meter)
    , meter(meter)
{
    watchAncestors();
}

Backdrop::~Backdrop()
{
    unwatch();
}

void Backdrop::prepare()
{
    // A meter that is a window of its own has no panels beneath it.
    if (valid || !meter->isVisible() || meter->isWindow())
        return;
    QWidget *window = meter->window();
    const qreal ratio = meter->devicePixelRatioF();
    copy = QPixmap(meter->size() * ratio);
    copy.setDevicePixelRatio(ratio);
    copy.fill(Qt::transparent);
    // Rendering the window also paints this meter. The flag makes it draw nothing, so the copy
    // holds only what lies beneath.
    taking = true;
    window->render(&copy, QPoint(),
                   QRegion(QRect(meter->mapTo(window, QPoint()), meter->size())),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    taking = false;
    valid = true;
    composed = QPixmap();
    // Qt now skips painting beneath the meter, which therefore has to cover its whole area from
    // the copy at each paint.
    meter->setAttribute(Qt::WA_OpaquePaintEvent);
}

void Backdrop::drawUnder(QPainter &painter, const QPixmap &layer)
{
    if (!valid) {
        painter.drawPixmap(0, 0, layer);
        return;
    }
    // A redrawn layer has a new cache key, which marks the composed pixmap as outdated. Painting
    // on it detaches it from copy, so copy stays clean for the next composition.
    if (composed.isNull() || composedLayer != layer.cacheKey()) {
        composed = copy;
        QPainter over(&composed);
        over.drawPixmap(0, 0, layer);
        composedLayer = layer.cacheKey();
    }
    painter.drawPixmap(0, 0, composed);
}

bool Backdrop::changesWhatLiesBeneath(QEvent::Type type)
{
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::ParentChange:
        return true;
    default:
        return false;
    }
}

void Backdrop::ancestorChanged(QEvent::Type type)
{
    // Drops the copy first; a new parent also means a new chain of widgets to watch.
    invalidate();
    if (type == QEvent::ParentChange)
        watchAncestors();
}

void Backdrop::watchAncestors()
{
    // The old chain is left first, or the widgets common to both would list this backdrop twice.
    unwatch();
    for (QWidget *widget = meter; widget; widget = widget->parentWidget()) {
        AncestorWatch::add(widget, this);
        watched.append(widget);
    }
}

void Backdrop::unwatch()
{
    for (QWidget *widget : qAsConst(watched))
        AncestorWatch::remove(widget, this);
    watched.clear();
}

void Backdrop::invalidate()
{
    // Without a copy the meter already paints see-through, so repeated events cost nothing.
    if (!valid)
        return;
    valid = false;
    copy = QPixmap();
    composed = QPixmap();
    // Cleared before the repaint is asked for, so that Qt again draws the panels under the meter.
    meter->setAttribute(Qt::WA_OpaquePaintEvent, false);
    meter->update();
}

void drawPanel(QPainter &painter, const QColor &background, qreal roundness)
{
    painter.setPen(QPen(background, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The colour changes only between x = 85 and 95, and the panel ends at 90: most of it has the
    // lighter shade, and its right edge goes halfway to the background.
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
    // With bottom at 500, mid is reached at y = 150 and low at 250, from where the colour stays
    // the same.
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
    // The lines run from y = 441 (i = 2) up to 55 (i = 15). One for i = 1 would lie at 471, below
    // the foot of the NewFrame bars at 460.
    for (int i = 2; i <= ScaleSteps; ++i) {
        const int y = ScaleBottom - (i * ScaleSpan) / ScaleSteps;
        painter.drawLine(x1, y, x2, y);
    }
}

}

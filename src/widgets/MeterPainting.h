#pragma once

#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class QPainter;
class QWidget;

// Value model and drawing steps shared by the level meters. Every meter draws
// in a fixed logical window of 100 x 540 units stretched over the widget.
namespace MeterPainting {

constexpr double DefaultMin = 0;
constexpr double DefaultMax = 127;

// The bar frame of the two new-style meters, one bar or a pair.
namespace NewFrame {
constexpr int BarTop = 15;
constexpr int BarHeight = 445;
constexpr qreal Roundness = 3;
// Half the mask's one-unit outline, and a unit for antialiasing.
constexpr qreal EdgeSlack = 2;
inline const QColor MaskColor(40, 40, 40, 225);
}

double clampToRange(double value, double minValue, double maxValue);

// Lower and raise the range; a bound past the other one swaps the two.
void setRangeMin(double &minValue, double &maxValue, double value);
void setRangeMax(double &minValue, double &maxValue, double value);

// Lit units of a bar of fullHeight units, 0..fullHeight. An empty range or a
// value left outside a range changed later draws as empty or full, never past
// the bar.
int litHeight(double value, double minValue, double maxValue, int fullHeight);

// A bar's lit height before and after a new value.
struct LitChange {
    int before = 0;
    int after = 0;
    bool changed() const { return before != after; }
};

// Stores value, clamped to the range, and gives the bar's lit height before
// and after: meter reports arrive ten times a second and most bars stand
// still, so a meter repaints only when it changed.
LitChange storeLevel(double &stored, double value, double minValue, double maxValue, int fullHeight);

// The logical window and antialiasing on an open painter.
void setLogicalWindow(QPainter &painter);

// The drawing that no value changes (panel, caption, the bars' gradients),
// kept as a pixmap of the widget's size: a moving bar then repaints only the
// rows its mask edge crossed, from the pixmap and the mask drawn over it.
class StaticLayer
{
public:
    // A drawing member changed: the layer is drawn again at the next paint,
    // and the next value change repaints the whole meter.
    void invalidate() { valid = false; }

    // The layer for the widget's present size and palette, each pass drawn
    // as paintEvent would draw it on the widget with a painter of its own.
    const QPixmap &pixmap(QWidget *widget, const std::function<void(QPainter &)> &panelPass,
                          const std::function<void(QPainter &)> &barPass);

    // Schedules the repaint of what a bar's change moved: the bar spans the
    // logical rows top..top + fullHeight and is masked down to
    // top + fullHeight - lit; slack logical units each side of the mask's
    // edge cover its pen, antialiasing and rounded corners.
    void updateBar(QWidget *widget, int top, int fullHeight, const LitChange &change,
                   qreal slack) const;
    // The logical rows y1..y2 over the widget's width, or all of it while
    // the layer is not drawn.
    void updateRows(QWidget *widget, qreal y1, qreal y2) const;

private:
    QPixmap layer;
    QSize size;
    qreal ratio = 0;
    QColor foreground;
    bool valid = false;
};

// The mask's shape and place among the meter kinds.
enum class MaskBar { Overview, Strip, PairLeft, PairRight };

// Draws a bar's mask for one lit height at the painter's origin (the
// painter in device units, as opened on the widget). A small mask is drawn
// once on a clear ground and kept for every meter of the same size and pen:
// the rounded mask's outline is a costly stroke, and the overview's meters
// share sizes and colours. A large one is drawn directly each time.
void drawMask(QPainter &painter, QWidget *widget, MaskBar bar, int lit,
              const std::function<void(QPainter &)> &maskPass);

// What the window draws under a meter, kept as a pixmap of the meter's size
// so that the meter paints opaque: a moving bar then repaints none of the
// panels beneath it. The copy is taken outside painting, at the first value
// change after anything beneath could have changed (a move, resize, restyle
// or palette change of the meter or of any widget it lies in); until then
// the meter paints see-through as any widget does.
class Backdrop : public QObject
{
public:
    explicit Backdrop(QWidget *meter);
    ~Backdrop() override;

    // Takes the copy if there is none and the meter is shown inside a window.
    void prepare();
    // Draws the meter's static layer at the painter's origin, over the copy
    // when there is one: the two are kept composed, one pixmap to draw.
    void drawUnder(QPainter &painter, const QPixmap &layer);
    // True while the window draws the copy: the meter then draws nothing.
    bool grabbing() const { return taking; }

    // Whether an event of the meter or of a widget it lies in can change
    // what lies beneath it, and the change itself.
    static bool changesWhatLiesBeneath(QEvent::Type type);
    void ancestorChanged(QEvent::Type type);

private:
    void watchAncestors();
    void unwatch();
    void invalidate();

    QWidget *meter;
    // The meter and the widgets it lies in, as last watched; a watched
    // widget being destroyed takes its meters with it.
    QVector<QWidget *> watched;
    QPixmap copy;
    QPixmap composed;
    qint64 composedLayer = 0;
    bool valid = false;
    bool taking = false;
};

// Rounded panel with the side-lit gradient; roundness is relative (percent).
void drawPanel(QPainter &painter, const QColor &background, qreal roundness);

void drawCaption(QPainter &painter, const QString &text, const QColor &colour,
                 const QRectF &box, int pointSize);

// Red-orange-green gradient from the top (y = 0) down to y = bottom.
void setBarBrush(QPainter &painter, const QColor &high, const QColor &mid,
                 const QColor &low, qreal bottom);

// The 14 horizontal scale lines of the strip meters, drawn from x1 to x2.
void drawScaleLines(QPainter &painter, int x1, int x2);

}

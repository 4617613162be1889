#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

// Value model and drawing steps shared by the level meters. Every meter draws
// in a fixed logical window of 100 x 540 units stretched over the widget.
namespace MeterPainting {

constexpr double DefaultMin = 0;
constexpr double DefaultMax = 127;

double clampToRange(double value, double minValue, double maxValue);

// Lower and raise the range; a bound past the other one swaps the two.
void setRangeMin(double &minValue, double &maxValue, double value);
void setRangeMax(double &minValue, double &maxValue, double value);

// Lit units of a bar of fullHeight units, 0..fullHeight. An empty range or a
// value left outside a range changed later draws as empty or full, never past
// the bar.
int litHeight(double value, double minValue, double maxValue, int fullHeight);

// Stores value, clamped to the range, and tells whether the bar's lit height
// changed: meter reports arrive ten times a second and most bars stand still,
// so a meter repaints only when this is true.
bool storeLevel(double &stored, double value, double minValue, double maxValue, int fullHeight);

// Opens the painter on the widget with the logical window and antialiasing.
void begin(QPainter &painter, QWidget *widget);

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

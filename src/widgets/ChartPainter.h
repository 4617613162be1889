#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;
struct ChartGeometry;

// The pieces the equaliser graph composes its pictures from.
namespace ChartPainter {

// Background, grid lines and labels for the geometry's size.
QPixmap gridPicture(const ChartGeometry &geo);

// Outline of the area between a band curve and the 0 dB line.
QPainterPath bandAreaPath(const ChartGeometry &geo, const QVector<QPointF> &curve);

// Shaded area between a band curve and the 0 dB line.
void drawBandArea(QPainter &p, const ChartGeometry &geo, const QVector<QPointF> &curve);

// The summed curve's pieces inside the plot's height; each piece that
// leaves the plot ends on the edge it crosses.
QVector<QPolygonF> summedLinePieces(const ChartGeometry &geo, const QVector<QPointF> &curve);

// The summed curve, cut into pieces that stay inside the plot's height.
void drawSummedLine(QPainter &p, const ChartGeometry &geo, const QVector<QPointF> &curve);

struct BandHandleRects
{
    QRect disc;
    QRect rightQ; // recorded for the selected band only
    QRect leftQ;
};

// Handle of band (0-based); Q arrows and ring when selected.
void drawBandHandle(QPainter &p, const ChartGeometry &geo, int band, float hz, float db,
                    float q, bool selected, bool qActive, BandHandleRects &rects);

// Cut handle which (0 low, 1 high); returns its hit rectangle.
QRect drawCutHandle(QPainter &p, const ChartGeometry &geo, int which, float hz, bool selected);

// Outward arrow with its head at p2.
void drawQArrow(QPainter &p, const QPoint &p1, const QPoint &p2);

QString bandPointText(float hz, float db, float q);
QString cutPointText(float hz);
void drawPointText(QPainter &p, const ChartGeometry &geo, const QString &text);
void drawBypassText(QPainter &p, const ChartGeometry &geo);
}

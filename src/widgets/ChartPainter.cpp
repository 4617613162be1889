/*
 * Draws the parts of the equaliser graph with a caller's painter, or into a new pixmap for the
 * grid. Positions come from ChartGeometry, so grid, curves and handles line up when they are given
 * the same geometry. Nothing is kept between calls: the handle functions report the rectangles
 * they used, and the caller keeps them for mouse hits. Several functions leave their pen, brush or
 * font set on the painter, so code that follows must choose its own.
 */
#include "widgets/ChartPainter.h"

#include "share/Codecs.h"
#include "widgets/ChartGeometry.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace ChartPainter {

namespace {
const char *const kFontFamily = "Norasi";
constexpr int kLabelPointSize = 8;
constexpr int kLabelWidth = 20;

const QColor kBackground(25, 25, 25);
const QColor kMinorLine(255, 255, 255, 100);
const QColor kBandArea(255, 0, 0, 80);
const QColor kSummedCurve(0, 255, 0);

const QColor kBandColours[] = {
    QColor(170, 0, 0),    QColor(0, 85, 0),     QColor(170, 0, 127),
    QColor(0, 0, 127),    QColor(85, 0, 0),     QColor(85, 0, 255),
    QColor(170, 85, 0),   QColor(170, 85, 127), QColor(255, 85, 0),
    QColor(0, 170, 127),  QColor(85, 170, 0),   QColor(85, 170, 127),
    QColor(129, 129, 0),  QColor(61, 91, 45),   QColor(94, 62, 94),
};

struct GridFrequency
{
    int hz;
    const char *label; // nullptr: line without label
};

// 20 Hz is the left border; 20 kHz the right border.
const GridFrequency kGridFrequencies[] = {
    {30, nullptr},   {40, nullptr},    {50, "50"},      {60, nullptr},   {70, nullptr},
    {80, nullptr},   {90, nullptr},    {100, "100"},    {200, "200"},    {300, nullptr},
    {400, nullptr},  {500, "500"},     {600, nullptr},  {700, nullptr},  {800, nullptr},
    {900, nullptr},  {1000, "1K"},     {2000, "2K"},    {3000, nullptr}, {4000, nullptr},
    {5000, "5K"},    {6000, nullptr},  {7000, nullptr}, {8000, nullptr}, {9000, nullptr},
    {10000, "10K"},  {20000, "20K"},
};

QPen gridPen(bool major) { return QPen(major ? QColor(Qt::white) : kMinorLine, 0.8); }

QPen ringPen() { return QPen(QColor(Qt::green), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); }

// Pixel sizes are derived from the plot scale and can reach 0 or less on a tiny graph, which QFont
// does not accept; hence the minimum of 1.
QFont boldFont(int pixelSize)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setBold(true);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}
}

QPixmap gridPicture(const ChartGeometry &geo)
{
    // A geometry that was not computed yet has width and height -1; at least one pixel is needed
    // for the painter to work on.
    QPixmap pixmap(std::max(1, geo.width), std::max(1, geo.height));
    pixmap.fill(kBackground);
    QPainter p(&pixmap);
    p.setFont(QFont(QString::fromLatin1(kFontFamily), kLabelPointSize));

    const float left = geo.plotLeft;
    const float right = geo.plotLeft + geo.plotWidth;
    const float top = geo.plotTop;
    float bottom = top;
    int line = 0;
    // Runs from 12 down to -24 in steps of 3, which makes 13 lines; those divisible by 6 get a
    // label. After the loop bottom holds the y of the -24 dB line, where the vertical lines end
    // and the frequency labels hang.
    for (int db = ChartGeometry::kTopDb; db >= ChartGeometry::kBottomDb; db -= 3, ++line) {
        const float y = top + geo.gridLineOffset(line);
        bottom = y;
        if (db % 6 == 0) {
            p.setPen(Qt::white);
            p.drawText(QRectF(left - kLabelWidth, y - 8, kLabelWidth, 16),
                       Qt::AlignHCenter | Qt::AlignTop, QString::number(db));
        }
        const bool major = db == 0 || db == ChartGeometry::kTopDb || db == ChartGeometry::kBottomDb;
        p.setPen(gridPen(major));
        p.drawLine(QLine(int(left), int(y), int(right), int(y)));
    }

    p.setPen(Qt::white);
    p.drawText(QRectF(left - 15, bottom + 2, 30, 15), Qt::AlignCenter, QStringLiteral("20"));
    p.setPen(gridPen(true));
    p.drawLine(QLineF(left, top, left, bottom));

    for (const GridFrequency &g : kGridFrequencies) {
        const bool border = g.hz == 20000;
        // Lines sit a whole number of pixels from the left border: with 630 pixels of plot width
        // 100 Hz lies 146.8 pixels in and is drawn at 146. The 20 kHz line takes the border
        // itself, so truncation cannot leave it a pixel short.
        const float x = border ? right
                               : left + int(geo.pxPerLog * (std::log(float(g.hz)) - ChartGeometry::kLn20));
        p.setPen(gridPen(border));
        p.drawLine(QLineF(x, top, x, bottom));
        if (g.label) {
            p.setPen(Qt::white);
            p.drawText(QRectF(x - 15, bottom + 2, 30, 15), Qt::AlignCenter,
                       QString::fromLatin1(g.label));
        }
    }
    return pixmap;
}

QPainterPath bandAreaPath(const ChartGeometry &geo, const QVector<QPointF> &curve)
{
    if (curve.isEmpty())
        return QPainterPath();
    const float zero = geo.zeroLine;
    QPainterPath path;
    bool inside = false;
    qreal lastX = 0;
    for (const QPointF &pt : curve) {
        // Until a point lies right of the plot's left border each point starts the path anew, so
        // what lies left of the plot leaves no trace but its replacement. A start point off the 0
        // dB line is joined to that line at the left border first.
        if (!inside) {
            path = QPainterPath();
            if (pt.y() == qreal(zero)) {
                path.moveTo(pt);
            } else {
                path.moveTo(geo.plotLeft, zero);
                path.lineTo(pt);
            }
            lastX = pt.x();
            inside = pt.x() > geo.plotLeft;
        } else if (pt.x() > lastX) {
            // Later points are held within the plot's height, and points that do not advance in x
            // are dropped, which keeps the outline running left to right.
            path.lineTo(pt.x(), std::clamp(pt.y(), qreal(geo.plotTop), qreal(geo.plotBottom)));
            lastX = pt.x();
        }
    }
    // Leads the outline back to the 0 dB line at the right border; filling then closes it along
    // that line.
    if (curve.last().y() != qreal(zero))
        path.lineTo(geo.plotRight, zero);
    return path;
}

void drawBandArea(QPainter &p, const ChartGeometry &geo, const QVector<QPointF> &curve)
{
    if (!curve.isEmpty())
        p.fillPath(bandAreaPath(geo, curve), QBrush(kBandArea, Qt::Dense3Pattern));
}

// Splits the curve where it leaves the plot. While it is outside, pendingX and below remember the
// last outside point, so the next piece can begin on the matching edge. With top 15 and bottom
// 190, the points (30,200) (31,180) (32,100) (33,10) (34,5) (35,20) give the pieces (30,190)
// (31,180) (32,100) (33,15) and (34,15) (35,20).
QVector<QPolygonF> summedLinePieces(const ChartGeometry &geo, const QVector<QPointF> &curve)
{
    const qreal top = geo.plotTop;
    const qreal bottom = geo.plotBottom;
    QVector<QPolygonF> pieces;
    QPolygonF piece;
    bool pending = false;
    qreal pendingX = 0;
    bool below = true;
    bool started = false;
    auto edge = [&]() { return below ? bottom : top; };
    for (const QPointF &pt : curve) {
        const qreal y = pt.y();
        // Before the first point within the plot, outside points only move the pending start; both
        // edges count as within here, but as outside once the curve has started.
        if (!started) {
            if (y > bottom) {
                below = true;
                pending = true;
                pendingX = pt.x();
            } else if (y < top) {
                below = false;
                pending = true;
                pendingX = pt.x();
            } else if (y >= top && y <= bottom) { // NaN starts nothing
                started = true;
                piece.clear();
                if (pending)
                    piece << QPointF(pendingX, edge());
                piece << pt;
                pending = false;
            }
            continue;
        }
        if (y > top && y < bottom) {
            if (piece.isEmpty() && pending) {
                piece << QPointF(pendingX, edge());
                pending = false;
            }
            piece << pt;
            if (pt.x() >= geo.plotRight)
                break;
        } else if (y >= bottom || y <= top) {
            below = y >= bottom;
            pending = true;
            pendingX = pt.x();
            if (!piece.isEmpty()) {
                piece << QPointF(pt.x(), edge());
                pieces << piece;
                piece.clear();
            }
        }
    }
    // A piece still open at the end, or at the stop on the right border, has not been stored yet.
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

void drawSummedLine(QPainter &p, const ChartGeometry &geo, const QVector<QPointF> &curve)
{
    p.setPen(QPen(kSummedCurve, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    for (const QPolygonF &piece : summedLinePieces(geo, curve))
        p.drawPolyline(piece);
}

// The head's corners lie 20 pixels behind the tip and 10 to either side, turned to the direction
// from p1 to p2. For p1 (100,50) and p2 (132,50) they are (112,60) and (112,40), and the shaft
// spans y 46 to 54 back to x 100. The shaft's tail takes p1's x but the corners' y, so the arrow
// is meant to be horizontal. The fill is the brush the caller has set.
void drawQArrow(QPainter &p, const QPoint &p1, const QPoint &p2)
{
    const float theta = std::atan2(float(p2.y() - p1.y()), float(p2.x() - p1.x()));
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    const QPoint a = p2 + QPoint(int(-20 * c - 10 * s), int(-20 * s + 10 * c));
    const QPoint b = p2 + QPoint(int(-20 * c + 10 * s), int(-20 * s - 10 * c));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(Qt::yellow), 1));
    p.drawPolygon(QPolygon({p2, a, b}));
    const int sx = int(20 * s / 3);
    const int cy = int(20 * c / 3);
    const QPoint a2 = a + QPoint(sx, -cy);
    const QPoint b2 = b + QPoint(-sx, cy);
    p.drawPolygon(QPolygon({b2, a2, QPoint(p1.x(), a2.y()), QPoint(p1.x(), b2.y())}));
}

void drawBandHandle(QPainter &p, const ChartGeometry &geo, int band, float hz, float db,
                    float q, bool selected, bool qActive, BandHandleRects &rects)
{
    const float x = geo.xOf(float(int(hz)));
    const float y = geo.yOf(db);
    const QPointF centre(x, y);
    rects.disc = QRect(int(x) - 11, int(y) - 11, 22, 22);
    if (selected) {
        // A higher Q brings the arrows closer to the handle: Q 0.3 starts them 147.5 pixels from
        // the centre, Q 15 only 25. The hit rectangles cover the stretch from 8 to 28 pixels along
        // each 32-pixel arrow.
        const float dq = 15 - q / 1.2f;
        rects.rightQ = QRect(int(x + 10 * dq + 18) - 10, int(y) - 11, 20, 22);
        rects.leftQ = QRect(int(x - 10 * dq - 18) - 10, int(y) - 11, 20, 22);

        p.setBrush(qActive ? QColor(Qt::red) : QColor(Qt::green));
        drawQArrow(p, QPoint(int(x - 10 * dq), int(y)), QPoint(int(x - 10 * dq - 32), int(y)));
        drawQArrow(p, QPoint(int(x + 10 * dq), int(y)), QPoint(int(x + 10 * dq + 32), int(y)));
        p.setPen(ringPen());
        p.setBrush(Qt::black);
        // The black disc with its green ring goes down before the smaller coloured one, which
        // leaves the ring visible around it.
        p.drawEllipse(centre, 11, 11);
    }
    p.setPen(QPen(QColor(Qt::white), 1));
    // Bands beyond the colour table share its last colour.
    p.setBrush(kBandColours[std::clamp(band, 0, int(std::size(kBandColours)) - 1)]);
    p.drawEllipse(centre, 8, 8);
    p.setFont(QFont(QString::fromLatin1(kFontFamily), kLabelPointSize));
    p.drawText(QRectF(x - 8, y - 8, 16, 16), Qt::AlignCenter, QString::number(band + 1));
}

// A cut has no gain, so its handle sits on the 0 dB line. The gradient is red for the low cut and
// green for the high cut and turns transparent at the rim.
QRect drawCutHandle(QPainter &p, const ChartGeometry &geo, int which, float hz, bool selected)
{
    const float x = geo.xOf(hz);
    const float y = geo.zeroLine;
    const QPointF centre(x, y);
    if (selected) {
        p.setPen(ringPen());
        p.setBrush(Qt::black);
        p.drawEllipse(centre, 11, 11);
    }
    QRadialGradient gradient(centre, 8);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(0.895735, which == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(QPen(QColor(Qt::white), 1));
    p.setBrush(gradient);
    p.drawEllipse(centre, 8, 8);
    return QRect(int(x) - 10, int(y) - 10, 20, 20);
}

QString bandPointText(float hz, float db, float q)
{
    // The gain as the model will store it.
    const double shown = gainCodeToDb(dbToGainCode(db));
    return QStringLiteral("F:%1  G:%2  Q:%3")
        .arg(int(hz))
        .arg(shown, 0, 'f', 1)
        .arg(double(q), 0, 'f', 1);
}

QString cutPointText(float hz)
{
    return QStringLiteral("F:%1").arg(int(hz));
}

void drawPointText(QPainter &p, const ChartGeometry &geo, const QString &text)
{
    // The text height follows the plot scale and equals 3 dB: 4.86 pixels per dB give a 14-pixel
    // font.
    p.setFont(boldFont(int(geo.pxPerDb * 3)));
    p.setPen(Qt::white);
    p.drawText(QPointF(geo.infoX, geo.infoY), text);
}

void drawBypassText(QPainter &p, const ChartGeometry &geo)
{
    p.setFont(boldFont(int(geo.pxPerDb * 12)));
    p.setPen(Qt::white);
    p.drawText(QRectF(geo.plotLeft, geo.plotTop, geo.plotWidth, geo.plotHeight), Qt::AlignCenter,
               QStringLiteral("EQ BYPASS"));
}
}

/*
 * Shows an equaliser curve as a picture and lets the user drag its bands and cut filters. Setters
 * and mouse handlers change m_data and then ask for a full redraw, without selection marks, or a
 * selection redraw, which starts from a cached picture of the grid and the unselected band areas.
 * Either one ends in m_finalPicture, which paintEvent merely copies to the screen. The selection
 * is static and thus shared by all charts, so selecting a point in one changes what the others
 * regard as selected. Nothing is drawn before the first resize event has supplied a geometry.
 */
#include "widgets/Chartview.h"

#include "widgets/ChartPainter.h"
#include "widgets/EqCurves.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

int Chartview::s_selected = ChartPoint::None;

namespace {
constexpr float kMinBandGain = -12;
constexpr float kMaxBandGain = 12;
constexpr float kMinDragQ = 0.3f;
constexpr float kMaxDragQ = 15;
// The frequency mapping uses this base rather than e; it gives the
// device's frequencies for a given pixel.
constexpr double kBase = 2.71828;
constexpr double kLn20Short = 2.9957323;
constexpr double kLn20 = 2.995732273553991;
// Three decades, ln(1000), across 1000 slider steps.
constexpr double kLogPerSliderStep = 3 * 2.302585092994046 / 1000;
constexpr int kSliderMax = 1000;

// Integer hertz within lo..hi; NaN gives lo.
float clampHz(double hz, float lo, float hi)
{
    // The comparisons are negated so that NaN, for which they are false, ends here as well.
    // Fractions are cut off: 99.7 gives 99.
    if (!(hz >= lo))
        return lo;
    if (!(hz <= hi))
        return hi;
    return float(int(hz));
}

bool validCut(int which) { return which == 0 || which == 1; }
}

Chartview::Chartview(QWidget *parent)
    : QWidget(parent)
{
    // Registered by name so that the two structs can travel through queued signal connections.
    qRegisterMetaType<GEQ_Param>("GEQ_Param");
    qRegisterMetaType<GEQ_Data>("GEQ_Data");
    std::memset(&m_data, 0, sizeof m_data);
    // A count of -1 means no data yet; paintFull then shows the bare grid.
    m_data.count = -1;
    // Qt no longer erases the background, which is possible because the grid picture fills the
    // widget's whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(670, 210);
}

int Chartview::bandCount() const
{
    return EqCurves::usableBands(m_data);
}

// The bound is checked against the current data, so an index selected in a chart with more bands
// does not count as a band here.
bool Chartview::bandSelected() const
{
    return s_selected >= 0 && s_selected < bandCount();
}

void Chartview::setCutSections(int type, int which)
{
    EqCurves::sectionsForType(type, which == 0 ? m_lowSections : m_highSections);
}

// Operations ---------------------------------------------------------------

void Chartview::setDrawEnabled(bool on)
{
    m_drawEnabled = on;
    if (!on)
        return;
    // Switching drawing on drops the shared selection without emitting selectChang.
    s_selected = ChartPoint::None;
    if (m_resized)
        fullRedraw();
}

void Chartview::setCutSelectable(bool on)
{
    m_cutSelectable = on;
}

void Chartview::selectPoint(int index)
{
    s_selected = index;
    m_rightQActive = false;
    m_leftQActive = false;
    if (!m_drawEnabled)
        return;
    if (index == ChartPoint::None) {
        fullRedraw();
    } else {
        // The cache leaves out the selected band's area, so a new selection needs a new cache
        // before the redraw uses it.
        rebuildCachedPicture();
        selectionRedraw();
    }
}

void Chartview::setBypass(bool on)
{
    m_bypass = on;
    redraw();
}

void Chartview::setSelectedQ(float q)
{
    if (!bandSelected())
        return;
    // Q is stored as given, without the limits that apply to dragging. Both flags are set so that
    // the arrows turn red.
    m_data.q[s_selected] = q;
    m_rightQActive = true;
    m_leftQActive = true;
    selectionRedraw();
}

void Chartview::setLowCutVisible(bool on)
{
    // Takes effect with the next redraw; this call does not start one.
    m_cutVisible[0] = on;
}

void Chartview::setHighCutVisible(bool on)
{
    m_cutVisible[1] = on;
}

int Chartview::cutSliderValue(int which) const
{
    if (!validCut(which) || !(m_data.cutFreq[which] > 0))
        return 0;
    // Position in thousandths of the plot width; the width cancels out, so
    // this holds before the first layout too. The tiny bias keeps 20 kHz at
    // 1000 despite rounding in the logarithm.
    const double steps = (std::log(double(m_data.cutFreq[which])) - kLn20)
                         / kLogPerSliderStep;
    // For 200 Hz the distance is ln(10), or 333.3 steps, and the result is 333.
    return int(steps + 1e-6);
}

// Works only while a cut is selected, and returns the frequency stored after clamping, or 0 if
// nothing was changed. It does not exactly reverse cutSliderValue: position 333 gives 199.5 Hz,
// stored as 199 if the limits allow it, although 200 Hz reads as 333.
int Chartview::setCutFromSlider(int which, int position)
{
    if (!ChartPoint::isCut(s_selected) || !validCut(which))
        return 0;
    double hz;
    // The ends are set directly because the shortened base would fall just below them, and
    // truncation would then make 19 and 19999 of them.
    if (position == 0)
        hz = 20;
    else if (position == kSliderMax)
        hz = 20000;
    else
        hz = std::pow(kBase, position * kLogPerSliderStep + kLn20Short);
    m_data.cutFreq[which] = clampHz(hz, m_cutMin[which], m_cutMax[which]);
    selectionRedraw();
    return int(m_data.cutFreq[which]);
}

void Chartview::setSelectedCutFreq(int which, int hz)
{
    if (!ChartPoint::isCut(s_selected) || !validCut(which))
        return;
    m_data.cutFreq[which] = clampHz(hz, m_cutMin[which], m_cutMax[which]);
    selectionRedraw();
}

void Chartview::setSelectedFreq(float hz)
{
    if (!bandSelected())
        return;
    m_data.freq[s_selected] = clampHz(hz, m_bandMin, m_bandMax);
    selectionRedraw();
}

void Chartview::setSelectedGain(float db)
{
    if (!bandSelected())
        return;
    m_data.gain[s_selected] = db;
    selectionRedraw();
}

int Chartview::selectedPoint() const
{
    return s_selected;
}

void Chartview::setBandType(int band, int type)
{
    if (band < 0 || band > 3)
        return;
    m_data.type[band] = type;
    // The selected band's area is not part of the cached picture, so only a change to another band
    // makes the cache outdated.
    if (band != s_selected)
        m_cacheStale = true;
    redraw();
}

void Chartview::setHighCutType(int type)
{
    m_data.cutType[1] = type;
    setCutSections(type, 1);
    redraw();
}

void Chartview::setLowCutType(int type)
{
    m_data.cutType[0] = type;
    setCutSections(type, 0);
    redraw();
}

void Chartview::setEqData(GEQ_Data data)
{
    m_data = data;
    const int bands = bandCount();
    // Only the usable bands are brought into the frequency range; the cut frequencies are taken as
    // they come.
    for (int b = 0; b < bands; ++b)
        m_data.freq[b] = clampHz(m_data.freq[b], m_bandMin, m_bandMax);
    // The selection survives new data, but the full redraw shows no marks for it. The next
    // selection redraw does, and must not use areas cached from the old data.
    m_cacheStale = true;
    fullRedraw();
}

GEQ_Data Chartview::eqData() const
{
    return m_data;
}

void Chartview::timerPaintIcon()
{
}

// Redraws ------------------------------------------------------------------

void Chartview::redraw()
{
    if (s_selected == ChartPoint::None)
        fullRedraw();
    else
        selectionRedraw();
}

void Chartview::showPicture(QPixmap picture)
{
    m_finalPicture = std::move(picture);
    // repaint rather than update, so a visible chart follows a drag at once instead of at the next
    // event loop pass.
    repaint();
}

void Chartview::drawBandArea(QPainter &p, int band)
{
    EqCurves::computeBandCurve(m_data, band, m_geo, m_bandCurve);
    ChartPainter::drawBandArea(p, m_geo, m_bandCurve);
}

void Chartview::drawSummedCurve(QPainter &p)
{
    EqCurves::computeSummedCurve(m_data, m_lowSections, m_highSections, m_geo, m_sumCurve);
    ChartPainter::drawSummedLine(p, m_geo, m_sumCurve);
}

void Chartview::drawBand(QPainter &p, int band, bool selected)
{
    ChartPainter::BandHandleRects rects;
    ChartPainter::drawBandHandle(p, m_geo, band, m_data.freq[band], m_data.gain[band],
                                 m_data.q[band], selected, m_rightQActive || m_leftQActive,
                                 rects);
    // The rectangles are recorded while drawing, so hitTest tests against the handles as last
    // drawn.
    m_bandRect[band] = rects.disc;
    if (selected) {
        m_rightQRect = rects.rightQ;
        m_leftQRect = rects.leftQ;
    }
}

bool Chartview::cutShown(int which) const
{
    // The low cut needs a count of at least 0, the high cut at least 1. hitTest asks this too,
    // which keeps the old rectangle of a hidden handle from being hit.
    return m_cutVisible[which] && m_data.count >= which;
}

void Chartview::drawCut(QPainter &p, int which, bool selected)
{
    if (!cutShown(which))
        return;
    m_cutRect[which] = ChartPainter::drawCutHandle(p, m_geo, which, m_data.cutFreq[which], selected);
}

// While a batch object lives, redraw requests are only noted, and the end of the outermost one
// paints once. Batches may nest through the depth counter. The latest request replaces an earlier
// one, just as the later picture would have replaced the earlier one without a batch.
Chartview::RedrawBatch::RedrawBatch(Chartview *chart)
    : m_chart(chart)
{
    ++m_chart->m_batchDepth;
}

Chartview::RedrawBatch::~RedrawBatch()
{
    if (--m_chart->m_batchDepth > 0)
        return;
    // The request is taken and cleared before painting, so it cannot be carried out a second time
    // by a later batch.
    const Pending pending = m_chart->m_pending;
    m_chart->m_pending = Pending::Nothing;
    if (pending == Pending::Full)
        m_chart->paintFull();
    else if (pending == Pending::Selection)
        m_chart->paintSelection();
}

void Chartview::fullRedraw()
{
    if (!m_drawEnabled)
        return;
    m_rightQActive = false;
    m_leftQActive = false;
    // setEqData replaces the cut types without touching the filter sections, so they are derived
    // again here before the summed curve is computed from them.
    setCutSections(m_data.cutType[0], 0);
    setCutSections(m_data.cutType[1], 1);
    if (m_batchDepth > 0)
        m_pending = Pending::Full;
    else
        paintFull();
}

void Chartview::paintFull()
{
    if (!m_drawEnabled)
        return;
    if (!m_resized) {
        showPicture(QPixmap());
        return;
    }
    // Qt shares the pixel data until the painter writes to it, so the stored grid picture stays
    // unchanged.
    QPixmap picture = m_gridPicture;
    if (m_data.count < 0) {
        showPicture(picture);
        return;
    }
    {
        // The inner block ends the painter before the pixmap is passed on.
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, true);
        const int bands = bandCount();
        for (int b = 0; b < bands; ++b)
            drawBandArea(p, b);
        drawSummedCurve(p);
        for (int b = 0; b < bands; ++b)
            drawBand(p, b, false);
        drawCut(p, 0, false);
        drawCut(p, 1, false);
        if (m_bypass)
            ChartPainter::drawBypassText(p, m_geo);
    }
    showPicture(picture);
}

void Chartview::rebuildCachedPicture()
{
    if (!m_drawEnabled || !m_resized)
        return;
    if (m_batchDepth > 0) {
        // Rebuilt by the selection redraw the batch ends with.
        m_cacheStale = true;
        return;
    }
    m_cachedPicture = m_gridPicture;
    m_cacheStale = false;
    if (m_data.count < 0)
        return;
    QPainter p(&m_cachedPicture);
    p.setRenderHint(QPainter::Antialiasing, true);
    const int bands = bandCount();
    for (int b = 0; b < bands; ++b) {
        if (b != s_selected)
            drawBandArea(p, b);
    }
}

void Chartview::selectionRedraw()
{
    if (!m_drawEnabled || !m_resized)
        return;
    if (m_batchDepth > 0)
        m_pending = Pending::Selection;
    else
        paintSelection();
}

void Chartview::paintSelection()
{
    if (!m_drawEnabled || !m_resized)
        return;
    // Rebuilding is left until here so that several changes in a row cost a single rebuild.
    if (m_cacheStale)
        rebuildCachedPicture();
    QPixmap picture = m_cachedPicture;
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, true);
        const bool band = bandSelected();
        // The order sets what lies on top: areas first, then the summed curve, the other handles,
        // and the selected handle last so that no neighbour covers it.
        if (band)
            drawBandArea(p, s_selected);
        drawSummedCurve(p);
        const int bands = bandCount();
        for (int b = 0; b < bands; ++b) {
            if (b != s_selected)
                drawBand(p, b, false);
        }
        if (s_selected == ChartPoint::LowCut) {
            drawCut(p, 1, false);
            drawCut(p, 0, true);
        } else {
            drawCut(p, 0, false);
            drawCut(p, 1, s_selected == ChartPoint::HighCut);
        }
        if (band)
            drawBand(p, s_selected, true);
        if (band) {
            ChartPainter::drawPointText(p, m_geo,
                                        ChartPainter::bandPointText(m_data.freq[s_selected],
                                                                    m_data.gain[s_selected],
                                                                    m_data.q[s_selected]));
        } else if (ChartPoint::isCut(s_selected)) {
            const int which = s_selected == ChartPoint::HighCut ? 1 : 0;
            ChartPainter::drawPointText(p, m_geo, ChartPainter::cutPointText(m_data.cutFreq[which]));
        }
        if (m_bypass)
            ChartPainter::drawBypassText(p, m_geo);
    }
    showPicture(picture);
}

void Chartview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_finalPicture);
}

void Chartview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The order matters: the grid needs the new geometry, and the cache built for the old size
    // must be marked stale before a redraw. RangeChange goes out before the redraw, sizeChange
    // after it.
    m_geo = ChartGeometry::forSize(event->size().width(), event->size().height());
    m_gridPicture = ChartPainter::gridPicture(m_geo);
    m_resized = true;
    m_cacheStale = true;
    emit RangeChange();
    fullRedraw();
    // The full redraw shows no selection, so a selected point is selected again to bring back its
    // marks at the new size.
    if (s_selected != ChartPoint::None)
        selectPoint(s_selected);
    emit sizeChange();
}

// Mouse --------------------------------------------------------------------

GEQ_Param Chartview::pointParam(int index) const
{
    // Gain and Q remain 0 for a cut, and for no selection the frequency does too. The plot's
    // highest frequency, 20000, fits in a qint16.
    GEQ_Param param{0, 0, 0, qint16(index)};
    if (index >= 0 && index < bandCount()) {
        param.gain = m_data.gain[index];
        param.q = m_data.q[index];
        param.freq = qint16(int(m_data.freq[index]));
    } else if (ChartPoint::isCut(index)) {
        param.freq = qint16(int(m_data.cutFreq[index == ChartPoint::HighCut ? 1 : 0]));
    }
    return param;
}

void Chartview::extendHitArea(const QRectF &r)
{
    if (m_hitArea.isEmpty()) {
        m_hitArea = r;
        return;
    }
    if (r.left() < m_hitArea.left())
        m_hitArea.setLeft(r.left());
    else if (r.top() < m_hitArea.top())
        m_hitArea.setTop(r.top());
    else if (r.right() > m_hitArea.right())
        m_hitArea.setRight(r.right());
    else if (r.bottom() > m_hitArea.bottom())
        m_hitArea.setBottom(r.bottom());
}

// Collects the points under the mouse, returns the first and leaves the rest in m_hitList for the
// next press. A band's disc is tested before the arrows of the selected band. The Q flags set here
// decide whether the following drag changes Q or moves the point.
int Chartview::hitTest(const QPoint &pos)
{
    m_hitList.clear();
    m_hitArea = QRectF();
    const bool band = bandSelected();
    const int bands = bandCount();
    for (int b = 0; b < bands; ++b) {
        if (m_bandRect[b].contains(pos)) {
            m_hitList.append(b);
            m_rightQActive = false;
            m_leftQActive = false;
            extendHitArea(m_bandRect[b]);
        } else if (band && m_rightQRect.contains(pos)) {
            m_hitList.append(s_selected);
            m_rightQActive = true;
            m_leftQActive = false;
            extendHitArea(m_rightQRect);
        } else if (band && m_leftQRect.contains(pos)) {
            m_hitList.append(s_selected);
            m_leftQActive = true;
            m_rightQActive = false;
            extendHitArea(m_leftQRect);
        }
    }
    if (m_cutSelectable) {
        // A cut handle wins over any band, the high cut over the low cut.
        static const int kCutPoints[2] = {ChartPoint::LowCut, ChartPoint::HighCut};
        for (int which = 0; which < 2; ++which) {
            if (cutShown(which) && m_cutRect[which].contains(pos)) {
                m_rightQActive = false;
                m_leftQActive = false;
                // Replaces the whole list, so bands beneath a cut handle cannot be reached by
                // pressing again.
                m_hitList = {kCutPoints[which]};
                extendHitArea(m_cutRect[which]);
            }
        }
    }
    return m_hitList.isEmpty() ? ChartPoint::None : m_hitList.takeFirst();
}

void Chartview::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_pressPos = event->pos();
    // With bands 0 and 2 stacked, the first press selects 0 and keeps 2; a second press within the
    // hit area takes 2 and empties the list, so a third one starts a new hit test.
    if (!m_hitList.isEmpty() && m_hitArea.contains(m_pressPos))
        s_selected = m_hitList.takeFirst(); // step through stacked points
    else
        s_selected = hitTest(m_pressPos);
    rebuildCachedPicture();
    emit selectChang(s_selected);
    if (s_selected == ChartPoint::None) {
        fullRedraw();
        m_dragging = false;
        setFocus();
        return;
    }
    if (bandSelected())
        m_savedQ = m_data.q[s_selected];
    m_dragging = true;
    selectionRedraw();
}

void Chartview::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
}

// Inverse of the x mapping, cut to whole hertz. On a plot from x 25 to 655, x 235 is one decade in
// and gives 199, as the short base lands just under 200. Positions at or beyond the borders return
// the exact end values.
int Chartview::frequencyAtX(int x) const
{
    if (x <= m_geo.plotLeft)
        return 20;
    if (x >= m_geo.plotLeft + m_geo.plotWidth)
        return 20000;
    return int(std::pow(kBase, (x - m_geo.plotLeft) / m_geo.pxPerLog + kLn20Short));
}

void Chartview::moveSelectedPoint(const QPoint &pos)
{
    const bool band = bandSelected();
    if (m_rightQActive && band) {
        const int dx = pos.x() - m_pressPos.x();
        // A movement of a single pixel does not change Q. Pulling an arrow outwards lowers it by
        // 0.1 per pixel: from 3.0, 20 pixels to the right give 1.0. The left arrow mirrors this.
        if (std::abs(dx) > 1) {
            const float q = std::clamp(m_savedQ - dx / 10.0f, kMinDragQ, kMaxDragQ);
            m_data.q[s_selected] = std::round(q * 10) / 10; // the model keeps tenths
        }
    } else if (m_leftQActive && band) {
        const int dx = m_pressPos.x() - pos.x();
        if (std::abs(dx) > 1) {
            const float q = std::clamp(m_savedQ - dx / 10.0f, kMinDragQ, kMaxDragQ);
            m_data.q[s_selected] = std::round(q * 10) / 10;
        }
    } else if (band) {
        // Read back from a pixel, a frequency between pixels would move on a
        // drag straight up or down.
        if (pos.x() != m_pressPos.x())
            m_data.freq[s_selected] = clampHz(frequencyAtX(pos.x()), m_bandMin, m_bandMax);
        if (m_geo.pxPerDb > 0) { // a graph with no plot height has no gain axis
            // The plot's top edge is +12 dB and the gain falls as y grows. The scale reaches down
            // to -24 dB, but a drag stops at -12.
            const float g = kMaxBandGain - (pos.y() - m_geo.plotTop) / m_geo.pxPerDb;
            m_data.gain[s_selected] = std::clamp(g, kMinBandGain, kMaxBandGain);
        }
    } else if (s_selected == ChartPoint::LowCut || s_selected == ChartPoint::HighCut) {
        const int which = s_selected == ChartPoint::HighCut ? 1 : 0;
        const float current = m_data.cutFreq[which];
        // A cut already at the end of the range stays silent while the mouse moves on outside the
        // plot, which spares redraws and repeated signals.
        if (pos.x() <= m_geo.plotLeft && current == 20)
            return;
        if (pos.x() >= m_geo.plotLeft + m_geo.plotWidth && current == 20000)
            return;
        m_data.cutFreq[which] = clampHz(frequencyAtX(pos.x()), m_cutMin[which], m_cutMax[which]);
    } else {
        return;
    }
    selectionRedraw();
    emit valueChange(pointParam(s_selected));
}

void Chartview::mouseMoveEvent(QMouseEvent *event)
{
    // buttons() must be exactly the left button, so holding a second one pauses the drag.
    if (!m_pressed || !m_dragging || s_selected == ChartPoint::None
        || event->buttons() != Qt::LeftButton)
        return;
    moveSelectedPoint(event->pos());
}

// Switches a band between flat and its previous gain: 6 dB is saved and becomes 0, and the next
// double click restores 6. Qt delivers an ordinary press first, so that press has already selected
// the band.
void Chartview::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (!bandSelected())
        return;
    const int b = s_selected;
    if (m_data.gain[b] != 0.0f) {
        m_savedGain[b] = m_data.gain[b];
        setSelectedGain(0);
    } else {
        setSelectedGain(m_savedGain[b]);
    }
    emit valueChange(pointParam(b));
}

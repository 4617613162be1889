/*
 * Tests the equalizer graph from the arithmetic up to the mouse. EqCurves is checked first as
 * plain numbers, then ChartGeometry and ChartPainter for where those numbers land in a 670 x 210
 * widget, and last Chartview as a whole. Its setters must change the stored block without emitting
 * signals, while presses emit selectChang and drags and double-clicks emit valueChange. Mouse
 * tests go through shownGraph, which builds a fresh graph; the pixel positions at the top hold
 * only for that size and for the bands of fourBands.
 */
#include "support/TestMain.h"
#include "widgets/ChartGeometry.h"
#include "widgets/ChartPainter.h"
#include "widgets/Chartview.h"
#include "widgets/EqCurves.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <cstring>
#include <memory>

// Expected response values below come from evaluating the analog transfer
// functions H(jw) as complex numbers in double precision (a separate
// script), not from the graph's own real/imaginary formulas.

namespace {
// The last value puts type 127 on a middle band, where it must still act as a peak and not as a
// shelf.
enum Shape { Peaking, LowShelf, HighShelf, PeakingOnBand1 };

// A count of -1 stands for "no data", unlike 0, which is a block without bands. Zeroing the whole
// block first gives unset fields a known value, which the memcmp comparisons further down need.
GEQ_Data emptyBlock()
{
    GEQ_Data d;
    std::memset(&d, 0, sizeof d);
    d.count = -1;
    return d;
}

// Builds four bands of which only one has a gain. The shape decides the band: a low shelf must be
// the first, a high shelf the last. The others stay at 0 dB and add nothing.
GEQ_Data oneBand(Shape shape, float f0, float gain, float q)
{
    GEQ_Data d = emptyBlock();
    d.count = 4;
    for (int b = 0; b < 4; ++b) {
        d.freq[b] = 1000;
        d.q[b] = 1;
    }
    const int band = shape == LowShelf ? 0 : shape == HighShelf ? 3 : shape == PeakingOnBand1 ? 1 : 2;
    d.freq[band] = f0;
    d.gain[band] = gain;
    d.q[band] = q;
    d.type[band] = shape == Peaking ? 0 : 127;
    return d;
}

// Must pick the same band as oneBand does, otherwise a test would read one of the flat bands.
int bandOf(Shape shape)
{
    return shape == LowShelf ? 0 : shape == HighShelf ? 3 : shape == PeakingOnBand1 ? 1 : 2;
}

// Four bands and both cuts, placed apart on a 670 x 210 graph.
//   band 0: 100 Hz 0 dB   -> (171, 73)     band 1: 1000 Hz +6 dB Q 5 -> (381, 44)
//   band 2: 5000 Hz -6 dB -> (528, 102)    band 3: 10000 Hz -3 dB    -> (591, 87)
//   low cut 40 Hz -> (88, 73)              high cut 16000 Hz         -> (634, 73)
GEQ_Data fourBands()
{
    GEQ_Data d = emptyBlock();
    d.count = 4;
    const float freq[4] = {100, 1000, 5000, 10000};
    const float gain[4] = {0, 6, -6, -3};
    const float q[4] = {1, 5, 1, 1};
    for (int b = 0; b < 4; ++b) {
        d.freq[b] = freq[b];
        d.gain[b] = gain[b];
        d.q[b] = q[b];
    }
    d.cutFreq[0] = 40;
    d.cutFreq[1] = 16000;
    d.cutType[0] = CutButterworth24;
    d.cutType[1] = CutButterworth12;
    return d;
}

const QPoint kBand0(171, 73);
const QPoint kBand1(381, 44);
const QPoint kLowCut(88, 73);
const QPoint kHighCut(634, 73);
const QPoint kEmpty(450, 150);
const QPoint kBand1RightQ(508, 44); // Q 5: arrows 10 * (15 - 5 / 1.2) + 18 px out
const QPoint kBand1LeftQ(255, 44);

// The inverse of ChartGeometry::yOf, used to read gains back from curve points. The top of the
// plot, y = 15, gives +12 dB, and its bottom, y = 190, gives -24 dB.
float dbAtY(const ChartGeometry &g, qreal y)
{
    return float(12 - (y - g.plotTop) / g.pxPerDb);
}

// i is the emission, counted from 0. The signal has a single argument, so the parameter is always
// at position 0.
GEQ_Param paramAt(const QSignalSpy &spy, int i)
{
    return spy.at(i).at(0).value<GEQ_Param>();
}

// Builds the event by hand so that a test can state which buttons are held during the move. A move
// event names no button of its own, hence NoButton. sendEvent returns after delivery, so signals
// can be counted right away.
void moveTo(QWidget *w, const QPoint &pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
}

class TestEqGraph : public QObject
{
    Q_OBJECT
private slots:
    // Curves.
    void gridFrequencies_data();
    void gridFrequencies();
    void bandResponse_data();
    void bandResponse();
    void zeroGainIsFlat_data();
    void zeroGainIsFlat();
    void cutResponse_data();
    void cutResponse();
    void unknownCutTypeKeepsSections();
    void summedCurve_data();
    void summedCurve();
    void summedCurveFlatForZeroBands();
    void zeroQStaysFinite();
    void bandCurveEndsAtCap();

    // Geometry and drawing.
    void geometryOfDefaultSize();
    void bandAreaStaysInPlot();
    void summedLineLeavesAndReturns();
    void pointTexts_data();
    void pointTexts();
    void gridAloneWithoutData();
    void bypassTextOverCurves();

    // Operations.
    void setEqDataClampsBandFrequencies();
    void bandCountAboveFifteenIsLimited();
    void operationsNeedSelection();
    void setSelectedFreqTruncatesAndClamps();
    void cutFromSlider_data();
    void cutFromSlider();
    void cutSliderValueBeforeLayout_data();
    void cutSliderValueBeforeLayout();
    void drawEnableClearsSelection();

    // Mouse.
    void init();
    void cleanup();
    void pressSelects_data();
    void pressSelects();
    void dragBand_data();
    void dragBand();
    void verticalDragKeepsFrequency_data();
    void verticalDragKeepsFrequency();
    void dragQArrow_data();
    void dragQArrow();
    void dragCutHandle();
    void cutAtEdgeIgnoresFurtherMoves();
    void doubleClickTogglesGain();
    void stackedBandsStepOnSamePress();
    void cutUnderBandIsHitFirst();
    void otherButtonsDoNotDrag();
    void releaseEndsDrag();
    void noDataHitsNothing();

private:
    Chartview *shownGraph(const GEQ_Data &data);
    // Owns the graph of the current mouse test. The pointers handed out by shownGraph die when it
    // is reset.
    std::unique_ptr<Chartview> m_graph;
};

// Curves -------------------------------------------------------------------

void TestEqGraph::gridFrequencies_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("hz");
    // Grid point k lies at 15.625 * 2^(k / steps) Hz, capped at 20 kHz. With 24 steps to the
    // octave k = 144 gives 15.625 * 64 = 1000, and k = 248 would give about 20159 and is cut to
    // 20000.
    QTest::newRow("band first") << 8 << 24 << 19.686266;
    QTest::newRow("band 1 kHz") << 144 << 24 << 1000.0;
    QTest::newRow("band 247") << 247 << 24 << 19584.857;
    QTest::newRow("band 248 capped") << 248 << 24 << 20000.0;
    QTest::newRow("band last capped") << 252 << 24 << 20000.0;
    QTest::newRow("sum first") << 27 << 72 << 20.263118;
    QTest::newRow("sum 1 kHz") << 432 << 72 << 1000.0;
    QTest::newRow("sum last") << 743 << 72 << 19965.599;
}

void TestEqGraph::gridFrequencies()
{
    QFETCH(int, k);
    QFETCH(int, steps);
    QFETCH(double, hz);
    // The tolerance is relative, 0.02 Hz at 1 kHz, because a fixed one would be too strict at the
    // top or too loose at the bottom.
    QVERIFY2(std::fabs(EqCurves::gridHz(k, steps) - hz) < hz * 2e-5,
             qPrintable(QString::number(EqCurves::gridHz(k, steps))));
}

void TestEqGraph::bandResponse_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<float>("f0");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("q");
    QTest::addColumn<float>("f");
    QTest::addColumn<double>("expected");
    QTest::newRow("peak at centre") << int(Peaking) << 1000.f << 6.f << 1.f << 1000.f << 6.0;
    QTest::newRow("peak octave up") << int(Peaking) << 1000.f << 6.f << 1.f << 2000.f << 1.8838;
    QTest::newRow("cut octave down") << int(Peaking) << 1000.f << -9.f << 2.f << 500.f << -1.0152;
    QTest::newRow("cut at 707 Hz") << int(Peaking) << 1000.f << -9.f << 2.f << 707.1f << -3.1093;
    QTest::newRow("wide far away") << int(Peaking) << 100.f << 12.f << 0.3f << 20000.f << 0.0045;
    QTest::newRow("low shelf below") << int(LowShelf) << 1000.f << 12.f << 0.7f << 10.f << 12.0;
    // At its corner a shelf reaches half its gain in dB, so 12 dB gives 6.0 there. Far to one side
    // it gives the full gain and far to the other almost none.
    QTest::newRow("low shelf corner") << int(LowShelf) << 1000.f << 12.f << 0.7f << 1000.f << 6.0;
    QTest::newRow("low shelf above") << int(LowShelf) << 1000.f << 12.f << 0.7f << 20000.f << 0.0008;
    QTest::newRow("low shelf cut") << int(LowShelf) << 300.f << -8.f << 1.5f << 200.f << -10.0528;
    QTest::newRow("high shelf above") << int(HighShelf) << 1000.f << 12.f << 0.7f << 20000.f << 11.9992;
    QTest::newRow("high shelf corner") << int(HighShelf) << 1000.f << 12.f << 0.7f << 1000.f << 6.0;
    QTest::newRow("high shelf below") << int(HighShelf) << 1000.f << 12.f << 0.7f << 10.f << 0.0;
    QTest::newRow("high shelf cut") << int(HighShelf) << 3000.f << -6.f << 0.8f << 5000.f << -5.6389;
    // Expects the same 1.8838 dB as "peak octave up", which shows that type 127 has no effect on
    // band 1.
    QTest::newRow("127 on band 1 peaks") << int(PeakingOnBand1) << 1000.f << 6.f << 1.f << 2000.f << 1.8838;
}

void TestEqGraph::bandResponse()
{
    QFETCH(int, shape);
    QFETCH(float, f0);
    QFETCH(float, gain);
    QFETCH(float, q);
    QFETCH(float, f);
    QFETCH(double, expected);
    const GEQ_Data d = oneBand(Shape(shape), f0, gain, q);
    const float got = EqCurves::bandResponse(d, bandOf(Shape(shape)), f);
    // The limit is 0.005 dB, well below the 0.1 dB in which gains are shown.
    QVERIFY2(std::fabs(got - expected) < 0.005, qPrintable(QString::number(got)));
}

void TestEqGraph::zeroGainIsFlat_data()
{
    QTest::addColumn<int>("shape");
    QTest::newRow("peaking") << int(Peaking);
    QTest::newRow("low shelf") << int(LowShelf);
    QTest::newRow("high shelf") << int(HighShelf);
}

// With no gain the response has to vanish across the whole range, at the band's own 800 Hz as well
// as at both ends, or an unused band would bend the summed curve.
void TestEqGraph::zeroGainIsFlat()
{
    QFETCH(int, shape);
    const GEQ_Data d = oneBand(Shape(shape), 800, 0, 2.5f);
    for (float f : {20.f, 350.f, 800.f, 4000.f, 20000.f})
        QVERIFY(std::fabs(EqCurves::bandResponse(d, bandOf(Shape(shape)), f)) < 1e-5f);
}

void TestEqGraph::cutResponse_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("which");
    QTest::addColumn<QVector<double>>("expected"); // at f0 / 2, f0, 2 f0

    // Low cut at 100 Hz; high cut at 5000 Hz mirrors it.
    const QVector<QVector<double>> lowCut = {
        {0, 0, 0},
        {-12.3051, -3.0116, -0.2639},
        {-13.2252, -4.7765, -1.1840},
        {-13.9794, -6.0206, -1.9382},
        {-24.1001, -3.0140, -0.0177},
        {-26.4504, -9.5530, -2.3680},
        {-24.6102, -6.0232, -0.5278},
        {-48.1712, -3.1033, -0.0064},
        {-52.9008, -19.1059, -4.7360},
        {-48.2001, -6.0280, -0.0353},
    };
    // One table serves both cuts. A high cut at 2 * f0 is as far into its stop band as a low cut
    // at f0 / 2, so its row is the low-cut row read backwards.
    for (int type = 0; type < 10; ++type) {
        const QVector<double> &v = lowCut[type];
        QTest::addRow("low type %d", type) << type << 0 << v;
        QTest::addRow("high type %d", type) << type << 1 << QVector<double>{v[2], v[1], v[0]};
    }
}

void TestEqGraph::cutResponse()
{
    QFETCH(int, type);
    QFETCH(int, which);
    QFETCH(QVector<double>, expected);
    GEQ_Data d = emptyBlock();
    // No bands, but still a valid block, so the response is that of the cut alone.
    d.count = 0;
    d.cutFreq[0] = 100;
    d.cutFreq[1] = 5000;
    float low[4] = {0, 0, 0, 0};
    float high[4] = {0, 0, 0, 0};
    // Only the side under test gets its sections. The other array stays at zero, and a cut with
    // zero sections leaves the level as it is.
    QVERIFY(EqCurves::sectionsForType(type, which == 0 ? low : high));
    const float f0 = d.cutFreq[which];
    const float freqs[3] = {f0 / 2, f0, f0 * 2};
    for (int i = 0; i < 3; ++i) {
        const float got = EqCurves::cutResponse(d, low, high, freqs[i]);
        QVERIFY2(std::fabs(got - expected[i]) < 0.005,
                 qPrintable(QStringLiteral("%1 Hz: %2").arg(freqs[i]).arg(got)));
    }
}

// A type outside 0 to 9 is refused with false and must leave the four values alone, so a graph
// would go on with its last good cut. The bypass type is a known one and does overwrite them.
void TestEqGraph::unknownCutTypeKeepsSections()
{
    float sections[4] = {1, 2, 3, 4};
    QVERIFY(!EqCurves::sectionsForType(10, sections));
    QVERIFY(!EqCurves::sectionsForType(-1, sections));
    QCOMPARE(sections[0], 1.f);
    QCOMPARE(sections[3], 4.f);
    QVERIFY(EqCurves::sectionsForType(CutBypass, sections));
    QCOMPARE(sections[0], 0.f);
}

// Sums two shelves, two peaks and both cuts. At 16 kHz the high shelf gives most of its -6 dB and
// the Butterworth high cut, at its corner, another 3 dB, which together make the -8.59 in the last
// row.
void TestEqGraph::summedCurve_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("expected");
    // Summed grid index -> 15.625 * 2^(k/72) Hz.
    QTest::newRow("62.5 Hz") << 144 << 4.9996;
    QTest::newRow("125 Hz") << 216 << 1.7376;
    QTest::newRow("250 Hz") << 288 << -0.2062;
    QTest::newRow("500 Hz") << 360 << -3.8784;
    QTest::newRow("1 kHz") << 432 << 0.1483;
    QTest::newRow("2 kHz") << 504 << 2.8941;
    QTest::newRow("4 kHz") << 576 << 0.1251;
    QTest::newRow("8 kHz") << 648 << -3.1610;
    QTest::newRow("16 kHz") << 720 << -8.5862;
}

void TestEqGraph::summedCurve()
{
    QFETCH(int, k);
    QFETCH(double, expected);
    GEQ_Data d = emptyBlock();
    d.count = 4;
    const float freq[4] = {100, 500, 2000, 8000};
    const float gain[4] = {6, -4, 3, -6};
    const float q[4] = {0.7f, 2, 1.4f, 0.7f};
    for (int b = 0; b < 4; ++b) {
        d.freq[b] = freq[b];
        d.gain[b] = gain[b];
        d.q[b] = q[b];
    }
    // Type 127 turns the first and last band into shelves; the two between them stay peaks.
    d.type[0] = 127;
    d.type[3] = 127;
    d.cutFreq[0] = 40;
    d.cutFreq[1] = 16000;
    // Uninitialised until sectionsForType fills them, so both calls must come before the curve is
    // computed.
    float low[4], high[4];
    EqCurves::sectionsForType(CutButterworth24, low);
    EqCurves::sectionsForType(CutButterworth12, high);

    const ChartGeometry geo = ChartGeometry::forSize(670, 210);
    QVector<QPointF> curve;
    EqCurves::computeSummedCurve(d, low, high, geo, curve);
    // The summed grid runs from k = 27 to 743, which is 717 points.
    QCOMPARE(curve.size(), 717);
    // The curve starts at the first grid point and not at k = 0, so k = 432 is found at position
    // 405.
    const QPointF pt = curve.at(k - EqCurves::kSumGridFirst);
    const float hz = EqCurves::gridHz(k, EqCurves::kSumSteps);
    QVERIFY(std::fabs(pt.x() - geo.xOf(hz)) < 1e-3);
    const float got = dbAtY(geo, pt.y());
    // Looser than the limit for a single band, since here the value has also gone to pixels and
    // back.
    QVERIFY2(std::fabs(got - expected) < 0.01, qPrintable(QString::number(got)));
}

void TestEqGraph::summedCurveFlatForZeroBands()
{
    GEQ_Data d = oneBand(Peaking, 1000, 0, 1);
    // The cut frequencies lie inside the range on purpose: with zero sections they must not shape
    // the curve.
    d.cutFreq[0] = 100;
    d.cutFreq[1] = 10000;
    const float none[4] = {0, 0, 0, 0};
    const ChartGeometry geo = ChartGeometry::forSize(670, 210);
    QVector<QPointF> curve;
    EqCurves::computeSummedCurve(d, none, none, geo, curve);
    for (const QPointF &pt : curve)
        QCOMPARE(float(pt.y()), geo.zeroLine);
}

void TestEqGraph::zeroQStaysFinite()
{
    // A Q of 0 would be a division by zero in the usual filter formulas. The response must come
    // out finite at the band's own frequency as well as away from it.
    for (Shape shape : {Peaking, LowShelf, HighShelf}) {
        const GEQ_Data d = oneBand(shape, 500, 6, 0);
        for (float f : {20.f, 500.f, 1000.f, 20000.f})
            QVERIFY(std::isfinite(EqCurves::bandResponse(d, bandOf(shape), f)));
    }

    // The graph draws it but keeps the stored Q.
    Chartview graph;
    GEQ_Data d = oneBand(Peaking, 500, 6, 0);
    graph.setEqData(d);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    QCOMPARE(graph.eqData().q[2], 0.f);
}

void TestEqGraph::bandCurveEndsAtCap()
{
    const GEQ_Data d = oneBand(Peaking, 1000, 6, 1);
    const ChartGeometry geo = ChartGeometry::forSize(670, 210);
    QVector<QPointF> curve;
    EqCurves::computeBandCurve(d, 2, geo, curve);
    // The band grid runs from k = 8 to 252, which is 245 points.
    QCOMPARE(curve.size(), 245);
    const qreal right = geo.xOf(20000);
    // Entry 240 is k = 248, the first point past 20 kHz. It and the four after it share the x of
    // the right plot edge, while entry 239, at 19585 Hz, still lies to the left of it.
    for (int i = 240; i < 245; ++i)
        QCOMPARE(curve.at(i).x(), right);
    QVERIFY(curve.at(239).x() < right);

    // A band not below count leaves the list as it was.
    EqCurves::computeBandCurve(d, 4, geo, curve);
    QCOMPARE(curve.size(), 245);
}

// Geometry and drawing -----------------------------------------------------

void TestEqGraph::geometryOfDefaultSize()
{
    // Of 670 pixels the margins take 25 on the left and 15 on the right; of 210 they take 15 above
    // and 20 below. The 175 left over carry 36 dB, from +12 to -24.
    const ChartGeometry g = ChartGeometry::forSize(670, 210);
    QCOMPARE(g.plotLeft, 25.f);
    QCOMPARE(g.plotTop, 15.f);
    QCOMPARE(g.plotWidth, 630.f);
    QCOMPARE(g.plotHeight, 175.f);
    QCOMPARE(g.plotRight, 655);
    QCOMPARE(g.plotBottom, 190);
    QVERIFY(std::fabs(g.zeroLine - (15 + 12 * 175 / 36.0)) < 1e-4);
    QVERIFY(std::fabs(g.xOf(20) - 25) < 1e-3);
    QVERIFY(std::fabs(g.xOf(20000) - 655) < 1e-3);
    QVERIFY(std::fabs(g.yOf(12) - 15) < 1e-4);
    QVERIFY(std::fabs(g.yOf(-24) - 190) < 1e-3);
}

// A -24 dB bell touches the bottom of the plot at its centre. The filled area must lie between the
// 0 dB line and that edge and must not run past the right edge either.
void TestEqGraph::bandAreaStaysInPlot()
{
    const ChartGeometry geo = ChartGeometry::forSize(670, 210);
    const GEQ_Data d = oneBand(Peaking, 1000, -24, 1);
    QVector<QPointF> curve;
    EqCurves::computeBandCurve(d, 2, geo, curve);
    const QRectF box = ChartPainter::bandAreaPath(geo, curve).boundingRect();
    QCOMPARE(box.bottom(), qreal(geo.plotBottom));
    QVERIFY(std::fabs(box.right() - geo.plotRight) < 0.01);
    QVERIFY(std::fabs(box.top() - geo.zeroLine) < 0.01);
}

void TestEqGraph::summedLineLeavesAndReturns()
{
    // Three -12 dB bands at 1 kHz push the middle of the curve below -24 dB.
    GEQ_Data d = emptyBlock();
    d.count = 3;
    for (int b = 0; b < 3; ++b) {
        d.freq[b] = 1000;
        d.gain[b] = -12;
        d.q[b] = 2;
    }
    const float none[4] = {0, 0, 0, 0};
    const ChartGeometry geo = ChartGeometry::forSize(670, 210);
    QVector<QPointF> curve;
    EqCurves::computeSummedCurve(d, none, none, geo, curve);
    const QVector<QPolygonF> pieces = ChartPainter::summedLinePieces(geo, curve);
    // The curve sinks to -36 dB at 1 kHz, about y = 248, which is below the plot. It is cut into
    // one piece on each side of the dip, and both cut ends sit exactly on the plot edge instead of
    // at the last point inside.
    QCOMPARE(pieces.size(), 2);
    QCOMPARE(pieces[0].last().y(), qreal(geo.plotBottom));
    QCOMPARE(pieces[1].first().y(), qreal(geo.plotBottom));
    QVERIFY(pieces[0].last().x() < geo.xOf(1000));
    QVERIFY(pieces[1].first().x() > geo.xOf(1000));
    for (const QPolygonF &piece : pieces) {
        for (const QPointF &pt : piece)
            QVERIFY(pt.y() >= geo.plotTop && pt.y() <= geo.plotBottom);
    }
}

void TestEqGraph::pointTexts_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<float>("db");
    QTest::addColumn<float>("q");
    QTest::addColumn<QString>("text");
    // The gain is shown as the model stores it (code truncated toward 0 dB).
    QTest::newRow("positive") << 1000.7f << 1.25f << 0.7f << "F:1000  G:1.2  Q:0.7";
    // The shown gain goes down to the next tenth and not to the nearest: 1.25 becomes 1.2 above,
    // and -1.25 becomes -1.3 here.
    QTest::newRow("negative") << 63.f << -1.25f << 4.5f << "F:63  G:-1.3  Q:4.5";
    QTest::newRow("flat") << 20000.f << 0.f << 15.f << "F:20000  G:0.0  Q:15.0";
}

void TestEqGraph::pointTexts()
{
    QFETCH(float, hz);
    QFETCH(float, db);
    QFETCH(float, q);
    QFETCH(QString, text);
    QCOMPARE(ChartPainter::bandPointText(hz, db, q), text);
    // The frequency loses its fraction instead of being rounded, so 1000.7 shows as 1000.
    QCOMPARE(ChartPainter::cutPointText(hz), QStringLiteral("F:%1").arg(int(hz)));
}

void TestEqGraph::gridAloneWithoutData()
{
    Chartview graph;
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    // Compares a graph that never got data with the bare grid, pixel by pixel. The grab is
    // converted first because images in different formats do not compare equal.
    const QImage grid = ChartPainter::gridPicture(ChartGeometry::forSize(670, 210)).toImage();
    QCOMPARE(graph.grab().toImage().convertToFormat(grid.format()), grid);
}

void TestEqGraph::bypassTextOverCurves()
{
    Chartview graph;
    graph.setEqData(fourBands());
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    const QImage plain = graph.grab().toImage();
    // Bypass must change the picture by adding its text, not by removing the curves, which the
    // pixel at the second band's handle confirms.
    graph.setBypass(true);
    const QImage bypassed = graph.grab().toImage();
    QVERIFY(plain != bypassed);
    // The curve stays drawn outside the text.
    QCOMPARE(bypassed.pixel(kBand1), plain.pixel(kBand1));
}

// Operations ---------------------------------------------------------------

void TestEqGraph::setEqDataClampsBandFrequencies()
{
    // Only bands below count are brought into 20 to 20000 Hz. Entries past it and the cut
    // frequencies are stored as they come, so the 5 Hz cut survives.
    Chartview graph;
    GEQ_Data d = emptyBlock();
    d.count = 2;
    d.freq[0] = 5;
    d.freq[1] = 30000;
    d.freq[2] = 5; // beyond count: left alone
    d.cutFreq[0] = 5;
    graph.setEqData(d);
    const GEQ_Data got = graph.eqData();
    QCOMPARE(got.freq[0], 20.f);
    QCOMPARE(got.freq[1], 20000.f);
    QCOMPARE(got.freq[2], 5.f);
    QCOMPARE(got.cutFreq[0], 5.f);
}

void TestEqGraph::bandCountAboveFifteenIsLimited()
{
    Chartview graph;
    GEQ_Data d = emptyBlock();
    // More bands than the graph can show. The count is kept as given, but only the first 15 are
    // treated as bands: entry 14 is clamped to 20 Hz and entry 15 keeps its 5.
    d.count = 31;
    for (int b = 0; b < 31; ++b) {
        d.freq[b] = 5;
        d.gain[b] = 3;
        d.q[b] = 1;
    }
    graph.setEqData(d);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    graph.selectPoint(20); // no such band on the graph
    // Must do nothing, because point 20 is past the fifteenth band even though it is below the
    // stored count.
    graph.setSelectedGain(9);
    const GEQ_Data got = graph.eqData();
    QCOMPARE(got.freq[14], 20.f);
    QCOMPARE(got.freq[15], 5.f);
    QCOMPARE(got.gain[20], 3.f);
    QCOMPARE(got.count, 31);
}

// The setters act on the selected point and are ignored without one. The block is compared as raw
// memory, so a change in a field that no check names would be found too.
void TestEqGraph::operationsNeedSelection()
{
    Chartview graph;
    graph.setEqData(fourBands());
    graph.selectPoint(ChartPoint::None);
    QSignalSpy values(&graph, &Chartview::valueChange);
    QSignalSpy selects(&graph, &Chartview::selectChang);

    graph.setSelectedGain(6);
    graph.setSelectedQ(3);
    graph.setSelectedFreq(500);
    graph.setSelectedCutFreq(0, 500);
    // With four bands the valid indexes are 0 to 3, so 4 and -1 are just outside on either side
    // and must be ignored.
    graph.setBandType(4, 127);
    graph.setBandType(-1, 127);
    GEQ_Data expected = fourBands();
    GEQ_Data got = graph.eqData();
    QCOMPARE(std::memcmp(&got, &expected, sizeof got), 0);

    // A cut selection does not make band operations act, nor the reverse.
    graph.selectPoint(ChartPoint::LowCut);
    graph.setSelectedGain(6);
    graph.selectPoint(1);
    graph.setSelectedCutFreq(0, 500);
    got = graph.eqData();
    QCOMPARE(std::memcmp(&got, &expected, sizeof got), 0);

    // Unlike the setters above, setBandType takes its band as an argument: band 1 is selected here
    // and band 3 still changes.
    graph.setBandType(3, 127);
    QCOMPARE(graph.eqData().type[3], 127);
    // Setters called by the program stay silent. If they emitted valueChange, a page that updates
    // the graph from the mixer would get its own update back as an edit.
    QCOMPARE(values.count(), 0);
    QCOMPARE(selects.count(), 0);
}

void TestEqGraph::setSelectedFreqTruncatesAndClamps()
{
    Chartview graph;
    graph.setEqData(fourBands());
    graph.selectPoint(2);
    // Frequencies are stored in whole Hz, cut and not rounded: 1234.9 becomes 1234.
    graph.setSelectedFreq(1234.9f);
    QCOMPARE(graph.eqData().freq[2], 1234.f);
    graph.setSelectedFreq(5);
    QCOMPARE(graph.eqData().freq[2], 20.f);
    graph.setSelectedFreq(25000);
    QCOMPARE(graph.eqData().freq[2], 20000.f);
    // A NaN fails ordinary range comparisons, so it has to be caught on purpose; it ends at the
    // lower limit.
    graph.setSelectedFreq(std::nanf(""));
    QCOMPARE(graph.eqData().freq[2], 20.f);
    graph.selectPoint(ChartPoint::HighCut);
    graph.setSelectedCutFreq(1, 30000);
    QCOMPARE(graph.eqData().cutFreq[1], 20000.f);
}

// Position 0 to 1000 covers 20 Hz to 20 kHz on a log scale: f = 20 * 10^(3 * position / 1000), cut
// to whole Hz. Position 500 gives 632.4 and so 632. The selection must be a cut, but the first
// argument decides which one is set: 150 is accepted as well. A refused call returns 0 and changes
// nothing.
void TestEqGraph::cutFromSlider_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("result");
    QTest::addColumn<float>("lowCut");
    QTest::addColumn<float>("highCut");
    QTest::newRow("low to 20 Hz") << 100 << 0 << 0 << 20 << 20.f << 16000.f;
    QTest::newRow("high to 20 kHz") << 200 << 1 << 1000 << 20000 << 40.f << 20000.f;
    QTest::newRow("middle") << 100 << 0 << 500 << 632 << 632.f << 16000.f;
    QTest::newRow("one step") << 200 << 1 << 1 << 20 << 40.f << 20.f;
    QTest::newRow("past the end clamps") << 100 << 0 << 5000 << 20000 << 20000.f << 16000.f;
    QTest::newRow("cut index between") << 150 << 1 << 333 << 199 << 40.f << 199.f;
    QTest::newRow("band selected") << 1 << 0 << 0 << 0 << 40.f << 16000.f;
    QTest::newRow("nothing selected") << -1 << 0 << 0 << 0 << 40.f << 16000.f;
    QTest::newRow("bad cut index") << 100 << 2 << 0 << 0 << 40.f << 16000.f;
}

void TestEqGraph::cutFromSlider()
{
    QFETCH(int, selection);
    QFETCH(int, which);
    QFETCH(int, position);
    QFETCH(int, result);
    QFETCH(float, lowCut);
    QFETCH(float, highCut);
    Chartview graph;
    graph.setEqData(fourBands());
    graph.selectPoint(selection);
    QCOMPARE(graph.setCutFromSlider(which, position), result);
    QCOMPARE(graph.eqData().cutFreq[0], lowCut);
    QCOMPARE(graph.eqData().cutFreq[1], highCut);
}

// The way back from a frequency to a position also drops the fraction, so a round trip may lose a
// step: position 500 sets 632 Hz, and 632 Hz reads back as 499.
void TestEqGraph::cutSliderValueBeforeLayout_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<int>("position");
    QTest::newRow("20 Hz") << 20.f << 0;
    QTest::newRow("100 Hz") << 100.f << 232;
    QTest::newRow("632 Hz") << 632.f << 499;
    QTest::newRow("5 kHz") << 5000.f << 799;
    QTest::newRow("19999 Hz") << 19999.f << 999;
    QTest::newRow("20 kHz") << 20000.f << 1000;
}

void TestEqGraph::cutSliderValueBeforeLayout()
{
    QFETCH(float, hz);
    QFETCH(int, position);
    Chartview graph; // never shown: no layout yet
    GEQ_Data d = fourBands();
    d.cutFreq[0] = hz;
    d.cutFreq[1] = hz;
    graph.setEqData(d);
    // The value must come from the frequency alone. A page can ask for it before the graph has a
    // size, and the answer may not change once it is shown.
    QCOMPARE(graph.cutSliderValue(0), position);
    QCOMPARE(graph.cutSliderValue(1), position);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    QCOMPARE(graph.cutSliderValue(0), position);
    QCOMPARE(graph.cutSliderValue(2), 0);
}

void TestEqGraph::drawEnableClearsSelection()
{
    Chartview graph;
    graph.setEqData(fourBands());
    graph.selectPoint(2);
    QCOMPARE(graph.selectedPoint(), 2);
    // Switching drawing off keeps the selection, so the gain set next still reaches band 2. It is
    // switching drawing on that clears it.
    graph.setDrawEnabled(false);
    QCOMPARE(graph.selectedPoint(), 2);
    graph.setSelectedGain(4); // stored even while not drawn
    graph.setDrawEnabled(true);
    QCOMPARE(graph.selectedPoint(), int(ChartPoint::None));
    QCOMPARE(graph.eqData().gain[2], 4.f);
}

// Mouse --------------------------------------------------------------------

void TestEqGraph::init()
{
    m_graph.reset();
}

void TestEqGraph::cleanup()
{
    m_graph.reset();
}

// Makes a graph of the size the pixel constants assume, with both cut handles visible and
// selectable and nothing selected. The pointer is valid until the next reset of m_graph.
Chartview *TestEqGraph::shownGraph(const GEQ_Data &data)
{
    m_graph.reset(new Chartview);
    m_graph->resize(670, 210);
    m_graph->selectPoint(ChartPoint::None);
    // A negative count leaves the graph as it was constructed, without data.
    if (data.count >= 0)
        m_graph->setEqData(data);
    m_graph->setLowCutVisible(true);
    m_graph->setHighCutVisible(true);
    m_graph->setCutSelectable(true);
    m_graph->show();
    m_graph->activateWindow();
    // A window that does not become active only gives a warning, since most of the mouse tests do
    // not depend on focus.
    if (!QTest::qWaitForWindowActive(m_graph.get()))
        qWarning("graph window not active");
    return m_graph.get();
}

void TestEqGraph::pressSelects_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("point");
    QTest::newRow("band 1") << kBand0 << 0;
    QTest::newRow("band 2") << kBand1 << 1;
    // Still inside the area that counts as the handle, though 10 pixels off centre in both
    // directions.
    QTest::newRow("band 2 disc edge") << kBand1 + QPoint(10, -10) << 1;
    QTest::newRow("low cut") << kLowCut << 100;
    QTest::newRow("high cut") << kHighCut << 200;
    QTest::newRow("empty plot") << kEmpty << -1;
    // The Q arrows can be grabbed only once their band is selected; before that the spot counts as
    // empty plot.
    QTest::newRow("Q arrow of unselected band") << kBand1RightQ << -1;
}

void TestEqGraph::pressSelects()
{
    QFETCH(QPoint, pos);
    QFETCH(int, point);
    Chartview *graph = shownGraph(fourBands());
    QSignalSpy selects(graph, &Chartview::selectChang);
    QSignalSpy values(graph, &Chartview::valueChange);
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(selects.count(), 1);
    QCOMPARE(selects.at(0).at(0).toInt(), point);
    QCOMPARE(graph->selectedPoint(), point);
    // A press and release without a move selects a point but is not an edit.
    QCOMPARE(values.count(), 0);
    if (point == ChartPoint::None)
        QVERIFY(graph->hasFocus());
}

void TestEqGraph::dragBand_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("freq");
    QTest::addColumn<double>("gain");
    // At x = 300 the frequency is 20 * 10^(275 / 210) = 407.9, cut to 407. At y = 80 the gain is
    // 12 - 65 / 4.861 = -1.37 dB.
    QTest::newRow("inside") << QPoint(300, 80) << 407 << -1.3714;
    QTest::newRow("lower left") << QPoint(150, 60) << 78 << 2.7429;
    QTest::newRow("above plot") << QPoint(500, 0) << 3655 << 12.0;
    // The plot reaches down to -24 dB, but a band's gain is limited to 12 dB either way, so a drag
    // to the bottom stops at -12.
    QTest::newRow("below plot") << QPoint(600, 209) << 10942 << -12.0;
    QTest::newRow("left of plot") << QPoint(3, 30) << 20 << 8.9143;
    QTest::newRow("right of plot") << QPoint(669, 30) << 20000 << 8.9143;
}

void TestEqGraph::dragBand()
{
    QFETCH(QPoint, to);
    QFETCH(int, freq);
    QFETCH(double, gain);
    Chartview *graph = shownGraph(fourBands());
    QSignalSpy values(graph, &Chartview::valueChange);
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, kBand1);
    moveTo(graph, to);
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, to);

    // One move makes one signal; neither the press nor the release adds another.
    QCOMPARE(values.count(), 1);
    const GEQ_Param p = paramAt(values, 0);
    QCOMPARE(int(p.index), 1);
    QCOMPARE(int(p.freq), freq);
    QVERIFY2(std::fabs(p.gain - gain) < 1e-3, qPrintable(QString::number(p.gain)));
    QCOMPARE(p.q, 5.f); // a move alone keeps Q
    const GEQ_Data d = graph->eqData();
    QCOMPARE(d.freq[1], float(freq));
    QCOMPARE(d.gain[1], p.gain);
    QCOMPARE(d.q[1], 5.f);
}

void TestEqGraph::verticalDragKeepsFrequency_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<int>("offset"); // press this far right of the disc centre
    // 80 Hz sits between pixels: read back from x it would be 79 Hz.
    QTest::newRow("80 Hz") << 80.f << 0;
    QTest::newRow("80 Hz, pressed off centre") << 80.f << 4;
    QTest::newRow("250 Hz") << 250.f << 0;
    QTest::newRow("12 kHz") << 12000.f << -3;
}

// As long as the pointer stays in the column where it was pressed, the stored frequency is kept
// and not worked out again from x. Otherwise each vertical drag would move the band a little,
// whether from rounding or from a press beside the centre.
void TestEqGraph::verticalDragKeepsFrequency()
{
    QFETCH(float, hz);
    QFETCH(int, offset);
    GEQ_Data d = fourBands();
    d.freq[0] = hz;
    d.freq[3] = 20000; // out of the way of the 12 kHz row
    Chartview *graph = shownGraph(d);
    const ChartGeometry g = ChartGeometry::forSize(670, 210);
    const QPoint press(int(std::lround(g.xOf(hz))) + offset, int(std::lround(g.yOf(0))));
    QSignalSpy values(graph, &Chartview::valueChange);
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(graph->selectedPoint(), 0);
    const QList<int> steps{-20, -40, 15};
    // The steps are offsets from the press and do not add up, so the last one leaves the pointer
    // 15 pixels below it.
    for (int dy : steps)
        moveTo(graph, press + QPoint(0, dy));
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, press + QPoint(0, 15));

    QCOMPARE(values.count(), steps.size());
    for (int i = 0; i < steps.size(); ++i) {
        QCOMPARE(int(paramAt(values, i).freq), int(hz));
        QVERIFY(std::fabs(paramAt(values, i).gain - dbAtY(g, press.y() + steps[i])) < 1e-3);
    }
    QCOMPARE(graph->eqData().freq[0], hz);

    // Once the pointer leaves the pressed column, x decides again.
    const QPoint now = press + QPoint(0, 15);
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, now);
    QCOMPARE(graph->selectedPoint(), 0);
    moveTo(graph, now + QPoint(30, 0));
    QVERIFY(graph->eqData().freq[0] > hz);
}

void TestEqGraph::dragQArrow_data()
{
    QTest::addColumn<float>("startQ");
    QTest::addColumn<QPoint>("arrow");
    QTest::addColumn<int>("dx");
    QTest::addColumn<float>("q");
    QTest::addColumn<int>("code"); // Q x 10 as a page truncates it
    // One pixel is worth 0.1 of Q, outwards for less and inwards for more: 30 pixels out take 5.0
    // to 2.0. The result is held within 0.3 and 15.
    QTest::newRow("right out 30") << 5.f << kBand1RightQ << 30 << 2.f << 20;
    QTest::newRow("right out 60") << 5.f << kBand1RightQ << 60 << 0.3f << 3;
    // A single pixel still counts as no change, so Q stays at 5.0 although a signal is sent.
    QTest::newRow("right 1 px") << 5.f << kBand1RightQ << 1 << 5.f << 50;
    QTest::newRow("right in 23") << 5.f << kBand1RightQ << -23 << 7.3f << 73;
    QTest::newRow("right in far") << 5.f << kBand1RightQ << -150 << 15.f << 150;
    QTest::newRow("left out 30") << 5.f << kBand1LeftQ << -30 << 2.f << 20;
    QTest::newRow("left in 7") << 5.f << kBand1LeftQ << 7 << 5.7f << 57;
    // 0.7 - 0.3 is 0.39999998 in floats: rounded, not left to truncate to 3.
    QTest::newRow("rounded to tenths") << 0.7f << QPoint(543, 44) << 3 << 0.4f << 4;
    // The arrows move outwards as Q falls, which is why the press position differs from row to
    // row: 10 * (15 - 1.3 / 1.2) + 18 is 157 pixels from the centre, at x = 538.
    QTest::newRow("rounded from 1.3") << 1.3f << QPoint(538, 44) << 2 << 1.1f << 11;
}

void TestEqGraph::dragQArrow()
{
    QFETCH(float, startQ);
    QFETCH(QPoint, arrow);
    QFETCH(int, dx);
    QFETCH(float, q);
    QFETCH(int, code);
    GEQ_Data d = fourBands();
    d.q[1] = startQ;
    Chartview *graph = shownGraph(d);
    // Selects the band first, because its arrows do not react before that.
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, kBand1);
    QCOMPARE(graph->selectedPoint(), 1);

    QSignalSpy values(graph, &Chartview::valueChange);
    QSignalSpy selects(graph, &Chartview::selectChang);
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, arrow);
    // Pressing an arrow reports the band again and must not drop the selection as a press on empty
    // plot would.
    QCOMPARE(selects.count(), 1);
    QCOMPARE(selects.at(0).at(0).toInt(), 1);
    moveTo(graph, arrow + QPoint(dx, 0));
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, arrow + QPoint(dx, 0));

    QCOMPARE(values.count(), 1);
    const GEQ_Param p = paramAt(values, 0);
    QCOMPARE(int(p.index), 1);
    QCOMPARE(p.q, q);
    // QCOMPARE allows floats a tiny difference and would accept 0.39999998 as 0.4. Truncating as a
    // page does would turn that into 3, so the code is checked on its own.
    QCOMPARE(int(p.q * 10), code);
    QCOMPARE(int(p.freq), 1000);
    QCOMPARE(p.gain, 6.f);
    QCOMPARE(graph->eqData().q[1], p.q);
}

void TestEqGraph::dragCutHandle()
{
    Chartview *graph = shownGraph(fourBands());
    QSignalSpy values(graph, &Chartview::valueChange);
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, kLowCut);
    moveTo(graph, QPoint(200, 73));
    moveTo(graph, QPoint(300, 140)); // only x counts
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, QPoint(300, 140));
    QCOMPARE(values.count(), 2);
    QCOMPARE(int(paramAt(values, 0).index), 100);
    // x = 200 is 175 pixels into the plot: 20 * 10^(175 / 210) = 136.3, cut to 136.
    QCOMPARE(int(paramAt(values, 0).freq), 136);
    QCOMPARE(int(paramAt(values, 1).freq), 407);
    QCOMPARE(graph->eqData().cutFreq[0], 407.f);
    QCOMPARE(graph->eqData().cutFreq[1], 16000.f);
    // The slider follows the drag: 1000 * log10(407 / 20) / 3 = 436.2.
    QCOMPARE(graph->cutSliderValue(0), 436);

    values.clear();
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, kHighCut);
    moveTo(graph, QPoint(500, 20));
    QCOMPARE(values.count(), 1);
    QCOMPARE(int(paramAt(values, 0).index), 200);
    QCOMPARE(int(paramAt(values, 0).freq), 3655);
    QCOMPARE(graph->eqData().cutFreq[1], 3655.f);
}

void TestEqGraph::cutAtEdgeIgnoresFurtherMoves()
{
    Chartview *graph = shownGraph(fourBands());
    QSignalSpy values(graph, &Chartview::valueChange);
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, kLowCut);
    moveTo(graph, QPoint(5, 73));
    moveTo(graph, QPoint(2, 73));
    moveTo(graph, QPoint(25, 73));
    // All three positions mean 20 Hz, x = 25 being the plot edge itself. Only the first changes
    // the cut, so only the first is reported.
    QCOMPARE(values.count(), 1);
    QCOMPARE(int(paramAt(values, 0).freq), 20);
    moveTo(graph, QPoint(88, 73));
    QCOMPARE(values.count(), 2);
    // The handle of the 40 Hz cut was drawn at this pixel, but reading the pixel back gives 39.9,
    // cut to 39.
    QCOMPARE(int(paramAt(values, 1).freq), 39);
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, QPoint(88, 73));

    values.clear();
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, kHighCut);
    moveTo(graph, QPoint(660, 73));
    moveTo(graph, QPoint(669, 73));
    QCOMPARE(values.count(), 1);
    QCOMPARE(int(paramAt(values, 0).freq), 20000);
}

// The first double-click saves the band's gain and sets 0 dB, the next one puts the saved gain
// back. Frequency and Q stay as they are, and each double-click on a band sends one signal.
void TestEqGraph::doubleClickTogglesGain()
{
    Chartview *graph = shownGraph(fourBands());
    QSignalSpy values(graph, &Chartview::valueChange);
    // A real double-click: press, release, then the double-click event.
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, kBand1);
    QTest::mouseDClick(graph, Qt::LeftButton, Qt::NoModifier, kBand1);
    QCOMPARE(values.count(), 1);
    QCOMPARE(int(paramAt(values, 0).index), 1);
    QCOMPARE(paramAt(values, 0).gain, 0.f);
    QCOMPARE(paramAt(values, 0).q, 5.f);
    QCOMPARE(int(paramAt(values, 0).freq), 1000);
    QCOMPARE(graph->eqData().gain[1], 0.f);

    // The handle now sits on the 0 dB line.
    const QPoint flat(kBand1.x(), 73);
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, flat);
    QTest::mouseDClick(graph, Qt::LeftButton, Qt::NoModifier, flat);
    QCOMPARE(values.count(), 2);
    QCOMPARE(paramAt(values, 1).gain, 6.f);
    QCOMPARE(graph->eqData().gain[1], 6.f);

    // Band 1 (0 dB, nothing saved) stays at 0; no band selected: nothing.
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, kBand0);
    QTest::mouseDClick(graph, Qt::LeftButton, Qt::NoModifier, kBand0);
    // The signal comes even though the gain was 0 before and still is.
    QCOMPARE(values.count(), 3);
    QCOMPARE(paramAt(values, 2).gain, 0.f);
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, kEmpty);
    QTest::mouseDClick(graph, Qt::LeftButton, Qt::NoModifier, kEmpty);
    QCOMPARE(values.count(), 3);
}

void TestEqGraph::stackedBandsStepOnSamePress()
{
    GEQ_Data d = fourBands();
    d.freq[2] = 1000;
    d.gain[2] = 6;
    Chartview *graph = shownGraph(d);
    QSignalSpy selects(graph, &Chartview::selectChang);
    // Clicking the same spot again steps to the next band under it. When the list is used up the
    // search starts over, so two stacked bands take turns.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, kBand1);
    QCOMPARE(selects.count(), 4);
    QCOMPARE(selects.at(0).at(0).toInt(), 1);
    QCOMPARE(selects.at(1).at(0).toInt(), 2);
    QCOMPARE(selects.at(2).at(0).toInt(), 1); // a new hit test
    QCOMPARE(selects.at(3).at(0).toInt(), 2);
}

void TestEqGraph::cutUnderBandIsHitFirst()
{
    GEQ_Data d = fourBands();
    d.freq[0] = 40; // band 1 on the low-cut handle
    Chartview *graph = shownGraph(d);
    QSignalSpy selects(graph, &Chartview::selectChang);
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, kLowCut);
    // The second click must not step on to the band below, as it would with two stacked bands: a
    // selectable cut keeps the spot to itself.
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, kLowCut);
    QCOMPARE(selects.count(), 2);
    QCOMPARE(selects.at(0).at(0).toInt(), 100);
    QCOMPARE(selects.at(1).at(0).toInt(), 100);

    // Not selectable: the band underneath is hit instead.
    graph->setCutSelectable(false);
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, kLowCut);
    QCOMPARE(selects.at(2).at(0).toInt(), 0);
}

void TestEqGraph::otherButtonsDoNotDrag()
{
    Chartview *graph = shownGraph(fourBands());
    QSignalSpy values(graph, &Chartview::valueChange);
    QSignalSpy selects(graph, &Chartview::selectChang);
    // The right button selects a point like the left one, but a drag started with it must not
    // edit, even if the left button is also held later on.
    QTest::mousePress(graph, Qt::RightButton, Qt::NoModifier, kBand1);
    QCOMPARE(selects.count(), 1);
    QCOMPARE(graph->selectedPoint(), 1);
    moveTo(graph, QPoint(300, 80), Qt::RightButton);
    moveTo(graph, QPoint(300, 80), Qt::LeftButton | Qt::RightButton);
    moveTo(graph, QPoint(300, 80), Qt::NoButton);
    QTest::mouseRelease(graph, Qt::RightButton, Qt::NoModifier, QPoint(300, 80));
    QCOMPARE(values.count(), 0);
    QCOMPARE(graph->eqData().freq[1], 1000.f);
    QCOMPARE(graph->eqData().gain[1], 6.f);
}

void TestEqGraph::releaseEndsDrag()
{
    Chartview *graph = shownGraph(fourBands());
    QSignalSpy values(graph, &Chartview::valueChange);
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, kBand1);
    // The event claims that the left button is down, but the release has already ended the drag.
    // The held button alone must not start a new one.
    moveTo(graph, QPoint(300, 80));
    QCOMPARE(values.count(), 0);
    QCOMPARE(graph->eqData().freq[1], 1000.f);
}

void TestEqGraph::noDataHitsNothing()
{
    Chartview *graph = shownGraph(emptyBlock());
    QSignalSpy selects(graph, &Chartview::selectChang);
    QSignalSpy values(graph, &Chartview::valueChange);
    // Without data even the cut handles cannot be hit, although shownGraph made them visible and
    // selectable. The presses still report -1, so a page can clear its selection.
    for (const QPoint &p : {kBand0, kLowCut, kHighCut, kEmpty})
        QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(selects.count(), 4);
    for (const QList<QVariant> &args : selects)
        QCOMPARE(args.at(0).toInt(), -1);
    moveTo(graph, kEmpty);
    QCOMPARE(values.count(), 0);
}

K47M_TEST_MAIN(TestEqGraph)
#include "tst_eqgraph.moc"

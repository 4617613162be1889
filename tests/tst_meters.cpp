/*
 * Renders the level meters into images and measures their bars by counting lit pixels in one
 * column. Single meters are tested first: bar height, range, caption, shared mask drawings and the
 * number of repaints. The later tests use the strip of 43 meters and the overview page, where
 * levels go from the static words in MixerModel through an announcement by slot name to the bars.
 * Because the model outlives each test, it is cleared before every one. The last tests compare
 * what partial repaints left on the screen with a complete rendering, so they need a shown and
 * exposed window.
 */
#include "pages/overview/SelectView.h"
#include "share/MixerModel.h"
#include "support/TestMain.h"
#include "widgets/MeterPainting.h"
#include "widgets/NewVumeter1.h"
#include "widgets/NewVumeter2.h"
#include "widgets/TitelAllLevel.h"
#include "widgets/Vumeter2.h"

#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {
// Lit bar pixels are saturated gradient colours; masks, lines and panels
// stay dark grey.
bool isLit(QRgb pixel)
{
    // The strongest channel decides, not the average: a pure red of 255, 0, 0 is lit although its
    // average is 85, while a grey of 90, 90, 90 is not.
    return qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) > 120;
}

// Lit rows of one pixel column of a bar spanning top..bottom: everything from
// the first lit row down counts, so dark scale lines inside the lit part do
// not shorten it.
int litRows(const QImage &image, int x, int top, int bottom)
{
    // The row at bottom is not included. For a bar of 15..460 whose first lit row is 236 the
    // result is 460 - 236 = 224; with no lit row it is 0.
    for (int y = top; y < bottom; ++y) {
        if (isLit(image.pixel(x, y)))
            return bottom - y;
    }
    return 0;
}

// A meter rendered 1:1 onto its 100 x 540 logical window.
QImage render(QWidget &meter)
{
    // At this size one pixel equals one logical unit, so the columns and rows in Bar can be used
    // directly as pixel positions. That also assumes a device pixel ratio of 1. grab() paints the
    // widget without showing it.
    meter.resize(100, 540);
    return meter.grab().toImage();
}

// column is the x position to sample, and bottom - top is the height of a full bar: 520 for
// Vumeter2 and 445 for the meters of the strip.
struct Bar {
    int column;
    int top;
    int bottom;
};

// Where each meter class shows its bar(s) at 1:1, away from the outlines.
const Bar Vumeter2Bar{50, 10, 530};
const Bar StripBar{18, 15, 460};
const Bar StripLeftBar{18, 15, 460};
const Bar StripRightBar{51, 15, 460};

// Takes a meter out of its strip so that it can be rendered 1:1 on its own.
std::unique_ptr<QWidget> detach(QWidget *meter)
{
    // Cutting the tie to the parent comes first. A child is deleted by its parent, so the meter
    // would otherwise have two owners, the strip and the unique_ptr.
    meter->setParent(nullptr);
    return std::unique_ptr<QWidget>(meter);
}

int lit(QWidget &meter, const Bar &bar)
{
    return litRows(render(meter), bar.column, bar.top, bar.bottom);
}

// The kind strings come from the data rows and must be matched in the same way by barOf(). Both
// functions treat any string they do not list as the right bar of a NewVumeter2.
std::unique_ptr<QWidget> makeMeter(const QString &kind, double value)
{
    if (kind == QLatin1String("Vumeter2")) {
        auto meter = std::make_unique<Vumeter2>();
        meter->setLeftValue(value);
        return meter;
    }
    if (kind == QLatin1String("NewVumeter1")) {
        auto meter = std::make_unique<NewVumeter1>();
        meter->setLeftValue(value);
        return meter;
    }
    auto meter = std::make_unique<NewVumeter2>();
    // The other bar of the pair is set to the opposite end to show they
    // are independent.
    if (kind == QLatin1String("NewVumeter2 left")) {
        meter->setLeftValue(value);
        // A value of 100 gets 0 beside it, and one of 64 gets 127. If the two bars shared a value
        // or a drawing, the measured one would be far off its expected height.
        meter->setRightValue(value > 64 ? 0 : 127);
    } else {
        meter->setRightValue(value);
        meter->setLeftValue(value > 64 ? 0 : 127);
    }
    return meter;
}

// Goes with makeMeter(): it names the place where that kind shows the bar that was given the
// value.
Bar barOf(const QString &kind)
{
    if (kind == QLatin1String("Vumeter2"))
        return Vumeter2Bar;
    if (kind == QLatin1String("NewVumeter1"))
        return StripBar;
    if (kind == QLatin1String("NewVumeter2 left"))
        return StripLeftBar;
    return StripRightBar;
}

// One row of slack for rounding, since most values do not land on a whole row: 64 of 127 on a
// 445-row bar is 224.25.
const int Tolerance = 1;
}

class TestMeters : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void litHeight_data();
    void litHeight();
    void smallMetersKeepTheirOwnMasks_data();
    void smallMetersKeepTheirOwnMasks();
    void rangeSetters_data();
    void rangeSetters();
    void emptyRangeDrawsEmptyBar();
    void sizeHints();
    void captions();
    void repaintScheduling();

    void stripMeterClasses();
    void stripCaptions_data();
    void stripCaptions();
    void pressOnMeterEmitsChannel_data();
    void pressOnMeterEmitsChannel();
    void doubleClickEmitsOnce();
    void pressElsewhereEmitsNothing_data();
    void pressElsewhereEmitsNothing();
    void stripShowsModelWords();
    void stripPaints43MetersInOrder();
    void stripRepaintsOnlyChangedMeters_data();
    void stripRepaintsOnlyChangedMeters();
    void stripPaintedInPartsMatchesFullRender();
    void overviewPaintedInPartsMatchesFullRender();

private:
    void showStrip(TitelAllLevel &strip, const QSize &size);
    void setLevels(TitelAllLevel &strip);
};

void TestMeters::init()
{
    // Model words are static and keep what the previous test or row wrote. stripShowsModelWords(),
    // for one, expects channel 4 to be empty without ever setting it.
    MixerModel::clear();
}

void TestMeters::litHeight_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    // The expected heights are value / 127 of the full bar: 100 * 445 / 127 is about 350. Values
    // outside 0..127 are held at the ends, so -5 lights nothing and 200 lights all 445 rows.
    for (const char *kind : {"NewVumeter1", "NewVumeter2 left", "NewVumeter2 right"}) {
        QTest::addRow("%s below", kind) << kind << -5.0 << 0;
        QTest::addRow("%s bottom", kind) << kind << 0.0 << 0;
        QTest::addRow("%s 64", kind) << kind << 64.0 << 224;
        QTest::addRow("%s 100", kind) << kind << 100.0 << 350;
        QTest::addRow("%s top", kind) << kind << 127.0 << 445;
        QTest::addRow("%s above", kind) << kind << 200.0 << 445;
    }
    // The same rule on a bar of 520 rows: 64 * 520 / 127 is about 262 and 100 * 520 / 127 about
    // 409.
    QTest::newRow("Vumeter2 below") << "Vumeter2" << -5.0 << 0;
    QTest::newRow("Vumeter2 64") << "Vumeter2" << 64.0 << 262;
    QTest::newRow("Vumeter2 100") << "Vumeter2" << 100.0 << 409;
    QTest::newRow("Vumeter2 above") << "Vumeter2" << 200.0 << 520;
}

void TestMeters::litHeight()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(int, expected);

    std::unique_ptr<QWidget> meter = makeMeter(kind, value);
    const int measured = lit(*meter, barOf(kind));
    QVERIFY2(qAbs(measured - expected) <= Tolerance,
             qPrintable(QStringLiteral("lit %1, expected %2").arg(measured).arg(expected)));
}

void TestMeters::smallMetersKeepTheirOwnMasks_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"Vumeter2", "NewVumeter1", "NewVumeter2 left", "NewVumeter2 right"})
        QTest::newRow(kind) << kind;
}

// Meters at the sizes of the overview and the strip draw their masks from
// drawings shared by meters alike; a meter of another size, value or pen
// must never show another's.
void TestMeters::smallMetersKeepTheirOwnMasks()
{
    QFETCH(QString, kind);
    const Bar bar = barOf(kind);
    // Measures a meter shrunk to 12 pixels in width by scaling the bar's position along with it.
    // At a height of 120 the strip's bar runs from 15 * 120 / 540 = 3 to 460 * 120 / 540 = 102;
    // the added 1 keeps the row that the integer division would cut off at the bottom.
    const auto litAt = [&](QWidget &meter, int height) {
        meter.resize(12, height);
        const QImage image = meter.grab().toImage();
        const int column = bar.column * 12 / 100;
        return litRows(image, column, bar.top * height / 540, bar.bottom * height / 540 + 1);
    };
    // The second value repeats all sizes of the first, so a drawing looked up by size alone would
    // show the height that belongs to 40 when the meter stands at 90.
    for (const int value : {40, 90}) {
        // Both orders: the second meter of a size finds the first's drawing.
        for (const int height : {120, 240, 120}) {
            std::unique_ptr<QWidget> meter = makeMeter(kind, value);
            const Bar full = barOf(kind);
            // The full-size height is scaled down afterwards: 40 lights about 140 of 445 rows,
            // which makes about 31 at a height of 120. There a single pixel row stands for 4.5
            // logical rows, hence the wider slack of 2 below.
            const double expected = MeterPainting::litHeight(value, 0, 127, full.bottom - full.top)
                * height / 540.0;
            const int measured = litAt(*meter, height);
            QVERIFY2(qAbs(measured - expected) <= 2,
                     qPrintable(QStringLiteral("value %1, height %2: lit %3, expected %4")
                                    .arg(value).arg(height).arg(measured).arg(expected)));
        }
    }
    // The mask's outline is drawn with the meter's own pen: a red pen tints
    // the mask's lower edge, which a drawing kept for the plain meter lacks.
    std::unique_ptr<QWidget> plain = makeMeter(kind, 60);
    // Same kind, value and size as the plain meter, so that the pen colour is the only thing
    // telling the two apart.
    std::unique_ptr<QWidget> red = makeMeter(kind, 60);
    QPalette palette = red->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    red->setPalette(palette);
    // Finds the first lit row and adds up red minus green over the two rows above it and the two
    // from it on. Grey contributes nothing to that sum, so it picks out a tint on the mask's edge.
    const auto edgeRedness = [&](QWidget &meter) {
        meter.resize(12, 240);
        const QImage image = meter.grab().toImage();
        const int column = bar.column * 12 / 100;
        const int bottom = bar.bottom * 240 / 540 + 1;
        const int edge = bottom - litRows(image, column, bar.top * 240 / 540, bottom);
        int redness = 0;
        for (int y = edge - 2; y <= edge + 1; ++y)
            redness += qRed(image.pixel(column, y)) - qGreen(image.pixel(column, y));
        return redness;
    };
    const int plainRedness = edgeRedness(*plain);
    const int redRedness = edgeRedness(*red);
    // The bar's own colours may hold some red as well. Comparing with the plain meter takes that
    // share out and leaves what the pen added.
    QVERIFY2(redRedness - plainRedness > 30,
             qPrintable(QStringLiteral("%1 against %2").arg(redRedness).arg(plainRedness)));
}

void TestMeters::rangeSetters_data()
{
    // The columns follow the order in which rangeSetters() applies them: minimums, maximums, the
    // value, then the later maximums. An empty list skips its step, which leaves the meter's
    // initial range of 0..127 in place.
    QTest::addColumn<QList<double>>("minimums");
    QTest::addColumn<QList<double>>("maximums");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<double>>("laterMaximums");
    QTest::addColumn<int>("expected");

    // 138.5 in 127..150 lights 11.5 / 23 of the bar.
    QTest::newRow("min above max swaps") << QList<double>{150} << QList<double>{} << 138.5
                                         << QList<double>{} << 222;
    // A maximum of -10 on 0..127 turns the range into -10..0, where -5 lies in the middle. Half of
    // 445 is 222.5, the source of each 222 in this table.
    QTest::newRow("max below min swaps") << QList<double>{} << QList<double>{-10} << -5.0
                                         << QList<double>{} << 222;
    QTest::newRow("plain new max") << QList<double>{} << QList<double>{254} << 127.0
                                   << QList<double>{} << 222;
    // The stored value survives range changes: 100 of 0..200 is half lit.
    QTest::newRow("range change keeps value") << QList<double>{} << QList<double>{} << 100.0
                                              << QList<double>{50, 200} << 222;
    // Left above a shrunken range: full, not past the bar.
    QTest::newRow("value above new range") << QList<double>{} << QList<double>{} << 100.0
                                           << QList<double>{50} << 445;
}

void TestMeters::rangeSetters()
{
    QFETCH(QList<double>, minimums);
    QFETCH(QList<double>, maximums);
    QFETCH(double, value);
    QFETCH(QList<double>, laterMaximums);
    QFETCH(int, expected);

    NewVumeter1 meter;
    for (double v : minimums)
        meter.setMinValue(v);
    for (double v : maximums)
        meter.setMaxValue(v);
    // The value is set between the two rounds of range changes. With later maximums of 50 and 200
    // it passes through a range too small for it, so it must not be cut down when the range
    // shrinks, only when the bar is drawn.
    meter.setLeftValue(value);
    for (double v : laterMaximums)
        meter.setMaxValue(v);
    const int measured = lit(meter, StripBar);
    QVERIFY2(qAbs(measured - expected) <= Tolerance,
             qPrintable(QStringLiteral("lit %1, expected %2").arg(measured).arg(expected)));
}

void TestMeters::emptyRangeDrawsEmptyBar()
{
    // setMinValue(127) on 0..127 leaves the range 127..127.
    NewVumeter2 two;
    // A range without width leaves nothing to divide by when a value is turned into a height. The
    // agreed result is an empty bar, for a value equal to both ends as well as for one far above
    // them.
    two.setMinValue(127);
    two.setLeftValue(127);
    two.setRightValue(500);
    QImage image = render(two);
    QCOMPARE(litRows(image, StripLeftBar.column, StripLeftBar.top, StripLeftBar.bottom), 0);
    QCOMPARE(litRows(image, StripRightBar.column, StripRightBar.top, StripRightBar.bottom), 0);

    Vumeter2 one;
    // The same case reached from the other side: the maximum comes down to the minimum and the
    // range is 0..0.
    one.setMaxValue(0);
    one.setLeftValue(0);
    QCOMPARE(lit(one, Vumeter2Bar), 0);
}

void TestMeters::sizeHints()
{
    Vumeter2 a;
    NewVumeter1 b;
    NewVumeter2 c;
    for (QWidget *w : {static_cast<QWidget *>(&a), static_cast<QWidget *>(&b),
                       static_cast<QWidget *>(&c)}) {
        // The hint is the logical window at 1:1, and the minimum is a tenth of it in both
        // directions.
        QCOMPARE(w->sizeHint(), QSize(100, 540));
        QCOMPARE(w->minimumSizeHint(), QSize(10, 54));
    }
}

void TestMeters::captions()
{
    // Compared against the same font, so independent of which one is found.
    Vumeter2 plain;
    Vumeter2 captioned;
    captioned.setText(QStringLiteral("MMMM"));
    // Vumeter2 accepts a caption but does not draw it, so the two images have to be identical. The
    // meters below do draw theirs, and there a new text or font size must change the image.
    QCOMPARE(render(captioned), render(plain));

    NewVumeter1 one;
    NewVumeter1 other;
    other.setText(QStringLiteral("S8"));
    QVERIFY(render(one) != render(other));

    NewVumeter2 two;
    NewVumeter2 smaller;
    smaller.setFont(28);
    QVERIFY(render(two) != render(smaller));
}

void TestMeters::repaintScheduling()
{
    NewVumeter1 meter;
    meter.resize(100, 540);
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    // Lets the paints caused by showing the window pass before the counter is attached. They would
    // otherwise be counted as answers to the calls below.
    QCoreApplication::processEvents();

    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            // Returning false passes the event on, so the meter still paints while being counted.
            return false;
        }
    } counter;
    meter.installEventFilter(&counter);

    // A new caption alone does not schedule a repaint; it is seen the next time the meter is
    // painted for some other reason.
    meter.setText(QStringLiteral("7"));
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    // A burst of updates paints once.
    for (int v = 0; v < 100; ++v)
        meter.setLeftValue(v);
    meter.setMaxValue(120);
    // The hundred values and the new maximum are all set before control returns to the event loop,
    // so their repaint requests merge into one. The events are processed once more afterwards to
    // catch a second paint that comes late.
    QTRY_COMPARE(counter.paints, 1);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
}

void TestMeters::stripMeterClasses()
{
    TitelAllLevel strip;
    for (int k = 0; k < 43; ++k) {
        // Channels 24 to 31 and 42 have two bars. That makes 9 two-bar and 34 one-bar meters.
        const bool two = (k >= 24 && k <= 31) || k == 42;
        QWidget *w = strip.findChild<QWidget *>(QStringLiteral("widget_LEV_%1").arg(k));
        QVERIFY2(w, qPrintable(QString::number(k)));
        // For each channel exactly one of the two accessors returns a meter and the other returns
        // null, so callers can test the pointer to learn the kind.
        QCOMPARE(strip.meter(k) != nullptr, !two);
        QCOMPARE(strip.stereoMeter(k) != nullptr, two);
        QCOMPARE(two ? static_cast<QWidget *>(strip.stereoMeter(k))
                     : static_cast<QWidget *>(strip.meter(k)),
                 w);
    }
    // A channel number outside 0..42 gives null from the accessors and is not an error.
    QCOMPARE(strip.meter(-1), nullptr);
    QCOMPARE(strip.meter(43), nullptr);
    QCOMPARE(strip.stereoMeter(43), nullptr);

    const QStringList labels{"label_T_CH3", "label_T_CH3_2", "label_T_CH3_3"};
    const QStringList texts{"IN", "FX", "OUT"};
    // Captions and labels read the same in every language.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the labels can be compared straight away without processing
    // events.
    QCoreApplication::sendEvent(&strip, &change);
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(strip.findChild<QLabel *>(labels[i])->text(), texts[i]);
}

void TestMeters::stripCaptions_data()
{
    // The size column matters for the two-bar meters only; stripCaptions() does not use it for
    // one-bar meters. ST1 and ST2 take the smaller 28, the other captions 38.
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("size");

    QTest::newRow("first mono") << 0 << "1" << 38;
    QTest::newRow("last mono") << 23 << "24" << 38;
    QTest::newRow("stereo 1") << 24 << "ST1" << 28;
    QTest::newRow("stereo 2") << 25 << "ST2" << 28;
    QTest::newRow("digital") << 26 << "D" << 38;
    QTest::newRow("return") << 27 << "R" << 38;
    QTest::newRow("fx 1") << 28 << "1" << 38;
    QTest::newRow("fx 4") << 31 << "4" << 38;
    QTest::newRow("sub 1") << 32 << "S1" << 38;
    QTest::newRow("sub 8") << 39 << "S8" << 38;
    QTest::newRow("aux 2") << 41 << "A2" << 38;
    QTest::newRow("main") << 42 << "M" << 38;
}

void TestMeters::stripCaptions()
{
    QFETCH(int, k);
    QFETCH(QString, caption);
    QFETCH(int, size);

    // Each strip meter must look exactly like a fresh meter given that caption.
    TitelAllLevel strip;
    std::unique_ptr<QWidget> reference;
    // stereoMeter() being null for one-bar channels picks the class of the reference. It has to be
    // the same class, or the images could not match.
    if (strip.stereoMeter(k)) {
        auto two = std::make_unique<NewVumeter2>();
        two->setFont(size);
        two->setText(caption);
        reference = std::move(two);
    } else {
        auto one = std::make_unique<NewVumeter1>();
        one->setText(caption);
        reference = std::move(one);
    }
    // Out of the strip the meter is no longer held to the strip's layout, and render() can give it
    // the same 100 x 540 as the reference.
    std::unique_ptr<QWidget> meter = detach(strip.findChild<QWidget *>(
        QStringLiteral("widget_LEV_%1").arg(k)));
    QCOMPARE(render(*meter), render(*reference));
}

void TestMeters::showStrip(TitelAllLevel &strip, const QSize &size)
{
    strip.resize(size);
    strip.show();
    // The mouse tests send their events through windowHandle() and the painting tests read the
    // screen. Both need the native window to exist and be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
}

void TestMeters::pressOnMeterEmitsChannel_data()
{
    QTest::addColumn<int>("k");
    // The button travels as an int and is cast back in the test, so the enum needs no column type
    // of its own. The rows cover all three buttons, as each of them has to open the channel.
    QTest::addColumn<int>("buttonCode");

    QTest::newRow("first") << 0 << int(Qt::LeftButton);
    QTest::newRow("middle mono") << 12 << int(Qt::LeftButton);
    QTest::newRow("right button") << 5 << int(Qt::RightButton);
    QTest::newRow("middle button") << 5 << int(Qt::MiddleButton);
    QTest::newRow("stereo") << 24 << int(Qt::LeftButton);
    QTest::newRow("middle of strip") << 21 << int(Qt::LeftButton);
    QTest::newRow("fx 4") << 31 << int(Qt::LeftButton);
    QTest::newRow("sub 1") << 32 << int(Qt::LeftButton);
    QTest::newRow("aux 2") << 41 << int(Qt::LeftButton);
    QTest::newRow("last") << 42 << int(Qt::LeftButton);
}

void TestMeters::pressOnMeterEmitsChannel()
{
    QFETCH(int, k);
    QFETCH(int, buttonCode);
    const auto button = Qt::MouseButton(buttonCode);

    TitelAllLevel strip;
    showStrip(strip, QSize(1306, 135));
    QSignalSpy spy(&strip, &TitelAllLevel::enterInterface);
    QWidget *meter = strip.findChild<QWidget *>(QStringLiteral("widget_LEV_%1").arg(k));
    // Delivered through the window, so the press lands on whatever is there.
    const QPoint at = meter->mapTo(&strip, meter->rect().center());
    // Pressing and releasing together may emit just once, and the number sent has to be the k of
    // the widget's name.
    QTest::mousePress(strip.windowHandle(), button, Qt::NoModifier, at);
    QTest::mouseRelease(strip.windowHandle(), button, Qt::NoModifier, at);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), k);
}

void TestMeters::doubleClickEmitsOnce()
{
    TitelAllLevel strip;
    showStrip(strip, QSize(1306, 135));
    QSignalSpy spy(&strip, &TitelAllLevel::enterInterface);
    QWidget *meter = strip.findChild<QWidget *>(QStringLiteral("widget_LEV_30"));
    const QPoint at = meter->mapTo(&strip, meter->rect().center());
    // Qt delivers the second press of a double click as a separate double-click event, and
    // QWidget's default handler for it calls mousePressEvent(). A meter that left this alone would
    // announce its channel twice.
    QTest::mouseDClick(strip.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 30);
}

void TestMeters::pressElsewhereEmitsNothing_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"label_T_CH3", "label_T_CH3_2", "label_T_CH3_3", "widget_12",
                             "widget_3", "widget_2"})
        QTest::newRow(name) << name;
    QTest::newRow("strip margin") << "";
}

void TestMeters::pressElsewhereEmitsNothing()
{
    QFETCH(QString, name);

    TitelAllLevel strip;
    showStrip(strip, QSize(1306, 135));
    QSignalSpy spy(&strip, &TitelAllLevel::enterInterface);
    // This point is used when the row names no widget: one pixel below the top edge at mid-width,
    // (653, 1) for the size above.
    QPoint at(strip.width() / 2, 1);
    if (!name.isEmpty()) {
        QWidget *w = strip.findChild<QWidget *>(name);
        QVERIFY(w);
        // A widget that got no room in the layout would turn this into a press on something else,
        // and the test could pass without having tried the widget.
        QVERIFY(w->width() > 0);
        at = w->mapTo(&strip, w->rect().center());
    }
    QTest::mousePress(strip.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(strip.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(spy.count(), 0);
}

void TestMeters::setLevels(TitelAllLevel &strip)
{
    // The slot is called by name, so it can be reached whatever its access, and the name must stay
    // as it is. The strip lives in the calling thread, so the call is direct and the levels are
    // set when it returns.
    QVERIFY(QMetaObject::invokeMethod(&strip, "setLevelValue"));
}

void TestMeters::stripShowsModelWords()
{
    TitelAllLevel strip;
    // Channels map to three arrays: 0 to 27 are inputs, 28 to 31 are fx and 32 to 42 are outputs.
    // Hence fx[1] is checked as meter 29, output[3] as 35 and output[10] as 42.
    MixerModel::input[3].meterL = 64;
    MixerModel::input[3].meterR = 127;    // not shown by a one-bar meter
    MixerModel::input[26].meterL = 127;
    MixerModel::input[26].meterR = 64;
    MixerModel::fx[1].meterL = 300;       // clamped by the meter
    MixerModel::fx[1].meterR = -20;
    MixerModel::output[3].meterL = 0;     // channel 35
    MixerModel::output[3].meterR = 100;
    MixerModel::output[10].meterL = 100;  // main output
    MixerModel::output[10].meterR = 64;
    setLevels(strip);

    auto check = [&strip](int k, const Bar &bar, int expected) {
        QWidget *meter = strip.findChild<QWidget *>(QStringLiteral("widget_LEV_%1").arg(k));
        // Out of the strip's layout for the moment, to render it 1:1.
        QWidget *parent = meter->parentWidget();
        meter->setParent(nullptr);
        const int measured = lit(*meter, bar);
        // Putting the meter back hands it to the strip again for deletion and lets later calls
        // find it by name. Meters 26, 29 and 42 are checked for both of their bars, so they are
        // looked up more than once.
        meter->setParent(parent);
        QVERIFY2(qAbs(measured - expected) <= Tolerance,
                 qPrintable(QStringLiteral("%1: lit %2, expected %3")
                                .arg(meter->objectName()).arg(measured).arg(expected)));
    };
    check(3, StripBar, 224);
    check(26, StripLeftBar, 445);
    check(26, StripRightBar, 224);
    check(29, StripLeftBar, 445);
    check(29, StripRightBar, 0);
    check(35, StripBar, 0);
    check(42, StripLeftBar, 350);
    check(42, StripRightBar, 224);
    check(4, StripBar, 0);

    // Zeroed words empty the bars at the next announcement.
    MixerModel::clear();
    // Clearing the model does not reach the meters by itself; they keep their old values until the
    // words are announced.
    setLevels(strip);
    check(3, StripBar, 0);
    check(42, StripLeftBar, 0);
}

void TestMeters::stripPaints43MetersInOrder()
{
    // Bars in screen order, left to right: one per one-bar meter, left then
    // right for the two-bar meters. Each gets its own word so that the order
    // can be read back from the lit heights alone.
    struct Word {
        // channel is the meter's number and right tells which of its two bars is meant.
        int channel;
        bool right;
    };
    QVector<Word> bars;
    for (int k = 0; k < 43; ++k) {
        const bool two = (k >= 24 && k <= 31) || k == 42;
        bars.append({k, false});
        if (two)
            bars.append({k, true});
    }
    QCOMPARE(bars.size(), 52);
    // Gives the bars 12, 14 and so on up to 114, all different and inside 0..127. Neighbours
    // differ by 2 * 445 / 127 = 7 rows, so two bars swapped would miss the 4 rows of slack allowed
    // below.
    auto wordOf = [](int index) { return 12 + 2 * index; };
    for (int i = 0; i < bars.size(); ++i) {
        const int k = bars[i].channel;
        int *left = nullptr;
        int *right = nullptr;
        // Each channel group counts from 0 in its own array: channel 30 is fx[2] and channel 42 is
        // output[10].
        if (k < 28) {
            left = &MixerModel::input[k].meterL;
            right = &MixerModel::input[k].meterR;
        } else if (k < 32) {
            left = &MixerModel::fx[k - 28].meterL;
            right = &MixerModel::fx[k - 28].meterR;
        } else {
            left = &MixerModel::output[k - 32].meterL;
            right = &MixerModel::output[k - 32].meterR;
        }
        *(bars[i].right ? right : left) = wordOf(i);
    }

    TitelAllLevel strip;
    // 540 rows of meter: one pixel per logical unit vertically.
    showStrip(strip, QSize(2680, 546));
    setLevels(strip);
    const QImage image = strip.grab().toImage();

    const QWidget *first = strip.findChild<QWidget *>(QStringLiteral("widget_LEV_0"));
    const int top = first->mapTo(&strip, QPoint(0, 0)).y();
    // The bar's logical rows are used as pixel rows from here on, which is right only when the
    // meter is exactly 540 high.
    QCOMPARE(first->height(), 540);
    const int barTop = top + 15;
    const int barBottom = top + 460;
    // Every bar is lit at this row, and no caption or scale line crosses it.
    const int row = top + 450;

    // Each entry is the first and last x of an unbroken stretch of lit pixels on that row. The
    // lowest word, 12, lights about 42 rows, from 418 down to 460, so even the shortest bar
    // reaches row 450.
    QVector<QPair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (!isLit(image.pixel(x, row)))
            continue;
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    // Two bars running into each other would give fewer runs and a dark one would be missing. The
    // counts must agree before runs and bars are paired by index.
    QCOMPARE(runs.size(), bars.size());
    for (int i = 0; i < runs.size(); ++i) {
        const int x = (runs[i].first + runs[i].second) / 2;
        const int measured = litRows(image, x, barTop, barBottom);
        const int expected = wordOf(i) * 445 / 127;
        QVERIFY2(qAbs(measured - expected) <= 4,
                 qPrintable(QStringLiteral("bar %1 (meter %2): lit %3, expected %4")
                                .arg(i).arg(bars[i].channel).arg(measured).arg(expected)));
    }
}

namespace {
// Paint events per watched meter.
struct PaintLog : QObject {
    QHash<QObject *, int> paints;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The ++ on a missing key starts from 0, so meters need no entry beforehand; one that was
        // not painted simply reads 0 later.
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

// Returns the address of the word in the model, so callers can write through it. k counts across
// the whole strip: 27 is the last input, 28 is fx[0], 32 is output[0] and 42 is output[10].
int *meterWord(int k, bool right)
{
    if (k < 28)
        return right ? &MixerModel::input[k].meterR : &MixerModel::input[k].meterL;
    if (k < 32)
        return right ? &MixerModel::fx[k - 28].meterR : &MixerModel::fx[k - 28].meterL;
    return right ? &MixerModel::output[k - 32].meterR : &MixerModel::output[k - 32].meterL;
}

// The strip's window as the screen shows it: what the partial repaints left
// in the backing store, not a fresh rendering.
QImage onScreen(QWidget &window)
{
    // Two images of different formats do not compare equal, so this one and the full renderings it
    // is compared with are both converted to RGB32.
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// One edit to the model: the meter's number on the strip, which of its two words, and the new
// value.
struct WordChange {
    int meter;
    bool right;
    int word;
};
}

// A type used as a test column has to be known to Qt's metatype system.
Q_DECLARE_METATYPE(QVector<WordChange>)

void TestMeters::stripRepaintsOnlyChangedMeters_data()
{
    QTest::addColumn<QVector<WordChange>>("changes");
    QTest::addColumn<QList<int>>("painted");

    // Every word starts at 50.
    QTest::newRow("nothing changed") << QVector<WordChange>{} << QList<int>{};
    QTest::newRow("same word again") << QVector<WordChange>{{7, false, 50}} << QList<int>{};
    QTest::newRow("one mono meter") << QVector<WordChange>{{7, false, 51}} << QList<int>{7};
    QTest::newRow("unshown right word of a mono meter")
        << QVector<WordChange>{{7, true, 90}} << QList<int>{};
    QTest::newRow("right bar of a two-bar meter")
        << QVector<WordChange>{{25, true, 0}} << QList<int>{25};
    QTest::newRow("left bar of the main output")
        << QVector<WordChange>{{42, false, 127}} << QList<int>{42};
    QTest::newRow("first and last")
        << QVector<WordChange>{{0, false, 1}, {42, true, 2}} << QList<int>{0, 42};
    QTest::newRow("fx and sub") << QVector<WordChange>{{30, false, 10}, {33, false, 10}}
                                << QList<int>{30, 33};
    // Each meter gets its own number as its left word. These run from 0 to 42 and so differ from
    // the 50 set at the start, which makes every one of the meters a changed one.
    QVector<WordChange> all;
    QList<int> every;
    for (int k = 0; k < 43; ++k) {
        all.append({k, false, k});
        every.append(k);
    }
    QTest::newRow("every meter") << all << every;
}

void TestMeters::stripRepaintsOnlyChangedMeters()
{
    QFETCH(QVector<WordChange>, changes);
    QFETCH(QList<int>, painted);

    // A common starting level is announced and painted before the log is attached. What is logged
    // afterwards comes from the changes of the row alone.
    for (int k = 0; k < 43; ++k)
        *meterWord(k, false) = *meterWord(k, true) = 50;
    TitelAllLevel strip;
    showStrip(strip, QSize(1306, 135));
    setLevels(strip);
    QCoreApplication::processEvents();

    PaintLog log;
    QWidget *meters[43];
    for (int k = 0; k < 43; ++k) {
        meters[k] = strip.findChild<QWidget *>(QStringLiteral("widget_LEV_%1").arg(k));
        meters[k]->installEventFilter(&log);
    }
    for (const WordChange &c : changes)
        *meterWord(c.meter, c.right) = c.word;
    setLevels(strip);
    QCoreApplication::processEvents();

    QList<int> seen;
    for (int k = 0; k < 43; ++k) {
        if (log.paints.value(meters[k]) > 0)
            seen.append(k);
        // A meter whose level changed must be painted once, not once for each call that touched
        // it.
        QVERIFY2(log.paints.value(meters[k]) <= 1, qPrintable(meters[k]->objectName()));
    }
    QCOMPARE(seen, painted);
}

// A fixed pseudo-random run of numbers 0..32767, the same in every run.
struct ReportStream {
    quint32 seed;
    int next()
    {
        // The multiplication is meant to wrap at 32 bits. The result is taken from the upper half
        // because the low bits of such a generator repeat after a short time.
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) & 0x7fff);
    }
};

void TestMeters::stripPaintedInPartsMatchesFullRender()
{
    TitelAllLevel strip;
    showStrip(strip, QSize(1306, 135));
    setLevels(strip);
    QCoreApplication::processEvents();

    // A run of reports as the mixer sends them: most bars still, some
    // moving a step or jumping, the ends of the range, words past it.
    ReportStream stream{12345u};
    for (int report = 0; report < 40; ++report) {
        for (int k = 0; k < 43; ++k) {
            for (bool right : {false, true}) {
                // Of ten rolls, 0 to 4 leave the word alone, 5 to 7 move it by one, 8 jumps
                // anywhere in 0..127 and 9 goes to 200 or -5. The fixed seed makes a failing
                // report fail again in the next run.
                const int roll = stream.next() % 10;
                int *word = meterWord(k, right);
                if (roll < 5)
                    continue;
                if (roll < 8)
                    *word += (stream.next() % 2) ? 1 : -1;
                else if (roll == 8)
                    *word = stream.next() % 128;
                else
                    *word = (stream.next() % 2) ? 200 : -5;
            }
        }
        setLevels(strip);
        QCoreApplication::processEvents();
        const QImage shown = onScreen(strip);
        // grab() paints the whole strip anew, while the screen holds what forty rounds of partial
        // repaints have built up. A single pixel of difference means that some change did not
        // repaint all it had altered.
        const QImage full = strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), full.size());
        QVERIFY2(shown == full, qPrintable(QStringLiteral("report %1").arg(report)));
    }
}

void TestMeters::overviewPaintedInPartsMatchesFullRender()
{
    for (int k = 0; k < 43; ++k)
        *meterWord(k, false) = *meterWord(k, true) = 0;
    SelectView page;
    page.resize(1321, 653);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Brings the page in line with the zeroed model and lets it paint, so that the first report
    // starts from a settled screen.
    page.refreshAll();
    QCoreApplication::processEvents();

    // The stream: every bar moves a few steps each report, some jump, some
    // stand still, some words lie past the range.
    ReportStream stream{777u};
    for (int report = 0; report < 30; ++report) {
        for (int k = 0; k < 43; ++k) {
            for (bool right : {false, true}) {
                int *word = meterWord(k, right);
                const int roll = stream.next() % 10;
                // The step lies between -6 and 6, and the bound brings a word of 200 straight back
                // to 127. Rolls 7 and 8 jump inside the range or to 200 or 0, and 9 leaves the
                // word as it is.
                if (roll < 7)
                    *word = qBound(0, *word + stream.next() % 13 - 6, 127);
                else if (roll == 7)
                    *word = stream.next() % 128;
                else if (roll == 8)
                    *word = (stream.next() % 2) ? 200 : 0;
            }
        }
        QMetaObject::invokeMethod(&page, "UpdateVumeter");
        QCoreApplication::processEvents();
        const QImage shown = onScreen(page);
        const QImage full = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), full.size());
        QVERIFY2(shown == full, qPrintable(QStringLiteral("report %1").arg(report)));
    }
    // A restyle makes the meters drop their copies of what lies beneath:
    // the page drawn afresh, see-through, shows what the screen showed.
    const QImage shown = onScreen(page);
    QEvent restyle(QEvent::StyleChange);
    QCoreApplication::sendEvent(&page, &restyle);
    const QImage fresh = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(shown == fresh);
}

K47M_TEST_MAIN(TestMeters)
#include "tst_meters.moc"

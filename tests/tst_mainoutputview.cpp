/*
 * Drives the main output page and its graph with real input and with mixer echoes, then compares
 * four things: the channel record, the widgets, the graph's data block and the frames emitted.
 * init() fills the output records with a known pattern, opens the page, routes the graph's signals
 * to it and loads the channel; each test then makes its change and checks what follows. The
 * records, the selected channel and the frame counter are shared state. A record word changed by a
 * test reaches the widgets through a reload, an echo or a refresh call, not by itself.
 */
#include "pages/output/main/MainOutputView.h"
#include "pages/shared/PageStyles.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/CutSliderRows.h"
#include "support/EchoRow.h"
#include "support/PageTest.h"
#include "support/SentFrames.h"
#include "support/TestMain.h"
#include "widgets/ChartGeometry.h"
#include "widgets/Chartview.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MListView.h"
#include "widgets/MSlider.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace MixerModel;

// The main output page on a shown, active window beside its graph, driven by
// real key, mouse and wheel events; every frame it emits is checked whole.

namespace {
// The mixer's number for this channel. As 2a hex it is the second byte of the frame bodies
// expected here.
constexpr int Main = 42;
constexpr int Out = 10; // record index
// The sequence number expected on the first frame of a checked run. Tests that clear the spy
// midway set the counter to one less, so that their next frame carries this number again.
constexpr int FirstSeq = 10;

// The mask keeps one byte, so a larger value gives its low half: 2600 is a28 hex and yields "28".
// bandBody() relies on this for the low byte of a frequency index. Small values are padded, 7 to
// "07".
QString hex2(int v) { return QStringLiteral("%1").arg(v & 0xff, 2, 16, QLatin1Char('0')); }

// Body of a band frame from the record as it stands: Q before gain.
QString bandBody(int band)
{
    // The frequency index takes two bytes, the high one first. Band 1 of the pattern, with Q code
    // 7, gain code 100 and index 50, gives 09 2a 00 07 64 00 32. Band 15 has index 2130, so its
    // body ends in 08 52.
    const OutputChannelRecord &r = output[Out];
    return QStringLiteral("09 2a %1 %2 %3 %4 %5")
        .arg(hex2(band), hex2(r.eqQ[band]), hex2(r.eqGain[band]), hex2(r.eqFreq[band] >> 8), hex2(r.eqFreq[band]));
}

// A record whose every word differs from the form's initial values.
void fillPattern(OutputChannelRecord &r)
{
    // Within each of the three arrays no value repeats, so a widget wired to another band's word
    // shows up in the load test. Gain codes run from 100 to 170, which is -2.0 to +5.0 dB; Q codes
    // from 7 to 21, which is 0.7 to 2.1; frequency indices from 50 to 2130.
    for (int b = 0; b < 15; ++b) {
        r.eqGain[b] = 100 + 5 * b;
        r.eqQ[b] = 7 + b;
        r.eqFreq[b] = b < 7 ? 50 + 80 * b : 730 + 200 * (b - 7);
    }
    r.hpfFreq = 100;
    r.lpfFreq = 2000;
    r.hpfType = 2;
    r.lpfType = 3;
    // This word counts the other way round from compOn: 0 means the equaliser is in and 1 means it
    // is bypassed, while the compressor uses 0 for off and 127 for on.
    r.eqOn = 0;
    r.phase = 0;
    r.delayL = 10;
    r.delayR = 20;
    r.compThreshold = 40;
    r.compRatio = 30;
    r.compAttack = 10;
    r.compRelease = 50;
    r.compOn = 0;
    // The centre is 100, so 120 stands for 20% to the right.
    r.balance = 120;
    r.mute = 127;
    r.fader = 190;
}

// Compares byte for byte, so a change in any field counts, without the tolerance that QCOMPARE
// grants to floating point values.
bool sameGraph(const GEQ_Data &a, const GEQ_Data &b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

using pageevents::wheel;
using pageevents::dragTo;
} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each data row. A slot ending in _data supplies the rows for the test of the same name. The tests
// reach the page as m_view, its graph as m_chart and the recorded frames as m_spy, which come from
// the base class. Tests of a page that was not loaded build their own page and their own spy
// instead.
class TestMainOutputView : public PageTest<MainOutputView>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionFittings();
    void nothingBeforeFirstLoad();
    void refusedChannelLeavesPage();
    void loadFillsEveryWidget();
    void loadShowsEqSwitch_data();
    void loadShowsEqSwitch();
    void loadShowsClampedCodes();

    void bandControls_data();
    void bandControls();
    void gainEditSameCodeSendsOnce();
    void qBoxArrowStepKeepsFocus();
    void guardClearedSendsNothing();
    void switches_data();
    void switches();
    void graphDragSendsThreeBandFrames();
    void graphDragCut_data();
    void graphDragCut();
    void graphOtherPointIgnored();
    void gainSliderFocusSelectsBand_data();
    void gainSliderFocusSelectsBand();
    void chartBandSelectedFocusesSlider();
    void updateChartOnlyWhenShown();
    void chartSizeChangedPlacesCutSliders();
    void decimalCommaLocale();

    void cutTypes_data();
    void cutTypes();
    void cutSliders_data();
    void cutSliders();
    void focusSliders_data();
    void focusSliders();
    void focusSlidersMovedByCodeSendNothing();

    void echoes_data();
    void echoes();
    void echoIgnored_data();
    void echoIgnored();
    void echoBeforeFirstLoadIgnored();
    void highCutEchoKeepsStoredHandle();

    void languages_data();
    void languages();
    void languageBeforeFirstLoad();

private:
    // Loads the record into the page and graph, then restarts the frame numbering, so that the
    // first edit afterwards is expected with FirstSeq. Call it after changing a record word that
    // the page should show from the start.
    void reload()
    {
        m_view->setChannel(Main);
        restartFrames(FirstSeq);
    }
    // Widget position of a band's point, worked out from the graph's present data and size. It
    // goes stale as soon as either changes, so take it just before the press.
    QPoint bandPoint(int band) const
    {
        const GEQ_Data d = m_chart->eqData();
        return ChartGeometry::forSize(m_chart->width(), m_chart->height())
            .pointOf(d.freq[band], d.gain[band]).toPoint();
    }
};

// Number parsing and printing start from the C locale, whatever the machine is set to. cleanup()
// sets it again after each row.
void TestMainOutputView::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// The records and selectedChannel are set before the page is opened and loaded: the load reads the
// record, and the page takes echoes and refresh calls only while its own channel is selected.
// decimalCommaLocale() also calls this directly to build a second page.
void TestMainOutputView::init()
{
    clear();
    for (OutputChannelRecord &r : output)
        fillPattern(r);
    selectedChannel = Main;

    // If the page can't be opened, QVERIFY returns from init() here and reload() does not run
    // without a page.
    QVERIFY(openPage(QSize(1000, 620), true, [this](MainOutputView *view) {
        // The main page routes the graph to the page shown, through its
        // page interface.
        DetailPage *page = view;
        // The page is the context object of these connections, so Qt drops them when it is
        // destroyed and the graph can't call into a page that is gone.
        connect(m_chart, &Chartview::valueChange, view, [page](GEQ_Param value) { page->chartValueChanged(value); });
        connect(m_chart, &Chartview::selectChang, view, [page](int point) { page->chartBandSelected(point); });
        connect(m_chart, &Chartview::sizeChange, view, [page] { page->chartSizeChanged(); });
    }));
    reload();
}

// Also restores the C locale, because decimalCommaLocale() leaves the German one set and may
// return early on a failure.
void TestMainOutputView::cleanup()
{
    closePage();
    QLocale::setDefault(QLocale::c());
}

// ---- construction and loading ----------------------------------------------------------

void TestMainOutputView::constructionFittings()
{
    QCOMPARE(w<QScrollArea>("scrollArea")->horizontalScrollBar()->styleSheet(), pagestyle::pageScrollBar);
    for (const char *combo : {"comboBox_L", "comboBox_H"}) {
        auto *view = qobject_cast<MListView *>(w<QComboBox>(combo)->view());
        QVERIFY(view);
        QCOMPARE(view->styleSheet(), MComboBox::dropDownViewSheet());
        QVERIFY(view->parentWidget()->testAttribute(Qt::WA_TranslucentBackground));
        // The mask limits the comparison to the two flags that matter, since the popup container
        // may carry other window flags too.
        QCOMPARE(view->parentWidget()->windowFlags() & (Qt::Popup | Qt::FramelessWindowHint),
                 Qt::WindowFlags(Qt::Popup | Qt::FramelessWindowHint));
    }
    const QValidator *gainValidator = w<QLineEdit>("lineEdit_EQ_DB1")->validator();
    auto *gain = qobject_cast<const QDoubleValidator *>(gainValidator);
    QVERIFY(gain);
    // The range is far wider than the ±12 dB a band can take. Limiting the value is therefore the
    // job of the page's slot, as gainEditSameCodeSendsOnce() shows with an entry of 20.
    QCOMPARE(gain->bottom(), -99999.0);
    QCOMPARE(gain->top(), 99999.0);
    QCOMPARE(gain->decimals(), 1);
    QCOMPARE(gain->notation(), QDoubleValidator::StandardNotation);
    QCOMPARE(gain->locale(), QLocale::c());
    auto *freq = qobject_cast<const QIntValidator *>(w<QLineEdit>("lineEdit_EQ_Freq1")->validator());
    QVERIFY(freq);
    QCOMPARE(freq->bottom(), 0);
    QCOMPARE(freq->top(), 99999);
    QCOMPARE(freq->locale(), QLocale::c());
    // These compare pointers: the fifteen gain edits share one validator object and the fifteen
    // frequency edits share another.
    for (int band = 2; band <= 15; ++band) {
        QCOMPARE(w<QLineEdit>(qPrintable(QStringLiteral("lineEdit_EQ_DB%1").arg(band)))->validator(), gainValidator);
        QCOMPARE(w<QLineEdit>(qPrintable(QStringLiteral("lineEdit_EQ_Freq%1").arg(band)))->validator(),
                 static_cast<const QValidator *>(freq));
    }
    // One button group, a child of the page.
    const QList<QButtonGroup *> groups = m_view->findChildren<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(groups.size(), 1);
    // The ids tell the three switches apart within their common group.
    QCOMPARE(groups.at(0)->id(w<QToolButton>("toolButton_eq_sw")), 100);
    QCOMPARE(groups.at(0)->id(w<QToolButton>("toolButton_comp_sw")), 101);
    QCOMPARE(groups.at(0)->id(w<QToolButton>("toolButton_Phase")), 102);
    // A checkable button would flip a state of its own on each click. Here text and look come from
    // the record words instead, so a button can't disagree with them.
    for (QToolButton *b : m_view->findChildren<QToolButton *>())
        QVERIFY(!b->isCheckable());
}

// A page never loaded: nothing it has touches the record, the graph or the link.
void TestMainOutputView::nothingBeforeFirstLoad()
{
    // With another channel in front and no load done, the page has no record to act on. Every way
    // in is tried below: keys, a click, a combo box, the graph calls, a refresh and an echo.
    selectedChannel = 31;
    MainOutputView fresh(m_chart, host());
    // m_spy belongs to the page opened by init(), so this second page needs a spy of its own.
    QSignalSpy spy(&fresh, &MainOutputView::CommunicationWrite);
    const OutputChannelRecord before = output[Out];
    m_chart->setDrawEnabled(true);
    const GEQ_Data graphBefore = m_chart->eqData();
    fresh.show();

    auto *slider = fresh.findChild<MSlider *>(QStringLiteral("horizontalSlider_DB3"));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Up);
    QTest::mouseClick(fresh.findChild<QToolButton *>(QStringLiteral("toolButton_Phase")), Qt::LeftButton);
    fresh.findChild<QComboBox *>(QStringLiteral("comboBox_L"))->setCurrentIndex(4);
    // init() connects the graph to m_view alone, so the graph's calls are made on this page by
    // hand.
    fresh.chartValueChanged(GEQ_Param{3.0f, 1.0f, 1000, 2});
    fresh.chartBandSelected(4);
    fresh.chartSizeChanged();
    fresh.updateChart();
    QVERIFY(pageevents::echo(&fresh, 9, Main, 2));
    QCOMPARE(spy.count(), 0);
    // A byte comparison of the whole record catches a write to any word, including those without a
    // widget in this test.
    QCOMPARE(memcmp(&output[Out], &before, sizeof before), 0);
    QCOMPARE(m_chart->selectedPoint(), -1);
    QVERIFY(sameGraph(graphBefore, m_chart->eqData()));
    QCOMPARE(fresh.findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB3"))->text(), QString());
}

void TestMainOutputView::refusedChannelLeavesPage()
{
    MainOutputView fresh(m_chart, host());
    QSignalSpy spy(&fresh, &MainOutputView::CommunicationWrite);
    fresh.setChannel(41);
    QCOMPARE(fresh.findChild<QLabel *>(QStringLiteral("label_title"))->text(), QStringLiteral("主输出通道"));
    auto *slider = fresh.findChild<MSlider *>(QStringLiteral("horizontalSlider_DB1"));
    // 50 is the slider's position in the form. A load would have put it at 100, since init() gives
    // all output records the same pattern.
    QCOMPARE(slider->value(), 50);
    fresh.show();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Up);
    QCOMPARE(spy.count(), 0);

    // A refused channel on a loaded page changes nothing either.
    m_view->setChannel(43);
    // Both a neighbouring number and a negative one must be refused without dropping the channel
    // loaded earlier.
    m_view->setChannel(-1);
    auto *own = w<MSlider>("horizontalSlider_DB1");
    own->setFocus();
    QTest::keyClick(own, Qt::Key_Up);
    // The pattern's 100 plus one key step shows that the page still edits the record it had
    // loaded. That the frame carries FirstSeq shows that the refused calls sent nothing.
    QCOMPARE(output[Out].eqGain[0], 101);
    QCOMPARE(sentFrames(*m_spy), framesFor({bandBody(0)}, FirstSeq));
}

// Checks each widget against the pattern and then the graph block against the same record. Band
// values are compared through the codecs; the others are written out, for example 10 delay steps
// of 0.4 ms as "4.0ms" and threshold code 40 as "-10.0dB".
void TestMainOutputView::loadFillsEveryWidget()
{
    QCOMPARE(m_spy->count(), 0);
    // The load replaces the caption that the form starts with, which refusedChannelLeavesPage()
    // sees as a longer text.
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("主通道"));
    for (int b = 0; b < 15; ++b) {
        const OutputChannelRecord &r = output[Out];
        const QString n = QString::number(b + 1);
        QCOMPARE(w<MSlider>(qPrintable("horizontalSlider_DB" + n))->value(), r.eqGain[b]);
        QCOMPARE(w<QLineEdit>(qPrintable("lineEdit_EQ_DB" + n))->text(), QString::number(gainCodeToDb(r.eqGain[b]), 'f', 1));
        QCOMPARE(w<QLineEdit>(qPrintable("lineEdit_EQ_Freq" + n))->text(), QString::number(freqIndexToHz(r.eqFreq[b])));
        QCOMPARE(w<MDoubleSpinBox>(qPrintable("doubleSpinBox_Q" + n))->value(), r.eqQ[b] / 10.0);
    }
    QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("120Hz"));
    QCOMPARE(w<QLabel>("label_HCut")->text(), QStringLiteral("11450Hz"));
    QCOMPARE(w<QComboBox>("comboBox_L")->currentIndex(), 2);
    QCOMPARE(w<QComboBox>("comboBox_H")->currentIndex(), 3);
    // The cut sliders hold a position that the graph works out, not the frequency index, so the
    // expected value has to be asked of the graph.
    QCOMPARE(w<MSlider>("horizontalSlider_LCut")->value(), m_chart->cutSliderValue(0));
    QCOMPARE(w<MSlider>("horizontalSlider_HCut")->value(), m_chart->cutSliderValue(1));
    QCOMPARE(w<MSlider>("horizontalSlider_Pan")->value(), 120);
    QCOMPARE(w<QLabel>("label_PAN")->text(), QStringLiteral("R 20%"));
    QCOMPARE(w<QSlider>("horizontalSlider_Delay_L")->value(), 10);
    QCOMPARE(w<QLabel>("label_Delay_L")->text(), QStringLiteral("4.0ms"));
    QCOMPARE(w<QSlider>("horizontalSlider_Delay_R")->value(), 20);
    QCOMPARE(w<QLabel>("label_Delay_R")->text(), QStringLiteral("8.0ms"));
    QCOMPARE(w<MSlider>("horizontalSlider_Start_time")->value(), 10);
    QCOMPARE(w<QLabel>("label_Start_time")->text(), QStringLiteral("10ms"));
    QCOMPARE(w<MSlider>("horizontalSlider_release")->value(), 50);
    QCOMPARE(w<QLabel>("label_release")->text(), QStringLiteral("50ms"));
    QCOMPARE(w<MSlider>("horizontalSlider_Limiter")->value(), 40);
    QCOMPARE(w<QLabel>("label_Limiter")->text(), QStringLiteral("-10.0dB"));
    QCOMPARE(w<MSlider>("horizontalSlider_ratio")->value(), 30);
    QCOMPARE(w<QLabel>("label_ratio")->text(), QStringLiteral("30%"));
    QCOMPARE(w<QToolButton>("toolButton_comp_sw")->text(), QStringLiteral("关"));
    QCOMPARE(w<QToolButton>("toolButton_comp_sw")->styleSheet(), pagestyle::switchOff);
    QCOMPARE(w<QToolButton>("toolButton_Phase")->text(), QStringLiteral("正相"));
    QCOMPARE(w<QToolButton>("toolButton_Phase")->styleSheet(), pagestyle::switchOn);

    // The graph block.
    const GEQ_Data d = m_chart->eqData();
    QCOMPARE(d.count, 15);
    QCOMPARE(d.cutFreq[0], 120.0f);
    QCOMPARE(d.cutFreq[1], 11450.0f);
    QCOMPARE(d.cutType[0], 2);
    QCOMPARE(d.cutType[1], 3);
    for (int b = 0; b < 15; ++b) {
        // The graph keeps floats, and QCOMPARE needs both sides of the same type, hence the cast
        // from the codec's result.
        QCOMPARE(d.gain[b], float(gainCodeToDb(output[Out].eqGain[b])));
        QCOMPARE(d.q[b], output[Out].eqQ[b] / 10.0f);
        QCOMPARE(d.freq[b], float(freqIndexToHz(output[Out].eqFreq[b])));
        QCOMPARE(d.type[b], 0);
    }
    // Moving all the sliders during a load must not select a point as a side effect.
    QCOMPARE(m_chart->selectedPoint(), -1);
}

void TestMainOutputView::loadShowsEqSwitch_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("on");
    QTest::newRow("equaliser in") << 0 << "开" << true;
    QTest::newRow("bypassed") << 1 << "关" << false;
}

void TestMainOutputView::loadShowsEqSwitch()
{
    QFETCH(int, word);
    QFETCH(QString, text);
    QFETCH(bool, on);
    output[Out].eqOn = word;
    reload();
    auto *button = w<QToolButton>("toolButton_eq_sw");
    QCOMPARE(button->text(), text);
    QCOMPARE(button->styleSheet(), on ? pagestyle::switchOn : pagestyle::switchOff);
    QCOMPARE(m_spy->count(), 0);
}

// Codes outside a widget's range show as the widget clamps them and are not
// written back; a cut type beyond the list leaves its box without an item.
void TestMainOutputView::loadShowsClampedCodes()
{
    // The widget limits are 240 for gain, 100 for delay and 56 for threshold. A slider that is set
    // to 300 stops at 240 and reports that value as a change, so the load has to keep its own
    // slots from storing it. Otherwise the record would turn from 300 into 240 and a frame would
    // go out.
    output[Out].eqGain[0] = 300;
    output[Out].delayL = 180;
    output[Out].compThreshold = 90;
    output[Out].hpfType = 9;
    reload();
    QCOMPARE(w<MSlider>("horizontalSlider_DB1")->value(), 240);
    QCOMPARE(w<QSlider>("horizontalSlider_Delay_L")->value(), 100);
    QCOMPARE(w<MSlider>("horizontalSlider_Limiter")->value(), 56);
    QCOMPARE(w<QComboBox>("comboBox_L")->currentIndex(), -1);
    QCOMPARE(output[Out].eqGain[0], 300);
    QCOMPARE(output[Out].delayL, 180);
    QCOMPARE(output[Out].compThreshold, 90);
    QCOMPARE(output[Out].hpfType, 9);
    QCOMPARE(m_spy->count(), 0);
}

// ---- the fifteen bands -----------------------------------------------------------------

void TestMainOutputView::bandControls_data()
{
    QTest::addColumn<int>("band");
    for (int b = 0; b < 15; ++b)
        QTest::newRow(qPrintable(QStringLiteral("band %1").arg(b + 1))) << b;
}

// Slider, gain edit, frequency edit and Q box of one band, each by real input.
void TestMainOutputView::bandControls()
{
    QFETCH(int, band);
    const QString n = QString::number(band + 1);
    auto *slider = w<MSlider>(qPrintable("horizontalSlider_DB" + n));
    auto *gain = w<QLineEdit>(qPrintable("lineEdit_EQ_DB" + n));
    auto *freq = w<QLineEdit>(qPrintable("lineEdit_EQ_Freq" + n));
    auto *q = w<MDoubleSpinBox>(qPrintable("doubleSpinBox_Q" + n));
    const int code = output[Out].eqGain[band];
    // bandBody() reads the record at the moment of the call, so each expected body is added
    // straight after its edit and before the next one changes the record.
    QStringList bodies;

    // The focus selects the band on the graph; the key then changes the code.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Up);
    QCOMPARE(output[Out].eqGain[band], code + 1);
    // Worked out by hand rather than with gainCodeToDb(), so that the codec is checked as well:
    // code 101 gives (101 - 120) / 10, shown as "-1.9".
    QCOMPARE(gain->text(), QString::number((code + 1 - 120) / 10.0, 'f', 1));
    QCOMPARE(m_chart->selectedPoint(), band);
    QCOMPARE(m_chart->eqData().gain[band], float(gainCodeToDb(code + 1)));
    bodies << bandBody(band);
    QCOMPARE(sentFrames(*m_spy), framesFor(bodies, FirstSeq));

    // A new code moves the slider, whose own slot sends first.
    typeInto(gain, "2.5");
    QCOMPARE(output[Out].eqGain[band], 145);
    QCOMPARE(slider->value(), 145);
    QCOMPARE(gain->text(), QStringLiteral("2.5"));
    QVERIFY(!gain->hasFocus());
    // Two equal bodies: one frame from the slider as it moves and one from the edit itself. The
    // record already holds 145 when both are built.
    bodies << bandBody(band) << bandBody(band);

    // The keypad's Enter key must finish an edit just as Return does.
    typeInto(freq, "1003", Qt::Key_Enter);
    QCOMPARE(output[Out].eqFreq[band], hzToFreqIndex(1003));
    QCOMPARE(freq->text(), QStringLiteral("1003"));
    QCOMPARE(m_chart->eqData().freq[band], 1003.0f);
    QVERIFY(!freq->hasFocus());
    // No slider follows the frequency, so this edit gives a single frame.
    bodies << bandBody(band);

    // The old text is selected first, so that the typed digits replace it. Code 25 lies above the
    // pattern's highest Q code of 21, so the value changes in every band.
    q->setFocus();
    QTest::keyClick(q, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(q, "2.5");
    QTest::keyClick(q, Qt::Key_Return);
    QCOMPARE(output[Out].eqQ[band], 25);
    QCOMPARE(m_chart->eqData().q[band], 2.5f);
    QVERIFY(!q->hasFocus());
    bodies << bandBody(band);

    // Leaving elsewhere finishes nothing a second time.
    host()->setFocus();
    QTest::qWait(10);
    QCOMPARE(sentFrames(*m_spy), framesFor(bodies, FirstSeq));
    QCOMPARE(m_chart->selectedPoint(), band);
}

// Shows when a gain entry sends one frame and when two, and how entries outside the range are
// limited.
void TestMainOutputView::gainEditSameCodeSendsOnce()
{
    // -12 dB is code 0, the value loaded here, so the slider stays where it is and the edit's own
    // frame is the only one.
    output[Out].eqGain[3] = 0;
    reload();
    typeInto(w<QLineEdit>("lineEdit_EQ_DB4"), "-12");
    QCOMPARE(sentFrames(*m_spy), framesFor({bandBody(3)}, FirstSeq));
    m_spy->clear();
    // Clearing the spy does not reset the counter, so it is set back as well.
    setFrameSequence(FirstSeq - 1);
    // Above the range: clamped to +12 dB, and the slider sends as it moves.
    typeInto(w<QLineEdit>("lineEdit_EQ_DB4"), "20");
    QCOMPARE(output[Out].eqGain[3], 240);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB4")->text(), QStringLiteral("12.0"));
    QCOMPARE(sentFrames(*m_spy), framesFor({bandBody(3), bandBody(3)}, FirstSeq));
    m_spy->clear();
    setFrameSequence(FirstSeq - 1);
    // 5 Hz lies below the lowest step, so index 0 is stored and the edit is rewritten to its 20
    // Hz.
    typeInto(w<QLineEdit>("lineEdit_EQ_Freq1"), "5");
    QCOMPARE(output[Out].eqFreq[0], 0);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq1")->text(), QStringLiteral("20"));
    QCOMPARE(sentFrames(*m_spy), framesFor({bandBody(0)}, FirstSeq));
}

// An arrow key steps the value by 0.1, here from code 15 to 16, and sends at once. Unlike Return
// it must leave the focus in the box, so that further steps can follow.
void TestMainOutputView::qBoxArrowStepKeepsFocus()
{
    auto *q = w<MDoubleSpinBox>("doubleSpinBox_Q9");
    q->setFocus();
    QTest::keyClick(q, Qt::Key_Up);
    QCOMPARE(output[Out].eqQ[8], 16);
    QVERIFY(q->hasFocus());
    QCOMPARE(sentFrames(*m_spy), framesFor({bandBody(8)}, FirstSeq));
}

void TestMainOutputView::guardClearedSendsNothing()
{
    QSignalSpy spy(m_view, &MainOutputView::CommunicationWrite);
    // Inside an echo the guard is down: a slider moved by it sends nothing.
    output[Out].eqGain[5] = 200;
    echo(9, Main, 5);
    QCOMPARE(w<MSlider>("horizontalSlider_DB6")->value(), 200);
    QCOMPARE(spy.count(), 0);
}

void TestMainOutputView::switches_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("onLook");
    QTest::addColumn<QString>("body");
    QTest::newRow("eq off") << "toolButton_eq_sw" << 0 << 1 << "关" << false << "08 2a 01";
    QTest::newRow("eq on") << "toolButton_eq_sw" << 1 << 0 << "开" << true << "08 2a 00";
    QTest::newRow("comp on") << "toolButton_comp_sw" << 0 << 127 << "开" << true << "0a 2a 7f";
    QTest::newRow("comp off") << "toolButton_comp_sw" << 127 << 0 << "关" << false << "0a 2a 00";
    // Inverted phase shows in the off look.
    QTest::newRow("phase inverted") << "toolButton_Phase" << 0 << 127 << "反相" << false << "18 2a 7f";
    QTest::newRow("phase normal") << "toolButton_Phase" << 127 << 0 << "正相" << true << "18 2a 00";
}

void TestMainOutputView::switches()
{
    QFETCH(QString, button);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, text);
    QFETCH(bool, onLook);
    QFETCH(QString, body);
    // Points at the record word that belongs to the button. It is set before the reload so that
    // the page shows the starting state, and read again after the click.
    int *word = button == "toolButton_eq_sw" ? &output[Out].eqOn
                : button == "toolButton_comp_sw" ? &output[Out].compOn : &output[Out].phase;
    *word = before;
    reload();
    auto *b = w<QToolButton>(qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(*word, after);
    QCOMPARE(b->text(), text);
    QCOMPARE(b->styleSheet(), onLook ? pagestyle::switchOn : pagestyle::switchOff);
    // The button's own checked state must stay false, because the look is set from the record
    // word.
    QVERIFY(!b->isChecked());
    QCOMPARE(sentFrames(*m_spy), framesFor({body}, FirstSeq));
    if (button == "toolButton_eq_sw") {
        // The graph shows the bypass: its curve drawing is the graph's own
        // business, so only the switch state is checked here.
        QCOMPARE(output[Out].eqOn != 0, !onLook);
    }
}

// A real drag on the graph: three band frames per step, Q stored rounded.
void TestMainOutputView::graphDragSendsThreeBandFrames()
{
    // Truncating 6.9999 would store Q code 6, so a plain vertical drag would alter the Q. Rounding
    // keeps it at 7.
    const int band = 0; // Q code 7: 0.7 held as 0.69999 in a float
    const QPoint from = bandPoint(band);
    QTest::mousePress(m_chart, Qt::LeftButton, Qt::NoModifier, from);
    QCOMPARE(m_chart->selectedPoint(), band);
    // Whatever the press itself sends is dropped, so that the count covers the drag alone.
    m_spy->clear();
    setFrameSequence(FirstSeq - 1);
    // Upwards on the screen is a smaller y, so this raises the gain above the pattern's code 100.
    dragTo(m_chart, from + QPoint(0, -20));
    QTest::mouseRelease(m_chart, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, -20));
    QVERIFY(m_spy->count() >= 3);
    QCOMPARE(m_spy->count() % 3, 0);
    QCOMPARE(output[Out].eqQ[band], 7);
    QVERIFY(output[Out].eqGain[band] > 100);
    // The body comes from the record after the whole drag and is compared with the first three
    // frames, so the drag has to reach its final value in its first step.
    const QString body = bandBody(band);
    QCOMPARE(sentFrames(*m_spy).mid(0, 3), framesFor({body, body, body}, FirstSeq));
    QCOMPARE(w<MSlider>("horizontalSlider_DB1")->value(), output[Out].eqGain[band]);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB1")->text(), QString::number(gainCodeToDb(output[Out].eqGain[band]), 'f', 1));

    // A dragged Q is stored rounded as well.
    m_spy->clear();
    // The fields after the first are Q, frequency in Hz and point number. 1.29 times 10 is 12.9,
    // which rounds to code 13, where cutting it off would give 12. The counter is not reset, since
    // the frames are only counted here.
    m_view->chartValueChanged(GEQ_Param{0.0f, 1.29f, 1000, 2});
    QCOMPARE(output[Out].eqQ[2], 13);
    QCOMPARE(w<MDoubleSpinBox>("doubleSpinBox_Q3")->value(), 1.3);
    QCOMPARE(m_spy->count(), 3);
}

void TestMainOutputView::graphDragCut_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("body");
    // Points 100 and 200 are the graph's numbers for the low and high cut. 100 Hz is frequency
    // index 80, sent as 00 50, high byte first.
    QTest::newRow("low cut") << 100 << "horizontalSlider_LCut" << "label_LCut" << "04 2a 00 50";
    QTest::newRow("high cut") << 200 << "horizontalSlider_HCut" << "label_HCut" << "05 2a 00 50";
}

void TestMainOutputView::graphDragCut()
{
    QFETCH(int, point);
    QFETCH(QString, slider);
    QFETCH(QString, label);
    QFETCH(QString, body);
    // The page's slot is called by hand, so the graph is first brought to the state a drag would
    // leave: the cut point selected and its frequency at 100 Hz. The slider's expected position is
    // then read from the graph.
    m_chart->selectPoint(point);
    m_chart->setSelectedCutFreq(point == 100 ? 0 : 1, 100);
    m_view->chartValueChanged(GEQ_Param{0.0f, 0.0f, 100, qint16(point)});
    QCOMPARE(point == 100 ? output[Out].hpfFreq : output[Out].lpfFreq, hzToFreqIndex(100));
    QCOMPARE(w<QLabel>(qPrintable(label))->text(), QStringLiteral("100Hz"));
    QCOMPARE(w<MSlider>(qPrintable(slider))->value(), m_chart->cutSliderValue(point == 100 ? 0 : 1));
    QCOMPARE(sentFrames(*m_spy), framesFor({body}, FirstSeq));
}

void TestMainOutputView::graphOtherPointIgnored()
{
    const OutputChannelRecord before = output[Out];
    // Valid points are 0 to 14 for the bands, 100 and 200 for the cuts. The values tried lie
    // below, just above, between and beyond them; taken as a band index, they would reach outside
    // the fifteen entries.
    for (qint16 point : {qint16(-1), qint16(15), qint16(30), qint16(150), qint16(300)})
        m_view->chartValueChanged(GEQ_Param{3.0f, 2.0f, 500, point});
    m_view->chartBandSelected(100);
    m_view->chartBandSelected(15);
    QCOMPARE(m_spy->count(), 0);
    QCOMPARE(memcmp(&output[Out], &before, sizeof before), 0);
}

void TestMainOutputView::gainSliderFocusSelectsBand_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("point");
    QTest::newRow("band 7") << "horizontalSlider_DB7" << 6;
    QTest::newRow("band 15") << "horizontalSlider_DB15" << 14;
    QTest::newRow("low cut") << "horizontalSlider_LCut" << 100;
    // The two cut sliders differ on purpose in this table: the focus selects the low cut's point
    // but leaves the graph without a selection for the high cut.
    QTest::newRow("high cut selects nothing") << "horizontalSlider_HCut" << -1;
}

void TestMainOutputView::gainSliderFocusSelectsBand()
{
    QFETCH(QString, slider);
    QFETCH(int, point);
    QCOMPARE(m_chart->selectedPoint(), -1);
    auto *s = w<MSlider>(qPrintable(slider));
    // Focus by a click on the slider's end, where its handle is not.
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QVERIFY(s->hasFocus());
    QCOMPARE(m_chart->selectedPoint(), point);
}

void TestMainOutputView::chartBandSelectedFocusesSlider()
{
    const QPoint at = bandPoint(13);
    QTest::mousePress(m_chart, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m_chart, Qt::LeftButton, Qt::NoModifier, at);
    // The press selects the point, the graph reports it and the page moves the focus to that
    // band's slider. The slider's own focus handling then selects the same band again, which must
    // neither loop nor send.
    QCOMPARE(QApplication::focusWidget(), w<MSlider>("horizontalSlider_DB14"));
    QCOMPARE(m_chart->selectedPoint(), 13);
    QCOMPARE(m_spy->count(), 0);
}

void TestMainOutputView::updateChartOnlyWhenShown()
{
    output[Out].eqGain[2] = 200;
    // With another channel selected the refresh must leave both the edit and the graph at the old
    // -1.0 dB of code 110. Once this channel is back in front, the same call shows code 200 as 8.0
    // dB.
    selectedChannel = 5;
    m_view->updateChart();
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB3")->text(), QStringLiteral("-1.0"));
    QCOMPARE(m_chart->eqData().gain[2], -1.0f);
    selectedChannel = Main;
    m_view->updateChart();
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB3")->text(), QStringLiteral("8.0"));
    QCOMPARE(m_chart->eqData().gain[2], 8.0f);
    QCOMPARE(m_chart->selectedPoint(), -1);
    QCOMPARE(m_spy->count(), 0);
}

void TestMainOutputView::chartSizeChangedPlacesCutSliders()
{
    host()->resize(1200, 700);
    // Gives the layout time to resize the graph, whose sizeChange signal makes the page place the
    // sliders again.
    QTest::qWait(50);
    QCOMPARE(w<MSlider>("horizontalSlider_LCut")->value(), m_chart->cutSliderValue(0));
    QCOMPARE(w<MSlider>("horizontalSlider_HCut")->value(), m_chart->cutSliderValue(1));
    // The sliders move for the new width but the frequency must not. Reading it back from the
    // slider could shift it from 120 Hz and send a frame.
    QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("120Hz"));
    QCOMPARE(m_spy->count(), 0);
}

// The validators accept what the slots read, whatever the system's locale.
void TestMainOutputView::decimalCommaLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A validator takes the default locale when it is created, so the page built under the C
    // locale is dropped and a new one is built under the German one.
    m_spy.reset();
    m_host.reset();
    init();
    typeInto(w<QLineEdit>("lineEdit_EQ_DB2"), "2.5");
    QCOMPARE(output[Out].eqGain[1], 145);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB2")->text(), QStringLiteral("2.5"));
    typeInto(w<QLineEdit>("lineEdit_EQ_Freq2"), "1250");
    QCOMPARE(output[Out].eqFreq[1], hzToFreqIndex(1250));
    // Two frames for the gain, whose slider moves from 105 to 145, and one for the frequency.
    QCOMPARE(m_spy->count(), 3);
    // A decimal comma is no number for the slots, so the edit does not finish.
    typeInto(w<QLineEdit>("lineEdit_EQ_DB2"), "3,5");
    QCOMPARE(output[Out].eqGain[1], 145);
    QCOMPARE(m_spy->count(), 3);
}

// ---- cut filters, compressor, balance, delays --------------------------------------------

void TestMainOutputView::cutTypes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("body");
    // The crossed numbers: the low cut's type goes out as parameter 6, the high cut's as 7.
    QTest::newRow("low cut down") << "comboBox_L" << int(Qt::Key_Down) << 3 << "06 2a 03";
    QTest::newRow("low cut bypass") << "comboBox_L" << int(Qt::Key_Home) << 0 << "06 2a 00";
    QTest::newRow("high cut up") << "comboBox_H" << int(Qt::Key_Up) << 2 << "07 2a 02";
    QTest::newRow("high cut last") << "comboBox_H" << int(Qt::Key_End) << 6 << "07 2a 06";
}

void TestMainOutputView::cutTypes()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, type);
    QFETCH(QString, body);
    auto *combo = w<QComboBox>(qPrintable(box));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key(key));
    QCOMPARE(box == "comboBox_L" ? output[Out].hpfType : output[Out].lpfType, type);
    QCOMPARE(m_chart->eqData().cutType[box == "comboBox_L" ? 0 : 1], type);
    QCOMPARE(sentFrames(*m_spy), framesFor({body}, FirstSeq));
}

void TestMainOutputView::cutSliders_data()
{
    // The rows come from shared support code; cutSliders() reads the step and point columns from
    // them.
    addCutSliderRows(Main);
}

void TestMainOutputView::cutSliders()
{
    QVERIFY(m_chart->width() > 0); // the graph is laid out
    pressCutSlider(m_view, m_chart, *m_spy, output[Out].hpfFreq, output[Out].lpfFreq, FirstSeq);
    // A failed check inside the helper returns from the helper alone, so the test has to stop here
    // by itself.
    if (QTest::currentTestFailed())
        return;
    QFETCH(int, step);
    QFETCH(int, point);
    QCOMPARE(m_chart->eqData().cutFreq[point == 100 ? 0 : 1], float(freqIndexToHz(step)));
}

void TestMainOutputView::focusSliders_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<QString>("label");
    // The index is the word's place in the record as recordWords() lays it out; focusBody() and
    // focusLabel() choose by the same number.
    QTest::newRow("attack") << "horizontalSlider_Start_time" << 61 << "label_Start_time";
    QTest::newRow("release") << "horizontalSlider_release" << 62 << "label_release";
    QTest::newRow("threshold") << "horizontalSlider_Limiter" << 59 << "label_Limiter";
    QTest::newRow("ratio") << "horizontalSlider_ratio" << 60 << "label_ratio";
    QTest::newRow("balance") << "horizontalSlider_Pan" << 3 << "label_PAN";
    QTest::newRow("left delay") << "horizontalSlider_Delay_L" << 57 << "label_Delay_L";
    QTest::newRow("right delay") << "horizontalSlider_Delay_R" << 58 << "label_Delay_R";
}

namespace {
// The frame body and the label text a focus slider gives for its word.
QString focusBody(int wordIndex)
{
    const OutputChannelRecord &r = output[Out];
    switch (wordIndex) {
    case 3: return "10 2a " + hex2(r.balance);
    // The byte after the channel is the side, 00 for left and 01 for right.
    case 57: return "0e 2a 00 " + hex2(r.delayL);
    case 58: return "0e 2a 01 " + hex2(r.delayR);
    default: // threshold, ratio, attack, release: every move sends all four
        // The byte order here is threshold, ratio, attack, release, the same as words 59 to 62.
        return QStringLiteral("0b 2a %1 %2 %3 %4")
            .arg(hex2(r.compThreshold), hex2(r.compRatio), hex2(r.compAttack), hex2(r.compRelease));
    }
}

QString focusLabel(int wordIndex, int v)
{
    switch (wordIndex) {
    case 3: return panText(v);
    case 57:
    case 58: return QString::number(v * 0.4, 'f', 1) + "ms";
    case 59: return thresholdText(v);
    case 60: return ratioText(v);
    default: return QString::number(v) + "ms";
    }
}
}

// The slider takes the focus by a click, which pages it; the wheel then
// moves it on. Both send.
void TestMainOutputView::focusSliders()
{
    QFETCH(QString, slider);
    QFETCH(int, wordIndex);
    QFETCH(QString, label);
    auto *s = w<QSlider>(qPrintable(slider));
    // A reference into the record, so it follows each change by the page. That is why the starting
    // value is copied on the next line.
    int &word = recordWords(output[Out])[wordIndex];
    const int start = word;
    QVERIFY(!s->hasFocus());
    // A press in the groove left of the handle pages the slider down, and the focus arrives with
    // the same click. The focus must be there before the move, since a move without it is ignored.
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(2, s->height() / 2));
    QVERIFY(s->hasFocus());
    const int clicked = s->value();
    QVERIFY(clicked < start);
    QCOMPARE(word, clicked);
    QCOMPARE(w<QLabel>(qPrintable(label))->text(), focusLabel(wordIndex, clicked));
    QCOMPARE(sentFrames(*m_spy), framesFor({focusBody(wordIndex)}, FirstSeq));

    m_spy->clear();
    setFrameSequence(FirstSeq - 1);
    // One notch of the wheel must give one frame, carrying the value the slider ends on.
    wheel(s, 1);
    QVERIFY(s->value() > clicked);
    QCOMPARE(word, s->value());
    QCOMPARE(w<QLabel>(qPrintable(label))->text(), focusLabel(wordIndex, word));
    QStringList bodies;
    for (int i = 0; i < m_spy->count(); ++i)
        bodies << focusBody(wordIndex);
    QCOMPARE(m_spy->count(), 1);
    QCOMPARE(sentFrames(*m_spy), framesFor(bodies, FirstSeq));
}

void TestMainOutputView::focusSlidersMovedByCodeSendNothing()
{
    // These sliders act on a move only while they have the focus, so it is put elsewhere. None of
    // the seven words is 5 in the pattern, so setValue(5) is a real change for each slider, and
    // still record, labels and link stay untouched.
    host()->setFocus();
    const OutputChannelRecord before = output[Out];
    for (const char *name : {"horizontalSlider_Start_time", "horizontalSlider_release", "horizontalSlider_Limiter",
                             "horizontalSlider_ratio", "horizontalSlider_Pan", "horizontalSlider_Delay_L",
                             "horizontalSlider_Delay_R"})
        w<QSlider>(name)->setValue(5);
    QCOMPARE(m_spy->count(), 0);
    QCOMPARE(memcmp(&output[Out], &before, sizeof before), 0);
    QCOMPARE(w<QLabel>("label_Delay_L")->text(), QStringLiteral("4.0ms"));
    QCOMPARE(w<QLabel>("label_PAN")->text(), QStringLiteral("R 20%"));
}

// ---- echoes -------------------------------------------------------------------------------

void TestMainOutputView::echoes_data()
{
    EchoRow::addColumns();
    // The columns are parameter, sub-index, record word, new value, widget, shown text and
    // selected point. The bands start at word 11 with three words each, in the order gain, Q,
    // frequency: band 8's Q is 11 + 7 * 3 + 1 = 33 and band 15's frequency is 11 + 14 * 3 + 2 =
    // 55.
    QTest::newRow("low-cut frequency") << 4 << 0 << 6 << 605 << "label_LCut" << "1400Hz" << 100;
    QTest::newRow("high-cut frequency") << 5 << 0 << 7 << 1255 << "label_HCut" << "4000Hz" << 200;
    QTest::newRow("low-cut type") << 6 << 0 << 8 << 5 << "comboBox_L" << "Bessel-24dB" << -1;
    QTest::newRow("high-cut type") << 7 << 0 << 9 << 0 << "comboBox_H" << "Bypass" << -1;
    QTest::newRow("eq switch off") << 8 << 0 << 10 << 1 << "toolButton_eq_sw" << "关" << -1;
    QTest::newRow("band 1 gain") << 9 << 0 << 11 << 200 << "lineEdit_EQ_DB1" << "8.0" << 0;
    QTest::newRow("band 15 frequency") << 9 << 14 << 55 << 1255 << "lineEdit_EQ_Freq15" << "4000" << 14;
    QTest::newRow("band 8 Q") << 9 << 7 << 33 << 45 << "doubleSpinBox_Q8" << "4.5" << 7;
    QTest::newRow("compressor on") << 10 << 0 << 63 << 127 << "toolButton_comp_sw" << "开" << -1;
    QTest::newRow("threshold") << 11 << 0 << 59 << 50 << "label_Limiter" << "0dB" << -1;
    QTest::newRow("attack") << 11 << 0 << 61 << 64 << "label_Start_time" << "64ms" << -1;
    QTest::newRow("left delay") << 14 << 0 << 57 << 100 << "label_Delay_L" << "40.0ms" << -1;
    QTest::newRow("right delay") << 14 << 1 << 58 << 1 << "label_Delay_R" << "0.4ms" << -1;
    QTest::newRow("balance") << 16 << 0 << 3 << 100 << "label_PAN" << "L = R " << -1;
    QTest::newRow("phase inverted") << 24 << 0 << 56 << 127 << "toolButton_Phase" << "反相" << -1;
}

void TestMainOutputView::echoes()
{
    const auto [param, sub, wordIndex, value, widget, shown, selected] = EchoRow::fetch();
    // The echo names only the parameter and its sub-index. The page reads the value from the
    // record, so the word has to be written first.
    recordWords(output[Out])[wordIndex] = value;
    echo(param, Main, sub);
    QCOMPARE(pageevents::shownText(w<QWidget>(qPrintable(widget))), shown);
    // Echoes of a band or a cut frequency select their point on the graph; the others leave it
    // without a selection.
    QCOMPARE(m_chart->selectedPoint(), selected);
    QCOMPARE(m_spy->count(), 0);

    // What each row's graph and sliders show.
    const GEQ_Data d = m_chart->eqData();
    switch (param) {
    case 4: QCOMPARE(d.cutFreq[0], 1400.0f); QCOMPARE(w<MSlider>("horizontalSlider_LCut")->value(), m_chart->cutSliderValue(0)); break;
    case 5: QCOMPARE(d.cutFreq[1], 4000.0f); QCOMPARE(w<MSlider>("horizontalSlider_HCut")->value(), m_chart->cutSliderValue(1)); break;
    case 6: QCOMPARE(d.cutType[0], 5); break;
    case 7: QCOMPARE(d.cutType[1], 0); break;
    case 8: QCOMPARE(w<QToolButton>("toolButton_eq_sw")->styleSheet(), pagestyle::switchOff); break;
    case 9:
        QCOMPARE(d.gain[sub], float(gainCodeToDb(output[Out].eqGain[sub])));
        QCOMPARE(d.freq[sub], float(freqIndexToHz(output[Out].eqFreq[sub])));
        QCOMPARE(d.q[sub], output[Out].eqQ[sub] / 10.0f);
        QCOMPARE(w<MSlider>(qPrintable(QStringLiteral("horizontalSlider_DB%1").arg(sub + 1)))->value(), output[Out].eqGain[sub]);
        break;
    case 10: QCOMPARE(w<QToolButton>("toolButton_comp_sw")->styleSheet(), pagestyle::switchOn); break;
    case 11: QCOMPARE(w<MSlider>(wordIndex == 59 ? "horizontalSlider_Limiter" : "horizontalSlider_Start_time")->value(), value); break;
    case 14: QCOMPARE(w<QSlider>(sub == 0 ? "horizontalSlider_Delay_L" : "horizontalSlider_Delay_R")->value(), value); break;
    case 16: QCOMPARE(w<MSlider>("horizontalSlider_Pan")->value(), 100); break;
    case 24:
        QCOMPARE(w<QToolButton>("toolButton_Phase")->styleSheet(), pagestyle::switchOff);
        // The phase echo must not disturb its neighbour: the balance slider keeps the loaded 120.
        QCOMPARE(w<MSlider>("horizontalSlider_Pan")->value(), 120);
        break;
    }
}

// The main output's high-cut echo: the handle stays at the stored 17450 Hz
// (position 980.26) and the slider at 980; the group page's extra step is
// not taken here.
void TestMainOutputView::highCutEchoKeepsStoredHandle()
{
    output[Out].lpfFreq = 2600; // 17450 Hz
    echo(5, Main, 0);
    QCOMPARE(w<MSlider>("horizontalSlider_HCut")->value(), 980);
    QCOMPARE(w<QLabel>("label_HCut")->text(), QStringLiteral("17450Hz"));
    // The echo selects the high cut's point, although focusing its slider does not.
    QCOMPARE(m_chart->selectedPoint(), 200);
    QCOMPARE(m_chart->eqData().cutFreq[1], 17450.0f);
    QCOMPARE(m_spy->count(), 0);
}

void TestMainOutputView::echoIgnored_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("sub");
    QTest::newRow("other channel") << Main << 9 << 41 << 2;
    QTest::newRow("group channel") << Main << 14 << 32 << 0;
    QTest::newRow("another page in front") << 5 << 9 << Main << 2;
    // The band index must lie within 0 to 14 and the delay side must be 0 or 1; the rows try
    // values just outside.
    QTest::newRow("band 15") << Main << 9 << Main << 15;
    QTest::newRow("band -1") << Main << 9 << Main << -1;
    QTest::newRow("delay side 2") << Main << 14 << Main << 2;
    QTest::newRow("unknown parameter") << Main << 23 << Main << 0;
    QTest::newRow("fader") << Main << 1 << Main << 0;
}

void TestMainOutputView::echoIgnored()
{
    QFETCH(int, selected);
    QFETCH(int, param);
    QFETCH(int, ch);
    QFETCH(int, sub);
    selectedChannel = selected;
    for (int b = 0; b < 15; ++b)
        output[Out].eqGain[b] = 230;
    output[Out].delayL = output[Out].delayR = 90;
    output[Out].balance = 0;
    const GEQ_Data graph = m_chart->eqData();
    echo(param, ch, sub);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB3")->text(), QStringLiteral("-1.0"));
    QCOMPARE(w<QSlider>("horizontalSlider_Delay_L")->value(), 10);
    QCOMPARE(w<QSlider>("horizontalSlider_Delay_R")->value(), 20);
    QCOMPARE(w<MSlider>("horizontalSlider_Pan")->value(), 120);
    QVERIFY(sameGraph(graph, m_chart->eqData()));
    QCOMPARE(m_chart->selectedPoint(), -1);
    QCOMPARE(m_spy->count(), 0);
}

// Before the first load an echo for 42 is ignored, even with FX4 (31) in
// front, where the group index would have matched.
void TestMainOutputView::echoBeforeFirstLoadIgnored()
{
    selectedChannel = 31;
    MainOutputView fresh(m_chart, host());
    QSignalSpy spy(&fresh, &MainOutputView::CommunicationWrite);
    const GEQ_Data graph = m_chart->eqData();
    // These are the parameters that echoes_data() shows to work on a loaded page, so the missing
    // load is what makes them fail to act.
    for (int param : {4, 5, 6, 7, 8, 9, 10, 11, 14, 16, 24}) {
        QVERIFY(pageevents::echo(&fresh, param, Main, 0));
        QVERIFY(pageevents::echo(&fresh, param, 31, 0));
    }
    // Even with the page's own channel in front, an echo does not stand in for the first load.
    selectedChannel = Main;
    QVERIFY(pageevents::echo(&fresh, 9, Main, 0));
    QCOMPARE(fresh.findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB1"))->text(), QString());
    QCOMPARE(fresh.findChild<QToolButton *>(QStringLiteral("toolButton_Phase"))->text(), QStringLiteral("正相"));
    QVERIFY(sameGraph(graph, m_chart->eqData()));
    QCOMPARE(m_chart->selectedPoint(), -1);
    QCOMPARE(spy.count(), 0);
}

// ---- language ---------------------------------------------------------------------------

void TestMainOutputView::languages_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::newRow("Chinese") << ":/translations/ch.qm"
                             << QStringList{"主输出通道", "均衡器", "压限器", "增益(dB)：", "频率(Hz)：", "Q：",
                                            "启动时间：", "压缩比率：", "释放时间：", "压缩阀值：", "高通：", "低通：",
                                            "延时-左：", "延时-右："}
                             << "主输出通道" << "开" << "关";
    QTest::newRow("English") << ":/translations/en.qm"
                             << QStringList{"MAIN", "EQ", "COMP", "Gain(dB)：", "Freq(Hz)：", "Q：", "AttackTime：",
                                            "LimitRatio：", "ReleaseTime：", "LimitLevel：", "HPF：", "LPF：",
                                            "Delay-L：", "Delay-R："}
                             << "MAIN" << "ON" << "OFF";
}

void TestMainOutputView::languages()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, captions);
    QFETCH(QString, title);
    QFETCH(QString, on);
    QFETCH(QString, off);
    // Changed without a reload, so the switch texts checked below can only come from the record as
    // it stands when the language changes.
    output[Out].compOn = 127;
    output[Out].eqOn = 1;
    // A local object: if a check fails and returns early, its destructor takes it out of the
    // application again.
    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Installing a translator posts the change event to the top-level widgets. It is delivered
    // here at once, as the captions are read without going through the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStringList got;
    for (const char *name : {"label_title", "label_T_EQ", "label_T_COMP", "label_T_GAIN", "label_T_FREQ",
                             "label_T_Q", "label_T_ATTACK", "label_T_RATIO", "label_T_RELEASE", "label_T_LIMIT",
                             "label_T_HPF", "label_T_LPF", "label_T_DELAY_L", "label_T_DELAY_R"})
        got << w<QLabel>(name)->text();
    QCOMPARE(got, captions);
    // The first three captions, the title and the two block names, have no colon. The other eleven
    // must keep the full-width one in either language.
    for (const QString &caption : got.mid(3))
        QVERIFY2(caption.endsWith(QChar(0xFF1A)), qPrintable(caption));
    // Switch texts follow the record, the phase button keeps its text.
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), off);
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->styleSheet(), pagestyle::switchOff);
    QCOMPARE(w<QToolButton>("toolButton_comp_sw")->text(), on);
    QCOMPARE(w<QToolButton>("toolButton_Phase")->text(), QStringLiteral("正相"));
    // A load gives the title and the phase text of the catalogue.
    reload();
    QCOMPARE(w<QLabel>("label_title")->text(), title);
    QCOMPARE(w<QToolButton>("toolButton_Phase")->text(), QStringLiteral(" 0 °"));
    output[Out].phase = 127;
    echo(24, Main, 0);
    QCOMPARE(w<QToolButton>("toolButton_Phase")->text(), QStringLiteral(" 180 °"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(m_spy->count(), 0);
}

// Without a loaded record the captions follow the language, but the two switch buttons keep the
// form's text, as there is no record word to take their state from.
void TestMainOutputView::languageBeforeFirstLoad()
{
    MainOutputView fresh(m_chart, host());
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(fresh.findChild<QLabel *>(QStringLiteral("label_T_Q"))->text(), QStringLiteral("Q："));
    QCOMPARE(fresh.findChild<QLabel *>(QStringLiteral("label_T_EQ"))->text(), QStringLiteral("EQ"));
    QCOMPARE(fresh.findChild<QToolButton *>(QStringLiteral("toolButton_eq_sw"))->text(), QStringLiteral("开"));
    QCOMPARE(fresh.findChild<QToolButton *>(QStringLiteral("toolButton_comp_sw"))->text(), QStringLiteral("开"));
    QCoreApplication::removeTranslator(&translator);
}

// The moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
K47M_TEST_MAIN(TestMainOutputView)
#include "tst_mainoutputview.moc"

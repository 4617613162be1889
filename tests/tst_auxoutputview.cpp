/*
 * Drives one output page, used for channels 40 and 41, and compares three things after each step:
 * what the widgets show, which frames were sent and which words of the output records changed.
 * init() fills all records with distinct values and opens the page, and show() then selects and
 * loads a channel. From there a test either operates a control, which must write the record and
 * send a frame, or writes the record itself and calls echo(), which must update the widgets and
 * send nothing. Channel numbers and record indices differ by 32, so channel 41 is output[9].
 */
#include "pages/output/aux/AuxOutputView.h"
#include "pages/shared/PageStyles.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/EchoRow.h"
#include "support/MessageBoxWatcher.h"
#include "support/OutputRecords.h"
#include "support/OutputSheets.h"
#include "support/PageTest.h"
#include "support/SentFrames.h"
#include "support/TestMain.h"
#include "widgets/Chartview.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace MixerModel;

// The aux output page driven by real key, mouse and focus events on a shown,
// active window, with the frames it sends and the model it writes.

namespace {
// The sequence number expected on the first frame. init() sets the counter to one less, and show()
// restarts at this number, so framesFor() can always count from here.
constexpr int FirstSeq = 10;

// Record index 8 or 9 of AUX1 or AUX2.
int &word(int index, int w) { return recordWords(output[index])[w]; }

// Gains and frequencies depend on both band and record, so a value taken from the wrong band or
// the other aux output shows up in a comparison. For output[9], band 1 has gain 90 + 0 + 9 = 99
// and frequency 300 + 0 + 9 = 309. The Q values depend on the band alone.
void fillOutput(int i)
{
    OutputChannelRecord &r = output[i];
    for (int b = 0; b < 15; ++b) {
        r.eqGain[b] = 90 + b + i;
        r.eqQ[b] = 20 + b;
        r.eqFreq[b] = 300 + 100 * b + i;
    }
    r.hpfFreq = 50 + i;
    r.lpfFreq = 2500 + i;
    r.hpfType = 3;
    r.lpfType = 4;
    // Zero is the state the page shows as 开 with the switchOn sheet; 1 is shown as 关.
    r.eqOn = 0;
    r.phase = 0;
    // Left and right differ, so that a change to either routing word, or a swap of the two, would
    // be noticed in routingAndCopyDoNothing().
    r.routeL = 127;
    r.routeR = 0;
    r.compOn = 0;
    r.delayL = 20;
}
}

class TestAuxOutputView : public PageTest<AuxOutputView>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionFittings();
    void nothingBeforeFirstLoad();
    void loadsEachAux_data();
    void loadsEachAux();
    void refusedChannelLeavesPage_data();
    void refusedChannelLeavesPage();

    void controls_data();
    void controls();
    void routingAndCopyDoNothing();
    void eqSwitchTwice();

    void mixMark_data();
    void mixMark();

    void echoes_data();
    void echoes();
    void echoesIgnored_data();
    void echoesIgnored();
    void highCutEchoKeepsStoredHandle();

    void languages_data();
    void languages();

private:
    // Selects the channel before loading it, because the page takes echoes only while its channel
    // is also the selected one (see echoesIgnored). Restarting the frames last makes the next
    // control's frame carry FirstSeq.
    void show(int channel)
    {
        selectedChannel = channel;
        m_view->setChannel(channel);
        restartFrames(FirstSeq);
    }
};

void TestAuxOutputView::initTestCase()
{
    // Keeps the decimal point in spin box texts and typed numbers independent of the machine's
    // locale.
    QLocale::setDefault(QLocale::c());
}

void TestAuxOutputView::init()
{
    clear();
    modelTitle = QStringLiteral("K47M-Mixer");
    for (int i = 0; i < OutputCount; ++i)
        fillOutput(i);
    // Starts with a channel selected that this page does not show; tests that need an aux output
    // selected do so through show() or by hand.
    selectedChannel = MixerChannel::Main;

    QVERIFY(openPage());
    setFrameSequence(FirstSeq - 1);
}

void TestAuxOutputView::cleanup()
{
    closePage();
}

// ---- interface and construction --------------------------------------------------------

void TestAuxOutputView::constructionFittings()
{
    // The bar shows the phase button alone.
    for (const char *hidden : {"toolButton_Copy", "toolButton_to_L", "toolButton_to_R"})
        QVERIFY2(!w<QWidget>(hidden)->isVisible(), hidden);
    QVERIFY(w<QWidget>("toolButton_Phase")->isVisible());
    auto *group = m_view->findChild<QButtonGroup *>();
    QVERIFY(group);
    QCOMPARE(group->parent(), m_view);
    // These ids are what allButtonSlot_SW receives: 0 and 1 for routing, 100 for the equaliser,
    // 102 for the phase. The count of four below shows that no other button has joined the group.
    QCOMPARE(group->id(w<QToolButton>("toolButton_to_L")), 0);
    QCOMPARE(group->id(w<QToolButton>("toolButton_to_R")), 1);
    QCOMPARE(group->id(w<QToolButton>("toolButton_eq_sw")), 100);
    QCOMPARE(group->id(w<QToolButton>("toolButton_Phase")), 102);
    QCOMPARE(group->buttons().size(), 4);
    QCOMPARE(w<QToolButton>("toolButton_Copy")->menu()->actions().size(), 2);
    QCOMPARE(w<QScrollArea>("scrollArea")->horizontalScrollBar()->styleSheet(), pagestyle::pageScrollBar);
}

void TestAuxOutputView::nothingBeforeFirstLoad()
{
    auto *slider = w<MSlider>("horizontalSlider_DB3");
    focus(slider);
    QTest::keyClick(slider, Qt::Key_Up);
    QTest::mouseClick(w<QToolButton>("toolButton_eq_sw"), Qt::LeftButton);
    QTest::mouseClick(w<QToolButton>("toolButton_Phase"), Qt::LeftButton);
    // Selects the very channel that the echo names, so that only the missing load can be the
    // reason why the page ignores it.
    selectedChannel = 40;
    echo(8, 40, 0);
    m_view->updateChart();
    m_view->updateMixLabel();
    QCOMPARE(sentFrames(*m_spy), QStringList());
    // Both switches were clicked above, yet the record of AUX1 keeps the zeros from fillOutput().
    QCOMPARE(output[8].eqOn, 0);
    QCOMPARE(output[8].phase, 0);
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("辅助输出"));
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
}

void TestAuxOutputView::loadsEachAux_data()
{
    QTest::addColumn<int>("channel");
    QTest::newRow("AUX1") << 40;
    QTest::newRow("AUX2") << 41;
}

// One page for both: the second load keeps nothing of the first.
void TestAuxOutputView::loadsEachAux()
{
    QFETCH(int, channel);
    // Channel 40 gives record 8 and channel 41 record 9; the title number is the channel less 39.
    const int i = channel - 32;
    const int other = channel == 40 ? 41 : 40;
    // The other aux output gets the opposite switch states and another filter type and is loaded
    // first, so anything left over from it would fail the comparisons below.
    output[other - 32].eqOn = 1;
    output[other - 32].phase = 127;
    output[other - 32].hpfType = 6;
    show(other);
    show(channel);
    QCOMPARE(sentFrames(*m_spy), QStringList());
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("辅助输出%1").arg(channel - 39));
    // Band 2 has index 1, hence 90 + 1 + i, which is 99 for AUX1 and 100 for AUX2. Band 15 has
    // index 14, hence the frequency step 300 + 1400 + i below.
    QCOMPARE(w<MSlider>("horizontalSlider_DB2")->value(), 91 + i);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB2")->text(), QString::number(gainCodeToDb(91 + i), 'f', 1));
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq15")->text(), QString::number(freqIndexToHz(1700 + i), 'g', 6));
    // Q is stored in tenths: the 20 of band 1 is shown as 2.0.
    QCOMPARE(w<MDoubleSpinBox>("doubleSpinBox_Q1")->value(), 2.0);
    QCOMPARE(w<MComboBox>("comboBox_L")->currentIndex(), 3);
    QCOMPARE(w<MComboBox>("comboBox_H")->currentIndex(), 4);
    QCOMPARE(w<QLabel>("label_LCut")->text(), QString::number(freqIndexToHz(50 + i)) + "Hz");
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->styleSheet(), pagestyle::switchOn);
    QCOMPARE(w<QToolButton>("toolButton_Phase")->text(), QStringLiteral("正相"));
    QCOMPARE(w<QToolButton>("toolButton_Phase")->styleSheet(), pagestyle::switchOn);
    QCOMPARE(m_chart->eqData().count, 15);
    // A load leaves no point of the graph selected.
    QCOMPARE(m_chart->selectedPoint(), -1);
    // The routing buttons keep the form's look: the page does not show routing.
    QCOMPARE(w<QToolButton>("toolButton_to_L")->styleSheet().contains(QLatin1String("120, 239, 118")), true);
}

void TestAuxOutputView::refusedChannelLeavesPage_data()
{
    QTest::addColumn<int>("channel");
    // The rows for 39 and 42 lie directly on either side of the two accepted channels.
    QTest::newRow("SUB8") << 39;
    QTest::newRow("main") << 42;
    QTest::newRow("input") << 0;
}

void TestAuxOutputView::refusedChannelLeavesPage()
{
    QFETCH(int, channel);
    show(41);
    // Called directly and not through show(), which would also change selectedChannel and restart
    // the frames.
    m_view->setChannel(channel);
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("辅助输出2"));
    auto *slider = w<MSlider>("horizontalSlider_DB1");
    focus(slider);
    QTest::keyClick(slider, Qt::Key_Up);
    // The page still works on channel 41. The bytes are parameter 9, channel, band index 0, Q 20,
    // gain 99 raised to 100 by the key, and frequency step 309 as high and low byte: 1 * 256 + 53.
    QCOMPARE(sentFrames(*m_spy), framesFor({hexBytes({9, 41, 0, 20, 100, 1, 53})}, FirstSeq));
}

// ---- controls through real events ----------------------------------------------------

void TestAuxOutputView::controls_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("bodies");
    QTest::addColumn<int>("wordIndex");
    // A value of -1 marks a cut slider row, whose "cut" body is a placeholder too; controls() has
    // both worked out after the key press.
    QTest::addColumn<int>("value");
    for (int ch : {40, 41}) {
        const int i = ch - 32;
        // Starts a row with its channel and control name and lets the caller stream in the rest.
        // It returns a pointer because a lambda's deduced return type would drop the reference
        // from newRow() and ask for a copy of the test data.
        auto row = [ch](const char *what) {
            return &(QTest::newRow(qPrintable(QStringLiteral("AUX%1 %2").arg(ch - 39).arg(QLatin1String(what))))
                     << ch << QString::fromLatin1(what));
        };
        // The frequency step of band 8, whose index is 7: 1008 for AUX1, sent as the bytes 3 and
        // 240. Its Q is 20 + 7 = 27 and its gain 97 + i. In the record, the fifteen gains start at
        // word 11, the Q values at 26 and the frequencies at 41, so this band has words 18, 33 and
        // 48.
        const int f7 = 300 + 700 + i;
        *row("gain slider") << QStringList{hexBytes({9, ch, 7, 27, 98 + i, f7 >> 8, f7 & 0xFF})} << 18 << 98 + i;
        // Typing a gain is expected to send the same frame twice, with -30 stored as gain code 0.
        const QString typed = hexBytes({9, ch, 7, 27, 0, f7 >> 8, f7 & 0xFF});
        *row("gain edit") << QStringList{typed, typed} << 18 << 0;
        // The test types 99999, and the page must store and send the step for 20000 Hz instead.
        const int hz = hzToFreqIndex(20000);
        *row("frequency edit") << QStringList{hexBytes({9, ch, 7, 27, 97 + i, hz >> 8, hz & 0xFF})} << 48 << hz;
        *row("Q box") << QStringList{hexBytes({9, ch, 7, 150, 97 + i, f7 >> 8, f7 & 0xFF})} << 33 << 150;
        *row("low cut") << QStringList{QStringLiteral("cut 4")} << 6 << -1;
        *row("high cut") << QStringList{QStringLiteral("cut 5")} << 7 << -1;
        *row("high-pass type") << QStringList{hexBytes({6, ch, 4})} << 8 << 4;
        *row("low-pass type") << QStringList{hexBytes({7, ch, 3})} << 9 << 3;
        *row("equaliser switch") << QStringList{hexBytes({8, ch, 1})} << 10 << 1;
        *row("phase") << QStringList{hexBytes({24, ch, 127})} << 56 << 127;
    }
}

void TestAuxOutputView::controls()
{
    QFETCH(int, channel);
    QFETCH(QString, control);
    QFETCH(QStringList, bodies);
    QFETCH(int, wordIndex);
    QFETCH(int, value);
    const int index = channel - 32;
    show(channel);
    // Taken after the load and before the control is used, so that otherChange() at the end can
    // report a word that moved besides the expected one.
    const outputrecords::Snapshot before;

    auto keyOn = [this](QWidget *widget, Qt::Key key) {
        focus(widget);
        QTest::keyClick(widget, key);
    };
    if (control == QLatin1String("gain slider"))
        keyOn(w<MSlider>("horizontalSlider_DB8"), Qt::Key_Up);
    else if (control == QLatin1String("gain edit"))
        typeInto(w<QLineEdit>("lineEdit_EQ_DB8"), QStringLiteral("-30"));
    else if (control == QLatin1String("frequency edit"))
        typeInto(w<QLineEdit>("lineEdit_EQ_Freq8"), QStringLiteral("99999"));
    else if (control == QLatin1String("Q box"))
        typeInto(w<MDoubleSpinBox>("doubleSpinBox_Q8"), QStringLiteral("15"));
    else if (control == QLatin1String("low cut"))
        keyOn(w<MSlider>("horizontalSlider_LCut"), Qt::Key_Right);
    else if (control == QLatin1String("high cut"))
        keyOn(w<MSlider>("horizontalSlider_HCut"), Qt::Key_Left);
    else if (control == QLatin1String("high-pass type"))
        keyOn(w<MComboBox>("comboBox_L"), Qt::Key_Down);
    else if (control == QLatin1String("low-pass type"))
        keyOn(w<MComboBox>("comboBox_H"), Qt::Key_Up);
    else if (control == QLatin1String("equaliser switch"))
        QTest::mouseClick(w<QToolButton>("toolButton_eq_sw"), Qt::LeftButton);
    else if (control == QLatin1String("phase"))
        QTest::mouseClick(w<QToolButton>("toolButton_Phase"), Qt::LeftButton);
    // Runs the event loop briefly, so that work the control has posted is done before frames and
    // records are compared.
    QTest::qWait(10);

    if (value < 0) {
        // A cut slider: the label's frequency, stored as its step, sent with its parameter id.
        outputrecords::resolveCutRow(m_view, m_chart, channel, wordIndex, bodies, value);
        // A failed comparison inside a helper returns only from that helper, so this test has to
        // stop by itself.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(sentFrames(*m_spy), framesFor(bodies, FirstSeq));
    QCOMPARE(word(index, wordIndex), value);
    const QString moved = before.otherChange(index, wordIndex, value);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
}

// The routing words belong to the overview page; the aux outputs have no copy.
void TestAuxOutputView::routingAndCopyDoNothing()
{
    show(40);
    // Calls the slot by name, as no click can reach the hidden routing buttons 0 and 1. The ids
    // 101 and 7 belong to no button of the group and must have no effect either.
    for (int id : {0, 1, 101, 7})
        QMetaObject::invokeMethod(m_view, "allButtonSlot_SW", Q_ARG(int, id));
    QCOMPARE(output[8].routeL, 127);
    QCOMPARE(output[8].routeR, 0);
    QCOMPARE(output[8].compOn, 0);
    MessageBoxWatcher boxes;
    // Triggers the second copy action directly, as its button is hidden. Neither a message box nor
    // a frame may follow.
    w<QToolButton>("toolButton_Copy")->menu()->actions().at(1)->trigger();
    QTest::qWait(50);
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(sentFrames(*m_spy), QStringList());
    // AUX2 keeps its own gain of 90 + 9 = 99; a copy from AUX1 would have left 98 here.
    QCOMPARE(output[9].eqGain[0], 99);
}

void TestAuxOutputView::eqSwitchTwice()
{
    show(41);
    auto *button = w<QToolButton>("toolButton_eq_sw");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), QStringLiteral("关"));
    QCOMPARE(button->styleSheet(), pagestyle::switchOff);
    QTest::mouseClick(button, Qt::LeftButton);
    // The second click brings the stored word back to 0, and the two frames must carry consecutive
    // sequence numbers.
    QCOMPARE(output[9].eqOn, 0);
    QCOMPARE(button->text(), QStringLiteral("开"));
    QCOMPARE(sentFrames(*m_spy), framesFor({hexBytes({8, 41, 1}), hexBytes({8, 41, 0})}, FirstSeq));
}

// ---- title -------------------------------------------------------------------------------

void TestAuxOutputView::mixMark_data()
{
    QTest::addColumn<int>("channel");
    QTest::newRow("AUX1") << 40;
    QTest::newRow("AUX2") << 41;
}

void TestAuxOutputView::mixMark()
{
    QFETCH(int, channel);
    const int i = channel - 32;
    // Set before the load, which is what puts the mark into the title. Clearing it later changes
    // nothing on screen until updateMixLabel() is called.
    outputLinked[i] = 1;
    show(channel);
    auto *title = w<QLabel>("label_title");
    QCOMPARE(title->text(), QStringLiteral("辅助输出%1(MIX)").arg(i - 7));
    QCOMPARE(title->styleSheet(), QString::fromUtf8(outputsheets::mixed));
    outputLinked[i] = 0;
    m_view->updateMixLabel();
    QCOMPARE(title->text(), QStringLiteral("辅助输出%1").arg(i - 7));
    QCOMPARE(title->styleSheet(), QString::fromUtf8(outputsheets::plain));
    QCOMPARE(sentFrames(*m_spy), QStringList());
}

// ---- echoes ------------------------------------------------------------------------------

void TestAuxOutputView::echoes_data()
{
    EchoRow::addColumns();
    // Each row gives the parameter, sub-index, record word, value, widget, its expected text and
    // the graph point to be selected. The points 100 and 200 are the low and high cut handles,
    // smaller numbers are band indices, and -1 means that the selection is not compared.
    QTest::newRow("high-pass frequency") << 4 << 0 << 6 << 700 << "label_LCut"
                                         << QString::number(freqIndexToHz(700)) + "Hz" << 100;
    QTest::newRow("low-pass frequency") << 5 << 0 << 7 << 2855 << "label_HCut" << "20000Hz" << 200;
    QTest::newRow("high-pass type") << 6 << 0 << 8 << 0 << "comboBox_L" << "Bypass" << -1;
    QTest::newRow("low-pass type") << 7 << 0 << 9 << 6 << "comboBox_H" << "Lnkwtz-24dB" << -1;
    QTest::newRow("equaliser off") << 8 << 0 << 10 << 1 << "toolButton_eq_sw" << "关" << -1;
    // Sub-index 3 is band 4, and its gain is word 11 + 3 = 14; gain code 240 reads as 12.0 dB.
    QTest::newRow("band 4") << 9 << 3 << 14 << 240 << "lineEdit_EQ_DB4" << "12.0" << 3;
    QTest::newRow("band 1 frequency") << 9 << 0 << 41 << 0 << "lineEdit_EQ_Freq1" << "20" << 0;
    QTest::newRow("phase") << 24 << 0 << 56 << 127 << "toolButton_Phase" << "反相" << -1;
}

void TestAuxOutputView::echoes()
{
    const auto [param, sub, wordIndex, value, widget, shown, selected] = EchoRow::fetch();
    show(41);
    // The record is written first, because the echo call carries no value: the page has to read it
    // from the model.
    word(9, wordIndex) = value;
    echo(param, 41, sub);

    QCOMPARE(pageevents::shownText(m_view->findChild<QObject *>(widget)), shown);
    if (selected >= 0)
        QCOMPARE(m_chart->selectedPoint(), selected);
    QCOMPARE(sentFrames(*m_spy), QStringList());
    // One more key press must send exactly one frame, which shows that handling the echo did not
    // leave the page unable to send.
    auto *slider = w<MSlider>("horizontalSlider_DB2");
    focus(slider);
    QTest::keyClick(slider, Qt::Key_Up);
    QCOMPARE(m_spy->count(), 1);
}

void TestAuxOutputView::echoesIgnored_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("sub");
    QTest::newRow("the other aux output") << 41 << 8 << 40 << 0;
    // Channel 39 is selected while this page still has 41 loaded, so an echo for 41 must not touch
    // it.
    QTest::newRow("another page on screen") << 39 << 8 << 41 << 0;
    // Valid band indices run from 0 to 14, so 15 is the first one out of range.
    QTest::newRow("band 15") << 41 << 9 << 41 << 15;
    QTest::newRow("compressor switch") << 41 << 10 << 41 << 0;
    QTest::newRow("delay") << 41 << 14 << 41 << 0;
    QTest::newRow("routing") << 41 << 18 << 41 << 0;
    QTest::newRow("frequency shift") << 41 << 23 << 41 << 0;
}

void TestAuxOutputView::echoesIgnored()
{
    QFETCH(int, selected);
    QFETCH(int, param);
    QFETCH(int, channel);
    QFETCH(int, sub);
    show(41);
    selectedChannel = selected;
    // Changes all the records after the load, so if the page read any of them on the ignored echo,
    // the switch would turn to 关 or the slider would drop to 0.
    for (OutputChannelRecord &r : output) {
        r.eqOn = 1;
        r.eqGain[0] = 0;
    }
    echo(param, channel, sub);
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
    // The gain from the load, 90 + 0 + 9, and not the 0 written above.
    QCOMPARE(w<MSlider>("horizontalSlider_DB1")->value(), 99);
    QCOMPARE(sentFrames(*m_spy), QStringList());
}

// The aux page's high-cut echo: the handle stays at the stored 17450 Hz
// (position 980.26) and the slider at 980; the group page's extra step is
// not taken here.
void TestAuxOutputView::highCutEchoKeepsStoredHandle()
{
    show(41);
    word(9, 7) = 2600; // 17450 Hz
    echo(5, 41, 0);
    QCOMPARE(w<MSlider>("horizontalSlider_HCut")->value(), 980);
    QCOMPARE(w<QLabel>("label_HCut")->text(), QStringLiteral("17450Hz"));
    QCOMPARE(m_chart->selectedPoint(), 200);
    // Entry 1 is the high cut. The slider holds whole positions only, so a frequency worked back
    // from 980 would no longer be the stored one.
    QCOMPARE(m_chart->eqData().cutFreq[1], 17450.0f);
    QCOMPARE(sentFrames(*m_spy), QStringList());
}

// ---- languages --------------------------------------------------------------------------

void TestAuxOutputView::languages_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("texts");
    const QStringList chinese = {"均衡器", "增益(dB)：", "频率(Hz)：", "Q：", "高通：", "低通：", "复制"};
    const QStringList english = {"EQ", "Gain(dB)：", "Freq(Hz)：", "Q：", "HPF：", "LPF：", "COPY"};
    QTest::newRow("Chinese, loaded") << ":/translations/ch.qm" << true
                                     << (QStringList{"辅助输出2(MIX)", "关", "反相"} + chinese);
    QTest::newRow("English, loaded") << ":/translations/en.qm" << true
                                     << (QStringList{"AUX2(MIX)", "OFF", "反相"} + english);
    // Without a load the language change reaches the form's labels, while title, equaliser switch
    // and phase button keep their first Chinese texts.
    QTest::newRow("English, never loaded") << ":/translations/en.qm" << false
                                           << (QStringList{"辅助输出", "开", "正相"} + english);
}

void TestAuxOutputView::languages()
{
    QFETCH(QString, catalogue);
    QFETCH(bool, loaded);
    QFETCH(QStringList, texts);
    // These states differ from what the fresh form shows, so the loaded rows can be told from the
    // row that never loads.
    outputLinked[9] = 1;
    output[9].eqOn = 1;
    output[9].phase = 127;
    if (loaded)
        show(41);
    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    QCoreApplication::installTranslator(&translator);
    // Widgets get the language change as a posted event; this delivers it now, without waiting for
    // the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QStringList got;
    got << w<QLabel>("label_title")->text() << w<QToolButton>("toolButton_eq_sw")->text()
        << w<QToolButton>("toolButton_Phase")->text();
    for (const char *name : {"label_T_EQ", "label_T_GAIN", "label_T_FREQ", "label_T_Q", "label_T_HPF", "label_T_LPF"})
        got << w<QLabel>(name)->text();
    got << w<QToolButton>("toolButton_Copy")->text();
    QCOMPARE(got, texts);
    // The window title and the band numbers stay the same under both catalogues.
    QCOMPARE(m_view->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(w<QLabel>("label_37")->text(), QStringLiteral("15"));
    QCOMPARE(sentFrames(*m_spy), QStringList());
    if (loaded) {
        // The language change alone left the phase button at 反相. Loading the channel again takes
        // its text from the installed catalogue, and both catalogues give the same one.
        show(41);
        QCOMPARE(w<QToolButton>("toolButton_Phase")->text(), QStringLiteral(" 180 °"));
    }
    // Takes the catalogue out and delivers that change too while the page is still open, so that
    // the next row starts with the source texts.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

K47M_TEST_MAIN(TestAuxOutputView)
#include "tst_auxoutputview.moc"

/*
 * Drives the group output page with key, mouse and focus events and checks the frames it sends,
 * the model words it writes and what its widgets show. init() fills eight group records and opens
 * a fresh page before each test function or data row; show() then selects and loads a group and
 * restarts the frame numbering. Tests of the outgoing path act on a widget and read the frames.
 * Tests of the incoming path write the model first and then call echo(), because the page takes
 * the new value from the model.
 */
#include "pages/output/group/OutputView.h"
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
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace MixerModel;

// The group output page driven by real key, mouse and focus events on a
// shown, active window, with the frames it sends and the model it writes.

namespace {
constexpr int FirstSeq = 10;

// Treats a record as a flat run of ints and returns a reference, so a test can read or write a
// field by number. In the rows below, 11 to 25 are the band gains, 26 to 40 the Q values and 41 to
// 55 the band frequencies; band 4 is therefore 14, 29 and 44. Reordering the record's fields
// breaks these numbers.
int &word(int group, int index) { return recordWords(output[group])[index]; }

// Distinct values per group, so a frame shows whose record it read.
void fillGroup(int g)
{
    // The group number goes into gains, frequencies, delays, compressor values and the fader: band
    // 4 of group 2 gets gain 105 and frequency 502. Q, filter types, switches and routing start
    // the same in each group, with left on and right off, so one click flips either side.
    OutputChannelRecord &r = output[g];
    for (int b = 0; b < 15; ++b) {
        r.eqGain[b] = 100 + b + g;
        r.eqQ[b] = 10 + b;
        r.eqFreq[b] = 200 + 100 * b + g;
    }
    r.hpfFreq = 100 + g;
    r.lpfFreq = 2000 + g;
    r.hpfType = 1;
    r.lpfType = 2;
    r.eqOn = 0;
    r.phase = 0;
    r.delayL = 10 + g;
    r.delayR = 30 + g;
    r.compThreshold = 40 + g;
    r.compRatio = 20 + g;
    r.compAttack = 10 + g;
    r.compRelease = 50 + g;
    r.compOn = 0;
    r.freqShift = g % 6;
    r.routeL = 127;
    r.routeR = 0;
    r.fader = 150 + g;
}
}

// Groups are numbered from 0 here, while channels start at 32 and titles at 1: group 4 is channel
// 36 and its title ends in 5.
class TestOutputView : public PageTest<OutputView>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionFittings();
    void nothingBeforeFirstLoad();
    void loadsTheGroup();
    void refusedChannelLeavesPage_data();
    void refusedChannelLeavesPage();

    void controls_data();
    void controls();
    void focusGatedSlidersSilentWithoutFocus_data();
    void focusGatedSlidersSilentWithoutFocus();
    void echoOnFocusedSliderSendsNothing();
    void routingClicksTwice();

    void copyOntoAnotherGroup();
    void copyWithoutLoadIsRefused();
    void copyActionFollowsGroup();

    void mixMark();

    void echoes_data();
    void echoes();
    void echoesIgnored_data();
    void echoesIgnored();
    void cutEchoPlacesSliderAndHandle_data();
    void cutEchoPlacesSliderAndHandle();

    void languages_data();
    void languages();

private:
    // Sets both the model's selected channel and the page's own channel, because the page drops
    // echoes while another channel is selected, as echoesIgnored() checks. Numbering restarts
    // last, so the first frame a test causes is expected to carry FirstSeq.
    void show(int group)
    {
        selectedChannel = MixerChannel::FirstSub + group;
        m_view->setChannel(MixerChannel::FirstSub + group);
        restartFrames(FirstSeq);
    }
    // Read from the button on each call, not cached, so the tests see whichever menu the button
    // holds after a language change.
    QList<QAction *> copyActions() const { return w<QToolButton>("toolButton_Copy")->menu()->actions(); }
};

void TestOutputView::initTestCase()
{
    // With the C locale the decimal separator is a dot, so typed text such as 2.5 does not depend
    // on the machine's settings.
    QLocale::setDefault(QLocale::c());
}

void TestOutputView::init()
{
    // The model is shared global state, so it is cleared and refilled before the page opens;
    // otherwise one test's edits would reach the next.
    clear();
    modelTitle = QStringLiteral("K47M-Mixer");
    for (int g = 0; g < 8; ++g)
        fillGroup(g);
    selectedChannel = MixerChannel::Main;

    QVERIFY(openPage());
    setFrameSequence(FirstSeq - 1);
}

void TestOutputView::cleanup()
{
    closePage();
}

// ---- interface and construction --------------------------------------------------------

void TestOutputView::constructionFittings()
{
    for (const char *hidden : {"label_T_MF", "label_MF", "horizontalSlider_MF"})
        QVERIFY2(w<QWidget>(hidden)->isHidden(), hidden);
    // The right delay row is still there after construction; loading a group hides it, as
    // loadsTheGroup() checks.
    QVERIFY(!w<QWidget>("horizontalSlider_Delay_R")->isHidden());
    auto *group = m_view->findChild<QButtonGroup *>();
    QVERIFY(group);
    QCOMPARE(group->parent(), m_view);
    // The ids 0 and 1 match the side byte of the routing frames, 0 for L and 1 for R. The switches
    // sit well above them at 100 to 102.
    QCOMPARE(group->id(w<QToolButton>("toolButton_to_L")), 0);
    QCOMPARE(group->id(w<QToolButton>("toolButton_to_R")), 1);
    QCOMPARE(group->id(w<QToolButton>("toolButton_eq_sw")), 100);
    QCOMPARE(group->id(w<QToolButton>("toolButton_comp_sw")), 101);
    QCOMPARE(group->id(w<QToolButton>("toolButton_Phase")), 102);
    QCOMPARE(copyActions().size(), 8);
    QCOMPARE(w<QToolButton>("toolButton_Copy")->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(w<QScrollArea>("scrollArea")->horizontalScrollBar()->styleSheet(), pagestyle::pageScrollBar);
    for (QAction *action : copyActions())
        QVERIFY(action->isEnabled());
}

void TestOutputView::nothingBeforeFirstLoad()
{
    auto *slider = w<MSlider>("horizontalSlider_DB3");
    focus(slider);
    QTest::keyClick(slider, Qt::Key_Up);
    QTest::mouseClick(w<QToolButton>("toolButton_eq_sw"), Qt::LeftButton);
    QTest::mouseClick(w<QToolButton>("toolButton_to_L"), Qt::LeftButton);
    auto *delay = w<QSlider>("horizontalSlider_Delay");
    focus(delay);
    QTest::keyClick(delay, Qt::Key_Right);
    // Selecting 31 makes the first echo agree with the selected channel, so it cannot be dropped
    // on that ground. 32 is the first real group, but the page has not loaded it.
    selectedChannel = 31;
    echo(8, 31, 0);
    echo(9, 32, 0);
    m_view->updateChart();
    m_view->updateMixLabel();
    QCOMPARE(sentFrames(*m_spy), QStringList());
    QCOMPARE(output[0].eqOn, 0);
    QCOMPARE(output[0].routeL, 127);
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("编组输出"));
}

void TestOutputView::loadsTheGroup()
{
    // These switches get the opposite of what fillGroup() sets, so the checks also cover the
    // states that the other tests do not start from.
    output[4].eqOn = 1;
    output[4].phase = 127;
    output[4].compOn = 127;
    output[4].routeR = 127;
    output[4].freqShift = 3;
    show(4);
    QCOMPARE(sentFrames(*m_spy), QStringList());
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("编组输出5"));
    QCOMPARE(w<QLabel>("label_T_DELAY")->text(), QStringLiteral("延时："));
    // Band 2 holds 100 + 1 + 4 = 105. Gain codes are tenths of a dB with 120 as zero, so it reads
    // -1.5.
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB2")->text(), QStringLiteral("-1.5"));
    QCOMPARE(w<MSlider>("horizontalSlider_DB2")->value(), 105);
    QCOMPARE(w<MDoubleSpinBox>("doubleSpinBox_Q15")->value(), 2.4);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq1")->text(), QString::number(freqIndexToHz(204), 'g', 6));
    QCOMPARE(w<QSlider>("horizontalSlider_Delay")->value(), 14);
    // One delay step is 0.4 ms, so the stored 10 + 4 = 14 reads as 5.6 ms.
    QCOMPARE(w<QLabel>("label_Delay")->text(), QStringLiteral("5.6ms"));
    QCOMPARE(w<QSlider>("horizontalSlider_MF")->value(), 3);
    QCOMPARE(w<QLabel>("label_MF")->text(), QStringLiteral("FB3"));
    for (const char *row : {"label_T_DELAY_R", "label_Delay_R", "horizontalSlider_Delay_R"})
        QVERIFY2(w<QWidget>(row)->isHidden(), row);
    QCOMPARE(w<MSlider>("horizontalSlider_Start_time")->value(), 14);
    QCOMPARE(w<QLabel>("label_Start_time")->text(), QStringLiteral("14ms"));
    QCOMPARE(w<QLabel>("label_Limiter")->text(), thresholdText(44));
    QCOMPARE(w<QLabel>("label_ratio")->text(), ratioText(24));
    QCOMPARE(w<MComboBox>("comboBox_L")->currentIndex(), 1);
    QCOMPARE(w<MComboBox>("comboBox_H")->currentIndex(), 2);
    // The equaliser flag runs opposite to the compressor's: a stored 1 shows the off text, while
    // the compressor shows the on text for 127.
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("关"));
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->styleSheet(), pagestyle::switchOff);
    QCOMPARE(w<QToolButton>("toolButton_comp_sw")->text(), QStringLiteral("开"));
    QCOMPARE(w<QToolButton>("toolButton_Phase")->text(), QStringLiteral("反相"));
    QCOMPARE(w<QToolButton>("toolButton_Phase")->styleSheet(), pagestyle::switchOff);
    QCOMPARE(w<QToolButton>("toolButton_to_L")->styleSheet(), pagestyle::switchOn);
    QCOMPARE(w<QToolButton>("toolButton_to_R")->styleSheet(), pagestyle::switchOn);
    QCOMPARE(m_chart->selectedPoint(), -1);
    QCOMPARE(m_chart->eqData().count, 15);
    // A group is not offered as a target for itself, so its own entry is disabled.
    QVERIFY(!copyActions().at(4)->isEnabled());
}

void TestOutputView::refusedChannelLeavesPage_data()
{
    QTest::addColumn<int>("channel");
    // 31 and 40 are the neighbours just outside the group range 32 to 39, which catches a bound
    // that is off by one.
    QTest::newRow("FX4") << 31;
    QTest::newRow("AUX1") << 40;
    QTest::newRow("main") << 42;
    QTest::newRow("negative") << -1;
}

void TestOutputView::refusedChannelLeavesPage()
{
    QFETCH(int, channel);
    show(2);
    m_view->setChannel(channel);
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("编组输出3"));
    // Still loaded and sending.
    auto *slider = w<MSlider>("horizontalSlider_DB1");
    focus(slider);
    QTest::keyClick(slider, Qt::Key_Up);
    // Channel 34 and band 0 show that group 2 is still loaded. Its gain was 102 and one key press
    // makes it 103; the Q of 10 and the frequency 202 go along because a band is sent whole.
    QCOMPARE(sentFrames(*m_spy), framesFor({hexBytes({9, 34, 0, 10, 103, 0, 202})}, FirstSeq));
}

// ---- controls through real events ----------------------------------------------------

void TestOutputView::controls_data()
{
    // The last three columns are the expected frame bodies, the record word that must change and
    // its new value. A value of -1 marks a cut slider, whose word and frame are worked out during
    // the test.
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("bodies");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<int>("value");
    for (int g = 0; g < 8; ++g) {
        const int ch = 32 + g;
        // Returns the row's address so the caller can go on streaming columns into it. QTestData
        // cannot be copied and a plain auto return would drop the reference; the test table owns
        // the row, so the pointer outlives the lambda.
        auto row = [g](const char *what) {
            return &(QTest::newRow(qPrintable(QStringLiteral("SUB%1 %2").arg(g + 1).arg(QLatin1String(what))))
                     << g << QString::fromLatin1(what));
        };
        // Band 4 starts at gain 103 + g, Q 13 and this frequency, which travels as two bytes, high
        // first: 500 for group 0 is 1 and 244. The typed gain of 3.5 dB becomes code 155, which is
        // 120 + 35.
        const int f3 = 200 + 300 + g;
        *row("gain slider") << QStringList{hexBytes({9, ch, 3, 13, 104 + g, f3 >> 8, f3 & 0xFF})} << 14 << 104 + g;
        // The slider follows the typed gain first and sends the band itself.
        const QString typed = hexBytes({9, ch, 3, 13, 155, f3 >> 8, f3 & 0xFF});
        *row("gain edit") << QStringList{typed, typed} << 14 << 155;
        // The rows from here on move one value away from its fillGroup() start. Threshold, ratio,
        // attack and release go out together even when one of them moved: for group 2 the attack
        // row expects 42, 22, 13 and 52, where 13 is the new attack.
        const int hz1000 = hzToFreqIndex(1000);
        *row("frequency edit") << QStringList{hexBytes({9, ch, 3, 13, 103 + g, hz1000 >> 8, hz1000 & 0xFF})} << 44 << hz1000;
        *row("Q box") << QStringList{hexBytes({9, ch, 3, 25, 103 + g, f3 >> 8, f3 & 0xFF})} << 29 << 25;
        // The cut frequency is what the graph makes of the new position.
        *row("low cut") << QStringList{QStringLiteral("cut 4")} << 6 << -1;
        *row("high cut") << QStringList{QStringLiteral("cut 5")} << 7 << -1;
        *row("high-pass type") << QStringList{hexBytes({6, ch, 2})} << 8 << 2;
        *row("low-pass type") << QStringList{hexBytes({7, ch, 3})} << 9 << 3;
        *row("equaliser switch") << QStringList{hexBytes({8, ch, 1})} << 10 << 1;
        *row("compressor switch") << QStringList{hexBytes({10, ch, 127})} << 63 << 127;
        *row("phase") << QStringList{hexBytes({24, ch, 127})} << 56 << 127;
        *row("attack") << QStringList{hexBytes({11, ch, 40 + g, 20 + g, 11 + g, 50 + g})} << 61 << 11 + g;
        *row("release") << QStringList{hexBytes({11, ch, 40 + g, 20 + g, 10 + g, 51 + g})} << 62 << 51 + g;
        *row("threshold") << QStringList{hexBytes({11, ch, 41 + g, 20 + g, 10 + g, 50 + g})} << 59 << 41 + g;
        *row("ratio") << QStringList{hexBytes({11, ch, 40 + g, 21 + g, 10 + g, 50 + g})} << 60 << 21 + g;
        *row("delay") << QStringList{hexBytes({14, ch, 0, 11 + g})} << 57 << 11 + g;
        *row("route L") << QStringList{hexBytes({18, ch, 0, 0})} << 65 << 0;
        *row("route R") << QStringList{hexBytes({18, ch, 1, 127})} << 66 << 127;
    }
}

void TestOutputView::controls()
{
    QFETCH(int, group);
    QFETCH(QString, control);
    QFETCH(QStringList, bodies);
    QFETCH(int, wordIndex);
    QFETCH(int, value);
    show(group);
    // Taken after the load, so that nothing show() does is counted as a change made by the
    // control.
    const outputrecords::Snapshot before;

    auto keyOn = [this](QWidget *widget, Qt::Key key) {
        focus(widget);
        QTest::keyClick(widget, key);
    };
    // The branches must use the same strings as controls_data(). A name without a branch would act
    // on nothing, send no frame and fail at the comparison below.
    if (control == QLatin1String("gain slider"))
        keyOn(w<MSlider>("horizontalSlider_DB4"), Qt::Key_Up);
    else if (control == QLatin1String("gain edit"))
        typeInto(w<QLineEdit>("lineEdit_EQ_DB4"), QStringLiteral("3.5"));
    else if (control == QLatin1String("frequency edit"))
        typeInto(w<QLineEdit>("lineEdit_EQ_Freq4"), QStringLiteral("1000"));
    else if (control == QLatin1String("Q box"))
        typeInto(w<MDoubleSpinBox>("doubleSpinBox_Q4"), QStringLiteral("2.5"));
    else if (control == QLatin1String("low cut"))
        keyOn(w<MSlider>("horizontalSlider_LCut"), Qt::Key_Right);
    else if (control == QLatin1String("high cut"))
        keyOn(w<MSlider>("horizontalSlider_HCut"), Qt::Key_Left);
    else if (control == QLatin1String("high-pass type"))
        keyOn(w<MComboBox>("comboBox_L"), Qt::Key_Down);
    else if (control == QLatin1String("low-pass type"))
        keyOn(w<MComboBox>("comboBox_H"), Qt::Key_Down);
    else if (control == QLatin1String("equaliser switch"))
        QTest::mouseClick(w<QToolButton>("toolButton_eq_sw"), Qt::LeftButton);
    else if (control == QLatin1String("compressor switch"))
        QTest::mouseClick(w<QToolButton>("toolButton_comp_sw"), Qt::LeftButton);
    else if (control == QLatin1String("phase"))
        QTest::mouseClick(w<QToolButton>("toolButton_Phase"), Qt::LeftButton);
    else if (control == QLatin1String("attack"))
        keyOn(w<MSlider>("horizontalSlider_Start_time"), Qt::Key_PageUp); // its single step is 0
    else if (control == QLatin1String("release"))
        keyOn(w<MSlider>("horizontalSlider_release"), Qt::Key_Right);
    else if (control == QLatin1String("threshold"))
        keyOn(w<MSlider>("horizontalSlider_Limiter"), Qt::Key_Right);
    else if (control == QLatin1String("ratio"))
        keyOn(w<MSlider>("horizontalSlider_ratio"), Qt::Key_Right);
    else if (control == QLatin1String("delay"))
        keyOn(w<QSlider>("horizontalSlider_Delay"), Qt::Key_Right);
    else if (control == QLatin1String("route L"))
        QTest::mouseClick(w<QToolButton>("toolButton_to_L"), Qt::LeftButton);
    else if (control == QLatin1String("route R"))
        QTest::mouseClick(w<QToolButton>("toolButton_to_R"), Qt::LeftButton);
    // Lets the event loop run briefly, so that a late or unwanted extra frame is in the spy before
    // it is read.
    QTest::qWait(10);

    if (value < 0) {
        // A cut slider: the label's frequency, stored as its step, sent with its parameter id.
        outputrecords::resolveCutRow(m_view, m_chart, 32 + group, wordIndex, bodies, value);
        // A failed check inside the helper returns from the helper alone, so this function has to
        // stop itself before comparing unresolved values.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(sentFrames(*m_spy), framesFor(bodies, FirstSeq));
    QCOMPARE(word(group, wordIndex), value);
    // Only that word of the shown group's record moved.
    const QString moved = before.otherChange(group, wordIndex, value);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
}

void TestOutputView::focusGatedSlidersSilentWithoutFocus_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("wordIndex");
    QTest::newRow("attack") << "horizontalSlider_Start_time" << 61;
    QTest::newRow("release") << "horizontalSlider_release" << 62;
    QTest::newRow("threshold") << "horizontalSlider_Limiter" << 59;
    QTest::newRow("ratio") << "horizontalSlider_ratio" << 60;
    QTest::newRow("delay") << "horizontalSlider_Delay" << 57;
    QTest::newRow("frequency shift") << "horizontalSlider_MF" << 64;
}

void TestOutputView::focusGatedSlidersSilentWithoutFocus()
{
    QFETCH(QString, slider);
    QFETCH(int, wordIndex);
    show(1);
    const int before = word(1, wordIndex);
    auto *s = w<QSlider>(slider);
    QVERIFY(!s->hasFocus());
    // The new value must differ from the old one, or the slider would emit nothing and the test
    // would prove nothing. A slider at 0 goes to 1, others go down by one: the frequency shift of
    // group 1 goes from 1 to 0.
    s->setValue(s->value() == 0 ? 1 : s->value() - 1);
    QCOMPARE(sentFrames(*m_spy), QStringList());
    QCOMPARE(word(1, wordIndex), before);
}

// A slider with focus passes the focus check, so something else must keep an echoed value from
// going back to the mixer as if the user had moved it. Threshold and delay are both tried because
// they are sent by different frames, 11 and 14.
void TestOutputView::echoOnFocusedSliderSendsNothing()
{
    show(6);
    auto *threshold = w<MSlider>("horizontalSlider_Limiter");
    auto *delay = w<QSlider>("horizontalSlider_Delay");
    focus(threshold);
    // The model is written before the echo, because echo() is given just parameter, channel and
    // sub-index; the value itself comes from the model.
    output[6].compThreshold = 12;
    echo(11, 38, 0);
    QCOMPARE(threshold->value(), 12);
    focus(delay);
    output[6].delayL = 77;
    echo(14, 38, 0);
    QCOMPARE(delay->value(), 77);
    QCOMPARE(w<QLabel>("label_Delay")->text(), QStringLiteral("30.8ms"));
    QCOMPARE(sentFrames(*m_spy), QStringList());
}

void TestOutputView::routingClicksTwice()
{
    output[3].routeL = 0;
    show(3);
    auto *button = w<QToolButton>("toolButton_to_L");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(output[3].routeL, 127);
    QCOMPARE(button->styleSheet(), pagestyle::switchOn);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(output[3].routeL, 0);
    QCOMPARE(button->styleSheet(), pagestyle::switchOff);
    QCOMPARE(sentFrames(*m_spy), framesFor({hexBytes({18, 35, 0, 127}), hexBytes({18, 35, 0, 0})}, FirstSeq));
    QCOMPARE(button->text(), QStringLiteral("L"));
}

// ---- copy -----------------------------------------------------------------------------

void TestOutputView::copyOntoAnotherGroup()
{
    OutputChannelRecord &dst = output[2];
    // Fader, mute and pfl differ between source and target, so a copy that touched them would
    // show. The source fader is 150 from fillGroup(), against 100 here.
    dst.fader = 100;
    dst.mute = 127;
    dst.pfl = 0;
    output[0].mute = 0;
    output[0].pfl = 127;
    show(0);

    MessageBoxWatcher boxes;
    // The click opens an instant popup and does not return until the menu closes. The timer must
    // therefore be set beforehand: it fires inside the menu's own event loop and picks the third
    // entry from there.
    QTimer::singleShot(50, this, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 8);
        menu->setActiveAction(menu->actions().at(2));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(w<QToolButton>("toolButton_Copy"), Qt::LeftButton);
    QVERIFY(boxes.waitForBoxes(1));
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("复制完成!    ")});
    QCOMPARE(boxes.boxes().at(0).title, QStringLiteral("K47M-Mixer"));
    QVERIFY(!boxes.boxes().at(0).hasParent);

    // The bytes are hexadecimal: after f6 come the source, 0x20 = 32, and the target, 0x22 = 34.
    // One frame stands for the whole copy; the fields are not sent one by one.
    QCOMPARE(sentFrames(*m_spy), framesFor({"f6 20 22"}, FirstSeq));
    QCOMPARE(dst.fader, 100);
    QCOMPARE(dst.mute, 127);
    QCOMPARE(dst.pfl, 0);
    // Words 0, 1 and 5 are the three fields the target keeps; the other words must equal the
    // source, switches and routing included.
    for (int i = 0; i < recordWordCount<OutputChannelRecord>(); ++i) {
        if (i == 0 || i == 1 || i == 5)
            continue;
        QCOMPARE(word(2, i), word(0, i));
    }
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("编组输出1"));
}

void TestOutputView::copyWithoutLoadIsRefused()
{
    // Also the shown group's own, disabled entry triggered from code.
    copyActions().at(1)->trigger();
    show(5);
    copyActions().at(5)->trigger();
    QCOMPARE(sentFrames(*m_spy), QStringList());
    // Another page's action is no target.
    QAction stranger(QStringLiteral("x"), nullptr);
    // The slot is called by name with an action outside the menu, which no click could do, so the
    // page has to recognise its own actions.
    QMetaObject::invokeMethod(m_view, "CopyMenu_slot", Q_ARG(QAction *, &stranger));
    QCOMPARE(sentFrames(*m_spy), QStringList());
}

void TestOutputView::copyActionFollowsGroup()
{
    QCOMPARE(copyActions().at(0)->text(), QStringLiteral("复制到编组1"));
    QCOMPARE(copyActions().at(7)->text(), QStringLiteral("复制到编组8"));
    // Two loads in a row: the second must enable the entry that the first one disabled.
    show(1);
    show(3);
    QVERIFY(copyActions().at(1)->isEnabled());
    QVERIFY(!copyActions().at(3)->isEnabled());
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("编组输出4"));
}

// ---- title -------------------------------------------------------------------------------

void TestOutputView::mixMark()
{
    // Flags are indexed by output from 0, so 2 belongs to the third group. Set before the load,
    // the mark appears together with the title.
    outputLinked[2] = 1;
    show(2);
    auto *title = w<QLabel>("label_title");
    QCOMPARE(title->text(), QStringLiteral("编组输出3(MIX)"));
    QCOMPARE(title->styleSheet(), QString::fromUtf8(outputsheets::mixed));
    outputLinked[2] = 0;
    // A flag that changes after the load is picked up by this call, which sets both the title text
    // and its style sheet.
    m_view->updateMixLabel();
    QCOMPARE(title->text(), QStringLiteral("编组输出3"));
    QCOMPARE(title->styleSheet(), QString::fromUtf8(outputsheets::plain));
    // Another group's flag does not mark this one.
    outputLinked[3] = 1;
    m_view->updateMixLabel();
    QCOMPARE(title->text(), QStringLiteral("编组输出3"));
    QCOMPARE(title->font().pointSize(), 12);
    QCOMPARE(sentFrames(*m_spy), QStringList());
}

// ---- echoes ------------------------------------------------------------------------------

void TestOutputView::echoes_data()
{
    // Row order is parameter, sub-index, record word, stored value, widget, expected text and
    // expected chart point. The point is the band number from 0, 100 for the high-pass or 200 for
    // the low-pass; -1 leaves the chart unchecked. Texts show converted values: gain 200 reads 8.0
    // as (200 - 120) / 10, and a delay of 50 reads 20.0ms at 0.4 ms a step.
    EchoRow::addColumns();
    QTest::newRow("high-pass frequency") << 4 << 0 << 6 << 1000 << "label_LCut"
                                         << QString::number(freqIndexToHz(1000)) + "Hz" << 100;
    QTest::newRow("low-pass frequency") << 5 << 0 << 7 << 2500 << "label_HCut"
                                        << QString::number(freqIndexToHz(2500)) + "Hz" << 200;
    QTest::newRow("high-pass type") << 6 << 0 << 8 << 5 << "comboBox_L" << "Bessel-24dB" << -1;
    QTest::newRow("low-pass type") << 7 << 0 << 9 << 0 << "comboBox_H" << "Bypass" << -1;
    QTest::newRow("equaliser off") << 8 << 0 << 10 << 1 << "toolButton_eq_sw" << "关" << -1;
    QTest::newRow("band 4 gain") << 9 << 3 << 14 << 200 << "lineEdit_EQ_DB4" << "8.0" << 3;
    QTest::newRow("band 15 Q") << 9 << 14 << 40 << 45 << "doubleSpinBox_Q15" << "4.5" << 14;
    QTest::newRow("compressor on") << 10 << 0 << 63 << 127 << "toolButton_comp_sw" << "开" << -1;
    QTest::newRow("threshold") << 11 << 0 << 59 << 40 << "label_Limiter" << thresholdText(40) << -1;
    QTest::newRow("release") << 11 << 0 << 62 << 99 << "label_release" << "99ms" << -1;
    QTest::newRow("delay") << 14 << 0 << 57 << 50 << "label_Delay" << "20.0ms" << -1;
    QTest::newRow("right delay") << 14 << 1 << 58 << 25 << "label_Delay_R" << "10.0ms" << -1;
    QTest::newRow("route R") << 18 << 1 << 66 << 127 << "toolButton_to_R" << "on" << -1;
    QTest::newRow("route L") << 18 << 0 << 65 << 0 << "toolButton_to_L" << "off" << -1;
    QTest::newRow("frequency shift") << 23 << 0 << 64 << 3 << "label_MF" << "FB3" << -1;
    QTest::newRow("phase") << 24 << 0 << 56 << 127 << "toolButton_Phase" << "反相" << -1;
}

void TestOutputView::echoes()
{
    const auto [param, sub, wordIndex, value, widget, shown, selected] = EchoRow::fetch();
    show(1);
    const QString delayBefore = w<QLabel>("label_Delay")->text();
    word(1, wordIndex) = value;
    echo(param, 33, sub);

    QObject *target = m_view->findChild<QObject *>(widget);
    // The route buttons show their state by style sheet and not by caption, so for them the text
    // is replaced with on or off.
    QString text = pageevents::shownText(target);
    if (auto *button = qobject_cast<QToolButton *>(target); button && widget.startsWith(QLatin1String("toolButton_to_")))
        text = button->styleSheet() == pagestyle::switchOn ? QStringLiteral("on") : QStringLiteral("off");
    QCOMPARE(text, shown);
    if (selected >= 0)
        QCOMPARE(m_chart->selectedPoint(), selected);
    // The right-hand delay never reaches the one delay row.
    if (param == 14 && sub == 1)
        QCOMPARE(w<QLabel>("label_Delay")->text(), delayBefore);
    QCOMPARE(sentFrames(*m_spy), QStringList());
    // The guard is set again: the user's next move sends.
    auto *slider = w<MSlider>("horizontalSlider_DB1");
    focus(slider);
    QTest::keyClick(slider, Qt::Key_Up);
    QCOMPARE(m_spy->count(), 1);
}

void TestOutputView::echoesIgnored_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("sub");
    // The first number is the selected channel, the rest describe the echo; the page shows channel
    // 33. Bands run from 0 to 14 and sides from 0 to 1, so 15, -1 and 2 lie just outside.
    // Parameters 16 and 3 must leave the page as it is.
    QTest::newRow("another group") << 33 << 8 << 34 << 0;
    QTest::newRow("page not on screen") << 31 << 8 << 33 << 0;
    QTest::newRow("band 15") << 33 << 9 << 33 << 15;
    QTest::newRow("band -1") << 33 << 9 << 33 << -1;
    QTest::newRow("delay side 2") << 33 << 14 << 33 << 2;
    QTest::newRow("route side 2") << 33 << 18 << 33 << 2;
    QTest::newRow("balance") << 33 << 16 << 33 << 0;
    QTest::newRow("fader") << 33 << 3 << 33 << 0;
}

void TestOutputView::echoesIgnored()
{
    QFETCH(int, selected);
    QFETCH(int, param);
    QFETCH(int, channel);
    QFETCH(int, sub);
    show(1);
    // Set after show(), which would otherwise overwrite it.
    selectedChannel = selected;
    output[1].eqOn = 1;
    output[2].eqOn = 1;
    // The records now differ from what the page shows, so a refresh would be visible: delay 99
    // against the 11 on screen, left route 0 against on, first gain 0 against 101.
    for (OutputChannelRecord &r : output) {
        r.delayL = 99;
        r.routeL = 0;
        r.routeR = 127;
        r.eqGain[0] = 0;
    }
    const QString eqText = w<QToolButton>("toolButton_eq_sw")->text();
    echo(param, channel, sub);
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), eqText);
    QCOMPARE(w<QSlider>("horizontalSlider_Delay")->value(), 11);
    QCOMPARE(w<QToolButton>("toolButton_to_L")->styleSheet(), pagestyle::switchOn);
    QCOMPARE(w<MSlider>("horizontalSlider_DB1")->value(), 101);
    QCOMPARE(sentFrames(*m_spy), QStringList());
}

// A cut-frequency echo on the group page. The high cut takes one
// step more before its slider is set: the handle moves to the frequency of
// the slider's position, 20 × 1000^(980 / 1000) = 17419.16 Hz for a stored
// 17450 Hz (position 980.26), which stands at position 979.998, so the
// slider shows 979; the label keeps the stored frequency. The low cut takes
// no such step.
void TestOutputView::cutEchoPlacesSliderAndHandle_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("handleHz");
    // Step index 2600 is 17450 Hz.
    QTest::newRow("high cut 17450 Hz") << 5 << 7 << "horizontalSlider_HCut" << "label_HCut" << 200 << 979 << 17419.0f;
    QTest::newRow("low cut 17450 Hz") << 4 << 6 << "horizontalSlider_LCut" << "label_LCut" << 100 << 980 << 17450.0f;
}

void TestOutputView::cutEchoPlacesSliderAndHandle()
{
    QFETCH(int, param);
    QFETCH(int, wordIndex);
    QFETCH(QString, slider);
    QFETCH(QString, label);
    QFETCH(int, point);
    QFETCH(int, position);
    QFETCH(float, handleHz);
    // Pins the conversion the rows are built on, so a changed step table fails here and not at the
    // slider checks.
    QCOMPARE(freqIndexToHz(2600), 17450);
    show(1);
    word(1, wordIndex) = 2600;
    echo(param, 33, 0);

    QCOMPARE(w<MSlider>(qPrintable(slider))->value(), position);
    QCOMPARE(w<QLabel>(qPrintable(label))->text(), QStringLiteral("17450Hz"));
    QCOMPARE(m_chart->selectedPoint(), point);
    // QCOMPARE on floats allows about one part in 100000, some 0.17 Hz here. So 17419.0 matches a
    // handle at 17419.16 but not one left at 17450.
    QCOMPARE(m_chart->eqData().cutFreq[point == 100 ? 0 : 1], handleHz);
    // The slider stands where the handle is.
    QCOMPARE(m_chart->cutSliderValue(point == 100 ? 0 : 1), position);
    // Nothing goes back, and the stored frequency stays.
    QCOMPARE(word(1, wordIndex), 2600);
    QCOMPARE(sentFrames(*m_spy), QStringList());
}

// ---- languages --------------------------------------------------------------------------

void TestOutputView::languages_data()
{
    // The texts stand in the order in which languages() collects them: title, copy button,
    // thirteen labels, three switches, then the first and last copy entries. A name added there
    // needs its text at the same place in both rows.
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Chinese") << ":/translations/ch.qm"
                             << QStringList{"编组输出8(MIX)", "复制", "均衡器", "压限器", "增益(dB)：", "频率(Hz)：",
                                            "Q：", "启动时间：", "压缩比率：", "释放时间：", "压缩阀值：", "高通：",
                                            "低通：", "移频：", "延时：", "关", "开", "反相", "复制到编组1",
                                            "复制到编组8"};
    QTest::newRow("English") << ":/translations/en.qm"
                             << QStringList{"SUB8(MIX)", "COPY", "EQ", "COMP", "Gain(dB)：", "Freq(Hz)：", "Q：",
                                            "AttackTime：", "LimitRatio：", "ReleaseTime：", "LimitLevel：", "HPF：",
                                            "LPF：", "FEBK：", "Delay：", "OFF", "ON", "反相", "CopyToSUB1",
                                            "CopyToSUB8"};
}

void TestOutputView::languages()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, texts);
    // These flags put the mix mark, an off text and an on text on the page, so changing captions
    // are covered as well as fixed labels.
    outputLinked[7] = 1;
    output[7].eqOn = 1;
    output[7].compOn = 127;
    output[7].phase = 127;
    show(7);
    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    QCoreApplication::installTranslator(&translator);
    // Installing a translator posts the language change to the windows, so it has to be delivered
    // by hand before the texts can be read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // A second change: still one menu, the own entry still disabled.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Objects released with deleteLater() go away when this event is delivered. Without it a
    // replaced menu could still be counted among the children below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList got;
    for (const char *name : {"label_title", "toolButton_Copy", "label_T_EQ", "label_T_COMP", "label_T_GAIN",
                             "label_T_FREQ", "label_T_Q", "label_T_ATTACK", "label_T_RATIO", "label_T_RELEASE",
                             "label_T_LIMIT", "label_T_HPF", "label_T_LPF", "label_T_MF", "label_T_DELAY",
                             "toolButton_eq_sw", "toolButton_comp_sw", "toolButton_Phase"}) {
        // The names cover labels and tool buttons, so the lookup goes through QObject and the cast
        // decides. A name added to the list must belong to one of these two classes, since the
        // second cast is used unchecked.
        QObject *o = m_view->findChild<QObject *>(QLatin1String(name));
        got << (qobject_cast<QLabel *>(o) ? qobject_cast<QLabel *>(o)->text() : qobject_cast<QToolButton *>(o)->text());
    }
    got << copyActions().at(0)->text() << copyActions().at(7)->text();
    QCOMPARE(got, texts);
    QCOMPARE(m_view->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(copyActions().at(i)->isEnabled(), i != 7);
    // The next load re-texts the phase button too; the form's own texts stay.
    show(7);
    QCOMPARE(w<QToolButton>("toolButton_Phase")->text(), QStringLiteral(" 180 °"));
    QCOMPARE(m_view->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(w<QLabel>("label_18")->text(), QStringLiteral("1"));
    QCOMPARE(w<MComboBox>("comboBox_L")->itemText(4), QStringLiteral("Bwoth-24dB"));
    QCOMPARE(sentFrames(*m_spy), QStringList());
    // The translator is a local object, so it is taken out and the change delivered while both it
    // and the page still exist.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

K47M_TEST_MAIN(TestOutputView)
#include "tst_outputview.moc"

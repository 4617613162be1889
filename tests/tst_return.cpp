/*
 * Drives two mixer pages inside a fresh host window for every test and checks both directions of
 * their traffic. On the way out, a click or key press changes a word of the channel's record in
 * MixerModel and the page emits a frame, which a signal spy records for comparison with the
 * expected bytes. On the way back, the test writes the model first and then calls the page's echo
 * slot, which has to redraw from the model without sending. Both directions depend on show(),
 * which selects the channel, loads the page, empties the spies and resets the frame numbering.
 */
#include "pages/input/digital/DigitalView.h"
#include "pages/shared/PageStyles.h"
#include "pages/input/return/Return.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"
#include "support/LanguageScope.h"
#include "support/PageEvents.h"
#include "support/PageHost.h"
#include "support/SentFrames.h"
#include "support/SwitchClicks.h"
#include "support/TestMain.h"
#include "widgets/Chartview.h"
#include "widgets/MSlider.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <memory>

// The digital input page (channel 26) and the effect return page (27):
// real clicks and key presses on shown pages, the frames they send, the
// echoes they follow and their texts in both languages.

using namespace MixerModel;
using MixerChannel::Digital;
using MixerChannel::FxReturn;

namespace {
// Number of the first frame a page sends after show(); expected frames are built from the same
// start, so the numbering is checked along with the bodies.
constexpr int FirstSeq = 10;

// Returns a reference into the record seen as a row of ints, so tests can write through it as well
// as read. The data rows rely on the order of the record's fields: word 42 is pan, 51 and 52 are
// main left and right, and 53 to 60 are the eight groups. Moving a field in the record means
// renumbering these rows.
int &word(int ch, int index) { return recordWords(input[ch])[index]; }
}

// The fixture for both pages. Expected bodies are hex text: the parameter, the channel (1A is 26,
// 1B is 27), a sub-index where the parameter has one, then the value. So "13 1A 02 7F" is
// parameter 19, channel 26, third group, 127.
class TestDigitalAndReturn : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this pair around every test function and every data row, so model changes made
    // by one row don't reach the next.
    void init();
    void cleanup();

    void digitalLoadsAndSendsNothing();
    void digitalRefusesOtherChannels();
    void digitalSwitches_data();
    void digitalSwitches();
    void digitalSliders_data();
    void digitalSliders();
    void digitalEqualiser();
    void digitalEchoes_data();
    void digitalEchoes();
    void digitalEchoesIgnoredElsewhere();
    void digitalLanguages();

    void returnLoads();
    void returnRefusedBeforeLoadIsInert();
    void returnSwitches_data();
    void returnSwitches();
    void returnPhaseToggles();
    void returnEqSwitchIs108();
    void returnEchoes();
    void returnLanguages();

private:
    template <typename T>
    T *w(QWidget *page, const char *name) const
    {
        return pageevents::child<T>(page, QLatin1String(name));
    }
    // Carries no value: the page has to fetch that from the model, so tests change the model
    // before calling this.
    void echo(QObject *page, int param, int ch, int sub)
    {
        // A failed check here leaves only this helper. The test is marked as failed, but its
        // remaining lines still run.
        QVERIFY2(pageevents::echo(page, param, ch, sub), "the echo reached no setSynchronized slot");
    }
    // Opens one page and hides the other, as the application would for a channel change. The spies
    // must exist before the first call.
    void show(QWidget *page, int ch)
    {
        m_digital->setVisible(page == m_digital);
        m_return->setVisible(page == m_return);
        // Pages compare this with their own channel before following an echo, so it has to change
        // together with the visible page.
        selectedChannel = ch;
        if (page == m_digital)
            m_digital->setChannel(ch);
        else
            m_return->setChannel(ch);
        // Clearing after the load means that anything sent while loading is not seen by the test.
        // A test about silent loading has to load once more itself.
        m_digitalSpy->clear();
        m_returnSpy->clear();
        // One less than FirstSeq, because the number advances before a frame is built: set to 9,
        // the next frame carries 10.
        setFrameSequence(FirstSeq - 1);
    }

    // The host supplies the chart and both pages. The plain pointers below are set again by each
    // init() and are good only until cleanup().
    std::unique_ptr<PageHost> m_host;
    Chartview *m_chart = nullptr;
    DigitalView *m_digital = nullptr;
    Return *m_return = nullptr;
    std::unique_ptr<QSignalSpy> m_digitalSpy;
    std::unique_ptr<QSignalSpy> m_returnSpy;
};

// The model is filled before the pages are created and loaded, and the spies are created before
// show() clears them. Only the digital page is loaded here, so return tests call show() for their
// own page.
void TestDigitalAndReturn::init()
{
    clear();
    // Both channels get equal, non-zero values, so a control that reads the wrong field tends to
    // show. Gains are tenths of a dB around 120 (200 shows 8.0), pan is centred at 100, the
    // threshold is dB plus 50 (40 shows -10.0dB) and an auxiliary send of 190 is 0dB.
    for (int c : {26, 27}) {
        InputChannelRecord &r = input[c];
        for (int b = 0; b < 4; ++b) {
            r.eqGain[b] = 120;
            r.eqQ[b] = 10;
            r.eqFreq[b] = 500;
        }
        // Frequencies are table indexes, not hertz; freqIndexToHz() turns them into what the
        // labels show.
        r.hpfFreq = 100;
        r.lpfFreq = 2000;
        r.compThreshold = 40;
        r.compRatio = 30;
        r.compAttack = 10;
        r.compRelease = 50;
        r.pan = 100;
        r.auxSend[0] = 190;
        r.routeL = 127;
        r.phase = 0;
    }
    m_host = std::make_unique<PageHost>(QSize(1000, 620), false);
    m_chart = m_host->chart();
    m_digital = m_host->add<DigitalView>();
    m_return = m_host->add<Return>();
    QVERIFY(m_host->show());
    m_digitalSpy = frameSpy(m_digital);
    m_returnSpy = frameSpy(m_return);
    show(m_digital, Digital);
}

void TestDigitalAndReturn::cleanup()
{
    m_digitalSpy.reset();
    m_returnSpy.reset();
    m_host.reset();
}

// ---- digital ---------------------------------------------------------------------------

void TestDigitalAndReturn::digitalLoadsAndSendsNothing()
{
    QCOMPARE(w<QLabel>(m_digital, "label_title")->text(), QStringLiteral("数字通道"));
    QCOMPARE(w<QLabel>(m_digital, "label_PAN")->text(), QStringLiteral("L = R "));
    QCOMPARE(w<QLabel>(m_digital, "label_AUX1_VOL")->text(), QStringLiteral("0dB"));
    QCOMPARE(w<QLabel>(m_digital, "label_ratio")->text(), QStringLiteral("30%"));
    QCOMPARE(w<QLabel>(m_digital, "label_Limiter")->text(), QStringLiteral("-10.0dB"));
    QCOMPARE(w<QToolButton>(m_digital, "toolButton_to_L")->styleSheet(), pagestyle::routeOn);
    QCOMPARE(w<QToolButton>(m_digital, "toolButton_comp_sw")->text(), QStringLiteral("关"));
    QCOMPARE(m_chart->selectedPoint(), -1);
    // Loaded again because show() has just emptied the spy; only from here on would a frame sent
    // by loading or redrawing be counted.
    m_digital->setChannel(Digital);
    m_digital->updateChart();
    m_digital->chartSizeChanged();
    QCOMPARE(m_digitalSpy->count(), 0);
}

void TestDigitalAndReturn::digitalRefusesOtherChannels()
{
    // A pan of 0 would read "L 100%", so the centred text below proves that channel 25 was not
    // loaded.
    input[25].pan = 0;
    for (int ch : {-1, 24, 25, 27, 42})
        m_digital->setChannel(ch);
    QCOMPARE(w<QLabel>(m_digital, "label_PAN")->text(), QStringLiteral("L = R "));
    // Still live on channel 26.
    QTest::mouseClick(w<QToolButton>(m_digital, "toolButton_to_R"), Qt::LeftButton);
    QCOMPARE(sentFrames(*m_digitalSpy), framesFor({"12 1A 01 7F"}, FirstSeq));

    // A page whose only setChannel() was refused has no channel. Clicks, slider moves and echoes
    // must then leave both the model and the link alone, although the echo does reach its slot.
    DigitalView fresh(m_chart, m_host->window());
    QSignalSpy spy(&fresh, &DigitalView::CommunicationWrite);
    fresh.setChannel(25);
    fresh.findChild<QToolButton *>("toolButton_to_R")->click();
    fresh.findChild<MSlider *>("horizontalSlider_ratio")->setValue(5);
    echo(&fresh, PidPan, Digital, 0);
    QCOMPARE(spy.count(), 0);
    // Unchanged since the click on the loaded page above.
    QCOMPARE(input[Digital].routeR, 127);
}

// Values are the words expected after the click. Groups start at word 53, so the third is word 55
// with sub-index 02 in the frame.
void TestDigitalAndReturn::digitalSwitches_data()
{
    switchclicks::addColumns();
    QTest::newRow("main left off") << "toolButton_to_L" << 51 << 0 << pagestyle::routeOff << "L" << "12 1A 00 00";
    QTest::newRow("sub3 on") << "toolButton_to_SUB3" << 55 << 127 << pagestyle::routeOn << "SUB3" << "13 1A 02 7F";
    QTest::newRow("compressor on") << "toolButton_comp_sw" << 39 << 127 << QString::fromLatin1(OnButtonStyle) << "开" << "0A 1A 7F";
    QTest::newRow("aux2 post") << "toolButton_auxiliary_Fader2" << 48 << 127 << QString::fromLatin1(PostButtonStyle) << "推子后" << "15 1A 01 7F";
    // The equaliser word is inverted compared with the other switches: 1 means off, so the click
    // stores 1 and the button turns to its off style.
    QTest::newRow("eq off") << "toolButton_eq_sw" << 9 << 1 << QString::fromLatin1(OffButtonStyle) << "关" << "08 1A 01";
    QTest::newRow("band 4 peak") << "toolButton_pass5" << 26 << 0 << pagestyle::shapeSelected << "P" << "0F 1A 01 00";
}

void TestDigitalAndReturn::digitalSwitches()
{
    switchclicks::click(m_digital, *m_digitalSpy, Digital, FirstSeq);
}

// Home and End go to the ends of a slider's range, which pins the ranges too: 56 is the highest
// threshold and reads +6.0dB, as 56 - 50.
void TestDigitalAndReturn::digitalSliders_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("body");
    QTest::newRow("pan right") << "horizontalSlider_Pan" << int(Qt::Key_End) << 42 << 200 << "label_PAN" << "R 100%" << "10 1A C8";
    // The four compressor values travel together, so moving one slider sends them all. Here 28 00
    // 0A 32 is threshold 40, the new ratio 0, attack 10 and release 50.
    QTest::newRow("ratio") << "horizontalSlider_ratio" << int(Qt::Key_Home) << 36 << 0 << "label_ratio" << "0%" << "0B 1A 28 00 0A 32";
    QTest::newRow("threshold top") << "horizontalSlider_Limiter" << int(Qt::Key_End) << 35 << 56 << "label_Limiter" << "+6.0dB" << "0B 1A 38 1E 0A 32";
    // A page step moves this slider by just one, from 10 to 11.
    QTest::newRow("attack page up") << "horizontalSlider_Start_time" << int(Qt::Key_PageUp) << 37 << 11 << "label_Start_time" << "11ms" << "0B 1A 28 1E 0B 32";
    QTest::newRow("aux1 off") << "horizontalSlider_AUX1_VOL_SEND" << int(Qt::Key_Home) << 49 << 0 << "label_AUX1_VOL" << "- ∞" << "14 1A 00 00";
}

void TestDigitalAndReturn::digitalSliders()
{
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(int, wordIndex);
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, body);
    auto *s = w<MSlider>(m_digital, slider.toLatin1());
    s->setFocus();
    QTest::keyClick(s, Qt::Key(key));
    QCOMPARE(word(Digital, wordIndex), value);
    QCOMPARE(w<QLabel>(m_digital, label.toLatin1())->text(), text);
    QCOMPARE(sentFrames(*m_digitalSpy), framesFor({body}, FirstSeq));
}

void TestDigitalAndReturn::digitalEqualiser()
{
    auto *slider = w<MSlider>(m_digital, "horizontalSlider_DB3");
    slider->setFocus();
    // Focusing a band's slider selects its point on the chart. Points count from 0, so the third
    // band is point 2.
    QCOMPARE(m_chart->selectedPoint(), 2);
    QTest::keyClick(slider, Qt::Key_Up);
    QCOMPARE(input[Digital].eqGain[2], 121);
    // A drag on the chart arrives in real units and is converted to model units: 3.0 dB becomes
    // 120 + 30 = 150 (96), Q 0.7 becomes 7, and 1000 Hz becomes index 471 (01 D7). The last member
    // is the band, counted from 0.
    m_digital->chartValueChanged(GEQ_Param{3.0f, 0.7f, 1000, 1});
    QCOMPARE(input[Digital].eqQ[1], 7);
    const QString band = "09 1A 01 07 96 01 D7";
    // The key press sends band 2 with Q 10, gain 121 (79) and frequency 500 as 01 F4, high byte
    // first. The single chart change sends its band three times, and the comparison depends on
    // that count.
    QCOMPARE(sentFrames(*m_digitalSpy), framesFor({"09 1A 02 0A 79 01 F4", band, band, band}, FirstSeq));
    w<MSlider>(m_digital, "horizontalSlider_HCut")->setFocus();
    // The cut filters have no band number; the high cut uses the point number 200 instead.
    QCOMPARE(m_chart->selectedPoint(), 200);
}

// The parameter is decimal here but hexadecimal in the frame bodies, so 18 here is 12 there.
// Several rows expect the old text although the model has changed: they prove that the page
// ignored the echo.
void TestDigitalAndReturn::digitalEchoes_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("shown");
    QTest::newRow("10 comp on") << 10 << 26 << 0 << 39 << 127 << "toolButton_comp_sw" << QByteArray("text") << QVariant("开");
    QTest::newRow("11 comp values") << 11 << 26 << 0 << 37 << 40 << "label_Start_time" << QByteArray("text") << QVariant("40ms");
    // Pan is followed whatever channel the echo names, but the page still shows its own record: 80
    // is 20 below the centre.
    QTest::newRow("16 pan, any channel") << 16 << 5 << 0 << 42 << 80 << "label_PAN" << QByteArray("text") << QVariant("L 20%");
    QTest::newRow("18 right") << 18 << 26 << 1 << 52 << 127 << "toolButton_to_R" << QByteArray("styleSheet") << QVariant(pagestyle::routeOn);
    QTest::newRow("19 group 8") << 19 << 26 << 7 << 60 << 127 << "toolButton_to_SUB8" << QByteArray("styleSheet") << QVariant(pagestyle::routeOn);
    QTest::newRow("20 aux, sub 1") << 20 << 26 << 1 << 49 << 250 << "label_AUX1_VOL" << QByteArray("text") << QVariant("+10.0dB");
    QTest::newRow("21 pre/post") << 21 << 26 << 0 << 47 << 127 << "toolButton_auxiliary_Fader1" << QByteArray("text") << QVariant("推子后");
    QTest::newRow("9 band") << 9 << 26 << 1 << 11 << 200 << "lineEdit_EQ_DB2" << QByteArray("text") << QVariant("8.0");
    // Unlike pan, a band echo must name channel 26. The gain in the model is already 200, yet the
    // field keeps 0.0.
    QTest::newRow("9 band, other channel") << 9 << 25 << 1 << 11 << 200 << "lineEdit_EQ_DB2" << QByteArray("text") << QVariant("0.0");
    QTest::newRow("9 fifth band") << 9 << 26 << 4 << 14 << 200 << "lineEdit_EQ_DB4" << QByteArray("text") << QVariant("0.0");
    // Groups run from 0 to 7. Word 53 is switched on so that an index of 8 wrongly treated as the
    // first group would light that button.
    QTest::newRow("19 group out of range") << 19 << 26 << 8 << 53 << 127 << "toolButton_to_SUB1" << QByteArray("styleSheet") << QVariant(pagestyle::routeOff);
    QTest::newRow("25 gain, not here") << 25 << 26 << 0 << 42 << 0 << "label_PAN" << QByteArray("text") << QVariant("L = R ");
}

void TestDigitalAndReturn::digitalEchoes()
{
    QFETCH(int, param);
    QFETCH(int, ch);
    QFETCH(int, sub);
    QFETCH(int, wordIndex);
    QFETCH(int, value);
    QFETCH(QString, widget);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, shown);
    // Written behind the page's back, so that the widget can only change through the echo that
    // follows.
    word(Digital, wordIndex) = value;
    echo(m_digital, param, ch, sub);
    QCOMPARE(w<QWidget>(m_digital, widget.toLatin1())->property(property.constData()).toString(),
             shown.toString());
    // Following an echo must not send anything; a page that answered one would start an endless
    // exchange with the mixer.
    QCOMPARE(m_digitalSpy->count(), 0);
}

void TestDigitalAndReturn::digitalEchoesIgnoredElsewhere()
{
    // The page is still visible and loaded; only the selected channel differs, which is enough for
    // it to ignore the echo.
    selectedChannel = 27;
    input[Digital].pan = 0;
    echo(m_digital, PidPan, Digital, 0);
    QCOMPARE(w<QLabel>(m_digital, "label_PAN")->text(), QStringLiteral("L = R "));
    // Opened again, the page shows the model.
    show(m_digital, Digital);
    QCOMPARE(w<QLabel>(m_digital, "label_PAN")->text(), QStringLiteral("L 100%"));
    QCOMPARE(m_digitalSpy->count(), 0);
}

void TestDigitalAndReturn::digitalLanguages()
{
    input[Digital].compOn = 127;
    // Loads the page again with the compressor on, so that the translated switch text below is
    // that of the on state.
    show(m_digital, Digital);
    LanguageScope english("en");
    QVERIFY(english.isLoaded());
    QCOMPARE(w<QLabel>(m_digital, "label_title")->text(), QStringLiteral("DIGITAL"));
    QCOMPARE(w<QLabel>(m_digital, "label_Limit_T")->text(), QStringLiteral("LimitLevel："));
    QCOMPARE(w<QLabel>(m_digital, "label_Ratio_T")->text(), QStringLiteral("LimitRatio："));
    QCOMPARE(w<QLabel>(m_digital, "label_GAIN_T")->text(), QStringLiteral("Gain(dB)："));
    QCOMPARE(w<QLabel>(m_digital, "label_Q_T")->text(), QStringLiteral("Q："));
    QCOMPARE(w<QToolButton>(m_digital, "toolButton_comp_sw")->text(), QStringLiteral("ON"));
    QCOMPARE(w<QToolButton>(m_digital, "toolButton_auxiliary_Fader1")->text(), QStringLiteral("Pre"));
    english.end();

    LanguageScope chinese("ch");
    QVERIFY(chinese.isLoaded());
    QCOMPARE(w<QLabel>(m_digital, "label_Limit_T")->text(), QStringLiteral("压缩阀值："));
    QCOMPARE(w<QLabel>(m_digital, "label_Ratio_T")->text(), QStringLiteral("压缩比率："));
    QCOMPARE(w<QLabel>(m_digital, "label_Q_T")->text(), QStringLiteral("Q："));
    QCOMPARE(w<QLabel>(m_digital, "label_GAIN_T")->text(), QStringLiteral("增益(dB):"));

    // Before its first load a page sets its title and captions only.
    DigitalView fresh(m_chart, m_host->window());
    // This page was created after the language was loaded, so it is handed the change event
    // directly. sendEvent() returns only once the page has handled it.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&fresh, &change);
    QCOMPARE(fresh.findChild<QLabel *>("label_Limit_T")->text(), QStringLiteral("压缩阀值："));
    QCOMPARE(fresh.findChild<QToolButton *>("toolButton_comp_sw")->text(), QStringLiteral("开"));
    chinese.end();
    QCOMPARE(m_digitalSpy->count(), 0);
}

// ---- return ----------------------------------------------------------------------------

void TestDigitalAndReturn::returnLoads()
{
    input[FxReturn].phase = 127;
    show(m_return, FxReturn);
    QCOMPARE(w<QLabel>(m_return, "label_title")->text(), QStringLiteral("返回通道"));
    QCOMPARE(w<QToolButton>(m_return, "toolButton_Phase")->text(), QStringLiteral("反相"));
    // Phase styles run against the value: 127 is reversed and takes the off style, while 0 is
    // normal and takes the on style.
    QCOMPARE(w<QToolButton>(m_return, "toolButton_Phase")->styleSheet(), pagestyle::switchOff);
    QCOMPARE(w<QToolButton>(m_return, "toolButton_to_L")->styleSheet(), pagestyle::routeOn);
    QCOMPARE(w<QLabel>(m_return, "label_HCut")->text(), QStringLiteral("%1Hz").arg(freqIndexToHz(2000)));
    QCOMPARE(m_returnSpy->count(), 0);
}

void TestDigitalAndReturn::returnRefusedBeforeLoadIsInert()
{
    Return fresh(m_chart, m_host->window());
    QSignalSpy spy(&fresh, &Return::CommunicationWrite);
    // This page accepts channel 27 only, so it stays unloaded. Had it been live, the click would
    // have set routeL to 0 and the chart change would have raised the gain from 120 to 150.
    fresh.setChannel(26);
    QTest::mouseClick(fresh.findChild<QToolButton *>("toolButton_to_L"), Qt::LeftButton);
    fresh.chartValueChanged(GEQ_Param{3.0f, 1.0f, 1000, 1});
    QCOMPARE(spy.count(), 0);
    QCOMPARE(input[FxReturn].routeL, 127);
    QCOMPARE(input[FxReturn].eqGain[1], 120);
}

// The parameters are the same as on the digital page, with 1B for channel 27. The eighth group is
// word 53 + 7 = 60, with sub-index 07.
void TestDigitalAndReturn::returnSwitches_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("body");
    QTest::newRow("main left off") << "toolButton_to_L" << 51 << 0 << "12 1B 00 00";
    QTest::newRow("main right on") << "toolButton_to_R" << 52 << 127 << "12 1B 01 7F";
    QTest::newRow("sub8 on") << "toolButton_to_SUB8" << 60 << 127 << "13 1B 07 7F";
    // For a band's shape 127 is shelf and 0 is peak; word 25 and sub-index 00 belong to the first
    // of the shape switches.
    QTest::newRow("band 1 shelf") << "toolButton_ls1" << 25 << 127 << "0F 1B 00 7F";
}

void TestDigitalAndReturn::returnSwitches()
{
    QFETCH(QString, button);
    QFETCH(int, wordIndex);
    QFETCH(int, value);
    QFETCH(QString, body);
    show(m_return, FxReturn);
    QTest::mouseClick(w<QToolButton>(m_return, button.toLatin1()), Qt::LeftButton);
    QCOMPARE(word(FxReturn, wordIndex), value);
    QCOMPARE(sentFrames(*m_returnSpy), framesFor({body}, FirstSeq));
}

// Two clicks must return to the starting state and send one frame each, numbered 10 and 11.
void TestDigitalAndReturn::returnPhaseToggles()
{
    show(m_return, FxReturn);
    auto *phase = w<QToolButton>(m_return, "toolButton_Phase");
    QTest::mouseClick(phase, Qt::LeftButton);
    QCOMPARE(input[FxReturn].phase, 127);
    QCOMPARE(phase->text(), QStringLiteral("反相"));
    QCOMPARE(phase->styleSheet(), pagestyle::switchOff);
    QTest::mouseClick(phase, Qt::LeftButton);
    QCOMPARE(input[FxReturn].phase, 0);
    QCOMPARE(phase->text(), QStringLiteral("正相"));
    QCOMPARE(phase->styleSheet(), pagestyle::switchOn);
    QCOMPARE(sentFrames(*m_returnSpy), framesFor({"18 1B 7F", "18 1B 00"}, FirstSeq));
}

void TestDigitalAndReturn::returnEqSwitchIs108()
{
    show(m_return, FxReturn);
    auto *button = w<QToolButton>(m_return, "toolButton_eq_sw");
    QTest::mouseClick(button, Qt::LeftButton);
    // Here too 1 stands for off, in the model as in the frame, despite the field's name.
    QCOMPARE(input[FxReturn].eqOn, 1);
    QCOMPARE(button->text(), QStringLiteral("关"));
    QCOMPARE(sentFrames(*m_returnSpy), framesFor({"08 1B 01"}, FirstSeq));
}

// Echoes differ in how strictly they check the channel: phase must name channel 27, while group
// and high-pass type are followed even when they name channel 3.
void TestDigitalAndReturn::returnEchoes()
{
    show(m_return, FxReturn);
    input[FxReturn].phase = 127;
    // The model already holds 127, so the unchanged text shows that the echo for channel 5 was
    // dropped.
    echo(m_return, PidPhase, 5, 0);
    QCOMPARE(w<QToolButton>(m_return, "toolButton_Phase")->text(), QStringLiteral("正相"));
    echo(m_return, PidPhase, FxReturn, 0);
    QCOMPARE(w<QToolButton>(m_return, "toolButton_Phase")->text(), QStringLiteral("反相"));
    input[FxReturn].routeSub[7] = 127;
    echo(m_return, PidRouteSub, 3, 7);
    QCOMPARE(w<QToolButton>(m_return, "toolButton_to_SUB8")->styleSheet(), pagestyle::routeOn);
    input[FxReturn].hpfType = 5;
    echo(m_return, PidHpfType, 3, 0);
    QCOMPARE(w<QComboBox>(m_return, "comboBox_L")->currentIndex(), 5);
    // While another page is open nothing changes.
    selectedChannel = Digital;
    input[FxReturn].phase = 0;
    echo(m_return, PidPhase, FxReturn, 0);
    QCOMPARE(w<QToolButton>(m_return, "toolButton_Phase")->text(), QStringLiteral("反相"));
    QCOMPARE(m_returnSpy->count(), 0);
}

void TestDigitalAndReturn::returnLanguages()
{
    show(m_return, FxReturn);
    LanguageScope english("en");
    QVERIFY(english.isLoaded());
    QCOMPARE(w<QLabel>(m_return, "label_title")->text(), QStringLiteral("RET"));
    QCOMPARE(w<QLabel>(m_return, "label_Q_T")->text(), QStringLiteral("Q："));
    QCOMPARE(w<QLabel>(m_return, "label_FREQ_T")->text(), QStringLiteral("Freq(Hz)："));
    QCOMPARE(w<QToolButton>(m_return, "toolButton_eq_sw")->text(), QStringLiteral("ON"));
    // Loads the page again, so that the phase text is checked as loading writes it while English
    // is active.
    show(m_return, FxReturn);
    QCOMPARE(w<QToolButton>(m_return, "toolButton_Phase")->text(), QStringLiteral(" 0 °"));
    english.end();

    LanguageScope chinese("ch");
    QVERIFY(chinese.isLoaded());
    QCOMPARE(w<QLabel>(m_return, "label_Q_T")->text(), QStringLiteral("Q："));
    // The click turns phase from 0 to 127. With the Chinese texts loaded the button reads in
    // degrees, unlike the wording expected when no language has been loaded.
    QTest::mouseClick(w<QToolButton>(m_return, "toolButton_Phase"), Qt::LeftButton);
    QCOMPARE(w<QToolButton>(m_return, "toolButton_Phase")->text(), QStringLiteral(" 180 °"));
    chinese.end();
}

K47M_TEST_MAIN(TestDigitalAndReturn)
#include "tst_return.moc"

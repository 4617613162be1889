/*
 * Tests an input channel's strip page by driving its widgets, the chart and simulated mixer
 * echoes, then comparing the model record, the shown texts and the frames sent. init() fills the
 * model, puts a new page under a chart in an active window and ends with reload(), so a test
 * starts with an empty spy and a known frame number. newPage(), setChannel() and the addPage...
 * calls bring in the particular page under test. Tests with a _data partner run once per row, and
 * init() and cleanup() surround each row.
 */
#include "support/StripPageTest.h"

#include "pages/shared/PageStyles.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"
#include "support/CutSliderRows.h"
#include "support/SentFrames.h"
#include "support/SwitchClicks.h"
#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MListView.h"
#include "widgets/MSlider.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace MixerModel;

// The setup names the page's own channel, a channel that belongs to another page and one more
// channel for echoes that are not the page's own. compSuffix distinguishes the compressor labels,
// whose names go through comp().
StripPageTest::StripPageTest(const Setup &setup)
    : m_ch(setup.channel)
    , m_otherPageChannel(setup.otherPageChannel)
    , m_otherChannel(setup.otherChannel)
    , m_title(setup.title)
    , m_compSuffix(setup.compSuffix)
{
}

// Returns a reference into the record seen as a flat run of words, so assigning to it changes the
// model. The wordIndex columns count in this order: word 3 is the gain, 5 the low cut step and 30
// the gate threshold.
int &StripPageTest::word(int ch, int index)
{
    return recordWords(input[ch])[index];
}

// Completes a frame body with the page's channel as two hexadecimal digits: for channel 10, "19 %1
// 29" becomes "19 0A 29". The body needs exactly this one marker.
QString StripPageTest::b(const char *body) const
{
    return QString::fromLatin1(body).arg(m_ch, 2, 16, QLatin1Char('0')).toUpper();
}

// A failed check leaves this helper but not the calling test, whose remaining lines still run.
void StripPageTest::echo(int param, int ch, int sub)
{
    QVERIFY2(pageevents::echo(m_view, param, ch, sub), "the echo reached no setSynchronized slot");
}

// Loads the model into the page, then forgets the frames so far and sets the counter so that the
// next frame carries FirstSeq. Tests call it after changing the record by hand; anything sent
// before it no longer counts.
void StripPageTest::reload()
{
    setChannel(m_ch);
    m_spy->clear();
    setFrameSequence(FirstSeq - 1);
}

// Passes the host window as the place to leave to, so that finishing with Qt::Key_Tab moves the
// focus out of the edit without pressing a key in it.
void StripPageTest::typeInto(QWidget *edit, const QString &text, Qt::Key finish)
{
    pageevents::typeInto(edit, text, finish, m_host->window());
}

// The expected texts use a decimal point, as in "1.0", so the default locale is fixed before the
// first page exists.
void StripPageTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// Gives each input channel the same record, so that a test sees a difference only where it plants
// one. The model and the selected channel are set before the page is created, and the page is laid
// out before the window is shown. reload() comes last because it needs the spy.
void StripPageTest::init()
{
    clear();
    modelTitle = QStringLiteral("K47M-Mixer");
    for (int c = 0; c < InputCount; ++c) {
        InputChannelRecord &r = input[c];
        // Gain codes are tenths of a decibel counted from -12 dB: 120 is 0.0 dB, 130 is 1.0 dB and
        // 110 is -1.0 dB.
        const int gains[4] = {120, 130, 110, 120};
        // Q codes are tenths, so 6 stands for 0.6 and 20 for 2.0.
        const int qs[4] = {6, 10, 20, 6};
        // Frequencies are stored as grid steps, not hertz: 60 shows as 80 Hz, 755 as 2000 Hz and
        // 2055 as 12000 Hz.
        const int freqs[4] = {60, 180, 755, 2055};
        for (int b = 0; b < 4; ++b) {
            r.eqGain[b] = gains[b];
            r.eqQ[b] = qs[b];
            r.eqFreq[b] = freqs[b];
        }
        r.gain = 40;
        r.fader = 190;
        r.hpfFreq = 100;
        r.lpfFreq = 2000;
        // The two cut types differ from each other and from 0, so swapped or unloaded boxes show
        // up, and both leave room for a key press up or down.
        r.hpfType = 1;
        r.lpfType = 2;
        r.highShelf = 127;
        r.gateThreshold = 10;
        r.gateAttack = 20;
        r.gateHold = 30;
        // Lies below the attack of 20, because the page keeps the gate release at or under the
        // gate attack.
        r.gateRelease = 15;
        r.compThreshold = 40;
        r.compRatio = 30;
        r.compAttack = 10;
        r.compRelease = 50;
        r.delay = 10;
        r.pan = 100;
        r.fxSend[1] = 50;
        r.fxSend[2] = 100;
        r.fxSend[3] = 190;
        r.auxPostFader[1] = 127;
        r.auxSend[0] = 190;
        r.routeL = 127;
        r.routeSub[2] = 127;
    }
    // The page takes echoes only while the selected channel is its own, as
    // echoOfOtherPageIgnored() shows.
    selectedChannel = m_ch;

    m_host = std::make_unique<PageHost>();
    m_chart = m_host->chart();
    m_view = newPage();
    m_host->add(m_view);
    QVERIFY(m_host->show());
    m_spy = frameSpy(m_view);
    reload();
}

// Drops the spy while the page it watches still exists, then the host with its window, chart and
// page. The plain pointers are cleared last, since they would otherwise point at deleted widgets.
void StripPageTest::cleanup()
{
    m_spy.reset();
    m_host.reset();
    m_view = nullptr;
    m_chart = nullptr;
}

// Checks what the page's construction adds to its widgets: the scroll bar sheet, the list views of
// the cut boxes and the validators of the band edits.
void StripPageTest::constructionFittings()
{
    QCOMPARE(w<QScrollArea>("scrollArea")->horizontalScrollBar()->styleSheet(),
             QStringLiteral("QScrollBar:horizontal {border: 0px;background-color: rgb(60, 60,60);height: 12px;}QScrollBar::handle:horizontal {background: rgb(125,75,53);margin: 1px 0px 0px 0px;border:1px solid rgb(20,20,20);border-radius:2px;min-width: 20px;}QScrollBar::handle:horizontal:hover{background: rgb(105,65,40);}QScrollBar::add-line:horizontal {border: 0px;background-color: rgb(255, 255, 255,0);width: 10px;subcontrol-position: right;subcontrol-origin: margin;}QScrollBar::sub-line:horizontal {border:0px;background-color: rgb(255, 255, 255,0);width: 20px;subcontrol-position: left;subcontrol-origin: margin;}QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {border: 0px;width: 3px;height: 3px;}QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}"));
    for (const char *combo : {"comboBox_L", "comboBox_H"}) {
        auto *view = qobject_cast<MListView *>(w<QComboBox>(combo)->view());
        QVERIFY(view);
        QCOMPARE(view->styleSheet(), MComboBox::dropDownViewSheet());
    }
    auto *gain = qobject_cast<const QDoubleValidator *>(w<QLineEdit>("lineEdit_EQ_DB4")->validator());
    QVERIFY(gain);
    QCOMPARE(gain->decimals(), 1);
    // The lower limit is far beyond the real -12 dB on purpose of the input rule: a value such as
    // -20 can be typed and finished, and the page then clamps it.
    QCOMPARE(gain->bottom(), -99999.0);
    auto *freq = qobject_cast<const QIntValidator *>(w<QLineEdit>("lineEdit_EQ_Freq4")->validator());
    QVERIFY(freq);
    QCOMPARE(freq->bottom(), 0);
    // The range is wider than 20 Hz to 20 kHz, so 5 and 25000 can be entered and are clamped by
    // the page afterwards.
    QCOMPARE(freq->top(), 99999);
    // A lone minus sign does not finish the edit.
    typeInto(w<QLineEdit>("lineEdit_EQ_DB4"), "-");
    QCOMPARE(m_spy->count(), 0);
}

// Loading moves sliders and boxes whose changes would normally send frames, so the page has to
// hold those back. The same holds for both chart refreshes.
void StripPageTest::loadingSendsNothing()
{
    // Load a channel whose values differ from the widgets', then reload.
    setChannel(7);
    setChannel(m_ch);
    updateChart();
    chartSizeChanged();
    // Lets queued events run, so that a frame sent late is counted too.
    QTest::qWait(20);
    QCOMPARE(m_spy->count(), 0);
}

// Compares each kind of control and the chart's data with the record from init().
void StripPageTest::loadsTheChannel()
{
    QCOMPARE(w<QLabel>("label_title")->text(), m_title);
    // Loading leaves no chart point selected, which -1 stands for.
    QCOMPARE(m_chart->selectedPoint(), -1);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB2")->text(), QStringLiteral("1.0"));
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QStringLiteral("2000"));
    QCOMPARE(w<MDoubleSpinBox>("doubleSpinBox_Q3")->value(), 2.0);
    QCOMPARE(w<MSlider>("horizontalSlider_DB3")->value(), 110);
    QCOMPARE(w<QComboBox>("comboBox_L")->currentIndex(), 1);
    QCOMPARE(w<QComboBox>("comboBox_H")->currentIndex(), 2);
    QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("120Hz"));
    // The position comes from the chart rather than straight from the stored step, so it is
    // compared with what the chart reports.
    QCOMPARE(w<MSlider>("horizontalSlider_LCut")->value(), m_chart->cutSliderValue(0));
    // The buttons ending in 5 belong to band 4, the last band, whose shape is the highShelf word
    // set to 127.
    QCOMPARE(w<QToolButton>("toolButton_ls5")->styleSheet(), pagestyle::shapeSelected);
    QCOMPARE(w<QToolButton>("toolButton_pass5")->styleSheet(), pagestyle::shapeUnselected);
    QCOMPARE(w<QToolButton>("toolButton_pass1")->styleSheet(), pagestyle::shapeSelected);
    QCOMPARE(w<QToolButton>("toolButton_to_L")->styleSheet(), pagestyle::routeOn);
    // Button numbers start at 1 and record indexes at 0, so routeSub[2] lights SUB3 and leaves
    // SUB4 off.
    QCOMPARE(w<QToolButton>("toolButton_to_SUB3")->styleSheet(), pagestyle::routeOn);
    QCOMPARE(w<QToolButton>("toolButton_to_SUB4")->styleSheet(), pagestyle::routeOff);
    QCOMPARE(w<QToolButton>("toolButton_48V")->styleSheet(), pagestyle::switchOff);
    // The equalizer word is inverted against the other switches: 0 shows as on.
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
    QCOMPARE(w<QToolButton>("toolButton_auxiliary_Fader2")->text(), QStringLiteral("推子后"));
    // Pan 100 is the centre of the range 0 to 200, shown as equal sides.
    QCOMPARE(w<QLabel>("label_PAN")->text(), QStringLiteral("L = R "));
    QCOMPARE(w<QLabel>("label_AUX1_VOL")->text(), QStringLiteral("0dB"));
    // A gate threshold step is 3 dB starting at -135 dB, so the stored 10 gives -135 + 30 = -105
    // dB.
    QCOMPARE(w<QLabel>("label_Limiter_Gate")->text(), QStringLiteral("-105dB"));
    QCOMPARE(w<MSlider>("horizontalSlider_release_Gate")->value(), 15);
    QCOMPARE(w<QLabel>(comp("label_ratio"))->text(), QStringLiteral("30%"));

    const GEQ_Data data = m_chart->eqData();
    QCOMPARE(data.count, 4);
    QCOMPARE(data.gain[1], 1.0f);
    QCOMPARE(data.q[2], 2.0f);
    QCOMPARE(data.freq[3], 12000.0f);
    QCOMPARE(data.type[3], 127);
    // Index 0 of the cut arrays is the low cut and index 1 the high cut. The chart holds hertz, so
    // the step is converted before comparing.
    QCOMPARE(data.cutFreq[1], float(freqIndexToHz(2000)));
    QCOMPARE(data.cutType[0], 1);
    checkLoadedPageParts();
}

// Asks the page to load channels that are not its to show. Title and gain must stay, and a key
// press must still go to the page's own channel: gain 40 becomes 41, or 29 in hexadecimal.
void StripPageTest::outOfRangeChannelLoadsNothing()
{
    for (int ch : plantOtherChannels())
        setChannel(ch);
    QCOMPARE(w<QLabel>("label_title")->text(), m_title);
    QCOMPARE(w<MSlider>("horizontalSlider_Gain")->value(), 40);
    // Still live on its own channel.
    w<MSlider>("horizontalSlider_Gain")->setFocus();
    QTest::keyClick(w<MSlider>("horizontalSlider_Gain"), Qt::Key_Right);
    QCOMPARE(sentFrames(*m_spy), framesFor({b("19 %1 29")}, FirstSeq));
}

// Calls each entry point of a page that has had no setChannel() yet. None may send a frame or
// write into channel 0, which an unset channel number could otherwise stand for.
void StripPageTest::noChannelYetDoesNothing()
{
    const std::unique_ptr<QWidget> fresh(newPage());
    QSignalSpy spy(fresh.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    updateChartOf(fresh.get());
    chartSizeChangedOf(fresh.get());
    // The fields are gain, Q, hertz and point. This call is a drag of the second band, the next
    // one a drag of the low cut, point 100.
    chartValueChangedOf(fresh.get(), GEQ_Param{3.0f, 1.0f, 1000, 1});
    chartValueChangedOf(fresh.get(), GEQ_Param{0.0f, 0.0f, 1000, 100});
    QVERIFY(pageevents::echo(fresh.get(), PidGain, 0, 0));
    // The language change at start-up comes before any channel.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(fresh.get(), &change);
    checkFreshPage(fresh.get());
    QCOMPARE(spy.count(), 0);
    // Both values still being those of init() shows that the two drags above stored nothing.
    QCOMPARE(input[0].eqGain[1], 130);
    QCOMPARE(input[0].hpfFreq, 100);
}

// Works the controls themselves, where the test before calls the page's entry points: a slider, a
// routing button and a band slider changed before the first channel must send nothing.
void StripPageTest::guardStartsClearedBeforeFirstChannel()
{
    const std::unique_ptr<QWidget> fresh(newPage());
    QSignalSpy spy(fresh.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    fresh->findChild<MSlider *>("horizontalSlider_Gain")->setValue(10);
    fresh->findChild<QToolButton *>("toolButton_to_R")->click();
    fresh->findChild<MSlider *>("horizontalSlider_DB1")->setValue(10);
    QCOMPARE(spy.count(), 0);
}

// One key press has to reach the record, the edit, the chart and the mixer. The body after the
// channel reads band 1, Q 0A (10), gain 83 (131) and the frequency step 00 B4 (180), high byte
// first.
void StripPageTest::bandGainSlider()
{
    auto *slider = w<MSlider>("horizontalSlider_DB2");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Up);
    QCOMPARE(input[m_ch].eqGain[1], 131);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB2")->text(), QStringLiteral("1.1"));
    QCOMPARE(m_chart->selectedPoint(), 1);
    QCOMPARE(m_chart->eqData().gain[1], 1.1f);
    QCOMPARE(sentFrames(*m_spy), framesFor({b("09 %1 01 0A 83 00 B4")}, FirstSeq));
}

void StripPageTest::bandGainEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("bodies");
    // The slider's own slot sends first when the code moves it.
    QTest::newRow("above 12 dB") << "15" << 240 << "12.0"
                                 << QStringList{b("09 %1 01 0A F0 00 B4"), b("09 %1 01 0A F0 00 B4")};
    // -20 is clamped to -12.0 dB, which is code 0.
    QTest::newRow("below -12 dB") << "-20" << 0 << "-12.0"
                                  << QStringList{b("09 %1 01 0A 00 00 B4"), b("09 %1 01 0A 00 00 B4")};
    // -3.5 dB is code 120 - 35 = 85, or 55 in hexadecimal.
    QTest::newRow("negative half") << "-3.5" << 85 << "-3.5"
                                   << QStringList{b("09 %1 01 0A 55 00 B4"), b("09 %1 01 0A 55 00 B4")};
    // 1.0 dB is the code already stored, so the slider does not move and adds no frame; the edit
    // still sends its own.
    QTest::newRow("unchanged code") << "1.0" << 130 << "1.0" << QStringList{b("09 %1 01 0A 82 00 B4")};
}

// Finishing the edit must clamp the text, store the code, move the slider and give up the focus.
void StripPageTest::bandGainEdit()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, shown);
    QFETCH(QStringList, bodies);
    auto *edit = w<QLineEdit>("lineEdit_EQ_DB2");
    typeInto(edit, text);
    QCOMPARE(input[m_ch].eqGain[1], code);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(w<MSlider>("horizontalSlider_DB2")->value(), code);
    QVERIFY(!edit->hasFocus());
    // Moving on elsewhere must not finish the edit a second time.
    w<MSlider>("horizontalSlider_Gain")->setFocus();
    QTest::qWait(10);
    QCOMPARE(sentFrames(*m_spy), framesFor(bodies, FirstSeq));
}

// Steps run from 0 at 20 Hz to 2855 at 20000 Hz and fill the last two bytes, so the top is 0B 27.
// The bytes before them are band 2, its Q of 20 and its gain of 110, which must stay as loaded.
void StripPageTest::bandFreqEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("finish");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("body");
    QTest::newRow("below 20 Hz") << "5" << int(Qt::Key_Return) << 0 << "20" << b("09 %1 02 14 6E 00 00");
    QTest::newRow("above 20 kHz") << "25000" << int(Qt::Key_Enter) << 2855 << "20000"
                                  << b("09 %1 02 14 6E 0B 27");
    // The edit keeps the typed 1003 although the record can hold only a grid step, here 472, or 01
    // D8.
    QTest::newRow("off the grid") << "1003" << int(Qt::Key_Return) << 472 << "1003"
                                  << b("09 %1 02 14 6E 01 D8");
    // Leaving the edit by focus finishes it as Return does.
    QTest::newRow("left by focus") << "440" << int(Qt::Key_Tab) << 275 << "440"
                                   << b("09 %1 02 14 6E 01 13");
}

// Return and Enter make the edit drop its focus, which must not count as finishing it again. That
// is why the focus moves on and events run before the frames are compared, and exactly one body is
// expected.
void StripPageTest::bandFreqEdit()
{
    QFETCH(QString, text);
    QFETCH(int, finish);
    QFETCH(int, step);
    QFETCH(QString, shown);
    QFETCH(QString, body);
    auto *edit = w<QLineEdit>("lineEdit_EQ_Freq3");
    typeInto(edit, text, Qt::Key(finish));
    QCOMPARE(input[m_ch].eqFreq[2], step);
    QCOMPARE(edit->text(), shown);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(m_chart->selectedPoint(), 2);
    w<MSlider>("horizontalSlider_Gain")->setFocus();
    QTest::qWait(10);
    QCOMPARE(sentFrames(*m_spy), framesFor({body}, FirstSeq));
}

// The typed 2.5 is stored as 25, or 19 in hexadecimal. The rest of the body is band 0, gain 78
// (120) and step 00 3C (60).
void StripPageTest::bandQSpin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("qCode");
    QTest::addColumn<bool>("keepsFocus");
    QTest::addColumn<QString>("body");
    QTest::newRow("typed") << "2.5" << int(Qt::Key_Return) << 25 << false << b("09 %1 00 19 78 00 3C");
    QTest::newRow("minimum") << "0.3" << int(Qt::Key_Enter) << 3 << false << b("09 %1 00 03 78 00 3C");
    // An empty text means nothing is typed. The Up key then takes the loaded 0.6 to 0.7, and the
    // box keeps the focus for further steps.
    QTest::newRow("arrow step") << "" << int(Qt::Key_Up) << 7 << true << b("09 %1 00 07 78 00 3C");
}

void StripPageTest::bandQSpin()
{
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(int, qCode);
    QFETCH(bool, keepsFocus);
    QFETCH(QString, body);
    auto *spin = w<MDoubleSpinBox>("doubleSpinBox_Q1");
    spin->setFocus();
    if (!text.isEmpty()) {
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, text);
    }
    QTest::keyClick(spin, Qt::Key(key));
    QCOMPARE(input[m_ch].eqQ[0], qCode);
    QCOMPARE(spin->hasFocus(), keepsFocus);
    QCOMPARE(m_chart->eqData().q[0], qCode / 10.0f);
    QCOMPARE(sentFrames(*m_spy), framesFor({body}, FirstSeq));
    // After an arrow step the box still has the focus, so the check on losing it applies to the
    // typed rows only.
    if (keepsFocus)
        return;
    // The spin box gave up its focus itself: that is not another edit.
    w<MSlider>("horizontalSlider_Gain")->setFocus();
    QTest::qWait(10);
    QCOMPARE(m_spy->count(), 1);
}

// Text typed without Return must be neither stored nor sent when a channel is loaded. The edit
// goes back to the record's step 60, shown as 80 Hz.
void StripPageTest::unfinishedEditDroppedOnLoad()
{
    auto *edit = w<QLineEdit>("lineEdit_EQ_Freq1");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "999");
    setChannel(m_ch);
    QCOMPARE(m_spy->count(), 0);
    QCOMPARE(input[m_ch].eqFreq[0], 60);
    QCOMPARE(edit->text(), QStringLiteral("80"));
}

// Word 25 is the shape of band 1 and word 26 that of band 4, with 127 for shelf and 0 for peak.
// The body numbers the two bands 0 and 1, while the chart points are 0 and 3.
void StripPageTest::shapes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("body");
    QTest::newRow("band 1 shelf") << "toolButton_ls1" << "toolButton_pass1" << 25 << 127 << 0
                                  << b("0F %1 00 7F");
    // Band 1 already has this shape after init(): pressing the selected button again still sends a
    // frame and selects the point.
    QTest::newRow("band 1 peak again") << "toolButton_pass1" << "toolButton_ls1" << 25 << 0 << 0
                                       << b("0F %1 00 00");
    QTest::newRow("band 4 peak") << "toolButton_pass5" << "toolButton_ls5" << 26 << 0 << 3
                                 << b("0F %1 01 00");
    QTest::newRow("band 4 shelf again") << "toolButton_ls5" << "toolButton_pass5" << 26 << 127 << 3
                                        << b("0F %1 01 7F");
}

// The two buttons of a band act as a pair, so the pressed one must look selected and the other one
// not.
void StripPageTest::shapes()
{
    QFETCH(QString, button);
    QFETCH(QString, other);
    QFETCH(int, wordIndex);
    QFETCH(int, value);
    QFETCH(int, point);
    QFETCH(QString, body);
    QTest::mouseClick(w<QToolButton>(button.toLatin1()), Qt::LeftButton);
    QCOMPARE(word(m_ch, wordIndex), value);
    QCOMPARE(w<QToolButton>(button.toLatin1())->styleSheet(), pagestyle::shapeSelected);
    QCOMPARE(w<QToolButton>(other.toLatin1())->styleSheet(), pagestyle::shapeUnselected);
    QCOMPARE(m_chart->selectedPoint(), point);
    QCOMPARE(m_chart->eqData().type[point], value);
    QCOMPARE(sentFrames(*m_spy), framesFor({body}, FirstSeq));
}

// Pressing toggles between 0, shown as on, and 1, shown as off, which is the reverse of the other
// switches.
void StripPageTest::eqSwitch()
{
    auto *button = w<QToolButton>("toolButton_eq_sw");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(input[m_ch].eqOn, 1);
    QCOMPARE(button->text(), QStringLiteral("关"));
    QCOMPARE(button->styleSheet(), QString::fromLatin1(OffButtonStyle));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(input[m_ch].eqOn, 0);
    QCOMPARE(button->text(), QStringLiteral("开"));
    QCOMPARE(button->styleSheet(), QString::fromLatin1(OnButtonStyle));
    // A mixer value other than 0 or 1 shows as off; a press turns it on.
    input[m_ch].eqOn = 127;
    reload();
    QCOMPARE(button->text(), QStringLiteral("关"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(input[m_ch].eqOn, 0);
    // reload() dropped the frames of the first two presses, so only the press after the planted
    // 127 remains.
    QCOMPARE(sentFrames(*m_spy), framesFor({b("08 %1 00")}, FirstSeq));
}

// The boxes start at types 1 and 2 from init(), so Down gives 2 and 3 and Up gives 0. End reaches
// 6, the last of the types.
void StripPageTest::cutTypes_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("body");
    QTest::newRow("low cut") << "comboBox_L" << 0 << int(Qt::Key_Down) << 2 << b("06 %1 02");
    QTest::newRow("low cut bypass") << "comboBox_L" << 0 << int(Qt::Key_Up) << 0 << b("06 %1 00");
    QTest::newRow("high cut") << "comboBox_H" << 1 << int(Qt::Key_Down) << 3 << b("07 %1 03");
    QTest::newRow("high cut last") << "comboBox_H" << 1 << int(Qt::Key_End) << 6 << b("07 %1 06");
}

// A key press on the closed box changes its entry directly, and the type must arrive in the record
// word and the chart's slot of the same cut.
void StripPageTest::cutTypes()
{
    QFETCH(QString, combo);
    QFETCH(int, cut);
    QFETCH(int, key);
    QFETCH(int, type);
    QFETCH(QString, body);
    auto *box = w<QComboBox>(combo.toLatin1());
    box->setFocus();
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(box->currentIndex(), type);
    QCOMPARE(cut == 0 ? input[m_ch].hpfType : input[m_ch].lpfType, type);
    QCOMPARE(m_chart->eqData().cutType[cut], type);
    QCOMPARE(sentFrames(*m_spy), framesFor({body}, FirstSeq));
}

void StripPageTest::cutSliders_data()
{
    addCutSliderRows(m_ch);
}

void StripPageTest::cutSliders()
{
    pressCutSlider(m_view, m_chart, *m_spy, input[m_ch].hpfFreq, input[m_ch].lpfFreq, FirstSeq);
}

// A drag on the chart reports gain, Q, hertz and point, and the page must carry all of them to the
// record and the band's widgets.
void StripPageTest::chartDragBand()
{
    // Q from the graph rounds: 0.7 held as 0.69999 in a float is 7, not 6.
    chartValueChanged(GEQ_Param{3.0f, 0.7f, 1000, 1});
    // 1000 Hz is stored as step 471, or 01 D7 in the frame.
    QCOMPARE(input[m_ch].eqFreq[1], 471);
    // 3.0 dB is code 120 + 30 = 150, or 96 in hexadecimal.
    QCOMPARE(input[m_ch].eqGain[1], 150);
    QCOMPARE(input[m_ch].eqQ[1], 7);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB2")->text(), QStringLiteral("3.0"));
    // The dragged hertz, as the graph shows them; the stored step is 998 Hz.
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq2")->text(), QStringLiteral("1000"));
    QCOMPARE(w<MSlider>("horizontalSlider_DB2")->value(), 150);
    QCOMPARE(w<MDoubleSpinBox>("doubleSpinBox_Q2")->value(), 0.7);
    const QString body = b("09 %1 01 07 96 01 D7");
    // Three equal frames are expected. The first one already carries the new gain, Q and
    // frequency, so the record must be complete before any widget is moved.
    QCOMPARE(sentFrames(*m_spy), framesFor({body, body, body}, FirstSeq));
    m_spy->clear();
    // 1.99 times ten is 19.9, which must be rounded to 20 and not cut to 19.
    chartValueChanged(GEQ_Param{0.0f, 1.99f, 1000, 1});
    QCOMPARE(input[m_ch].eqQ[1], 20);
}

// Points 100 and 200 are the chart's low and high cut. Their frames, 04 and 05, carry just the
// channel and the two bytes of the step.
void StripPageTest::chartDragCut_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("body");
    QTest::newRow("low cut") << 100 << "horizontalSlider_LCut" << "label_LCut" << b("04 %1 01 D7");
    QTest::newRow("high cut") << 200 << "horizontalSlider_HCut" << "label_HCut" << b("05 %1 01 D7");
}

void StripPageTest::chartDragCut()
{
    QFETCH(int, point);
    QFETCH(QString, slider);
    QFETCH(QString, label);
    QFETCH(QString, body);
    // The chart has to hold the dragged cut before the page is told, because the slider's expected
    // position is read from the chart.
    m_chart->selectPoint(point);
    m_chart->setSelectedCutFreq(point == 100 ? 0 : 1, 1000);
    chartValueChanged(GEQ_Param{0.0f, 0.0f, 1000, qint16(point)});
    QCOMPARE(point == 100 ? input[m_ch].hpfFreq : input[m_ch].lpfFreq, 471);
    // The label shows the dragged hertz; a later load the stored step (471 is 998 Hz).
    QCOMPARE(w<QLabel>(label.toLatin1())->text(), QStringLiteral("1000Hz"));
    QCOMPARE(w<MSlider>(slider.toLatin1())->value(), m_chart->cutSliderValue(point == 100 ? 0 : 1));
    QCOMPARE(sentFrames(*m_spy), framesFor({body}, FirstSeq));
    setChannel(m_ch);
    QCOMPARE(w<QLabel>(label.toLatin1())->text(), QStringLiteral("998Hz"));
}

// The point's frequency is a qint16, so a large value may arrive negative. Whatever comes is
// limited to the steps 0 to 2855 and shown as 20 or 20000 Hz.
void StripPageTest::chartDragClampsFrequency_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shownIn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("bodies");
    const QString top = b("09 %1 02 0A 96 0B 27");
    const QString bottom = b("09 %1 00 0A 96 00 00");
    QTest::newRow("band above 20 kHz") << 2 << 30000 << 2855 << "lineEdit_EQ_Freq3" << "20000"
                                       << QStringList{top, top, top};
    // 40000 doesn't fit a qint16 and becomes -25536, which must end at the lowest step.
    QTest::newRow("band wrapped negative") << 0 << int(qint16(40000)) << 0 << "lineEdit_EQ_Freq1"
                                           << "20" << QStringList{bottom, bottom, bottom};
    QTest::newRow("low cut above 20 kHz") << 100 << 25000 << 2855 << "label_LCut" << "20000Hz"
                                          << QStringList{b("04 %1 0B 27")};
    QTest::newRow("high cut negative") << 200 << -1 << 0 << "label_HCut" << "20Hz"
                                       << QStringList{b("05 %1 00 00")};
}

void StripPageTest::chartDragClampsFrequency()
{
    QFETCH(int, point);
    QFETCH(int, freq);
    QFETCH(int, index);
    QFETCH(QString, shownIn);
    QFETCH(QString, text);
    QFETCH(QStringList, bodies);
    chartValueChanged(GEQ_Param{3.0f, 1.0f, qint16(freq), qint16(point)});
    // Points 100 and 200 select a cut; the others in this table are band indexes.
    const int stored = point == 100 ? input[m_ch].hpfFreq
                       : point == 200 ? input[m_ch].lpfFreq : input[m_ch].eqFreq[point];
    QCOMPARE(stored, index);
    // Bands show their frequency in an edit and cuts in a label, so the text is read as a property
    // that both have.
    QCOMPARE(w<QWidget>(shownIn.toLatin1())->property("text").toString(), text);
    QCOMPARE(sentFrames(*m_spy), framesFor(bodies, FirstSeq));
}

// The values lie around and between the valid points 0 to 3, 100 and 200. They must not be used as
// a band index or taken for a cut.
void StripPageTest::chartOtherPointIgnored()
{
    for (qint16 point : {qint16(-1), qint16(4), qint16(50), qint16(150), qint16(300)})
        chartValueChanged(GEQ_Param{3.0f, 2.0f, 500, point});
    QCOMPARE(m_spy->count(), 0);
    QCOMPARE(input[m_ch].eqGain[0], 120);
    QCOMPARE(input[m_ch].eqFreq[3], 2055);
    QCOMPARE(input[m_ch].hpfFreq, 100);
}

// Selecting band index 2 on the chart moves the focus to the third band's slider. The cuts, no
// selection and an index past the last band leave the focus where it is.
void StripPageTest::chartBandSelectedMovesFocus()
{
    w<MSlider>("horizontalSlider_Gain")->setFocus();
    chartBandSelected(2);
    QCOMPARE(QApplication::focusWidget(), w<MSlider>("horizontalSlider_DB3"));
    for (int point : {100, 200, -1, 4})
        chartBandSelected(point);
    QCOMPARE(QApplication::focusWidget(), w<MSlider>("horizontalSlider_DB3"));
    QCOMPARE(m_spy->count(), 0);
}

void StripPageTest::focusSelectsGraphPoint_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("point");
    QTest::newRow("band 2") << "horizontalSlider_DB2" << 1;
    QTest::newRow("band 4") << "horizontalSlider_DB4" << 3;
    QTest::newRow("low cut") << "horizontalSlider_LCut" << 100;
    QTest::newRow("high cut") << "horizontalSlider_HCut" << 200;
}

// The reverse of chartBandSelectedMovesFocus(): focus on a slider selects its point. It first
// rests on the gain slider, which has no point, so that the selection seen afterwards comes from
// the tested slider.
void StripPageTest::focusSelectsGraphPoint()
{
    QFETCH(QString, slider);
    QFETCH(int, point);
    w<MSlider>("horizontalSlider_Gain")->setFocus();
    QCOMPARE(m_chart->selectedPoint(), -1);
    w<MSlider>(slider.toLatin1())->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_chart->selectedPoint(), point);
    QCOMPARE(m_spy->count(), 0);
}

void StripPageTest::updateChartReloadsBands()
{
    input[m_ch].eqGain[2] = 200;
    input[m_ch].eqQ[2] = 25;
    input[m_ch].eqFreq[2] = 1255;
    input[m_ch].lowShelf = 127; // shapes stay as the graph holds them
    updateChart();
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB3")->text(), QStringLiteral("8.0"));
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QStringLiteral("4000"));
    QCOMPARE(w<MDoubleSpinBox>("doubleSpinBox_Q3")->value(), 2.5);
    const GEQ_Data data = m_chart->eqData();
    QCOMPARE(data.gain[2], 8.0f);
    QCOMPARE(data.freq[2], 4000.0f);
    // The planted lowShelf of 127 does not reach the chart, since this refresh leaves the shapes
    // alone.
    QCOMPARE(data.type[0], 0);
    QCOMPARE(m_chart->selectedPoint(), -1);
    QCOMPARE(m_spy->count(), 0);
}

// After a resize the labels are written from the model, so the planted end steps 2855 and 0 show
// as 20000 and 20 Hz. Nothing is sent.
void StripPageTest::chartSizeChangedRewritesCuts()
{
    input[m_ch].hpfFreq = 2855;
    input[m_ch].lpfFreq = 0;
    chartSizeChanged();
    QCOMPARE(w<QLabel>("label_LCut")->text(), QStringLiteral("20000Hz"));
    QCOMPARE(w<QLabel>("label_HCut")->text(), QStringLiteral("20Hz"));
    // The slider positions come from the graph, which still holds the old cuts.
    QCOMPARE(w<MSlider>("horizontalSlider_LCut")->value(), m_chart->cutSliderValue(0));
    QCOMPARE(w<MSlider>("horizontalSlider_HCut")->value(), m_chart->cutSliderValue(1));
    QCOMPARE(m_spy->count(), 0);
}

// Each row plants start in the record, presses key and names the resulting word, label text and
// frame. Most bodies carry one value, but a compressor frame repeats threshold, ratio, attack and
// release, and a gate frame threshold, attack, hold and release, so one changed slider sends its
// neighbours' stored values too.
void StripPageTest::stripSliders_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("body");
    const int end = Qt::Key_End, home = Qt::Key_Home, right = Qt::Key_Right, left = Qt::Key_Left;
    const int pageUp = Qt::Key_PageUp;
    QTest::newRow("gain bottom") << "horizontalSlider_Gain" << 3 << 40 << home << 0 << "label_Gain" << "-42.0dB" << b("19 %1 00");
    // The label gives the distance from the centre at 100: 99 reads as 1% left and 200 as 100%
    // right.
    QTest::newRow("pan left") << "horizontalSlider_Pan" << 42 << 100 << left << 99 << "label_PAN" << "L 1%" << b("10 %1 63");
    QTest::newRow("pan right") << "horizontalSlider_Pan" << 42 << 100 << end << 200 << "label_PAN" << "R 100%" << b("10 %1 C8");
    QTest::newRow("aux1 send") << "horizontalSlider_AUX1_VOL_SEND" << 49 << 190 << end << 250 << "label_AUX1_VOL" << "+10.0dB" << b("14 %1 00 FA");
    QTest::newRow("aux2 send") << "horizontalSlider_AUX2_VOL_SEND" << 50 << 0 << right << 1 << "label_AUX2_VOL" << "-118.0dB" << b("14 %1 01 01");
    // Page Up moves this slider by a single step, from 10 to 11.
    QTest::newRow("comp attack") << "horizontalSlider_Start_time" << 37 << 10 << pageUp << 11 << comp("label_Start_time") << "11ms" << b("0B %1 28 1E 0B 32");
    QTest::newRow("comp release") << "horizontalSlider_release" << 38 << 50 << end << 127 << comp("label_release") << "127ms" << b("0B %1 28 1E 0A 7F");
    QTest::newRow("comp threshold") << "horizontalSlider_Limiter" << 35 << 40 << end << 56 << comp("label_Limiter") << "+6.0dB" << b("0B %1 38 1E 0A 32");
    QTest::newRow("comp ratio") << "horizontalSlider_ratio" << 36 << 30 << home << 0 << comp("label_ratio") << "0%" << b("0B %1 28 00 0A 32");
    QTest::newRow("gate threshold bottom") << "horizontalSlider_Limiter_Gate" << 30 << 10 << home << 0 << "label_Limiter_Gate" << "-135dB" << b("0D %1 00 14 1E 0F");
    // Step 32 is the top: -135 + 32 * 3 = -39 dB.
    QTest::newRow("gate threshold top") << "horizontalSlider_Limiter_Gate" << 30 << 10 << end << 32 << "label_Limiter_Gate" << "-39dB" << b("0D %1 20 14 1E 0F");
    QTest::newRow("gate hold") << "horizontalSlider_Hold" << 32 << 30 << end << 127 << "label_Hold" << "127ms" << b("0D %1 0A 14 7F 0F");
    QTest::newRow("gate attack up") << "horizontalSlider_Start_time_Gate" << 31 << 20 << pageUp << 21 << "label_Start_time_Gate" << "21ms" << b("0D %1 0A 15 1E 0F");
    addPageStripSliderRows();
}

// The start value goes into the record and reaches the slider through reload(), which also empties
// the spy. Checking it first ensures that the key press starts from the row's value.
void StripPageTest::stripSliders()
{
    QFETCH(QString, slider);
    QFETCH(int, wordIndex);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, body);
    word(m_ch, wordIndex) = start;
    reload();
    auto *s = w<MSlider>(slider.toLatin1());
    QCOMPARE(s->value(), start);
    s->setFocus();
    QTest::keyClick(s, Qt::Key(key));
    QCOMPARE(word(m_ch, wordIndex), value);
    QCOMPARE(w<QLabel>(label.toLatin1())->text(), text);
    QCOMPARE(sentFrames(*m_spy), framesFor({body}, FirstSeq));
}

// Lowering the attack to 0 must pull the release from 50 down to 0 with it, because the release
// may not exceed the attack.
void StripPageTest::gateAttackPullsReleaseDown()
{
    input[m_ch].gateRelease = 50;
    input[m_ch].gateAttack = 60;
    reload();
    auto *attack = w<MSlider>("horizontalSlider_Start_time_Gate");
    attack->setFocus();
    QTest::keyClick(attack, Qt::Key_Home);
    QCOMPARE(input[m_ch].gateAttack, 0);
    QCOMPARE(input[m_ch].gateRelease, 0);
    QCOMPARE(w<QLabel>("label_Start_time_Gate")->text(), QStringLiteral("0ms"));
    QCOMPARE(w<QLabel>("label_release_Gate")->text(), QStringLiteral("0ms"));
    QCOMPARE(w<MSlider>("horizontalSlider_release_Gate")->value(), 0);
    // Both frames already hold attack 0 and release 0, so the release has to be lowered in the
    // record before the first frame goes out.
    QCOMPARE(sentFrames(*m_spy), framesFor({b("0D %1 0A 00 1E 00"), b("0D %1 0A 00 1E 00")}, FirstSeq));
}

// Covers the other direction: End asks for a release above the attack of 20. The record keeps 15
// and a frame repeats that value.
void StripPageTest::gateReleaseAboveAttackFallsBack()
{
    auto *release = w<MSlider>("horizontalSlider_release_Gate");
    release->setFocus();
    QTest::keyClick(release, Qt::Key_End);
    QCOMPARE(input[m_ch].gateRelease, 15);
    QCOMPARE(w<QLabel>("label_release_Gate")->text(), QStringLiteral("15ms"));
    QCOMPARE(sentFrames(*m_spy), framesFor({b("0D %1 0A 14 1E 0F")}, FirstSeq));
    // At its next paint the slider drops to its ceiling, the attack.
    QPixmap canvas(release->size());
    // Rendering into a pixmap makes the slider paint at once, without waiting for the window
    // system.
    release->render(&canvas);
    QCOMPARE(release->value(), 20);
    QCOMPARE(input[m_ch].gateRelease, 20);
    QCOMPARE(w<QLabel>("label_release_Gate")->text(), QStringLiteral("20ms"));
    // The spy was not cleared in between, so the list holds the frame from the key press and the
    // one caused by painting, where 14 is the new release of 20.
    QCOMPARE(sentFrames(*m_spy), framesFor({b("0D %1 0A 14 1E 0F"), b("0D %1 0A 14 1E 14")}, FirstSeq));
}

// Words 51 and 52 are the main left and right routes, and 53 to 60 are SUB1 to SUB8, so SUB3 is
// word 55 and index 02 in its frame. Values are 0 or 127, and the expected ones are the opposite
// of what init() loaded.
void StripPageTest::switches_data()
{
    switchclicks::addColumns();
    const QString keep; // routing buttons keep their text
    QTest::newRow("main left off") << "toolButton_to_L" << 51 << 0 << pagestyle::routeOff << "L" << b("12 %1 00 00");
    QTest::newRow("main right on") << "toolButton_to_R" << 52 << 127 << pagestyle::routeOn << "R" << b("12 %1 01 7F");
    QTest::newRow("sub3 off") << "toolButton_to_SUB3" << 55 << 0 << pagestyle::routeOff << "SUB3" << b("13 %1 02 00");
    QTest::newRow("sub8 on") << "toolButton_to_SUB8" << 60 << 127 << pagestyle::routeOn << "SUB8" << b("13 %1 07 7F");
    QTest::newRow("compressor on") << "toolButton_comp_sw" << 39 << 127 << QString::fromLatin1(OnButtonStyle) << "开" << b("0A %1 7F");
    QTest::newRow("gate on") << "toolButton_gate_sw" << 34 << 127 << QString::fromLatin1(OnButtonStyle) << "开" << b("0C %1 7F");
    QTest::newRow("aux1 post") << "toolButton_auxiliary_Fader1" << 47 << 127 << QString::fromLatin1(PostButtonStyle) << "推子后" << b("15 %1 00 7F");
    QTest::newRow("aux2 pre") << "toolButton_auxiliary_Fader2" << 48 << 0 << QString::fromLatin1(PreButtonStyle) << "推子前" << b("15 %1 01 00");
}

void StripPageTest::switches()
{
    switchclicks::click(m_view, *m_spy, m_ch, FirstSeq);
}

// Row names begin with the parameter number. Band words lie in groups of five, gains from 10, Q
// from 15 and frequencies from 20, so sub 3 of the frequencies is word 23. Echoes for bands,
// shapes and cuts also select their chart point; the other rows expect no selection.
void StripPageTest::echoes_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<int>("point"); // graph selection afterwards, -1 none

    QTest::newRow("4 low cut") << 4 << 0 << 5 << 2855 << "label_LCut" << QByteArray("text") << QVariant("20000Hz") << 100;
    QTest::newRow("4 low cut slider") << 4 << 0 << 5 << 0 << "horizontalSlider_LCut" << QByteArray("value") << QVariant(0) << 100;
    QTest::newRow("5 high cut") << 5 << 0 << 6 << 0 << "label_HCut" << QByteArray("text") << QVariant("20Hz") << 200;
    QTest::newRow("5 high cut slider") << 5 << 0 << 6 << 0 << "horizontalSlider_HCut" << QByteArray("value") << QVariant(0) << 200;
    QTest::newRow("6 low cut type") << 6 << 0 << 7 << 3 << "comboBox_L" << QByteArray("currentIndex") << QVariant(3) << -1;
    QTest::newRow("7 high cut type") << 7 << 0 << 8 << 6 << "comboBox_H" << QByteArray("currentIndex") << QVariant(6) << -1;
    // An echoed 1 shows as off, in keeping with the inverted equalizer word.
    QTest::newRow("8 eq switch") << 8 << 0 << 9 << 1 << "toolButton_eq_sw" << QByteArray("text") << QVariant("关") << -1;
    QTest::newRow("9 band gain") << 9 << 2 << 12 << 200 << "lineEdit_EQ_DB3" << QByteArray("text") << QVariant("8.0") << 2;
    QTest::newRow("9 band slider") << 9 << 2 << 12 << 200 << "horizontalSlider_DB3" << QByteArray("value") << QVariant(200) << 2;
    QTest::newRow("9 band freq") << 9 << 3 << 23 << 1255 << "lineEdit_EQ_Freq4" << QByteArray("text") << QVariant("4000") << 3;
    QTest::newRow("9 band q") << 9 << 0 << 15 << 25 << "doubleSpinBox_Q1" << QByteArray("value") << QVariant(2.5) << 0;
    QTest::newRow("10 comp on") << 10 << 0 << 39 << 127 << "toolButton_comp_sw" << QByteArray("text") << QVariant("开") << -1;
    QTest::newRow("11 comp values") << 11 << 0 << 37 << 40 << comp("label_Start_time") << QByteArray("text") << QVariant("40ms") << -1;
    QTest::newRow("11 comp ratio") << 11 << 0 << 36 << 77 << "horizontalSlider_ratio" << QByteArray("value") << QVariant(77) << -1;
    QTest::newRow("12 gate on") << 12 << 0 << 34 << 127 << "toolButton_gate_sw" << QByteArray("text") << QVariant("开") << -1;
    QTest::newRow("13 gate values") << 13 << 0 << 30 << 0 << "label_Limiter_Gate" << QByteArray("text") << QVariant("-135dB") << -1;
    QTest::newRow("13 gate hold") << 13 << 0 << 32 << 99 << "horizontalSlider_Hold" << QByteArray("value") << QVariant(99) << -1;
    QTest::newRow("15 band 1 shape") << 15 << 0 << 25 << 127 << "toolButton_ls1" << QByteArray("styleSheet") << QVariant(pagestyle::shapeSelected) << 0;
    QTest::newRow("15 band 4 shape") << 15 << 1 << 26 << 0 << "toolButton_pass5" << QByteArray("styleSheet") << QVariant(pagestyle::shapeSelected) << 3;
    // 80 is 20 below the centre of 100, hence 20% left.
    QTest::newRow("16 pan") << 16 << 0 << 42 << 80 << "label_PAN" << QByteArray("text") << QVariant("L 20%") << -1;
    QTest::newRow("16 pan slider") << 16 << 0 << 42 << 80 << "horizontalSlider_Pan" << QByteArray("value") << QVariant(80) << -1;
    QTest::newRow("18 main right") << 18 << 1 << 52 << 127 << "toolButton_to_R" << QByteArray("styleSheet") << QVariant(pagestyle::routeOn) << -1;
    QTest::newRow("18 main left") << 18 << 0 << 51 << 0 << "toolButton_to_L" << QByteArray("styleSheet") << QVariant(pagestyle::routeOff) << -1;
    QTest::newRow("19 group 8") << 19 << 7 << 60 << 127 << "toolButton_to_SUB8" << QByteArray("styleSheet") << QVariant(pagestyle::routeOn) << -1;
    QTest::newRow("20 aux send") << 20 << 1 << 50 << 250 << "label_AUX2_VOL" << QByteArray("text") << QVariant("+10.0dB") << -1;
    QTest::newRow("20 aux slider") << 20 << 0 << 49 << 250 << "horizontalSlider_AUX1_VOL_SEND" << QByteArray("value") << QVariant(250) << -1;
    QTest::newRow("21 pre/post") << 21 << 0 << 47 << 127 << "toolButton_auxiliary_Fader1" << QByteArray("text") << QVariant("推子后") << -1;
    QTest::newRow("22 phantom") << 22 << 0 << 2 << 127 << "toolButton_48V" << QByteArray("styleSheet") << QVariant(QString::fromLatin1(OnButtonStyle)) << -1;
    QTest::newRow("25 gain") << 25 << 0 << 3 << 58 << "label_Gain" << QByteArray("text") << QVariant("0.0dB") << -1;
    QTest::newRow("25 gain slider") << 25 << 0 << 3 << 58 << "horizontalSlider_Gain" << QByteArray("value") << QVariant(58) << -1;
    addPageEchoRows();
}

// Stores the value first and echoes second, since the echo carries only the parameter, channel and
// index and the page reads the value from the model.
void StripPageTest::echoes()
{
    QFETCH(int, param);
    QFETCH(int, sub);
    QFETCH(int, wordIndex);
    QFETCH(int, value);
    QFETCH(QString, widget);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, shown);
    QFETCH(int, point);
    word(m_ch, wordIndex) = value;
    echo(param, m_ch, sub);
    QVariant actual = w<QWidget>(widget.toLatin1())->property(property.constData());
    // Compared as strings, so one column can hold texts, numbers and style sheets alike.
    QCOMPARE(actual.toString(), shown.toString());
    QCOMPARE(m_chart->selectedPoint(), point);
    QTest::qWait(20);
    // An echo moves the same widgets as a user does but must not go back to the mixer as a new
    // frame. The wait catches one that is sent late.
    QCOMPARE(m_spy->count(), 0);
}

// With another page's channel selected, even an echo that names this page's channel must leave the
// widgets as they are, although the record has changed.
void StripPageTest::echoOfOtherPageIgnored()
{
    selectedChannel = m_otherPageChannel;
    input[m_ch].gain = 73;
    input[m_ch].eqOn = 1;
    echo(PidGain, m_ch, 0);
    echo(PidEqOn, m_ch, 0);
    QCOMPARE(w<QLabel>("label_Gain")->text(), inputGainText(40));
    QCOMPARE(w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
    // The guard was not touched: controls still send.
    w<MSlider>("horizontalSlider_Gain")->setFocus();
    QTest::keyClick(w<MSlider>("horizontalSlider_Gain"), Qt::Key_Left);
    QCOMPARE(m_spy->count(), 1);
}

// The value is planted in the page's own record while the echo names another channel. A row that
// expects the old text shows that the echo was ignored; a row that expects the planted value shows
// that the page read its own record again.
void StripPageTest::echoForOtherChannel_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("wordIndex");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("shown");
    // Rows bound to the page's channel change nothing; the others show the
    // page's own values again.
    QTest::newRow("13 gate, not ours") << 13 << 30 << 0 << "label_Limiter_Gate" << QByteArray("text") << QVariant("-105dB");
    QTest::newRow("9 band, not ours") << 9 << 10 << 200 << "lineEdit_EQ_DB1" << QByteArray("text") << QVariant("0.0");
    QTest::newRow("4 low cut, not ours") << 4 << 5 << 2855 << "label_LCut" << QByteArray("text") << QVariant("120Hz");
    // 919 is the slider's position for the loaded step 2000; the planted step 0 would move it to
    // 0.
    QTest::newRow("5 high cut, not ours") << 5 << 6 << 0 << "horizontalSlider_HCut" << QByteArray("value") << QVariant(919);
    QTest::newRow("11 comp shows own") << 11 << 37 << 55 << comp("label_Start_time") << QByteArray("text") << QVariant("55ms");
    QTest::newRow("25 gain shows own") << 25 << 3 << 58 << "label_Gain" << QByteArray("text") << QVariant("0.0dB");
    QTest::newRow("6 low cut type shows own") << 6 << 7 << 4 << "comboBox_L" << QByteArray("currentIndex") << QVariant(4);
    addPageOtherChannelEchoRows();
}

void StripPageTest::echoForOtherChannel()
{
    QFETCH(int, param);
    QFETCH(int, wordIndex);
    QFETCH(int, value);
    QFETCH(QString, widget);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, shown);
    word(m_ch, wordIndex) = value;
    echo(param, m_otherChannel, 0);
    QCOMPARE(w<QWidget>(widget.toLatin1())->property(property.constData()).toString(), shown.toString());
    QCOMPARE(m_spy->count(), 0);
}

// Valid indexes are 0 to 3 for bands, 0 and 1 for shapes and main routes and 0 to 7 for groups.
// The rows use the first index past those ranges and, for bands, also a negative and a very large
// one.
void StripPageTest::echoSubIndexOutOfRangeIgnored_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("sub");
    QTest::newRow("fifth band") << 9 << 4;
    QTest::newRow("band past the record") << 9 << 255;
    QTest::newRow("negative band") << 9 << -1;
    QTest::newRow("shape") << 15 << 2;
    QTest::newRow("main routing") << 18 << 2;
    QTest::newRow("group routing") << 19 << 8;
    QTest::newRow("pre/post") << 21 << 11;
}

void StripPageTest::echoSubIndexOutOfRangeIgnored()
{
    QFETCH(int, param);
    QFETCH(int, sub);
    // The button's sheet is noted before the record changes. The words planted next differ from
    // what the widgets show, so a wrongly accepted index that refreshed one of them would be
    // visible.
    const QString shapeSheet = w<QToolButton>("toolButton_ls1")->styleSheet();
    input[m_ch].lowShelf = 127;
    input[m_ch].auxSend[0] = 0;
    input[m_ch].eqGain[0] = 0;
    input[m_ch].phantom48v = 127;
    input[m_ch].routeSub[0] = 127;
    echo(param, m_ch, sub);
    // No selection means that the index was not passed on to the chart as a point either.
    QCOMPARE(m_chart->selectedPoint(), -1);
    QCOMPARE(w<QToolButton>("toolButton_ls1")->styleSheet(), shapeSheet);
    QCOMPARE(w<QLabel>("label_AUX1_VOL")->text(), QStringLiteral("0dB"));
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB1")->text(), QStringLiteral("0.0"));
    QCOMPARE(w<QToolButton>("toolButton_48V")->styleSheet(), pagestyle::switchOff);
    QCOMPARE(w<QToolButton>("toolButton_to_SUB1")->styleSheet(), pagestyle::routeOff);
    QCOMPARE(m_spy->count(), 0);
}

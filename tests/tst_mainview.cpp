// The main page: channel routing, strips, the shared graph, echo fan-out.
#include "pages/output/aux/AuxOutputView.h"
#include "pages/shared/DetailPage.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/input/mono/InputView.h"
#include "pages/main/MainView.h"
#include "pages/output/group/OutputView.h"
#include "pages/input/stereo/StereoView.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"
#include "support/EventCounter.h"
#include "support/StyleChanges.h"
#include "support/TestMain.h"
#include "widgets/Chartview.h"
#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"
#include "widgets/Vumeter2.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>

using namespace MixerModel;

namespace {

// Cuts the frame's envelope off: HeaderSize bytes go from the front, and Overhead counts all the
// bytes that are not payload, front and back. What is left starts with the command id and the
// channel, so a mute of channel 3 reads {PidMute, 3, 127}.
QByteArray body(const QByteArray &frame) { return frame.mid(frame::HeaderSize, frame.size() - frame::Overhead); }

// Builds an expected payload from plain ints, which saves a cast on every value above 127.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    // The cast keeps the low eight bits, so a 16-bit word has to be passed as two values, high
    // byte first, as in idx >> 8, idx & 0xFF. A fader value of 210 fits in one.
    for (int v : values)
        b.append(char(v));
    return b;
}

// The band words of any channel's record.
template <typename Record>
void setBand(Record &r, int band, int gain, int q, int freq)
{
    // These are the model's raw words, not dB, Hz or Q: a Q of 2.3 is stored as 23, and the
    // frequency is an index made by hzToFreqIndex.
    r.eqGain[band] = gain;
    r.eqQ[band] = q;
    r.eqFreq[band] = freq;
}

// The tests look for these two texts inside a button's style sheet. It is a plain text search, so
// the spaces count: this colour has them after the commas and the next one has none.
const char MuteOnColour[] = "rgb(160, 51, 51)";
const char PflOnColour[] = "rgb(160,160,50)";

} // namespace

// Each test drives a fresh MainView by setChannel, by its widgets, by the graph's signals or by an
// echo through setSynchronized, then compares three things: the global model, what the widgets
// show, and the frames caught in writes. Loading a channel and taking an echo must leave writes
// empty; only user actions may fill it. Qt Test calls init and cleanup around every data row, and
// a slot ending in _data supplies the rows for the slot of the same name.
class TestMainView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstChannelFillsBothStrips();
    void eachChannelShowsItsPage_data();
    void eachChannelShowsItsPage();
    void pagesLoadTheirEqualiserIntoTheGraph_data();
    void pagesLoadTheirEqualiserIntoTheGraph();
    void userPickOnInputPicker();
    void outputPickerIndexToChannel_data();
    void outputPickerIndexToChannel();
    void indexFromCodeLoadsNoPage();
    void stripsFollowTheModel();
    void unchangedStateKeepsSheets();
    void echoesRefreshStripsSilently();
    void metersFollowTheModel();
    void muteAndPflClicks();
    void faderMovesSendOneCommand();
    void graphEditsReachOnlyThePageInFront();
    void graphFrequencyClampedOnGraphOnlyPages_data();
    void graphFrequencyClampedOnGraphOnlyPages();
    void graphPickReachesInputPage();
    void pagesTakeOnlyTheirChannels_data();
    void pagesTakeOnlyTheirChannels();
    void echoReachesPagesInOrder_data();
    void echoReachesPagesInOrder();
    void bandEchoDrawsGraphOnce_data();
    void bandEchoDrawsGraphOnce();
    void resetSendsFdWithChannel_data();
    void resetSendsFdWithChannel();
    void updateChartOnlyForChannelOnShow();
    void enterButtons();
    void relaysPageSignals();
    void mixedBusDisablesOutputFader();
    void levelBars_data();
    void levelBars();
    void languageChange();

private:
    // The search covers the whole widget tree below the view, hidden pages included, and gives
    // null when no child has both this name and this type.
    template <typename T>
    T *child(const char *name) const { return view->findChild<T *>(QString::fromLatin1(name)); }
    QString currentPage() const;
    // Finds a page by class name, so a test can reach pages whose headers it does not include,
    // such as DigitalView or EFF_View.
    DetailPage *pageNamed(const QString &className) const;
    Chartview *graph() const { return child<Chartview>("widget_EQ_View"); }
    void showActive();

    // Owned by the fixture: made in init and deleted in cleanup, so no widget state passes from
    // one row to the next.
    MainView *view = nullptr;
    // Records CommunicationWrite. In each entry argument 0 is the key of the expected
    // acknowledgement and argument 1 is the complete frame.
    QSignalSpy *writes = nullptr;
};

// The model is global and outlives the view, so it has to be cleared and refilled for every row.
// The faders get values that tell the records apart: input 5 holds 105, effect channel 30 holds
// 152 and the main output, record 10, holds 180. One slider value therefore shows which record a
// strip has loaded.
void TestMainView::init()
{
    clear();
    for (int ch = 0; ch < InputCount; ++ch) {
        input[ch].fader = 100 + ch;
        input[ch].eqQ[0] = 10;
    }
    for (int i = 0; i < FxCount; ++i)
        fx[i].fader = 150 + i;
    for (int i = 0; i < OutputCount; ++i)
        output[i].fader = 170 + i;
    // A fixed start keeps the frames of a test independent of how many frames earlier tests have
    // sent.
    setFrameSequence(10);
    // The view is built after the model is filled, and the spy after the view, so the count starts
    // with what happens once construction is over.
    view = new MainView;
    writes = new QSignalSpy(view, &MainView::CommunicationWrite);
}

void TestMainView::cleanup()
{
    // The spy is connected to the view, so it goes first. Both pointers are nulled to leave
    // nothing dangling between rows.
    delete writes;
    delete view;
    writes = nullptr;
    view = nullptr;
}

// The pages lie in a stacked layout inside widget_control. The meta object gives the class of the
// page on top, which serves as its identity in the tests.
QString TestMainView::currentPage() const
{
    auto *stack = qobject_cast<QStackedLayout *>(child<QWidget>("widget_control")->layout());
    return QString::fromLatin1(stack->currentWidget()->metaObject()->className());
}

// Tests that depend on keyboard focus or on real paint events call this first, because a widget
// gets focus only in an active window. A failed QVERIFY here marks the test as failed but returns
// only from this helper; the caller runs on.
void TestMainView::showActive()
{
    view->show();
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
}

// The first setChannel has to fill the strip of the other side as well. With input 5 chosen and no
// output chosen yet, the output strip falls back to the main output: picker index 0 and fader 170
// + 10 = 180.
void TestMainView::firstChannelFillsBothStrips()
{
    QCOMPARE(currentPage(), QStringLiteral("InputView"));
    view->setChannel(5);
    QCOMPARE(selectedChannel, 5);
    QCOMPARE(currentPage(), QStringLiteral("InputView"));
    QCOMPARE(child<MComboBox>("comboBox_INCH")->currentIndex(), 5);
    // 32 entries are the channels 0 to 31, effects included. The 11 outputs counted below are the
    // main output, eight groups and two aux outputs.
    QCOMPARE(child<MComboBox>("comboBox_INCH")->count(), 32);
    QCOMPARE(child<MComboBox>("comboBox_OUTCH")->currentIndex(), 0);
    QCOMPARE(child<MComboBox>("comboBox_OUTCH")->count(), 11);
    QCOMPARE(child<MSlider>("horizontalSlider_Input")->value(), 105);
    QCOMPARE(child<MSlider>("horizontalSlider_Output")->value(), 180);
    QCOMPARE(child<QLabel>("label_Output_Vol")->text(), faderLevelText(180));
    QCOMPARE(writes->count(), 0);
}

void TestMainView::eachChannelShowsItsPage_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("inputIndex");
    QTest::addColumn<int>("outputIndex");
    // Together the ranges cover channels 0 to 42 without a gap, so every channel gets a row of its
    // own.
    const struct { int first, last; const char *page; } ranges[] = {
        {0, 23, "InputView"}, {24, 25, "StereoView"}, {26, 26, "DigitalView"}, {27, 27, "Return"},
        {28, 31, "EFF_View"}, {32, 39, "OutputView"}, {40, 41, "AuxOutputView"}, {42, 42, "MainOutputView"},
    };
    for (const auto &r : ranges) {
        for (int ch = r.first; ch <= r.last; ++ch) {
            const int in = ch <= 31 ? ch : 0;
            // The output picker lists the main output first, which shifts the others by one:
            // channel 32 is index 1, 35 is index 4 and 41 is index 10, while 42 is index 0. An
            // input channel on a fresh view leaves the main output there, hence 0 too.
            const int out = ch <= 31 || ch == 42 ? 0 : ch - 31;
            QTest::addRow("%d", ch) << ch << QString::fromLatin1(r.page) << in << out;
        }
    }
}

void TestMainView::eachChannelShowsItsPage()
{
    QFETCH(int, channel);
    QFETCH(QString, page);
    QFETCH(int, inputIndex);
    QFETCH(int, outputIndex);
    view->setChannel(channel);
    QCOMPARE(currentPage(), page);
    QCOMPARE(selectedChannel, channel);
    QCOMPARE(child<MComboBox>("comboBox_INCH")->currentIndex(), inputIndex);
    QCOMPARE(child<MComboBox>("comboBox_OUTCH")->currentIndex(), outputIndex);
    // isVisibleTo answers for a view that has not been shown, where isVisible would be false
    // throughout. A right-hand meter belongs to the stereo sources from index 24 up, and on the
    // output side to the main output alone, which the strip also shows while no other output has
    // been chosen.
    QCOMPARE(child<Vumeter2>("vumeter_in_R")->isVisibleTo(view), inputIndex > 23);
    QCOMPARE(child<Vumeter2>("vumeter_out_R")->isVisibleTo(view), channel == 42 || channel <= 31);
    QCOMPARE(writes->count(), 0);
}

void TestMainView::pagesLoadTheirEqualiserIntoTheGraph_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("bands");
    // One channel for each of the eight pages. Inputs and effects have 4 bands, outputs 15.
    for (int ch : {5, 24, 26, 27, 30, 33, 41, 42})
        QTest::addRow("%d", ch) << ch << (ch >= 32 ? 15 : 4);
}

// Gives each band its own words before the page loads, so a swapped band or a mixed-up array shows
// in the comparison. The expected graph values are then worked out from the same words.
void TestMainView::pagesLoadTheirEqualiserIntoTheGraph()
{
    QFETCH(int, channel);
    QFETCH(int, bands);
    int *gain, *freq, *q, *hpf;
    if (MixerChannel::isInput(channel)) {
        gain = input[channel].eqGain; freq = input[channel].eqFreq; q = input[channel].eqQ;
        hpf = &input[channel].hpfFreq;
    } else if (MixerChannel::isFx(channel)) {
        // The records are counted from the first channel of their kind: effect channel 30 is
        // fx[2], output channel 33 is output[1] and the main output 42 is output[10].
        FxChannelRecord &r = fx[channel - 28];
        gain = r.eqGain; freq = r.eqFreq; q = r.eqQ; hpf = &r.hpfFreq;
    } else {
        OutputChannelRecord &r = output[channel - 32];
        gain = r.eqGain; freq = r.eqFreq; q = r.eqQ; hpf = &r.hpfFreq;
    }
    // The last band of an output ends with gain 114, frequency index 1400 and Q 24; the last of an
    // input with 103, 300 and 13.
    for (int b = 0; b < bands; ++b) {
        gain[b] = 100 + b;
        freq[b] = 100 * b;
        q[b] = 10 + b;
    }
    *hpf = 130;
    view->setChannel(channel);
    const GEQ_Data data = graph()->eqData();
    QCOMPARE(data.count, bands);
    // The graph receives Hz, dB and a true Q, not the model's words. The frequency is held within
    // 20 to 20000 Hz, Q word 11 becomes 1.1 and low-cut index 130 becomes 150 Hz.
    QCOMPARE(data.freq[bands - 1], float(qBound(20, freqIndexToHz(100 * (bands - 1)), 20000)));
    QCOMPARE(data.gain[bands - 1], float(gainCodeToDb(100 + bands - 1)));
    QCOMPARE(data.q[1], 1.1f);
    QCOMPARE(data.cutFreq[0], 150.0f);
    // Loading a channel leaves no point of the graph selected.
    QCOMPARE(graph()->selectedPoint(), -1);
    QCOMPARE(writes->count(), 0);
}

// A change of the picker's index counts as the user's choice while the picker has the focus;
// indexFromCodeLoadsNoPage checks the opposite case. Choosing a channel only changes what is
// shown, so no frame may go out.
void TestMainView::userPickOnInputPicker()
{
    showActive();
    view->setChannel(3);
    auto *picker = child<MComboBox>("comboBox_INCH");
    picker->setFocus();
    QTRY_VERIFY(picker->hasFocus());
    // Channels 3 and 4 have different faders: the strip follows, nothing is sent.
    QTest::keyClick(picker, Qt::Key_Down);
    QCOMPARE(picker->currentIndex(), 4);
    QCOMPARE(selectedChannel, 4);
    QCOMPARE(child<MSlider>("horizontalSlider_Input")->value(), 104);
    QCOMPARE(writes->count(), 0);

    // With the focus on the picker, even an index set from code is taken as a pick. Index 25
    // crosses from the mono page to the stereo page, which also brings up the second input meter.
    picker->setFocus();
    picker->setCurrentIndex(25);
    QCOMPARE(currentPage(), QStringLiteral("StereoView"));
    QCOMPARE(selectedChannel, 25);
    QVERIFY(child<Vumeter2>("vumeter_in_R")->isVisible());
    QCOMPARE(writes->count(), 0);
}

// Index 0 is channel 42; any other index is the channel minus 31, so SUB8 at index 8 is channel
// 39.
void TestMainView::outputPickerIndexToChannel_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("page");
    QTest::newRow("main") << 0 << 42 << "MainOutputView";
    QTest::newRow("SUB1") << 1 << 32 << "OutputView";
    QTest::newRow("SUB8") << 8 << 39 << "OutputView";
    QTest::newRow("AUX1") << 9 << 40 << "AuxOutputView";
    QTest::newRow("AUX2") << 10 << 41 << "AuxOutputView";
}

void TestMainView::outputPickerIndexToChannel()
{
    QFETCH(int, index);
    QFETCH(int, channel);
    QFETCH(QString, page);
    showActive();
    // Channel 35 puts the picker on index 4, which no row uses. Every row is thus a real change of
    // index; setting the index it already has would emit no signal.
    view->setChannel(35);
    auto *picker = child<MComboBox>("comboBox_OUTCH");
    picker->setFocus();
    QTRY_VERIFY(picker->hasFocus());
    picker->setCurrentIndex(index);
    QCOMPARE(selectedChannel, channel);
    QCOMPARE(currentPage(), page);
    // Output record i starts with fader 170 + i, so channel 42 must show 180 and channel 32 must
    // show 170.
    QCOMPARE(child<MSlider>("horizontalSlider_Output")->value(), 170 + channel - 32);
    QCOMPARE(writes->count(), 0);
}

void TestMainView::indexFromCodeLoadsNoPage()
{
    // setChannel's own index change is no choice of the user, even while the
    // picker has the focus: the first call must fill the strips silently.
    showActive();
    auto *in = child<MComboBox>("comboBox_INCH");
    in->setFocus();
    QTRY_VERIFY(in->hasFocus());
    view->setChannel(26);
    QCOMPARE(currentPage(), QStringLiteral("DigitalView"));
    QCOMPARE(selectedChannel, 26);
    QCOMPARE(child<MSlider>("horizontalSlider_Output")->value(), 180);
    QCOMPARE(writes->count(), 0);

    view->setChannel(5);
    // The focus is moved away before both pickers are changed from code. Their indexes move, but
    // the selected channel and the page must stay as they were.
    view->setFocus();
    QTRY_VERIFY(!in->hasFocus());
    in->setCurrentIndex(27);
    child<MComboBox>("comboBox_OUTCH")->setCurrentIndex(3);
    QCOMPARE(currentPage(), QStringLiteral("InputView"));
    QCOMPARE(selectedChannel, 5);
    QCOMPARE(writes->count(), 0);
}

// Channel 29 reads fx[1]. No output has been chosen, so the output strip reads output[10], the
// main output. A mute or PFL word of 127 means on and 0 means off, and an off button carries
// exactly OffButtonStyle.
void TestMainView::stripsFollowTheModel()
{
    fx[1].mute = 127;
    fx[1].pfl = 0;
    fx[1].fader = 200;
    output[10].pfl = 127;
    view->setChannel(29);
    QCOMPARE(currentPage(), QStringLiteral("EFF_View"));
    QVERIFY(child<QToolButton>("toolButton_Mute_Input")->styleSheet().contains(MuteOnColour));
    QCOMPARE(child<QToolButton>("toolButton_PFL_Input")->styleSheet(), QString::fromLatin1(OffButtonStyle));
    QCOMPARE(child<MSlider>("horizontalSlider_Input")->value(), 200);
    QCOMPARE(child<QLabel>("label_Input_Vol")->text(), faderLevelText(200));
    QVERIFY(child<QToolButton>("toolButton_PFL_Output")->styleSheet().contains(PflOnColour));
    QCOMPARE(child<QToolButton>("toolButton_Mute_Output")->styleSheet(), QString::fromLatin1(OffButtonStyle));
    QVERIFY(child<Vumeter2>("vumeter_in_L")->isVisibleTo(view));
    QVERIFY(child<Vumeter2>("vumeter_in_R")->isVisibleTo(view));

    // A fader at 0 shows the infinity text.
    input[2].fader = 0;
    // Going from an effect to a mono input also has to hide the right-hand meter again.
    view->setChannel(2);
    QCOMPARE(child<QLabel>("label_Input_Vol")->text(), QStringLiteral("- ∞"));
    QVERIFY(!child<Vumeter2>("vumeter_in_R")->isVisibleTo(view));
    QCOMPARE(writes->count(), 0);
}

void TestMainView::unchangedStateKeepsSheets()
{
    // Only a polished widget is restyled on a new sheet.
    showActive();
    view->setChannel(29);
    // Counts style changes on the four strip buttons from here on, after the first load has set
    // their sheets.
    StyleChanges changes({child<QToolButton>("toolButton_Mute_Input"), child<QToolButton>("toolButton_PFL_Input"),
                          child<QToolButton>("toolButton_Mute_Output"), child<QToolButton>("toolButton_PFL_Output")});
    // Another channel in the same state: the strip reloads, no sheet is set.
    view->setChannel(2);
    QCOMPARE(changes.count(), 0);
    fx[1].mute = 127;
    view->setChannel(29);
    // Of the four buttons only the input mute differs from what channel 2 showed, so exactly one
    // sheet may be set.
    QCOMPARE(changes.count(), 1);
}

// An echo arrives after the model has been changed, and the strips then read the model again.
// Channel 35 is loaded first and stays in the output strip when input 7 comes to the front.
void TestMainView::echoesRefreshStripsSilently()
{
    view->setChannel(35);
    view->setChannel(7);
    input[7].fader = 60;
    output[3].fader = 240;
    // The slot is called by name, so a wrong name or argument list is found only at run time, when
    // invokeMethod returns false; hence the QVERIFY. The echo names channel 7, yet the output
    // strip must pick up its new fader of 240 as well.
    QVERIFY(QMetaObject::invokeMethod(view, "setSynchronized", Q_ARG(int, PidFader), Q_ARG(int, 7), Q_ARG(int, 0)));
    QCOMPARE(child<MSlider>("horizontalSlider_Input")->value(), 60);
    QCOMPARE(child<MSlider>("horizontalSlider_Output")->value(), 240);
    QCOMPARE(child<QLabel>("label_Output_Vol")->text(), faderLevelText(240));

    output[3].mute = 127;
    // Called without the third argument, so the slot has to remain callable with two.
    QVERIFY(QMetaObject::invokeMethod(view, "setSynchronized", Q_ARG(int, PidMute), Q_ARG(int, 35)));
    QVERIFY(child<QToolButton>("toolButton_Mute_Output")->styleSheet().contains(MuteOnColour));
    input[7].pfl = 127;
    QVERIFY(QMetaObject::invokeMethod(view, "setSynchronized", Q_ARG(int, PidPfl), Q_ARG(int, 7), Q_ARG(int, 0)));
    QVERIFY(child<QToolButton>("toolButton_PFL_Input")->styleSheet().contains(PflOnColour));
    QCOMPARE(writes->count(), 0);
}

void TestMainView::metersFollowTheModel()
{
    // Lit when the pixel near the bottom (or top) of the bar is not the mask.
    const auto lit = [](Vumeter2 *meter, int y) {
        meter->resize(100, 540);
        return meter->grab().toImage().pixelColor(50, y) != QColor(30, 30, 30);
    };
    input[25].meterL = 127;
    input[25].meterR = 64;
    output[10].meterL = 0;
    output[10].meterR = 127;
    QVERIFY(QMetaObject::invokeMethod(view, "UpdateVumeter")); // both sides unset: nothing
    view->setChannel(25);
    QVERIFY(QMetaObject::invokeMethod(view, "UpdateVumeter"));
    // Level 127 reaches the top row, 64 lights the bottom row but not the top one, and 0 lights
    // neither.
    QVERIFY(lit(child<Vumeter2>("vumeter_in_L"), 40));
    QVERIFY(lit(child<Vumeter2>("vumeter_in_R"), 500));
    QVERIFY(!lit(child<Vumeter2>("vumeter_in_R"), 40));
    QVERIFY(!lit(child<Vumeter2>("vumeter_out_L"), 500));
    QVERIFY(lit(child<Vumeter2>("vumeter_out_R"), 40));
}

// A click turns the word from 0 to 127 or back, and updates the model, the button's sheet and the
// device in one go. The frames are read by position, so the order of the clicks matters.
void TestMainView::muteAndPflClicks()
{
    view->setChannel(3);
    auto *mute = child<QToolButton>("toolButton_Mute_Input");
    mute->click();
    QCOMPARE(input[3].mute, 127);
    QVERIFY(mute->styleSheet().contains(MuteOnColour));
    QCOMPARE(writes->count(), 1);
    const QByteArray first = writes->at(0).at(1).toByteArray();
    QCOMPARE(body(first), bytes({PidMute, 3, 127}));
    // The key sent along is made from byte 6 of the same frame, so the acknowledgement can be
    // matched with the command.
    QCOMPARE(writes->at(0).at(0).toByteArray(), frame::ackFor(quint8(first.at(6))));
    mute->click();
    QCOMPARE(input[3].mute, 0);
    QCOMPARE(mute->styleSheet(), QString::fromLatin1(OffButtonStyle));
    QCOMPARE(body(writes->at(1).at(1).toByteArray()), bytes({PidMute, 3, 0}));

    // With an output page in front, the input strip keeps channel 3. Its PFL button must therefore
    // still write to input[3] and send channel 3, not 40.
    view->setChannel(40);
    child<QToolButton>("toolButton_PFL_Output")->click();
    QCOMPARE(output[8].pfl, 127);
    QCOMPARE(body(writes->at(2).at(1).toByteArray()), bytes({PidPfl, 40, 127}));
    child<QToolButton>("toolButton_PFL_Input")->click();
    QCOMPARE(input[3].pfl, 127);
    QCOMPARE(body(writes->at(3).at(1).toByteArray()), bytes({PidPfl, 3, 127}));
    QCOMPARE(writes->count(), 4);
}

// Unlike the pickers, a fader needs no focus: a new value stores itself in the model, updates the
// label and sends one frame. Channel 30 writes to fx[2].
void TestMainView::faderMovesSendOneCommand()
{
    outputLinked[2] = 1;
    outputLinkRatio[2] = 0.5f;
    view->setChannel(30);
    child<MSlider>("horizontalSlider_Input")->setValue(210);
    QCOMPARE(fx[2].fader, 210);
    QCOMPARE(child<QLabel>("label_Input_Vol")->text(), faderLevelText(210));
    QCOMPARE(writes->count(), 1);
    QCOMPARE(body(writes->at(0).at(1).toByteArray()), bytes({PidFader, 30, 210}));

    // The main fader drags the linked outputs along, in the model only.
    view->setChannel(42);
    // Output 2 is linked with ratio 0.5, so 200 on the main fader gives it 100. Output 3 is not
    // linked and keeps its 173 from init. One frame goes out, for channel 42.
    child<MSlider>("horizontalSlider_Output")->setValue(200);
    QCOMPARE(writes->count(), 2);
    QCOMPARE(body(writes->at(1).at(1).toByteArray()), bytes({PidFader, 42, 200}));
    QCOMPARE(output[10].fader, 200);
    QCOMPARE(output[2].fader, 100);
    QCOMPARE(output[3].fader, 173);
}

// Every page hangs on the one shared graph, and pages behind the front one keep their channel
// loaded. This test checks that an edit changes the record of the page in front and leaves the
// others untouched.
void TestMainView::graphEditsReachOnlyThePageInFront()
{
    view->setChannel(5);
    view->setChannel(27);
    QCOMPARE(currentPage(), QStringLiteral("Return"));
    const int gain5 = input[5].eqGain[1];

    // In order: gain in dB, Q, frequency in Hz, point. The page turns 6 dB into word 180 (0 dB is
    // 120) and Q 2.0 into 20. Channel 5 was loaded before and must keep its gain.
    GEQ_Param band{6.0f, 2.0f, 1000, 1};
    emit graph()->valueChange(band);
    QCOMPARE(input[27].eqGain[1], 180);
    QCOMPARE(input[27].eqQ[1], 20);
    QCOMPARE(input[27].eqFreq[1], hzToFreqIndex(1000));
    QCOMPARE(input[5].eqGain[1], gain5);
    // One band edit carries three values and sends three frames. All three hold the complete band
    // as channel, band, Q, gain and the two bytes of the frequency index, so their bodies are
    // equal.
    QCOMPARE(writes->count(), 3);
    const int idx = hzToFreqIndex(1000);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(body(writes->at(i).at(1).toByteArray()), bytes({PidEqBand, 27, 1, 20, 180, idx >> 8, idx & 0xFF}));

    // The output side in front: only the group hears the graph.
    view->setChannel(35);
    // Point 100 is the low cut and point 200 the high cut; lower numbers are bands. For a cut only
    // the frequency is used, and one frame goes out.
    GEQ_Param lowCut{0, 0, 200, 100};
    emit graph()->valueChange(lowCut);
    QCOMPARE(output[3].hpfFreq, hzToFreqIndex(200));
    QCOMPARE(input[27].hpfFreq, 0);
    QCOMPARE(writes->count(), 4);
    QCOMPARE(body(writes->at(3).at(1).toByteArray()), bytes({PidHpfFreq, 35, 0, hzToFreqIndex(200)}));

    // Back to the input side through its enter button.
    child<QToolButton>("toolButton_Input_enter")->click();
    QCOMPARE(currentPage(), QStringLiteral("Return"));
    GEQ_Param highCut{0, 0, 5000, 200};
    emit graph()->valueChange(highCut);
    QCOMPARE(input[27].lpfFreq, hzToFreqIndex(5000));
    QCOMPARE(output[3].lpfFreq, 0);
    QCOMPARE(writes->count(), 5);
    QCOMPARE(body(writes->at(4).at(1).toByteArray()).left(2), bytes({PidLpfFreq, 27}));

    // Points these pages do not have change nothing.
    emit graph()->valueChange(GEQ_Param{1.0f, 1.0f, 100, 7});
    QCOMPARE(writes->count(), 5);
}

// Frequencies outside 20 to 20000 Hz must be held at the nearer end before they become an index.
// The top end is index 2855, or 0x0B27, sent as the bytes 0x0B and 0x27; the bottom end is index
// 0.
void TestMainView::graphFrequencyClampedOnGraphOnlyPages_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("frameBody");
    QTest::addColumn<int>("frames");
    QTest::newRow("stereo band above 20 kHz")
        << 24 << 1 << 30000 << 2855 << bytes({PidEqBand, 24, 1, 10, 150, 0x0B, 0x27}) << 3;
    QTest::newRow("group band negative")
        << 35 << 14 << -5 << 0 << bytes({PidEqBand, 35, 14, 10, 150, 0, 0}) << 3;
    // The frequency travels as a signed 16-bit number, so 40000 arrives as -25536 and has to end
    // at the bottom of the range.
    QTest::newRow("fx low cut wrapped negative")
        << 29 << 100 << int(qint16(40000)) << 0 << bytes({PidHpfFreq, 29, 0, 0}) << 1;
    QTest::newRow("main high cut above 20 kHz")
        << 42 << 200 << 32767 << 2855 << bytes({PidLpfFreq, 42, 0x0B, 0x27}) << 1;
}

void TestMainView::graphFrequencyClampedOnGraphOnlyPages()
{
    QFETCH(int, channel);
    QFETCH(int, point);
    QFETCH(int, freq);
    QFETCH(int, index);
    QFETCH(QByteArray, frameBody);
    QFETCH(int, frames);
    view->setChannel(channel);
    // Guards the rows: the mono input page is not meant to be tested here.
    QVERIFY(currentPage() != QStringLiteral("InputView"));
    emit graph()->valueChange(GEQ_Param{3.0f, 1.0f, qint16(freq), qint16(point)});
    // Picks the record by kind of channel, each counted from its first channel. The words are read
    // back from the model, so the stored value and the one sent are checked separately.
    const EqWords w = MixerChannel::isInput(channel) ? eqWordsOf(input[channel])
                      : MixerChannel::isFx(channel) ? eqWordsOf(fx[channel - 28])
                                                     : eqWordsOf(output[channel - 32]);
    const int stored = point == 100 ? *w.hpfFreq : point == 200 ? *w.lpfFreq : w.freq[point];
    QCOMPARE(stored, index);
    QCOMPARE(writes->count(), frames);
    for (int i = 0; i < frames; ++i)
        QCOMPARE(body(writes->at(i).at(1).toByteArray()), frameBody);
}

// Points count from 0 and the sliders' names from 1, so picking point 2 must put the focus on
// horizontalSlider_DB3. A pick while the main output is in front must not reach the input page
// behind it.
void TestMainView::graphPickReachesInputPage()
{
    showActive();
    view->setChannel(5);
    emit graph()->selectChang(2);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QStringLiteral("horizontalSlider_DB3"));

    view->setChannel(42);
    emit graph()->selectChang(1);
    QVERIFY(QApplication::focusWidget() != child<QWidget>("horizontalSlider_DB2"));
    QCOMPARE(writes->count(), 0);
}

// Compares the run-time class names of all pages below the view, whether in front or not, and
// gives null when none fits.
DetailPage *TestMainView::pageNamed(const QString &className) const
{
    const QList<DetailPage *> pages = view->findChildren<DetailPage *>();
    const auto page = std::find_if(pages.begin(), pages.end(), [&](DetailPage *p) {
        return QLatin1String(p->metaObject()->className()) == className;
    });
    return page == pages.end() ? nullptr : *page;
}

void TestMainView::pagesTakeOnlyTheirChannels_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // The first row also tries channel -1 and the last one channel 43, so both ends of the whole
    // channel range are covered.
    QTest::newRow("mono inputs") << "InputView" << 0 << 23;
    QTest::newRow("stereo inputs") << "StereoView" << 24 << 25;
    QTest::newRow("digital input") << "DigitalView" << 26 << 26;
    QTest::newRow("effect return") << "Return" << 27 << 27;
    QTest::newRow("effects") << "EFF_View" << 28 << 31;
    QTest::newRow("groups") << "OutputView" << 32 << 39;
    QTest::newRow("aux outputs") << "AuxOutputView" << 40 << 41;
    QTest::newRow("main output") << "MainOutputView" << 42 << 42;
}

// The channels next to a page's own load nothing there, so a graph edit
// sends nothing; both ends of its own range load, and the edit goes out for
// the channel loaded.
void TestMainView::pagesTakeOnlyTheirChannels()
{
    QFETCH(QString, page);
    QFETCH(int, first);
    QFETCH(int, last);
    DetailPage *p = pageNamed(page);
    QVERIFY(p);
    // Point 1 exists on every page, with 4 bands as with 15, so a missing frame can only mean that
    // no channel was loaded.
    const GEQ_Param edit{3.0f, 1.0f, 1000, 1};
    // The refused channels have to come first, while the page has loaded nothing. The page is
    // called directly, past MainView's own choice of page.
    for (int ch : {first - 1, last + 1}) {
        p->setChannel(ch);
        p->chartValueChanged(edit);
    }
    QCOMPARE(writes->count(), 0);
    for (int ch : {first, last}) {
        // Cleared for each channel, so the last frame read below belongs to the channel just
        // loaded. Pages with a single channel simply run the same check twice.
        writes->clear();
        p->setChannel(ch);
        p->chartValueChanged(edit);
        QVERIFY(!writes->isEmpty());
        QCOMPARE(int(quint8(body(writes->last().at(1).toByteArray()).at(1))), ch);
    }
}

void TestMainView::echoReachesPagesInOrder_data()
{
    // The one output page that follows the echo, by its place in the order.
    QTest::addColumn<int>("outputPage");
    // The number is an index into the order table of the test: 5 to 7 are the output pages, behind
    // the five input-side pages.
    QTest::newRow("main output") << 5;
    QTest::newRow("group") << 6;
    QTest::newRow("aux output") << 7;
}

// Only the page in front follows an echo, and an output page only an echo of
// its own channel. So each page that shows the echo's low-cut type hands the
// front on to the next page of the expected order: a page the echo reaches
// out of that order is not in front then and shows nothing.
void TestMainView::echoReachesPagesInOrder()
{
    QFETCH(int, outputPage);
    struct Stop {
        const char *page;
        int channel;
        // Points into the global model, so the test can change the type after the page has read
        // it.
        int *lowCutType;
    };
    const Stop order[] = {
        {"InputView", 12, &input[12].hpfType},
        {"StereoView", 24, &input[24].hpfType},
        {"DigitalView", 26, &input[26].hpfType},
        {"Return", 27, &input[27].hpfType},
        {"EFF_View", 29, &fx[1].hpfType},
        {"MainOutputView", 42, &output[42 - MixerChannel::FirstSub].hpfType},
        {"OutputView", 35, &output[35 - MixerChannel::FirstSub].hpfType},
        {"AuxOutputView", 41, &output[41 - MixerChannel::FirstSub].hpfType},
    };
    // Every page loads its channel first. The new low-cut type is written later, so it differs
    // from what the box shows and makes the box signal a change.
    for (const Stop &stop : order)
        view->setChannel(stop.channel);
    // Five input-side pages, then the one output page of this row; the other two output pages must
    // stay silent.
    QVector<Stop> stops(order, order + 5);
    stops << order[outputPage];

    QStringList expected;
    QStringList receivers;
    QVector<QMetaObject::Connection> handOns;
    for (int i = 0; i < stops.size(); ++i) {
        const QString name = QString::fromLatin1(stops[i].page);
        DetailPage *page = pageNamed(name);
        QVERIFY2(page, stops[i].page);
        auto *lowCut = page->findChild<QComboBox *>(QStringLiteral("comboBox_L"));
        QVERIFY2(lowCut, stops[i].page);
        // The last stop hands on to -1, which is no channel, so no page is in front afterwards.
        const int next = i + 1 < stops.size() ? stops[i + 1].channel : -1;
        // The box's change signal proves that the page took the echo. The handler notes the name
        // and moves selectedChannel on while the echo is still being passed round.
        handOns << connect(lowCut, qOverload<int>(&QComboBox::currentIndexChanged), view,
                           [&receivers, name, next] {
                               receivers << name;
                               selectedChannel = next;
                           });
        expected << name;
        *stops[i].lowCutType = 1;
    }
    // Loading all the pages left the last channel selected, so the front goes back to the first
    // stop before the echo.
    selectedChannel = stops.first().channel;
    writes->clear();

    // The echo names the output page's channel, because that page checks it. The result is kept
    // rather than checked at once, so the handlers are always removed first.
    const bool reached = QMetaObject::invokeMethod(view, "setSynchronized", Q_ARG(int, PidHpfType),
                                                   Q_ARG(int, stops.last().channel), Q_ARG(int, 0));
    // The handlers refer to the local list of receivers. They are removed before the checks, since
    // a failed check returns from the test and the list is gone then.
    for (const QMetaObject::Connection &c : handOns)
        QObject::disconnect(c);
    QVERIFY(reached);
    QCOMPARE(receivers, expected);
    QCOMPARE(writes->count(), 0);
}

void TestMainView::bandEchoDrawsGraphOnce_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("band");
    QTest::newRow("mono input") << 5 << 2;
    QTest::newRow("effect return") << 27 << 3;
    QTest::newRow("effect") << 29 << 1;
    QTest::newRow("group") << 35 << 10;
    QTest::newRow("main output") << 42 << 14;
}

// The echo sets the point's gain, frequency and Q before the graph draws,
// and what it draws is what the three single updates leave on screen.
void TestMainView::bandEchoDrawsGraphOnce()
{
    QFETCH(int, channel);
    QFETCH(int, band);
    // The view must really be on screen, because a hidden graph gets no paint events to count.
    showActive();
    view->setChannel(channel);
    const int gain = 165, q = 23, freq = hzToFreqIndex(3000);
    if (MixerChannel::isInput(channel))
        setBand(input[channel], band, gain, q, freq);
    else if (MixerChannel::isFx(channel))
        setBand(fx[channel - MixerChannel::FirstFx], band, gain, q, freq);
    else
        setBand(output[channel - MixerChannel::FirstSub], band, gain, q, freq);

    Chartview *chart = graph();
    {
        // The counter lives for the echo alone. The paint must have happened by the time the call
        // returns, as no events are processed before the comparison. The grabs further down paint
        // as well and stay outside the block.
        const EventCounter paints(chart, QEvent::Paint);
        QVERIFY(QMetaObject::invokeMethod(view, "setSynchronized", Q_ARG(int, PidEqBand),
                                          Q_ARG(int, channel), Q_ARG(int, band)));
        QCOMPARE(paints.count, 1);
    }
    QCOMPARE(chart->selectedPoint(), band);
    const float db = float(gainCodeToDb(gain));
    const float hz = float(freqIndexToHz(freq));
    QCOMPARE(chart->eqData().gain[band], db);
    QCOMPARE(chart->eqData().freq[band], hz);
    QCOMPARE(chart->eqData().q[band], q / 10.0f);
    const QImage echoed = chart->grab().toImage();

    // Repeats the change in single steps. The selection is dropped and set again first, and the
    // picture must then match the echo's pixel for pixel.
    chart->selectPoint(ChartPoint::None);
    chart->selectPoint(band);
    chart->setSelectedGain(db);
    chart->setSelectedFreq(hz);
    chart->setSelectedQ(q / 10.0f);
    QCOMPARE(chart->grab().toImage(), echoed);
    QCOMPARE(writes->count(), 0);
}

void TestMainView::resetSendsFdWithChannel_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("bands");
    // The first band starts at 80 Hz on the 4-band pages and at 40 Hz on the 15-band ones.
    QTest::addColumn<float>("firstHz");
    QTest::newRow("mono 5") << 5 << 4 << 80.0f;
    QTest::newRow("return") << 27 << 4 << 80.0f;
    QTest::newRow("FX2") << 29 << 4 << 80.0f;
    QTest::newRow("SUB4") << 35 << 15 << 40.0f;
    QTest::newRow("main") << 42 << 15 << 40.0f;
}

void TestMainView::resetSendsFdWithChannel()
{
    QFETCH(int, channel);
    QFETCH(int, bands);
    QFETCH(float, firstHz);
    int *gain, *freq, *q;
    if (MixerChannel::isInput(channel)) {
        gain = input[channel].eqGain; freq = input[channel].eqFreq; q = input[channel].eqQ;
    } else if (MixerChannel::isFx(channel)) {
        FxChannelRecord &r = fx[channel - 28];
        gain = r.eqGain; freq = r.eqFreq; q = r.eqQ;
    } else {
        OutputChannelRecord &r = output[channel - 32];
        gain = r.eqGain; freq = r.eqFreq; q = r.eqQ;
    }
    // Values unlike the defaults go in first, so the checks fail if the reset leaves any of the
    // words they read untouched.
    for (int b = 0; b < bands; ++b) {
        gain[b] = 200;
        freq[b] = 1000;
        q[b] = 40;
    }
    view->setChannel(channel);
    child<QToolButton>("toolButton_Reset")->click();

    // Gain 120 is 0 dB. The default Q is 0.6 with 4 bands and 1.0 with 15, stored as 6 and 10. The
    // pointers lead into the model, so they show the values after the click.
    QCOMPARE(gain[bands - 1], 120);
    QCOMPARE(q[0], bands == 4 ? 6 : 10);
    QCOMPARE(freqIndexToHz(freq[0]), int(firstHz));
    const GEQ_Data data = graph()->eqData();
    QCOMPARE(data.count, bands);
    QCOMPARE(data.freq[0], firstHz);
    QCOMPARE(data.gain[bands - 1], 0.0f);
    // The whole reset travels as one short frame of 0xFD and the channel, with no frame per band.
    QCOMPARE(writes->count(), 1);
    QCOMPARE(body(writes->at(0).at(1).toByteArray()), bytes({0xFD, channel}));
}

// Input 5 is still loaded on its page, but channel 35 is on show, so an update for 5 must leave
// the graph with its 15 bands and its first frequency.
void TestMainView::updateChartOnlyForChannelOnShow()
{
    view->setChannel(5);
    view->setChannel(35);
    const float shown = graph()->eqData().freq[0];
    input[5].eqFreq[0] = hzToFreqIndex(2000);
    view->updateChart(5);
    QCOMPARE(graph()->eqData().count, 15);
    QCOMPARE(graph()->eqData().freq[0], shown);

    output[3].eqFreq[0] = hzToFreqIndex(1000);
    view->updateChart(35);
    // The expected value takes the same way from Hz to index and back, so rounding in the index
    // does not matter. Channels 43 and -1 lie outside the range and must be accepted without
    // sending anything.
    QCOMPARE(graph()->eqData().freq[0], float(freqIndexToHz(hzToFreqIndex(1000))));
    view->updateChart(43);
    view->updateChart(-1);
    QCOMPARE(writes->count(), 0);
}

// An enter button has two roles. For the side already in front it asks to leave, through
// enterSelectWindow; for the other side it brings that side's channel to the front and emits
// nothing.
void TestMainView::enterButtons()
{
    QSignalSpy back(view, &MainView::enterSelectWindow);
    view->setChannel(5);
    child<QToolButton>("toolButton_Input_enter")->click();
    QCOMPARE(back.count(), 1);
    QCOMPARE(selectedChannel, 5);
    QCOMPARE(currentPage(), QStringLiteral("InputView"));

    // No output has been chosen yet, so the button opens the main output, 42.
    child<QToolButton>("toolButton_Output_enter")->click();
    QCOMPARE(back.count(), 1);
    QCOMPARE(selectedChannel, 42);
    QCOMPARE(currentPage(), QStringLiteral("MainOutputView"));

    child<QToolButton>("toolButton_Output_enter")->click();
    QCOMPARE(back.count(), 2);
    QCOMPARE(selectedChannel, 42);

    child<QToolButton>("toolButton_Input_enter")->click();
    QCOMPARE(back.count(), 2);
    QCOMPARE(selectedChannel, 5);
    QCOMPARE(currentPage(), QStringLiteral("InputView"));
    QCOMPARE(writes->count(), 0);
}

// Emits the signals from the pages themselves to check that MainView passes them on. Several pages
// are tried, since each needs a connection of its own, and the arguments must arrive unchanged and
// in order.
void TestMainView::relaysPageSignals()
{
    QSignalSpy enabled(view, &MainView::interfaceEnabled);
    emit view->findChild<InputView *>()->interfaceEnabled(false);
    emit view->findChild<OutputView *>()->interfaceEnabled(true);
    emit view->findChild<AuxOutputView *>()->interfaceEnabled(false);
    QCOMPARE(enabled.count(), 3);
    QCOMPARE(enabled.at(1).at(0).toBool(), true);

    emit view->findChild<StereoView *>()->CommunicationWrite("key", "frame");
    QCOMPARE(writes->count(), 1);
    QCOMPARE(writes->at(0).at(0).toByteArray(), QByteArray("key"));
    QCOMPARE(writes->at(0).at(1).toByteArray(), QByteArray("frame"));
}

// Records 0 and 9 are channels 32 and 41. A linked output follows the main fader, so its own fader
// is disabled, with a tool tip giving the reason and (MIX) added to the page's title.
void TestMainView::mixedBusDisablesOutputFader()
{
    outputLinked[0] = 1;
    outputLinked[9] = 1;
    auto *fader = child<MSlider>("horizontalSlider_Output");
    view->setChannel(32);
    QVERIFY(!fader->isEnabled());
    QCOMPARE(fader->toolTip(), QStringLiteral("已混合到主输出"));
    auto *stack = qobject_cast<QStackedLayout *>(child<QWidget>("widget_control")->layout());
    // Looks inside the page in front at the moment of the call, so it keeps working after a change
    // of page.
    auto title = [stack] { return stack->currentWidget()->findChild<QLabel *>(QStringLiteral("label_title"))->text(); };
    QCOMPARE(title(), QStringLiteral("编组输出1(MIX)"));

    showActive();
    auto *picker = child<MComboBox>("comboBox_OUTCH");
    picker->setFocus();
    QTRY_VERIFY(picker->hasFocus());
    // Choosing the main output through the picker has to undo the linked state: the fader works
    // again and the tool tip is empty.
    picker->setCurrentIndex(0);
    QCOMPARE(selectedChannel, 42);
    QVERIFY(fader->isEnabled());
    QCOMPARE(fader->toolTip(), QString());

    view->setChannel(41);
    QVERIFY(!fader->isEnabled());
    QCOMPARE(title(), QStringLiteral("辅助输出2(MIX)"));
    // The link is removed in the model while its channel is on show; updateMixLabel then has to
    // bring the fader and the title up to date without a reload.
    outputLinked[9] = 0;
    view->updateMixLabel();
    QVERIFY(fader->isEnabled());
    QCOMPARE(title(), QStringLiteral("辅助输出2"));
    QCOMPARE(writes->count(), 0);
}

// The scale is split over three bars: up to 90, 90 to 120 and 120 to 127. Each bar shows the level
// held within its own part, so 100 gives 90, 100 and 120. The rows lie on both sides of each
// border.
void TestMainView::levelBars_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("yellow");
    QTest::addColumn<int>("red");
    QTest::newRow("0") << 0 << 0 << 90 << 120;
    QTest::newRow("90") << 90 << 90 << 90 << 120;
    QTest::newRow("91") << 91 << 90 << 91 << 120;
    QTest::newRow("100") << 100 << 90 << 100 << 120;
    QTest::newRow("120") << 120 << 90 << 120 << 120;
    QTest::newRow("121") << 121 << 90 << 120 << 121;
    QTest::newRow("127") << 127 << 90 << 120 << 127;
}

void TestMainView::levelBars()
{
    QFETCH(int, level);
    QFETCH(int, green);
    QFETCH(int, yellow);
    QFETCH(int, red);
    view->setLevelL(level);
    view->setLevelR(level);
    for (const char *side : {"L", "R"}) {
        const QString base = QStringLiteral("progressBar_") + QLatin1String(side);
        QCOMPARE(view->findChild<QProgressBar *>(base + "1")->value(), green);
        QCOMPARE(view->findChild<QProgressBar *>(base + "2")->value(), yellow);
        QCOMPARE(view->findChild<QProgressBar *>(base + "3")->value(), red);
    }
    // Above the scale: the bars keep what they show.
    view->setLevelL(200);
    // 128 is the first level beyond the scale, which ends at 127.
    view->setLevelR(128);
    QCOMPARE(child<QProgressBar>("progressBar_L1")->value(), green);
    QCOMPARE(child<QProgressBar>("progressBar_R3")->value(), red);
}

void TestMainView::languageChange()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));

    // Before the first channel both pickers end with no item.
    QCoreApplication::installTranslator(&english);
    // The language change reaches the widgets as a posted event. Sending it here delivers it at
    // once, without running the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    auto *in = child<MComboBox>("comboBox_INCH");
    auto *out = child<MComboBox>("comboBox_OUTCH");
    QCOMPARE(in->currentIndex(), -1);
    QCOMPARE(out->currentIndex(), -1);
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // Linking record 1, channel 33, puts the tool tip on the output fader, so its translation can
    // be checked too. Channel 26 then comes to the front and the output strip stays at index 2.
    outputLinked[1] = 1;
    view->setChannel(33);
    view->setChannel(26);
    showActive();
    // The focus makes this the hard case: refilling the picker moves its index, which could pass
    // for a user's pick and switch the channel.
    in->setFocus();
    QTRY_VERIFY(in->hasFocus());
    QCoreApplication::installTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(in->count(), 32);
    QCOMPARE(in->itemText(0), QStringLiteral("CH1"));
    QCOMPARE(in->itemText(23), QStringLiteral("CH24"));
    QCOMPARE(in->itemText(25), QStringLiteral("ST2"));
    QCOMPARE(in->itemText(26), QStringLiteral("DIGITAL"));
    QCOMPARE(in->itemText(27), QStringLiteral("RET"));
    QCOMPARE(in->itemText(31), QStringLiteral("Fx4"));
    QCOMPARE(out->count(), 11);
    QCOMPARE(out->itemText(0), QStringLiteral("Main"));
    QCOMPARE(out->itemText(8), QStringLiteral("SUB8"));
    QCOMPARE(out->itemText(10), QStringLiteral("AUX2"));
    // The refill with focus on the picker switches no channel.
    QCOMPARE(in->currentIndex(), 26);
    QCOMPARE(out->currentIndex(), 2);
    QCOMPARE(selectedChannel, 26);
    QCOMPARE(currentPage(), QStringLiteral("DigitalView"));
    QCOMPARE(child<QToolButton>("toolButton_Reset")->text(), QStringLiteral("RESET"));
    QCOMPARE(child<QToolButton>("toolButton_Input_enter")->text(), QStringLiteral("ENTER"));
    QCOMPARE(child<QToolButton>("toolButton_Mute_Output")->text(), QStringLiteral("MUTE"));
    QCOMPARE(child<QToolButton>("toolButton_PFL_Input")->text(), QStringLiteral("PFL"));
    QCOMPARE(child<MSlider>("horizontalSlider_Output")->toolTip(), QStringLiteral("Mixed to the main output"));
    QCOMPARE(writes->count(), 0);

    // Without the translator the texts fall back to those in the source, so the view must refill
    // in this direction as well.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(in->itemText(24), QStringLiteral("立体声1"));
    QCOMPARE(out->itemText(1), QStringLiteral("编组1"));
    QCOMPARE(child<QToolButton>("toolButton_Reset")->text(), QStringLiteral("重置"));
}

K47M_TEST_MAIN(TestMainView)
#include "tst_mainview.moc"

/*
 * Drives a SelectView with synthetic mouse, wheel and slider input, then compares three things:
 * what its widgets show, what stands in the global MixerModel arrays, and which frames it emits
 * through CommunicationWrite. Before each test or data row, init() resets the model to a known
 * pattern and builds a fresh page with a spy on it. A new page ignores its value controls until
 * refreshAll() has run, so tests load first, then show the page, then act. Widgets are found by
 * object name, often derived from a channel number. The last test replaces the single page with a
 * whole MainWindow talking to a FakeMixer.
 */
#include "mainwindow/MainWindow.h"
#include "pages/shared/PageStyles.h"
#include "pages/overview/SelectView.h"
#include "pages/overview/SelectViewFormNames.h"
#include "pages/overview/SelectViewStyles.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/FakeMixer.h"
#include "support/MessageBoxWatcher.h"
#include "support/SentFrames.h"
#include "support/SettingsSandbox.h"
#include "support/TestMain.h"
#include "widgets/MSlider.h"
#include "widgets/Vumeter2.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

// The overview page's logic: wiring, loading from the model, the controls
// and their frames (through real mouse and wheel events on the shown page),
// echoes, meters, both languages and the live page against the fake mixer.

using namespace MixerModel;
using SelectViewForm::roleName;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}


// Turns a channel number into the object name of one of its widgets. Channels run 0-23 for
// CH1-CH24, 24-25 for ST1-ST2, 26 for digital, 27 for return, 28-31 for the effects, 32-41 for the
// ten buses and 42 for main. The field picks the kind of control; group is 1-8 for the SUB routing
// buttons and stays 0 for the rest.
QString role(int channel, const char *SelectViewForm::KindNames::*field, int group = 0)
{
    const SelectViewForm::ChannelStrip strip = SelectViewForm::stripOfChannel(channel);
    return roleName(strip.names->*field, strip.number, group);
}

// Pattern A: every word of the overview differs between neighbours.
void fillPattern(int shift)
{
    // The numbers stay inside the slider ranges, 0-250 for faders and 0-200 for pans, so loading
    // them never clamps: input 27 gets fader 145 and pan 182, and shift 1 adds 3 and 7. A test
    // that needs clamping writes its own value afterwards.
    for (int c = 0; c < InputCount; ++c) {
        InputChannelRecord &r = input[c];
        r.mute = (c + shift) % 3 == 0 ? 127 : 0;
        r.pfl = (c + shift) % 4 == 1 ? 127 : 0;
        r.phantom48v = (c + shift) % 2 ? 127 : 0;
        r.fader = 10 + c * 5 + shift * 3;
        r.pan = 20 + c * 6 + shift * 7;
        // The two sides are always opposite, so a button bound to the wrong side shows the wrong
        // look. With shift 0, input 5 has routeL 127 and routeR 0.
        r.routeL = (c + shift) % 2 ? 127 : 0;
        r.routeR = (c + shift) % 2 ? 0 : 127;
        for (int g = 0; g < 8; ++g)
            r.routeSub[g] = (c + g + shift) % 2 ? 127 : 0;
    }
    for (int i = 0; i < FxCount; ++i) {
        fx[i].mute = (i + shift) % 2 ? 127 : 0;
        fx[i].pfl = (i + shift) % 2 ? 0 : 127;
        fx[i].fader = 150 + i * 7 + shift * 3;
    }
    // Index 10 is the main output, with fader 210 at shift 0; indexes 0 to 9 are the buses. The
    // balance is the same for all of them, and the tests read only that of the main output.
    for (int i = 0; i < OutputCount; ++i) {
        output[i].mute = (i + shift) % 2 ? 127 : 0;
        output[i].pfl = (i + shift) % 3 == 0 ? 127 : 0;
        output[i].fader = 20 + i * 19 + shift * 3;
        output[i].balance = 150 + shift * 7;
        output[i].routeL = (i + shift) % 2 ? 127 : 0;
        output[i].routeR = (i + shift) % 2 ? 0 : 127;
    }
}

// Whole copy of the words the page may touch.
QByteArray modelBytes()
{
    // Raw bytes of the three arrays, so a stray write to any strip is caught and not just one to
    // the strip under test. Link flags and ratios are held elsewhere and are not part of the copy.
    QByteArray bytes;
    bytes.append(reinterpret_cast<const char *>(input), sizeof input);
    bytes.append(reinterpret_cast<const char *>(fx), sizeof fx);
    bytes.append(reinterpret_cast<const char *>(output), sizeof output);
    return bytes;
}

// What every button, slider and label of the page shows.
QMap<QString, QString> snapshot(QWidget *page)
{
    // Keyed by object name, so widgets that share a name share one entry and the last one read
    // wins. Style and text are joined for buttons because a switch shows its state through its
    // style sheet alone.
    QMap<QString, QString> shown;
    for (QToolButton *b : page->findChildren<QToolButton *>())
        shown[b->objectName()] = b->styleSheet() + b->text();
    for (QSlider *s : page->findChildren<QSlider *>())
        shown[s->objectName()] = QString::number(s->value());
    for (QLabel *l : page->findChildren<QLabel *>())
        shown[l->objectName()] = l->text();
    return shown;
}

QStringList changed(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList names;
    // Walks the later snapshot in key order, so the names come out sorted. A name missing from the
    // earlier one compares as an empty string, and a name that stands only in the earlier one is
    // not reported.
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.value(it.key()) != it.value())
            names << it.key();
    }
    return names;
}

} // namespace

class TestSelectView : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots in the order declared. initTestCase() runs once, while init()
    // and cleanup() run around each test function and, for a test with a _data partner, around
    // each of its rows.
    void initTestCase();
    void init();
    void cleanup();

    void beforeTheFirstLoadOnlyEnterAndSelectorAct();
    void refreshAllShowsTheModelAndSendsNothing();
    void wordsOutOfRangeStandClamped();
    void workedExampleFrame();
    void switchClicks_data();
    void switchClicks();
    void everyControlOfEveryStripActs();
    void faderDragWheelAndDoubleClick();
    void panAndBalance();
    void channelRouting_data();
    void channelRouting();
    void busRouting();
    void phantomAskedFirst_data();
    void phantomAskedFirst();
    void linkedMainFaderMovesOnlyTheModel();
    void busSelector();
    void mixMarks_data();
    void mixMarks();
    void levelBars_data();
    void levelBars();
    void echoes_data();
    void echoes();
    void echoTwoArgumentForm();
    void meters();
    void bothLanguages();
    void liveAgainstTheFakeMixer();

private:
    template <class T>
    T *child(const QString &name) const
    {
        // The warning names the missing widget before the null pointer goes back to the caller,
        // which would otherwise give no hint of which name was wrong.
        T *found = page->findChild<T *>(name);
        if (!found)
            qWarning("no widget %s", qPrintable(name));
        return found;
    }
    QToolButton *button(const QString &name) const { return child<QToolButton>(name); }
    MSlider *slider(const QString &name) const { return child<MSlider>(name); }
    void showActive();
    void click(QWidget *widget);
    void wheel(QWidget *widget, int delta);
    void drag(QSlider *s, int dy);

    // Rebuilt for each test or row, so a selected bus or a finished load never carries over to the
    // next one.
    std::unique_ptr<SelectView> page;
    // Records each CommunicationWrite. Argument 1 is the frame; its body starts at byte 9 and is
    // followed by a checksum byte, which is why tests read mid(9, 3) for a command, channel and
    // value.
    std::unique_ptr<QSignalSpy> writes;
};

namespace {
QtMessageHandler previousHandler = nullptr;
// Drops the style sheet parser's messages and hands all others to the handler that was installed
// before. previousHandler must therefore be set by initTestCase() before other messages arrive.
void quietStyleParser(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QCssParser")))
        return;
    previousHandler(type, context, message);
}
} // namespace

void TestSelectView::initTestCase()
{
    previousHandler = qInstallMessageHandler(quietStyleParser);
    // Windows and message boxes close while tests go on. With the default setting, closing the
    // last visible one could make the application quit during the run.
    qApp->setQuitOnLastWindowClosed(false);
}

void TestSelectView::init()
{
    // The model is global and tests write to it. fillPattern() does not touch link flags, ratios
    // or meters, so the reset has to come first, and both must precede the page and its spy.
    MixerModel::clear();
    fillPattern(0);
    page = std::make_unique<SelectView>();
    writes = std::make_unique<QSignalSpy>(page.get(), &SelectView::CommunicationWrite);
}

void TestSelectView::cleanup()
{
    // QtTest calls this after a failed test too. After the live test both pointers are already
    // null, and reset() then does nothing.
    writes.reset();
    page.reset();
}

void TestSelectView::showActive()
{
    // The page needs to be on screen for isVisible() to mean anything about its children, and for
    // input to reach it as in use. A QVERIFY that fails here marks the test as failed but returns
    // only from this helper, so the calling test runs on.
    page->resize(1321, 653);
    page->show();
    QApplication::setActiveWindow(page.get());
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
}

void TestSelectView::click(QWidget *widget)
{
    // The event is delivered to the widget itself, not to whatever lies at that screen position,
    // so a strip scrolled out of view can be clicked as well.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void TestSelectView::wheel(QWidget *widget, int delta)
{
    const QPoint at = widget->rect().center();
    // Qt counts wheel angles in eighths of a degree, so 120 is one notch of a common wheel. The
    // tests expect one notch to move a slider by 1, up for a positive delta and down for a
    // negative one.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Presses the handle, moves it dy pixels (up is negative) and lets go.
void TestSelectView::drag(QSlider *s, int dy)
{
    // QSlider's own method for filling this option is protected, so the fields are copied by hand.
    // The style uses them to work out where the handle is drawn; the press must land on it to
    // start a drag.
    QStyleOptionSlider option;
    option.initFrom(s);
    option.orientation = s->orientation();
    option.minimum = s->minimum();
    option.maximum = s->maximum();
    option.sliderPosition = s->sliderPosition();
    option.sliderValue = s->value();
    // A vertical slider has its minimum at the bottom. Without this flag the style would place the
    // handle mirrored, and for most values the press would miss it.
    option.upsideDown = s->orientation() == Qt::Vertical;
    const QRect handle = s->style()->subControlRect(QStyle::CC_Slider, &option,
                                                    QStyle::SC_SliderHandle, s);
    const QPoint from = handle.center();
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 3; ++step) {
        // Splits the way into three moves, as a real drag gives several. For dy = -40 the offsets
        // are -13, -26 and -40, since integer division drops the fraction and the last step is
        // exact.
        const QPoint to = from + QPoint(0, dy * step / 3);
        // In a move event no button changes, so button() is NoButton, while buttons() must report
        // the left one as still held.
        QMouseEvent move(QEvent::MouseMove, to, s->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(s, &move);
    }
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, dy));
}

void TestSelectView::beforeTheFirstLoadOnlyEnterAndSelectorAct()
{
    showActive();
    // No refreshAll() has run here, so the page is still in its unloaded state. The copy taken now
    // proves that the ignored controls leave the model alone as well as sending nothing.
    const QByteArray before = modelBytes();
    click(button("toolButton_mute_CH1"));
    click(button("toolButton_PFL_EFF2"));
    click(button("toolButton_CH3_SUB2"));
    // No watcher is set up to answer a box, so the test relies on the 48V question not being asked
    // before the first load.
    click(button("toolButton_48V_CH2"));
    slider("horizontalSlider_CH5")->setValue(200);
    wheel(slider("horizontalSlider_ST1_Pan"), 120);
    QCOMPARE(writes->count(), 0);
    QCOMPARE(modelBytes(), before);

    QSignalSpy entered(page.get(), &SelectView::enterInterface);
    click(button("toolButton_enter_CH24"));
    click(button("toolButton_enter_Return"));
    click(button("toolButton_enter_Main"));
    click(button("toolButton_enter_AUX10"));
    QCOMPARE(entered.count(), 4);
    // enterInterface carries the channel number, not the number in the name: CH24 is 23, the
    // return is 27, Main is 42 and AUX10 is 32 + 9 = 41.
    QCOMPARE(entered.at(0).at(0).toInt(), 23);
    QCOMPARE(entered.at(1).at(0).toInt(), 27);
    QCOMPARE(entered.at(2).at(0).toInt(), 42);
    QCOMPARE(entered.at(3).at(0).toInt(), 41);

    auto *stack = child<QStackedWidget>("stackedWidget");
    // Choosing a bus loads its strip even though the page as a whole is not loaded: the fader
    // takes output[2].fader, which is 20 + 2 * 19 = 58.
    click(button("toolButton_AUX3_S"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_AUX3"));
    QCOMPARE(slider("horizontalSlider_AUX3")->value(), output[2].fader);
    // Selecting does not open the controls.
    click(button("toolButton_mute_AUX3"));
    QCOMPARE(writes->count(), 0);
}

void TestSelectView::refreshAllShowsTheModelAndSendsNothing()
{
    // Setting sliders makes them report value changes. An unchanged model and an empty spy show
    // that such changes during a load are not taken for the operator's.
    const QByteArray before = modelBytes();
    page->refreshAll();
    QCOMPARE(writes->count(), 0);
    QCOMPARE(modelBytes(), before);
    for (int c = 0; c < MixerChannel::Count; ++c) {
        // The 43 channels lie in three arrays: 0-27 in input, 28-31 in fx and 32-42 in output.
        // Channel 30 is therefore fx[2], and channel 42 is output[10].
        const int mute = c < 28 ? input[c].mute : c < 32 ? fx[c - 28].mute : output[c - 32].mute;
        const int pfl = c < 28 ? input[c].pfl : c < 32 ? fx[c - 28].pfl : output[c - 32].pfl;
        const int fader = c < 28 ? input[c].fader : c < 32 ? fx[c - 28].fader : output[c - 32].fader;
        QCOMPARE(button(role(c, &SelectViewForm::KindNames::mute))->styleSheet(),
                 mute ? overviewstyle::muteOn : overviewstyle::switchOff);
        QCOMPARE(button(role(c, &SelectViewForm::KindNames::pfl))->styleSheet(),
                 pfl ? overviewstyle::pflOn : overviewstyle::switchOff);
        QCOMPARE(slider(role(c, &SelectViewForm::KindNames::fader))->value(), fader);
        QCOMPARE(child<QLabel>(role(c, &SelectViewForm::KindNames::faderText))->text(),
                 faderLevelText(fader));
        // Channels 0 to 26 have a pan slider. The return, 27, has none, and main keeps its value
        // in balance, which is checked after the loop.
        if (c <= 26) {
            QCOMPARE(slider(role(c, &SelectViewForm::KindNames::pan))->value(), input[c].pan);
            QCOMPARE(child<QLabel>(role(c, &SelectViewForm::KindNames::panText))->text(),
                     panText(input[c].pan));
        }
        // Only CH1 to CH24 have a 48V button.
        if (c < 24)
            QCOMPARE(button(role(c, &SelectViewForm::KindNames::phantom))->styleSheet(),
                     input[c].phantom48v ? overviewstyle::phantomOn : overviewstyle::switchOff);
        // Inputs route to left, right and eight SUBs. Buses have only left and right, and the
        // effects and main have no routing, so 28-31 and 42 fall through both branches.
        if (c < 28) {
            QCOMPARE(button(role(c, &SelectViewForm::KindNames::routeL))->styleSheet(),
                     input[c].routeL ? overviewstyle::routeOn : overviewstyle::routeOff);
            for (int g = 0; g < 8; ++g)
                QCOMPARE(button(role(c, &SelectViewForm::KindNames::routeSub, g + 1))->styleSheet(),
                         input[c].routeSub[g] ? overviewstyle::routeOn : overviewstyle::routeOff);
        } else if (c >= 32 && c <= 41) {
            QCOMPARE(button(role(c, &SelectViewForm::KindNames::routeR))->styleSheet(),
                     output[c - 32].routeR ? overviewstyle::routeOn : overviewstyle::routeOff);
        }
    }
    QCOMPARE(slider("horizontalSlider_MAIN_Pan")->value(), output[10].balance);
    QCOMPARE(child<QLabel>("label_MAIN_PAN")->text(), panText(output[10].balance));
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("page_MAIN"));
    QCOMPARE(button("toolButton_MAIN_S")->styleSheet(), overviewstyle::selectorSelected);
    QCOMPARE(child<QScrollArea>("scrollArea")->horizontalScrollBar()->styleSheet(),
             pagestyle::pageScrollBar);
    QCOMPARE(child<QScrollArea>("scrollArea_send")->verticalScrollBar()->styleSheet(),
             overviewstyle::selectorScrollBar);
    // The page has not been shown in this test, so isVisible() would be false for each widget.
    // isHidden() still tells which ones were hidden on purpose.
    QVERIFY(child<QFrame>("Frame_AUX1")->isHidden());
    QVERIFY(child<QFrame>("Frame_AUX2")->isHidden());

    // A fader of 0 reads "- ∞" at 12 points; refreshing again re-selects
    // the shown bus and ends on its page.
    output[3].fader = 0;
    // Selecting AUX4 moves the page away from its starting bus, so the refresh that follows can be
    // seen to keep the selection and not fall back to page_MAIN.
    click(button("toolButton_AUX4_S"));
    page->refreshAll();
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("page_AUX4"));
    QCOMPARE(child<QLabel>("label_AUX4")->text(), QStringLiteral("- ∞"));
    QCOMPARE(child<QLabel>("label_AUX4")->font().pointSize(), 12);
    QCOMPARE(button("toolButton_AUX4_S")->styleSheet(), overviewstyle::selectorSelected);
    // An unselected, unmixed selector button has no style sheet of its own, so the expected text
    // is empty.
    QCOMPARE(button("toolButton_MAIN_S")->styleSheet(), QString());
    QCOMPARE(writes->count(), 0);
}

void TestSelectView::wordsOutOfRangeStandClamped()
{
    // Both words lie above their sliders' maximum, 250 for a fader and 200 for a pan. A slider
    // clamps what it is given, so the danger is that the clamped value is written back.
    input[0].fader = 255;
    input[1].pan = 230;
    const QByteArray before = modelBytes();
    page->refreshAll();
    QCOMPARE(slider("horizontalSlider_CH1")->value(), 250);
    QCOMPARE(child<QLabel>("label_CH1")->text(), QStringLiteral("+10.7dB"));
    QCOMPARE(slider("horizontalSlider_CH2_Pan")->value(), 200);
    // The model still holds 255 and 230. Only the display is clamped; the mixer's words are kept
    // as they came.
    QCOMPARE(modelBytes(), before);
    QCOMPARE(writes->count(), 0);
}

void TestSelectView::workedExampleFrame()
{
    page->refreshAll();
    showActive();
    // The pattern gave channel 3 a mute of 127, since 3 % 3 is 0, and the load showed the button
    // lit. Writing 0 behind the page's back shows that a click toggles the stored word, not the
    // look: 0 becomes 127.
    input[3].mute = 0;
    setFrameSequence(1);
    click(button("toolButton_mute_CH4"));
    QCOMPARE(writes->count(), 1);
    QCOMPARE(writes->at(0).at(0).toByteArray(), hex("65824802"));
    // The body 02 03 7F starts at byte 9: command 2 for mute, channel 3 for CH4 and the new state
    // 127. The last byte, 84, is their sum: 2 + 3 + 127 = 132.
    QCOMPARE(writes->at(0).at(1).toByteArray(), hex("C5673531313002000402037F84"));
    QCOMPARE(input[3].mute, 127);
    QCOMPARE(button("toolButton_mute_CH4")->styleSheet(), overviewstyle::muteOn);
}

void TestSelectView::switchClicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selector"); // the bus to show first, if any
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("param");
    // The value put into the model just before the click. A click stores 0 for any non-zero value
    // and 127 for 0, so the row with 1 must send 0, not 126 or 127.
    QTest::addColumn<int>("stored");
    QTest::newRow("mute input") << "toolButton_mute_CH2" << "" << 1 << 2 << 0;
    QTest::newRow("PFL input, stored 1 counts as on") << "toolButton_PFL_ST2" << "" << 25 << 3 << 1;
    QTest::newRow("mute effect") << "toolButton_mute_EFF3" << "" << 30 << 2 << 127;
    QTest::newRow("PFL effect") << "toolButton_PFL_EFF1" << "" << 28 << 3 << 0;
    // The controls of a bus sit on its own page of the stack, so its selector has to be clicked
    // first. Main needs no selector because its page is the one shown after the first load.
    QTest::newRow("mute bus") << "toolButton_mute_AUX5" << "toolButton_AUX5_S" << 36 << 2 << 0;
    QTest::newRow("PFL aux bus") << "toolButton_PFL_AUX10" << "toolButton_AUX10_S" << 41 << 3 << 127;
    QTest::newRow("mute main") << "toolButton_mute_Main" << "" << 42 << 2 << 0;
    QTest::newRow("PFL main") << "toolButton_PFL_Main" << "" << 42 << 3 << 127;
}

void TestSelectView::switchClicks()
{
    QFETCH(QString, name);
    QFETCH(QString, selector);
    QFETCH(int, channel);
    QFETCH(int, param);
    QFETCH(int, stored);
    page->refreshAll();
    showActive();
    if (!selector.isEmpty())
        click(button(selector));
    // A reference into the model, not a copy, so the same name serves to set the starting value
    // and to read what the click stored.
    int &word = param == PidMute
        ? (channel < 28 ? input[channel].mute : channel < 32 ? fx[channel - 28].mute : output[channel - 32].mute)
        : (channel < 28 ? input[channel].pfl : channel < 32 ? fx[channel - 28].pfl : output[channel - 32].pfl);
    // Written after refreshAll(), so the button may still show the pattern's state. The outcome
    // must depend on this word alone.
    word = stored;
    writes->clear();
    // The sequence number is raised before it is used: set to 40, the next frame is expected to
    // carry 41. The other tests that call verifyOneFrame() count in the same way.
    setFrameSequence(40);
    click(button(name));
    const int now = stored ? 0 : 127;
    QCOMPARE(word, now);
    QByteArray body;
    body.append(char(param)).append(char(channel)).append(char(now));
    verifyOneFrame(*writes, 41, body);
    const QString &on = param == PidMute ? overviewstyle::muteOn : overviewstyle::pflOn;
    QCOMPARE(button(name)->styleSheet(), now ? on : overviewstyle::switchOff);
}

// Every button and slider of the page, worked the operator's way on each of
// the 43 strips, sends the frame of its own command, channel and
// sub-argument, and shows what it sent; the enter buttons open their channel
// and the selector sends nothing. Only the hidden routing of the aux buses
// is left untouched. Each control that does otherwise is a fault under its
// object name, and the test goes on to the next control, as
// tst_everycontrol does on the detail pages.
void TestSelectView::everyControlOfEveryStripActs()
{
    using Names = SelectViewForm::KindNames;
    // One kind of switch: the name field that finds it, the command it must send and how its
    // sub-argument is formed. A strip whose name field is null has no such switch.
    struct Switch
    {
        const char *Names::*role;
        int param;
        int sub; // -1: none in the frame
        int groups; // routeSub: eight buttons, sub-argument = group - 1
    };
    // Left and right share one command and differ only in the sub-argument, 0 or 1. For routeSub
    // the 0 just says that a sub-argument exists; its value comes from the group.
    const Switch switches[] = {
        {&Names::mute, PidMute, -1, 0},      {&Names::pfl, PidPfl, -1, 0},
        {&Names::phantom, PidPhantom, -1, 0}, {&Names::routeL, PidRouteMain, 0, 0},
        {&Names::routeR, PidRouteMain, 1, 0}, {&Names::routeSub, PidRouteSub, 0, 8},
    };
    const std::pair<const char *Names::*, int> sliders[] = {{&Names::fader, PidFader}, {&Names::pan, PidPan}};
    // These four belong to the ninth and tenth bus. They exist on the page but must not be
    // visible, so they are checked for being hidden and are never clicked.
    const QStringList hiddenRouting{"toolButton_SUB10_L", "toolButton_SUB10_R", "toolButton_SUB9_L",
                                    "toolButton_SUB9_R"};

    page->refreshAll();
    showActive();
    QSignalSpy entered(page.get(), &SelectView::enterInterface);
    // Answers Yes to each 48V question, so those clicks go through like the others. It also counts
    // the boxes, which the end of the test relies on.
    MessageBoxWatcher watcher;
    watcher.setAnswer(QMessageBox::Yes);
    // Names of the controls reached through the channel table. The end of the test compares it
    // with the widgets really on the page, so a new button or slider cannot go untested unnoticed.
    QSet<QString> worked;
    QStringList faults;
    const auto fault = [&faults](const QString &name, const QString &what) { faults << name + ": " + what; };
    // The body of the one frame sent, or how many frames there were.
    const auto sent = [this] {
        // mid(9) skips what stands before the body and chopped(1) drops the checksum. The worked
        // frame for CH4 gives "02 03 7f".
        return writes->count() == 1 ? writes->first().at(1).toByteArray().mid(9).chopped(1).toHex(' ')
                                    : QByteArray::number(int(writes->count())) + " frames";
    };
    for (int channel = 0; channel < MixerChannel::Count; ++channel) {
        const SelectViewForm::ChannelStrip strip = SelectViewForm::stripOfChannel(channel);
        // Each bus strip and main is on its own page of the stack. Without selecting it first, its
        // buttons would not be visible and would be reported as hidden.
        if (channel >= MixerChannel::FirstSub) {
            const QString selector = channel == MixerChannel::Main
                ? QStringLiteral("toolButton_MAIN_S")
                : QStringLiteral("toolButton_AUX%1_S").arg(channel - MixerChannel::FirstSub + 1);
            writes->clear();
            click(button(selector));
            if (writes->count() != 0)
                fault(selector, "a selector sent " + sent());
            worked << selector;
        }
        for (const Switch &kind : switches) {
            if (!(strip.names->*kind.role))
                continue;
            // Runs once with group 0 for a plain switch, and from 1 to 8 for routeSub.
            for (int group = kind.groups ? 1 : 0; group <= kind.groups; ++group) {
                const QString name = roleName(strip.names->*kind.role, strip.number, group);
                QToolButton *b = button(name);
                worked << name;
                if (!b) {
                    fault(name, "no such button");
                    continue;
                }
                // Two outcomes are faults: a listed button that is visible, and an unlisted one
                // that is not. A listed button that is hidden is right and passes silently; in all
                // three cases nothing is clicked.
                if (!b->isVisible() || hiddenRouting.contains(name)) {
                    if (b->isVisible())
                        fault(name, "shown, but an aux bus's routing is hidden");
                    else if (!hiddenRouting.contains(name))
                        fault(name, "hidden");
                    continue;
                }
                // Built from the table, not from the page: the command, the channel and, where
                // there is one, the sub-argument. The SUB2 button of CH3 must give the routing
                // command followed by 02 and 01. The state is left out because it differs between
                // the two clicks.
                QByteArray expected;
                expected.append(char(kind.param)).append(char(channel));
                if (kind.sub >= 0)
                    expected.append(char(kind.groups ? group - 1 : kind.sub));
                const QByteArray names = expected.toHex(' ');
                QSet<int> values;
                bool framesRight = true;
                QString looks[2];
                // Two clicks cover both directions whatever state the pattern gave, and leave the
                // switch on or off as it began.
                for (int i = 0; i < 2; ++i) {
                    writes->clear();
                    click(b);
                    looks[i] = b->styleSheet();
                    // The body and the checksum; the body's last byte is the state sent.
                    const QByteArray tail =
                        writes->count() == 1 ? writes->first().at(1).toByteArray().mid(9) : QByteArray();
                    // Drops the state and the checksum, leaving the part that names the control.
                    // It stays empty when no single frame was sent, which can never equal the
                    // expected bytes.
                    const QByteArray key = tail.size() > 2 ? tail.chopped(2) : QByteArray();
                    if (writes->count() != 1 || key != expected) {
                        fault(name, QStringLiteral("click %1 sent %2, its family names %3")
                                        .arg(i + 1)
                                        .arg(QString::fromLatin1(writes->count() == 1 ? key.toHex(' ') : sent()),
                                             QString::fromLatin1(names)));
                        framesRight = false;
                        // Skips only the recording of the state. The look was stored above, so the
                        // comparison of the two looks still works after a wrong frame.
                        continue;
                    }
                    // The state is the last byte of the body, one before the checksum. In a set,
                    // two clicks that send the same state collapse to one entry and fail the
                    // comparison with 0 and 127.
                    values.insert(quint8(tail.at(tail.size() - 2)));
                }
                // The two clicks send the two states and show them.
                if (framesRight && values != QSet<int>({0, 127}))
                    fault(name, "the two clicks sent values other than 0 and 127");
                if (looks[0] == looks[1])
                    fault(name, "the two clicks show one look");
            }
        }
        for (const auto &kind : sliders) {
            if (!(strip.names->*kind.first))
                continue;
            const QString name = roleName(strip.names->*kind.first, strip.number);
            MSlider *s = slider(name);
            worked << name;
            if (!s) {
                fault(name, "no such slider");
                continue;
            }
            writes->clear();
            // At the maximum an upward step would change nothing and send nothing, so the wheel
            // goes down there.
            wheel(s, s->value() < s->maximum() ? 120 : -120);
            QByteArray expected;
            // Read after the step, so the frame must carry the value the slider now shows. Values
            // above 127 fit in one unsigned byte; both sides are compared as hex text, which
            // avoids trouble with a signed char.
            expected.append(char(kind.second)).append(char(channel)).append(char(s->value()));
            if (writes->count() != 1 || sent() != expected.toHex(' '))
                fault(name, QStringLiteral("a wheel step sent %1, its family names %2")
                                .arg(QString::fromLatin1(sent()), QString::fromLatin1(expected.toHex(' '))));
        }
        const QString enter = roleName(strip.names->enter, strip.number);
        writes->clear();
        // Both spies are emptied for each strip, so the count of one proves that this click opened
        // this channel and no other.
        entered.clear();
        click(button(enter));
        if (writes->count() != 0)
            fault(enter, "an enter button sent " + sent());
        if (entered.count() != 1 || entered.first().at(0).toInt() != channel)
            fault(enter, QStringLiteral("did not open channel %1 alone").arg(channel));
        worked << enter;
    }
    // Guards the exception list itself: a name in it that no longer matches the page's naming
    // would otherwise excuse nothing and go unseen.
    for (const QString &name : hiddenRouting)
        if (!worked.contains(name))
            fault(name, "no family of this test reaches it");
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
        if (!worked.contains(b->objectName()))
            fault(b->objectName(), "a button no family of this test works");
    // Scroll bars are also QAbstractSlider objects, but they belong to the scroll areas and carry
    // no mixer value.
    for (QAbstractSlider *s : page->findChildren<QAbstractSlider *>())
        if (!worked.contains(s->objectName()) && !qobject_cast<QScrollBar *>(s))
            fault(s->objectName(), "a slider no family of this test works");
    // One line a fault: a failure message would be cut short.
    for (const QString &f : qAsConst(faults))
        qWarning("%s", qPrintable(f));
    // The message is built even when the test passes. value(0) gives an empty string for an empty
    // list, where first() or at(0) would not be allowed.
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
    // Asked before each of the two clicks on the 24 48V buttons.
    QCOMPARE(watcher.boxes().size(), 48);
}

void TestSelectView::faderDragWheelAndDoubleClick()
{
    page->refreshAll();
    showActive();
    MSlider *fader = slider("horizontalSlider_CH7");
    const int start = fader->value();
    // Negative is up, so the value must grow. How far depends on the height of the slider and its
    // style, so the test asks only for a larger value and then compares model, label and last
    // frame with it.
    drag(fader, -40);
    QVERIFY(fader->value() > start);
    QVERIFY(writes->count() >= 1);
    QCOMPARE(input[6].fader, fader->value());
    QCOMPARE(child<QLabel>("label_CH7")->text(), faderLevelText(fader->value()));
    // One frame per value change, the last with the last value.
    const QByteArray last = writes->last().at(1).toByteArray();
    QCOMPARE(last.mid(9, 3), QByteArray().append(char(1)).append(char(6)).append(char(fader->value())));

    writes->clear();
    setFrameSequence(10);
    wheel(fader, 120);
    QCOMPARE(input[6].fader, start + (fader->value() - start));
    verifyOneFrame(*writes, 11, QByteArray().append(char(1)).append(char(6)).append(char(fader->value())));

    writes->clear();
    setFrameSequence(20);
    QTest::mouseDClick(fader, Qt::LeftButton, Qt::NoModifier, fader->rect().center());
    QCOMPARE(fader->value(), 120);
    QCOMPARE(input[6].fader, 120);
    // Only the last frame is checked, so others on the way would be allowed. It must read command
    // 1, channel 6 and 0x78, which is 120.
    QCOMPARE(writes->last().at(1).toByteArray().mid(9, 3), hex("010678"));

    // An effect fader.
    writes->clear();
    setFrameSequence(30);
    wheel(slider("horizontalSlider_EFF2"), -120);
    // EFF2 is channel 28 + 1 = 29 and uses the same fader command as the inputs. Its stored value
    // goes from 157 to 156.
    verifyOneFrame(*writes, 31, QByteArray().append(char(1)).append(char(29)).append(char(fx[1].fader)));
    QCOMPARE(fx[1].fader, 150 + 7 - 1);
}

void TestSelectView::panAndBalance()
{
    page->refreshAll();
    showActive();
    setFrameSequence(50);
    wheel(slider("horizontalSlider_DIGITAL_Pan"), 120);
    // The pattern gives the digital input 20 + 26 * 6 = 176, and one notch up makes 177.
    QCOMPARE(input[26].pan, 20 + 26 * 6 + 1);
    verifyOneFrame(*writes, 51, QByteArray().append(char(0x10)).append(char(26)).append(char(input[26].pan)));
    QCOMPARE(child<QLabel>("label_DIGITAL_PAN")->text(), panText(input[26].pan));

    writes->clear();
    setFrameSequence(60);
    wheel(slider("horizontalSlider_MAIN_Pan"), -120);
    QCOMPARE(output[10].balance, 149);
    // The balance of main goes out under the pan command, 0x10, with channel 0x2a = 42 and 0x95 =
    // 149, one below the pattern's 150.
    verifyOneFrame(*writes, 61, hex("102a95"));
    // The text counts from 100 as the middle: 149 reads R 49% and 120 reads R 20%.
    QCOMPARE(child<QLabel>("label_MAIN_PAN")->text(), QStringLiteral("R 49%"));

    writes->clear();
    MSlider *pan = slider("horizontalSlider_CH12_Pan");
    QTest::mouseDClick(pan, Qt::LeftButton, Qt::NoModifier, pan->rect().center());
    QCOMPARE(input[11].pan, 120);
    QCOMPARE(child<QLabel>("label_CH12_PAN")->text(), QStringLiteral("R 20%"));
    QCOMPARE(writes->last().at(1).toByteArray().mid(9, 3), hex("100b78"));
}

void TestSelectView::channelRouting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("target"); // 0 L, 1 R, 2-9 SUB1-SUB8
    QTest::newRow("CH1 L") << "toolButton_CH1_L" << 0 << 0;
    QTest::newRow("CH9 R") << "toolButton_CH9_R" << 8 << 1;
    QTest::newRow("CH24 SUB8") << "toolButton_CH24_SUB8" << 23 << 9;
    QTest::newRow("ST2 SUB1") << "toolButton_ST2_SUB1" << 25 << 2;
    QTest::newRow("digital L") << "toolButton_DIGITAL_L" << 26 << 0;
    // The digital strip uses two prefixes in its object names, DIGITAL for left and right and DIG
    // for the SUBs, so both are covered.
    QTest::newRow("digital SUB5") << "toolButton_DIG_SUB5" << 26 << 6;
    QTest::newRow("return R") << "toolButton_Return_R" << 27 << 1;
}

void TestSelectView::channelRouting()
{
    QFETCH(QString, name);
    QFETCH(int, channel);
    QFETCH(int, target);
    page->refreshAll();
    showActive();
    InputChannelRecord &r = input[channel];
    // Targets 0 and 1 are the main sides; from 2 on, the target less 2 is the index into routeSub.
    // Target 9 is routeSub[7], the SUB8 button.
    int &word = target == 0 ? r.routeL : target == 1 ? r.routeR : r.routeSub[target - 2];
    const int was = word;
    setFrameSequence(70);
    click(button(name));
    QCOMPARE(word, was ? 0 : 127);
    // For CH24 to SUB8 the pattern holds 0, since 23 + 7 is even, so the click stores 127 and the
    // body is 13 17 07 7F: command, channel 23, SUB index 7, state.
    QByteArray body;
    body.append(char(target < 2 ? 0x12 : 0x13)).append(char(channel))
        .append(char(target < 2 ? target : target - 2)).append(char(word));
    verifyOneFrame(*writes, 71, body);
    QCOMPARE(button(name)->styleSheet(), word ? overviewstyle::routeOn : overviewstyle::routeOff);
}

void TestSelectView::busRouting()
{
    page->refreshAll();
    showActive();
    // The bus selected as AUX3 has routing buttons named SUB3. It is output[2] and channel 32 + 2
    // = 34, the number both frames below must carry.
    click(button("toolButton_AUX3_S"));
    setFrameSequence(80);
    const int was = output[2].routeL;
    click(button("toolButton_SUB3_L"));
    QCOMPARE(output[2].routeL, was ? 0 : 127);
    verifyOneFrame(*writes, 81, QByteArray().append(char(0x12)).append(char(34)).append(char(0))
                                    .append(char(output[2].routeL)));
    writes->clear();
    setFrameSequence(90);
    click(button("toolButton_SUB3_R"));
    verifyOneFrame(*writes, 91, QByteArray().append(char(0x12)).append(char(34)).append(char(1))
                                    .append(char(output[2].routeR)));
    QCOMPARE(button("toolButton_SUB3_R")->styleSheet(),
             output[2].routeR ? overviewstyle::routeOn : overviewstyle::routeOff);
    // The aux buses show no routing buttons.
    click(button("toolButton_AUX9_S"));
    QVERIFY(!button("toolButton_SUB9_L")->isVisible());
    QVERIFY(slider("horizontalSlider_AUX9")->isVisible());
}

void TestSelectView::phantomAskedFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("changes");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("escape") << int(QMessageBox::Cancel) << false;
}

void TestSelectView::phantomAskedFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, changes);
    page->refreshAll();
    showActive();
    // The pattern has this word at 0, so the page shows the switch off while the model says on.
    // The click must then ask to turn it off, and send 0 if the answer is Yes.
    input[4].phantom48v = 127;
    const QByteArray before = modelBytes();
    MessageBoxWatcher watcher;
    // The answer is set before the click, because a modal box can hold the click until it is
    // closed.
    watcher.setAnswer(QMessageBox::StandardButton(answer));
    setFrameSequence(100);
    click(button("toolButton_48V_CH5"));
    QVERIFY(watcher.waitForBoxes(1));
    QCOMPARE(watcher.boxes().first().text, QStringLiteral("正在操作48V？"));
    QCOMPARE(watcher.boxes().first().title, QString());
    QCOMPARE(watcher.boxes().first().buttons, QMessageBox::Yes | QMessageBox::No);
    if (changes) {
        QCOMPARE(input[4].phantom48v, 0);
        verifyOneFrame(*writes, 101, hex("160400"));
        QCOMPARE(button("toolButton_48V_CH5")->styleSheet(), overviewstyle::switchOff);
    } else {
        QCOMPARE(writes->count(), 0);
        // Any answer but Yes must leave the model, this word included, as it was when copied, and
        // send no frame.
        QCOMPARE(modelBytes(), before);
    }
}

void TestSelectView::linkedMainFaderMovesOnlyTheModel()
{
    // Links the third bus to main at half its level. refreshAll() and updateMixMarks() come after,
    // so the page is loaded with the link in place and marks the bus as mixed.
    outputLinked[2] = 127;
    outputLinkRatio[2] = 0.5f;
    page->refreshAll();
    page->updateMixMarks();
    showActive();
    click(button("toolButton_AUX3_S"));
    const int shown = slider("horizontalSlider_AUX3")->value();
    // Main has to be the shown page again before its slider is worked. From here on the AUX3 strip
    // is out of sight.
    click(button("toolButton_MAIN_S"));
    MSlider *main = slider("horizontalSlider_Main");
    main->setValue(200);
    writes->clear();
    setFrameSequence(110);
    wheel(main, 120);
    QCOMPARE(output[10].fader, 201);
    // 201 * 0.5 is 100.5, stored as 100.
    QCOMPARE(output[2].fader, 100);
    // One frame alone, for main: command 1, channel 0x2a = 42 and 0xc9 = 201. The linked bus is
    // recalculated in the model but sends no frame of its own.
    verifyOneFrame(*writes, 111, hex("012ac9"));
    // The hidden strip still shows the pattern's 58. Its slider is loaded anew only when the bus
    // is selected, as the last lines check.
    QCOMPARE(slider("horizontalSlider_AUX3")->value(), shown);
    QVERIFY(!slider("horizontalSlider_AUX3")->isEnabled());
    // Shown again when the bus is selected.
    click(button("toolButton_AUX3_S"));
    QCOMPARE(slider("horizontalSlider_AUX3")->value(), 100);
}

void TestSelectView::busSelector()
{
    page->refreshAll();
    showActive();
    auto *stack = child<QStackedWidget>("stackedWidget");
    for (int index = 0; index < 10; ++index) {
        click(button(QStringLiteral("toolButton_AUX%1_S").arg(index + 1)));
        // Main is page 0 of the stack and AUXn is page n, unlike the channel numbers, where main
        // comes last.
        QCOMPARE(stack->currentIndex(), index + 1);
        QCOMPARE(button(QStringLiteral("toolButton_AUX%1_S").arg(index + 1))->styleSheet(),
                 overviewstyle::selectorSelected);
    }
    click(button("toolButton_MAIN_S"));
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(button("toolButton_AUX10_S")->styleSheet(), QString());
    QCOMPARE(writes->count(), 0);
}

void TestSelectView::mixMarks_data()
{
    QTest::addColumn<int>("linked");
    QTest::addColumn<bool>("selected");
    QTest::newRow("plain") << 0 << false;
    QTest::newRow("selected") << 0 << true;
    QTest::newRow("mixed") << 127 << false;
    QTest::newRow("mixed, any non-zero") << 1 << false;
    QTest::newRow("mixed and selected") << 127 << true;
}

void TestSelectView::mixMarks()
{
    QFETCH(int, linked);
    QFETCH(bool, selected);
    page->refreshAll();
    showActive();
    // Set after the load, so only the updateMixMarks() call below can bring the change onto the
    // page.
    outputLinked[4] = linked;
    if (selected)
        click(button("toolButton_AUX5_S"));
    page->updateMixMarks();
    const bool mixed = linked != 0;
    QCOMPARE(slider("horizontalSlider_AUX5")->isEnabled(), !mixed);
    QCOMPARE(slider("horizontalSlider_AUX5")->toolTip(),
             mixed ? QStringLiteral("已混合到主输出") : QString());
    QCOMPARE(child<QLabel>("label_T_AUX5")->styleSheet(),
             mixed ? overviewstyle::busTitleMixed : overviewstyle::busTitleNormal);
    // Selection and mixing are independent, so the button has four looks: plain, selected, mixed,
    // and both at once. Updating the marks must not lose the selection.
    const QString want = selected ? (mixed ? overviewstyle::selectorSelectedMixed : overviewstyle::selectorSelected)
                                  : (mixed ? overviewstyle::selectorMixed : QString());
    QCOMPARE(button("toolButton_AUX5_S")->styleSheet(), want);
    // The next bus has no link, so its fader must stay usable.
    QVERIFY(slider("horizontalSlider_AUX6")->isEnabled());
    QCOMPARE(button("toolButton_MAIN_S")->styleSheet(),
             selected ? QString() : overviewstyle::selectorSelected);
    QCOMPARE(writes->count(), 0);
}

void TestSelectView::levelBars_data()
{
    // The scale is split over three bars with ranges 0-90, 90-120 and 120-127, each holding the
    // level clamped to its own range. Level 91 therefore gives 90, 91 and 120. Levels above 127
    // are ignored and the former values stay.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("yellow");
    QTest::addColumn<int>("red");
    QTest::newRow("0") << 0 << 0 << 90 << 120;
    QTest::newRow("90") << 90 << 90 << 90 << 120;
    QTest::newRow("91") << 91 << 90 << 91 << 120;
    QTest::newRow("120") << 120 << 90 << 120 << 120;
    QTest::newRow("121") << 121 << 90 << 120 << 121;
    QTest::newRow("127") << 127 << 90 << 120 << 127;
    QTest::newRow("128 keeps") << 128 << 45 << 90 << 120;
    QTest::newRow("255 keeps") << 255 << 45 << 90 << 120;
}

void TestSelectView::levelBars()
{
    QFETCH(int, level);
    QFETCH(int, green);
    QFETCH(int, yellow);
    QFETCH(int, red);
    // Gives both sides a known former level. The rows above 127 must still show 45, 90 and 120,
    // and the row for 0 must bring the first bar down from 45.
    page->setLevelBarL(45);
    page->setLevelBarR(45);
    page->setLevelBarL(level);
    page->setLevelBarR(level);
    for (const char *side : {"L", "R"}) {
        const QString base = QStringLiteral("progressBar_%1").arg(side);
        QCOMPARE(child<QProgressBar>(base + "1")->value(), green);
        QCOMPARE(child<QProgressBar>(base + "2")->value(), yellow);
        QCOMPARE(child<QProgressBar>(base + "3")->value(), red);
    }
}

void TestSelectView::echoes_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("sub");
    QTest::addColumn<QStringList>("reloaded");
    // A fader echo reloads the faders and their labels on all 43 strips, whatever channel it
    // names, 242 included. The other echoes reload one strip at most.
    QStringList allFaders;
    for (int c = 0; c < MixerChannel::Count; ++c)
        allFaders << role(c, &SelectViewForm::KindNames::fader)
                  << role(c, &SelectViewForm::KindNames::faderText);
    allFaders.sort();
    QTest::newRow("faders, channel 5") << 1 << 5 << 0 << allFaders;
    QTest::newRow("faders, after a block") << 1 << 242 << 0 << allFaders;
    QTest::newRow("mute CH4") << 2 << 3 << 0 << QStringList{"toolButton_mute_CH4"};
    QTest::newRow("mute FX3") << 2 << 30 << 0 << QStringList{"toolButton_mute_EFF3"};
    QTest::newRow("mute main") << 2 << 42 << 0 << QStringList{"toolButton_mute_Main"};
    // Channel numbers outside 0-42 must be ignored without touching an array.
    QTest::newRow("mute 45") << 2 << 45 << 0 << QStringList{};
    QTest::newRow("mute -1") << 2 << -1 << 0 << QStringList{};
    QTest::newRow("PFL aux 2") << 3 << 41 << 0 << QStringList{"toolButton_PFL_AUX10"};
    QTest::newRow("PFL 43") << 3 << 43 << 0 << QStringList{};
    QTest::newRow("pan CH6") << 16 << 5 << 0 << QStringList{"horizontalSlider_CH6_Pan", "label_CH6_PAN"};
    // An echo can name a control its strip does not have: a pan of the return, the routing of an
    // effect or of main, a SUB of a bus, 48V on ST1. Such echoes reload nothing.
    QTest::newRow("pan return") << 16 << 27 << 0 << QStringList{};
    QTest::newRow("balance") << 16 << 42 << 0 << QStringList{"horizontalSlider_MAIN_Pan", "label_MAIN_PAN"};
    // For the main routing the third value is the side, 0 for left and 1 for right, and for the
    // SUB routing the index 0 to 7. Other values are ignored.
    QTest::newRow("route L CH6") << 18 << 5 << 0 << QStringList{"toolButton_CH6_L"};
    QTest::newRow("route R SUB4 bus") << 18 << 35 << 1 << QStringList{"toolButton_SUB4_R"};
    QTest::newRow("route FX2") << 18 << 29 << 0 << QStringList{};
    QTest::newRow("route main") << 18 << 42 << 0 << QStringList{};
    QTest::newRow("route sub 2") << 18 << 5 << 2 << QStringList{};
    QTest::newRow("SUB8 CH4") << 19 << 3 << 7 << QStringList{"toolButton_CH4_SUB8"};
    QTest::newRow("SUB sub 8") << 19 << 3 << 8 << QStringList{};
    QTest::newRow("SUB sub -1") << 19 << 3 << -1 << QStringList{};
    QTest::newRow("SUB of a bus") << 19 << 33 << 0 << QStringList{};
    QTest::newRow("48V CH1") << 22 << 0 << 0 << QStringList{"toolButton_48V_CH1"};
    QTest::newRow("48V ST1") << 22 << 24 << 0 << QStringList{};
    QTest::newRow("48V 255") << 22 << 255 << 0 << QStringList{};
    QTest::newRow("other param") << 9 << 3 << 2 << QStringList{};
}

void TestSelectView::echoes()
{
    QFETCH(int, param);
    QFETCH(int, channel);
    QFETCH(int, sub);
    QFETCH(QStringList, reloaded);
    page->refreshAll();
    // Every word changes, so a reload shows on each widget it touches.
    fillPattern(1);
    const QByteArray model = modelBytes();
    const auto before = snapshot(page.get());
    // Called by name through the meta object, as setSynchronized need not be public. Page and test
    // share a thread, so the call is direct and the widgets can be read at once.
    QVERIFY(QMetaObject::invokeMethod(page.get(), "setSynchronized", Q_ARG(int, param),
                                      Q_ARG(int, channel), Q_ARG(int, sub)));
    // The model now differs from what the page shows, so a widget changes only if the echo
    // reloaded it. A row's word must differ between shift 0 and shift 1 to be seen: the mute of
    // channel 3 goes from 127 to 0.
    QStringList got = changed(before, snapshot(page.get()));
    got.sort();
    reloaded.sort();
    QCOMPARE(got, reloaded);
    QCOMPARE(writes->count(), 0);
    QCOMPARE(modelBytes(), model);
    // The page still acts on the operator afterwards.
    showActive();
    click(button("toolButton_mute_CH1"));
    // Shows that whatever holds back frames during a reload is lifted again afterwards.
    QCOMPARE(writes->count(), 1);
}

void TestSelectView::echoTwoArgumentForm()
{
    page->refreshAll();
    fillPattern(1);
    const auto before = snapshot(page.get());
    // Lookup by name needs a slot listed with exactly two int arguments; moc lists one when the
    // last parameter has a default. The result must match sub-argument 0, the left side.
    QVERIFY(QMetaObject::invokeMethod(page.get(), "setSynchronized", Q_ARG(int, 18), Q_ARG(int, 5)));
    QCOMPARE(changed(before, snapshot(page.get())), QStringList{"toolButton_CH6_L"});
    // Linked buses keep what the mixer reported.
    outputLinked[1] = 127;
    outputLinkRatio[1] = 0.5f;
    output[1].fader = 77;
    QVERIFY(QMetaObject::invokeMethod(page.get(), "setSynchronized", Q_ARG(int, 1), Q_ARG(int, 242)));
    // Half of main's 213 would be about 106. A value of 77 shows that an echo does not recalculate
    // linked buses the way a move of the main fader does.
    QCOMPARE(output[1].fader, 77);
    QCOMPARE(slider("horizontalSlider_AUX2")->value(), 77);
    QCOMPARE(writes->count(), 0);
}

void TestSelectView::meters()
{
    // refreshAll() is never called here, so the meters must work before the first load.
    showActive();
    // Four levels by meter number: dark, half, full and beyond the scale.
    const int levels[4] = {0, 64, 127, 200};
    int n = 0;
    // The fill order sets each meter's number: 0-27 inputs left, 28-31 effects left, 32-42 outputs
    // left, 43-46 the right sides of channels 24-27, 47-50 effects right and 51 main right.
    // Neighbours get different levels, so crossed meters show.
    for (int c = 0; c < 28; ++c)
        input[c].meterL = levels[n++ % 4];
    for (int i = 0; i < 4; ++i)
        fx[i].meterL = levels[n++ % 4];
    for (int i = 0; i < 11; ++i)
        output[i].meterL = levels[n++ % 4];
    for (int c = 24; c < 28; ++c)
        input[c].meterR = levels[n++ % 4];
    for (int i = 0; i < 4; ++i)
        fx[i].meterR = levels[n++ % 4];
    output[10].meterR = levels[n++ % 4];
    QCOMPARE(n, 52);
    QVERIFY(QMetaObject::invokeMethod(page.get(), "UpdateVumeter"));

    // Names must be listed in the order the levels were dealt out, because the check below derives
    // a meter's level from its place here: 32 + 11 + 9 = 52.
    QStringList names;
    for (int i = 0; i < 32; ++i)
        names << QStringLiteral("vumeter_in_L_%1").arg(i);
    for (int i = 0; i <= 10; ++i)
        names << QStringLiteral("vumeter_out_L_%1").arg(i);
    for (int i = 0; i <= 8; ++i)
        names << QStringLiteral("vumeter_in_R_%1").arg(i);
    // Lit where the bar is (not the dark mask): near the top only when full.
    // The meter paints a 100 x 540 picture scaled to its own size.
    const auto lit = [](Vumeter2 *meter, int y) {
        const QImage image = meter->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() * y / 540) != QColor(30, 30, 30);
    };
    for (int i = 0; i < names.size(); ++i) {
        Vumeter2 *meter = child<Vumeter2>(names.at(i));
        const int level = levels[i % 4];
        // Compared with ==, so a dark meter that lights up fails just as a lit one that stays
        // dark. Level 64 must light only the lower point, and 200 must look like full.
        QVERIFY2(lit(meter, 500) == (level > 0), qPrintable(names.at(i)));
        QVERIFY2(lit(meter, 60) == (level >= 127), qPrintable(names.at(i)));
    }
    // The level bars are not the meters' business.
    QCOMPARE(child<QProgressBar>("progressBar_L1")->value(), 0);
    QCOMPARE(writes->count(), 0);
}

void TestSelectView::bothLanguages()
{
    page->refreshAll();
    showActive();
    outputLinked[0] = 127;
    page->updateMixMarks();
    click(button("toolButton_AUX4_S"));
    // Collects what a change of language must leave alone: each widget's style sheet, and each
    // slider's value and enabled state.
    const auto styles = [&] {
        QStringList sheets;
        for (QWidget *w : page->findChildren<QWidget *>())
            sheets << w->styleSheet();
        for (QSlider *s : page->findChildren<QSlider *>())
            sheets << QString::number(s->value()) + (s->isEnabled() ? "e" : "d");
        return sheets;
    };
    const QStringList before = styles();
    const QByteArray model = modelBytes();

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en.qm")));
    QCoreApplication::installTranslator(&english);
    // Installing a translator posts the language change to the windows. Sending the posted events
    // now makes the page retranslate before its texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(child<QLabel>("label_T_CH1")->text(), QStringLiteral("CH1"));
    QCOMPARE(child<QLabel>("label_T_CH24")->text(), QStringLiteral("CH24"));
    QCOMPARE(child<QLabel>("label_T_ST2")->text(), QStringLiteral("ST2"));
    QCOMPARE(child<QLabel>("label_T_Digital")->text(), QStringLiteral("DIGITAL"));
    QCOMPARE(child<QLabel>("label_T_RETURN")->text(), QStringLiteral("RET"));
    QCOMPARE(child<QLabel>("label_T_Fx4")->text(), QStringLiteral("Fx4"));
    // Object names number the buses AUX1 to AUX10, but the captions split them: the first eight
    // are SUB1 to SUB8, and the last two are AUX1 and AUX2.
    QCOMPARE(child<QLabel>("label_T_AUX8")->text(), QStringLiteral("SUB8"));
    QCOMPARE(child<QLabel>("label_T_AUX9")->text(), QStringLiteral("AUX1"));
    QCOMPARE(child<QLabel>("label_T_AUX10")->text(), QStringLiteral("AUX2"));
    QCOMPARE(child<QLabel>("label_T_MAIN")->text(), QStringLiteral("Main"));
    QCOMPARE(button("toolButton_MAIN_S")->text(), QStringLiteral("MAIN"));
    QCOMPARE(button("toolButton_AUX1_S")->text(), QStringLiteral("SUB\n1"));
    QCOMPARE(button("toolButton_AUX10_S")->text(), QStringLiteral("AUX\n2"));
    QCOMPARE(button("toolButton_mute_EFF2")->text(), QStringLiteral("MUTE"));
    QCOMPARE(button("toolButton_PFL_AUX3")->text(), QStringLiteral("PFL"));
    QCOMPARE(button("toolButton_enter_digital")->text(), QStringLiteral("ENTER"));
    QCOMPARE(button("toolButton_48V_CH3")->text(), QStringLiteral("48V"));
    QCOMPARE(button("toolButton_CH3_SUB2")->text(), QStringLiteral("S2"));
    // The tooltip is set by updateMixMarks(), not fixed with the widget, yet it must follow the
    // language too. The bus without a link must stay without one.
    QCOMPARE(slider("horizontalSlider_AUX1")->toolTip(), QStringLiteral("Mixed to the main output"));
    QCOMPARE(slider("horizontalSlider_AUX2")->toolTip(), QString());
    QCOMPARE(styles(), before);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("page_AUX4"));

    // Qt falls back to translators installed earlier when the newest lacks a text. Removing the
    // English one keeps it from filling gaps in the Chinese file.
    QCoreApplication::removeTranslator(&english);
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/translations/ch.qm")));
    QCoreApplication::installTranslator(&chinese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(child<QLabel>("label_T_CH1")->text(), QStringLiteral("通道1"));
    QCOMPARE(child<QLabel>("label_T_ST1")->text(), QStringLiteral("立体声1"));
    QCOMPARE(child<QLabel>("label_T_Fx1")->text(), QStringLiteral("效果1"));
    QCOMPARE(child<QLabel>("label_T_AUX3")->text(), QStringLiteral("编组3"));
    QCOMPARE(child<QLabel>("label_T_AUX10")->text(), QStringLiteral("辅助2"));
    QCOMPARE(child<QLabel>("label_T_MAIN")->text(), QStringLiteral("主输出"));
    QCOMPARE(button("toolButton_MAIN_S")->text(), QStringLiteral("主"));
    QCOMPARE(button("toolButton_AUX3_S")->text(), QStringLiteral("编组\n3"));
    QCOMPARE(button("toolButton_mute_CH1")->text(), QStringLiteral("静音"));
    QCOMPARE(button("toolButton_PFL_CH1")->text(), QStringLiteral("监听"));
    QCOMPARE(button("toolButton_enter_CH1")->text(), QStringLiteral("进入"));
    QCOMPARE(slider("horizontalSlider_AUX1")->toolTip(), QStringLiteral("已混合到主输出"));
    QCOMPARE(styles(), before);
    // Translators are application-wide, so this one goes before the following tests compare texts.
    // If a check fails earlier, the destructor of the local translator removes it.
    QCoreApplication::removeTranslator(&chinese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(writes->count(), 0);
    QCOMPARE(modelBytes(), model);

    // Other change events go to the base class and leave the captions.
    button("toolButton_mute_CH1")->setText(QStringLiteral("x"));
    // Changing the enabled state also arrives as a change event. If that set the captions anew,
    // the x would be replaced.
    page->setEnabled(false);
    page->setEnabled(true);
    QCOMPARE(button("toolButton_mute_CH1")->text(), QStringLiteral("x"));
}

void TestSelectView::liveAgainstTheFakeMixer()
{
    // MainWindow brings its own overview page, so the one built by init() is dropped to leave a
    // single page on the global model.
    page.reset();
    writes.reset();
    FakeMixer mixer;
    QVERIFY(mixer.listenTcp());
    // The order matters: the sandbox needs the port the mixer listens on, and it must exist before
    // MainWindow, which takes the device address from the settings. Destruction runs in reverse,
    // so the window goes first.
    SettingsSandbox sandbox(mixer.tcpPort());
    QVERIFY(sandbox.isValid());
    // A uniform dump: every fader at 100, every switch on.
    mixer.setStateDump(QByteArray(FakeMixer::StateDumpSize, char(100)));
    // Set up before the window because connecting raises a message box, which the test waits for
    // below.
    MessageBoxWatcher watcher;
    MainWindow window;
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
    auto *overview = window.findChild<SelectView *>();
    QVERIFY(overview);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *connect = window.findChild<QAction *>(QStringLiteral("action_C"));
    QVERIFY(connect);
    connect->trigger();
    // Connecting runs over a real socket, so the test polls for up to 8 seconds until the mixer
    // has the expected body and the window accepts input again.
    QVERIFY(QTest::qWaitFor([&] { return mixer.countBody(hex("F57F")) >= 1 && window.isEnabled(); }, 8000));
    QVERIFY(watcher.waitForBoxes(1));

    auto *fader = overview->findChild<MSlider *>(QStringLiteral("horizontalSlider_CH1"));
    // The data arrives through the event loop, so the check is repeated until it holds or times
    // out.
    QTRY_COMPARE(fader->value(), 100);
    QCOMPARE(overview->findChild<QToolButton *>(QStringLiteral("toolButton_mute_CH1"))->styleSheet(),
             overviewstyle::muteOn);

    // An echo from the mixer moves a strip's fader.
    mixer.sendFrame(hex("0105c8"), 0);
    QTRY_COMPARE(overview->findChild<MSlider *>(QStringLiteral("horizontalSlider_CH6"))->value(), 200);

    // A meter report reaches the meters and the level bars.
    QByteArray meters(64, char(0));
    // Byte 43 feeds the left level bar and byte 53 the right one. 100 falls in the range of the
    // second bar, and 127 is the end of the third.
    meters[43] = char(100);
    meters[53] = char(127);
    mixer.sendFrame(hex("F5") + meters, 0);
    auto *bar = overview->findChild<QProgressBar *>(QStringLiteral("progressBar_L2"));
    QTRY_COMPARE(bar->value(), 100);
    // Both sides come from one report, so once the left bar has changed the right one can be read
    // without waiting.
    QCOMPARE(overview->findChild<QProgressBar *>(QStringLiteral("progressBar_R3"))->value(), 127);

    // A click's frame reaches the mixer.
    mixer.clearRecord();
    auto *mute = overview->findChild<QToolButton *>(QStringLiteral("toolButton_mute_CH2"));
    QTest::mouseClick(mute, Qt::LeftButton, Qt::NoModifier, mute->rect().center());
    // The dump left the mute at 100, and any non-zero value counts as on. The click on CH2,
    // channel 1, therefore sends 0.
    QTRY_COMPARE(mixer.countBody(hex("020100")), 1);
    window.close();
}

// The test class with Q_OBJECT is declared in this .cpp file, so the code moc generates for it has
// to be included at the end, where the class is already known.
K47M_TEST_MAIN(TestSelectView)
#include "tst_selectview.moc"

/*
 * Feeds message bodies to a real MainWindow and checks what it stores in the global MixerModel,
 * redraws, announces and sends back. Before each test init() builds a fresh window, forces it into
 * the connected state and puts spies on its outgoing signals, so a test can prove that handling an
 * echo triggers no write of its own. Bodies go straight into onResponseHandle(), except in the
 * last test, where a fake mixer delivers them over TCP. The window must be built after
 * initTestCase() has written the ini with the address and port of that fake mixer.
 */
#include "app/Settings.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/input/mono/InputView.h"
#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "pages/graphiceq/Tone.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/FakeMixer.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// fromHex() skips characters that are not hex digits, so rows may put spaces between groups of
// bytes.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Closes every modal box that opens and remembers its text; onOpen runs
// while the box is up, before it is closed.
class BoxCloser : public QObject
{
public:
    // Create it before the call that opens a box: that call does not return until the box is
    // closed, and the timer goes on firing because a modal box runs its own event loop.
    explicit BoxCloser(std::function<void()> onOpen = {}) : onOpen(std::move(onOpen))
    {
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [this] {
            // Null both when nothing modal is up and when the modal widget is not a message box;
            // the timer then simply tries again 20 ms later.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            // The plain name would mean the constructor's parameter, which the lambda does not
            // capture and which was moved from; this-> reaches the member.
            if (this->onOpen)
                this->onOpen();
            // Ends the box's event loop, so the handler that opened it continues. The text is read
            // and the callback runs before this, while the box still exists.
            box->done(QMessageBox::Ok);
        });
        timer.start();
    }
    QStringList texts;

private:
    std::function<void()> onOpen;
    QTimer timer;
};

QStringList debugLines;
// The filter that was active before defaultDebugOn, kept so that it can be chained to and put
// back. It has to be a global because Qt takes a plain function pointer as filter.
QLoggingCategory::CategoryFilter rulesFilter = nullptr;

// The program's debug output on, whatever the environment's rules.
void defaultDebugOn(QLoggingCategory *category)
{
    // installFilter() runs the new filter over the existing categories before it returns the old
    // one, so this is still null during that first pass. Later calls run the old filter first, and
    // the line below then overrides its decision.
    if (rulesFilter)
        rulesFilter(category);
    // Five characters include the dot, so "k47m.x" matches and a category named "k47mx" does not.
    if (qstrncmp(category->categoryName(), "k47m.", 5) == 0)
        category->setEnabled(QtDebugMsg, true);
}

void collect(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg)
        debugLines << text;
}
}

// Qt Test runs init() and cleanup() around each data row, not only around each function, so no
// window survives from one row to the next. The model is global and is not reset here; tests set
// the fields they rely on.
class TestDecoderWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void echoesAnnounceAndSendNothing_data();
    void echoesAnnounceAndSendNothing();
    void nothingWhileDisconnected();
    void menuMarksFollowEchoes_data();
    void menuMarksFollowEchoes();
    void eqResetRedrawsThePageInFront();
    void channelCopyRefreshesBeforeTheBox();
    void channelCopyOnTheOverviewPage();
    void effectBlockRestoresTheWindow_data();
    void effectBlockRestoresTheWindow();
    void effectRecallWithoutBlockGivesTheWindowBack_data();
    void effectRecallWithoutBlockGivesTheWindowBack();
    void effectRecallWatchEndsWithTheConnection();
    void effectRecallAnsweredInTime();
    void bodiesAreLoggedExceptMeters();
    void echoFromTheMixerMovesThePageInFront();

private:
    QWidget *current() const { return window->pageStack->currentWidget(); }
    QSlider *slider(const char *name) const { return window->mainView->findChild<QSlider *>(name); }
    // Several pages share slider names; the mono input page's own.
    QSlider *inputSlider(const char *name) const
    {
        return window->mainView->findChild<InputView *>()->findChild<QSlider *>(name);
    }
    int sentCount() const;

    std::unique_ptr<QTemporaryDir> dir;
    QString previousDir;
    std::unique_ptr<FakeMixer> mixer;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QSignalSpy> announced;
    // Shared pointers because QSignalSpy cannot be copied, while QList needs elements that can.
    QList<std::shared_ptr<QSignalSpy>> sent;
};

void TestDecoderWindow::initTestCase()
{
    // Remembered before the change so that cleanupTestCase() can go back. The change comes before
    // mkpath(), whose relative path then lands in the temporary directory.
    previousDir = QDir::currentPath();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir::setCurrent(dir->path()));
    QVERIFY(QDir().mkpath(QStringLiteral("translations")));
    mixer = std::make_unique<FakeMixer>();
    QVERIFY(mixer->listenTcp());
    const QString ini = QString::fromLatin1(SettingsFilePath);
    QVERIFY(writeIniValue(ini, QStringLiteral("IP"), QStringLiteral("127.0.0.1")));
    // The port is known only once the mixer listens, so listenTcp() has to come before this line.
    QVERIFY(writeIniValue(ini, QStringLiteral("PORT"), QString::number(mixer->tcpPort())));
}

void TestDecoderWindow::cleanupTestCase()
{
    mixer.reset();
    // Leave the directory before dir.reset() deletes it; Windows refuses to remove a directory
    // that is some process's current one.
    QDir::setCurrent(previousDir);
    dir.reset();
}

void TestDecoderWindow::init()
{
    // The spies are attached after the window is built and marked connected, so signals sent
    // during construction are not counted.
    window = std::make_unique<MainWindow>();
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
    TestMainWindow::setConnected(*window, 1);
    announced = std::make_unique<QSignalSpy>(window.get(), SIGNAL(Synchronized_sign(int,int,int)));
    sent.clear();
    const char *write = SIGNAL(CommunicationWrite(QByteArray,QByteArray));
    // These four objects have a write signal of the same signature. The window's raw IoWrite is
    // watched separately below, because a frame can leave by that way without passing through
    // CommunicationWrite.
    for (QObject *o : std::initializer_list<QObject *>{window.get(), window->mainView, window->selectView, window->tone})
        sent << std::make_shared<QSignalSpy>(o, write);
    sent << std::make_shared<QSignalSpy>(window.get(), SIGNAL(IoWrite(QByteArray)));
}

void TestDecoderWindow::cleanup()
{
    // The spies go before the window whose objects they are connected to.
    sent.clear();
    announced.reset();
    window.reset();
}

int TestDecoderWindow::sentCount() const
{
    // The sum runs since init(), across all senders. A test that expects zero therefore also
    // covers its own setup, such as opening a page.
    int n = 0;
    for (const auto &spy : sent)
        n += spy->count();
    return n;
}

// Expected entries are param/channel/sub in decimal: body 0903028c0a0400 is parameter 9, channel
// 3, band 2 and gives "9/3/2". An empty list means that the body is dropped without a signal.
void TestDecoderWindow::echoesAnnounceAndSendNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("fader") << hex("0105c8") << QStringList{"1/5/0"};
    QTest::newRow("gate values on an effect") << hex("0d1d05060708") << QStringList{"13/29/0"};
    QTest::newRow("eq band") << hex("0903028c0a0400") << QStringList{"9/3/2"};
    QTest::newRow("route group") << hex("1307077f") << QStringList{"19/7/7"};
    QTest::newRow("graphic EQ band") << hex("232d040f") << QStringList{"35/45/4"};
    // The third number is the value byte here, not an index: 24 36 05 gives 36, 54 and the value
    // 5.
    QTest::newRow("graphic EQ insert") << hex("243605") << QStringList{"36/54/5"};
    // 43 values, one per channel 0 to 42, give a single announcement whose channel is 242, the
    // block code f2 itself.
    QTest::newRow("all faders") << hex("f20100").append(43, char(100)) << QStringList{"1/242/0"};
    QTest::newRow("eq gains of a mono input")
        << hex("f2090501 6465666768") << QStringList{"9/5/0", "9/5/1", "9/5/2", "9/5/3", "9/5/4"};
    // With flag 01 the five gains follow and each band is announced. With flag 00 no gains follow,
    // and one announcement for band 0 is made.
    QTest::newRow("eq gains without flag") << hex("f2090500") << QStringList{"9/5/0"};
    QTest::newRow("fx sends") << hex("f21102").append(16, char(7)) << QStringList{"17/0/0"};
    QTest::newRow("aux sends") << hex("f21401").append(32, char(7)) << QStringList{"20/0/0"};
    QTest::newRow("short fader") << hex("0105") << QStringList{};
    // 2b is 43, one past the last channel, 42.
    QTest::newRow("fader of channel 43") << hex("012bc8") << QStringList{};
    QTest::newRow("fx send bus 4") << hex("110004be") << QStringList{};
    QTest::newRow("geq band 9") << hex("232d090f") << QStringList{};
    QTest::newRow("short block") << hex("f20905016465") << QStringList{};
    QTest::newRow("unknown code") << hex("3001") << QStringList{};
}

// The main page is in front on the echoed channel, so every page that acts
// on echoes reloads; none of them may send.
void TestDecoderWindow::echoesAnnounceAndSendNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);
    window->enterInterface(5);
    // Only the announcements are cleared. The sent spies keep their counts, so the zero checked at
    // the end also requires enterInterface() to have sent nothing.
    announced->clear();
    window->onResponseHandle(body);

    QStringList got;
    for (const QList<QVariant> &args : *announced)
        got << QStringLiteral("%1/%2/%3").arg(args.at(0).toInt()).arg(args.at(1).toInt()).arg(args.at(2).toInt());
    QCOMPARE(got, expected);
    QCOMPARE(sentCount(), 0);
}

void TestDecoderWindow::nothingWhileDisconnected()
{
    TestMainWindow::setConnected(*window, 0);
    // Read rather than assumed, because the model is global and may hold values from an earlier
    // test. The effect block is not among these bodies, as it is handled in any connection state.
    const int before = MixerModel::input[5].fader;
    window->onResponseHandle(hex("0105c8"));
    window->onResponseHandle(hex("f2090500"));
    window->onResponseHandle(hex("fe0402"));
    QCOMPARE(announced->count(), 0);
    QCOMPARE(MixerModel::input[5].fader, before);
    QCOMPARE(sentCount(), 0);
}

void TestDecoderWindow::menuMarksFollowEchoes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("checked");
    QTest::newRow("foot switch 1: Fx2") << hex("221c02") << "action_FX2";
    // Channel byte 0 addresses foot switch 1 just as 1c (28) does; 1e and 1f address foot switch
    // 2.
    QTest::newRow("foot switch 1: Fx1+Fx2") << hex("220003") << "action_FX1_FX2";
    QTest::newRow("foot switch 2: Fx3") << hex("221e01") << "action_FX3";
    QTest::newRow("foot switch 2: Fx3+Fx4") << hex("221f03") << "action_FX3_FX4";
    QTest::newRow("foot switch 2 value 4: no mark") << hex("221f04") << "";
    QTest::newRow("foot switch channel 32: no mark") << hex("222001") << "";
    QTest::newRow("record on USB") << hex("2502") << "action_USB_R";
    QTest::newRow("record on MP3") << hex("2501") << "action_MP3_R";
    QTest::newRow("play from MP3") << hex("2601") << "action_MP3_P";
    QTest::newRow("play from USB") << hex("2602") << "action_USB_P";
    QTest::newRow("play device 3: no mark") << hex("2603") << "";
}

// The marks change without the groups' triggered(), which would send.
void TestDecoderWindow::menuMarksFollowEchoes()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, checked);
    QList<std::shared_ptr<QSignalSpy>> triggered;
    // A group emits triggered() when an action is activated by the user or by trigger(), but not
    // on setChecked(). A count of zero therefore shows that the mark was set silently.
    for (QActionGroup *g : window->findChildren<QActionGroup *>())
        triggered << std::make_shared<QSignalSpy>(g, SIGNAL(triggered(QAction*)));

    window->onResponseHandle(body);

    const QStringList watched{"action_FX1", "action_FX2", "action_FX1_FX2", "action_FX3", "action_FX4",
                              "action_FX3_FX4", "action_MP3_R", "action_USB_R", "action_MP3_P", "action_USB_P"};
    // Every watched action is compared, so a mark left on a neighbour fails too. With an empty
    // expected name no action matches and all of them must be unchecked.
    for (const QString &name : watched) {
        QAction *a = window->findChild<QAction *>(name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->isChecked(), name == checked);
    }
    for (const auto &spy : triggered)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(announced->count(), 0);
    QCOMPARE(sentCount(), 0);
}

void TestDecoderWindow::eqResetRedrawsThePageInFront()
{
    MixerModel::input[5].eqGain[0] = 200;
    window->enterInterface(5);
    // Confirms that the page shows the raised gain first; otherwise the check after the reset
    // could pass on a slider that never moved.
    QCOMPARE(inputSlider("horizontalSlider_DB1")->value(), 200);

    window->onResponseHandle(hex("fd05"));
    QCOMPARE(MixerModel::input[5].eqGain[0], EqGainZero);
    QCOMPARE(inputSlider("horizontalSlider_DB1")->value(), EqGainZero);
    QCOMPARE(announced->count(), 0);
    QCOMPARE(sentCount(), 0);
}

void TestDecoderWindow::channelCopyRefreshesBeforeTheBox()
{
    MixerModel::input[3].pan = 50;
    MixerModel::input[3].fader = 30;
    MixerModel::input[7].fader = 170;
    window->enterInterface(7);
    // No box leaves -1 here, which cannot be mistaken for the copied pan of 50.
    int panWhileBoxOpen = -1;
    BoxCloser closer([&] { panWhileBoxOpen = inputSlider("horizontalSlider_Pan")->value(); });

    window->onResponseHandle(hex("f60307"));

    QCOMPARE(closer.texts, QStringList{QStringLiteral("复制完成! ")});
    QCOMPARE(panWhileBoxOpen, 50);
    QCOMPARE(MixerModel::input[7].pan, 50);
    // The target keeps its own fader of 170 and does not take the source's 30, while its pan
    // changed to 50.
    QCOMPARE(MixerModel::input[7].fader, 170);
    QCOMPARE(sentCount(), 0);
}

void TestDecoderWindow::channelCopyOnTheOverviewPage()
{
    QCOMPARE(current(), static_cast<QWidget *>(window->selectView));
    BoxCloser closer;
    window->onResponseHandle(hex("f62127"));
    // Copies channel 33 to 39, a pair of outputs. The box appears, but the overview must stay in
    // front instead of giving way to the main page.
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(current(), static_cast<QWidget *>(window->selectView));

    // A pair the model cannot mirror is not reported as done.
    window->onResponseHandle(hex("f60320"));
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(sentCount(), 0);
}

void TestDecoderWindow::effectBlockRestoresTheWindow_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("connected");
    QTest::addColumn<bool>("stored");
    // Byte 3 is the effect channel (1c, 28, is fx[0]) and byte 5 the program (0a, 10). Three
    // parameter bytes follow; a block with two of them, or for channel 27, is refused.
    QTest::newRow("block") << hex("f2a0001c050a112233") << 1 << true;
    QTest::newRow("block while not connected") << hex("f2a0001c050a112233") << 0 << true;
    QTest::newRow("short block") << hex("f2a0001c050a1122") << 1 << false;
    QTest::newRow("block of channel 27") << hex("f2a0001b050a112233") << 1 << false;
}

void TestDecoderWindow::effectBlockRestoresTheWindow()
{
    QFETCH(QByteArray, body);
    QFETCH(int, connected);
    QFETCH(bool, stored);
    TestMainWindow::setConnected(*window, connected);
    MixerModel::selectedChannel = 28;
    MixerModel::fx[0].effectType = 1;
    window->setEnabled(false);
    // Attached after the setup so that the count of one covers only what the block causes. The spy
    // from init() has been counting since before setConnected().
    QSignalSpy raw(window.get(), SIGNAL(IoWrite(QByteArray)));

    window->onResponseHandle(body);

    QCOMPARE(raw.count(), 1);
    QCOMPARE(raw.at(0).at(0).toByteArray(), frame::wrap(0, hex("f57f")));
    // The heartbeat restarts and the window is enabled again in all rows, including the refused
    // blocks; only the stored program and the page in front depend on the block being good.
    QVERIFY(TestMainWindow::heartbeatTimer(*window)->isActive());
    QCOMPARE(TestMainWindow::heartbeatTimer(*window)->interval(), 3000);
    QVERIFY(window->isEnabled());
    QCOMPARE(MixerModel::fx[0].effectType, stored ? 10 : 1);
    QCOMPARE(current(), stored ? static_cast<QWidget *>(window->mainView) : static_cast<QWidget *>(window->selectView));
    QCOMPARE(announced->count(), 0);
}

void TestDecoderWindow::effectRecallWithoutBlockGivesTheWindowBack_data()
{
    QTest::addColumn<int>("connected");
    QTest::addColumn<bool>("heartbeat");
    QTest::newRow("connected") << 1 << true;
    // After a DSP failure the link stays open unconnected.
    QTest::newRow("link open, not connected") << 0 << false;
}

void TestDecoderWindow::effectRecallWithoutBlockGivesTheWindowBack()
{
    QFETCH(int, connected);
    QFETCH(bool, heartbeat);
    TestMainWindow::setConnected(*window, connected);
    BoxCloser closer;
    // The status handler disables the window and stops the heartbeat.
    window->onResponseHandle(hex("f11f1c7f"));
    QVERIFY(!window->isEnabled());
    QVERIFY(TestMainWindow::effectRecallWatched(*window));
    // An unacknowledged block request is the link's to report: it gives up
    // after four sendings 2.2 s apart, before the watch ends.
    QVERIFY(TestMainWindow::mixerWaitTimer(*window)->interval() > 4 * 2200);
    // And the watch is not cut short by a coarse timer.
    QCOMPARE(TestMainWindow::mixerWaitTimer(*window)->timerType(), Qt::PreciseTimer);

    // Restarts the same timer with 10 ms, so its real timeout handler runs without the test
    // waiting more than 8.8 seconds.
    TestMainWindow::mixerWaitTimer(*window)->start(10);
    QTRY_VERIFY(window->isEnabled());
    // Enabling the window and resuming the heartbeat are separate: without a connection the user
    // gets the window back, but the heartbeat stays off.
    QCOMPARE(TestMainWindow::heartbeatTimer(*window)->isActive(), heartbeat);
    QTRY_COMPARE(closer.texts, QStringList{QStringLiteral("模式调用失败!")});
}

// A link lost during the recall says so itself; connecting again must not
// be unlocked by the old watch before its state dump.
void TestDecoderWindow::effectRecallWatchEndsWithTheConnection()
{
    BoxCloser closer;
    window->onResponseHandle(hex("f11f1c7f"));
    // Reports the loss as the link itself would. It must end the watch, enable the window and show
    // one box.
    TestMainWindow::connection(*window).CommunicationCheckout(-2);
    QTRY_COMPARE(closer.texts.size(), 1);
    QVERIFY(window->isEnabled());

    // Connecting again, as the connect action leaves the window.
    TestMainWindow::startAttempt(*window);
    window->setEnabled(false);
    window->onResponseHandle(hex("f1f07f"));
    QCOMPARE(TestMainWindow::connected(*window), 1);
    // f1f07f has just set the connected state. A watch left over from the first connection would
    // still be active here and would later enable the window too early.
    QVERIFY(!TestMainWindow::effectRecallWatched(*window));
    QVERIFY(!window->isEnabled());
    QCOMPARE(closer.texts.size(), 1);
}

void TestDecoderWindow::effectRecallAnsweredInTime()
{
    window->setEnabled(false);
    window->onResponseHandle(hex("f11f1c7f"));
    QVERIFY(TestMainWindow::effectRecallWatched(*window));
    window->onResponseHandle(hex("f2a0001c050a112233"));
    QVERIFY(!TestMainWindow::effectRecallWatched(*window));
    QVERIFY(window->isEnabled());

    // A recall refused by the mixer is not watched; its box is answered.
    QTimer::singleShot(0, [] {
        // Queued before the call below, it runs inside the event loop of the box which that call
        // opens; without an answer the call would not return.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    window->onResponseHandle(hex("f11f1c7e"));
    QVERIFY(!TestMainWindow::effectRecallWatched(*window));
}

void TestDecoderWindow::bodiesAreLoggedExceptMeters()
{
    debugLines.clear();
    // Both installs are global to the process, so each previous value is kept and put back after
    // the two bodies.
    rulesFilter = QLoggingCategory::installFilter(defaultDebugOn);
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    window->onResponseHandle(hex("0105c8"));
    window->onResponseHandle(hex("f5").append(70, char(0)));
    // Restored before any check, so that failure messages reach Qt Test's own handler instead of
    // collect().
    qInstallMessageHandler(previous);
    QLoggingCategory::installFilter(rulesFilter);

    QStringList decoderLines;
    for (const QString &l : debugLines) {
        if (l.startsWith(QStringLiteral("【MainWindowDecoder.cpp】【")))
            decoderLines << l;
    }
    QCOMPARE(decoderLines.size(), 1);
    // The fader body gives the one line, ending in its hex text and its length of 3 bytes. The
    // 71-byte f5 body must give none.
    QVERIFY2(decoderLines.at(0).endsWith(QStringLiteral("】 buf \"0105c8\" 3")), qPrintable(decoderLines.at(0)));
}

// End to end: the echo crosses the link from the fake mixer, the strip and
// the input page in front move, and only the acknowledgement goes back.
void TestDecoderWindow::echoFromTheMixerMovesThePageInFront()
{
    QSignalSpy connectedSpy(mixer.get(), SIGNAL(clientConnected()));
    // The handshake is acknowledged but left unanswered.
    mixer->setReply(hex("fff7"), {});
    // As the connect action leaves the window: what the link delivers applies.
    TestMainWindow::setState(*window, MixerConnectionAccess::State::Opening);
    emit window->Init(QStringLiteral("127.0.0.1"), int(mixer->tcpPort()));
    QTRY_VERIFY(mixer->hasClient());
    QTRY_COMPARE(mixer->countBody(hex("fff7")), 1);
    // And as the acceptance leaves it.
    TestMainWindow::setConnected(*window, 1);
    window->enterInterface(5);
    QCOMPARE(current(), static_cast<QWidget *>(window->mainView));
    mixer->clearRecord();
    // Opening the link has already sent the handshake, so the final check compares with this count
    // instead of with zero.
    const int handshake = sentCount();

    // Sets fader 5 to c8 (200) in frame 9; the next frame sets pan 5 to 32 hex (50). Both numbers
    // must come back as acknowledgements in that order.
    mixer->sendFrame(hex("0105c8"), 9);
    mixer->sendFrame(hex("100532"), 10);
    QTRY_COMPARE(slider("horizontalSlider_Input")->value(), 200);
    QTRY_COMPARE(inputSlider("horizontalSlider_Pan")->value(), 50);
    QTRY_COMPARE(mixer->acks(), (QList<int>{9, 10}));
    // Gives an unwanted reply time to cross the link; without the wait, the empty frame list could
    // just mean that nothing had arrived yet.
    QTest::qWait(300);
    QCOMPARE(mixer->frames().size(), 0);
    QCOMPARE(sentCount(), handshake);
    // Closes the link while window and mixer both still exist; cleanup() destroys the window right
    // after.
    emit window->commclose();
}

K47M_TEST_MAIN(TestDecoderWindow)
#include "tst_decoder_window.moc"

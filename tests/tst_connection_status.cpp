// What the real main window does with the mixer's status reports and
// dumps: the menus' marks, a DSP restart or failure, a short dump, an effect
// recall, a wrong model reported late and the stream after a preset upload.

#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/MixerModel.h"
#include "support/ConnectionTest.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace connectiontest;

// The window names this class its friend.
class TestConnectionStatus : public ConnectionTest
{
    Q_OBJECT
private slots:
    // QtTest runs this pair around each test function, and again around each data row, so no row
    // inherits the window, the mixer or the boxes of the one before it.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void deviceStateMarks();
    void dspRestart();
    void dumpDuringDspRestart();
    void shortDumpRefused();
    void statusReports_data();
    void statusReports();
    void reportsAroundAcceptance_data();
    void reportsAroundAcceptance();

    // Mends.
    void dspFailureUnlocksWindow_data();
    void dspFailureUnlocksWindow();
    void wrongModelWhileConnected();
    void presetUploadRestartsStream();
};

// Checks one path twice: values in a state dump must become the checked entry of five menu groups,
// first with values that each match an entry, then with values that match none.
void TestConnectionStatus::deviceStateMarks()
{
    fake->setStateDump(dumpWithState(3, 3, 1, 2, 2, 1));
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(TestMainWindow::loadGroup(*window)->checkedAction(), TestMainWindow::ui(*window)->action_L[2]);
    QCOMPARE(TestMainWindow::footSwitch1Group(*window)->checkedAction(), TestMainWindow::ui(*window)->action_FX1_FX2);
    QCOMPARE(TestMainWindow::footSwitch2Group(*window)->checkedAction(), TestMainWindow::ui(*window)->action_FX3);
    QCOMPARE(TestMainWindow::recordGroup(*window)->checkedAction(), TestMainWindow::ui(*window)->action_USB_R);
    QCOMPARE(TestMainWindow::playGroup(*window)->checkedAction(), TestMainWindow::ui(*window)->action_MP3_P);
    // Marks set from the model send nothing back.
    QTest::qWait(200);
    // The connect itself accounts for five frames. A mark whose action also sent its setting to
    // the mixer would add to them, and the pause gives such a frame time to arrive.
    QCOMPARE(fake->frames().size(), 5);

    // A later dump with other values clears the marks.
    fake->sendFrame(hex("F200") + dumpWithState(13, 0, 4, 0, 3, 0));
    // The window sends F57F once it has taken in a whole dump. The first one belongs to the
    // connect, so a count of two shows the new dump was handled before the marks are read.
    QTRY_COMPARE(fake->countBody(hex("F57F")), 2);
    QCOMPARE(TestMainWindow::loadGroup(*window)->checkedAction(), nullptr);
    QCOMPARE(TestMainWindow::footSwitch1Group(*window)->checkedAction(), nullptr);
    QCOMPARE(TestMainWindow::footSwitch2Group(*window)->checkedAction(), nullptr);
    QCOMPARE(TestMainWindow::recordGroup(*window)->checkedAction(), nullptr);
    QCOMPARE(TestMainWindow::playGroup(*window)->checkedAction(), nullptr);
    // Only the first dump of a connection is announced.
    QTest::qWait(100);
    QCOMPARE(boxes->texts(), QStringList{"已连接!"});
}

// Follows a restart in the middle of a session: F10000 raises the flag and the overlay, F1007F
// clears the flag and makes the window ask for a fresh dump with FFF200, and that dump ends the
// wait.
void TestConnectionStatus::dspRestart()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    fake->sendFrame(hex("F10000"));
    QTRY_VERIFY(TestMainWindow::dspInitialising(*window));
    QVERIFY(overlayShown());
    QCOMPARE(overlayText(), QStringLiteral("正在初始化DSP，请稍等。"));

    fake->sendFrame(hex("F1007F"));
    // Two, because the connect already sent one request; the same holds for F57F below.
    QTRY_COMPARE(fake->countBody(hex("FFF200")), 2);
    QVERIFY(!TestMainWindow::dspInitialising(*window));
    // The dump follows at once; after it the overlay goes and the stream restarts.
    QTRY_COMPARE(fake->countBody(hex("F57F")), 2);
    // Checked without a wait: by the time the mixer sees F57F, the overlay must already be gone.
    QVERIFY(!overlayShown());
    QVERIFY(window->isEnabled());
    QTest::qWait(100);
    QCOMPARE(boxes->texts(), QStringList{"已连接!"});
}

// A dump that comes between F10000 and F1007F is taken, as the changed overlay text shows, but it
// must neither lift the overlay nor start the stream. Only the end of the restart may do that.
void TestConnectionStatus::dumpDuringDspRestart()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    fake->sendFrame(hex("F10000"));
    QTRY_VERIFY(TestMainWindow::dspInitialising(*window));
    // Two header bytes and then a body of full length: a shorter one would be refused for its size
    // and never reach the case under test.
    fake->sendFrame(hex("F200") + QByteArray(FakeMixer::StateDumpSize, char(0)));
    QTRY_COMPARE(overlayText(), QStringLiteral("数据更新完成,正在初始化DSP，请稍等。"));
    QVERIFY(overlayShown());
    QTest::qWait(200);
    // Still the one from the connect.
    QCOMPARE(fake->countBody(hex("F57F")), 1);
}

// A dump one byte short must be refused as a whole. The gain of 33 set beforehand is the marker:
// it has to survive, while the user gets a warning and a usable window instead of the connect
// notice.
void TestConnectionStatus::shortDumpRefused()
{
    MixerModel::input[0].gain = 33;
    fake->setReply(hex("FFF200"), {hex("F200") + QByteArray(FakeMixer::StateDumpSize - 1, char(1))});
    connectNow();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"数据更新异常!"});
    QCOMPARE(boxes->boxes().first().icon, QMessageBox::Warning);
    QCOMPARE(MixerModel::input[0].gain, 33);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(fake->countBody(hex("F57F")), 0);
    QVERIFY(!TestMainWindow::connectNoticeShown(*window));
}

// Each row gives one report from the mixer, the single frame the window may send in return (empty
// for none), the box text (empty for none), and whether the window is unlocked and the heartbeat
// running afterwards.
void TestConnectionStatus::statusReports_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("heartbeat");
    // The byte 1D comes back at the end of the request: F11F1D7F leads to FFF2A0001D. The window
    // then stays locked with its heartbeat stopped, as the block it asked for has not come.
    QTest::newRow("effect recall taken") << hex("F11F1D7F") << hex("FFF2A0001D") << QString() << false << false;
    QTest::newRow("effect recall failed") << hex("F11F1D7E") << QByteArray() << "模式调用失败!" << true << true;
    QTest::newRow("update error") << hex("F1F27E") << QByteArray() << "数据更新异常!" << true << true;
    QTest::newRow("too short") << hex("F11F1D") << QByteArray() << QString() << true << true;
    QTest::newRow("unknown") << hex("F10101") << QByteArray() << QString() << true << true;
}

void TestConnectionStatus::statusReports()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, sent);
    QFETCH(QString, box);
    QFETCH(bool, enabled);
    QFETCH(bool, heartbeat);
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    boxes->clear();
    fake->clearRecord();
    // The mixer leaves the effect request unanswered, so the checks meet the window while it is
    // still waiting. A reply would let it go on and spoil the expected locked state.
    fake->setReply(hex("FFF2A0"), {});
    fake->sendFrame(body);
    if (!box.isEmpty()) {
        QVERIFY(boxes->waitForBoxes(1));
        QCOMPARE(boxes->texts(), QStringList{box});
    }
    // The acknowledgement shows that the report arrived, which rows without a box or a sent frame
    // have no other sign of. It is due once even for the short and the unknown body.
    QTRY_COMPARE(fake->acks().size(), 1);
    QTest::qWait(200);
    // An empty column stands for no frames at all, not for one frame with an empty body, hence the
    // two lists.
    QCOMPARE(fake->bodies(), sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent});
    QCOMPARE(window->isEnabled(), enabled);
    QCOMPARE(TestMainWindow::heartbeatTimer(*window)->isActive(), heartbeat);
    if (box.isEmpty())
        QVERIFY(boxes->boxes().isEmpty());
    QCOMPARE(TestMainWindow::connected(*window), 1);
}

// The same reports are harmless or effective depending on when they come. The columns for sent
// frames and notices are read only in the accepted rows; the early rows end in the fixed checks of
// the test's second half.
void TestConnectionStatus::reportsAroundAcceptance_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<QStringList>("notices");
    const QByteArray ready = hex("F1007F");
    const QByteArray updateError = hex("F1F27E");
    QTest::newRow("DSP ready, before the acceptance") << ready << false << QList<QByteArray>() << QStringList();
    QTest::newRow("update error, before the acceptance")
        << updateError << false << QList<QByteArray>() << QStringList();
    QTest::newRow("DSP restart, before the acceptance")
        << hex("F10000") << false << QList<QByteArray>() << QStringList();
    QTest::newRow("effect recall taken, before the acceptance")
        << hex("F11F1C7F") << false << QList<QByteArray>() << QStringList();
    QTest::newRow("effect recall failed, before the acceptance")
        << hex("F11F1C7E") << false << QList<QByteArray>() << QStringList();
    QTest::newRow("effect block, before the acceptance")
        << hex("F2A0001C050A112233") << false << QList<QByteArray>() << QStringList();
    QTest::newRow("DSP ready, after the acceptance")
        << ready << true << QList<QByteArray>{hex("FFF200"), hex("F57F")} << QStringList();
    QTest::newRow("update error, after the acceptance")
        << updateError << true << QList<QByteArray>() << QStringList{"数据更新异常!"};
}

// A peer that reports before it accepted the session has not said it is a
// mixer: the attempt goes on as if it had said nothing.
void TestConnectionStatus::reportsAroundAcceptance()
{
    QFETCH(QByteArray, report);
    QFETCH(bool, accepted);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(QStringList, notices);
    // A marker for the early rows: the effect block sent ahead of the acceptance must not
    // overwrite it.
    MixerModel::fx[0].effectType = 1;
    if (accepted) {
        connectNow();
        QVERIFY(waitLive(*fake));
        QVERIFY(boxes->waitForBoxes(1));
        boxes->clear();
        fake->clearRecord();
        fake->sendFrame(report);
        QVERIFY(boxes->waitForBoxes(notices.size()));
        QTRY_VERIFY(window->isEnabled() && !overlayShown());
        // Compared twice: the first waits for the expected frames, the second, after a pause,
        // catches surplus ones. Heartbeats are left out because they depend on timing, not on the
        // report.
        QTRY_COMPARE(bodiesWithoutHeartbeat(*fake), sent);
        QTest::qWait(200);
        QCOMPARE(bodiesWithoutHeartbeat(*fake), sent);
        QCOMPARE(boxes->texts(), notices);
        QCOMPARE(TestMainWindow::connected(*window), 1);
        return;
    }
    // The report comes ahead of the peer's handshake request; the window's
    // answer to that shows how the report left it.
    fake->setReply(hex("FFF7"), {report, hex("FFF7")});
    // The defaults are values that the checks below refuse, such as an enabled window or -1 boxes,
    // so a snapshot that was never taken cannot pass.
    struct {
        bool seen = false;
        bool enabled = true;
        QString overlay;
        int boxes = -1;
        int bound = 0;
        bool heartbeat = true;
        int effectType = -1;
    } atAnswer;
    // Context of the connection below. Declared after the snapshot, it is destroyed first, which
    // cuts the connection before the locals captured by reference go away, also when a check
    // returns early.
    QObject watching;
    connect(fake.get(), &FakeMixer::frameReceived, &watching, [&](int, const QByteArray &body) {
        if (atAnswer.seen || !body.startsWith(hex("F70C")))
            return;
        // Taken at the moment of the answer, since going live later changes the overlay, the
        // heartbeat, the boxes and the model. Only the first F70C counts.
        atAnswer = {true, window->isEnabled(), overlayShown() ? overlayText() : QString(),
                    int(boxes->boxes().size()), TestMainWindow::mixerWaitTimer(*window)->interval(),
                    TestMainWindow::heartbeatTimer(*window)->isActive(), MixerModel::fx[0].effectType};
    });
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(atAnswer.seen);
    QVERIFY(!atAnswer.enabled);
    QCOMPARE(atAnswer.overlay, QStringLiteral("正在连接中，请稍后！"));
    QCOMPARE(atAnswer.boxes, 0);
    // The wait still has the length of the handshake stage, so the early report did not move the
    // attempt on to another one.
    QCOMPARE(atAnswer.bound, communication::mixerwaits::HandshakeWaitMs);
    QVERIFY(!atAnswer.heartbeat);
    QCOMPARE(atAnswer.effectType, 1);
    // Nothing but the frames and the one notice of a first connect.
    checkFirstConnect(*fake);
    QVERIFY(!TestMainWindow::dspInitialising(*window));
}

// The column names the window's frame that the mixer answers with the failure F1007E instead of
// its usual reply.
void TestConnectionStatus::dspFailureUnlocksWindow_data()
{
    QTest::addColumn<QByteArray>("answered");
    // The failure arrives while the window still waits for its first dump.
    QTest::newRow("instead of the dump") << hex("FFF200");
    // Here the session was never accepted, yet the failure still ends the attempt, unlike the
    // early reports in reportsAroundAcceptance.
    QTest::newRow("instead of the acceptance") << hex("F07F");
}

void TestConnectionStatus::dspFailureUnlocksWindow()
{
    QFETCH(QByteArray, answered);
    fake->setReply(answered, {hex("F1007E")});
    connectNow();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"DSP初始化出错!"});
    QCOMPARE(TestMainWindow::connected(*window), 0);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!TestMainWindow::heartbeatTimer(*window)->isActive());
    // No heartbeat while the link stays open unconnected.
    TestMainWindow::connection(*window).timeDetectionConnStatus();
    // Gives a heartbeat, body FA, time to reach the mixer if the call above had sent one.
    QTest::qWait(300);
    QCOMPARE(fake->countBody(hex("FA")), 0);
    // The attempt is over: a later link error of an idle window is ignored.
    TestMainWindow::connection(*window).CommunicationCheckout(-3);
    QCOMPARE(boxes->texts(), QStringList{"DSP初始化出错!"});
}

// F70F00 in a running session must undo the whole connected state: flag, heartbeat, title, meters
// and, last, the link itself.
void TestConnectionStatus::wrongModelWhileConnected()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    boxes->clear();
    // A level set by hand, so that the zero below proves a reset; the spy expects a single signal
    // for it.
    MixerModel::output[0].meterL = 100;
    QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));
    fake->sendFrame(hex("F70F00"));
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"请检查当前机型!"});
    QCOMPARE(TestMainWindow::connected(*window), 0);
    QVERIFY(!TestMainWindow::heartbeatTimer(*window)->isActive());
    QCOMPARE(window->windowTitle(), Title);
    QCOMPARE(MixerModel::output[0].meterL, 0);
    QCOMPARE(meters.count(), 1);
    QVERIFY(window->isEnabled());
    // Waited for, because the mixer's end learns of the closed link only through the event loop.
    QTRY_VERIFY(!fake->hasClient());
}

// With an upload pending, the end of the DSP restart leads straight to F57F. Compare dspRestart,
// where the window first asks for a new dump.
void TestConnectionStatus::presetUploadRestartsStream()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    // As the upload leaves it: pending, heartbeat stopped.
    TestMainWindow::setPcLoadPending(*window, true);
    // Stopped by hand, so that finding it active later proves a restart. Clearing the record then
    // makes the counts below start from zero.
    TestMainWindow::heartbeatTimer(*window)->stop();
    fake->clearRecord();
    fake->sendFrame(hex("F10000"));
    fake->sendFrame(hex("F1007F"));
    QTRY_COMPARE(fake->countBody(hex("F57F")), 1);
    QVERIFY(TestMainWindow::heartbeatTimer(*window)->isActive());
    QVERIFY(!TestMainWindow::pcLoadPending(*window));
    QVERIFY(!TestMainWindow::dspInitialising(*window));
    QVERIFY(!overlayShown());
    QVERIFY(window->isEnabled());
    QTest::qWait(300);
    QCOMPARE(fake->countBody(hex("FFF200")), 0);
}

K47M_TEST_MAIN(TestConnectionStatus)
#include "tst_connection_status.moc"

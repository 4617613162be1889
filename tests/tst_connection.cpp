// The connection procedure of the real main window against the fake mixer
// over TCP on 127.0.0.1: handshake and model check, heartbeat, disconnect
// and closing the window.

#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/DeviceFrame.h"
#include "share/MixerIdentity.h"
#include "share/MixerModel.h"
#include "support/ConnectionTest.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace connectiontest;

// The window names this class its friend.
class TestConnection : public ConnectionTest
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each test function and each data row, so no row starts
    // from the window or fake mixer of the row before it.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void connectOverTcp();
    void modelCheck_data();
    void modelCheck();
    void handshakeRefused();
    void secondAcceptanceIgnored();
    void heartbeatEvery3000ms();
    void disconnectAction();
    void disconnectWithHeartbeatInFlight();
    void connectAndDisconnectWhenNotApplicable();
    void closing_data();
    void closing();
    void attemptAcceptedUnderExitQuestion();
};

void TestConnection::connectOverTcp()
{
    // The counter moves on before a frame is numbered: set to 100, it gives the first frame 101.
    // Without a fixed start the numbers in the expected list could not be written down.
    setFrameSequence(100);
    connectNow();
    QVERIFY(!window->isEnabled());
    QVERIFY(overlayShown());
    QCOMPARE(overlayText(), QStringLiteral("正在连接中，请稍后！"));

    QVERIFY(waitLive(*fake));
    // Each entry is a frame number, a colon and the body in hex. The last frame carries number 0
    // and gets no acknowledgement, so five frames lead to only four acks below. The second body
    // ends in 02 on this link and in 01 over serial.
    const QStringList expected = {"101:fff7", "102:f70c02", "103:f07f", "104:fff200", "0:f57f"};
    QCOMPARE(wire(*fake), expected);
    // Every numbered frame of the mixer was acknowledged.
    QTRY_COMPARE(fake->acks().size(), 4);

    QCOMPARE(TestMainWindow::connected(*window), 1);
    QCOMPARE(TestMainWindow::linkKind(*window), 2);
    QCOMPARE(window->windowTitle(), ConnectedTitle);
    QVERIFY(!overlayShown());
    QVERIFY(TestMainWindow::linkIconLabel(*window)->isVisibleTo(window.get()));
    QVERIFY(!TestMainWindow::linkIconLabel(*window)->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(TestMainWindow::heartbeatTimer(*window)->isActive());
    QCOMPARE(TestMainWindow::heartbeatTimer(*window)->interval(), 3000);
    QCOMPARE(TestMainWindow::playerPresent(*window), -1);
    QCOMPARE(TestMainWindow::playerStatus(*window), -1);

    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"已连接!"});
    QCOMPARE(boxes->boxes().first().title, QStringLiteral("K47M-Mixer"));
    // The success notice has no parent widget, unlike the "conn err!" box of a refused network
    // connection.
    QVERIFY(!boxes->boxes().first().hasParent);
    QVERIFY(TestMainWindow::connectNoticeShown(*window));
}

void TestConnection::modelCheck_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("tcp: accepted byte") << false << int(AcceptedModelByte) << true;
    // The accepted byte is 0x47, so this row answers 0x48. The last serial row answers 0x46, which
    // puts a wrong value on either side of the accepted one.
    QTest::newRow("tcp: next byte") << false << int(AcceptedModelByte + 1) << false;
    QTest::newRow("tcp: zero") << false << 0 << false;
    QTest::newRow("serial: accepted byte") << true << int(AcceptedModelByte) << true;
    QTest::newRow("serial: other byte") << true << 0x46 << false;
}

void TestConnection::modelCheck()
{
    QFETCH(bool, serial);
    QFETCH(int, model);
    QFETCH(bool, accepted);
    // Pins the constant to a literal. The rows are computed from AcceptedModelByte, so they would
    // follow a changed value and still pass.
    QCOMPARE(int(AcceptedModelByte), 0x47);
    FakeMixer pty;
    // The reference lets one test body serve both links. The local fake exists in every row but is
    // opened and offered only in the serial ones.
    FakeMixer &mixer = serial ? pty : *fake;
    if (serial) {
        QVERIFY(pty.openPty());
        offerPorts({{pty.serialPath(), "USB-SERIAL CH340"}});
    }
    mixer.setModelByte(quint8(model));
    connectNow();
    if (accepted) {
        QVERIFY(waitLive(mixer));
        QCOMPARE(mixer.countBody(hex("F07F")), 1);
        return;
    }
    // A wrong model ends the attempt before the session request F07F goes out, so its count stays
    // 0 and the window returns to its idle state.
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"请检查当前机型!"});
    QCOMPARE(mixer.countBody(hex("F07F")), 0);
    QCOMPARE(TestMainWindow::connected(*window), 0);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(window->windowTitle(), Title);
    // The hang-up reaches the fake through the event loop, so it is polled for instead of being
    // compared at once.
    if (!serial)
        QTRY_VERIFY(!mixer.hasClient());
}

void TestConnection::handshakeRefused()
{
    // Replaces the answer to the session request. An acceptance reads F1F07F, as other tests here
    // send it; the differing last byte 7E makes this one a refusal.
    fake->setReply(hex("F07F"), {hex("F1F07E")});
    connectNow();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"联机失败!"});
    QCOMPARE(TestMainWindow::connected(*window), 0);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    // FFF200 is the frame that follows an accepted session, so a count of 0 shows that the
    // handshake went no further.
    QCOMPARE(fake->countBody(hex("FFF200")), 0);
    QTRY_VERIFY(!fake->hasClient());
}

void TestConnection::secondAcceptanceIgnored()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    fake->sendFrame(hex("F1F07F"));
    // Nothing is expected to happen, so there is no event to wait for; a repeated start gets 400
    // ms to show itself. The count of 1 below comes from the first acceptance.
    QTest::qWait(400);
    QCOMPARE(fake->countBody(hex("FFF200")), 1);
    QCOMPARE(TestMainWindow::connected(*window), 1);
}

void TestConnection::heartbeatEvery3000ms()
{
    QElapsedTimer clock;
    QList<qint64> beats;
    qint64 streamStarted = -1;
    // Attached before the connection starts so that no frame is missed. F57F closes the handshake
    // and sets the starting point; each FA is a heartbeat.
    connect(fake.get(), &FakeMixer::frameReceived, this, [&](int, const QByteArray &body) {
        if (body == hex("F57F"))
            streamStarted = clock.elapsed();
        else if (body == hex("FA"))
            beats.append(clock.elapsed());
    });
    clock.start();
    connectNow();
    QVERIFY(waitLive(*fake));
    QTRY_COMPARE_WITH_TIMEOUT(beats.size(), 1, 4500);
    // Measured from F57F and not from the start of the clock, so a slow handshake does not count.
    // With F57F at 250 ms and the beat at 3260 ms the gap is 3010, inside the range.
    const qint64 gap = beats.first() - streamStarted;
    QVERIFY2(gap >= 2800 && gap <= 3600, qPrintable(QString::number(gap)));
    // The beat is a numbered frame and the fake acknowledged it: no resend.
    QTest::qWait(900);
    // The first beat comes at most 3600 ms after F57F and the wait adds 900, which makes about
    // 4500, while the next beat is due near 6000. A second FA by now could only be a resend.
    QCOMPARE(fake->countBody(hex("FA")), 1);
    QCOMPARE(TestMainWindow::connected(*window), 1);
}

void TestConnection::disconnectAction()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    // The accessor returns a reference, so the test can plant a player here. This and the meter
    // values below give the disconnect something to reset; otherwise the later checks would pass
    // on untouched defaults.
    TestMainWindow::playerPresent(*window) = 1;
    window->Mp3ShowMode(true);
    MixerModel::input[3].meterL = 90;
    MixerModel::output[10].meterR = 70;
    QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));

    setFrameSequence(40);
    TestMainWindow::ui(*window)->action_D->trigger();
    // The window's own state is compared straight after the trigger, because disconnecting changes
    // it before the action returns. The farewell frame F000 and the closed socket need the event
    // loop and are polled for further down.
    QCOMPARE(TestMainWindow::connected(*window), 0);
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!TestMainWindow::heartbeatTimer(*window)->isActive());
    QVERIFY(!TestMainWindow::linkIconLabel(*window)->isVisibleTo(window.get()));
    QVERIFY(!TestMainWindow::playButton(*window)->isVisibleTo(window.get()));
    QVERIFY(!TestMainWindow::connectNoticeShown(*window));
    QCOMPARE(MixerModel::input[3].meterL, 0);
    QCOMPARE(MixerModel::output[10].meterR, 0);
    // Two meters were cleared, one input and one output, but the signal came once for the whole
    // reset.
    QCOMPARE(meters.count(), 1);
    QTRY_COMPARE(fake->countBody(hex("F000")), 1);
    QCOMPARE(wire(*fake).last(), QStringLiteral("41:f000"));
    QTRY_VERIFY(!fake->hasClient());

    // A new connection announces itself again.
    connectNow();
    // The watcher was not cleared, so it still holds the first notice and the wait is for two in
    // total.
    QVERIFY(boxes->waitForBoxes(2));
    QCOMPARE(boxes->texts(), (QStringList{"已连接!", "已连接!"}));
}

void TestConnection::disconnectWithHeartbeatInFlight()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    // Only the heartbeat sent here, however long the set-up took.
    TestMainWindow::heartbeatTimer(*window)->stop();
    // Lets frames still under way arrive before the record is cleared, so that they are not
    // counted with the heartbeat below.
    QTest::qWait(50);
    fake->clearRecord();
    // Has to precede the heartbeat: the fake withholds one acknowledgement, which leaves the FA
    // unanswered when the disconnect comes.
    fake->dropNextAcks(1);
    TestMainWindow::connection(*window).timeDetectionConnStatus();
    QTRY_COMPARE(fake->countBody(hex("FA")), 1);

    TestMainWindow::ui(*window)->action_D->trigger();
    QCOMPARE(TestMainWindow::connected(*window), 0);
    // The unanswered heartbeat holds the notice back one resend period at most.
    QTRY_COMPARE_WITH_TIMEOUT(fake->countBody(hex("F000")), 1, 1500);
    QCOMPARE(fake->bodies().last(), hex("F000"));
    // The count stays at 1: after the disconnect the pending heartbeat is not sent again, and F000
    // takes its turn.
    QCOMPARE(fake->countBody(hex("FA")), 1);
    QTRY_VERIFY(!fake->hasClient());
}

void TestConnection::connectAndDisconnectWhenNotApplicable()
{
    // Disconnect while idle: nothing at all.
    TestMainWindow::ui(*window)->action_D->trigger();
    QTest::qWait(200);
    QVERIFY(fake->frames().isEmpty());
    QVERIFY(window->isEnabled());

    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    const int frames = fake->frames().size();
    // Connect while connected: no second attempt.
    connectNow();
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    // 300 ms is a tenth of the heartbeat interval, so a beat is not expected to raise the frame
    // count while the test looks for a second handshake.
    QTest::qWait(300);
    QCOMPARE(fake->frames().size(), frames);
    QCOMPARE(TestMainWindow::connected(*window), 1);
}

void TestConnection::closing_data()
{
    QTest::addColumn<bool>("connect");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("connected") << true << int(QMessageBox::Ok) << false
                               << QStringList{"请先断开连接，再关闭程序!"};
    QTest::newRow("idle, yes") << false << int(QMessageBox::Yes) << true << QStringList{"是否要退出程序？"};
    QTest::newRow("idle, no") << false << int(QMessageBox::No) << false << QStringList{"是否要退出程序？"};
}

void TestConnection::closing()
{
    QFETCH(bool, connect);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QStringList, texts);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (connect) {
        connectNow();
        QVERIFY(waitLive(*fake));
        QVERIFY(boxes->waitForBoxes(1));
        // Drops the connection notice so that the texts compared below hold only what closing the
        // window shows.
        boxes->clear();
    }
    // The answer is set beforehand because close() returns only after its message box has been
    // dealt with.
    boxes->setAnswer(QMessageBox::StandardButton(answer));
    QCOMPARE(window->close(), closed);
    QCOMPARE(boxes->texts(), texts);
    // The refusal while connected offers no choice, so the Yes and No buttons are checked only in
    // the idle rows.
    if (!connect)
        QCOMPARE(boxes->boxes().first().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(window->isVisible(), !closed);
}

// Closing while an attempt runs asks whether to quit; a mixer that accepts
// the session while the question is open makes its Yes a close while
// connected, which is refused.
void TestConnection::attemptAcceptedUnderExitQuestion()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Identified, then silent: the acceptance comes from the test.
    fake->stallAt(FakeMixer::Stall::Acceptance);
    connectNow();
    // Once F07F has arrived, the model check is passed and only the acceptance is outstanding,
    // which is the state the question has to meet.
    QTRY_COMPARE(fake->countBody(hex("F07F")), 1);
    QCOMPARE(TestMainWindow::connected(*window), 0);

    // The fixture's watcher would answer the question at once.
    boxes.reset();
    QStringList texts;
    bool acceptanceSent = false;
    QTimer answering;
    // close() blocks inside the message box, whose nested event loop still runs timers. This
    // handler therefore does what the test cannot do itself until close() returns.
    connect(&answering, &QTimer::timeout, this, [&] {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        for (QWidget *w : widgets) {
            auto *box = qobject_cast<QMessageBox *>(w);
            // The property marks a box that was already clicked, so a later tick that still finds
            // it visible does not record its text twice.
            if (!box || !box->isVisible() || box->property("answered").toBool())
                continue;
            // While the question is open and the link is not yet up, the first tick sends the
            // acceptance and later ticks pass by. Once the window counts as connected, the next
            // tick falls through and clicks Yes.
            if (box->standardButtons().testFlag(QMessageBox::Yes) && !TestMainWindow::connected(*window)) {
                if (!acceptanceSent)
                    fake->sendFrame(hex("F1F07F"));
                acceptanceSent = true;
                continue;
            }
            box->setProperty("answered", true);
            texts << box->text();
            // Only the exit question has a Yes button. For the refusal this lookup gives null and
            // Ok is clicked instead.
            QAbstractButton *button = box->button(QMessageBox::Yes);
            (button ? button : box->button(QMessageBox::Ok))->click();
        }
    });
    answering.start(10);
    const bool closed = window->close();
    answering.stop();
    QVERIFY(!closed);
    QVERIFY(window->isVisible());
    // The order matters: the question first, then the refusal that its Yes ran into.
    QCOMPARE(texts, (QStringList{"是否要退出程序？", "请先断开连接，再关闭程序!"}));
    QCOMPARE(TestMainWindow::connected(*window), 1);

    // A watcher is put back before the disconnect, so that boxes are answered again from here on.
    boxes = std::make_unique<MessageBoxWatcher>();
    TestMainWindow::ui(*window)->action_D->trigger();
    QCOMPARE(TestMainWindow::connected(*window), 0);
}

K47M_TEST_MAIN(TestConnection)
#include "tst_connection.moc"

// The waits of the real main window on a mixer that acknowledges what it
// gets and stops answering at some step: each ends as the link's own
// time-out ends a connection, and the next connect is a clean first one.
// A mixer that answers sees no change; a state dump that comes before the
// mixer accepted the session is nobody's state; a peer that chains its
// reports keeps the window locked no longer than the lock's bound.

#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/PresetImage.h"
#include "support/ConnectionTest.h"
#include "support/MenuTestAccess.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace connectiontest;
using Stall = FakeMixer::Stall;

namespace {
// The waits are seconds long; these tests run each at this fraction: the
// handshake's and the dump's 3 s are far above what the fake mixer needs
// for a whole connection.
constexpr int WaitDivisor = 2;
// Room for a busy machine beyond the longest of them; only a failing test
// waits it.
constexpr int BoxWaitMs = communication::mixerwaits::DspRestartWaitMs / WaitDivisor + 15000;
// Room for a busy machine beyond the window's lock; only a failing test
// waits it.
constexpr int LockRoomMs = 10000;
const QString DspFailureText = QStringLiteral("DSP初始化出错!");
const QString RecallFailedText = QStringLiteral("模式调用失败!");

enum Transport { Tcp, TcpFloodingAcks, Serial, SerialWithNext };
// Where a peer starts to repeat a report.
enum RepeatFrom { AtModelAnswer, WhileLive, AtDumpRequest };

// A peer that sends one step at once and then one every period: step gets
// how many it sent before and tells whether it sent this one.
class RepeatingPeer
{
public:
    RepeatingPeer(int periodMs, std::function<bool(int)> step)
        : step(std::move(step))
    {
        timer.setInterval(periodMs);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] { send(); });
    }
    // Once: a later call goes on as before.
    void start()
    {
        if (sinceFirst.isValid())
            return;
        sinceFirst.start();
        send();
        timer.start();
    }
    // From when mixer gets body.
    void startOn(FakeMixer &mixer, const QByteArray &body)
    {
        QObject::connect(&mixer, &FakeMixer::frameReceived, &timer, [this, body](int, const QByteArray &got) {
            if (got == body)
                start();
        });
    }
    void stop() { timer.stop(); }
    int sent() const { return count; }
    qint64 sinceStart() const { return sinceFirst.elapsed(); }

private:
    void send()
    {
        if (step(count))
            ++count;
    }

    std::function<bool(int)> step;
    QTimer timer;
    QElapsedTimer sinceFirst;
    int count = 0;
};

// The request each stall leaves unanswered, on a link of kind.
QByteArray stalledRequest(Stall step, int kind)
{
    switch (step) {
    case Stall::Handshake:
        return hex("FFF7");
    case Stall::ModelReply:
        return hex("F70C") + char(kind);
    case Stall::Acceptance:
        return hex("F07F");
    case Stall::StateDump:
        return hex("FFF200");
    default:
        return QByteArray();
    }
}
}

// The window names TestMainWindow its friend.
class TestMixerWaits : public ConnectionTest
{
    Q_OBJECT
private slots:
    void init() { setUp(WaitDivisor); }
    void cleanup() { tearDown(); }

    void connectStalls_data();
    void connectStalls();
    void sessionStalls_data();
    void sessionStalls();
    void answeredInTime_data();
    void answeredInTime();
    void dumpBeforeAcceptance_data();
    void dumpBeforeAcceptance();
    void ownDspRestart_data();
    void ownDspRestart();
    void refusedDumpWatched_data();
    void refusedDumpWatched();
    void dspRestartBeforeAcceptance_data();
    void dspRestartBeforeAcceptance();
    void repeatsRenewNoWait_data();
    void repeatsRenewNoWait();
    void chainedReportsEndTheLock_data();
    void chainedReportsEndTheLock();

private:
    // Ended with the box of text, the window given back.
    void checkEnded(const QString &text);
    // Ended as at a link time-out.
    void checkTimedOut() { checkEnded(TimeoutText); }
    QString presetFile();
    // A recall of memory 3 ("recall") or the upload of a preset file
    // ("upload") from the menus; false when the file could not be made.
    bool startDspRestart(const QString &action);
    // Starts peer once live, or as the mixer gets the frame it then leaves
    // unanswered; false when the connect failed.
    bool startPeer(RepeatFrom from, RepeatingPeer &peer);
};

void TestMixerWaits::checkEnded(const QString &text)
{
    QVERIFY(boxes->waitForBoxes(1, BoxWaitMs));
    QCOMPARE(boxes->texts().last(), text);
    checkIdle();
}

QString TestMixerWaits::presetFile()
{
    const QString path = sandbox->path() + QStringLiteral("/waits.mz");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(buildPresetImage()) != PresetImageSize)
        return QString();
    return path;
}

bool TestMixerWaits::startDspRestart(const QString &action)
{
    if (action == QLatin1String("recall")) {
        TestMainWindow::ui(*window)->action_L[2]->trigger();
        return true;
    }
    const QString path = presetFile();
    if (path.isEmpty())
        return false;
    MenuTestAccess::setOpenChooser(*window, [path](QWidget *, const QString &, const QString &,
                                                   const QString &) { return path; });
    TestMainWindow::ui(*window)->action_LPC->trigger();
    return true;
}

void TestMixerWaits::connectStalls_data()
{
    QTest::addColumn<int>("stall");
    QTest::addColumn<int>("transport");
    const struct {
        const char *name;
        Stall step;
    } steps[] = {{"handshake", Stall::Handshake},
                 {"model reply", Stall::ModelReply},
                 {"acceptance", Stall::Acceptance},
                 {"state dump", Stall::StateDump}};
    // Acknowledgements of every number, as fast as the link reads them.
    QTest::newRow("handshake, network, acknowledgements flooded") << int(Stall::Handshake) << int(TcpFloodingAcks);
    for (const auto &step : steps) {
        QTest::addRow("%s, network", step.name) << int(step.step) << int(Tcp);
        QTest::addRow("%s, one bridge", step.name) << int(step.step) << int(Serial);
        QTest::addRow("%s, another bridge after it", step.name) << int(step.step) << int(SerialWithNext);
    }
}

// The mixer acknowledges the request of one step of the connect and never
// answers it.
void TestMixerWaits::connectStalls()
{
    QFETCH(int, stall);
    QFETCH(int, transport);
    const Stall step = Stall(stall);
    FakeMixer bridge, next;
    const bool network = transport == Tcp || transport == TcpFloodingAcks;
    FakeMixer &mixer = network ? *fake : bridge;
    QTimer flood;
    connect(&flood, &QTimer::timeout, &flood, [&] {
        QByteArray acks;
        for (int n = 1; n <= 250; ++n)
            acks += frame::ackFor(quint8(n));
        mixer.sendRaw(acks);
    });
    if (transport == TcpFloodingAcks)
        flood.start(5);
    if (!network) {
        QVERIFY(bridge.openPty());
        QList<communication::SerialPortEntry> ports = {{bridge.serialPath(), "USB-SERIAL CH340"}};
        if (transport == SerialWithNext) {
            QVERIFY(next.openPty());
            ports.append({next.serialPath(), "USB-SERIAL CH340"});
        }
        offerPorts(ports);
    }
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);
    mixer.stallAt(step);
    connectNow();

    const QByteArray request = stalledRequest(step, network ? 2 : 1);
    // Until the mixer accepted, another bridge is still worth a try.
    if (transport == SerialWithNext && step != Stall::StateDump) {
        QVERIFY(QTest::qWaitFor([&] { return next.countBody(hex("F57F")) == 1; }, BoxWaitMs));
        QVERIFY(boxes->waitForBoxes(1));
        QCOMPARE(boxes->texts(), QStringList{ConnectedText});
        QCOMPARE(bridge.countBody(request), 1);
        QCOMPARE(TestMainWindow::connected(*window), 1);
        QCOMPARE(tcpClients.count(), 0);
        QVERIFY(window->isEnabled());
        QVERIFY(!overlayShown());
        return;
    }
    checkTimedOut();
    flood.stop();
    QCOMPARE(boxes->texts(), QStringList{TimeoutText});
    // Acknowledged, so sent once; nothing after it.
    QCOMPARE(mixer.countBody(request), 1);
    QCOMPARE(mixer.bodies().last(), request);
    QVERIFY(next.frames().isEmpty());
    QCOMPARE(tcpClients.count(), network ? 1 : 0);
    checkCleanReconnect(mixer);
}

void TestMixerWaits::sessionStalls_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("stall");
    QTest::addColumn<bool>("restartsDsp");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<int>("bound");
    const QStringList recalled = {"调用模式完成！"};
    const QStringList uploaded = {"调用数据完成！"};
    const int dsp = communication::mixerwaits::DspRestartWaitMs;
    const int dump = communication::mixerwaits::StateDumpWaitMs;
    // The heartbeat is stopped from the recall or the upload on: their DSP
    // restart keeps its own bound, whatever the mixer reports.
    QTest::newRow("recall, no DSP report") << "recall" << int(Stall::None) << false << QByteArray() << recalled << dsp;
    QTest::newRow("recall, DSP never ready")
        << "recall" << int(Stall::DspReady) << true << QByteArray() << recalled << dsp;
    QTest::newRow("recall, no dump after DSP ready")
        << "recall" << int(Stall::StateDump) << true << QByteArray() << recalled << dump;
    QTest::newRow("upload, no DSP report") << "upload" << int(Stall::None) << false << QByteArray() << uploaded << dsp;
    QTest::newRow("upload, DSP never ready")
        << "upload" << int(Stall::DspReady) << true << QByteArray() << uploaded << dsp;
    QTest::newRow("DSP ready reported, no dump")
        << QString() << int(Stall::StateDump) << false << hex("F1007F") << QStringList() << dump;
}

// A connected mixer that takes a recall, an upload or restarts its DSP and
// never says it is done.
void TestMixerWaits::sessionStalls()
{
    QFETCH(QString, action);
    QFETCH(int, stall);
    QFETCH(bool, restartsDsp);
    QFETCH(QByteArray, report);
    QFETCH(QStringList, notices);
    QFETCH(int, bound);
    QVERIFY(connectLive(*fake));
    // The bound of the wait that runs out, read as it does.
    QTimer *wait = TestMainWindow::mixerWaitTimer(*window);
    int expired = 0;
    QObject watching;
    connect(wait, &QTimer::timeout, &watching, [&] { expired = wait->interval(); });
    fake->stallAt(Stall(stall));
    fake->setRestartsDsp(restartsDsp);
    if (action == QLatin1String("recall") || action == QLatin1String("upload"))
        QVERIFY(startDspRestart(action));
    else
        fake->sendFrame(report);
    QVERIFY(boxes->waitForBoxes(notices.size() + 1, BoxWaitMs));
    QCOMPARE(boxes->texts(), notices + QStringList{TimeoutText});
    checkTimedOut();
    QTRY_COMPARE(expired, bound / WaitDivisor);
    QVERIFY(!TestMainWindow::pcLoadPending(*window));
    QVERIFY(!TestMainWindow::dspInitialising(*window));
    QTRY_VERIFY(!fake->hasClient());
    checkCleanReconnect(*fake);
}

void TestMixerWaits::answeredInTime_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("connect") << "connect" << FirstConnect << QStringList{ConnectedText};
    QTest::newRow("recall") << "recall" << QList<QByteArray>{hex("F30103"), hex("FFF200"), hex("F57F")}
                            << QStringList{"调用模式完成！"};
    QTest::newRow("upload") << "upload" << QList<QByteArray>{hex("F57F")} << QStringList{"调用数据完成！"};
    QTest::newRow("DSP restart") << "restart" << QList<QByteArray>{hex("FFF200"), hex("F57F")} << QStringList();
}

// The waits' own bounds: a mixer that answers ends every wait, sees the
// frames of today and no box of a time-out.
void TestMixerWaits::answeredInTime()
{
    QFETCH(QString, action);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(QStringList, notices);
    TestMainWindow::shortenMixerWaits(1);
    fake->setRestartsDsp(true);
    if (action == QLatin1String("connect")) {
        connectNow();
        QVERIFY(waitLive(*fake));
    } else {
        QVERIFY(connectLive(*fake));
        if (action == QLatin1String("recall") || action == QLatin1String("upload")) {
            QVERIFY(startDspRestart(action));
            if (action == QLatin1String("upload"))
                sent.prepend(hex("F200") + MixerModel::presetImage);
        } else {
            fake->sendFrame(hex("F10000"));
            fake->sendFrame(hex("F1007F"));
        }
        QVERIFY(QTest::qWaitFor([&] { return fake->countBody(hex("F57F")) == 1 && window->isEnabled(); }, 5000));
    }
    QVERIFY(!TestMainWindow::mixerWaitTimer(*window)->isActive());
    QVERIFY(boxes->waitForBoxes(notices.size()));
    QTest::qWait(300);
    QCOMPARE(bodiesWithoutHeartbeat(*fake), sent);
    QCOMPARE(boxes->texts(), notices);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(TestMainWindow::connected(*window), 1);
    QVERIFY(TestMainWindow::heartbeatTimer(*window)->isActive());
}

void TestMixerWaits::dumpBeforeAcceptance_data()
{
    QTest::addColumn<int>("transport");
    QTest::addColumn<bool>("accepts");
    QTest::newRow("network") << int(Tcp) << true;
    QTest::newRow("bridge") << int(Serial) << true;
    QTest::newRow("network, never accepts") << int(Tcp) << false;
}

// A peer that sends a state dump before it answered the handshake.
void TestMixerWaits::dumpBeforeAcceptance()
{
    QFETCH(int, transport);
    QFETCH(bool, accepts);
    FakeMixer bridge;
    FakeMixer &mixer = transport == Tcp ? *fake : bridge;
    if (transport == Serial) {
        QVERIFY(bridge.openPty());
        offerPorts({{bridge.serialPath(), "USB-SERIAL CH340"}});
    }
    mixer.sendDumpFirst(dumpWithState(7, 0, 0, 0, 0, 0));
    mixer.setStateDump(dumpWithState(4, 0, 0, 0, 0, 0));
    if (!accepts)
        mixer.stallAt(Stall::Acceptance);
    // How the window stands when its answer to the mixer's identification
    // goes out: the early dump has been decoded by then.
    struct Snapshot {
        bool seen = false;
        int preset = -1;
        bool enabled = true;
        bool overlay = false;
        int boxes = -1;
    } atModelAnswer;
    QObject watching;
    connect(&mixer, &FakeMixer::frameReceived, &watching, [&](int, const QByteArray &body) {
        if (body != hex("F07F"))
            return;
        atModelAnswer = Snapshot{true, MixerModel::currentPreset, window->isEnabled(), overlayShown(),
                         int(boxes->boxes().size())};
    });
    connectNow();
    if (!accepts) {
        checkTimedOut();
        QCOMPARE(boxes->texts(), QStringList{TimeoutText});
        QCOMPARE(MixerModel::currentPreset, 0);
        QCOMPARE(mixer.countBody(hex("F57F")), 0);
        return;
    }
    QVERIFY(waitLive(mixer));
    QVERIFY(atModelAnswer.seen);
    QCOMPARE(atModelAnswer.preset, 0);
    QVERIFY(!atModelAnswer.enabled);
    QVERIFY(atModelAnswer.overlay);
    QCOMPARE(atModelAnswer.boxes, 0);
    // The dump the window asked for after the acceptance is the state.
    QCOMPARE(MixerModel::currentPreset, 4);
    checkFirstConnect(mixer);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->windowTitle(), ConnectedTitle);
}

void TestMixerWaits::ownDspRestart_data()
{
    QTest::addColumn<int>("divisor");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("ready");
    // A tenth: the 15 s and 30 s marks pass in 3 s, the DSP's own bound in 6.
    QTest::newRow("ready after the 30 s mark") << 10 << false << true;
    QTest::newRow("never ready") << 10 << false << false;
    // The whole bounds: the heartbeat alone ends a dead link.
    QTest::newRow("mixer silent during the restart") << 1 << true << false;
}

// The mixer restarts its DSP on its own while live; the heartbeat goes on.
void TestMixerWaits::ownDspRestart()
{
    QFETCH(int, divisor);
    QFETCH(bool, silent);
    QFETCH(bool, ready);
    QVERIFY(connectLive(*fake));
    QVERIFY(TestMainWindow::heartbeatTimer(*window)->isActive());
    TestMainWindow::shortenMixerWaits(divisor);
    fake->sendFrame(hex("F10000"));
    QTRY_VERIFY(TestMainWindow::dspInitialising(*window));
    QCOMPARE(overlayText(), QStringLiteral("正在初始化DSP，请稍等。"));
    QTimer *wait = TestMainWindow::mixerWaitTimer(*window);
    QCOMPARE(wait->interval(), communication::mixerwaits::OwnDspRestartWaitMs / divisor);
    QCOMPARE(wait->timerType(), Qt::PreciseTimer);
    // What follows the restart waits as the other tests do.
    TestMainWindow::shortenMixerWaits(WaitDivisor);
    if (silent) {
        fake->setFaults(FakeMixer::Silence);
        checkTimedOut();
        QCOMPARE(boxes->texts(), QStringList{TimeoutText});
        QTRY_VERIFY(!fake->hasClient());
        fake->setFaults(FakeMixer::NoFault);
        checkCleanReconnect(*fake);
        return;
    }

    // Past twice the bound of a recall's restart, heartbeats answered.
    QTest::qWait(2 * communication::mixerwaits::DspRestartWaitMs / divisor + 500);
    QCOMPARE(boxes->texts(), QStringList());
    QCOMPARE(TestMainWindow::connected(*window), 1);
    QTRY_VERIFY(fake->countBody(hex("FA")) >= 1);
    QVERIFY(overlayShown());
    QVERIFY(fake->hasClient());
    if (ready) {
        fake->sendFrame(hex("F1007F"));
        QVERIFY(waitLive(*fake));
        QTest::qWait(200);
        QCOMPARE(bodiesWithoutHeartbeat(*fake), (QList<QByteArray>{hex("FFF200"), hex("F57F")}));
        QCOMPARE(boxes->texts(), QStringList());
        QVERIFY(!overlayShown());
        QVERIFY(!wait->isActive());
        QVERIFY(TestMainWindow::heartbeatTimer(*window)->isActive());
        QCOMPARE(window->windowTitle(), ConnectedTitle);
        return;
    }
    // As at the mixer's report that its DSP failed.
    checkEnded(DspFailureText);
    QCOMPARE(boxes->texts(), QStringList{DspFailureText});
    // As after the mixer's own failure report the link stays open; the
    // next connect replaces it.
    QVERIFY(fake->hasClient());
    checkCleanReconnect(*fake);
}

void TestMixerWaits::refusedDumpWatched_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("update error") << hex("F1F27E");
    QTest::newRow("short dump") << hex("F200") + QByteArray(FakeMixer::StateDumpSize - 1, char(1));
}

// A connection whose dump the mixer refused still stands; a mixer that then
// goes silent is noticed by the heartbeat, not only at the next command.
void TestMixerWaits::refusedDumpWatched()
{
    QFETCH(QByteArray, answer);
    fake->setReply(hex("FFF200"), {answer});
    connectNow();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"数据更新异常!"});
    QCOMPARE(TestMainWindow::connected(*window), 1);
    QVERIFY(window->isEnabled());
    fake->setFaults(FakeMixer::Silence);
    // A heartbeat unanswered ends the connection within its bound.
    constexpr int HeartbeatBoundMs = communication::mixerwaits::boundMs(communication::MixerWait::Heartbeat);
    QVERIFY(boxes->waitForBoxes(2, HeartbeatBoundMs + 15000));
    QCOMPARE(boxes->texts().last(), TimeoutText);
    QVERIFY(fake->countBody(hex("FA")) >= 1);
    checkIdle();
    QTRY_VERIFY(!fake->hasClient());
    fake->setFaults(FakeMixer::NoFault);
    fake->clearReply(hex("FFF200"));
    checkCleanReconnect(*fake);
}

void TestMixerWaits::dspRestartBeforeAcceptance_data()
{
    QTest::addColumn<bool>("accepts");
    QTest::newRow("accepted later") << true;
    QTest::newRow("never accepted") << false;
}

// A mixer switched on with the computer identifies itself, restarts its
// DSP and accepts only when that is done: past the handshake's bound, within
// the DSP restart's.
void TestMixerWaits::dspRestartBeforeAcceptance()
{
    QFETCH(bool, accepts);
    fake->setReply(hex("F07F"), {hex("F10000")});
    QTimer *wait = TestMainWindow::mixerWaitTimer(*window);
    int expired = 0;
    QObject watching;
    connect(wait, &QTimer::timeout, &watching, [&] { expired = wait->interval(); });
    connectNow();
    QTRY_COMPARE(fake->countBody(hex("F07F")), 1);
    QTRY_COMPARE(wait->interval(), communication::mixerwaits::DspRestartWaitMs / WaitDivisor);
    // Later than the handshake's bound, the acceptance still counts.
    constexpr int AcceptAfterMs = 10000;
    static_assert(AcceptAfterMs > communication::mixerwaits::HandshakeWaitMs
                      && AcceptAfterMs < communication::mixerwaits::DspRestartWaitMs,
                  "between the two bounds");
    const int pastHandshakeMs = communication::mixerwaits::HandshakeWaitMs / WaitDivisor + 500;
    QTest::qWait(pastHandshakeMs);
    QVERIFY(!window->isEnabled());
    QVERIFY(overlayShown());
    QCOMPARE(overlayText(), QStringLiteral("正在连接中，请稍后！"));
    QCOMPARE(fake->countBody(hex("FFF200")), 0);
    QCOMPARE(boxes->texts(), QStringList());
    QCOMPARE(TestMainWindow::connected(*window), 0);
    if (!accepts) {
        checkTimedOut();
        QCOMPARE(boxes->texts(), QStringList{TimeoutText});
        QCOMPARE(expired, communication::mixerwaits::DspRestartWaitMs / WaitDivisor);
        QTRY_VERIFY(!fake->hasClient());
        fake->clearReply(hex("F07F"));
        checkCleanReconnect(*fake);
        return;
    }
    QTest::qWait(AcceptAfterMs / WaitDivisor - pastHandshakeMs);
    fake->clearReply(hex("F07F"));
    fake->sendFrame(hex("F1F07F"));
    QVERIFY(waitLive(*fake));
    checkFirstConnect(*fake);
    QCOMPARE(expired, 0);
    QVERIFY(!TestMainWindow::dspInitialising(*window));
    QCOMPARE(window->windowTitle(), ConnectedTitle);
}

void TestMixerWaits::repeatsRenewNoWait_data()
{
    using namespace communication::mixerwaits;
    QTest::addColumn<int>("from");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<int>("boundMs");
    QTest::addColumn<QString>("box");
    QTest::newRow("DSP restart before the acceptance")
        << int(AtModelAnswer) << hex("F10000") << 5000 << DspRestartWaitMs << TimeoutText;
    QTest::newRow("effect recall without its block")
        << int(WhileLive) << hex("F11F1C7F") << 8000 << EffectRecallWaitMs << RecallFailedText;
    QTest::newRow("DSP ready without the dump")
        << int(AtDumpRequest) << hex("F1007F") << 5000 << StateDumpWaitMs << TimeoutText;
}

// A peer that repeats the report that armed a wait, within its bound, and
// never does what is waited for: the wait ends at its bound from the first
// report, with its box, while the peer still repeats.
void TestMixerWaits::repeatsRenewNoWait()
{
    QFETCH(int, from);
    QFETCH(QByteArray, report);
    QFETCH(int, periodMs);
    QFETCH(int, boundMs);
    QFETCH(QString, box);
    const int period = periodMs / WaitDivisor;
    const int bound = boundMs / WaitDivisor;
    // How the window stood at each repeat, until the box.
    QStringList seen;
    RepeatingPeer peer(period, [&](int repeats) {
        if (!boxes->texts().isEmpty())
            return false;
        if (repeats > 0 && from == AtModelAnswer
            && (window->isEnabled() || overlayText() != QStringLiteral("正在连接中，请稍后！")
                || fake->countBody(hex("FFF200")) > 0))
            seen << QStringLiteral("not connecting at repeat %1").arg(repeats);
        if (repeats > 0 && from == WhileLive && window->isEnabled())
            seen << QStringLiteral("enabled at repeat %1").arg(repeats);
        fake->sendFrame(report);
        return true;
    });
    QVERIFY(startPeer(RepeatFrom(from), peer));
    QVERIFY(boxes->waitForBoxes(1, BoxWaitMs));
    const qint64 elapsed = peer.sinceStart();
    peer.stop();
    const int repeats = peer.sent();
    QCOMPARE(boxes->texts(), QStringList{box});
    QCOMPARE(seen, QStringList());
    // At least one repeat fell within the wait, and a renewal would have
    // put the box a period later at least. The dump's wait runs from the
    // request, a moment before the mixer has it.
    QVERIFY2(repeats >= 2, qPrintable(QString::number(repeats)));
    QVERIFY2(elapsed > bound - 250 && elapsed < bound + period,
             qPrintable(QStringLiteral("the box %1 ms after the first report").arg(elapsed)));
    if (from == WhileLive) {
        // The connection stays, usable and watched again.
        QVERIFY(window->isEnabled());
        QCOMPARE(TestMainWindow::connected(*window), 1);
        QVERIFY(TestMainWindow::heartbeatTimer(*window)->isActive());
        QVERIFY(!TestMainWindow::mixerWaitTimer(*window)->isActive());
        QVERIFY(!overlayShown());
        return;
    }
    checkIdle();
    if (from == AtModelAnswer)
        QCOMPARE(fake->countBody(hex("FFF200")), 0);
    QTRY_VERIFY(!fake->hasClient());
    fake->clearReply(hex("F07F"));
    checkCleanReconnect(*fake);
}

void TestMixerWaits::chainedReportsEndTheLock_data()
{
    using Steps = QList<QList<QByteArray>>;
    QTest::addColumn<int>("from");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<QString>("waitBox");
    // Each report arms a wait afresh well before the last one's bound, and
    // the window is never usable between them.
    QTest::newRow("restart, ready and recall in turn from the first dump request")
        << int(AtDumpRequest) << Steps{{hex("F10000")}, {hex("F1007F"), hex("F11F1C7F")}} << 3000 << QString();
    // The block's wait ends at its bound with its box; the window is usable
    // only until the next recall.
    QTest::newRow("recall every 0.1 s while live")
        << int(WhileLive) << Steps{{hex("F11F1C7F")}} << 200 << RecallFailedText;
}

// A peer that chains its reports, each arming a wait afresh, and never does
// what is waited for: the window is locked from the first report on, and
// the connection ends as at a time-out at the lock's bound.
void TestMixerWaits::chainedReportsEndTheLock()
{
    QFETCH(int, from);
    QFETCH(QList<QList<QByteArray>>, steps);
    QFETCH(int, periodMs);
    QFETCH(QString, waitBox);
    const int lockMs = communication::mixerwaits::LockedWindowMs / WaitDivisor;
    const auto timedOut = [&] { return boxes->texts().contains(TimeoutText); };
    RepeatingPeer peer(periodMs / WaitDivisor, [&](int sent) {
        if (timedOut())
            return false;
        for (const QByteArray &report : steps.at(sent % steps.size()))
            fake->sendFrame(report);
        return true;
    });
    QVERIFY(startPeer(RepeatFrom(from), peer));
    // From the window's first unusable moment on; a connect's is at once.
    QElapsedTimer locked;
    const auto look = [&] {
        if (!locked.isValid() && (!window->isEnabled() || overlayShown()))
            locked.start();
    };
    QTimer watch;
    connect(&watch, &QTimer::timeout, &watch, look);
    watch.start(10);
    look();
    QVERIFY(QTest::qWaitFor([&] { return locked.isValid(); }, 5000));
    const bool ended = QTest::qWaitFor(timedOut, lockMs + LockRoomMs - int(locked.elapsed()));
    const qint64 lockedMs = locked.elapsed();
    peer.stop();
    QVERIFY2(ended, qPrintable(QStringLiteral("no time-out %1 ms after the window locked, %2 reports, boxes: %3")
                                   .arg(lockedMs)
                                   .arg(peer.sent())
                                   .arg(boxes->texts().join(QStringLiteral(" | ")))));
    // Nothing else ends these chains: every wait's bound comes far sooner.
    QVERIFY2(lockedMs > lockMs - 2500, qPrintable(QStringLiteral("ended %1 ms after the window locked").arg(lockedMs)));
    QStringList texts = boxes->texts();
    QCOMPARE(texts.takeLast(), TimeoutText);
    // On the way, only the boxes of the waits' own ends.
    const int waitBoxes = texts.removeAll(waitBox);
    QCOMPARE(texts, QStringList());
    QCOMPARE(waitBoxes > 0, !waitBox.isEmpty());
    checkIdle();
    QTRY_VERIFY(!fake->hasClient());
    checkCleanReconnect(*fake);
}

// Identified, the peer restarts its DSP and never accepts; or it never
// answers the dump request.
bool TestMixerWaits::startPeer(RepeatFrom from, RepeatingPeer &peer)
{
    if (from == WhileLive) {
        if (!connectLive(*fake))
            return false;
        peer.start();
        return true;
    }
    const QByteArray startsAt = from == AtModelAnswer ? hex("F07F") : hex("FFF200");
    if (from == AtModelAnswer)
        fake->setReply(startsAt, {});
    else
        fake->stallAt(Stall::StateDump);
    peer.startOn(*fake, startsAt);
    connectNow();
    return true;
}

K47M_TEST_MAIN(TestMixerWaits)
#include "tst_mixer_waits.moc"

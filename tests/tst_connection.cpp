// The connection procedure of the real main window against the fake mixer,
// over TCP on 127.0.0.1 and over a pseudo-terminal offered as a CH340 port.

#include "communication/SerialPortLister.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/DeviceFrame.h"
#include "share/MixerIdentity.h"
#include "share/MixerModel.h"
#include "support/FakeMixer.h"
#include "support/MessageBoxWatcher.h"
#include "support/SettingsSandbox.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using communication::SerialPortEntry;
using communication::SerialPortLister;

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

const QString Title = QStringLiteral("K47M-Mixer Control V1.1");
const QString ConnectedTitle = Title + QStringLiteral(" (Connect)");
const QString TimeoutText = QStringLiteral("通信超时，请检查相应的接口!");

// "seq:body" of every frame the fake received, in order.
QStringList wire(const FakeMixer &fake)
{
    QStringList out;
    for (const FakeMixer::Received &r : fake.frames())
        out.append(QStringLiteral("%1:%2").arg(r.sequence).arg(QString::fromLatin1(r.body.toHex())));
    return out;
}

void offerPorts(const QList<SerialPortEntry> &ports)
{
    SerialPortLister::setSource([ports] { return ports; });
}

QByteArray dumpWithState(int preset, int foot1, int foot2, int playMode, int record, int play)
{
    QByteArray dump(FakeMixer::StateDumpSize, char(0));
    const int state[] = {preset, foot1, foot2, playMode, record, play};
    for (int i = 0; i < 6; ++i)
        dump[i] = char(state[i]);
    return dump;
}
}

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectOverTcp();
    void connectOverSerial();
    void modelCheck_data();
    void modelCheck();
    void refusedNetwork();
    void silence();
    void handshakeRefused();
    void heartbeatEvery3000ms();
    void disconnectAction();
    void disconnectWithHeartbeatInFlight();
    void socketClosedWhileConnected();
    void connectAndDisconnectWhenNotApplicable();
    void closing_data();
    void closing();
    void portCandidates_data();
    void portCandidates();
    void silentFirstBridgeIsSkipped();
    void everyBridgeSilentEndsWithoutNetwork();
    void unusableNetworkSettings_data();
    void unusableNetworkSettings();
    void deviceStateMarks();
    void secondAcceptanceIgnored();
    void dspRestart();
    void dumpDuringDspRestart();
    void shortDumpRefused();
    void timeoutWhileConnected();
    void serialLostWhileConnected();
    void serialLostWhileIdleIgnored();
    void statusReports_data();
    void statusReports();

    void catalogueTexts_data();
    void catalogueTexts();

    // Mends.
    void serialLostDuringHandshake_data();
    void serialLostDuringHandshake();
    void dspFailureUnlocksWindow_data();
    void dspFailureUnlocksWindow();
    void wrongModelWhileConnected();
    void presetUploadRestartsStream();

private:
    void makeWindow();
    void connectNow();
    bool waitLive(FakeMixer &mixer);
    bool overlayShown() const;
    QString overlayText() const;

    std::unique_ptr<FakeMixer> fake;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<MessageBoxWatcher> boxes;
    std::unique_ptr<MainWindow> window;
};

void TestMainWindow::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
}

void TestMainWindow::init()
{
    MixerModel::clear();
    // No test ever sees the machine's own serial ports.
    offerPorts({});
    fake.reset(new FakeMixer);
    QVERIFY(fake->listenTcp());
    sandbox.reset(new SettingsSandbox(fake->tcpPort()));
    QVERIFY(sandbox->isValid());
    boxes.reset(new MessageBoxWatcher);
    makeWindow();
}

void TestMainWindow::cleanup()
{
    window.reset();
    boxes.reset();
    fake.reset();
    sandbox.reset();
    offerPorts({});
}

void TestMainWindow::makeWindow()
{
    window.reset();
    window.reset(new MainWindow);
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
}

void TestMainWindow::connectNow()
{
    window->ui->action_C->trigger();
}

// Live: the meter stream was started after the first dump.
bool TestMainWindow::waitLive(FakeMixer &mixer)
{
    return QTest::qWaitFor([&] { return mixer.countBody(hex("F57F")) >= 1 && window->isEnabled(); }, 5000);
}

bool TestMainWindow::overlayShown() const
{
    return window->overlayLabel->isVisibleTo(window.get());
}

QString TestMainWindow::overlayText() const
{
    return window->overlayLabel->text();
}

void TestMainWindow::connectOverTcp()
{
    setFrameSequence(100);
    connectNow();
    QVERIFY(!window->isEnabled());
    QVERIFY(overlayShown());
    QCOMPARE(overlayText(), QStringLiteral("正在连接中，请稍后！"));

    QVERIFY(waitLive(*fake));
    const QStringList expected = {"101:fff7", "102:f70c02", "103:f07f", "104:fff200", "0:f57f"};
    QCOMPARE(wire(*fake), expected);
    // Every numbered frame of the mixer was acknowledged.
    QTRY_COMPARE(fake->acks().size(), 4);

    QCOMPARE(window->connected, 1);
    QCOMPARE(window->linkKind, 2);
    QCOMPARE(window->windowTitle(), ConnectedTitle);
    QVERIFY(!overlayShown());
    QVERIFY(window->linkIconLabel->isVisibleTo(window.get()));
    QVERIFY(!window->linkIconLabel->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(window->heartbeatTimer->isActive());
    QCOMPARE(window->heartbeatTimer->interval(), 3000);
    QCOMPARE(window->playerPresent, -1);
    QCOMPARE(window->playerStatus, -1);

    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"已连接!"});
    QCOMPARE(boxes->boxes().first().title, QStringLiteral("K47M-Mixer"));
    QVERIFY(!boxes->boxes().first().hasParent);
    QVERIFY(window->connectNoticeShown);
}

void TestMainWindow::connectOverSerial()
{
    FakeMixer serial;
    QVERIFY(serial.openPty());
    offerPorts({{"ttyS0", "16550A UART"}, {serial.serialPath(), "USB-SERIAL CH340"}});
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);

    setFrameSequence(7);
    connectNow();
    QVERIFY(waitLive(serial));
    const QStringList expected = {"8:fff7", "9:f70c01", "10:f07f", "11:fff200", "0:f57f"};
    QCOMPARE(wire(serial), expected);
    QCOMPARE(window->linkKind, 1);
    QCOMPARE(window->connected, 1);
    QCOMPARE(window->windowTitle(), ConnectedTitle);
    QCOMPARE(tcpClients.count(), 0);
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"已连接!"});
}

void TestMainWindow::modelCheck_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("tcp: accepted byte") << false << int(AcceptedModelByte) << true;
    QTest::newRow("tcp: next byte") << false << int(AcceptedModelByte + 1) << false;
    QTest::newRow("tcp: zero") << false << 0 << false;
    QTest::newRow("serial: accepted byte") << true << int(AcceptedModelByte) << true;
    QTest::newRow("serial: other byte") << true << 0x46 << false;
}

void TestMainWindow::modelCheck()
{
    QFETCH(bool, serial);
    QFETCH(int, model);
    QFETCH(bool, accepted);
    QCOMPARE(int(AcceptedModelByte), 0x47);
    FakeMixer pty;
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
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"请检查当前机型!"});
    QCOMPARE(mixer.countBody(hex("F07F")), 0);
    QCOMPARE(window->connected, 0);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(window->windowTitle(), Title);
    if (!serial)
        QTRY_VERIFY(!mixer.hasClient());
}

void TestMainWindow::refusedNetwork()
{
    fake->setFaults(FakeMixer::Refusal);
    connectNow();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"conn err!"});
    QVERIFY(boxes->boxes().first().hasParent);
    QCOMPARE(boxes->boxes().first().title, QStringLiteral("K47M-Mixer"));
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(window->connected, 0);
    QVERIFY(fake->frames().isEmpty());
}

void TestMainWindow::silence()
{
    fake->setFaults(FakeMixer::Silence);
    connectNow();
    QVERIFY(boxes->waitForBoxes(1, 6000));
    QCOMPARE(boxes->texts(), QStringList{TimeoutText});
    // The first sending and three resendings, nothing else.
    QCOMPARE(fake->countBody(hex("FFF7")), 4);
    QCOMPARE(fake->frames().size(), 4);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(window->connected, 0);
    QVERIFY(!window->heartbeatTimer->isActive());
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!window->connectAttempt);
}

void TestMainWindow::handshakeRefused()
{
    fake->setReply(hex("F07F"), {hex("F1F07E")});
    connectNow();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"联机失败!"});
    QCOMPARE(window->connected, 0);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(fake->countBody(hex("FFF200")), 0);
    QTRY_VERIFY(!fake->hasClient());
}

void TestMainWindow::heartbeatEvery3000ms()
{
    QElapsedTimer clock;
    QList<qint64> beats;
    qint64 streamStarted = -1;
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
    const qint64 gap = beats.first() - streamStarted;
    QVERIFY2(gap >= 2800 && gap <= 3600, qPrintable(QString::number(gap)));
    // The beat is a numbered frame and the fake acknowledged it: no resend.
    QTest::qWait(900);
    QCOMPARE(fake->countBody(hex("FA")), 1);
    QCOMPARE(window->connected, 1);
}

void TestMainWindow::disconnectAction()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    window->playerPresent = 1;
    window->Mp3ShowMode(true);
    MixerModel::input[3].meterL = 90;
    MixerModel::output[10].meterR = 70;
    QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));

    setFrameSequence(40);
    window->ui->action_D->trigger();
    QCOMPARE(window->connected, 0);
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!window->heartbeatTimer->isActive());
    QVERIFY(!window->linkIconLabel->isVisibleTo(window.get()));
    QVERIFY(!window->playButton->isVisibleTo(window.get()));
    QVERIFY(!window->connectNoticeShown);
    QCOMPARE(MixerModel::input[3].meterL, 0);
    QCOMPARE(MixerModel::output[10].meterR, 0);
    QCOMPARE(meters.count(), 1);
    QTRY_COMPARE(fake->countBody(hex("F000")), 1);
    QCOMPARE(wire(*fake).last(), QStringLiteral("41:f000"));
    QTRY_VERIFY(!fake->hasClient());

    // A new connection announces itself again.
    connectNow();
    QVERIFY(boxes->waitForBoxes(2));
    QCOMPARE(boxes->texts(), (QStringList{"已连接!", "已连接!"}));
}

void TestMainWindow::disconnectWithHeartbeatInFlight()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    // Only the heartbeat sent here, however long the set-up took.
    window->heartbeatTimer->stop();
    QTest::qWait(50);
    fake->clearRecord();
    fake->dropNextAcks(1);
    window->timeDetectionConnStatus();
    QTRY_COMPARE(fake->countBody(hex("FA")), 1);

    window->ui->action_D->trigger();
    QCOMPARE(window->connected, 0);
    // The unanswered heartbeat holds the notice back one resend period at most.
    QTRY_COMPARE_WITH_TIMEOUT(fake->countBody(hex("F000")), 1, 1500);
    QCOMPARE(fake->bodies().last(), hex("F000"));
    QCOMPARE(fake->countBody(hex("FA")), 1);
    QTRY_VERIFY(!fake->hasClient());
}

void TestMainWindow::socketClosedWhileConnected()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    boxes->clear();
    MixerModel::input[4].meterL = 70;

    fake->hangUp();
    QVERIFY(boxes->waitForBoxes(1, 1000));
    QCOMPARE(boxes->texts(), QStringList{"网络连接断开 !"});
    QCOMPARE(window->connected, 0);
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!window->heartbeatTimer->isActive());
    QVERIFY(!window->linkIconLabel->isVisibleTo(window.get()));
    QCOMPARE(MixerModel::input[4].meterL, 0);
    QVERIFY(window->isEnabled());

    // The window connects again.
    boxes->clear();
    fake->clearRecord();
    connectNow();
    QVERIFY(waitLive(*fake));
    QCOMPARE(window->connected, 1);
}

void TestMainWindow::connectAndDisconnectWhenNotApplicable()
{
    // Disconnect while idle: nothing at all.
    window->ui->action_D->trigger();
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
    QTest::qWait(300);
    QCOMPARE(fake->frames().size(), frames);
    QCOMPARE(window->connected, 1);
}

void TestMainWindow::closing_data()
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

void TestMainWindow::closing()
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
        boxes->clear();
    }
    boxes->setAnswer(QMessageBox::StandardButton(answer));
    QCOMPARE(window->close(), closed);
    QCOMPARE(boxes->texts(), texts);
    if (!connect)
        QCOMPARE(boxes->boxes().first().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(window->isVisible(), !closed);
}

void TestMainWindow::portCandidates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("no port") << QString() << QString();
    QTest::newRow("other bridge") << "ttyUSB0" << "CP2102 USB to UART";
    QTest::newRow("lower case") << "ttyUSB0" << "usb-serial ch340";
    QTest::newRow("bridge that cannot open") << "/nonexistent/ttyK47M" << "USB-SERIAL CH340";
}

// Without a usable bridge the network address of the settings is used.
void TestMainWindow::portCandidates()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    if (!name.isEmpty())
        offerPorts({{name, description}});
    connectNow();
    QVERIFY(waitLive(*fake));
    QCOMPARE(window->linkKind, 2);
    QCOMPARE(fake->frames().first().body, hex("FFF7"));
}

void TestMainWindow::silentFirstBridgeIsSkipped()
{
    FakeMixer first, second;
    QVERIFY(first.openPty());
    QVERIFY(second.openPty());
    first.setFaults(FakeMixer::Silence);
    offerPorts({{first.serialPath(), "USB-SERIAL CH340"}, {second.serialPath(), "USB-SERIAL CH340"}});
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);
    connectNow();
    QVERIFY(QTest::qWaitFor([&] { return second.countBody(hex("F57F")) == 1; }, 6000));
    QCOMPARE(first.countBody(hex("FFF7")), 4);
    QCOMPARE(window->connected, 1);
    QCOMPARE(window->linkKind, 1);
    QCOMPARE(tcpClients.count(), 0);
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"已连接!"});
}

void TestMainWindow::everyBridgeSilentEndsWithoutNetwork()
{
    FakeMixer first, second;
    QVERIFY(first.openPty());
    QVERIFY(second.openPty());
    first.setFaults(FakeMixer::Silence);
    second.setFaults(FakeMixer::Silence);
    offerPorts({{first.serialPath(), "USB-SERIAL CH340"}, {second.serialPath(), "USB-SERIAL CH340"}});
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);
    connectNow();
    QVERIFY(boxes->waitForBoxes(1, 9000));
    QCOMPARE(boxes->texts(), QStringList{TimeoutText});
    QCOMPARE(first.countBody(hex("FFF7")), 4);
    QCOMPARE(second.countBody(hex("FFF7")), 4);
    QTest::qWait(200);
    QCOMPARE(tcpClients.count(), 0);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
}

void TestMainWindow::unusableNetworkSettings_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::newRow("octet above 255") << "127.0.0.256" << "";
    QTest::newRow("three octets") << "127.0.1" << "";
    QTest::newRow("host name") << "localhost" << "";
    QTest::newRow("port 0") << "" << "0";
    QTest::newRow("port above 65535") << "" << "65536";
    QTest::newRow("port not a number") << "" << "80a";
}

void TestMainWindow::unusableNetworkSettings()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    window.reset();
    if (!ip.isEmpty())
        QVERIFY(sandbox->write("IP", ip));
    if (!port.isEmpty())
        QVERIFY(sandbox->write("PORT", port));
    window.reset(new MainWindow);
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);
    QSignalSpy opens(window.get(), SIGNAL(Init(QString,int)));
    connectNow();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"网络地址或端口无效，请在网络设置中修改!"});
    QCOMPARE(opens.count(), 0);
    QCOMPARE(tcpClients.count(), 0);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QVERIFY(!window->connectAttempt);
}

void TestMainWindow::deviceStateMarks()
{
    fake->setStateDump(dumpWithState(3, 3, 1, 2, 2, 1));
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(window->loadGroup->checkedAction(), window->ui->action_L[2]);
    QCOMPARE(window->footSwitch1Group->checkedAction(), window->ui->action_FX1_FX2);
    QCOMPARE(window->footSwitch2Group->checkedAction(), window->ui->action_FX3);
    QCOMPARE(window->recordGroup->checkedAction(), window->ui->action_USB_R);
    QCOMPARE(window->playGroup->checkedAction(), window->ui->action_MP3_P);
    // Marks set from the model send nothing back.
    QTest::qWait(200);
    QCOMPARE(fake->frames().size(), 5);

    // A later dump with other values clears the marks.
    fake->sendFrame(hex("F200") + dumpWithState(13, 0, 4, 0, 3, 0));
    QTRY_COMPARE(fake->countBody(hex("F57F")), 2);
    QCOMPARE(window->loadGroup->checkedAction(), nullptr);
    QCOMPARE(window->footSwitch1Group->checkedAction(), nullptr);
    QCOMPARE(window->footSwitch2Group->checkedAction(), nullptr);
    QCOMPARE(window->recordGroup->checkedAction(), nullptr);
    QCOMPARE(window->playGroup->checkedAction(), nullptr);
    // Only the first dump of a connection is announced.
    QTest::qWait(100);
    QCOMPARE(boxes->texts(), QStringList{"已连接!"});
}

void TestMainWindow::secondAcceptanceIgnored()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    fake->sendFrame(hex("F1F07F"));
    QTest::qWait(400);
    QCOMPARE(fake->countBody(hex("FFF200")), 1);
    QCOMPARE(window->connected, 1);
}

void TestMainWindow::dspRestart()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    fake->sendFrame(hex("F10000"));
    QTRY_VERIFY(window->dspInitialising);
    QVERIFY(overlayShown());
    QCOMPARE(overlayText(), QStringLiteral("正在初始化DSP，请稍等。"));

    fake->sendFrame(hex("F1007F"));
    QTRY_COMPARE(fake->countBody(hex("FFF200")), 2);
    QVERIFY(!window->dspInitialising);
    // The dump follows at once; after it the overlay goes and the stream restarts.
    QTRY_COMPARE(fake->countBody(hex("F57F")), 2);
    QVERIFY(!overlayShown());
    QVERIFY(window->isEnabled());
    QTest::qWait(100);
    QCOMPARE(boxes->texts(), QStringList{"已连接!"});
}

void TestMainWindow::dumpDuringDspRestart()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    fake->sendFrame(hex("F10000"));
    QTRY_VERIFY(window->dspInitialising);
    fake->sendFrame(hex("F200") + QByteArray(FakeMixer::StateDumpSize, char(0)));
    QTRY_COMPARE(overlayText(), QStringLiteral("数据更新完成,正在初始化DSP，请稍等。"));
    QVERIFY(overlayShown());
    QTest::qWait(200);
    QCOMPARE(fake->countBody(hex("F57F")), 1);
}

void TestMainWindow::shortDumpRefused()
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
    QVERIFY(!window->connectNoticeShown);
}

void TestMainWindow::timeoutWhileConnected()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    boxes->clear();
    MixerModel::fx[1].meterL = 50;
    fake->setFaults(FakeMixer::DropAcks);
    window->timeDetectionConnStatus();
    QVERIFY(boxes->waitForBoxes(1, 5000));
    QCOMPARE(boxes->texts(), QStringList{TimeoutText});
    QCOMPARE(fake->countBody(hex("FA")), 4);
    QCOMPARE(window->connected, 0);
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!window->heartbeatTimer->isActive());
    QVERIFY(!window->connectNoticeShown);
    QVERIFY(!window->linkIconLabel->isVisibleTo(window.get()));
    QCOMPARE(MixerModel::fx[1].meterL, 0);
    QVERIFY(window->isEnabled());
}

void TestMainWindow::serialLostWhileConnected()
{
    FakeMixer serial;
    QVERIFY(serial.openPty());
    offerPorts({{serial.serialPath(), "USB-SERIAL CH340"}});
    connectNow();
    QVERIFY(waitLive(serial));
    QVERIFY(boxes->waitForBoxes(1));
    boxes->clear();
    window->pcLoadPending = true;
    MixerModel::input[25].meterR = 80;

    serial.hangUp();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"USB断开 !"});
    QCOMPARE(window->connected, 0);
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!window->heartbeatTimer->isActive());
    QVERIFY(!window->linkIconLabel->isVisibleTo(window.get()));
    QCOMPARE(MixerModel::input[25].meterR, 0);
    // These two wait for a disconnect or a time-out to clear them.
    QVERIFY(window->connectNoticeShown);
    QVERIFY(window->pcLoadPending);
}

void TestMainWindow::serialLostWhileIdleIgnored()
{
    window->CommunicationCheckout(-3);
    QTest::qWait(100);
    QVERIFY(boxes->boxes().isEmpty());
    QVERIFY(window->isEnabled());
}

void TestMainWindow::statusReports_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("heartbeat");
    QTest::newRow("effect recall taken") << hex("F11F1D7F") << hex("FFF2A0001D") << QString() << false << false;
    QTest::newRow("effect recall failed") << hex("F11F1D7E") << QByteArray() << "模式调用失败!" << true << true;
    QTest::newRow("update error") << hex("F1F27E") << QByteArray() << "数据更新异常!" << true << true;
    QTest::newRow("too short") << hex("F11F1D") << QByteArray() << QString() << true << true;
    QTest::newRow("unknown") << hex("F10101") << QByteArray() << QString() << true << true;
}

void TestMainWindow::statusReports()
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
    fake->setReply(hex("FFF2A0"), {});
    fake->sendFrame(body);
    if (!box.isEmpty()) {
        QVERIFY(boxes->waitForBoxes(1));
        QCOMPARE(boxes->texts(), QStringList{box});
    }
    QTRY_COMPARE(fake->acks().size(), 1);
    QTest::qWait(200);
    QCOMPARE(fake->bodies(), sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent});
    QCOMPARE(window->isEnabled(), enabled);
    QCOMPARE(window->heartbeatTimer->isActive(), heartbeat);
    if (box.isEmpty())
        QVERIFY(boxes->boxes().isEmpty());
    QCOMPARE(window->connected, 1);
}

void TestMainWindow::serialLostDuringHandshake_data()
{
    QTest::addColumn<bool>("secondBridge");
    QTest::newRow("next bridge answers") << true;
    QTest::newRow("no bridge left") << false;
}

void TestMainWindow::serialLostDuringHandshake()
{
    QFETCH(bool, secondBridge);
    FakeMixer lost, good;
    QVERIFY(lost.openPty());
    QVERIFY(good.openPty());
    lost.setFaults(FakeMixer::HangUp);
    QList<SerialPortEntry> ports = {{lost.serialPath(), "USB-SERIAL CH340"}};
    if (secondBridge)
        ports.append({good.serialPath(), "USB-SERIAL CH340"});
    offerPorts(ports);
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);
    connectNow();
    QVERIFY(boxes->waitForBoxes(1, 4000));
    QCOMPARE(lost.countBody(hex("FFF7")), 1);
    QCOMPARE(tcpClients.count(), 0);
    if (secondBridge) {
        QVERIFY(waitLive(good));
        QCOMPARE(boxes->texts(), QStringList{"已连接!"});
        QCOMPARE(window->connected, 1);
        return;
    }
    QCOMPARE(boxes->texts(), QStringList{"USB断开 !"});
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(window->connected, 0);
    QVERIFY(!window->connectAttempt);
}

void TestMainWindow::dspFailureUnlocksWindow_data()
{
    QTest::addColumn<QByteArray>("answered");
    // The failure arrives while the window still waits for its first dump.
    QTest::newRow("instead of the dump") << hex("FFF200");
    QTest::newRow("instead of the acceptance") << hex("F07F");
}

void TestMainWindow::dspFailureUnlocksWindow()
{
    QFETCH(QByteArray, answered);
    fake->setReply(answered, {hex("F1007E")});
    connectNow();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"DSP初始化出错!"});
    QCOMPARE(window->connected, 0);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!window->heartbeatTimer->isActive());
    // No heartbeat while the link stays open unconnected.
    window->timeDetectionConnStatus();
    QTest::qWait(300);
    QCOMPARE(fake->countBody(hex("FA")), 0);
    // The attempt is over: a later link error of an idle window is ignored.
    window->CommunicationCheckout(-3);
    QCOMPARE(boxes->texts(), QStringList{"DSP初始化出错!"});
}

void TestMainWindow::wrongModelWhileConnected()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    boxes->clear();
    MixerModel::output[0].meterL = 100;
    QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));
    fake->sendFrame(hex("F70F00"));
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"请检查当前机型!"});
    QCOMPARE(window->connected, 0);
    QVERIFY(!window->heartbeatTimer->isActive());
    QCOMPARE(window->windowTitle(), Title);
    QCOMPARE(MixerModel::output[0].meterL, 0);
    QCOMPARE(meters.count(), 1);
    QVERIFY(window->isEnabled());
    QTRY_VERIFY(!fake->hasClient());
}

void TestMainWindow::presetUploadRestartsStream()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    // As the upload leaves it: pending, heartbeat stopped.
    window->pcLoadPending = true;
    window->heartbeatTimer->stop();
    fake->clearRecord();
    fake->sendFrame(hex("F10000"));
    fake->sendFrame(hex("F1007F"));
    QTRY_COMPARE(fake->countBody(hex("F57F")), 1);
    QVERIFY(window->heartbeatTimer->isActive());
    QVERIFY(!window->pcLoadPending);
    QVERIFY(!window->dspInitialising);
    QVERIFY(!overlayShown());
    QVERIFY(window->isEnabled());
    QTest::qWait(300);
    QCOMPARE(fake->countBody(hex("FFF200")), 0);
}

void TestMainWindow::catalogueTexts_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("connecting") << "正在连接中，请稍后！" << "The device is connecting,please wait a moment!"
                                << "正在连接中,请稍后！";
    QTest::newRow("time-out") << TimeoutText << "Communication timeout, please check the corresponding interface!"
                              << TimeoutText;
    QTest::newRow("usb lost") << "USB断开 !" << "Unable to connect to USB !" << "USB断开 ！";
    QTest::newRow("network lost") << "网络连接断开 !" << "The network connection was lost !" << "网络连接断开 ！";
    QTest::newRow("model") << "请检查当前机型!" << "Please check the current device !" << "请检查当前机型！";
    QTest::newRow("close") << "请先断开连接，再关闭程序!" << "Please disconnect first, and then close the program!"
                           << "请先断开连接，再关闭程序!";
    QTest::newRow("quit") << "是否要退出程序？" << "Do you want to quit the program?" << "是否要退出程序？";
    QTest::newRow("conn err") << "conn err!" << "conn err!" << "conn err!";
    QTest::newRow("connected") << "已连接!" << "Connected!" << "已连接!";
    QTest::newRow("refused") << "联机失败!" << "Failed to connect!" << "联机失败！";
    QTest::newRow("dsp starting") << "正在初始化DSP，请稍等。" << "DSP is being initialized. Please wait a moment."
                                  << "正在初始化DSP,请稍等。";
    QTest::newRow("dsp done") << "DSP更新完成，正在更新界面数据。"
                              << "DSP updated successfully.Software is being initialized."
                              << "DSP更新完成，正在更新界面数据。";
    QTest::newRow("dump during dsp start") << "数据更新完成,正在初始化DSP，请稍等。"
                                           << "Data update is complete and DSP is being initialized. Please wait a moment."
                                           << "数据更新完成,正在初始化DSP，请稍等。";
    QTest::newRow("dsp failed") << "DSP初始化出错!" << "DSP updated failed!" << "DSP初始化出错!";
    QTest::newRow("recall failed") << "模式调用失败!" << "Failed to loading mode!" << "模式调用失败!";
    QTest::newRow("update error") << "数据更新异常!" << "Data Error!" << "数据更新异常！";
    QTest::newRow("copy done") << "复制完成! " << "Copy Done!" << "复制完成！";
    QTest::newRow("files") << "文件数:" << "MusicFile：" << "文件数：";
    QTest::newRow("no files") << "文件数:--" << "MusicFile：--" << "文件数：--";
    QTest::newRow("play time") << "播放时间:" << "Time：" << "播放时间：";
    QTest::newRow("no play time") << "播放时间:--" << "Time：--" << "播放时间：--";
    QTest::newRow("record time") << "录音时间:" << "Time：" << "录音时间：";
    QTest::newRow("song") << "歌曲:" << "Song：" << "歌曲：";
}

// What the user reads in each language comes from the compiled catalogues.
void TestMainWindow::catalogueTexts()
{
    QFETCH(QString, source);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    const QByteArray utf8 = source.toUtf8();
    for (const auto &lang : {std::make_pair(QStringLiteral(":/translations/en.qm"), english),
                             std::make_pair(QStringLiteral(":/translations/ch.qm"), chinese)}) {
        QTranslator translator;
        QVERIFY(translator.load(lang.first));
        QVERIFY(qApp->installTranslator(&translator));
        QCOMPARE(QCoreApplication::translate("QLabel", utf8.constData()), lang.second);
        qApp->removeTranslator(&translator);
    }
}

K47M_TEST_MAIN(TestMainWindow)
#include "tst_connection.moc"

// The serial side of the connection procedure: the CH340 ports offered by
// pseudo-terminals of the fake mixer, tried in turn before the network.

#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/ConnectionTest.h"
#include "support/MessageGuard.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>

using communication::SerialPortEntry;
using namespace connectiontest;

// The window names this class its friend.
class TestConnectionSerial : public ConnectionTest
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void connectOverSerial();
    void portCandidates_data();
    void portCandidates();
    void silentFirstBridgeIsSkipped();
    void everyBridgeSilentEndsWithoutNetwork();
    void serialLostWhileConnected();
    void serialLostWhileIdleIgnored();

    // Mends.
    void serialLostDuringHandshake_data();
    void serialLostDuringHandshake();
};

void TestConnectionSerial::connectOverSerial()
{
    FakeMixer serial;
    QVERIFY(serial.openPty());
    // The plain port stands first in the list and is passed over because of its description; only
    // the CH340 entry is opened.
    offerPorts({{"ttyS0", "16550A UART"}, {serial.serialPath(), "USB-SERIAL CH340"}});
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);

    setFrameSequence(7);
    connectNow();
    QVERIFY(waitLive(serial));
    // The same five frames as over the network, numbered from 8 because the counter was set to 7.
    // Only the second differs: it ends in 01 here, matching link kind 1.
    const QStringList expected = {"8:fff7", "9:f70c01", "10:f07f", "11:fff200", "0:f57f"};
    QCOMPARE(wire(serial), expected);
    QCOMPARE(TestMainWindow::linkKind(*window), 1);
    QCOMPARE(TestMainWindow::connected(*window), 1);
    QCOMPARE(window->windowTitle(), ConnectedTitle);
    QCOMPARE(tcpClients.count(), 0);
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"已连接!"});
}

void TestConnectionSerial::portCandidates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("reason"); // the port's, for a bridge that does not open
    // With an empty name the test offers no ports at all, so the network is the only way left.
    QTest::newRow("no port") << QString() << QString() << QString();
    QTest::newRow("other bridge") << "ttyUSB0" << "CP2102 USB to UART" << QString();
    // The chip's name is matched with regard to case: this description differs from an accepted
    // one only in its letters and is still not taken for a bridge.
    QTest::newRow("lower case") << "ttyUSB0" << "usb-serial ch340" << QString();
    QTest::newRow("bridge that cannot open") << "/nonexistent/ttyK47M" << "USB-SERIAL CH340"
                                             << QString::fromLocal8Bit(std::strerror(ENOENT));
}

// Without a usable bridge the network address of the settings is used.
void TestConnectionSerial::portCandidates()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, reason);
    if (!name.isEmpty())
        offerPorts({{name, description}});
    // Has to exist before the attempt, since it collects the messages printed while the ports are
    // tried.
    MessageGuard messages;
    connectNow();
    QVERIFY(waitLive(*fake));
    QCOMPARE(TestMainWindow::linkKind(*window), 2);
    QCOMPARE(fake->frames().first().body, hex("FFF7"));
    // The debug line of a failed open says what the port said.
    const QStringList lines = messages.debugLines();
    // Only the row whose port fails to open has a reason and expects one line. In the other rows
    // the reason is empty, and no line may end in a bare "network err ".
    QCOMPARE(countEnding(lines, QStringLiteral("network err ") + reason), reason.isEmpty() ? 0 : 1);
}

void TestConnectionSerial::silentFirstBridgeIsSkipped()
{
    FakeMixer first, second;
    QVERIFY(first.openPty());
    QVERIFY(second.openPty());
    first.setFaults(FakeMixer::Silence);
    offerPorts({{first.serialPath(), "USB-SERIAL CH340"}, {second.serialPath(), "USB-SERIAL CH340"}});
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);
    connectNow();
    // The second bridge gets its turn only after the first has used up all its resendings, so the
    // limit covers that wait and a full handshake. F57F is the handshake's last frame.
    QVERIFY(QTest::qWaitFor([&] { return second.countBody(hex("F57F")) == 1; }, 6000));
    QCOMPARE(first.countBody(hex("FFF7")), 4);
    QCOMPARE(TestMainWindow::connected(*window), 1);
    QCOMPARE(TestMainWindow::linkKind(*window), 1);
    QCOMPARE(tcpClients.count(), 0);
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"已连接!"});
}

void TestConnectionSerial::everyBridgeSilentEndsWithoutNetwork()
{
    FakeMixer first, second;
    QVERIFY(first.openPty());
    QVERIFY(second.openPty());
    first.setFaults(FakeMixer::Silence);
    second.setFaults(FakeMixer::Silence);
    offerPorts({{first.serialPath(), "USB-SERIAL CH340"}, {second.serialPath(), "USB-SERIAL CH340"}});
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);
    connectNow();
    // Longer than for a single silent peer, because two bridges run through their resendings one
    // after the other. Only one box appears, at the end.
    QVERIFY(boxes->waitForBoxes(1, 9000));
    QCOMPARE(boxes->texts(), QStringList{TimeoutText});
    QCOMPARE(first.countBody(hex("FFF7")), 4);
    QCOMPARE(second.countBody(hex("FFF7")), 4);
    // Leaves time for a late network attempt to show itself. A bridge that opened but stayed
    // silent rules the network out, whereas one that could not be opened does not.
    QTest::qWait(200);
    QCOMPARE(tcpClients.count(), 0);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
}

void TestConnectionSerial::serialLostWhileConnected()
{
    FakeMixer serial;
    QVERIFY(serial.openPty());
    offerPorts({{serial.serialPath(), "USB-SERIAL CH340"}});
    connectNow();
    QVERIFY(waitLive(serial));
    QVERIFY(boxes->waitForBoxes(1));
    boxes->clear();
    // Planted together with the meter level below, so that the checks after the loss show both
    // being reset.
    TestMainWindow::setPcLoadPending(*window, true);
    MixerModel::input[25].meterR = 80;

    serial.hangUp();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"USB断开 !"});
    QCOMPARE(TestMainWindow::connected(*window), 0);
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!TestMainWindow::heartbeatTimer(*window)->isActive());
    QVERIFY(!TestMainWindow::linkIconLabel(*window)->isVisibleTo(window.get()));
    QCOMPARE(MixerModel::input[25].meterR, 0);
    // Nothing of the lost connection is left for the next one.
    QVERIFY(!TestMainWindow::connectNoticeShown(*window));
    QVERIFY(!TestMainWindow::pcLoadPending(*window));
}

void TestConnectionSerial::serialLostWhileIdleIgnored()
{
    // The handler is called directly, as there is no open link to lose. The short wait lets a box
    // that came through the event loop still be noticed.
    TestMainWindow::connection(*window).CommunicationCheckout(-3);
    QTest::qWait(100);
    QVERIFY(boxes->boxes().isEmpty());
    QVERIFY(window->isEnabled());
}

void TestConnectionSerial::serialLostDuringHandshake_data()
{
    QTest::addColumn<bool>("secondBridge");
    QTest::newRow("next bridge answers") << true;
    QTest::newRow("no bridge left") << false;
}

void TestConnectionSerial::serialLostDuringHandshake()
{
    QFETCH(bool, secondBridge);
    FakeMixer lost, good;
    QVERIFY(lost.openPty());
    // Opened in both rows but offered only in the first, so the second row has no bridge to fall
    // back on.
    QVERIFY(good.openPty());
    lost.setFaults(FakeMixer::HangUp);
    QList<SerialPortEntry> ports = {{lost.serialPath(), "USB-SERIAL CH340"}};
    if (secondBridge)
        ports.append({good.serialPath(), "USB-SERIAL CH340"});
    offerPorts(ports);
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);
    connectNow();
    // One wait serves both outcomes: the first box is either the success notice of the second
    // bridge or the message about the loss.
    QVERIFY(boxes->waitForBoxes(1, 4000));
    // A lost port is given up at once: one FFF7 and no resendings, where a silent bridge gets
    // four.
    QCOMPARE(lost.countBody(hex("FFF7")), 1);
    QCOMPARE(tcpClients.count(), 0);
    if (secondBridge) {
        QVERIFY(waitLive(good));
        QCOMPARE(boxes->texts(), QStringList{"已连接!"});
        QCOMPARE(TestMainWindow::connected(*window), 1);
        return;
    }
    // The text names the loss and not a timeout, and the network was not tried although no bridge
    // was left.
    QCOMPARE(boxes->texts(), QStringList{"USB断开 !"});
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(TestMainWindow::connected(*window), 0);
    QVERIFY(!TestMainWindow::connectAttempt(*window));
}

K47M_TEST_MAIN(TestConnectionSerial)
#include "tst_connection_serial.moc"

// How the real main window ends a network connection attempt or a
// connection that goes wrong: refused, silent (also while it floods the link)
// or hung-up, unusable settings, heartbeats left unacknowledged.

#include "mainwindow/MainWindow.h"
#include "mainwindow/QLineEditIP.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/MixerModel.h"
#include "support/ConnectionTest.h"
#include "support/ModalDialog.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace connectiontest;

// The window names this class its friend.
class TestConnectionFaults : public ConnectionTest
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void refusedNetwork();
    void silence_data();
    void silence();
    void unusableNetworkSettings_data();
    void unusableNetworkSettings();
    void handWrittenAddress_data();
    void handWrittenAddress();
    void socketClosedWhileConnected();
    void timeoutWhileConnected();
};

void TestConnectionFaults::refusedNetwork()
{
    fake->setFaults(FakeMixer::Refusal);
    connectNow();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"conn err!"});
    QVERIFY(boxes->boxes().first().hasParent);
    QCOMPARE(boxes->boxes().first().title, QStringLiteral("K47M-Mixer"));
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(TestMainWindow::connected(*window), 0);
    // The attempt ended before the handshake began, so not even the first FFF7 reached the fake.
    QVERIFY(fake->frames().isEmpty());
}

void TestConnectionFaults::silence_data()
{
    // The fault travels as an int, which QFETCH can read without a registered metatype; the test
    // casts it back.
    QTest::addColumn<int>("flood");
    QTest::newRow("quiet") << int(FakeMixer::NoFault);
    // A peer that never answers and floods the link all the while.
    QTest::newRow("flooding zeros") << int(FakeMixer::FloodZeros);
    QTest::newRow("flooding random bytes") << int(FakeMixer::FloodRandom);
}

void TestConnectionFaults::silence()
{
    QFETCH(int, flood);
    // The flood is added to the silence as a flag. In the quiet row NoFault adds nothing and the
    // peer is merely mute.
    fake->setFaults(FakeMixer::Silence | FakeMixer::Fault(flood));
    connectNow();
    // The limit has to cover the first sending and all its resendings, since the box appears only
    // after the last of them went unanswered.
    QVERIFY(boxes->waitForBoxes(1, 6000));
    QCOMPARE(boxes->texts(), QStringList{TimeoutText});
    // The first sending and three resendings, nothing else.
    QCOMPARE(fake->countBody(hex("FFF7")), 4);
    // The total equals the FFF7 count, which rules out any other frame. Flooded bytes must neither
    // count as an answer nor prolong the attempt.
    QCOMPARE(fake->frames().size(), 4);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(TestMainWindow::connected(*window), 0);
    QVERIFY(!TestMainWindow::heartbeatTimer(*window)->isActive());
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!TestMainWindow::connectAttempt(*window));
}

void TestConnectionFaults::unusableNetworkSettings_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    // Each row spoils one setting. An empty string means that the test does not write that key, so
    // the other setting stays as the fixture left it.
    QTest::newRow("octet above 255") << "127.0.0.256" << "";
    QTest::newRow("three octets") << "127.0.1" << "";
    QTest::newRow("host name") << "localhost" << "";
    QTest::newRow("port 0") << "" << "0";
    QTest::newRow("port above 65535") << "" << "65536";
    QTest::newRow("port not a number") << "" << "80a";
}

void TestConnectionFaults::unusableNetworkSettings()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    // The settings are taken over when a window is built, so the fixture's window goes first, then
    // the file changes, and a new window starts from it.
    window.reset();
    if (!ip.isEmpty())
        QVERIFY(sandbox->write("IP", ip));
    if (!port.isEmpty())
        QVERIFY(sandbox->write("PORT", port));
    window.reset(new MainWindow);
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);
    // Created after the new window, because a spy stays bound to the object it was given.
    QSignalSpy opens(window.get(), SIGNAL(Init(QString,int)));
    connectNow();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{"网络地址或端口无效，请在网络设置中修改!"});
    // No Init signal means that the settings were turned down before any opening was tried, not
    // after a failed one.
    QCOMPARE(opens.count(), 0);
    QCOMPARE(tcpClients.count(), 0);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QVERIFY(!TestMainWindow::connectAttempt(*window));
}

void TestConnectionFaults::handWrittenAddress_data()
{
    QTest::addColumn<QByteArray>("line");
    // The stored and the shown address differ on purpose: the window keeps the text as written,
    // blanks included, while the dialog shows the cleaned form or nothing.
    QTest::addColumn<QString>("stored"); // as the window holds it
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("shown"); // by the network dialog
    QTest::newRow("quoted blanks") << QByteArray("IP=\" 127.0.0.1 \"") << " 127.0.0.1 " << true << "127.0.0.1";
    QTest::newRow("blank inside") << QByteArray("IP=127.0. 0.1") << "127.0. 0.1" << true << "127.0.0.1";
    // Read by the settings as a list.
    QTest::newRow("comma") << QByteArray("IP=127.0.0.1,5") << "127.0.0.1,5" << false << "127.0.0.1,5";
    // The editor would show 255: nothing rather than another address.
    QTest::newRow("octet above 255") << QByteArray("IP=127.0.0.256") << "127.0.0.256" << false << "";
}

// A settings file edited by hand: the network dialog and the connection read
// the address the same way, and the file keeps what was written.
void TestConnectionFaults::handWrittenAddress()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, stored);
    QFETCH(bool, usable);
    QFETCH(QString, shown);
    window.reset();
    // The port is the fake's own, so a usable address leads to it. A row then gives three lines:
    // the section, the IP line under test and the port.
    const QByteArray content = "[config]\n" + line + "\nPORT=" + QByteArray::number(fake->tcpPort()) + '\n';
    QVERIFY(sandbox->writeFile(content));
    window.reset(new MainWindow);
    // Nothing was taken for missing and defaulted (and no other address is
    // ever tried).
    QCOMPARE(MixerModel::deviceIp, stored);
    QCOMPARE(sandbox->fileContent(), content);

    QSignalSpy opens(window.get(), SIGNAL(Init(QString,int)));
    connectNow();
    if (usable) {
        QVERIFY(waitLive(*fake));
        QCOMPARE(opens.count(), 1);
        // The blanks are gone by the time the link is opened: "127.0. 0.1" is held as written but
        // used as 127.0.0.1.
        QCOMPARE(opens.first().at(0).toString(), QStringLiteral("127.0.0.1"));
    } else {
        QVERIFY(boxes->waitForBoxes(1));
        QCOMPARE(boxes->texts(), QStringList{"网络地址或端口无效，请在网络设置中修改!"});
        QCOMPARE(opens.count(), 0);
    }
    QCOMPARE(sandbox->fileContent(), content);
    boxes->clear();

    // The dialog shows the address the connection used, and takes it; what
    // the connection refused, its Ok refuses too.
    QString inDialog;
    bool taken = false;
    // The first function opens the dialog and blocks until it closes; the second works on it
    // meanwhile. The results are therefore carried out in variables and compared afterwards.
    whileModalOpen([&] { TestMainWindow::ui(*window)->action_network->trigger(); },
                   [&](QDialog *dialog) {
                       inDialog = dialog->findChild<QLineEditIP *>(QStringLiteral("lineEdit_net"))->address();
                       QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
                       QTest::mouseClick(ok, Qt::LeftButton);
                       // An accepted dialog hides itself at once, so one still visible after the
                       // click on Ok has refused the address.
                       taken = !dialog->isVisible();
                   });
    QCOMPARE(inDialog, shown);
    QCOMPARE(taken, usable);
    if (usable) {
        // Ok replaces the held text with the cleaned address, so the blanks checked at the start
        // are gone from the model as well.
        QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
        QVERIFY(boxes->texts().isEmpty());
    } else {
        QCOMPARE(boxes->texts(), QStringList{"IP地址无效！请输入四段0-255的数字。"});
        QCOMPARE(sandbox->fileContent(), content);
    }
}

void TestConnectionFaults::socketClosedWhileConnected()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    boxes->clear();
    // A level other than 0, so that the check after the loss proves a reset.
    MixerModel::input[4].meterL = 70;

    fake->hangUp();
    QVERIFY(boxes->waitForBoxes(1, 1000));
    QCOMPARE(boxes->texts(), QStringList{"网络连接断开 !"});
    QCOMPARE(TestMainWindow::connected(*window), 0);
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!TestMainWindow::heartbeatTimer(*window)->isActive());
    QVERIFY(!TestMainWindow::linkIconLabel(*window)->isVisibleTo(window.get()));
    QCOMPARE(MixerModel::input[4].meterL, 0);
    QVERIFY(window->isEnabled());

    // The window connects again.
    boxes->clear();
    // Removes the first connection's frames, so that what is recorded from here on belongs to the
    // second one.
    fake->clearRecord();
    connectNow();
    QVERIFY(waitLive(*fake));
    QCOMPARE(TestMainWindow::connected(*window), 1);
}

void TestConnectionFaults::timeoutWhileConnected()
{
    connectNow();
    QVERIFY(waitLive(*fake));
    QVERIFY(boxes->waitForBoxes(1));
    boxes->clear();
    MixerModel::fx[1].meterL = 50;
    // Set only once the link is live: the handshake's numbered frames need their acknowledgements
    // too, and would otherwise time out first.
    fake->setFaults(FakeMixer::DropAcks);
    // Sends the heartbeat now instead of waiting up to 3000 ms for the timer.
    TestMainWindow::connection(*window).timeDetectionConnStatus();
    QVERIFY(boxes->waitForBoxes(1, 5000));
    QCOMPARE(boxes->texts(), QStringList{TimeoutText});
    // One sending and three resendings, the same count as for an unanswered first handshake frame.
    QCOMPARE(fake->countBody(hex("FA")), 4);
    QCOMPARE(TestMainWindow::connected(*window), 0);
    QCOMPARE(window->windowTitle(), Title);
    QVERIFY(!TestMainWindow::heartbeatTimer(*window)->isActive());
    // With the flag cleared, the next connection can announce itself again.
    QVERIFY(!TestMainWindow::connectNoticeShown(*window));
    QVERIFY(!TestMainWindow::linkIconLabel(*window)->isVisibleTo(window.get()));
    QCOMPARE(MixerModel::fx[1].meterL, 0);
    QVERIFY(window->isEnabled());
}

K47M_TEST_MAIN(TestConnectionFaults)
#include "tst_connection_faults.moc"

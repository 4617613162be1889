/*
 * Drives the real main window through its connection procedure against a fake mixer on the local
 * machine, for test classes built on it. setUp() starts the fake's listener first, because the
 * sandbox settings need its port and the window takes its address from them when it is made. A
 * test then triggers the connect action, waits for the F57F frame and compares the recorded bodies
 * and message boxes with fixed expectations. Those checks are exact, so the record and the boxes
 * are cleared between one connect and the next.
 */
#include "support/ConnectionTest.h"

#include "mainwindow/Ui_MainWindow.h"
#include "share/MixerModel.h"
#include "support/MenuTestAccess.h"
#include "support/TestMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using communication::SerialPortEntry;
using communication::SerialPortLister;

const QString connectiontest::Title = QStringLiteral("K47M-Mixer Control V1.1");
// Must stay below Title: globals of one file are initialised in the order of their definition, and
// this one reads Title.
const QString connectiontest::ConnectedTitle = Title + QStringLiteral(" (Connect)");
const QString connectiontest::TimeoutText = QStringLiteral("通信超时，请检查相应的接口!");
const QString connectiontest::ConnectedText = QStringLiteral("已连接!");
// The last byte of entry 1 is the link kind, which checkFirstConnect() replaces with the window's
// own, so the entries' order matters.
const QList<QByteArray> connectiontest::FirstConnect = {hex("FFF7"), hex("F70C02"), hex("F07F"), hex("FFF200"),
                                                        hex("F57F")};

QStringList connectiontest::wire(const FakeMixer &fake)
{
    QStringList out;
    for (const FakeMixer::Received &r : fake.frames())
        out.append(QStringLiteral("%1:%2").arg(r.sequence).arg(QString::fromLatin1(r.body.toHex())));
    return out;
}

QList<QByteArray> connectiontest::bodiesWithoutHeartbeat(const FakeMixer &mixer)
{
    QList<QByteArray> out;
    for (const QByteArray &body : mixer.bodies()) {
        if (body != hex("FA"))
            out.append(body);
    }
    return out;
}

void connectiontest::offerPorts(const QList<SerialPortEntry> &ports)
{
    SerialPortLister::setSource([ports] { return ports; });
}

QByteArray connectiontest::dumpWithState(int preset, int foot1, int foot2, int playMode, int record, int play)
{
    QByteArray dump(FakeMixer::StateDumpSize, char(0));
    const int state[] = {preset, foot1, foot2, playMode, record, play};
    for (int i = 0; i < 6; ++i)
        dump[i] = char(state[i]);
    return dump;
}

void ConnectionTest::setUp(int waitDivisor)
{
    TestMainWindow::shortenMixerWaits(waitDivisor);
    qApp->setQuitOnLastWindowClosed(false);
    MixerModel::clear();
    // No test ever sees the machine's own serial ports.
    connectiontest::offerPorts({});
    fake.reset(new FakeMixer);
    QVERIFY(fake->listenTcp());
    // Needs the port that listenTcp() has just obtained. A QVERIFY that fails here leaves setUp()
    // at once, with no window made.
    sandbox.reset(new SettingsSandbox(fake->tcpPort()));
    QVERIFY(sandbox->isValid());
    boxes.reset(new MessageBoxWatcher);
    makeWindow();
}

void ConnectionTest::tearDown()
{
    TestMainWindow::shortenMixerWaits(1);
    window.reset();
    boxes.reset();
    fake.reset();
    sandbox.reset();
    connectiontest::offerPorts({});
}

void ConnectionTest::makeWindow()
{
    // Destroys the old window before the new one is built; the next line alone would build first
    // and have two alive for a moment.
    window.reset();
    window.reset(new MainWindow);
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
}

void ConnectionTest::connectNow()
{
    MenuTestAccess::ui(*window)->action_C->trigger();
}

bool ConnectionTest::waitLive(FakeMixer &mixer)
{
    // Counts from the last clearRecord(), so an F57F left from an earlier connect would end the
    // wait too early.
    return QTest::qWaitFor([&] { return mixer.countBody(connectiontest::hex("F57F")) >= 1 && window->isEnabled(); },
                           5000);
}

bool ConnectionTest::connectLive(FakeMixer &mixer)
{
    connectNow();
    if (!waitLive(mixer) || !boxes->waitForBoxes(1))
        return false;
    const bool noticed = boxes->texts() == QStringList{connectiontest::ConnectedText};
    boxes->clear();
    mixer.clearRecord();
    return noticed;
}

bool ConnectionTest::overlayShown() const
{
    QLabel *overlay = MenuTestAccess::overlay(*window);
    return overlay->isVisibleTo(window.get());
}

QString ConnectionTest::overlayText() const
{
    return MenuTestAccess::overlay(*window)->text();
}

void ConnectionTest::checkFirstConnect(FakeMixer &mixer)
{
    QVERIFY(boxes->waitForBoxes(1));
    // Leaves time for a surplus box or frame to turn up, which the exact comparisons below then
    // catch.
    QTest::qWait(200);
    QCOMPARE(boxes->texts(), QStringList{connectiontest::ConnectedText});
    QList<QByteArray> expected = connectiontest::FirstConnect;
    expected[1] = connectiontest::hex("F70C") + char(TestMainWindow::linkKind(*window));
    QCOMPARE(connectiontest::bodiesWithoutHeartbeat(mixer), expected);
}

void ConnectionTest::checkCleanReconnect(FakeMixer &mixer)
{
    mixer.stallAt(FakeMixer::Stall::None);
    mixer.setRestartsDsp(false);
    mixer.clearRecord();
    boxes->clear();
    // Differs from the 9 in the dump, so the check below passes only if the new state was taken
    // over.
    MixerModel::currentPreset = 0;
    mixer.setStateDump(connectiontest::dumpWithState(9, 0, 0, 0, 0, 0));
    connectNow();
    QVERIFY(waitLive(mixer));
    checkFirstConnect(mixer);
    // A check that fails inside checkFirstConnect() returns only from that function, so this one
    // has to look for itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(MixerModel::currentPreset, 9);
    QCOMPARE(TestMainWindow::connected(*window), 1);
    QCOMPARE(window->windowTitle(), connectiontest::ConnectedTitle);
}

void ConnectionTest::checkIdle()
{
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(TestMainWindow::connected(*window), 0);
    QVERIFY(!TestMainWindow::connectAttempt(*window));
    QVERIFY(!TestMainWindow::connectNoticeShown(*window));
    QVERIFY(!TestMainWindow::dspInitialising(*window));
    QCOMPARE(window->windowTitle(), connectiontest::Title);
    QVERIFY(!TestMainWindow::heartbeatTimer(*window)->isActive());
    QVERIFY(!TestMainWindow::mixerWaitTimer(*window)->isActive());
}

// Which serial ports the connect takes for the mixer's bridge, as Linux
// and Windows describe them, and what a bridge the user may not open
// leaves behind.

#include "app/StyleSheetWarnings.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "support/ConnectionTest.h"
#include "support/MenuTestAccess.h"
#include "support/MessageBoxWatcher.h"
#include "support/MessageGuard.h"
#include "support/OtherUser.h"
#include "support/SettingsSandbox.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include <unistd.h>

using communication::SerialPortEntry;
using communication::UsbIds;
using namespace connectiontest;

Q_DECLARE_METATYPE(SerialPortEntry)

namespace {
const char ConnectOption[] = "--connect-over";
const QString Connected = QStringLiteral("已连接!");

// The ports as the system names them: no description on a plain ttyS.
const SerialPortEntry LinuxCh340{QString(), "USB2.0-Serial", UsbIds{0x1A86, 0x7523}};
const SerialPortEntry LinuxCh340Newer{QString(), "USB Serial", UsbIds{0x1A86, 0x7523}};
const SerialPortEntry LinuxCh340K{QString(), "USB Serial", UsbIds{0x1A86, 0x7522}};
const SerialPortEntry WindowsCh340{QString(), "USB-SERIAL CH340"};
const SerialPortEntry Cp2102{QString(), "CP2102 USB to UART Bridge Controller", UsbIds{0x10C4, 0xEA60}};
const SerialPortEntry Ft232{QString(), "FT232R USB UART", UsbIds{0x0403, 0x6001}};
const SerialPortEntry PlainUart{QString(), QString()};

SerialPortEntry named(const QString &name, SerialPortEntry port)
{
    port.name = name;
    return port;
}

QString absentPath(const QString &name)
{
    return QStringLiteral("/nonexistent/") + name;
}

QString notOpened(const QString &port, int error)
{
    return QStringLiteral("mixer's serial port %1 not opened: %2").arg(port, QString::fromLocal8Bit(std::strerror(error)));
}

QStringList notOpenedLines(const QStringList &lines)
{
    return lines.filter(QStringLiteral(" not opened: "));
}

// The helper run as another user, with the fake mixer's TCP port on
// 127.0.0.1 and then the serial ports as arguments: a window that connects
// over those ports, each offered as a Linux CH340, or else over the
// network. Prints the link it came to and the boxes it showed.
int connectOver(int argc, char *argv[])
{
    // As the program does: its stderr is what a user sees.
    installStyleSheetWarningFilter();
    SettingsSandbox sandbox(quint16(QByteArray(argv[2]).toUInt()));
    if (!sandbox.isValid())
        return 2;
    QList<SerialPortEntry> ports;
    for (int i = 3; i < argc; ++i)
        ports.append(named(QString::fromLocal8Bit(argv[i]), LinuxCh340));
    offerPorts(ports);
    MessageBoxWatcher boxes;
    MainWindow window;
    MenuTestAccess::ui(window)->action_C->trigger();
    boxes.waitForBoxes(1, 20000);
    std::printf("link %d\nboxes %s\n", TestMainWindow::linkKind(window), qPrintable(boxes.texts().join('|')));
    return 0;
}
}

class TestConnectionBridges : public ConnectionTest
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void bridgesTriedInOrder_data();
    void bridgesTriedInOrder();
    void bridgeWithoutPermission_data();
    void bridgeWithoutPermission();
};

void TestConnectionBridges::bridgesTriedInOrder_data()
{
    // Ports named "absent..." do not exist; every other one is a terminal
    // with a mixer behind it that would answer if it were opened.
    QTest::addColumn<QList<SerialPortEntry>>("ports");
    QTest::addColumn<QStringList>("tried");     // the absent ones, in the order tried
    QTest::addColumn<QString>("connects");      // a port, or "network"

    const struct {
        const char *row;
        SerialPortEntry form;
        bool bridge;
    } forms[] = {
        {"Linux CH340G", LinuxCh340, true},
        {"Linux, newer CH340", LinuxCh340Newer, true},
        {"Linux CH340K", LinuxCh340K, true},
        {"Windows driver, no ids", WindowsCh340, true},
        {"CP2102", Cp2102, false},
        {"FT232", Ft232, false},
        {"neither ids nor the chip's name", PlainUart, false},
        {"the CH340's product id under another maker", {QString(), "USB Serial", UsbIds{0x10C4, 0x7523}}, false},
        {"another chip of the CH340's maker", {QString(), "USB Single Serial", UsbIds{0x1A86, 0x55D4}}, false},
    };
    for (const auto &f : forms) {
        QTest::newRow(f.row) << QList<SerialPortEntry>{named("absent", f.form), named("mixer", f.form)}
                             << (f.bridge ? QStringList{"absent"} : QStringList())
                             << (f.bridge ? "mixer" : "network");
    }
    QTest::newRow("every kind, in the system's order")
        << QList<SerialPortEntry>{named("cp2102", Cp2102), named("absent1", LinuxCh340),
                                  named("ft232", Ft232), named("absent2", LinuxCh340Newer),
                                  named("ttyS0", PlainUart), named("absent3", LinuxCh340K),
                                  named("mixer", WindowsCh340)}
        << QStringList{"absent1", "absent2", "absent3"} << "mixer";
}

void TestConnectionBridges::bridgesTriedInOrder()
{
    QFETCH(QList<SerialPortEntry>, ports);
    QFETCH(QStringList, tried);
    QFETCH(QString, connects);

    std::map<QString, std::unique_ptr<FakeMixer>> mixers;
    QList<SerialPortEntry> offered;
    for (const SerialPortEntry &port : ports) {
        if (port.name.startsWith(QLatin1String("absent"))) {
            offered.append(named(absentPath(port.name), port));
            continue;
        }
        auto &mixer = mixers[port.name];
        mixer = std::make_unique<FakeMixer>();
        QVERIFY(mixer->openPty());
        offered.append(named(mixer->serialPath(), port));
    }
    offerPorts(offered);
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);
    MessageGuard messages;
    connectNow();

    FakeMixer &live = connects == QLatin1String("network") ? *fake : *mixers.at(connects);
    QVERIFY(waitLive(live));
    QCOMPARE(TestMainWindow::linkKind(*window), &live == fake.get() ? 2 : 1);
    QCOMPARE(tcpClients.count(), &live == fake.get() ? 1 : 0);
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{Connected});
    // Each bridge before it was tried once, and said why it did not open.
    QStringList expected;
    for (const QString &name : tried)
        expected.append(notOpened(absentPath(name), ENOENT));
    QCOMPARE(notOpenedLines(messages.warnings()), expected);
    // No other port was ever opened: the link's first frame is the handshake.
    for (const auto &[name, mixer] : mixers) {
        if (mixer.get() != &live)
            QVERIFY2(mixer->frames().isEmpty(), qPrintable(name));
    }
    QCOMPARE(live.countBody(hex("FFF7")), 1);
}

void TestConnectionBridges::bridgeWithoutPermission_data()
{
    QTest::addColumn<bool>("nextBridge");
    QTest::newRow("next bridge") << true;
    QTest::newRow("network") << false;
}

// The user 'nobody' may not open the first bridge's terminal, which is
// root's alone, as /dev/ttyUSB0 is root's and the group dialout's.
void TestConnectionBridges::bridgeWithoutPermission()
{
    QFETCH(bool, nextBridge);
    otheruser::SharedTempFolder shared;
    QString skip;
    QVERIFY(shared.prepare(&skip, {QCoreApplication::applicationFilePath()}));
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));

    FakeMixer denied, next;
    QVERIFY(denied.openPty());
    if (otheruser::accessibleAs(shared.other, denied.serialPath(), R_OK | W_OK))
        QSKIP("The user 'nobody' may open the terminals of this machine.");
    QStringList args{QString::fromLatin1(ConnectOption), QString::number(fake->tcpPort()), denied.serialPath()};
    if (nextBridge) {
        QVERIFY(next.openPty());
        const QByteArray path = QFile::encodeName(next.serialPath());
        QCOMPARE(chown(path.constData(), shared.other.uid, shared.other.gid), 0);
        args.append(next.serialPath());
    }
    QSignalSpy tcpClients(fake.get(), &FakeMixer::clientConnected);

    otheruser::UserProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    shared.runAsOther(env, child);
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(shared.home);
    child.start(QCoreApplication::applicationFilePath(), args);
    // The fakes answer from this event loop.
    QVERIFY(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 60000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(errors));

    // One line, though the link tried the busy port's way for a while.
    const QStringList lines = errors.split(QLatin1Char('\n'));
    const QStringList warnings = notOpenedLines(lines);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().endsWith(notOpened(denied.serialPath(), EACCES)), qPrintable(warnings.first()));
    FakeMixer &live = nextBridge ? next : *fake;
    QCOMPARE(live.countBody(hex("F57F")), 1);
    QCOMPARE(tcpClients.count(), nextBridge ? 0 : 1);
    QCOMPARE(output, QStringLiteral("link %1\nboxes %2\n").arg(nextBridge ? 1 : 2).arg(Connected));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc >= 3 && qstrcmp(argv[1], ConnectOption) == 0)
        return connectOver(argc, argv);
    TestConnectionBridges test;
    QTEST_SET_MAIN_SOURCE_PATH
    return testsupport::runTests(&test, argc, argv);
}

#include "tst_connection_bridges.moc"

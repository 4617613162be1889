// Connecting again after a connection ended in any of its ways: the window
// starts clean, as after start-up.

#include "communication/SerialPortLister.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/PresetImage.h"
#include "support/FakeMixer.h"
#include "support/MenuTestAccess.h"
#include "support/MessageBoxWatcher.h"
#include "support/MessageGuard.h"
#include "support/PtyNeighbour.h"
#include "support/SettingsSandbox.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <memory>

using communication::SerialPortEntry;
using communication::SerialPortLister;
using A = MenuTestAccess;

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

const QString Connected = QStringLiteral("已连接!");

// How a connection ends.
enum Loss { SocketClosed, PortLost, TimeOut, WrongModel, Disconnect };
}

class TestReconnect : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectsAfterEveryLoss_data();
    void connectsAfterEveryLoss();

private:
    // Connects through the menu; true once the meter stream was asked for
    // and the window is enabled again, false as soon as the attempt ended
    // otherwise.
    bool connectTo(FakeMixer &mixer);
    // What both mixers received and what the window shows, for a failed
    // connection's message.
    QByteArray connectionState() const;
    // A preset file uploaded on the connection: the window now waits for the
    // mixer's DSP restart without asking for a dump.
    bool uploadPresetFile();
    void offerPort(const QString &path);

    std::unique_ptr<FakeMixer> tcp;
    std::unique_ptr<FakeMixer> pty;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<MessageBoxWatcher> boxes;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MessageGuard> messages;
};

void TestReconnect::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
}

void TestReconnect::init()
{
    MixerModel::clear();
    SerialPortLister::setSource([] { return QList<SerialPortEntry>{}; });
    tcp = std::make_unique<FakeMixer>();
    QVERIFY(tcp->listenTcp());
    pty = std::make_unique<FakeMixer>();
    sandbox = std::make_unique<SettingsSandbox>(tcp->tcpPort());
    QVERIFY(sandbox->isValid());
    boxes = std::make_unique<MessageBoxWatcher>();
    window = std::make_unique<MainWindow>();
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
}

void TestReconnect::cleanup()
{
    window.reset();
    messages.reset();
    boxes.reset();
    pty.reset();
    tcp.reset();
    sandbox.reset();
    SerialPortLister::setSource({});
}

void TestReconnect::offerPort(const QString &path)
{
    const QList<SerialPortEntry> ports = {{path, QStringLiteral("USB-SERIAL CH340")}};
    SerialPortLister::setSource([ports] { return ports; });
}

bool TestReconnect::connectTo(FakeMixer &mixer)
{
    mixer.clearRecord();
    const int boxesBefore = boxes->boxes().size();
    A::ui(*window)->action_C->trigger();
    const auto live = [&] { return mixer.countBody(hex("F57F")) == 1 && window->isEnabled(); };
    const auto ended = [&] {
        return window->isEnabled() && !window->isConnected() && boxes->boxes().size() > boxesBefore;
    };
    return QTest::qWaitFor([&] { return live() || ended(); }, 20000) && live();
}

QByteArray TestReconnect::connectionState() const
{
    const auto bodies = [](const FakeMixer &mixer) {
        QStringList out;
        for (const QByteArray &body : mixer.bodies())
            out.append(QString::fromLatin1(body.left(4).toHex()));
        return out.join(QLatin1Char(' '));
    };
    // Why a serial port did not open, as the window's debug line says.
    QStringList openFailures;
    if (messages) {
        for (const QString &line : messages->debugLines()) {
            if (line.contains(QStringLiteral("network err")))
                openFailures.append(line);
        }
    }
    return QStringLiteral("serial mixer got [%1]; network mixer got [%2]; connected %3, enabled %4; boxes [%5]; "
                          "serial opens failed [%6]")
        .arg(bodies(*pty), bodies(*tcp))
        .arg(window->isConnected())
        .arg(window->isEnabled())
        .arg(boxes->texts().join(QStringLiteral(" | ")), openFailures.join(QStringLiteral(" | ")))
        .toUtf8();
}

bool TestReconnect::uploadPresetFile()
{
    const QString path = sandbox->path() + QStringLiteral("/upload.mz");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(buildPresetImage()) != PresetImageSize)
        return false;
    file.close();
    A::setOpenChooser(*window, [path](QWidget *, const QString &, const QString &, const QString &) {
        return path;
    });
    A::ui(*window)->action_LPC->trigger();
    return A::pcLoadPending(*window) && boxes->waitForBoxes(2);
}

void TestReconnect::connectsAfterEveryLoss_data()
{
    QTest::addColumn<int>("loss");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("message");
    // Another process drops a pseudo-terminal just before the row makes one.
    QTest::addColumn<bool>("neighbour");
    QTest::newRow("socket closed") << int(SocketClosed) << false << "网络连接断开 !" << false;
    QTest::newRow("port lost") << int(PortLost) << true << "USB断开 !" << false;
    QTest::newRow("port lost, neighbour drops terminals") << int(PortLost) << true << "USB断开 !" << true;
    QTest::newRow("time-out") << int(TimeOut) << false << "通信超时，请检查相应的接口!" << false;
    QTest::newRow("wrong model") << int(WrongModel) << false << "请检查当前机型!" << false;
    QTest::newRow("disconnect") << int(Disconnect) << false << QString() << false;
}

void TestReconnect::connectsAfterEveryLoss()
{
    QFETCH(int, loss);
    QFETCH(bool, serial);
    QFETCH(QString, message);
    QFETCH(bool, neighbour);
    PtyNeighbour other;
    if (neighbour)
        QVERIFY(other.start());
    if (serial) {
        // A serial open that fails must not end on the network: the attempt
        // then fails at once and says why.
        tcp->setFaults(FakeMixer::Refusal);
        messages = std::make_unique<MessageGuard>();
        if (neighbour)
            QVERIFY(!other.dropTerminal().isEmpty());
        QVERIFY(pty->openPty());
        offerPort(pty->serialPath());
    }
    FakeMixer &mixer = serial ? *pty : *tcp;

    if (!connectTo(mixer))
        QFAIL(connectionState().constData());
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{Connected});
    QVERIFY(uploadPresetFile());
    boxes->clear();

    switch (Loss(loss)) {
    case SocketClosed:
    case PortLost:
        mixer.hangUp();
        break;
    case TimeOut:
        mixer.setFaults(FakeMixer::DropAcks);
        TestMainWindow::connection(*window).timeDetectionConnStatus();
        break;
    case WrongModel:
        mixer.sendFrame(hex("F70F00"));
        break;
    case Disconnect:
        A::ui(*window)->action_D->trigger();
        break;
    }
    if (message.isEmpty())
        QVERIFY(boxes->boxes().isEmpty());
    else
        // The time-out waits for the link to give up on what is in flight
        // (the preset upload: four sendings 2.2 s apart), with room for a busy machine.
        QTRY_COMPARE_WITH_TIMEOUT(boxes->texts(), QStringList{message}, 30000);
    QVERIFY(!window->isConnected());
    QVERIFY(window->isEnabled());
    QVERIFY(!A::pcLoadPending(*window));
    QVERIFY(!A::heartbeat(*window)->isActive());

    mixer.setFaults(FakeMixer::NoFault);
    if (serial) {
        // The bridge comes back under a new name.
        if (neighbour)
            QVERIFY(!other.dropTerminal().isEmpty());
        QVERIFY(pty->openPty());
        offerPort(pty->serialPath());
    }
    // The second connection finds another state in the mixer.
    QByteArray dump(FakeMixer::StateDumpSize, char(0));
    dump[0] = char(5);
    mixer.setStateDump(dump);
    boxes->clear();
    if (!connectTo(mixer))
        QFAIL(connectionState().constData());
    QTRY_COMPARE(boxes->texts(), QStringList{Connected});
    QVERIFY(window->isConnected());
    QCOMPARE(mixer.countBody(hex("FFF200")), 1);
    QCOMPARE(MixerModel::currentPreset, 5);
    QCOMPARE(A::group(*window, QStringLiteral("loadGroup"))->checkedAction(),
             A::ui(*window)->action_L[4]);
    QVERIFY(A::heartbeat(*window)->isActive());
    QByteArray meters = hex("F5") + QByteArray(70, char(0));
    meters[1] = char(99);
    mixer.sendFrame(meters, 0);
    QTRY_COMPARE(MixerModel::input[0].meterL, 99);

    // The upload of the first connection is not what this DSP restart ends:
    // the new connection asks for its state again.
    mixer.sendFrame(hex("F10000"));
    mixer.sendFrame(hex("F1007F"));
    QTRY_COMPARE(mixer.countBody(hex("F57F")), 2);
    QCOMPARE(mixer.countBody(hex("FFF200")), 2);
    QVERIFY(window->isEnabled());
    QCOMPARE(boxes->texts(), QStringList{Connected});
}

int main(int argc, char *argv[])
{
    // Started by a row that runs another process beside it.
    if (PtyNeighbour::isRequested())
        return PtyNeighbour::run(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestReconnect tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testsupport::runTests(&tc, argc, argv);
}

#include "tst_reconnect.moc"

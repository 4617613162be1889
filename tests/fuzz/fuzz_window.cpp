// libFuzzer target for the main window's whole handling of the mixer's
// replies and of its connection: status, identification, system, meter and
// player status, the state dump and the refresh after it, and every echo
// with its menus and pages, delivered by the link through the connection's
// gate, with the connect and disconnect actions, the link's answers to the
// Init it is asked for, its errors, the waits' bounds and the heartbeat in
// between. One input is a sequence of such steps (see FuzzInputs.h), on the
// page and from the start its first byte asks for, with the graphic-EQ
// dialog shown or not. The fixture plays the link; the window is built once
// per process (FuzzWindow.h) and may only ever ask for a connection to
// 127.0.0.1. Checked after every step: a body delivered while idle changes
// nothing (model, window, frames, echoes, meters), and a connection that
// stands is watched by the heartbeat or an armed wait.
#include "FuzzCheck.h"
#include "FuzzInputs.h"
#include "FuzzWindow.h"

#include "communication/LinkCodes.h"
#include "communication/MixerConnection.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/graphiceq/Tone.h"
#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "share/MixerModel.h"
#include "support/ModelBytes.h"
#include "support/TestMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStackedLayout>
#include <QTimer>

#include <cstdint>
#include <tuple>

namespace {
using communication::MixerConnection;
using State = MixerConnection::State;
using Wait = MixerConnection::Wait;

MainWindow *window = nullptr;
MixerConnection *connection = nullptr;
// The link as the fixture plays it: the Inits asked for that it has not
// answered yet (it answers each once, in order).
int initsUnanswered = 0;
// Everything the window and its pages sent, and the echoes and meters
// announced.
int framesSent = 0;
int announcements = 0;

bool mainPageInFront()
{
    QWidget *const mainView = TestMainWindow::mainView(*window);
    return TestMainWindow::pageStack(*window)->currentWidget() == mainView;
}

// The page the input asks for. A page switch reloads every widget of the
// page, so the page in front is kept when it already is the one asked for:
// it then shows what the last input left, which its echoes overwrite.
void showPage(quint8 flags, int shownChannel)
{
    if (!(flags & fuzzinput::WindowMainPage)) {
        window->enterSelectWindow();
        return;
    }
    const int channel = (flags >> 2) % MixerChannel::Count;
    if (mainPageInFront() && shownChannel == channel)
        MixerModel::selectedChannel = channel;
    else
        window->enterInterface(channel);
}

// The graphic-EQ dialog, when the flags ask for it: shown as its menu shows
// it, but not modal (the fixture closes modal dialogs at once), so that the
// bodies reach it while it is open; the language may change while it shows.
Tone *openTone(quint8 flags)
{
    if ((flags & fuzzinput::WindowMainPage) || (flags & fuzzinput::WindowTone) != fuzzinput::WindowTone)
        return nullptr;
    Tone *tone = TestMainWindow::tone(*window);
    tone->show();
    if (flags & fuzzinput::WindowToneLanguage) {
        Ui_MainWindow *ui = TestMainWindow::ui(*window);
        (TestMainWindow::language(*window) == 0 ? ui->action_English : ui->action_Chinese)->trigger();
    }
    return tone;
}

void answerInit(int status)
{
    --initsUnanswered;
    connection->linkStatus(status, status < 0 ? QStringLiteral("Connection refused") : QString());
}

// The device menu's action, only when the operator can reach the menu.
void triggerDeviceAction(QAction *action)
{
    if (window->isEnabled() && action->isEnabled())
        action->trigger();
}

// The wait's bound reached at once, as its timer ends it.
void expireWait()
{
    QTimer *timer = TestMainWindow::mixerWaitTimer(*window);
    if (!timer->isActive())
        return;
    bool fired = false;
    const QMetaObject::Connection seen = QObject::connect(timer, &QTimer::timeout, [&fired] { fired = true; });
    timer->start(0);
    while (!fired && timer->isActive())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(seen);
}

// A known start: every Init answered, nothing armed, the window enabled
// without its overlay; then, when the flags ask for it, an attempt whose
// link opened, accepted through the gate. The window stays enabled there:
// disabling and enabling the whole window for every input would take most
// of its time (the connect step does, as the action does).
void startConnection(bool connected)
{
    if (connection->state() != State::Idle)
        TestMainWindow::Access::endWithoutBox(*connection);
    // Answers of a link given up: the gate drops them.
    while (initsUnanswered > 0)
        answerInit(communication::TcpConnectFailed);
    FUZZ_REQUIRE(window->isEnabled() && !TestMainWindow::heartbeatTimer(*window)->isActive());
    if (!connected)
        return;
    TestMainWindow::startAttempt(*window);
    connection->linkResponse(QByteArray::fromHex("F1F07F"));
    FUZZ_REQUIRE(connection->state() == State::Synchronising);
}

// All a delivery could change.
auto observed()
{
    QLabel *overlay = TestMainWindow::overlayLabel(*window);
    return std::make_tuple(testsupport::modelBytes() + MixerModel::presetImage, window->isEnabled(), overlay->isVisible(), overlay->text(),
                           window->windowTitle(), TestMainWindow::linkIconLabel(*window)->isVisible(),
                           TestMainWindow::playerPresent(*window), TestMainWindow::playerStatus(*window),
                           fuzzwindow::dialogsClosed(), framesSent, announcements, connection->state(),
                           connection->wait());
}

void deliver(const QByteArray &body)
{
    if (connection->state() != State::Idle) {
        connection->linkResponse(body);
        return;
    }
    const auto before = observed();
    connection->linkResponse(body);
    FUZZ_REQUIRE(observed() == before);
}

void play(const fuzzinput::WindowStep &step)
{
    Ui_MainWindow *ui = TestMainWindow::ui(*window);
    switch (step.kind) {
    case fuzzinput::WindowBody:
        deliver(step.body);
        break;
    case fuzzinput::WindowConnect:
        triggerDeviceAction(ui->action_C);
        break;
    case fuzzinput::WindowDisconnect:
        triggerDeviceAction(ui->action_D);
        break;
    case fuzzinput::WindowLinkStatus:
        if (initsUnanswered > 0)
            answerInit(step.argument & 1 ? communication::TcpConnectFailed : communication::TcpConnected);
        break;
    case fuzzinput::WindowLinkError: {
        const int errors[] = {communication::NoAcknowledgement, communication::SerialPortLost,
                              communication::SocketLost};
        connection->linkError(errors[step.argument % 3]);
        break;
    }
    case fuzzinput::WindowWaitExpiry:
        expireWait();
        break;
    case fuzzinput::WindowHeartbeat:
        if (TestMainWindow::heartbeatTimer(*window)->isActive())
            connection->timeDetectionConnStatus();
        break;
    default:
        break;
    }
}

// A connection that stands is watched: by the heartbeat, or by a wait whose
// timer runs.
bool watched()
{
    if (TestMainWindow::heartbeatTimer(*window)->isActive())
        return true;
    return connection->wait() != Wait::None && TestMainWindow::mixerWaitTimer(*window)->isActive();
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    window = fuzzwindow::start(argc, argv);
    connection = &TestMainWindow::connection(*window);
    QObject::connect(window, QOverload<QString, int>::of(&MainWindow::Init), [](QString, int) { ++initsUnanswered; });
    const auto count = [] { ++framesSent; };
    QObject::connect(window, &MainWindow::CommunicationWrite, count);
    QObject::connect(window, &MainWindow::IoWrite, count);
    QObject::connect(TestMainWindow::mainView(*window), &MainView::CommunicationWrite, count);
    QObject::connect(TestMainWindow::selectView(*window), &SelectView::CommunicationWrite, count);
    QObject::connect(TestMainWindow::tone(*window), &Tone::CommunicationWrite, count);
    QObject::connect(window, &MainWindow::Synchronized_sign, [] { ++announcements; });
    QObject::connect(window, &MainWindow::vumeterChange, [] { ++announcements; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 16)
        return 0;
    const quint8 flags = data[0];
    const QList<fuzzinput::WindowStep> steps = fuzzinput::windowSteps(data, size);

    // An empty model, then the connection and the page the flags ask for.
    const int shownChannel = MixerModel::selectedChannel;
    MixerModel::clear();
    startConnection(flags & fuzzinput::WindowConnected);
    showPage(flags, shownChannel);
    Tone *tone = openTone(flags);
    FUZZ_REQUIRE(!connection->isConnected() || watched());

    for (const fuzzinput::WindowStep &step : steps) {
        play(step);
        FUZZ_REQUIRE(!connection->isConnected() || watched());
    }
    QApplication::processEvents();
    if (tone)
        tone->close();
    FUZZ_REQUIRE(QApplication::activeModalWidget() == nullptr);
    return 0;
}

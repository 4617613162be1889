// libFuzzer target for the main window's whole handling of the mixer's
// replies: status, identification, system, meter and player status, the
// state dump and the refresh after it, and every echo with its menus and
// pages. One input is a sequence of bodies (see FuzzInputs.h). The window
// is built once per process inside a temporary working directory whose
// settings name 127.0.0.1; a message box is closed as soon as it shows.
// Whatever arrives, the window may only ever ask for a connection to
// 127.0.0.1.
#include "FuzzCheck.h"
#include "FuzzInputs.h"

#include "mainwindow/MainWindow.h"
#include "share/MixerModel.h"
#include "support/SettingsSandbox.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QTcpServer>

#include <cstdint>
#include <cstdlib>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Ends every modal dialog from inside its own event loop, at once.
class DialogCloser : public QObject
{
public:
    int closed = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isModal()) {
                ++closed;
                QMetaObject::invokeMethod(dialog, [dialog] { dialog->done(0); }, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

QApplication *app = nullptr;
SettingsSandbox *sandbox = nullptr;
QTcpServer *guard = nullptr;
MainWindow *window = nullptr;

bool connectedNow() { return window->windowTitle().endsWith(QLatin1String("(Connect)")); }
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(*argc, *argv);
    qInstallMessageHandler(quiet);
    app->installEventFilter(new DialogCloser);
    // The settings name a port of our own that nothing may reach.
    guard = new QTcpServer;
    FUZZ_REQUIRE(guard->listen(QHostAddress::LocalHost));
    QObject::connect(guard, &QTcpServer::newConnection, [] { FUZZ_REQUIRE(!"a connection reached the guard port"); });
    sandbox = new SettingsSandbox(guard->serverPort());
    FUZZ_REQUIRE(sandbox->isValid());
    window = new MainWindow;
    QObject::connect(window, QOverload<QString, int>::of(&MainWindow::Init),
                     [](QString ip, int) { FUZZ_REQUIRE(ip == QLatin1String("127.0.0.1")); });
    QObject::connect(window, QOverload<QString>::of(&MainWindow::Init), [](QString) { FUZZ_REQUIRE(!"serial port asked for"); });
    FUZZ_REQUIRE(MixerModel::deviceIp == QLatin1String("127.0.0.1"));
    window->show();
    QApplication::processEvents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 16)
        return 0;
    const quint8 flags = data[0];
    const QList<QByteArray> bodies = fuzzinput::windowBodies(data, size);

    // A known start: empty model, window given back, the connection state
    // and the page the flags ask for.
    MixerModel::clear();
    const bool wantConnected = flags & fuzzinput::WindowConnected;
    if (wantConnected != connectedNow())
        window->onResponseHandle(QByteArray::fromHex(wantConnected ? "F1F07F" : "F1F07E"));
    FUZZ_REQUIRE(connectedNow() == wantConnected);
    window->hideOverlay();
    window->setEnabled(true);
    if (flags & fuzzinput::WindowMainPage)
        window->enterInterface((flags >> 2) % MixerChannel::Count);
    else
        window->enterSelectWindow();

    for (const QByteArray &body : bodies)
        window->onResponseHandle(body);
    QApplication::processEvents();
    FUZZ_REQUIRE(QApplication::activeModalWidget() == nullptr);
    return 0;
}

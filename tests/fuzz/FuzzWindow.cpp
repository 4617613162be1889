/*
 * Builds one main window per process, cuts it off from its real link and turns every forbidden
 * connection into a crash. start must run before connectWindow, which uses the window pointer
 * unchecked; the window and the dialog closer then live until the process exits. A target calls
 * connectWindow for a connected, usable window and reads dialogsClosed to learn whether dialogs
 * came up.
 */
#include "FuzzWindow.h"
#include "FuzzCheck.h"

#include "communication/CommunicationExecute.h"
#include "communication/SerialPortLister.h"
#include "mainwindow/MainWindow.h"
#include "share/MixerModel.h"
#include "support/SettingsSandbox.h"
#include "support/TestMainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QTcpServer>

#include <memory>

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
                // Queued because Show arrives before exec() has entered its event loop; the call
                // then runs inside that loop and ends it. With the dialog as context, the call is
                // dropped if the dialog is deleted first.
                QMetaObject::invokeMethod(dialog, [dialog] { dialog->done(0); }, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

DialogCloser *closer = nullptr;
MainWindow *window = nullptr;
// The window is never torn down; its working directory goes at exit.
std::unique_ptr<SettingsSandbox> sandbox;

// The connection state is read from the title, so a change of the title's suffix breaks
// connectWindow.
bool windowConnected()
{
    return window->windowTitle().endsWith(QLatin1String("(Connect)"));
}
}

namespace fuzzwindow {

MainWindow *start(int *argc, char ***argv)
{
    if (window)
        return window;
    // Must precede QApplication, which picks its platform plugin when constructed. A value already
    // set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto *app = new QApplication(*argc, *argv);
    qInstallMessageHandler(quiet);
    closer = new DialogCloser;
    app->installEventFilter(closer);
    auto *guard = new QTcpServer;
    FUZZ_REQUIRE(guard->listen(QHostAddress::LocalHost));
    // A negated string literal is false, so the check fails whenever this slot runs, and its text
    // ends up in the message.
    QObject::connect(guard, &QTcpServer::newConnection, [] { FUZZ_REQUIRE(!"a connection reached the guard port"); });
    sandbox = std::make_unique<SettingsSandbox>(guard->serverPort());
    FUZZ_REQUIRE(sandbox->isValid());
    // No bridge of the machine is ever offered.
    communication::SerialPortLister::setSource([] { return QList<communication::SerialPortEntry>(); });
    window = new MainWindow;
    // The targets play the link themselves: the real one is never asked to
    // open, so what the window sends it is dropped and it delivers nothing.
    using communication::CommunicationExecute;
    CommunicationExecute *link = TestMainWindow::link(*window);
    // disconnect returns false when nothing was connected, so this also fails if the window's
    // wiring to the link changes.
    FUZZ_REQUIRE(QObject::disconnect(window, QOverload<QString, int>::of(&MainWindow::Init), link,
                                     QOverload<QString, int>::of(&CommunicationExecute::init)));
    FUZZ_REQUIRE(QObject::disconnect(window, QOverload<QString>::of(&MainWindow::Init), link,
                                     QOverload<QString>::of(&CommunicationExecute::init)));
    QObject::connect(link, &CommunicationExecute::InitStatus, [] { FUZZ_REQUIRE(!"the real link was opened"); });
    QObject::connect(link, &CommunicationExecute::response, [] { FUZZ_REQUIRE(!"the real link delivered"); });
    QObject::connect(link, &CommunicationExecute::exception_signals, [] { FUZZ_REQUIRE(!"the real link reported"); });
    QObject::connect(window, QOverload<QString, int>::of(&MainWindow::Init),
                     [](QString ip, int) { FUZZ_REQUIRE(ip == QLatin1String("127.0.0.1")); });
    QObject::connect(window, QOverload<QString>::of(&MainWindow::Init), [](QString) { FUZZ_REQUIRE(!"serial port asked for"); });
    FUZZ_REQUIRE(MixerModel::deviceIp == QLatin1String("127.0.0.1"));
    window->show();
    QApplication::processEvents();
    return window;
}

void connectWindow()
{
    if (!windowConnected()) {
        // The acceptance counts only for an attempt, as the connect action
        // starts one.
        TestMainWindow::startAttempt(*window);
        window->onResponseHandle(QByteArray::fromHex("F1F07F"));
    }
    FUZZ_REQUIRE(windowConnected());
    // Done even when already connected, since an earlier input may have left the overlay up or the
    // window disabled.
    window->hideOverlay();
    window->setEnabled(true);
}

// A running total that is not reset between inputs; compare two readings to count the dialogs of
// one input.
int dialogsClosed()
{
    return closer ? closer->closed : 0;
}

}

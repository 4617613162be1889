#include "app/QSingleApplication.h"

#include "app/InstanceServerPath.h"
#include "share/DebugLog.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {
constexpr int ConnectWaitMs = 1000;
constexpr int WriteWaitMs = 30000;
// A second start writes its word as soon as it is connected and then
// closes; a client that has not done so by then is dropped.
constexpr int WordWaitMs = 3000;
// More than a word is never read from a client.
constexpr int MaxWordBytes = 4096;
constexpr char InstanceSuffixVariable[] = "K47M_INSTANCE_SUFFIX";

QString instanceOwner()
{
#ifdef Q_OS_UNIX
    return QString::number(geteuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// Anyone may have made a server under this user's name in the shared
// temporary folder, and root may connect to any server.
bool peerIsThisUser(qintptr descriptor)
{
#if defined(Q_OS_LINUX)
    ucred peer{};
    socklen_t length = sizeof peer;
    return getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == geteuid();
#elif defined(Q_OS_UNIX)
    uid_t uid = 0;
    gid_t gid = 0;
    return getpeereid(int(descriptor), &uid, &gid) == 0 && uid == geteuid();
#else
    // A named pipe carries the user in its name alone.
    Q_UNUSED(descriptor)
    return true;
#endif
}

// The first whitespace-delimited word of what a client sent, once that word
// has ended: whitespace follows it, or nothing more is read (the client
// closed, or the bound was reached). False while it may still grow.
bool instanceWordIn(const QByteArray &received, bool finished, QString *word)
{
    const QString text = QString::fromLocal8Bit(received);
    int begin = 0;
    while (begin < text.size() && text.at(begin).isSpace())
        ++begin;
    int end = begin;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    if (end == text.size() && !finished)
        return false;
    *word = text.mid(begin, end - begin);
    return true;
}
}

QSingleApplication::QSingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("morva"));
    setApplicationName(QStringLiteral("K47M"));
    const QString path = instanceServerPath(serverName());
    if (passToRunningInstance(path)) {
        isRunningFlag = true;
        return;
    }
    listen(path);
}

bool QSingleApplication::isRunning() const
{
    return isRunningFlag;
}

QString QSingleApplication::serverName() const
{
    QString name = organizationName() + applicationName() + QLatin1Char('-') + instanceOwner();
    if (qEnvironmentVariableIsSet(InstanceSuffixVariable))
        name += qEnvironmentVariable(InstanceSuffixVariable);
    return name;
}

bool QSingleApplication::passToRunningInstance(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::ReadWrite);
    if (!socket.waitForConnected(ConnectWaitMs))
        return false;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        K47M_DEBUG(lcApp) << "single instance: the server" << socket.fullServerName() << "is another user's";
        return false;
    }
    const QStringList args = arguments();
    QTextStream stream(&socket);
    stream << (args.size() >= 2 ? args.last() : QString());
    stream.flush();
    socket.waitForBytesWritten(WriteWaitMs);
    return true;
}

void QSingleApplication::listen(const QString &path)
{
    // Qt would name no reason for it.
    const QString tooLong = socketPathTooLong(path);
    if (!tooLong.isEmpty()) {
        warnNotListening(path, tooLong);
        return;
    }
    server = new QLocalServer(this);
    connect(server, &QLocalServer::newConnection, this, &QSingleApplication::newLocalConnection);
    if (!server->listen(path) && server->serverError() == QAbstractSocket::AddressInUseError) {
        // Nobody of this user answered there: the entry is left over from an
        // instance that ended without closing its server, or another user's.
        QString why;
        switch (removeEntryInTheWay(path, &why)) {
        case EntryInTheWay::Removed:
            K47M_DEBUG(lcApp) << "single instance: removed a stale server entry" << path;
            break;
        case EntryInTheWay::Gone:
            break;
        case EntryInTheWay::Stays:
            warnNotListening(path, why);
            return;
        }
        server->listen(path);
    }
    if (server->isListening()) {
        K47M_DEBUG(lcApp) << "single instance: listening on" << server->fullServerName();
        return;
    }
    warnNotListening(path, server->errorString());
}

void QSingleApplication::warnNotListening(const QString &path, const QString &why)
{
    const QString text = QStringLiteral("single instance: no server at %1: %2; a later start opens a window of its own");
    qCWarning(lcApp).noquote() << text.arg(path, why);
}

void QSingleApplication::newLocalConnection()
{
    QLocalSocket *socket = server->nextPendingConnection();
    if (!socket)
        return;
    auto *silence = new QTimer(socket);
    if (!peerIsThisUser(socket->socketDescriptor())) {
        K47M_DEBUG(lcApp) << "single instance: refused a client of another user";
        endClient(socket, silence);
        return;
    }
    // The word is taken as it arrives, so that the window never waits on a
    // client.
    socket->setReadBufferSize(MaxWordBytes);
    auto received = std::make_shared<QByteArray>();
    const auto read = [this, socket, silence, received] {
        received->append(socket->read(MaxWordBytes - received->size()));
        const bool finished = socket->state() != QLocalSocket::ConnectedState || received->size() >= MaxWordBytes;
        QString word;
        if (!instanceWordIn(*received, finished, &word))
            return;
        endClient(socket, silence);
        K47M_DEBUG(lcApp) << QStringLiteral("single instance: message [%1]").arg(word);
        emit activateWindow();
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    connect(socket, &QLocalSocket::disconnected, this, read);
    silence->setSingleShot(true);
    connect(silence, &QTimer::timeout, this, [this, socket, silence] {
        K47M_DEBUG(lcApp) << "single instance: dropped a client that sent no word in" << WordWaitMs << "ms";
        endClient(socket, silence);
    });
    silence->start(WordWaitMs);
    read();
}

void QSingleApplication::endClient(QLocalSocket *socket, QTimer *silence)
{
    silence->stop();
    socket->disconnect(this);
    silence->disconnect(this);
    socket->abort();
    // Called from the socket's own signals.
    socket->deleteLater();
}

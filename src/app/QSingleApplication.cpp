#include "app/QSingleApplication.h"

#include "share/DebugLog.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>

namespace {
constexpr int ConnectWaitMs = 1000;
constexpr int WriteWaitMs = 30000;
constexpr int ReadWaitMs = 1000;
constexpr char InstanceSuffixVariable[] = "K47M_INSTANCE_SUFFIX";
}

QSingleApplication::QSingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("morva"));
    setApplicationName(QStringLiteral("K47M"));
    const QString name = serverName();
    if (passToRunningInstance(name)) {
        isRunningFlag = true;
        return;
    }
    listen(name);
}

bool QSingleApplication::isRunning() const
{
    return isRunningFlag;
}

QString QSingleApplication::serverName() const
{
    QString name = organizationName() + applicationName();
    if (qEnvironmentVariableIsSet(InstanceSuffixVariable))
        name += qEnvironmentVariable(InstanceSuffixVariable);
    return name;
}

bool QSingleApplication::passToRunningInstance(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (!socket.waitForConnected(ConnectWaitMs))
        return false;
    const QStringList args = arguments();
    QTextStream stream(&socket);
    stream << (args.size() >= 2 ? args.last() : QString());
    stream.flush();
    socket.waitForBytesWritten(WriteWaitMs);
    return true;
}

void QSingleApplication::listen(const QString &name)
{
    server = new QLocalServer(this);
    connect(server, &QLocalServer::newConnection, this, &QSingleApplication::newLocalConnection);
    if (server->listen(name)) {
        K47M_DEBUG(lcApp) << "single instance: listening on" << server->fullServerName();
        return;
    }
    // Nobody answered, so an entry of that name is left over from an
    // instance that ended without closing its server.
    if (server->serverError() == QAbstractSocket::AddressInUseError
        && QLocalServer::removeServer(name)) {
        K47M_DEBUG(lcApp) << "single instance: removed a stale server entry" << name;
        if (server->listen(name))
            K47M_DEBUG(lcApp) << "single instance: listening on" << server->fullServerName();
        return;
    }
    K47M_DEBUG(lcApp) << "single instance: not listening:" << server->errorString();
}

void QSingleApplication::newLocalConnection()
{
    QLocalSocket *socket = server->nextPendingConnection();
    if (!socket)
        return;
    if (socket->bytesAvailable() == 0)
        socket->waitForReadyRead(ReadWaitMs);
    // The argument of the other start is read and otherwise ignored.
    QString word;
    QTextStream stream(socket);
    stream >> word;
    K47M_DEBUG(lcApp) << QStringLiteral("single instance: message [%1]").arg(word);
    emit activateWindow();
    delete socket;
}

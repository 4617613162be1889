#pragma once

#include <QApplication>

class QLocalServer;
class QLocalSocket;
class QTimer;

// The application object of a single-instance program: a second start hands
// its last argument to the running instance of the same user over a local
// socket and reports isRunning(); the running one then emits
// activateWindow().
class QSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QSingleApplication(int &argc, char **argv);

    bool isRunning() const;

    // The local-server name: organisation name + application name + '-' +
    // the user's id (the user name where there are no user ids), plus the
    // value of K47M_INSTANCE_SUFFIX when that is set (so that test runs
    // cannot see each other). Where the server of that name lives:
    // instanceServerPath().
    QString serverName() const;

signals:
    void activateWindow();

private slots:
    void newLocalConnection();

private:
    bool passToRunningInstance(const QString &path);
    // A server that cannot listen is named in one warning.
    void listen(const QString &path);
    static void warnNotListening(const QString &path, const QString &why);
    void endClient(QLocalSocket *socket, QTimer *silence);

    QLocalServer *server = nullptr;
    bool isRunningFlag = false;
};

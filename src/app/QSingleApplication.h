#pragma once

#include <QApplication>

class QLocalServer;

// The application object of a single-instance program: a second start hands
// its last argument to the running instance over a local socket and reports
// isRunning(); the running one then emits activateWindow().
class QSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QSingleApplication(int &argc, char **argv);

    bool isRunning() const;

    // The local-server name: organisation name + application name, plus the
    // value of K47M_INSTANCE_SUFFIX when that is set (so that test runs
    // cannot see each other).
    QString serverName() const;

signals:
    void activateWindow();

private slots:
    void newLocalConnection();

private:
    bool passToRunningInstance(const QString &name);
    void listen(const QString &name);

    QLocalServer *server = nullptr;
    bool isRunningFlag = false;
};

#include "support/PtyNeighbour.h"

#include "communication/CommunicationExecute.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QSerialPort>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <pty.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr char NeighbourVariable[] = "K47M_PTY_NEIGHBOUR";
constexpr int ReplyWaitMs = 10000;

// One terminal made and dropped, its lock held HoldMs past it. Writes the
// terminal's name, or an empty line when it could not do so.
void dropOneTerminal()
{
    int master = -1;
    int slave = -1;
    char name[128] = {};
    termios raw;
    std::memset(&raw, 0, sizeof raw);
    cfmakeraw(&raw);
    if (::openpty(&master, &slave, name, &raw, nullptr) != 0) {
        std::printf("\n");
        std::fflush(stdout);
        return;
    }
    QSerialPort port(QString::fromLocal8Bit(name));
    // The number may be one that a process elsewhere has just dropped, its
    // lock not yet gone: waited out as the program does.
    const bool opened = communication::CommunicationExecute::openSerialPort(port);
    ::close(master);
    ::close(slave);
    if (!opened) {
        std::printf("\n");
        std::fflush(stdout);
        return;
    }
    // The terminal goes with the port's descriptor; the lock stays.
    ::close(int(port.handle()));
    std::printf("%s\n", name);
    std::fflush(stdout);
    QThread::msleep(PtyNeighbour::HoldMs);
    // Fails on the closed descriptor, then removes the lock file.
    port.close();
}
}

bool PtyNeighbour::isRequested()
{
    return qEnvironmentVariableIsSet(NeighbourVariable);
}

int PtyNeighbour::run(int argc, char **argv)
{
    // The lock file names this program; without the application object the
    // name would be empty and the lock taken for stale.
    QCoreApplication app(argc, argv);
    // Ends with the test that started it, however that ends.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strcmp(line, "drop\n") == 0)
            dropOneTerminal();
    }
    return 0;
}

PtyNeighbour::~PtyNeighbour()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.closeWriteChannel();
    if (!process.waitForFinished(ReplyWaitMs)) {
        process.kill();
        process.waitForFinished(ReplyWaitMs);
    }
}

bool PtyNeighbour::start()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(NeighbourVariable), QStringLiteral("1"));
    // Its leaks are not the test's.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), QStringList());
    return process.waitForStarted(ReplyWaitMs);
}

QString PtyNeighbour::dropTerminal()
{
    if (process.write("drop\n") != 5)
        return QString();
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(ReplyWaitMs))
            return QString();
    }
    return QString::fromLocal8Bit(process.readLine().trimmed());
}

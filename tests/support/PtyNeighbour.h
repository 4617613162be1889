#pragma once

#include <QProcess>
#include <QString>

// Another process on the machine that makes a pseudo-terminal and drops it
// whenever asked, as a parallel test run does at any moment: it opens the
// terminal as a serial port, which takes the port's machine-wide lock file,
// then the terminal goes and the lock follows only HoldMs later, as when the
// closing process waits for a busy core. The next terminal made anywhere
// gets the dropped one's number, whose lock is still there.
//
// The test executable itself is the process: its main() calls run() when
// isRequested() says it was started as one.
class PtyNeighbour
{
public:
    static constexpr int HoldMs = 250;

    static bool isRequested();
    static int run(int argc, char **argv);

    PtyNeighbour() = default;
    ~PtyNeighbour();
    PtyNeighbour(const PtyNeighbour &) = delete;
    PtyNeighbour &operator=(const PtyNeighbour &) = delete;

    bool start();
    // Has the process drop a terminal; returns its name once it is gone
    // and its lock is held, empty when that failed.
    QString dropTerminal();

private:
    QProcess process;
};

// CPU time of the program under X while the mixer streams its meter reports
// (one every 100 ms, every meter moving), against the same program connected
// and idle, with the channel overview in front as after connecting. The
// program runs as a child process in a real window on an Xvfb display of its
// own, in a temporary directory whose settings name 127.0.0.1 and the port of
// the fake mixer that this process runs. Phases of stream off and on take
// turns; the child's CPU time is read from /proc at each phase's ends.
// Goal: the stream under 2 % of one core.
//   ./bench_meterstream_cpu [seconds per phase, 4 phases; default 10]

#include "BenchProgram.h"

#include "support/FakeMixer.h"
#include "support/MessageBoxWatcher.h"
#include "support/SettingsSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// The program connected through its connect action; the connection notice
// is answered once.
int runProgram(int argc, char *argv[])
{
    return bench::runConnectingProgram(argc, argv, [](QApplication &app) {
        auto *boxes = new MessageBoxWatcher;
        // The watcher polls; it goes once the notice is answered, so that the
        // idle program runs nothing of the bench's.
        if (!boxes->waitForBoxes(1, 10000))
            return 3;
        delete boxes;
        return app.exec();
    });
}

// utime + stime of a process, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// A meter report as the mixer sends it: every meter moves 1-6 steps, no
// player.
QByteArray nextReport(QByteArray &words, quint32 &seed)
{
    for (int i = 0; i < words.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        const int step = 1 + int((seed >> 16) % 6);
        const int word = quint8(words[i]);
        const bool up = (seed >> 28) & 1;
        words[i] = char((up && word + step <= 127) || word - step < 0 ? word + step : word - step);
    }
    return QByteArray(1, char(0xF5)) + words + QByteArray(2, '\0');
}

int freeDisplay()
{
    for (int n = 140; n < 200; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return n;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (bench::isProgramRun(argc, argv))
        return runProgram(argc, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int phaseSeconds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;

    const int display = freeDisplay();
    if (display < 0)
        return 1;
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("1600x1000x24"),
                                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb.waitForStarted()
        || !QTest::qWaitFor([display] { return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)); },
                            10000)) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }

    FakeMixer mixer;
    if (!mixer.listenTcp())
        return 1;
    SettingsSandbox sandbox(mixer.tcpPort());
    if (!sandbox.isValid())
        return 1;

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    bench::startProgram(program, sandbox.path());
    const bool connected = program.waitForStarted()
        && QTest::qWaitFor([&] { return mixer.countBody(QByteArray::fromHex("f57f")) >= 1; }, 20000);
    if (!connected) {
        std::fprintf(stderr, "the program did not connect\n");
        program.kill();
        program.waitForFinished();
        xvfb.terminate();
        xvfb.waitForFinished();
        return 1;
    }
    // The connection notice, the first paint and the dump's refresh settle.
    QTest::qWait(2000);

    QByteArray words(54, '\0');
    quint32 seed = 2024;
    bool streaming = false;
    QTimer stream;
    QObject::connect(&stream, &QTimer::timeout, [&] {
        if (streaming)
            mixer.sendFrame(nextReport(words, seed));
    });
    stream.start(100);

    double seconds[2] = {};
    double cpu[2] = {};
    int reports = 0;
    for (int phase = 0; phase < 4; ++phase) {
        streaming = phase % 2 == 1;
        const double before = cpuSeconds(program.processId());
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(phaseSeconds * 1000);
        cpu[streaming] += cpuSeconds(program.processId()) - before;
        seconds[streaming] += wall.nsecsElapsed() / 1e9;
        if (streaming)
            reports += phaseSeconds * 10;
    }

    program.kill();
    program.waitForFinished();
    xvfb.terminate();
    xvfb.waitForFinished();

    const double idle = 100 * cpu[0] / seconds[0];
    const double on = 100 * cpu[1] / seconds[1];
    std::printf("program under Xvfb, overview in front, %.0f s each, about %d reports\n", seconds[0], reports);
    std::printf("  connected, stream off:  %.2f %% of one core\n", idle);
    std::printf("  stream on:              %.2f %% of one core\n", on);
    std::printf("  the stream's share:     %.2f %% of one core (goal: under 2 %%)\n", on - idle);
    return 0;
}

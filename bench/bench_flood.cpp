// Memory of the program beside a peer on 127.0.0.1 that accepts its
// connection and floods it: zero bytes, then random bytes, as fast as the
// link takes them, never answering. Before them, a silent peer, which
// neither answers nor sends, gives the baseline of the same run. Each peer
// gets a fresh program, connected through its connect action, for six
// seconds from the connection; the time-out ends the link within them. The
// program's peak resident size over those seconds (the kernel's high-water
// mark, reset at the connection) is printed against its size at the
// connection and as a ratio to the silent peer's peak.
// Goal: a flood's growth at most 48 MB; the time-out box as with silence.
//   ./bench_flood [seconds per peer; default 6]

#include "BenchProgram.h"

#include "support/FakeMixer.h"
#include "support/MessageBoxWatcher.h"
#include "support/SettingsSandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// A flood that the link does not bound would take the machine's memory;
// beyond this the peer stops and the figure says so.
constexpr double SafetyLimitMb = 2048;

// The program, printing the text of each message box it answers.
int runProgram(int argc, char *argv[])
{
    return bench::runConnectingProgram(argc, argv, [](QApplication &app) {
        auto *boxes = new MessageBoxWatcher(&app);
        auto *reporter = new QTimer(&app);
        QObject::connect(reporter, &QTimer::timeout, [boxes, printed = 0]() mutable {
            const QStringList texts = boxes->texts();
            for (; printed < texts.size(); ++printed) {
                std::printf("box: %s\n", qPrintable(texts.at(printed)));
                std::fflush(stdout);
            }
        });
        reporter->start(20);
        return app.exec();
    });
}

// A field of /proc/<pid>/status, in MB.
double statusMb(qint64 pid, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

// Makes the high-water mark start again from the present size.
bool resetPeak(qint64 pid)
{
    QFile clear(QStringLiteral("/proc/%1/clear_refs").arg(pid));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

struct Run {
    bool ok = false;
    double startMb = 0;
    double peakMb = 0;
    double linkEndS = -1;   // when the program closed the connection
    QString box;
    double boxS = -1;
    double floodedMb = 0;
};

Run runPeer(FakeMixer::Faults faults, int seconds)
{
    Run run;
    FakeMixer mixer;
    if (!mixer.listenTcp())
        return run;
    mixer.setFaults(faults);
    SettingsSandbox sandbox(mixer.tcpPort());
    if (!sandbox.isValid())
        return run;

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer clock;
    bool peakReset = false;
    // Measured before the first byte of a flood leaves.
    QObject::connect(&mixer, &FakeMixer::clientConnected, [&] {
        if (clock.isValid())
            return;
        clock.start();
        run.startMb = statusMb(program.processId(), "VmRSS");
        peakReset = resetPeak(program.processId());
    });
    QObject::connect(&program, &QProcess::readyReadStandardOutput, [&] {
        while (program.canReadLine()) {
            const QString line = QString::fromUtf8(program.readLine()).trimmed();
            if (line.startsWith(QLatin1String("box: ")) && run.box.isEmpty()) {
                run.box = line.mid(5);
                run.boxS = clock.isValid() ? clock.nsecsElapsed() / 1e9 : -1;
            }
        }
    });
    // The peak of samples, where the kernel keeps no mark to reset.
    double sampledPeak = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const double rss = statusMb(program.processId(), "VmRSS");
        sampledPeak = qMax(sampledPeak, rss);
        if (run.linkEndS < 0 && clock.isValid() && !mixer.hasClient())
            run.linkEndS = clock.nsecsElapsed() / 1e9;
        if (rss > SafetyLimitMb)
            mixer.setFaults(FakeMixer::Silence);
    });
    sampler.start(10);

    bench::startProgram(program, sandbox.path());
    if (program.waitForStarted() && QTest::qWaitFor([&] { return clock.isValid(); }, 30000)) {
        QTest::qWait(int(seconds * 1000 - clock.elapsed()));
        const double mark = statusMb(program.processId(), "VmHWM");
        run.peakMb = peakReset && mark > 0 ? mark : sampledPeak;
        run.ok = run.startMb > 0 && run.peakMb > 0;
        run.floodedMb = mixer.floodedBytes() / 1048576.0;
    }
    sampler.stop();
    program.kill();
    program.waitForFinished();
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    if (bench::isProgramRun(argc, argv))
        return runProgram(argc, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 6;

    struct Peer {
        const char *name;
        FakeMixer::Faults faults;
    };
    const Peer peers[] = {
        {"silent (baseline)", FakeMixer::Silence},
        {"flooding zeros", FakeMixer::Silence | FakeMixer::FloodZeros},
        {"flooding random bytes", FakeMixer::Silence | FakeMixer::FloodRandom},
    };
    std::printf("program beside a peer on 127.0.0.1 that never answers, %d s from the connection each\n", seconds);
    double baselinePeak = 0;
    int failed = 0;
    for (const Peer &peer : peers) {
        const Run run = runPeer(peer.faults, seconds);
        if (!run.ok) {
            std::printf("  %-22s the program did not connect\n", peer.name);
            ++failed;
            continue;
        }
        if (baselinePeak == 0)
            baselinePeak = run.peakMb;
        const double growth = run.peakMb - run.startMb;
        std::printf("  %-22s at the connection %.1f MB, peak %.1f MB: growth %.1f MB%s, %.2f x the baseline's peak\n",
                    peer.name, run.startMb, run.peakMb, growth,
                    peer.faults & (FakeMixer::FloodZeros | FakeMixer::FloodRandom) ? " (goal: at most 48 MB)" : "",
                    run.peakMb / baselinePeak);
        if (run.peakMb > SafetyLimitMb)
            std::printf("  %-22s stopped at the safety limit of %.0f MB\n", "", SafetyLimitMb);
        const QString closed = run.linkEndS < 0 ? QStringLiteral("link still open")
                                                : QStringLiteral("link closed after %1 s").arg(run.linkEndS, 0, 'f', 1);
        const QString box = run.box.isEmpty() ? QStringLiteral("no box")
                                              : QStringLiteral("box after %1 s: %2").arg(run.boxS, 0, 'f', 1).arg(run.box);
        std::printf("  %-22s %s; %s\n", "", qPrintable(closed), qPrintable(box));
        if (run.floodedMb > 0)
            std::printf("  %-22s the peer sent %.0f MB\n", "", run.floodedMb);
    }
    return failed ? 1 : 0;
}

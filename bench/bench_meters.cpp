// Cost of one meter report on the shown strip: the 43 value stores and the
// repaint they cause, for a report where every meter changes and for one
// where a single meter changes, each as a ratio to a full repaint of the
// strip measured in the same run.
//   QT_QPA_PLATFORM=offscreen ./bench_meters [reports]
#include "share/MixerModel.h"
#include "widgets/TitelAllLevel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void setEveryWord(int word)
{
    for (auto &r : MixerModel::input)
        r.meterL = r.meterR = word;
    for (auto &r : MixerModel::fx)
        r.meterL = r.meterR = word;
    for (auto &r : MixerModel::output)
        r.meterL = r.meterR = word;
}

// Announces the model's words and paints what that made dirty, at once
// rather than at the next event-loop turn.
qint64 report(TitelAllLevel &strip)
{
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(&strip, "setLevelValue");
    QCoreApplication::sendPostedEvents(&strip, QEvent::UpdateRequest);
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int reports = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;

    MixerModel::clear();
    TitelAllLevel strip;
    strip.resize(1306, 135);
    strip.show();
    while (!strip.windowHandle() || !strip.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();

    // The three kinds take turns so that machine noise falls on each alike.
    qint64 fullNs = 0;
    qint64 allNs = 0;
    qint64 singleNs = 0;
    qint64 stillNs = 0;
    for (int r = 0; r < reports; ++r) {
        QElapsedTimer timer;
        timer.start();
        strip.repaint();
        fullNs += timer.nsecsElapsed();

        setEveryWord(r % 2 ? 30 : 90);
        allNs += report(strip);

        MixerModel::input[5].meterL = r % 2 ? 60 : 61;
        singleNs += report(strip);

        stillNs += report(strip);
    }

    const double full = fullNs / 1000.0 / reports;
    const double all = allNs / 1000.0 / reports;
    const double single = singleNs / 1000.0 / reports;
    const double still = stillNs / 1000.0 / reports;
    std::printf("full strip repaint (baseline): %8.1f us\n", full);
    std::printf("report, every meter changed:   %8.1f us  %.3f x full repaint\n", all, all / full);
    std::printf("report, one meter changed:     %8.1f us  %.3f x full repaint (goal: under 0.1)\n",
                single, single / full);
    std::printf("report, nothing changed:       %8.1f us  %.3f x full repaint\n", still,
                still / full);
    return 0;
}

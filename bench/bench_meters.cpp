// Cost of one meter report on the shown strip and on the shown channel
// overview: the value stores and the repaint they cause, as a ratio to
// repainting the same meters whole, measured in the same run. Four kinds of
// report: the stream as the mixer sends it (every meter moves a few steps),
// every meter jumping far, a single meter changing, nothing changing.
//   QT_QPA_PLATFORM=offscreen ./bench_meters [reports]
#include "BenchSupport.h"

#include "app/StyleSheetWarnings.h"
#include "pages/overview/SelectView.h"
#include "share/MixerModel.h"
#include "widgets/TitelAllLevel.h"
#include "widgets/Vumeter2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaObject>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

template <typename F>
void forEveryWord(F f)
{
    for (auto &r : MixerModel::input) {
        f(r.meterL);
        f(r.meterR);
    }
    for (auto &r : MixerModel::fx) {
        f(r.meterL);
        f(r.meterR);
    }
    for (auto &r : MixerModel::output) {
        f(r.meterL);
        f(r.meterR);
    }
}

// Music on every channel: each word moves up or down by 1-6 steps between
// two reports, a tenth of a second apart, and never stands still.
void moveEveryWord(quint32 &seed)
{
    forEveryWord([&seed](int &word) {
        seed = seed * 1103515245u + 12345u;
        const int step = 1 + int((seed >> 16) % 6);
        const bool up = (seed >> 28) & 1;
        word = (up && word + step <= 127) || word - step < 0 ? word + step : word - step;
    });
}

// Announces the model's words and paints what that made dirty, at once
// rather than at the next event-loop turn.
qint64 report(QWidget &window, const char *slot)
{
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(&window, slot);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    return timer.nsecsElapsed();
}

// The baseline: every meter of the window repainted whole, one after the other.
qint64 repaintWhole(const QList<QWidget *> &meters)
{
    QElapsedTimer timer;
    timer.start();
    for (QWidget *meter : meters)
        meter->repaint();
    return timer.nsecsElapsed();
}

void measure(const char *name, QWidget &window, const QList<QWidget *> &meters, const char *slot,
             int reports)
{
    forEveryWord([](int &word) { word = 60; });
    report(window, slot);
    quint32 seed = 12345;

    // The kinds take turns so that machine noise falls on each alike.
    qint64 fullNs = 0;
    qint64 streamNs = 0;
    qint64 jumpNs = 0;
    qint64 singleNs = 0;
    qint64 stillNs = 0;
    for (int r = 0; r < reports; ++r) {
        fullNs += repaintWhole(meters);

        moveEveryWord(seed);
        streamNs += report(window, slot);

        forEveryWord([r](int &word) { word = r % 2 ? 30 : 90; });
        jumpNs += report(window, slot);

        MixerModel::input[5].meterL = r % 2 ? 60 : 61;
        singleNs += report(window, slot);

        stillNs += report(window, slot);
    }

    auto us = [reports](qint64 ns) { return ns / 1000.0 / reports; };
    const double full = us(fullNs);
    std::printf("%s (%d meters shown)\n", name, int(meters.size()));
    std::printf("  meters repainted whole (baseline):%8.1f us\n", full);
    std::printf("  report, the stream (all move):    %8.1f us  %.3f x full repaint\n", us(streamNs),
                us(streamNs) / full);
    std::printf("  report, every meter jumps:        %8.1f us  %.3f x full repaint\n", us(jumpNs),
                us(jumpNs) / full);
    std::printf("  report, one meter changed:        %8.1f us  %.3f x full repaint (goal: under 0.1)\n",
                us(singleNs), us(singleNs) / full);
    std::printf("  report, nothing changed:          %8.1f us  %.3f x full repaint\n", us(stillNs),
                us(stillNs) / full);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::preferOffscreen();
    // As the program runs: the overview's off sheets would each print one.
    installStyleSheetWarningFilter();
    QApplication app(argc, argv);
    const int reports = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;

    MixerModel::clear();
    {
        TitelAllLevel strip;
        strip.resize(1306, 135);
        strip.show();
        bench::waitUntilExposed(strip);
        QList<QWidget *> meters;
        for (int k = 0; k < 43; ++k)
            meters.append(strip.findChild<QWidget *>(QStringLiteral("widget_LEV_%1").arg(k)));
        measure("meter strip", strip, meters, "setLevelValue", reports);
    }
    {
        SelectView overview;
        overview.resize(1321, 653);
        overview.show();
        bench::waitUntilExposed(overview);
        overview.refreshAll();
        QCoreApplication::processEvents();
        // Those of the hidden bus pages are set but not painted.
        QList<QWidget *> meters;
        for (Vumeter2 *meter : overview.findChildren<Vumeter2 *>()) {
            if (meter->isVisible())
                meters.append(meter);
        }
        measure("channel overview", overview, meters, "UpdateVumeter", reports);
    }
    return 0;
}

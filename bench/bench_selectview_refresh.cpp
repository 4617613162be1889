// Cost of reloading the whole overview page from the model (refreshAll),
// as a share of the wire time of the state dump that precedes it: 2934
// bytes at 115200 baud, ten bits a byte. Goal: under 2 %.
//   QT_QPA_PLATFORM=offscreen ./bench_selectview_refresh [repetitions]

#include "pages/overview/SelectView.h"
#include "share/MixerModel.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Alternates between two model states, so every other refresh changes
// every strip.
void fill(int shift)
{
    using namespace MixerModel;
    for (int c = 0; c < InputCount; ++c) {
        input[c].mute = (c + shift) % 2 ? 127 : 0;
        input[c].pfl = (c + shift) % 3 ? 0 : 127;
        input[c].fader = 40 + c + shift;
        input[c].pan = 60 + c + shift;
        input[c].routeL = (c + shift) % 2 ? 127 : 0;
    }
    for (int i = 0; i < OutputCount; ++i)
        output[i].fader = 100 + i + shift;
}

double medianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const double dumpWireMs = 2934 * 10 * 1000.0 / 115200;

    MixerModel::clear();
    SelectView page;
    page.resize(1321, 653);
    page.show();
    QCoreApplication::processEvents();
    page.refreshAll();

    std::vector<double> same, changed;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        page.refreshAll();
        same.push_back(timer.nsecsElapsed() / 1e6);
        fill(i % 2);
        timer.restart();
        page.refreshAll();
        changed.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
    }
    std::printf("state dump on the wire: %.1f ms\n", dumpWireMs);
    std::printf("refreshAll, model unchanged: %.3f ms (%.2f %% of the dump)\n", medianMs(same),
                100 * medianMs(same) / dumpWireMs);
    std::printf("refreshAll, every strip changed: %.3f ms (%.2f %% of the dump)\n",
                medianMs(changed), 100 * medianMs(changed) / dumpWireMs);
    return 0;
}

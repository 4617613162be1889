// Cost of one meter announcement on the strip: 43 value stores with deferred
// repaints, then the one coalesced paint of the whole strip.
#include "share/MixerModel.h"
#include "widgets/TitelAllLevel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPixmap>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MixerModel::clear();
    TitelAllLevel strip;
    strip.resize(1306, 135);
    QPixmap target(strip.size());

    constexpr int Reports = 500;
    QElapsedTimer timer;
    qint64 storeNs = 0;
    qint64 paintNs = 0;
    for (int r = 0; r < Reports; ++r) {
        for (int k = 0; k < MixerModel::InputCount; ++k)
            MixerModel::input[k].meterL = MixerModel::input[k].meterR = (r + k) % 128;
        for (int k = 0; k < MixerModel::FxCount; ++k)
            MixerModel::fx[k].meterL = MixerModel::fx[k].meterR = (r + k) % 128;
        for (int k = 0; k < MixerModel::OutputCount; ++k)
            MixerModel::output[k].meterL = MixerModel::output[k].meterR = (r + k) % 128;
        timer.start();
        QMetaObject::invokeMethod(&strip, "setLevelValue");
        storeNs += timer.nsecsElapsed();
        timer.start();
        strip.render(&target);
        paintNs += timer.nsecsElapsed();
    }
    std::printf("setLevelValue: %.1f us per report\n", storeNs / 1000.0 / Reports);
    std::printf("strip paint:   %.1f us per report\n", paintNs / 1000.0 / Reports);
    return 0;
}

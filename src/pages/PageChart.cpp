/*
 * Converts a channel's equaliser between its stored words and the values the graph works in. load
 * and reloadBands go towards the graph; store takes a dragged point back, writes it through the
 * word pointers and sends it. The caller's band count bounds the loops and decides which points
 * count as bands.
 */
#include "pages/PageChart.h"

#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "widgets/Chartview.h"

#include <QtGlobal>

namespace {
// Only the first and fourth band can take a shape from the record.
constexpr int LowShelfBand = 0;
constexpr int HighShelfBand = 3;
constexpr int MinHz = 20;
constexpr int MaxHz = 20000;

void fillBands(GEQ_Data &data, const EqWords &w, int bands)
{
    for (int b = 0; b < bands; ++b) {
        data.gain[b] = float(gainCodeToDb(w.gain[b]));
        // Q is stored in tenths: 7 becomes 0.7 here, and store turns it back into 7.
        data.q[b] = w.q[b] / 10.0f;
        data.freq[b] = float(freqIndexToHz(w.freq[b]));
    }
}
}

namespace pagechart {

void load(Chartview *chart, const EqWords &w, int bands)
{
    chart->setCutSelectable(true);
    chart->setHighCutVisible(true);
    chart->setLowCutVisible(true);

    // Zeroed, so bands past the count and bands without a shape word hold 0.
    GEQ_Data data = {};
    data.cutFreq[0] = float(freqIndexToHz(*w.hpfFreq));
    data.cutFreq[1] = float(freqIndexToHz(*w.lpfFreq));
    data.cutType[0] = *w.hpfType;
    data.cutType[1] = *w.lpfType;
    fillBands(data, w, bands);
    // A null pointer means the record has no shape for this band.
    if (w.lowShelf)
        data.type[LowShelfBand] = *w.lowShelf;
    if (w.highShelf)
        data.type[HighShelfBand] = *w.highShelf;
    data.count = bands;

    chart->setDrawEnabled(false);
    chart->setEqData(data);
    chart->setBypass(*w.eqOn != 0);
    chart->setLowCutType(*w.hpfType);
    chart->setHighCutType(*w.lpfType);
    chart->setDrawEnabled(true);
}

void reloadBands(Chartview *chart, const EqWords &w, int bands)
{
    // Starts from the graph's own block, so cut filters and shapes survive.
    GEQ_Data data = chart->eqData();
    fillBands(data, w, bands);
    chart->setDrawEnabled(false);
    chart->setEqData(data);
    chart->setDrawEnabled(true);
}

void store(const EqWords &w, int bands, const GEQ_Param &value, const Sender &send)
{
    const int point = value.index;
    // Drops the fraction, then clamps: 15.9 becomes 15 and is stored as 20 Hz.
    const int hz = qBound(MinHz, int(value.freq), MaxHz);
    if (point >= 0 && point < bands) {
        w.freq[point] = hzToFreqIndex(hz);
        w.gain[point] = dbToGainCode(value.gain);
        // The graph reports Q with one decimal; round so that 0.7 stays 7.
        w.q[point] = qRound(double(value.q) * 10.0);
        // One command per value, each carrying the whole band.
        for (int i = 0; i < 3; ++i)
            send(CmdEqBand, point);
    } else if (point == ChartPoint::LowCut) {
        *w.hpfFreq = hzToFreqIndex(hz);
        send(CmdHpfFreq, -1);
    } else if (point == ChartPoint::HighCut) {
        *w.lpfFreq = hzToFreqIndex(hz);
        send(CmdLpfFreq, -1);
    }
}

}

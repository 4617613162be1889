/*
 * Translates between a channel's stored equaliser codes and the dB, Hz and Q figures the graph
 * works with. The eqWordsOf overloads collect pointers into a channel record, so the record must
 * outlive them and a write through them changes it directly. push and reloadBands carry the words
 * to the graph. In the other direction store puts a dragged point into the words, and sendStored
 * then issues the commands for that point.
 */
#include "pages/shared/EqGraph.h"

#include "share/Codecs.h"
#include "share/MixerModel.h"

#include <QtMath>

namespace {
// Compiles for any record with these field names; the shape words stay null unless the calling
// overload fills them in.
template <typename Record>
EqWords wordsOf(Record &r)
{
    EqWords w;
    w.hpfFreq = &r.hpfFreq;
    w.lpfFreq = &r.lpfFreq;
    w.hpfType = &r.hpfType;
    w.lpfType = &r.lpfType;
    w.eqOn = &r.eqOn;
    w.gain = r.eqGain;
    w.q = r.eqQ;
    w.freq = r.eqFreq;
    return w;
}
}

EqWords eqWordsOf(InputChannelRecord &record)
{
    EqWords w = wordsOf(record);
    w.lowShelf = &record.lowShelf;
    w.highShelf = &record.highShelf;
    return w;
}

EqWords eqWordsOf(FxChannelRecord &record)
{
    EqWords w = wordsOf(record);
    w.lowShelf = &record.lowShelf;
    w.highShelf = &record.highShelf;
    return w;
}

EqWords eqWordsOf(OutputChannelRecord &record)
{
    return wordsOf(record);
}

// ---- the graph ---------------------------------------------------------------

namespace {
void fillBands(GEQ_Data &data, const EqWords &w, int bands)
{
    for (int b = 0; b < bands; ++b) {
        data.gain[b] = float(gainCodeToDb(w.gain[b]));
        // Q is stored in tenths: a word of 7 reaches the graph as 0.7, and store multiplies by 10
        // on the way back.
        data.q[b] = w.q[b] / 10.0f;
        data.freq[b] = float(freqIndexToHz(w.freq[b]));
    }
}
}

namespace eqgraph {

void push(Chartview *chart, const EqWords &w, int bands)
{
    chart->setHighCutVisible(true);
    chart->setLowCutVisible(true);

    GEQ_Data data = {};
    data.cutFreq[0] = float(freqIndexToHz(*w.hpfFreq));
    data.cutFreq[1] = float(freqIndexToHz(*w.lpfFreq));
    data.cutType[0] = *w.hpfType;
    data.cutType[1] = *w.lpfType;
    fillBands(data, w, bands);
    for (int which = 0; which < 2; ++which) {
        // Null for output channels, whose band types then keep the 0 from the initialiser above.
        if (const int *shape = shapeWord(w, which))
            data.type[ShapeBand[which]] = *shape;
    }
    data.count = bands;

    chart->setDrawEnabled(false);
    chart->setEqData(data);
    chart->setBypass(*w.eqOn != 0);
    chart->setLowCutType(*w.hpfType);
    chart->setHighCutType(*w.lpfType);
}

void reloadBands(Chartview *chart, const EqWords &w, int bands)
{
    // Starting from the graph's own block keeps its cut values, band types and count, which
    // fillBands leaves alone.
    GEQ_Data data = chart->eqData();
    fillBands(data, w, bands);
    chart->setDrawEnabled(false);
    chart->setEqData(data);
    chart->setDrawEnabled(true);
}

StoredPoint store(const EqWords &w, int bands, const GEQ_Param &value)
{
    const int point = value.index;
    // The graph's qint16 can carry more than 20 kHz or wrap negative.
    const int hz = qBound(int(MinFreqHz), int(value.freq), int(MaxFreqHz));
    if (point >= 0 && point < bands) {
        w.freq[point] = hzToFreqIndex(hz);
        w.gain[point] = dbToGainCode(value.gain);
        // The graph reports Q with one decimal; round so that 0.7 stays 7.
        w.q[point] = qRound(double(value.q) * 10.0);
        return {point, hz};
    }
    // A cut handle stores its frequency alone; the gain and Q in value are ignored.
    for (int cut = 0; cut < 2; ++cut) {
        if (point == CutPoint[cut]) {
            *cutFreqWord(w, cut) = hzToFreqIndex(hz);
            return {point, hz};
        }
    }
    return {};
}

void sendStored(int point, int bands, const Sender &send)
{
    if (point >= 0 && point < bands) {
        // One command per value, each carrying the whole band.
        for (int i = 0; i < 3; ++i)
            send(CmdEqBand, point);
        return;
    }
    for (int cut = 0; cut < 2; ++cut) {
        if (point == CutPoint[cut])
            send(CutFreqCommand[cut], -1);
    }
}

}


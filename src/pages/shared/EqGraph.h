#pragma once

#include "share/CommandEncoder.h"
#include "widgets/Chartview.h"

#include <functional>

struct InputChannelRecord;
struct FxChannelRecord;
struct OutputChannelRecord;

// The model words of one channel's equaliser and cut filters. The band arrays
// hold at least the section's band count; pages without band shapes leave
// the two shape words null.
struct EqWords
{
    int *hpfFreq = nullptr;
    int *lpfFreq = nullptr;
    int *hpfType = nullptr;
    int *lpfType = nullptr;
    int *eqOn = nullptr;
    int *gain = nullptr;
    int *q = nullptr;
    int *freq = nullptr;
    int *lowShelf = nullptr;
    int *highShelf = nullptr;
};

EqWords eqWordsOf(InputChannelRecord &record);
EqWords eqWordsOf(FxChannelRecord &record);
EqWords eqWordsOf(OutputChannelRecord &record);

// The graph half of a channel's equaliser, without widgets: what the graph
// shows of the model words and what a drag on the graph stores and sends.
// The equaliser section (EqFilterSection) builds on it.
namespace eqgraph {

using Sender = std::function<void(int type, int a)>;

// The frequencies the graph and the edits span, in Hz.
constexpr float MinFreqHz = 20.0f;
constexpr float MaxFreqHz = 20000.0f;
// The graph band of each shape pair (0 band 1, 1 band 4), and the graph
// point and frequency command of each cut filter (0 low cut, 1 high cut).
constexpr int ShapeBand[2] = {0, 3};
constexpr int CutPoint[2] = {ChartPoint::LowCut, ChartPoint::HighCut};
constexpr int CutFreqCommand[2] = {CmdHpfFreq, CmdLpfFreq};

inline int *cutFreqWord(const EqWords &w, int cut) { return cut == 0 ? w.hpfFreq : w.lpfFreq; }
inline int *shapeWord(const EqWords &w, int which) { return which == 0 ? w.lowShelf : w.highShelf; }

// What store wrote: the graph point (ChartPoint::None for a point the page
// lacks) and the dragged frequency in Hz, within 20 Hz-20 kHz, which the
// edits show as the graph does; the stored step shows at the next load.
struct StoredPoint
{
    int point = ChartPoint::None;
    int hz = 0;
};

// Hands the whole equaliser to the graph (bands, shapes where the record has
// them, cut types and frequencies, bypass) with both cut handles shown.
// Drawing stays off; the caller turns it on once the page is loaded.
void push(Chartview *chart, const EqWords &words, int bands);
// Replaces only the band values of the block the graph holds, then draws.
void reloadBands(Chartview *chart, const EqWords &words, int bands);
// Writes a dragged band or cut handle into the model words.
StoredPoint store(const EqWords &words, int bands, const GEQ_Param &value);
// Sends what store wrote for the point; other points send nothing.
void sendStored(int point, int bands, const Sender &send);

}

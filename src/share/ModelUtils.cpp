/*
 * Operations on model values that need more than a plain store: moving linked faders, loading
 * default equaliser bands and copying a channel. applyOutputLinks works on the MixerModel globals,
 * the others only on what the caller passes in.
 */
#include "share/ModelUtils.h"

#include "share/MixerModel.h"

#include <cmath>

void applyOutputLinks()
{
    using namespace MixerModel;
    // Main is the last output record, index 10, and the loop ends at 9, so the main fader is never
    // changed by its own links.
    const float mainFader = float(output[OutputCount - 1].fader);
    for (int i = 0; i < LinkableOutputs; ++i) {
        if (outputLinked[i] == 0)
            continue;
        float x = outputLinkRatio[i] * mainFader;
        // A ratio taken while the main fader was at 0 is inf or NaN; keep
        // the conversion to int defined.
        if (std::isnan(x) || x < 0)
            x = 0;
        // An infinite ratio with the main fader above 0 ends here at 250; with the fader at 0 the
        // product is NaN and was set to 0 above.
        if (x > FaderMax)
            x = FaderMax;
        // The fraction is cut off: ratio 0.75 with the main fader at 190 is 142.5 and stores 142.
        output[i].fader = int(x);
    }
}

namespace {
constexpr int Bands4Freq[4] = {60, 180, 755, 2055};
constexpr int Bands15Freq[15] = {20, 43, 80, 135, 180, 255, 348, 472, 655, 880, 1255, 1485, 1855, 2255, 2455};

void fill(int *gains, int *freqs, int *qs, const int *defaultFreqs, int count, int q)
{
    for (int i = 0; i < count; ++i) {
        gains[i] = EqGainZero;
        qs[i] = q;
        freqs[i] = defaultFreqs[i];
    }
}
}

// The count selects both the frequency table and the Q word, 6 for four bands and 10 for fifteen;
// each array must hold count entries.
void resetEqBands(int *gains, int *freqs, int *qs, int count)
{
    if (!gains || !freqs || !qs)
        return;
    if (count == 4)
        fill(gains, freqs, qs, Bands4Freq, 4, 6);
    else if (count == 15)
        fill(gains, freqs, qs, Bands15Freq, 15, 10);
}

namespace {
template <typename Record>
void copyKeepingStrip(const Record &source, Record &target)
{
    // The three words must be saved before the assignment, which overwrites the whole record,
    // meters included.
    const int mute = target.mute, pfl = target.pfl, fader = target.fader;
    target = source;
    target.mute = mute;
    target.pfl = pfl;
    target.fader = fader;
}
}

void copyChannelSettings(const InputChannelRecord &source, InputChannelRecord &target)
{
    copyKeepingStrip(source, target);
}

void copyChannelSettings(const OutputChannelRecord &source, OutputChannelRecord &target)
{
    copyKeepingStrip(source, target);
}

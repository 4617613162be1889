// The mixer model's values before any mixer has reported its own.
#include "mainwindow/MainWindow.h"

#include "share/MixerModel.h"

#include <algorithm>

namespace {

constexpr int DefaultFilterType = 1;
constexpr int DefaultEqQ = 3;
constexpr int DefaultFxParam = 20;
constexpr int DefaultGeqGain = 20;
constexpr int NoLinkPartner = 100;

// Band frequencies as step indices: inputs and effects use the first four
// or five; outputs step by 80 up to band 6, then by 200.
constexpr int InputEqFreq[5] = {50, 550, 1050, 1550, 2050};
// Counted from 0, entries 0 to 6 run from 50 to 530 and entries 7 to 14 from 730 to 2130.
constexpr int OutputEqFreq[15] = {50, 130, 210, 290, 370, 450, 530, 730,
                                  930, 1130, 1330, 1530, 1730, 1930, 2130};

// A template because the input, effect and output records are separate types that share these
// field names.
template <typename Record>
void setCommonWords(Record &r)
{
    r.mute = SwitchOn;
    r.pfl = SwitchOn;
    r.fader = 0;
    r.hpfFreq = 20;
    r.lpfFreq = FreqIndexMax;
    r.hpfType = DefaultFilterType;
    r.lpfType = DefaultFilterType;
    r.eqOn = 0;
}

// N is deduced from the table, but bands is not checked against it: it must not exceed N or the
// size of the record's own eq arrays.
template <typename Record, int N>
void setBands(Record &r, int bands, const int (&freq)[N])
{
    for (int b = 0; b < bands; ++b) {
        r.eqGain[b] = EqGainZero;
        r.eqQ[b] = DefaultEqQ;
        r.eqFreq[b] = freq[b];
    }
}

} // namespace

// Overwrites the shared static model in place, so it has to run before a mixer's values arrive; a
// later call would replace them with these defaults.
void MainWindow::writeModelStartValues()
{
    for (InputChannelRecord &r : MixerModel::input) {
        setCommonWords(r);
        setBands(r, 5, InputEqFreq);
        r.lowShelf = SwitchOn;
        r.highShelf = SwitchOn;
        r.compOn = 0;
        r.phase = 0;
        r.pan = PanCentre;
        std::fill(std::begin(r.auxPostFader), std::end(r.auxPostFader), 0);
        std::fill(std::begin(r.auxSend), std::end(r.auxSend), 0);
        r.routeL = 0;
        r.routeR = 0;
        std::fill(std::begin(r.routeSub), std::end(r.routeSub), 0);
        r.linkPartner = NoLinkPartner;
    }
    for (FxChannelRecord &r : MixerModel::fx) {
        setCommonWords(r);
        // Effects have four bands here, so the fifth entry of the shared table, 2050, is not used.
        setBands(r, 4, InputEqFreq);
        r.lowShelf = SwitchOn;
        r.highShelf = SwitchOn;
        std::fill(std::begin(r.auxSend), std::end(r.auxSend), 0);
        std::fill(std::begin(r.auxPostFader), std::end(r.auxPostFader), 0);
        r.mainSend = 0;
        std::fill(std::begin(r.fxParam), std::end(r.fxParam), DefaultFxParam);
        r.effectType = 1;
    }
    // Counts by index because the position gives the channel number: output i is channel FirstSub
    // + i, which is compared with Main below.
    for (int i = 0; i < MixerModel::OutputCount; ++i) {
        OutputChannelRecord &r = MixerModel::output[i];
        setCommonWords(r);
        r.balance = PanCentre;
        setBands(r, 15, OutputEqFreq);
        r.phase = 0;
        r.compOn = 0;
        // The main output has no routing of its own.
        if (MixerChannel::FirstSub + i != MixerChannel::Main) {
            r.routeL = 0;
            r.routeR = 0;
        }
    }
    std::fill(std::begin(MixerModel::outputLinked), std::end(MixerModel::outputLinked), 0);
    // Each row is taken by reference, so that the fill writes into the model itself.
    for (auto &eq : MixerModel::geqGain)
        std::fill(std::begin(eq), std::end(eq), DefaultGeqGain);
    std::fill(std::begin(MixerModel::geqInsert), std::end(MixerModel::geqInsert), 0);
}

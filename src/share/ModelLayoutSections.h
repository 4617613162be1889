#pragma once

#include "share/MixerModel.h"

// Sections of model words that the preset image and the state dump lay out
// alike. Each walker calls these where the section stands in its own layout;
// `op` is one of the operations of ByteLayout.h.
namespace modellayout {

constexpr int Inputs = MixerModel::InputCount; // 0-27
constexpr int FxSendInputs = MixerChannel::Digital + 1;   // 0-26 carry effect sends and pan
constexpr int GainInputs = MixerChannel::LastStereo + 1;   // 0-25 carry a gain
constexpr int PhantomInputs = MixerChannel::LastMono + 1;  // 0-23 carry phantom power
constexpr int Subs = 8;
constexpr int MainIndex = MixerModel::OutputCount - 1;
constexpr int InputBands = 4;
constexpr int OutputBands = 15;

// Gain, phantom power, aux sends, aux pre/post and input SUB routing.
template <class Op>
void walkInputSetup(Op &op)
{
    using namespace MixerModel;
    for (int i = 0; i < GainInputs; ++i)
        op.byte(input[i].gain);
    for (int i = 0; i < PhantomInputs; ++i)
        op.byte(input[i].phantom48v);
    for (int i = 0; i < Inputs; ++i) {
        op.byte(input[i].auxSend[0]);
        op.byte(input[i].auxSend[1]);
    }
    for (int f = 0; f < FxCount; ++f) {
        op.byte(fx[f].auxSend[0]);
        op.byte(fx[f].auxSend[1]);
    }
    for (int i = 0; i < Inputs; ++i) {
        op.byte(input[i].auxPostFader[0]);
        op.byte(input[i].auxPostFader[1]);
    }
    for (int f = 0; f < FxCount; ++f) {
        op.byte(fx[f].auxPostFader[0]);
        op.byte(fx[f].auxPostFader[1]);
    }
    for (int i = 0; i < Inputs; ++i)
        for (int k = 0; k < Subs; ++k)
            op.byte(input[i].routeSub[k]);
}

template <class Op>
void walkPans(Op &op)
{
    for (int i = 0; i < FxSendInputs; ++i)
        op.byte(MixerModel::input[i].pan);
}

template <class Op>
void walkCompressor(Op &op, OutputChannelRecord &r)
{
    op.byte(r.compThreshold);
    op.byte(r.compRatio);
    op.byte(r.compAttack);
    op.byte(r.compRelease);
    op.byte(r.compOn);
}

// Band gains of every graphic EQ, then their insert switches.
template <class Op>
void walkGraphicEqs(Op &op)
{
    using namespace MixerModel;
    for (int e = 0; e < GeqCount; ++e)
        for (int b = 0; b < GeqBands; ++b)
            op.byte(geqGain[e][b]);
    for (int e = 0; e < GeqCount; ++e)
        op.byte(geqInsert[e]);
}
}

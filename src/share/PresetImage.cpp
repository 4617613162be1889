/*
 * Turns the mixer model into a fixed run of bytes and back with one walk over the model's fields.
 * walkImage visits the fields in image order and hands them to op, which is a Writer when
 * building, a Reader when parsing and a Counter when measuring, so the three cannot disagree about
 * the layout. The order of the calls is the format: moving, adding or dropping one shifts what
 * follows it. The records belong to MixerModel itself, so a parse changes the current model
 * directly.
 */
#include "share/PresetImage.h"

#include "share/ByteLayout.h"
#include "share/DebugLog.h"
#include "share/MixerModel.h"
#include "share/ModelLayoutSections.h"

using namespace MixerModel;
using namespace modellayout;

namespace {
template <class Op>
void walkCutFilters(Op &op, int &hpfFreq, int &hpfType, int &lpfFreq, int &lpfType, int &eqOn)
{
    op.freq(hpfFreq);
    op.byte(hpfType);
    op.freq(lpfFreq);
    op.byte(lpfType);
    op.byte(eqOn);
}

// Gains, Qs and frequencies form separate runs: three bands give g0 g1 g2, q0 q1 q2, f0 f1 f2.
// Merging the loops would produce the interleaved order of the state dump instead.
template <class Op>
void walkImageBands(Op &op, int *gains, int *qs, int *freqs, int count)
{
    for (int k = 0; k < count; ++k)
        op.byte(gains[k]);
    for (int k = 0; k < count; ++k)
        op.byte(qs[k]);
    for (int k = 0; k < count; ++k)
        op.freq(freqs[k]);
}

template <class Op>
void walkImageInput(Op &op, InputChannelRecord &r)
{
    op.byte(r.fader);
    walkCutFilters(op, r.hpfFreq, r.hpfType, r.lpfFreq, r.lpfType, r.eqOn);
    walkImageBands(op, r.eqGain, r.eqQ, r.eqFreq, InputBands);
    op.byte(r.lowShelf);
    op.byte(r.highShelf);
    op.byte(r.gateThreshold);
    op.byte(r.gateAttack);
    op.byte(r.gateHold);
    op.byte(r.gateRelease);
    op.byte(r.gateOn);
    op.byte(r.compThreshold);
    op.byte(r.compRatio);
    op.byte(r.compAttack);
    op.byte(r.compRelease);
    op.byte(r.compOn);
    op.byte(r.delay);
    op.byte(r.phase);
}

template <class Op>
void walkImageFx(Op &op, FxChannelRecord &r)
{
    op.byte(r.fader);
    walkCutFilters(op, r.hpfFreq, r.hpfType, r.lpfFreq, r.lpfType, r.eqOn);
    walkImageBands(op, r.eqGain, r.eqQ, r.eqFreq, InputBands);
    op.byte(r.lowShelf);
    op.byte(r.highShelf);
}

// Offsets 0-67 of every output block.
template <class Op>
void walkOutputHead(Op &op, OutputChannelRecord &r)
{
    op.byte(r.fader);
    walkCutFilters(op, r.hpfFreq, r.hpfType, r.lpfFreq, r.lpfType, r.eqOn);
    walkImageBands(op, r.eqGain, r.eqQ, r.eqFreq, OutputBands);
}

template <class Op>
void walkImage(Op &op)
{
    walkInputSetup(op);
    // The bus is the outer loop, so bus 0 of the sending inputs comes first, then bus 1 and so on;
    // the state dump nests these loops the other way round.
    for (int bus = 0; bus < 4; ++bus)
        for (int i = 0; i < FxSendInputs; ++i)
            op.byte(input[i].fxSend[bus]);
    for (int i = 0; i < Inputs; ++i)
        op.byte(input[i].routeL);
    for (int f = 0; f < FxCount; ++f)
        op.byte(fx[f].mainSend);
    for (int o = 0; o < Subs; ++o)
        op.byte(output[o].routeL);
    for (int i = 0; i < Inputs; ++i)
        op.byte(input[i].routeR);
    op.pad(FxCount); // effect channels have no right-hand routing word
    for (int o = 0; o < Subs; ++o)
        op.byte(output[o].routeR);
    walkPans(op);

    for (int i = 0; i < Inputs; ++i)
        walkImageInput(op, input[i]);
    for (int f = 0; f < FxCount; ++f)
        walkImageFx(op, fx[f]);
    for (int o = 0; o < Subs; ++o) {
        OutputChannelRecord &r = output[o];
        walkOutputHead(op, r);
        walkCompressor(op, r);
        op.byte(r.delayL);
        op.byte(r.phase);
    }
    // The outputs between the subs and the main have neither compressor nor delay in the image,
    // unlike in the state dump, so their block is shorter.
    for (int o = Subs; o < MainIndex; ++o) {
        walkOutputHead(op, output[o]);
        op.byte(output[o].phase);
    }
    OutputChannelRecord &m = output[MainIndex];
    walkOutputHead(op, m);
    walkCompressor(op, m);
    op.byte(m.delayL);
    op.byte(m.delayR);
    op.byte(m.phase);
    op.byte(m.balance);

    for (int f = 0; f < FxCount; ++f)
        op.program(f);
    walkGraphicEqs(op);
}
}

QByteArray buildPresetImage()
{
    bytelayout::Writer writer;
    writer.out.reserve(PresetImageSize);
    walkImage(writer);
    K47M_DEBUG(lcPreset) << "size" << writer.out.size();
    return writer.out;
}

bool parsePresetImage(const QByteArray &image, QString *error)
{
    // The size is checked before the walk because the reader stores values as it goes, and nothing
    // would undo a half-read image.
    if (image.size() != PresetImageSize) {
        if (error)
            *error = QStringLiteral("preset image has %1 bytes, expected %2")
                         .arg(image.size())
                         .arg(PresetImageSize);
        return false;
    }
    bytelayout::Reader reader(image);
    walkImage(reader);
    return reader.ok();
}

int presetImageLayoutSize()
{
    bytelayout::Counter counter;
    walkImage(counter);
    return counter.size;
}

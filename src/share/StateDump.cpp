/*
 * Converts between the mixer's state dump and the model through a single field walk, walkDump,
 * which a Reader, a Writer or a Counter drives. It covers much of the same data as the preset
 * image but in another order and with extra fields such as mute and PFL, so a change to one walk
 * must not be copied blindly to the other. Sections common to both formats come from the shared
 * layout helpers, and a change there affects both.
 */
#include "share/StateDump.h"

#include "share/ByteLayout.h"
#include "share/MixerModel.h"
#include "share/ModelLayoutSections.h"

using namespace MixerModel;
using namespace modellayout;

namespace {
constexpr int IgnoredAfterPfl = 10;
constexpr int FxBlockTail = 12;

// The dump interleaves each band: gain, Q, frequency.
template <class Op>
void walkDumpBands(Op &op, int *gains, int *qs, int *freqs, int count)
{
    for (int k = 0; k < count; ++k) {
        op.byte(gains[k]);
        op.byte(qs[k]);
        op.freq(freqs[k]);
    }
}

// Both cut frequencies precede both cut types, whereas the preset image puts each type right
// behind its frequency. Record is a template parameter so that one body serves input, effect and
// output records, which share these field names.
template <class Op, class Record>
void walkChannelHead(Op &op, Record &r, int bands)
{
    op.byte(r.fader);
    op.freq(r.hpfFreq);
    op.freq(r.lpfFreq);
    op.byte(r.hpfType);
    op.byte(r.lpfType);
    op.byte(r.eqOn);
    walkDumpBands(op, r.eqGain, r.eqQ, r.eqFreq, bands);
}

// The compressor comes before the gate here; the preset image has them the other way round.
template <class Op>
void walkDumpInput(Op &op, InputChannelRecord &r)
{
    walkChannelHead(op, r, InputBands);
    op.byte(r.lowShelf);
    op.byte(r.highShelf);
    op.byte(r.compThreshold);
    op.byte(r.compRatio);
    op.byte(r.compAttack);
    op.byte(r.compRelease);
    op.byte(r.compOn);
    op.byte(r.gateThreshold);
    op.byte(r.gateAttack);
    op.byte(r.gateHold);
    op.byte(r.gateRelease);
    op.byte(r.gateOn);
    op.byte(r.delay);
    op.byte(r.phase);
}

template <class Op>
void walkDumpFx(Op &op, FxChannelRecord &r)
{
    walkChannelHead(op, r, InputBands);
    op.byte(r.lowShelf);
    op.byte(r.highShelf);
    // These positions have no model field, but they must be stepped over or the next block would
    // be read from the wrong offset.
    op.pad(FxBlockTail);
}

// Mute and PFL come for all 43 channels in channel order.
template <class Op>
void walkSwitches(Op &op, int InputChannelRecord::*in, int FxChannelRecord::*ef,
                  int OutputChannelRecord::*out)
{
    for (int i = 0; i < Inputs; ++i)
        op.byte(input[i].*in);
    for (int f = 0; f < FxCount; ++f)
        op.byte(fx[f].*ef);
    for (int o = 0; o < OutputCount; ++o)
        op.byte(output[o].*out);
}

template <class Op>
void walkDump(Op &op)
{
    op.byte(currentPreset);
    op.byte(footSwitch1);
    op.byte(footSwitch2);
    op.byte(mp3PlayMode);
    op.byte(recordDevice);
    op.byte(playDevice);
    // Pointers to members choose the switch, so the same three loops run once for mute and once
    // for PFL.
    walkSwitches(op, &InputChannelRecord::mute, &FxChannelRecord::mute, &OutputChannelRecord::mute);
    walkSwitches(op, &InputChannelRecord::pfl, &FxChannelRecord::pfl, &OutputChannelRecord::pfl);
    op.pad(IgnoredAfterPfl);

    walkInputSetup(op);
    for (int f = 0; f < FxCount; ++f)
        for (int k = 0; k < Subs; ++k)
            op.byte(fx[f].subSend[k]);
    for (int i = 0; i < FxSendInputs; ++i)
        for (int bus = 0; bus < 4; ++bus)
            op.byte(input[i].fxSend[bus]);
    walkPans(op);
    // Left and right routing alternate channel by channel, while the preset image lists the left
    // values of inputs, effects and subs before the right ones.
    for (int i = 0; i < Inputs; ++i) {
        op.byte(input[i].routeL);
        op.byte(input[i].routeR);
    }
    for (int f = 0; f < FxCount; ++f) {
        op.byte(fx[f].mainSend);
        op.pad(1); // effect channels have no right-hand routing word
    }
    for (int o = 0; o < Subs; ++o) {
        op.byte(output[o].routeL);
        op.byte(output[o].routeR);
    }
    walkGraphicEqs(op);

    for (int i = 0; i < Inputs; ++i)
        walkDumpInput(op, input[i]);
    for (int f = 0; f < FxCount; ++f)
        walkDumpFx(op, fx[f]);
    // SUB and AUX blocks share one layout in the dump.
    for (int o = 0; o < MainIndex; ++o) {
        OutputChannelRecord &r = output[o];
        walkChannelHead(op, r, OutputBands);
        walkCompressor(op, r);
        op.byte(r.delayL);
        op.byte(r.phase);
    }
    // The main block differs from the shared layout above: balance comes ahead of two delays,
    // where the others have a single delay.
    OutputChannelRecord &m = output[MainIndex];
    walkChannelHead(op, m, OutputBands);
    walkCompressor(op, m);
    op.byte(m.balance);
    op.byte(m.delayL);
    op.byte(m.delayR);
    op.byte(m.phase);

    for (int f = 0; f < FxCount; ++f)
        op.program(f);
}
}

bool parseStateDump(const QByteArray &dump, QString *error)
{
    // Only a short dump is refused, and before the walk, since reading stores straight into the
    // model. Extra bytes do no harm because the walk ends at the last known field.
    if (dump.size() < StateDumpSize) {
        if (error)
            *error = QStringLiteral("state dump has %1 bytes, expected %2")
                         .arg(dump.size())
                         .arg(StateDumpSize);
        return false;
    }
    bytelayout::Reader reader(dump);
    walkDump(reader);
    return reader.ok();
}

QByteArray buildStateDump()
{
    bytelayout::Writer writer;
    writer.out.reserve(StateDumpSize);
    walkDump(writer);
    return writer.out;
}

int stateDumpLayoutSize()
{
    bytelayout::Counter counter;
    walkDump(counter);
    return counter.size;
}

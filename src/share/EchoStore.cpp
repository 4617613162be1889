/*
 * Takes the body of one device report, writes its values into the global mixer model and returns
 * an outcome that tells the caller which parameters to announce or which part of the window to
 * refresh. The first byte picks the path: block reports fill many channels at once, completion
 * codes replay a copy or a reset on the model, and parameter echoes mostly run through a table
 * that maps an id and a channel kind to a word in the record. Lengths and indexes are checked
 * before the model is written, and a rejected report yields a default outcome. Apart from the
 * effect block, nothing is stored while the link is not connected.
 */
#include "share/EchoStore.h"

#include "share/CommandEncoder.h"
#include "share/EffectProgram.h"
#include "share/EffectProgramBlock.h"
#include "share/MixerModel.h"
#include "share/ModelUtils.h"

#include <algorithm>
#include <cstddef>

using namespace MixerModel;

namespace EchoStore {
namespace {
// Reply codes handled here.
constexpr int CodeBlock = 0xF2;
constexpr int CodeCopyDone = 0xF6;
constexpr int CodeEqResetDone = 0xFD;
constexpr int CodePlayer = 0xFE;
constexpr int PlayerMode = 0x04;
constexpr int BlockFaders = 0x01;
constexpr int BlockEqGains = 0x09;
constexpr int BlockFxSends = 0x11;
constexpr int BlockAuxSends = 0x14;
constexpr int BlockEffect = 0xA0;
// Echo ids that have no ParamId of their own on the sending side.
constexpr int EchoOutputLinks = 0x1B;
constexpr int EchoFootSwitch = 0x22;
constexpr int EchoGeqBand = 0x23;
constexpr int EchoGeqInsert = 0x24;
constexpr int EchoRecordDevice = 0x25;
constexpr int EchoPlayDevice = 0x26;
// The fader block and the signal it sends carry this system channel.
constexpr int AllChannels = 242;

// The cast keeps bytes above 127 positive, so 0xF2 compares as 242. There is no range check here;
// callers test the body's size first.
int u8(const QByteArray &b, int i) { return quint8(b.at(i)); }
// High byte first: 0x01 0x2C reads as 300.
int u16(const QByteArray &b, int i) { return (u8(b, i) << 8) | u8(b, i + 1); }

// Turns a field into its index in the record seen as an array of int. This holds only while the
// records consist of int-sized words; a field at byte 12 becomes word 3 with 4-byte ints.
#define K47M_WORD(Record, field) int(offsetof(Record, field) / sizeof(int))
#define INPUT_WORD(field) K47M_WORD(InputChannelRecord, field)
#define FX_WORD(field) K47M_WORD(FxChannelRecord, field)
#define OUTPUT_WORD(field) K47M_WORD(OutputChannelRecord, field)

// Where the value of an echo comes from and how many words it fills.
enum class Value {
    None,     // this kind of channel has no such parameter
    Byte2,    // one word from byte 2
    Byte3,    // one word from byte 3, byte 2 not used
    Sub,      // word + byte 2 (below subs) from byte 3
    Freq,     // one word from bytes 2-3, high byte first
    Four,     // four words from bytes 2-5
};

// For one channel kind, says where the value goes. For Value::Sub the word is the first of a run
// of subs words; a negative onlyChannel means that no single channel is singled out.
struct Target {
    Value value = Value::None;
    int word = 0;
    int subs = 0;
    int onlyChannel = -1; // the one channel of the kind that has the word
};

// One echo id with its target for inputs, effects and outputs. minLength counts the whole body, id
// and channel included; subInSignal tells whether byte 2 is an index to pass on in the
// announcement rather than a value.
struct EchoRow {
    int param;
    int minLength;
    bool subInSignal;
    Target in, fx, out;
};

Target byte2(int word, int only = -1) { return {Value::Byte2, word, 0, only}; }
Target byte3(int word) { return {Value::Byte3, word, 0, -1}; }
Target sub(int word, int subs) { return {Value::Sub, word, subs, -1}; }
Target freq(int word) { return {Value::Freq, word, 0, -1}; }
Target four(int word) { return {Value::Four, word, 0, -1}; }
const Target none{};

// The plain echoes of the three record kinds. The EQ band, the effect
// parameter and the graphic equaliser echoes are handled apart.
const EchoRow EchoRows[] = {
    {PidFader, 3, false, byte2(INPUT_WORD(fader)), byte2(FX_WORD(fader)), byte2(OUTPUT_WORD(fader))},
    {PidMute, 3, false, byte2(INPUT_WORD(mute)), byte2(FX_WORD(mute)), byte2(OUTPUT_WORD(mute))},
    {PidPfl, 3, false, byte2(INPUT_WORD(pfl)), byte2(FX_WORD(pfl)), byte2(OUTPUT_WORD(pfl))},
    {PidHpfFreq, 4, false, freq(INPUT_WORD(hpfFreq)), freq(FX_WORD(hpfFreq)), freq(OUTPUT_WORD(hpfFreq))},
    {PidLpfFreq, 4, false, freq(INPUT_WORD(lpfFreq)), freq(FX_WORD(lpfFreq)), freq(OUTPUT_WORD(lpfFreq))},
    {PidHpfType, 3, false, byte2(INPUT_WORD(hpfType)), byte2(FX_WORD(hpfType)), byte2(OUTPUT_WORD(hpfType))},
    {PidLpfType, 3, false, byte2(INPUT_WORD(lpfType)), byte2(FX_WORD(lpfType)), byte2(OUTPUT_WORD(lpfType))},
    {PidEqOn, 3, false, byte2(INPUT_WORD(eqOn)), byte2(FX_WORD(eqOn)), byte2(OUTPUT_WORD(eqOn))},
    {PidCompOn, 3, false, byte2(INPUT_WORD(compOn)), none, byte2(OUTPUT_WORD(compOn))},
    {PidCompValues, 6, false, four(INPUT_WORD(compThreshold)), none, four(OUTPUT_WORD(compThreshold))},
    {PidGateOn, 3, false, byte2(INPUT_WORD(gateOn)), none, none},
    {PidGateValues, 6, false, four(INPUT_WORD(gateThreshold)), none, none},
    {PidDelay, 4, true, byte3(INPUT_WORD(delay)), none, sub(OUTPUT_WORD(delayL), 2)},
    // Only the two shape words exist; sub 2-4 would reach the reserved words.
    {PidShelf, 4, true, sub(INPUT_WORD(lowShelf), 2), sub(FX_WORD(lowShelf), 2), none},
    {PidPan, 3, false, byte2(INPUT_WORD(pan)), none, byte2(OUTPUT_WORD(balance))},
    {PidFxSend, 4, true, sub(INPUT_WORD(fxSend), 4), none, none},
    {PidRouteMain, 4, true, sub(INPUT_WORD(routeL), 2), byte3(FX_WORD(mainSend)), sub(OUTPUT_WORD(routeL), 2)},
    {PidRouteSub, 4, true, sub(INPUT_WORD(routeSub), 8), sub(FX_WORD(subSend), 8), sub(OUTPUT_WORD(routeL), 2)},
    {PidAuxSend, 4, true, sub(INPUT_WORD(auxSend), 2), sub(FX_WORD(auxSend), 2), none},
    {PidAuxPrePost, 4, true, sub(INPUT_WORD(auxPostFader), 2), none, none},
    {PidPhantom, 3, false, byte2(INPUT_WORD(phantom48v)), none, none},
    {EchoFreqShift, 3, false, none, none, byte2(OUTPUT_WORD(freqShift))},
    {PidPhase, 3, false, byte2(INPUT_WORD(phase), MixerChannel::FxReturn), none, byte2(OUTPUT_WORD(phase))},
    {PidGain, 3, false, byte2(INPUT_WORD(gain)), none, none},
};

const EchoRow *findRow(int param)
{
    // A linear search is enough for this short table. Ids without a row, such as PidEqBand, give
    // null and must be handled before or dropped by the caller.
    for (const EchoRow &row : EchoRows) {
        if (row.param == param)
            return &row;
    }
    return nullptr;
}

// The record words of a channel 0-42 and which target of a row applies.
struct ChannelWords {
    int *words = nullptr;
    int count = 0;
};

ChannelWords wordsOf(int ch)
{
    if (MixerChannel::isInput(ch))
        return {recordWords(input[ch]), recordWordCount<InputChannelRecord>()};
    if (MixerChannel::isFx(ch))
        return {recordWords(fx[ch - MixerChannel::FirstFx]), recordWordCount<FxChannelRecord>()};
    if (MixerChannel::isOutput(ch))
        return {recordWords(output[ch - MixerChannel::FirstSub]), recordWordCount<OutputChannelRecord>()};
    // With no words and a count of 0, setWord turns every write for such a channel into nothing.
    return {};
}

const Target &targetOf(const EchoRow &row, int ch)
{
    if (MixerChannel::isInput(ch))
        return row.in;
    if (MixerChannel::isFx(ch))
        return row.fx;
    // Whatever is neither input nor effect counts as an output, so the channel must already be
    // known to be below MixerChannel::Count.
    return row.out;
}

// Gives the sub limit for a channel kind that has no target of its own, taken from the kinds that
// do. For PidShelf on an output this is 2, the limit of the inputs and effects.
int widestSubs(const EchoRow &row)
{
    int n = 0;
    for (const Target *t : {&row.in, &row.fx, &row.out}) {
        if (t->value == Value::Sub)
            n = std::max(n, t->subs);
    }
    return n;
}

void setWord(const ChannelWords &w, int index, int value)
{
    // Guards the record's end, since the word index is computed from a table entry plus a byte
    // that came from the device.
    if (index >= 0 && index < w.count)
        w.words[index] = value;
}

// False when the sub-index is outside what the row allows: the echo is
// dropped whole, so no page is told about a band or bus that does not exist.
bool storeEcho(const EchoRow &row, const QByteArray &body, int ch)
{
    const Target &t = targetOf(row, ch);
    const int s = u8(body, 2);
    // Nothing is stored for this kind, but true still lets the echo be announced. Only an index
    // beyond the widest kind is refused: PidShelf on an output passes with sub 1 and is dropped
    // with sub 2.
    if (t.value == Value::None) {
        const int subs = widestSubs(row);
        return !(row.subInSignal && subs > 0 && s >= subs);
    }
    // The limit is that of the channel's own kind: PidRouteSub with sub 5 is stored for an input,
    // which allows 8, but dropped for an output, which allows 2.
    if (t.value == Value::Sub && s >= t.subs)
        return false;
    // The echo is accepted and announced although this channel has no such word, as with PidPhase
    // on an input other than MixerChannel::FxReturn.
    if (t.onlyChannel >= 0 && ch != t.onlyChannel)
        return true;
    const ChannelWords w = wordsOf(ch);
    switch (t.value) {
    case Value::None:
        break;
    case Value::Byte2:
        setWord(w, t.word, s);
        break;
    case Value::Byte3:
        setWord(w, t.word, u8(body, 3));
        break;
    case Value::Sub:
        // Byte 2 is the offset and byte 3 the value: PidAuxSend with bytes 1 and 90 writes 90 to
        // auxSend[1].
        setWord(w, t.word + s, u8(body, 3));
        break;
    case Value::Freq:
        setWord(w, t.word, u16(body, 2));
        break;
    // Bytes 2-5 land in four consecutive words from the threshold on, so the order of those fields
    // in the record has to match the order on the wire.
    case Value::Four:
        for (int i = 0; i < 4; ++i)
            setWord(w, t.word + i, u8(body, 2 + i));
        break;
    }
    return true;
}

EchoOutcome announce(int param, int channel, int sub)
{
    EchoOutcome out;
    out.announcements.append({param, channel, sub});
    return out;
}

// Fader links run from the main fader; only the outputs below count follow.
void applyLinksBelow(int count)
{
    // All linkable faders are saved before applyOutputLinks runs, and those from count up are put
    // back afterwards, which undoes whatever the links did to them.
    int kept[LinkableOutputs];
    for (int i = 0; i < LinkableOutputs; ++i)
        kept[i] = output[i].fader;
    applyOutputLinks();
    for (int i = count; i < LinkableOutputs; ++i)
        output[i].fader = kept[i];
}

EchoOutcome eqBandEcho(const QByteArray &body, int ch)
{
    // Seven bytes are needed: id, channel, band, gain, Q and the two frequency bytes.
    if (body.size() < 7)
        return {};
    const int band = u8(body, 2);
    int *gain, *q, *freq;
    int bands;
    if (MixerChannel::isInput(ch)) {
        gain = input[ch].eqGain, q = input[ch].eqQ, freq = input[ch].eqFreq, bands = 5;
    } else if (MixerChannel::isFx(ch)) {
        FxChannelRecord &r = fx[ch - MixerChannel::FirstFx];
        gain = r.eqGain, q = r.eqQ, freq = r.eqFreq, bands = 5;
    } else {
        OutputChannelRecord &r = output[ch - MixerChannel::FirstSub];
        gain = r.eqGain, q = r.eqQ, freq = r.eqFreq, bands = 15;
    }
    // Band 5 is refused for inputs and effects, which have 0-4, but valid for an output, which has
    // 0-14. Without this test the writes below would leave the arrays.
    if (band >= bands)
        return {};
    gain[band] = u8(body, 3);
    q[band] = u8(body, 4);
    freq[band] = u16(body, 5);
    return announce(PidEqBand, ch, band);
}

// [20][ch][not read][slot][value]: the slot names a word through the
// program group of the processor's current effect type.
EchoOutcome effectParamEcho(const QByteArray &body, int ch)
{
    if (body.size() < 5)
        return {};
    if (MixerChannel::isFx(ch)) {
        const int f = ch - MixerChannel::FirstFx;
        // The slot is resolved with the effect type the model holds now, so that type has to be up
        // to date before parameter echoes arrive. A negative result means that the slot names no
        // word; the echo is then announced without being stored.
        const int n = EffectProgram::slotParam(f, fx[f].effectType, u8(body, 3));
        if (n >= 0)
            fx[f].fxParam[n] = u8(body, 4);
    }
    return announce(PidEffectParam, ch, 0);
}

bool isGeq(int ch) { return ch >= MixerChannel::FirstGeq && ch <= MixerChannel::LastGeq; }

EchoOutcome geqEcho(const QByteArray &body, int ch)
{
    const int param = u8(body, 0);
    if (!isGeq(ch))
        return {};
    const int g = ch - MixerChannel::FirstGeq;
    const int s = u8(body, 2);
    // A band echo carries the band in byte 2 and its gain in byte 3. An insert echo has no index,
    // so byte 2 is the state itself and also travels as the announcement's sub value.
    if (param == EchoGeqBand) {
        if (body.size() < 4 || s >= GeqBands)
            return {};
        geqGain[g][s] = u8(body, 3);
    } else {
        geqInsert[g] = s;
    }
    return announce(param, ch, s);
}

EchoOutcome menuEcho(const QByteArray &body)
{
    EchoOutcome out;
    if (body.size() < 2)
        return {};
    switch (u8(body, 0)) {
    case EchoOutputLinks:
        // The flags start at byte 2, one per linkable output, and byte 1 is not read. Only the
        // flags change here; the faders are not brought in line until a later fader report.
        if (body.size() < 2 + LinkableOutputs)
            return {};
        for (int i = 0; i < LinkableOutputs; ++i)
            outputLinked[i] = u8(body, 2 + i);
        out.refresh = EchoOutcome::OutputLinkMenu;
        return out;
    case EchoFootSwitch: {
        if (body.size() < 3)
            return {};
        const int ch = u8(body, 1);
        // Byte 1 is a channel that selects the pedal: below FootSwitch2 it is the first, from
        // there to LastFx the second. A higher channel stores nothing and asks for no refresh.
        if (ch < MixerChannel::FootSwitch2) {
            footSwitch1 = u8(body, 2);
            out.refresh = EchoOutcome::FootSwitch1Mark;
        } else if (ch <= MixerChannel::LastFx) {
            footSwitch2 = u8(body, 2);
            out.refresh = EchoOutcome::FootSwitch2Mark;
        }
        return out;
    }
    case EchoRecordDevice:
        // The device travels in byte 1, as in the command that sets it.
        recordDevice = u8(body, 1);
        out.refresh = EchoOutcome::RecordDeviceMark;
        return out;
    case EchoPlayDevice:
        playDevice = u8(body, 1);
        out.refresh = EchoOutcome::PlayDeviceMark;
        return out;
    }
    return {};
}

EchoOutcome parameterEcho(const QByteArray &body)
{
    const int param = u8(body, 0);
    // These go first because a device echo may be only two bytes long, which the three-byte test
    // below would drop.
    if (param == EchoOutputLinks || param == EchoFootSwitch || param == EchoRecordDevice
        || param == EchoPlayDevice)
        return menuEcho(body);
    if (body.size() < 3)
        return {};
    const int ch = u8(body, 1);
    // The graphic equalisers have a channel range of their own, checked in geqEcho, so they must
    // branch off before the limit for record channels applies.
    if (param == EchoGeqBand || param == EchoGeqInsert)
        return geqEcho(body, ch);
    // The record echoes name a channel 0-42; anything else is not ours.
    if (ch >= MixerChannel::Count)
        return {};
    if (param == PidEqBand)
        return eqBandEcho(body, ch);
    if (param == PidEffectParam)
        return effectParamEcho(body, ch);
    const EchoRow *row = findRow(param);
    if (!row || body.size() < row->minLength)
        return {};
    if (!storeEcho(*row, body, ch))
        return {};
    // The links run after the new fader value is stored, so that they work from it. Outputs moved
    // this way get no announcement of their own; only the echoed channel is named.
    if (param == PidFader)
        applyOutputLinks();
    // Where byte 2 is a value, 0 is passed instead. Otherwise a fader echo of 80 would look like
    // sub-index 80.
    return announce(param, ch, row->subInSignal ? u8(body, 2) : 0);
}

EchoOutcome faderBlock(const QByteArray &body)
{
    // F2 01 00, then one fader per channel 0-42.
    if (body.size() < 3 + MixerChannel::Count || u8(body, 2) != 0)
        return {};
    // The channel number is also the offset behind the three leading bytes, so the first effect,
    // channel 28, is read from byte 31. The complete block takes 46 bytes.
    for (int ch = 0; ch < MixerChannel::Count; ++ch) {
        const int v = u8(body, 3 + ch);
        if (MixerChannel::isInput(ch))
            input[ch].fader = v;
        else if (MixerChannel::isFx(ch))
            fx[ch - MixerChannel::FirstFx].fader = v;
        else
            output[ch - MixerChannel::FirstSub].fader = v;
    }
    // The block carries the aux faders as they are; only groups follow.
    applyLinksBelow(MixerChannel::LastSub - MixerChannel::FirstSub + 1);
    // One announcement under the system channel stands for all 43 faders.
    return announce(PidFader, AllChannels, 0);
}

EchoOutcome eqGainBlock(const QByteArray &body)
{
    // F2 09 ch flag, then the band gains when the flag is 1.
    if (body.size() < 4)
        return {};
    const int ch = u8(body, 2);
    if (ch >= MixerChannel::Count)
        return {};
    // Without the flag no gains follow and the model stays as it is, but the channel's band 0 is
    // still announced.
    if (u8(body, 3) != 1)
        return announce(PidEqBand, ch, 0);
    int *gains;
    int bands;
    if (MixerChannel::isInput(ch))
        gains = input[ch].eqGain, bands = 5;
    else if (MixerChannel::isFx(ch))
        gains = fx[ch - MixerChannel::FirstFx].eqGain, bands = 5;
    else
        gains = output[ch - MixerChannel::FirstSub].eqGain, bands = 15;
    // The length depends on the channel kind: 9 bytes for an input or effect and 19 for an output.
    // It is tested before the first write, so a short block changes nothing.
    if (body.size() < 4 + bands)
        return {};
    EchoOutcome out;
    // Each band gets its own announcement, so an output yields 15 in the order of its bands.
    for (int b = 0; b < bands; ++b) {
        gains[b] = u8(body, 4 + b);
        out.announcements.append({PidEqBand, ch, b});
    }
    return out;
}

EchoOutcome fxSendBlock(const QByteArray &body)
{
    // F2 11 bus, then the send of inputs 0-15.
    constexpr int Inputs = 16;
    if (body.size() < 3 + Inputs)
        return {};
    const int bus = u8(body, 2);
    if (bus >= 4)
        return {};
    // The block is a column, one bus across sixteen inputs; sends of higher inputs keep their
    // values.
    for (int ch = 0; ch < Inputs; ++ch)
        input[ch].fxSend[bus] = u8(body, 3 + ch);
    // Channel and sub are fixed at 0 whichever bus was filled, so they do not tell the receiver
    // where the change was.
    return announce(PidFxSend, 0, 0);
}

EchoOutcome auxSendBlock(const QByteArray &body)
{
    // F2 14 aux, then the send of inputs 0-27 and effects 28-31.
    if (body.size() < 3 + InputCount + FxCount)
        return {};
    const int aux = u8(body, 2);
    if (aux >= 2)
        return {};
    for (int ch = 0; ch < InputCount; ++ch)
        input[ch].auxSend[aux] = u8(body, 3 + ch);
    // The effects follow the 28 inputs directly, which puts the first effect's send in byte 31.
    for (int f = 0; f < FxCount; ++f)
        fx[f].auxSend[aux] = u8(body, 3 + InputCount + f);
    return announce(PidAuxSend, 0, 0);
}

EchoOutcome effectBlock(const QByteArray &body)
{
    // F2 A0 .. ch, then the program block. The window is restored whatever
    // arrived, so a garbled block cannot leave it disabled.
    EchoOutcome out;
    // Set before any test, so that each early return below still asks for the refresh.
    out.refresh = EchoOutcome::EffectBlock;
    if (body.size() < EffectBlockSize)
        return out;
    const int ch = u8(body, 3);
    if (!MixerChannel::isFx(ch))
        return out;
    // The program data starts after the code, the kind, one byte that is not read and the channel.
    // It is read as unsigned so that bytes above 127 do not turn negative.
    const auto *block = reinterpret_cast<const unsigned char *>(body.constData()) + 4;
    EffectProgramBlock::read(ch - MixerChannel::FirstFx, block);
    out.channel = ch;
    // Set only once the block is in the model, which lets the caller tell new data from a bare
    // refresh.
    out.stored = true;
    return out;
}

EchoOutcome block(const QByteArray &body, bool connected)
{
    if (body.size() < 2)
        return {};
    const int kind = u8(body, 1);
    // Comes before the connection test, so an effect block is handled and its refresh requested
    // even while not connected.
    if (kind == BlockEffect)
        return effectBlock(body);
    if (!connected)
        return {};
    switch (kind) {
    case BlockFaders: return faderBlock(body);
    case BlockEqGains: return eqGainBlock(body);
    case BlockFxSends: return fxSendBlock(body);
    case BlockAuxSends: return auxSendBlock(body);
    }
    return {};
}

EchoOutcome copyDone(const QByteArray &body)
{
    if (body.size() < 3)
        return {};
    const int source = u8(body, 1);
    const int target = u8(body, 2);
    // The report names only the two channels, so the copy is made between the model's own records,
    // with whatever the source holds at this moment. A mono input may go to any input and a group
    // to any output; a pair that mixes the kinds is ignored.
    if (source <= MixerChannel::LastMono && MixerChannel::isInput(target)) {
        copyChannelSettings(input[source], input[target]);
    } else if (source >= MixerChannel::FirstSub && source <= MixerChannel::LastSub
               && MixerChannel::isOutput(target)) {
        copyChannelSettings(output[source - MixerChannel::FirstSub], output[target - MixerChannel::FirstSub]);
    } else {
        return {};
    }
    EchoOutcome out;
    out.refresh = EchoOutcome::ChannelCopied;
    out.channel = target;
    return out;
}

EchoOutcome eqResetDone(const QByteArray &body)
{
    if (body.size() < 2)
        return {};
    const int ch = u8(body, 1);
    if (MixerChannel::isInput(ch)) {
        InputChannelRecord &r = input[ch];
        // The arrays go in as gain, frequency, Q, not in the gain, Q, frequency order of the band
        // echo.
        resetEqBands(r.eqGain, r.eqFreq, r.eqQ, 4);
    } else if (MixerChannel::isFx(ch)) {
        FxChannelRecord &r = fx[ch - MixerChannel::FirstFx];
        resetEqBands(r.eqGain, r.eqFreq, r.eqQ, 4);
    } else if (MixerChannel::isOutput(ch)) {
        OutputChannelRecord &r = output[ch - MixerChannel::FirstSub];
        resetEqBands(r.eqGain, r.eqFreq, r.eqQ, 15);
    } else {
        return {};
    }
    EchoOutcome out;
    out.refresh = EchoOutcome::EqReset;
    out.channel = ch;
    return out;
}

EchoOutcome playerMode(const QByteArray &body)
{
    // Of the player reports only the form FE 04 mode is taken; the others change nothing.
    if (body.size() < 3 || u8(body, 1) != PlayerMode)
        return {};
    mp3PlayMode = u8(body, 2);
    EchoOutcome out;
    out.refresh = EchoOutcome::PlayMode;
    return out;
}

#undef INPUT_WORD
#undef FX_WORD
#undef OUTPUT_WORD
#undef K47M_WORD

// Accepts 1-25, 27, 32 and 34-38. PidFreqShift, 43, is left out because the mixer reports that
// value under 23.
bool isEchoId(int code)
{
    return (code >= PidFader && code <= PidGain) || code == EchoOutputLinks || code == PidEffectParam
        || (code >= EchoFootSwitch && code <= EchoPlayDevice);
}
}

EchoOutcome store(const QByteArray &body, bool connected)
{
    // Must come first, as the code is read from byte 0 without a further check.
    if (body.isEmpty())
        return {};
    const int code = u8(body, 0);
    if (code == CodeBlock)
        return block(body, connected);
    // Completion codes, player reports and parameter echoes that arrive before the link is up are
    // dropped here and leave the model untouched.
    if (!connected)
        return {};
    switch (code) {
    case CodeCopyDone: return copyDone(body);
    case CodeEqResetDone: return eqResetDone(body);
    case CodePlayer: return playerMode(body);
    }
    if (isEchoId(code))
        return parameterEcho(body);
    return {};
}
}

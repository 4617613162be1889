/*
 * Turns a command type and its arguments into the bytes of one frame. encodeCommand steps the
 * frame sequence, then its switch picks a helper that finds the channel's record, reads the word
 * and passes it to a frame builder. Where the value comes from the model, the caller must have
 * stored it there first; commands such as CmdGeqBand and CmdFxParam carry it in their arguments
 * instead. An empty array stands for no frame: an unknown type, a channel whose record lacks the
 * word, or a sub-index that fails a helper's range test.
 */
#include "share/CommandEncoder.h"

#include "share/DeviceFrame.h"
#include "share/MixerModel.h"

#include <optional>

using namespace MixerModel;
using MixerChannel::isFx;
using MixerChannel::isInput;
using MixerChannel::isOutput;

namespace {

// A model word for the channel's record, when the record has one.
using Word = std::optional<int>;

// Picks the record by the channel's range and lets the matching callable read the field. Inputs
// are indexed by the channel itself, effects and outputs by their distance from FirstFx and
// FirstSub. A channel in no range yields no word, which the paramWord family turns into an empty
// array.
template <typename InputField, typename FxField, typename OutputField>
Word wordOf(int ch, InputField in, FxField fxw, OutputField out)
{
    if (isInput(ch))
        return in(input[ch]);
    if (isFx(ch))
        return fxw(fx[ch - MixerChannel::FirstFx]);
    if (isOutput(ch))
        return out(output[ch - MixerChannel::FirstSub]);
    return std::nullopt;
}

// The same word name in all three records (mute, pfl, fader, filters, eqOn).
#define K47M_ANY_RECORD(field) \
    wordOf(channel, [](const InputChannelRecord &r) { return Word(r.field); }, \
           [](const FxChannelRecord &r) { return Word(r.field); }, \
           [](const OutputChannelRecord &r) { return Word(r.field); })

char lo(int v) { return char(v & 0xFF); }
char hi16(int v) { return char((v >> 8) & 0xFF); }

// Each value is cut to its low byte, so 300 would go out as 44. A wider word has to be split
// first, as paramFreq does.
QByteArray param(int channel, int id, std::initializer_list<int> data)
{
    QByteArray bytes;
    for (int d : data)
        bytes.append(lo(d));
    return buildParamFrame(bytes.size(), channel, id, bytes.constData());
}

QByteArray paramWord(int channel, int id, Word w)
{
    return w ? param(channel, id, {*w}) : QByteArray();
}

QByteArray paramFreq(int channel, int id, Word w)
{
    // High byte first: 1000 is 0x03E8 and goes out as 3, 232. The second entry is the whole word,
    // which param cuts to its low byte.
    return w ? param(channel, id, {int(quint8(hi16(*w))), *w}) : QByteArray();
}

QByteArray paramSub(int channel, int id, int sub, Word w)
{
    return w ? param(channel, id, {sub, *w}) : QByteArray();
}

// No channel or id is passed to the builder separately, as param does; a command that needs them
// lists them in the body, in its own order.
QByteArray plain(std::initializer_list<int> body)
{
    QByteArray bytes;
    for (int d : body)
        bytes.append(lo(d));
    return buildFrame(bytes.size(), bytes.constData());
}

bool inRange(int v, int size) { return v >= 0 && v < size; }

QByteArray systemRequest(int channel, int a, int b)
{
    // The channel decides where a goes: after 240, but before 247. For 242, b selects the form: 0
    // makes a the parameter id, 160 makes it the last data byte under id 0xFF, and another b gives
    // no frame.
    switch (channel) {
    case 247:
        return plain({a, channel});
    case 240:
        return plain({channel, a});
    case 242:
        if (b == 0)
            return param(channel, a, {0});
        if (b == 160)
            return param(channel, 0xFF, {0xA0, 0x00, a});
        return {};
    default:
        return {};
    }
}

QByteArray presetUpload(int channel)
{
    QByteArray body;
    body.append(lo(channel));
    body.append(char(0));
    body.append(presetImage);
    // This calls frame::wrap directly and so supplies the sequence number itself. encodeCommand
    // has already stepped it, and the cast keeps the low eight bits.
    return frame::wrap(quint8(frameSequence()), body);
}

QByteArray meterStreamStart(int channel, int a)
{
    QByteArray body;
    body.append(lo(channel));
    body.append(lo(a));
    // Carries the fixed sequence number 0, although encodeCommand steps the counter for this
    // command too.
    return frame::wrap(0, body);
}

QByteArray eqBand(int channel, int band)
{
    const int *q = nullptr, *g = nullptr, *f = nullptr;
    // Stays zero for a channel in no range, so the range test below fails for every band and
    // returns before the null pointers are read.
    int bands = 0;
    if (isInput(channel)) {
        InputChannelRecord &r = input[channel];
        q = r.eqQ; g = r.eqGain; f = r.eqFreq; bands = 5;
    } else if (isFx(channel)) {
        FxChannelRecord &r = fx[channel - MixerChannel::FirstFx];
        q = r.eqQ; g = r.eqGain; f = r.eqFreq; bands = 5;
    } else if (isOutput(channel)) {
        OutputChannelRecord &r = output[channel - MixerChannel::FirstSub];
        q = r.eqQ; g = r.eqGain; f = r.eqFreq; bands = 15;
    }
    if (!inRange(band, bands))
        return {};
    // The order is Q, gain, then the frequency with its high byte first; the band number travels
    // outside these four bytes.
    const char data[4] = {lo(q[band]), lo(g[band]), hi16(f[band]), lo(f[band])};
    return buildEqBandFrame(4, channel, PidEqBand, band, data);
}

Word inputOnly(int channel, int lastChannel, int InputChannelRecord::*field)
{
    // lastChannel is inclusive and differs by command: phantom power stops at LastMono, while gain
    // and the gate switch reach FxReturn.
    if (channel >= 0 && channel <= lastChannel)
        return input[channel].*field;
    return std::nullopt;
}

// Compressor words live in the input record and in groups and main.
Word compWord(int channel, int InputChannelRecord::*in, int OutputChannelRecord::*out)
{
    if (isInput(channel))
        return input[channel].*in;
    if ((channel >= MixerChannel::FirstSub && channel <= MixerChannel::LastSub)
        || channel == MixerChannel::Main)
        return output[channel - MixerChannel::FirstSub].*out;
    return std::nullopt;
}

QByteArray compValues(int channel)
{
    // Whether compWord finds a word depends on the channel alone, so once the threshold is there
    // the three dereferences below have a value too.
    const Word t = compWord(channel, &InputChannelRecord::compThreshold, &OutputChannelRecord::compThreshold);
    if (!t)
        return {};
    return param(channel, PidCompValues,
                 {*t,
                  *compWord(channel, &InputChannelRecord::compRatio, &OutputChannelRecord::compRatio),
                  *compWord(channel, &InputChannelRecord::compAttack, &OutputChannelRecord::compAttack),
                  *compWord(channel, &InputChannelRecord::compRelease, &OutputChannelRecord::compRelease)});
}

QByteArray gateValues(int channel)
{
    if (!isInput(channel))
        return {};
    const InputChannelRecord &r = input[channel];
    // All four gate values travel together, so a change to one sends the other three again from
    // the record.
    return param(channel, PidGateValues, {r.gateThreshold, r.gateAttack, r.gateHold, r.gateRelease});
}

QByteArray delay(int channel, int a)
{
    // Inputs up to LastMono have a single delay word, and a is sent along without choosing it. For
    // outputs a does choose: 0 takes delayL, any other value delayR.
    if (channel >= 0 && channel <= MixerChannel::LastMono)
        return param(channel, PidDelay, {a, input[channel].delay});
    if (isOutput(channel)) {
        const OutputChannelRecord &r = output[channel - MixerChannel::FirstSub];
        return param(channel, PidDelay, {a, a == 0 ? r.delayL : r.delayR});
    }
    return {};
}

QByteArray phase(int channel)
{
    // FxReturn is the one input channel with a phase frame; it is read from the input array by its
    // own number.
    if (channel == MixerChannel::FxReturn)
        return param(channel, PidPhase, {input[channel].phase});
    if (isOutput(channel))
        return param(channel, PidPhase, {output[channel - MixerChannel::FirstSub].phase});
    return {};
}

QByteArray pan(int channel)
{
    if (channel >= 0 && channel <= MixerChannel::Digital)
        return param(channel, PidPan, {input[channel].pan});
    // The main bus sends its balance under the same parameter id as an input's pan.
    if (channel == MixerChannel::Main)
        return param(channel, PidPan, {output[MixerChannel::Main - MixerChannel::FirstSub].balance});
    return {};
}

QByteArray shelf(int channel, int sub)
{
    Word w;
    // A sub of 0 means the low shelf and any other value the high one, and sub itself is sent
    // before the word. An output channel leaves w empty, so no frame results.
    if (isInput(channel))
        w = sub ? input[channel].highShelf : input[channel].lowShelf;
    else if (isFx(channel))
        w = sub ? fx[channel - MixerChannel::FirstFx].highShelf : fx[channel - MixerChannel::FirstFx].lowShelf;
    return paramSub(channel, PidShelf, sub, w);
}

bool isBus(int channel) { return channel >= MixerChannel::FirstSub && channel <= MixerChannel::LastAux; }

QByteArray routeLeft(int channel, int a)
{
    Word w;
    if (isInput(channel))
        w = input[channel].routeL;
    else if (isFx(channel))
        w = fx[channel - MixerChannel::FirstFx].mainSend;
    else if (isBus(channel))
        w = output[channel - MixerChannel::FirstSub].routeL;
    // routeRight sends under this same id, so a is what tells the two sides apart in the frame. It
    // does not affect which word is read, and the caller must pass the one that fits.
    return paramSub(channel, PidRouteMain, a, w);
}

QByteArray routeRight(int channel, int a)
{
    // Effects have no branch here: their main routing is the single word mainSend, which goes out
    // through routeLeft.
    Word w;
    if (isInput(channel))
        w = input[channel].routeR;
    else if (isBus(channel))
        w = output[channel - MixerChannel::FirstSub].routeR;
    return paramSub(channel, PidRouteMain, a, w);
}

// Per-sub-index words of inputs and effects (aux sends, pre/post, SUB routing).
QByteArray inputOrFxArray(int channel, int id, int a, int size,
                          const int *(*inWords)(const InputChannelRecord &),
                          const int *(*fxWords)(const FxChannelRecord &))
{
    // Tested before either array is indexed. The size comes from the caller and must not exceed
    // the array in either record.
    if (!inRange(a, size))
        return {};
    if (isInput(channel))
        return param(channel, id, {a, inWords(input[channel])[a]});
    if (isFx(channel))
        return param(channel, id, {a, fxWords(fx[channel - MixerChannel::FirstFx])[a]});
    return {};
}

QByteArray fxSend(int channel, int a)
{
    if (!isInput(channel) || !inRange(a, 4))
        return {};
    return param(channel, PidFxSend, {a, input[channel].fxSend[a]});
}

QByteArray footSwitch(int channel)
{
    // Each foot switch is a channel of its own with a separate model variable; both use one
    // parameter id.
    if (channel == MixerChannel::FootSwitch1)
        return param(channel, PidFootSwitch, {footSwitch1});
    if (channel == MixerChannel::FootSwitch2)
        return param(channel, PidFootSwitch, {footSwitch2});
    return {};
}

QByteArray effectWord(int channel, int FxChannelRecord::*field)
{
    if (!isFx(channel))
        return {};
    // The user program and the effect type share this id, so the frame differs only in the value
    // read through field.
    return param(channel, PidEffectProgram, {fx[channel - MixerChannel::FirstFx].*field});
}

QByteArray storeEffect(int channel, int a)
{
    if (!isFx(channel))
        return {};
    const char data[2] = {lo(channel), lo(a)};
    return buildCodeFrame(2, 0x21, data);
}

QByteArray outputLink(int a)
{
    if (!inRange(a, LinkableOutputs))
        return {};
    // The output index a takes the channel's place in the frame, and the channel given to
    // encodeCommand is not used.
    return param(a, PidOutputLink, {outputLinked[a]});
}

} // namespace

QByteArray encodeCommand(int type, int channel, int a, int b)
{
    // Stepped before the switch, so a call that ends in an empty array uses up a sequence number
    // as well.
    nextFrameSequence();
    // The masked value is for places where the channel is just a byte of the frame. Helpers that
    // look up records get the full number, so 256 reaches their range tests as 256 and not as 0.
    const int c = channel & 0xFF;

    switch (type) {
    case CmdSystem: return systemRequest(c, a, b);
    // The channel to reset comes from the model's selectedChannel; the channel argument only fills
    // the first byte.
    case CmdEqReset: return plain({c, selectedChannel});
    case CmdHeartbeat: return plain({c});
    case CmdSpareRequest: return param(c, 0xFF, {0});
    case CmdPresetUpload: return presetUpload(c);
    case CmdPresetRecall: return plain({c, 0x01, a});
    case CmdPresetStore: return plain({c, 0x00, a});
    case CmdMeterStart: return meterStreamStart(c, a);
    // K47M_ANY_RECORD uses the name channel from the surrounding scope, so it works only where a
    // variable of that name exists.
    case CmdMute: return paramWord(channel, PidMute, K47M_ANY_RECORD(mute));
    case CmdPfl: return paramWord(channel, PidPfl, K47M_ANY_RECORD(pfl));
    case CmdFader: return paramWord(channel, PidFader, K47M_ANY_RECORD(fader));
    case CmdEqBand: return eqBand(channel, a);
    case CmdEqOn: return paramWord(channel, PidEqOn, K47M_ANY_RECORD(eqOn));
    case CmdGateValues: return gateValues(channel);
    case CmdGateOn: return paramWord(channel, PidGateOn, inputOnly(channel, MixerChannel::FxReturn, &InputChannelRecord::gateOn));
    case CmdCompValues: return compValues(channel);
    case CmdCompOn:
        return paramWord(channel, PidCompOn, compWord(channel, &InputChannelRecord::compOn, &OutputChannelRecord::compOn));
    case CmdLpfFreq: return paramFreq(channel, PidLpfFreq, K47M_ANY_RECORD(lpfFreq));
    case CmdHpfFreq: return paramFreq(channel, PidHpfFreq, K47M_ANY_RECORD(hpfFreq));
    case CmdGeqInsert: return param(c, PidGeqInsert, {a});
    // The caller counts the equalisers from 1.
    case CmdGeqBand: return param(channel + MixerChannel::FirstGeq - 1, PidGeqBand, {a, b});
    case CmdCopyChannel: {
        // Here the channel argument serves as the frame's code, and the data pairs the selected
        // channel with a.
        const char data[2] = {lo(selectedChannel), lo(a)};
        return buildCodeFrame(2, c, data);
    }
    case CmdLpfType: return paramWord(channel, PidLpfType, K47M_ANY_RECORD(lpfType));
    case CmdHpfType: return paramWord(channel, PidHpfType, K47M_ANY_RECORD(hpfType));
    case CmdGain: return paramWord(channel, PidGain, inputOnly(channel, MixerChannel::FxReturn, &InputChannelRecord::gain));
    case CmdDelay: return delay(channel, a);
    case CmdPhase: return phase(channel);
    case CmdPan: return pan(channel);
    case CmdPhantom: return paramWord(channel, PidPhantom, inputOnly(channel, MixerChannel::LastMono, &InputChannelRecord::phantom48v));
    case CmdHighShelf: return shelf(channel, 1);
    case CmdLowShelf: return shelf(channel, 0);
    case CmdRouteL: return routeLeft(channel, a);
    // Both a and b come straight from the caller behind a fixed zero byte, and no effect record is
    // read or checked.
    case CmdFxParam: return param(c, PidEffectParam, {0, a, b});
    case CmdRouteR: return routeRight(channel, a);
    case CmdAuxSend:
        return inputOrFxArray(channel, PidAuxSend, a, 2,
                              [](const InputChannelRecord &r) -> const int * { return r.auxSend; },
                              [](const FxChannelRecord &r) -> const int * { return r.auxSend; });
    case CmdAuxPrePost:
        return inputOrFxArray(channel, PidAuxPrePost, a, 2,
                              [](const InputChannelRecord &r) -> const int * { return r.auxPostFader; },
                              [](const FxChannelRecord &r) -> const int * { return r.auxPostFader; });
    case CmdRouteSub:
        // Effects keep these eight words in subSend where inputs have routeSub. The explicit
        // return type of the lambdas turns each array into a pointer, so both fit one helper.
        return inputOrFxArray(channel, PidRouteSub, a, 8,
                              [](const InputChannelRecord &r) -> const int * { return r.routeSub; },
                              [](const FxChannelRecord &r) -> const int * { return r.subSend; });
    case CmdFxSend: return fxSend(channel, a);
    case CmdFreqShift:
        if (channel >= MixerChannel::FirstSub && channel <= MixerChannel::LastSub)
            return param(channel, PidFreqShift, {output[channel - MixerChannel::FirstSub].freqShift});
        return {};
    // The parameter id opens the body where other plain frames have a channel, and the channel
    // argument is ignored.
    case CmdRecordDevice: return plain({PidRecordDevice, recordDevice});
    case CmdPlayDevice: return plain({PidPlayDevice, playDevice});
    case CmdFootSwitch: return footSwitch(channel);
    case CmdUserProgram: return effectWord(channel, &FxChannelRecord::userProgram);
    case CmdEffectType: return effectWord(channel, &FxChannelRecord::effectType);
    case CmdStoreEffect: return storeEffect(channel, a);
    case CmdPlayerPrevious: return plain({0xFE, 0x00});
    case CmdPlayerNext: return plain({0xFE, 0x01});
    case CmdPlayerPlayPause: return plain({0xFE, 0x02});
    case CmdPlayerRecord: return plain({0xFE, 0x03});
    // The only player command with a value from the model; the four above are fixed pairs of
    // bytes.
    case CmdPlayMode: return plain({0xFE, 0x04, mp3PlayMode});
    case CmdOutputLink: return outputLink(a);
    // The channel argument comes last here, as the value behind two fixed bytes.
    case CmdLinkType: return plain({0xF7, 0x0C, c});
    default: return {};
    }
}

EncodedCommand encodeCommandWithKey(int type, int channel, int a, int b)
{
    EncodedCommand command;
    command.frame = encodeCommand(type, channel, a, b);
    // Made after the frame, when encodeCommand has already stepped the sequence; swapping the two
    // lines would make the key before that step. A key is made even when the frame is empty.
    command.key = makeAckKey();
    return command;
}

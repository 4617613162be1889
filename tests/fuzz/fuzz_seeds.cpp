// Writes the seed corpora of the fuzz targets, or checks the committed ones:
//   fuzz_seeds DIR            (re)writes DIR/<target>/<seed>
//   fuzz_seeds --check DIR    exit 1 unless DIR holds exactly these seeds
// Every seed comes from the program's own writers (preset image, state dump,
// command encoder, frames, acknowledgements, settings file) over a model
// filled with varied values, so the seeds follow the layouts they feed.
#include "FuzzInputs.h"

#include "app/Settings.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/EffectProgramBlock.h"
#include "share/MeterStatus.h"
#include "share/MixerIdentity.h"
#include "share/MixerModel.h"
#include "share/PresetImage.h"
#include "share/StateDump.h"
#include "support/NotIniFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>

using namespace MixerModel;

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Seeds by target and then by file name. Both maps iterate in key order, so writing and checking
// walk the corpus in the same order on every run.
class Corpus
{
public:
    // Seeds are numbered by how many the target already holds, counted over its kinds together:
    // the first adds for the preset target become image-000, dump-001, image-002. Bytes the target
    // already has under another name are dropped and use up no number. Adding, removing or moving
    // a call therefore renames the later seeds of that target, and the committed folder has to be
    // written again.
    void add(const QString &target, const QString &kind, const QByteArray &bytes)
    {
        QMap<QString, QByteArray> &seeds = byTarget[target];
        for (const QByteArray &seen : seeds) {
            if (seen == bytes)
                return;
        }
        seeds.insert(QStringLiteral("%1-%2").arg(kind).arg(seeds.size(), 3, 10, QLatin1Char('0')), bytes);
    }
    QMap<QString, QMap<QString, QByteArray>> byTarget;
};

// Varied values inside each word's range, so the writers give realistic
// images; effect processor f runs program firstType + f * 4.
void fillModel(int firstType)
{
    clear();
    for (int i = 0; i < InputCount; ++i) {
        InputChannelRecord &r = input[i];
        // The remainders differ from switch to switch, so neighbouring channels carry different
        // combinations: mute is on for channels 0, 3, 6 and pfl for 0, 4, 8. A reader that mixes
        // up two fields or two channels then gives a visibly different state.
        r.mute = i % 3 ? SwitchOff : SwitchOn;
        r.pfl = i % 4 ? SwitchOff : SwitchOn;
        r.phantom48v = i % 2 ? SwitchOn : SwitchOff;
        r.gain = i * 2;
        // The divisor is one more than the maximum, so FaderMax itself can occur and nothing above
        // it can.
        r.fader = (i * 37) % (FaderMax + 1);
        r.hpfFreq = 20 + i * 31;
        r.lpfFreq = FreqIndexMax - i * 41;
        r.hpfType = 1 + i % 4;
        // One step ahead of hpfType, so the two filters of a channel differ: i = 3 gives type 4
        // for the high-pass and 1 for the low-pass.
        r.lpfType = 1 + (i + 1) % 4;
        r.eqOn = i % 2;
        for (int b = 0; b < 5; ++b) {
            // Gains tilt around the middle band, which stays at zero. With i = 8 the five bands
            // stand at -16, -8, 0, 8 and 16 from EqGainZero; where i is a multiple of 9 the whole
            // curve is flat.
            r.eqGain[b] = EqGainZero + (b - 2) * (i % 9);
            r.eqQ[b] = 1 + (b + i) % 10;
            r.eqFreq[b] = 50 + b * 500 + i * 3;
        }
        r.lowShelf = i % 2;
        r.highShelf = (i + 1) % 2;
        r.gateThreshold = i * 3;
        r.gateAttack = i;
        r.gateHold = 2 * i;
        r.gateRelease = 3 * i;
        r.gateOn = i % 2 ? SwitchOn : SwitchOff;
        r.compThreshold = 4 * i;
        r.compRatio = i % 12;
        r.compAttack = i + 5;
        r.compRelease = i + 9;
        r.compOn = i % 3 ? SwitchOff : SwitchOn;
        r.delay = i * 5;
        r.phase = i % 2;
        r.pan = PanCentre + (i % 5 - 2) * 25;
        // The remainder by 251 keeps a send between 0 and 250, within one byte: i = 20 on bus 3 is
        // 220 + 120 = 340, stored as 89.
        for (int bus = 0; bus < 4; ++bus)
            r.fxSend[bus] = (i * 11 + bus * 40) % 251;
        r.auxPostFader[0] = i % 2;
        r.auxPostFader[1] = (i + 1) % 2;
        r.auxSend[0] = (i * 13) % 251;
        r.auxSend[1] = (i * 17) % 251;
        r.routeL = i % 2 ? SwitchOn : SwitchOff;
        r.routeR = i % 3 ? SwitchOn : SwitchOff;
        for (int s = 0; s < 8; ++s)
            r.routeSub[s] = (i + s) % 2 ? SwitchOn : SwitchOff;
    }
    for (int f = 0; f < FxCount; ++f) {
        FxChannelRecord &r = fx[f];
        r.fader = FaderZeroDb - f * 10;
        r.hpfFreq = 40 + f;
        r.lpfFreq = FreqIndexMax - f;
        r.hpfType = 1 + f;
        r.lpfType = 4 - f;
        for (int b = 0; b < 5; ++b) {
            r.eqGain[b] = EqGainZero + b - f;
            r.eqQ[b] = 3 + f;
            r.eqFreq[b] = 100 + b * 400 + f;
        }
        r.auxSend[0] = 20 + f;
        r.auxSend[1] = 30 + f;
        r.mainSend = f % 2 ? SwitchOn : SwitchOff;
        for (int s = 0; s < 8; ++s)
            r.subSend[s] = (f + s) % 2 ? SwitchOn : SwitchOff;
        for (int k = 0; k < 8; ++k)
            r.fxParam[k] = 10 + 7 * k + f;
        // Types count from 1, hence one off before the remainder and one on after it: the result
        // stays within 1 and LastKnownType. Processor 1 has type 5 with firstType 1 and type 8
        // with firstType 4, as long as the wrap is not reached. Before that wrap, fills with
        // firstType 1 to 4 together give each number from 1 to 4 * FxCount once.
        r.effectType = (firstType + f * 4 - 1) % EffectProgramBlock::LastKnownType + 1;
        r.userProgram = f + 1;
    }
    for (int o = 0; o < OutputCount; ++o) {
        OutputChannelRecord &r = output[o];
        r.mute = o % 2 ? SwitchOn : SwitchOff;
        r.balance = PanCentre + o;
        r.fader = FaderZeroDb - o * 7;
        r.hpfFreq = 20 + o * 50;
        r.lpfFreq = FreqIndexMax - o * 60;
        r.hpfType = 1 + o % 4;
        r.lpfType = 1 + (o + 2) % 4;
        r.eqOn = o % 2;
        for (int b = 0; b < 15; ++b) {
            // The tilt repeats every five bands. The factor is o + 1, so output 0 is not flat
            // either: its bands run from -2 to 2 around EqGainZero.
            r.eqGain[b] = EqGainZero + (b % 5 - 2) * (o + 1);
            r.eqQ[b] = 1 + (b + o) % 10;
            r.eqFreq[b] = 50 + b * 150 + o;
        }
        r.phase = o % 2;
        r.delayL = o * 4;
        r.delayR = o * 6;
        r.compThreshold = 10 + o;
        r.compRatio = o % 12;
        r.compAttack = o + 2;
        r.compRelease = o + 3;
        r.compOn = o % 2 ? SwitchOn : SwitchOff;
        r.routeL = SwitchOn;
        r.routeR = o % 2 ? SwitchOn : SwitchOff;
    }
    for (int g = 0; g < GeqCount; ++g) {
        geqInsert[g] = g % 2;
        for (int b = 0; b < GeqBands; ++b)
            geqGain[g][b] = (g + b * 5) % 41;
    }
    currentPreset = 3;
    footSwitch1 = 2;
    footSwitch2 = 3;
    mp3PlayMode = 1;
    recordDevice = 1;
    playDevice = 2;
    for (int i = 0; i < LinkableOutputs; ++i)
        outputLinked[i] = i % 3 == 0 ? SwitchOn : SwitchOff;
}

// Cuts the body out of a wrapped frame, the reverse of frame::wrap. An empty frame gives an empty
// body, because the start then lies past its end; the callers test for that to skip commands the
// encoder builds nothing for.
QByteArray bodyOf(const QByteArray &frame)
{
    return frame.mid(frame::HeaderSize, frame.size() - frame::Overhead);
}

// The echo of every command the encoder builds: the mixer answers a
// setting with the same body.
QList<QByteArray> commandBodies()
{
    // Tries each command type on sample channels with the argument pairs 0, 1 and 2, 3, and keeps
    // what comes out once. Many combinations give the same body or none, so the list is much
    // shorter than the number of calls. The bodies carry values of the model, which must be filled
    // before.
    QList<QByteArray> bodies;
    const int channels[] = {0, 24, 27, 29, 33, 40, 42};
    for (int type = CmdSystem; type <= CmdLinkType; ++type) {
        for (int channel : channels) {
            for (int a : {0, 2}) {
                // Set to the channel passed to the encoder, so that the selected channel and the
                // argument agree. It is not put back: the last channel tried stays selected.
                selectedChannel = channel;
                const QByteArray body = bodyOf(encodeCommand(type, channel, a, a + 1));
                if (!body.isEmpty() && !bodies.contains(body))
                    bodies.append(body);
            }
        }
    }
    return bodies;
}

// Reports only the mixer sends: the blocks, copy and reset done, the player
// mode and the effect block.
QList<QByteArray> reportBodies()
{
    QByteArray faders = hex("F20100");
    for (int ch = 0; ch < MixerChannel::Count; ++ch)
        faders.append(char((ch * 5) % 251));
    // The third byte is the channel, as channelEchoes builds the same report: 0x20 is channel 32,
    // an output with 15 gains, and 0x03 below is input 3 with five.
    QByteArray gains = hex("F2092001");
    for (int b = 0; b < 15; ++b)
        gains.append(char(EqGainZero + b));
    QByteArray inputGains = hex("F2090301");
    for (int b = 0; b < 5; ++b)
        inputGains.append(char(EqGainZero - b));
    QByteArray fxSends = hex("F21102");
    for (int i = 0; i < 16; ++i)
        fxSends.append(char(i * 9));
    QByteArray auxSends = hex("F21401");
    for (int i = 0; i < InputCount + FxCount; ++i)
        auxSends.append(char(i * 4));
    // Callers pick from this list by place: first() is the fader block, mid(0, 6) the six F2
    // blocks, and last() the effect block of the last processor, appended by the loop below. Put
    // new reports between these.
    QList<QByteArray> out{faders, gains, inputGains, hex("F2092A00"), fxSends, auxSends,
                          hex("F60305"), hex("FD07"), hex("FE0402"), hex("FE0400")};
    for (int f = 0; f < FxCount; ++f) {
        char block[EffectProgramBlock::Size];
        // Takes the program of processor f from the model, so the blocks differ with the effect
        // types of the latest fillModel.
        EffectProgramBlock::write(f, block);
        QByteArray effect = hex("F2A000");
        effect.append(char(MixerChannel::FirstFx + f));
        effect.append(block, EffectProgramBlock::Size);
        out.append(effect);
    }
    return out;
}

// High byte first: 241 is appended as 00 F1. Bits above the lower sixteen are lost.
void appendWord(QByteArray &bytes, int value)
{
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
}

// Status payloads (the F5 body after its code byte) laid out by the reader's
// own offsets: meters only, each player state, names cut short or overlong.
QList<QByteArray> statusPayloads()
{
    using namespace meterstatus;
    QByteArray meters(MeterPartSize, char(0));
    for (int i = 0; i < MeterPartSize; ++i)
        meters[i] = char(i * 4 + 1);
    // Builds the meters followed by a player part. The length byte is given apart from the name,
    // so that it can disagree with the bytes that really follow.
    auto player = [&](int status, const QByteArray &name, int length) {
        QByteArray p = meters;
        p.append(char(1));
        p.append(char(status));
        appendWord(p, 12);
        appendWord(p, 3);
        appendWord(p, 75);
        // A recording has no fourth word, so its name length stands two bytes earlier than in the
        // other states. The reader has to choose the offset by the status byte.
        if (status != Mp3Recording)
            appendWord(p, 241);
        p.append(char(length));
        p.append(name);
        return p;
    };
    const QByteArray song = QStringLiteral("Song 歌曲.mp3").toUtf8();
    QByteArray present = meters;
    present.append(char(1));
    // The order matters to the callers: first() is the meters alone and at(2) the playing state,
    // and the window session takes the first four. The last two lie about the name, which is 15
    // bytes in UTF-8: a length of -1 is stored as 255, and the other claims 20. Add further
    // payloads at the end.
    return {meters,
            present,
            player(Mp3Playing, song, song.size()),
            player(Mp3Paused, song, song.size()),
            player(Mp3Recording, "REC001.mp3", 10),
            player(Mp3Stopped, QByteArray(), 0),
            player(Mp3Playing, song, -1),
            player(Mp3Playing, song, song.size() + 5)};
}

void addPresetSeeds(Corpus &c)
{
    for (int firstType = 1; firstType <= 4; ++firstType) {
        fillModel(firstType);
        c.add("preset", "image", buildPresetImage());
        c.add("preset", "dump", buildStateDump());
    }
    // Two bytes too many are still a dump, since the state dump reader accepts longer input, while
    // a preset image must have its exact size.
    c.add("preset", "dump-long", buildStateDump() + hex("0102"));
}

// The byte in front is i * 2 + 1, so bit 0 stays set while the upper seven bits count up: echo 3
// gets 7, and echo 128 wraps round to 1 again. The offline seed has bit 0 clear and carries the
// last effect block.
void addDecoderSeeds(Corpus &c, const QList<QByteArray> &echoes)
{
    // The first byte: bit 0 connected, the rest picks the model's effect types.
    for (int i = 0; i < echoes.size(); ++i)
        c.add("decoder", "echo", QByteArray(1, char((i * 2 + 1) & 0xFF)) + echoes.at(i));
    c.add("decoder", "offline", QByteArray(1, char(0x00)) + echoes.last());
}

void addParserSeeds(Corpus &c, const QList<QByteArray> &echoes)
{
    // The first byte: read size less one.
    const QByteArray handshake = frame::wrap(1, hex("FFF7")) + frame::wrap(2, hex("F70F47"))
        + frame::wrap(3, hex("F1F07F"));
    // The target reads data[0] % 64 + 1 bytes at a time, so 63 gives reads of 64 bytes. The same
    // stream follows with 2, reads of three bytes, which cut through the frames.
    c.add("parser", "handshake", QByteArray(1, char(63)) + handshake);
    c.add("parser", "handshake", QByteArray(1, char(2)) + handshake);
    // The preset seeds left the model filled from type 4. Filling it again keeps this dump
    // independent of what ran before.
    fillModel(1);
    c.add("parser", "dump", QByteArray(1, char(50)) + frame::wrap(4, hex("F200") + buildStateDump()));
    // One stream with each sort of item: acknowledgements, a frame numbered 0 (which the link does
    // not acknowledge), loose bytes, a frame with a wrong sum and a good one behind it.
    QByteArray mixed = frame::ackFor(7) + frame::wrap(0, hex("F5") + statusPayloads().at(2))
        + QByteArray("\x01\x02\xC5\x67", 4) + frame::ackFor(8);
    QByteArray badSum = frame::wrap(9, echoes.first());
    // Raising the last byte by one breaks the sum that wrap put there. The target counts a bad sum
    // as one byte consumed, so the rest of this frame is scanned again before the good frame
    // behind it is reached.
    badSum[badSum.size() - 1] = char(quint8(badSum.at(badSum.size() - 1)) + 1);
    mixed += badSum + frame::wrap(10, echoes.last());
    c.add("parser", "mixed", QByteArray(1, char(6)) + mixed);
    QByteArray stream;
    int sequence = 11;
    for (const QByteArray &body : echoes) {
        stream += frame::wrap(quint8(sequence), body);
        // Zero marks a frame without a number, so the count goes from 250 back to 1. It runs on
        // from one seed to the next.
        if (++sequence > 250)
            sequence = 1;
        // Cuts the echoes into several seeds of moderate size. The test comes after a whole frame
        // is added, so a seed ends between frames and may pass 1500 bytes by part of one; the
        // remainder is added after the loop.
        if (stream.size() > 1500) {
            c.add("parser", "echoes", QByteArray(1, char(31)) + stream);
            stream.clear();
        }
    }
    if (!stream.isEmpty())
        c.add("parser", "echoes", QByteArray(1, char(31)) + stream);
}

void addMeterSeeds(Corpus &c)
{
    for (const QByteArray &p : statusPayloads())
        c.add("meterstatus", "status", p);
    c.add("meterstatus", "short", statusPayloads().first().left(20));
}

// Settings files as the program's own writer leaves them.
void addSettingsSeeds(Corpus &c)
{
    struct Values {
        const char *ip;
        const char *port;
        const char *language;
    };
    // The first four rows keep to four octets of at most 255, one padded with zeros and one at the
    // limits. The others step outside: 256 and 65536 are one past the limit, and there are
    // addresses with three and five octets, letters, blanks around a port, and an empty, negative
    // or padded language.
    const Values rows[] = {
        {"127.0.0.1", "8080", "0"},     {"192.168.1.100", "8080", "1"},
        {"010.001.000.007", "00080", "1"}, {"255.255.255.255", "65535", "2"},
        {"256.1.1.1", "65536", "x"},     {"1.2.3", " 80 ", ""},
        {"1.2.3.4.5", "0", "-1"},        {"a.b.c.d", "80a", "01"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.ini"));
    for (const Values &v : rows) {
        // Each row starts without a file, so the seed holds what its own three writes leave and
        // nothing of the row before.
        QFile::remove(path);
        writeIniValue(path, QStringLiteral("IP"), QString::fromUtf8(v.ip));
        writeIniValue(path, QStringLiteral("PORT"), QString::fromUtf8(v.port));
        writeIniValue(path, QStringLiteral("language"), QString::fromUtf8(v.language));
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            c.add("settings", "ini", file.readAll());
    }
    // And files in their place that are no INI file at all.
    for (const NotIniFile &file : notIniFiles())
        c.add("settings", "notini", file.bytes);
    // One as an editor saves it, UTF-8 with a byte-order mark.
    c.add("settings", "ini", QByteArray("\xef\xbb\xbf[config]\r\nIP=192.168.1.100\r\nPORT=8080\r\nlanguage=1\r\n"));
}

void addLinkSeeds(Corpus &c)
{
    // Queue the picks, then answer: acknowledge each in turn, with a wrong
    // key and the mixer's own numbered and unnumbered frames in between.
    const QList<QByteArray> pickSets = {hex("0003040608"), hex("000102"), hex("08090a0b"),
                                        hex("0405050607")};
    for (const QByteArray &picks : pickSets) {
        const QList<EncodedCommand> sent = fuzzinput::encodeLinkPicks(picks);
        // The link target reads (data[0] & 7) + 1 picks, so the count is stored less one: five
        // picks give 4. A set must have one to eight.
        QByteArray in(1, char(picks.size() - 1));
        in += picks;
        c.add("link", "acks", in + [&] {
            QByteArray s;
            for (const EncodedCommand &e : sent)
                s += e.key;
            return s;
        }());
        QByteArray mixed = frame::ackFor(200) + frame::wrap(5, hex("010110"));
        // Each key comes twice. The first completes the frame in flight; the second then meets the
        // next frame and may complete it only if that frame has the same key. The unnumbered
        // status frame before them asks for no acknowledgement.
        for (const EncodedCommand &e : sent)
            mixed += frame::wrap(0, hex("F5") + QByteArray(54, char(3))) + e.key + e.key;
        c.add("link", "mixed", in + mixed);
        // Holds no acknowledgement at all, so the target's closing loop resends the first frame
        // until the link gives up.
        c.add("link", "silent", in + frame::wrap(6, hex("F1F07F")));
    }
}

// A session as an operator and a mixer make it, every way an attempt or a
// connection ends, and the deliveries of a link given up or of one still open
// while idle; then the bodies alone, from an accepted connection or idle.
void addWindowSeeds(Corpus &c, const QList<QByteArray> &echoes)
{
    using namespace fuzzinput;
    fillModel(2);
    const QByteArray dump = hex("F200") + buildStateDump();
    // The identification that is accepted. The refused one further down, F70F00, differs from it
    // in the last byte.
    const QByteArray accepted = QByteArray(1, char(0xF7)) + hex("0F") + char(AcceptedModelByte);
    const QList<QByteArray> reports = reportBodies();
    QList<QByteArray> status;
    for (const QByteArray &p : statusPayloads())
        status.append(hex("F5") + p);
    const auto body = [](const char *text) { return windowBody(hex(text)); };
    const WindowStep connect = windowStep(WindowConnect);
    const WindowStep disconnect = windowStep(WindowDisconnect);
    const WindowStep opened = windowStep(WindowLinkStatus);
    const WindowStep refused = windowStep(WindowLinkStatus, 1);
    const WindowStep timeout = windowStep(WindowLinkError, 0);
    const WindowStep usbLost = windowStep(WindowLinkError, 1);
    const WindowStep networkLost = windowStep(WindowLinkError, 2);
    const WindowStep expiry = windowStep(WindowWaitExpiry);
    const WindowStep tick = windowStep(WindowHeartbeat);
    const WindowStep dumped = windowBody(dump);
    // The steps in the order a successful attempt sees them, up to the point where the mixer's
    // dump can follow. Seeds that need a whole attempt start from this list.
    const QList<WindowStep> handshake{connect, opened, body("FFF7"), windowBody(accepted), body("F1F07F")};

    QList<WindowStep> session = handshake;
    session << dumped;
    for (const QByteArray &b : status.mid(0, 4) + reports.mid(0, 6))
        session << windowBody(b);
    // What follows the disconnect are deliveries that were still under way: an echo, a dump and a
    // player status reach a window that has given the link up.
    session << tick << disconnect << windowBody(echoes.first()) << dumped << windowBody(status.at(2));
    c.add("window", "connect", windowInput(0, session));
    // Refused by the network, then by the mixer's identification.
    c.add("window", "connect",
          windowInput(0, {connect, refused, body("FFF7"), connect, opened, body("FFF7"), body("F70F00")}));
    // Given up at its bound: the late answer is dropped, the next attempt
    // waits out a DSP restart before it is accepted.
    c.add("window", "connect", windowInput(0, {connect, expiry, opened, connect, body("FFF7"), opened, body("FFF7"),
                                               windowBody(accepted), body("F10000"), body("F1007F"), body("F1F07F"),
                                               dumped, disconnect}));
    c.add("window", "connect", windowInput(0, {connect, opened, body("FFF7"), expiry}));
    c.add("window", "connect", windowInput(0, {connect, opened, networkLost, body("F1F07F")}));
    c.add("window", "connect", windowInput(0, handshake + QList<WindowStep>{body("F1F07E"), dumped}));
    c.add("window", "connect", windowInput(1, {body("F10000"), dumped, body("F1007F"), dumped}));
    c.add("window", "lost", windowInput(1, {dumped, timeout, windowBody(reports.first())}));
    c.add("window", "lost", windowInput(1, {dumped, tick, usbLost, windowBody(echoes.last()), dumped}));
    c.add("window", "lost", windowInput(1, {expiry, dumped}));
    // The DSP failed: idle with the link still open, then a new attempt.
    c.add("window", "lost", windowInput(1, {body("F1007E"), dumped, windowBody(status.at(2)), connect, opened}));
    // F10000 begins a DSP restart and F1007F ends it. The first seed sends a dump during the
    // restart and another after it; the next two let the wait run out instead, with and without a
    // dump received before.
    c.add("window", "restart", windowInput(1, {dumped, body("F10000"), tick, dumped, body("F1007F"), dumped}));
    c.add("window", "restart", windowInput(1, {dumped, body("F10000"), expiry}));
    c.add("window", "restart", windowInput(1, {body("F10000"), expiry}));
    c.add("window", "unsynchronised", windowInput(1, {body("F1F27E"), tick, windowBody(dump.left(100)), disconnect}));
    c.add("window", "refused", windowInput(1, {hex("F1F07E"), hex("F1007E"), hex("F1F27E")}));
    c.add("window", "dump", windowInput(1, {dump.left(100)}));
    c.add("window", "dump", windowInput(quint8(WindowConnected | WindowMainPage | 5 << 2), {dump}));
    c.add("window", "status", windowInput(1, status));
    c.add("window", "status", windowInput(0, status.mid(0, 3)));
    c.add("window", "recall", windowInput(1, {hex("F11F1D7F"), reports.last()}));
    c.add("window", "recall", windowInput(1, {hex("F11F1C7E")}));
    c.add("window", "recall", windowInput(1, {dumped, body("F11F1D7F"), expiry, body("F11F1D7F"),
                                              windowBody(reports.last()), disconnect}));
    c.add("window", "reports", windowInput(1, reports));
    c.add("window", "reports", windowInput(quint8(WindowConnected | WindowMainPage | 32 << 2), reports));
    // Twelve echoes a seed, alternating between the main page (i = 0, 24, 48) and the overview.
    // The page's channel follows i through 0 to 42: i = 48 gives channel 5. The last seed takes
    // the echoes that remain.
    for (int i = 0; i < echoes.size(); i += 12) {
        const quint8 page = i % 24 ? 0 : WindowMainPage;
        c.add("window", "echoes", windowInput(quint8(WindowConnected | page | (i % 43) << 2), echoes.mid(i, 12)));
    }
    const quint8 tone = WindowConnected | WindowTone;
    c.add("window", "tone", windowInput(tone, {dump}));
    c.add("window", "tone", windowInput(quint8(tone | WindowToneLanguage), echoes.mid(0, 150)));
}

// The echoes a detail page handles: every setting of its channel, each
// band of its equaliser, and the reports about that channel alone.
QList<QByteArray> channelEchoes(int channel)
{
    QList<QByteArray> bodies;
    const int bands = MixerChannel::isOutput(channel) ? 15 : 5;
    selectedChannel = channel;
    for (int type = CmdMute; type <= CmdStoreEffect; ++type) {
        // An equaliser band command is built once for each band of the channel, 15 on an output
        // and five elsewhere. Other commands get two arguments, enough for both positions of a
        // switch.
        const int subs = type == CmdEqBand ? bands : 2;
        for (int a = 0; a < subs; ++a) {
            const QByteArray body = bodyOf(encodeCommand(type, channel, a, a + 1));
            if (!body.isEmpty() && !bodies.contains(body))
                bodies.append(body);
        }
    }
    // The report of the channel's gains together: one byte a band, three steps apart, so no two
    // bands are equal.
    QByteArray gains = hex("F209");
    gains.append(char(channel));
    gains.append(char(1));
    for (int b = 0; b < bands; ++b)
        gains.append(char(EqGainZero + 3 * b));
    bodies << gains << (hex("FD") + char(channel));
    return bodies;
}

// Every page in front, connected and in an attempt (the link open, the
// mixer not heard from yet): the overview, and the main page with each kind
// of detail page, hearing the echoes of its own channel.
void addPageSeeds(Corpus &c)
{
    using namespace fuzzinput;
    const int channels[] = {3, 24, 25, 26, 27, 28, 31, 32, 39, 40, 41, 42};
    for (const bool connected : {true, false}) {
        const QString kind = connected ? QStringLiteral("page") : QStringLiteral("page-attempt");
        const auto input = [connected](quint8 page, const QList<QByteArray> &bodies) {
            QList<WindowStep> steps;
            // The attempt stops right after the link is reported open, so the bodies arrive before
            // any answer of the mixer has been handled.
            if (!connected)
                steps << windowStep(WindowConnect) << windowStep(WindowLinkStatus);
            for (const QByteArray &body : bodies)
                steps << windowBody(body);
            return windowInput(quint8(page | (connected ? WindowConnected : 0)), steps);
        };
        fillModel(3);
        c.add("window", kind, input(0, channelEchoes(3) + channelEchoes(40)));
        for (int channel : channels) {
            // The fill must come before channelEchoes, which encodes from the model. Its start
            // changes with the channel, so the pages meet different effect types: channel 27 fills
            // from type 4, channel 28 from type 1.
            fillModel(1 + channel % 4);
            // The channel stands above the two lowest bits of the first byte. Channel 42 becomes
            // 168 there, and 63 is the highest that fits.
            c.add("window", kind, input(quint8(WindowMainPage | channel << 2), channelEchoes(channel)));
        }
    }
}

// The arguments the program's callers pass, and every setting of a few
// channels over their filled records.
void addEncoderSeeds(Corpus &c)
{
    using fuzzinput::EncoderCall;
    using fuzzinput::encoderInput;
    // The last two rows use the bare numbers 53 and -2 in place of a named command type, and the
    // last value differs in every row.
    const EncoderCall calls[] = {
        {CmdSystem, 247, 255, 0, 0, 1},  {CmdSystem, 240, 127, 0, 0, 2},
        {CmdSystem, 240, 0, 0, 0, 250},  {CmdSystem, 242, 255, 0, 0, 3},
        {CmdSystem, 242, 29, 160, 0, 4}, {CmdSystem, 65, 0, 0, 0, 5},
        {CmdEqReset, 253, 0, 0, 7, 6},   {CmdHeartbeat, 250, 0, 0, 0, 7},
        {CmdSpareRequest, 9, 0, 0, 0, 8}, {CmdPresetUpload, 242, 0, 0, 0, 9},
        {CmdPresetRecall, 243, 12, 0, 0, 10}, {CmdPresetStore, 243, 1, 0, 0, 11},
        {CmdMeterStart, 245, 127, 0, 0, 12}, {CmdGeqInsert, 48, 1, 0, 0, 13},
        {CmdGeqBand, 5, 3, 7, 0, 14},    {CmdCopyChannel, 246, 9, 0, 4, 15},
        {CmdRecordDevice, 42, 0, 0, 0, 16}, {CmdPlayDevice, 26, 0, 0, 0, 17},
        {CmdFootSwitch, 28, 0, 0, 0, 18}, {CmdFootSwitch, 30, 0, 0, 0, 19},
        {CmdPlayerPrevious, 55, 0, 0, 0, 20}, {CmdPlayMode, 55, 0, 0, 0, 21},
        {CmdOutputLink, 35, 3, 0, 0, 22}, {CmdLinkType, 2, 0, 0, 0, 23},
        {53, 0, 0, 0, 0, 24},            {-2, 0, 0, 0, 0, 25},
    };
    for (const EncoderCall &call : calls)
        c.add("encoder", "call", encoderInput(call));
    fillModel(2);
    const int channels[] = {0, 26, 29, 40, 42};
    for (int channel : channels) {
        QByteArray words;
        // Copies the channel's record as it lies in memory, found by its place within its own
        // group. These seeds therefore change with the fields, order and number size of the record
        // types, and must be written again after such a change.
        if (MixerChannel::isInput(channel))
            words = QByteArray(reinterpret_cast<const char *>(&input[channel]), sizeof(InputChannelRecord));
        else if (MixerChannel::isFx(channel))
            words = QByteArray(reinterpret_cast<const char *>(&fx[channel - MixerChannel::FirstFx]), sizeof(FxChannelRecord));
        else
            words = QByteArray(reinterpret_cast<const char *>(&output[channel - MixerChannel::FirstSub]), sizeof(OutputChannelRecord));
        for (int type = CmdMute; type <= CmdStoreEffect; ++type)
            c.add("encoder", "setting", encoderInput({type, channel, 1, 2, channel, 100 + type}, words));
    }
}

// What a user types: addresses with and without dots, an octet that would
// pass 255, a fifth octet, edits beside the dots and inside, selections,
// pastes and the keys the editor swallows.
void addIpEditSeeds(Corpus &c)
{
    using namespace fuzzinput;
    // Turns text into key steps, one byte a character. A digit's step is its own value, which is
    // also how the target reads it, so the text may hold digits and dots only.
    auto typed = [](const char *text) {
        QByteArray steps;
        for (const char *p = text; *p; ++p)
            steps.append(char(*p == '.' ? ipStep(IpDot) : ipStep(IpEditStep(*p - '0'))));
        return steps;
    };
    auto with = [](IpEditStep step, const QByteArray &text) {
        return QByteArray(1, char(ipStep(step, text.size() - 1))) + text;
    };
    // Edits inside the address: two moves left, a backspace, a move right and a delete. An
    // argument with bit 0 set holds shift, so the last two moves extend a selection and the 9 is
    // typed over it.
    const QByteArray moves = QByteArray(1, char(ipStep(IpLeft))) + char(ipStep(IpLeft))
        + char(ipStep(IpBackspace)) + char(ipStep(IpRight)) + char(ipStep(IpDelete))
        + char(ipStep(IpLeft, 1)) + char(ipStep(IpLeft, 1)) + typed("9");
    // The arguments are scaled by the target: IpCursor 2 asks for position 6, or the end of a
    // shorter text, and IpLetter 3 types a d.
    const QByteArray all[] = {
        typed("192.168.1.100"),
        typed("10255200"),
        typed("256"),
        typed(".7.."),
        typed("1.2.3.4.5") + typed("999"),
        typed("10.20.3.40") + moves,
        typed("1.2") + char(ipStep(IpHome)) + char(ipStep(IpEnd, 1)) + typed("7"),
        typed("172.16") + char(ipStep(IpSelectAll)) + char(ipStep(IpCopy)) + char(ipStep(IpBackspace)),
        with(IpPasteKey, "10.0.0.1") + typed("5") + with(IpPasteInsert, "a.b"),
        with(IpSetAddress, "1.2.3.4.5") + char(ipStep(IpCursor, 2)) + typed("8") + char(ipStep(IpDelete)),
        typed("12") + char(ipStep(IpLetter, 3)) + char(ipStep(IpCursor, 1)) + typed("3.4"),
    };
    // The target makes the editor 80 + 2 * byte wide, so these give 80, 200 and 480. The seeds
    // take them in turn.
    const quint8 widths[] = {0, 60, 200};
    int i = 0;
    for (const QByteArray &steps : all)
        c.add("ipedit", "keys", QByteArray(1, char(widths[i++ % 3])) + steps);
}

void addPresetFileSeeds(Corpus &c)
{
    for (int firstType = 1; firstType <= 4; ++firstType) {
        fillModel(firstType);
        c.add("presetfile", "image", buildPresetImage());
    }
    // Built from the last fill of the loop. One byte less, one byte more and no bytes at all must
    // each be refused, since a preset file has exactly one size.
    const QByteArray image = buildPresetImage();
    c.add("presetfile", "short", image.left(PresetImageSize - 1));
    c.add("presetfile", "long", image + hex("00"));
    c.add("presetfile", "empty", QByteArray());
}

Corpus makeCorpus()
{
    // The echoes are taken first, from the fill with type 1, and handed on as bytes, so later
    // fills do not alter them. The functions below share the model and refill it when they need
    // other contents. Two of them feed the window target, so swapping those would renumber its
    // seeds.
    Corpus c;
    fillModel(1);
    const QList<QByteArray> echoes = commandBodies() + reportBodies();
    addPresetSeeds(c);
    addDecoderSeeds(c, echoes);
    addParserSeeds(c, echoes);
    addMeterSeeds(c);
    addSettingsSeeds(c);
    addLinkSeeds(c);
    addWindowSeeds(c, echoes);
    addPageSeeds(c);
    addEncoderSeeds(c);
    addIpEditSeeds(c);
    addPresetFileSeeds(c);
    return c;
}

int writeCorpus(const Corpus &c, const QDir &top)
{
    for (auto t = c.byTarget.cbegin(); t != c.byTarget.cend(); ++t) {
        QDir dir(top.filePath(t.key()));
        // The target's folder is emptied first, so seeds the generator no longer makes do not stay
        // behind. A failure ends the run at once, which can leave some targets written and others
        // old.
        if (dir.exists() && !dir.removeRecursively())
            return 1;
        if (!top.mkpath(t.key()))
            return 1;
        for (auto s = t.value().cbegin(); s != t.value().cend(); ++s) {
            QFile file(dir.filePath(s.key()));
            if (!file.open(QIODevice::WriteOnly) || file.write(s.value()) != s.value().size())
                return 1;
        }
        std::printf("%s: %d seeds\n", qPrintable(t.key()), int(t.value().size()));
    }
    return 0;
}

// Compares without changing anything and reports every difference before it returns, so one run
// shows the full list. A missing folder lists no files, and each of its seeds is then reported as
// missing.
int checkCorpus(const Corpus &c, const QDir &top)
{
    int faults = 0;
    for (auto t = c.byTarget.cbegin(); t != c.byTarget.cend(); ++t) {
        const QDir dir(top.filePath(t.key()));
        QSet<QString> present;
        for (const QString &name : dir.entryList(QDir::Files))
            present.insert(name);
        for (auto s = t.value().cbegin(); s != t.value().cend(); ++s) {
            QFile file(dir.filePath(s.key()));
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != s.value()) {
                std::printf("%s/%s: missing or different\n", qPrintable(t.key()), qPrintable(s.key()));
                ++faults;
            }
            // Taken off even when the contents differ, so such a file is reported once. What is
            // left in the set afterwards has no seed of that name.
            present.remove(s.key());
        }
        for (const QString &name : present) {
            std::printf("%s/%s: not made by the generator\n", qPrintable(t.key()), qPrintable(name));
            ++faults;
        }
    }
    if (faults)
        std::printf("seeds out of date: run fuzz_seeds on the seeds directory and commit it\n");
    else
        std::printf("seeds up to date\n");
    return faults ? 1 : 0;
}
}

// Drops Qt's own messages, so the output is just the lines printed here.
static void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Exit code 0 means written or up to date, 1 a failed write or a seed that differs, and 2 wrong
// arguments, so a build can tell stale seeds from a wrong call.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.first() == QLatin1String("--check"))
        return checkCorpus(makeCorpus(), QDir(args.at(1)));
    if (args.size() == 1)
        return writeCorpus(makeCorpus(), QDir(args.first()));
    std::fprintf(stderr, "usage: fuzz_seeds [--check] SEEDS_DIR\n");
    return 2;
}

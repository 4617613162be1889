// The connection with the mixer on its own, without a window and without a
// link: each state put in place as the connection reaches it, one trigger,
// and what comes of it: the next state, the frames, what the link is asked,
// the changes the window would show, the wait armed and the heartbeat, and
// what passes its relay to the link. Apart, on shortened waits, the
// window's lock.

#include "communication/LinkCodes.h"
#include "communication/MixerConnection.h"
#include "communication/SerialPortLister.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/StateDump.h"
#include "support/MixerConnectionAccess.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

using communication::SerialPortEntry;
using Connection = communication::MixerConnection;
using Access = MixerConnectionAccess;
using State = Connection::State;
using Wait = Connection::Wait;
using Enable = Connection::Enable;
using Overlay = Connection::Overlay;
using Box = Connection::Box;
using Change = Connection::Change;

namespace {
// Nothing listens there: the connection only asks its link for it.
const QString DeviceIp = QStringLiteral("127.0.0.1");
const QString DevicePort = QStringLiteral("5000");
const QString OpenNetwork = QStringLiteral("open 127.0.0.1:5000");
const QStringList OneBridgeLeft = {QStringLiteral("/dev/ttyUSB1")};
const QList<SerialPortEntry> Ports = {{"/dev/ttyUSB0", "USB-SERIAL CH340"},
                                      {"/dev/ttyS0", "ttyS0"},
                                      {"/dev/ttyUSB1", "USB-SERIAL CH340"}};
const QByteArray Image = QByteArray::fromHex("010203");
// What a dump and an effect block put into the model, to see whether they
// reached it.
constexpr int DumpPreset = 7;
constexpr int BlockProgram = 5;

QString describe(const Change &c)
{
    static const char *const enables[] = {"keep", "enable", "disable"};
    static const char *const overlays[] = {"keep", "hide", "connecting", "DSP starting", "DSP ready",
                                           "dump done, DSP starting"};
    static const char *const boxes[] = {"no box", "conn err", "bad address", "timeout", "USB lost",
                                        "network lost", "wrong model", "refused", "DSP failed",
                                        "recall failed", "dump error", "connected"};
    // A box or an overlay added to the connection needs its name here.
    static_assert(std::size(overlays) == std::size_t(Overlay::Count), "a name for each overlay");
    static_assert(std::size(boxes) == std::size_t(Box::Count), "a name for each box");
    QString text = QStringLiteral("%1, %2, %3, %4")
                       .arg(Connection::stateName(c.state), enables[int(c.enable)], overlays[int(c.overlay)],
                            boxes[int(c.box)]);
    if (c.ended)
        text += QStringLiteral(", ended");
    if (c.accepted)
        text += QStringLiteral(", accepted");
    return text;
}

QString waitName(Wait wait) { return QString::fromLatin1(communication::MixerWaitRows[std::size_t(wait)].what); }

// The body of a frame the connection sent, or what is wrong with the frame:
// one with an acknowledgement carries the key of its number, a raw one is
// number 0.
QString bodyOf(const QByteArray &frame, const QByteArray &key, bool raw)
{
    const quint8 sequence = frame.size() > frame::SyncSize ? quint8(frame.at(frame::SyncSize)) : 0;
    const QByteArray body = frame.mid(frame::HeaderSize, frame.size() - frame::Overhead);
    const bool keyRight = raw ? key.isEmpty() && sequence == 0 : sequence != 0 && key == frame::ackFor(sequence);
    if (frame != frame::wrap(sequence, body) || !keyRight)
        return QStringLiteral("malformed %1 | %2").arg(QString::fromLatin1(key.toHex(' ')),
                                                       QString::fromLatin1(frame.toHex(' ')));
    return QString::fromLatin1(body.toHex());
}

QByteArray stateDump(int size)
{
    QByteArray dump(size, char(0));
    dump[0] = char(DumpPreset);
    return QByteArray::fromHex("f200") + dump;
}

// How the connection stands before the trigger.
struct Start {
    State state = State::Idle;
    Wait wait = Wait::None;
    bool heartbeat = false;
    bool notice = false;
    bool upload = false;
    int kind = communication::TcpConnected;
    // The bridges not tried yet, and the ports the machine offers.
    QStringList bridges;
    QList<SerialPortEntry> ports;
    bool usableAddress = true;
    int initsUnanswered = 0;
    // The wait armed a while ago, with this much of its bound left (0: all).
    int waitLeftMs = 0;
    State recallFrom = State::Live;

    Start waiting(Wait w) const { Start s = *this; s.wait = w; return s; }
    Start left(int ms) const { Start s = *this; s.waitLeftMs = ms; return s; }
    Start recalledFrom(State state) const { Start s = *this; s.recallFrom = state; return s; }
    Start beating(bool on) const { Start s = *this; s.heartbeat = on; return s; }
    Start noticeShown() const { Start s = *this; s.notice = true; return s; }
    Start afterUpload() const { Start s = *this; s.upload = true; return s; }
    Start onBridge() const { Start s = *this; s.kind = communication::SerialOpened; return s; }
    Start bridgesLeft(const QStringList &b) const { Start s = *this; s.bridges = b; return s; }
    Start offering(const QList<SerialPortEntry> &p) const { Start s = *this; s.ports = p; return s; }
    Start withoutAddress() const { Start s = *this; s.usableAddress = false; return s; }
    Start initsOutstanding(int n) const { Start s = *this; s.initsUnanswered = n; return s; }
};

// Each state as the connection reaches it first: its wait, its heartbeat,
// whether the connection's notice was shown.
Start in(State state)
{
    Start s;
    s.state = state;
    switch (state) {
    case State::Idle:
        break;
    case State::Opening:
    case State::Handshaking:
    case State::Identified:
        s.wait = Wait::Handshake;
        break;
    case State::Synchronising:
        s.wait = Wait::StateDump;
        break;
    case State::Live:
        s.heartbeat = s.notice = true;
        break;
    case State::Unsynchronised:
        // The first dump of the connection refused.
        s.heartbeat = true;
        break;
    case State::DspRestart:
        // The mixer's own, while live.
        s.heartbeat = s.notice = true;
        s.wait = Wait::OwnDspRestart;
        break;
    case State::PresetLoad:
        s.notice = true;
        s.wait = Wait::DspRestart;
        break;
    case State::EffectRecall:
        s.notice = true;
        s.wait = Wait::EffectRecall;
        break;
    }
    return s;
}

// The restart of a recall: the heartbeat stopped for it.
Start afterRecall() { return in(State::DspRestart).beating(false).waiting(Wait::DspRestart); }
Start identifiedThenRestarting() { return in(State::Identified).waiting(Wait::DspRestart); }
// What is left of a wait armed a while ago.
constexpr int LeftMs = 2000;

struct Trigger {
    enum Kind { Connect, Disconnect, Recall, Upload, InitStatus, Report, Error, Tick, Bound,
                LinkStatus, LinkResponse, LinkError, GivenUpLink, PageFrame, LockBound };
    Kind kind = Connect;
    int value = 0;
    QByteArray body;
};

Trigger act(Trigger::Kind kind, int value = 0) { return {kind, value, {}}; }
Trigger status(int value) { return {Trigger::InitStatus, value, {}}; }
Trigger report(const char *hex) { return {Trigger::Report, 0, QByteArray::fromHex(hex)}; }
Trigger report(const QByteArray &body) { return {Trigger::Report, 0, body}; }
Trigger error(int value) { return {Trigger::Error, value, {}}; }
const Trigger Dump = report(stateDump(StateDumpSize));
const Trigger ShortDump = report(stateDump(StateDumpSize - 1));
// A frame of a page (body: the whole frame) on its way to the link.
Trigger pageFrame(const QByteArray &frame) { return {Trigger::PageFrame, 0, frame}; }
// FX1's block: program 5, type 3, three parameters.
const Trigger Block = report("f2a0001c0503102030");
const Trigger ShortBlock = report("f2a0001c");

Change shown(State state, Enable enable, Overlay overlay = Overlay::Keep, Box box = Box::None)
{
    Change c;
    c.state = state;
    c.enable = enable;
    c.overlay = overlay;
    c.box = box;
    return c;
}

Change ending(Box box)
{
    Change c = shown(State::Idle, Enable::Enable, Overlay::Hide, box);
    c.ended = true;
    return c;
}

Change accepting()
{
    Change c = shown(State::Synchronising, Enable::Keep);
    c.accepted = true;
    return c;
}

// What comes of the trigger; whatever a row does not state is as it was
// before the trigger, and nothing went out.
struct Outcome {
    State state = State::Idle;
    QStringList sent;       // bodies with an acknowledgement
    QStringList raw;        // bodies without
    QStringList link;       // what the link is asked besides frames
    QStringList applied;    // what reached the model
    QStringList responses;  // reports passed on to the decoder
    // What the relay passed to the link; unless a row says, all the
    // connection sent itself.
    std::optional<QStringList> relayed;
    QVector<Change> changes;
    std::optional<Wait> wait;
    // The wait armed afresh, though it is the one that ran.
    bool rearmed = false;
    std::optional<int> waitIntervalMs;
    // Armed for what the wait had left when the trigger came: never more
    // than the row left it, and a moment less at most.
    bool armedLeft = false;
    std::optional<State> recallReturn;
    std::optional<bool> heartbeat, notice, upload;
    std::optional<int> kind, preset;
    std::optional<QStringList> bridges;

    Outcome sends(const QStringList &b) const { Outcome o = *this; o.sent = b; return o; }
    Outcome sendsRaw(const QStringList &b) const { Outcome o = *this; o.raw = b; return o; }
    Outcome asks(const QStringList &l) const { Outcome o = *this; o.link = l; return o; }
    Outcome applies(const QStringList &a) const { Outcome o = *this; o.applied = a; return o; }
    Outcome passes(const QStringList &r) const { Outcome o = *this; o.responses = r; return o; }
    Outcome relays(const QStringList &r) const { Outcome o = *this; o.relayed = r; return o; }
    Outcome shows(const QVector<Change> &c) const { Outcome o = *this; o.changes = c; return o; }
    Outcome shows(const Change &c) const { return shows(QVector<Change>{c}); }
    Outcome waits(Wait w) const { Outcome o = *this; o.wait = w; return o; }
    Outcome rearms() const { Outcome o = *this; o.rearmed = true; return o; }
    Outcome armedFor(int ms) const { Outcome o = *this; o.waitIntervalMs = ms; return o; }
    Outcome armedForWhatWasLeft() const { Outcome o = *this; o.armedLeft = true; return o; }
    Outcome returnsTo(State s) const { Outcome o = *this; o.recallReturn = s; return o; }
    Outcome beats(bool on) const { Outcome o = *this; o.heartbeat = on; return o; }
    Outcome notices(bool shown) const { Outcome o = *this; o.notice = shown; return o; }
    Outcome uploads(bool pending) const { Outcome o = *this; o.upload = pending; return o; }
    Outcome kindIs(int k) const { Outcome o = *this; o.kind = k; return o; }
    Outcome presetIs(int p) const { Outcome o = *this; o.preset = p; return o; }
    Outcome leaves(const QStringList &b) const { Outcome o = *this; o.bridges = b; return o; }
    // The stream and the heartbeat after a dump or a block.
    Outcome streams() const { return sendsRaw({"f57f"}).beats(true); }
    // The same in another state.
    Outcome at(State s) const { Outcome o = *this; o.state = s; return o; }
};

Outcome to(State state)
{
    Outcome o;
    o.state = state;
    return o;
}

// Every end: nothing waited for, no heartbeat, nothing of the connection left.
Outcome ended(Box box, bool closed)
{
    return to(State::Idle)
        .shows(ending(box))
        .asks(closed ? QStringList{"close"} : QStringList())
        .waits(Wait::None)
        .beats(false)
        .notices(false)
        .uploads(false)
        .returnsTo(State::Live)
        .leaves({});
}

// An attempt that goes on with the next bridge.
Outcome nextBridge() { return to(State::Opening).asks({"open /dev/ttyUSB1"}).leaves({}).waits(Wait::Handshake); }

struct Edge {
    QByteArray name;
    Start from;
    Trigger trigger;
    Outcome outcome;
};

QVector<Edge> edgeRows()
{
    const State Idle = State::Idle, Opening = State::Opening, Handshaking = State::Handshaking,
                Identified = State::Identified, Synchronising = State::Synchronising, Live = State::Live,
                Unsynchronised = State::Unsynchronised, DspRestart = State::DspRestart,
                PresetLoad = State::PresetLoad, EffectRecall = State::EffectRecall;
    const Change connecting = shown(Opening, Enable::Disable, Overlay::Connecting);
    const Outcome accepted = to(Synchronising).sends({"fff200"}).shows(accepting()).waits(Wait::StateDump);
    const Outcome restarting = to(DspRestart).shows(shown(DspRestart, Enable::Keep, Overlay::DspStarting));
    const Outcome dspReady = to(Synchronising).sends({"fff200"}).waits(Wait::StateDump)
                                 .shows(shown(Synchronising, Enable::Enable, Overlay::DspReady));
    const Outcome uploadDone = to(Live).streams().waits(Wait::None).uploads(false)
                                   .shows(shown(Live, Enable::Enable, Overlay::Hide));
    // The block of program 1C asked for, the heartbeat stopped, the window
    // disabled until it comes.
    const auto recallIn = [](State s, Wait w) {
        return to(s).sends({"fff2a0001c"}).beats(false).waits(w).shows(shown(s, Enable::Disable));
    };
    const Outcome recalling = recallIn(EffectRecall, Wait::EffectRecall);
    const Outcome unsynchronised = to(Unsynchronised).waits(Wait::None).beats(true)
                                       .shows(shown(Unsynchronised, Enable::Enable, Overlay::Hide, Box::DumpError));
    const Outcome synchronised = to(Live).streams().waits(Wait::None).applies({"state"});
    const Outcome firstDump = synchronised.notices(true)
                                  .shows(shown(Live, Enable::Enable, Overlay::Hide, Box::Connected));
    const Outcome laterDump = synchronised.shows(shown(Live, Enable::Enable, Overlay::Hide));
    const Outcome loading = to(PresetLoad).beats(false).waits(Wait::DspRestart);
    const Outcome recalled = loading.sends({"f30103"}).presetIs(3).uploads(false)
                                 .shows(shown(PresetLoad, Enable::Disable));
    const Outcome uploaded = loading.sends({"f200010203"}).uploads(true);
    const Outcome blockIn = to(Live).streams().waits(Wait::None).applies({"block stored"})
                                .shows(shown(Live, Enable::Enable));
    const Outcome disconnected = to(Idle).sends({"f000"}).asks({"close when sent"}).waits(Wait::None)
                                     .beats(false).notices(false).uploads(false).shows(ending(Box::None));
    const Outcome heartbeat = to(Live).sends({"fa"});

    return {
        // The connect action.
        {"Idle: connect, no bridge", in(Idle), act(Trigger::Connect),
         to(Opening).asks({OpenNetwork}).shows(connecting).waits(Wait::Handshake)},
        {"Idle: connect, two bridges", in(Idle).offering(Ports), act(Trigger::Connect),
         to(Opening).asks({"open /dev/ttyUSB0"}).leaves(OneBridgeLeft).shows(connecting).waits(Wait::Handshake)},
        {"Idle: connect, unusable address", in(Idle).withoutAddress(), act(Trigger::Connect),
         to(Idle).shows({connecting, ending(Box::BadAddress)})},
        {"Handshaking: connect", in(Handshaking), act(Trigger::Connect),
         to(Opening).asks({OpenNetwork}).shows(connecting)},
        {"Synchronising: connect", in(Synchronising), act(Trigger::Connect), to(Synchronising)},
        {"Live: connect", in(Live), act(Trigger::Connect), to(Live)},
        {"Unsynchronised: connect", in(Unsynchronised), act(Trigger::Connect), to(Unsynchronised)},

        // The link's answer to the Init.
        {"Opening: status 1", in(Opening), status(1), to(Handshaking).sends({"fff7"}).kindIs(1)},
        {"Opening: status 2", in(Opening).onBridge(), status(2), to(Handshaking).sends({"fff7"}).kindIs(2)},
        {"Opening: status -1, a bridge left", in(Opening).bridgesLeft(OneBridgeLeft), status(-1), nextBridge()},
        {"Opening: status -1, no bridge left", in(Opening), status(-1), to(Opening).asks({OpenNetwork})},
        {"Opening: status -2", in(Opening), status(-2), ended(Box::ConnectFailed, false)},
        {"Opening: status 0", in(Opening), status(0), to(Opening)},
        {"Handshaking: status 2", in(Handshaking), status(2), to(Handshaking)},

        // The mixer's handshake request.
        {"Handshaking: FF F7", in(Handshaking), report("fff7"), to(Handshaking).sends({"f70c02"})},
        {"Handshaking on a bridge: FF F7", in(Handshaking).onBridge(), report("fff7"),
         to(Handshaking).sends({"f70c01"})},
        {"Live: FF F7", in(Live), report("fff7"), to(Live).sends({"f70c02"})},
        {"Idle: FF F7", in(Idle), report("fff7"), to(Idle).sends({"f70c02"})},
        {"Handshaking: FF 00", in(Handshaking), report("ff00"), to(Handshaking)},
        {"Handshaking: FF", in(Handshaking), report("ff"), to(Handshaking)},

        // The identification.
        {"Handshaking: F7 0F 47", in(Handshaking), report("f70f47"), to(Identified).sends({"f07f"})},
        {"Identified: F7 0F 47", in(Identified), report("f70f47"), to(Identified).sends({"f07f"})},
        {"Opening: F7 0F 47", in(Opening), report("f70f47"), to(Opening).sends({"f07f"})},
        {"Live: F7 0F 47", in(Live), report("f70f47"), to(Live).sends({"f07f"})},
        {"Handshaking: F7 0F 00", in(Handshaking), report("f70f00"), ended(Box::WrongModel, true)},
        {"Handshaking: F7 0E 47", in(Handshaking), report("f70e47"), ended(Box::WrongModel, true)},
        {"Handshaking: F7", in(Handshaking), report("f7"), ended(Box::WrongModel, true)},
        {"Identified: F7 0F 00", in(Identified), report("f70f00"), ended(Box::WrongModel, true)},
        {"Live: F7 0F 00", in(Live), report("f70f00"), ended(Box::WrongModel, true)},
        {"Idle: F7 0F 00", in(Idle), report("f70f00"), ended(Box::WrongModel, true)},

        // The acceptance.
        {"Handshaking: F1 F0 7F", in(Handshaking), report("f1f07f"), accepted},
        {"Identified, a bridge left: F1 F0 7F", in(Identified).bridgesLeft(OneBridgeLeft), report("f1f07f"),
         accepted.leaves({})},
        {"Identified after a DSP restart report: F1 F0 7F", identifiedThenRestarting(), report("f1f07f"), accepted},
        {"Opening: F1 F0 7F", in(Opening), report("f1f07f"), to(Opening)},
        {"Synchronising: F1 F0 7F", in(Synchronising), report("f1f07f"), to(Synchronising)},
        {"Live: F1 F0 7F", in(Live), report("f1f07f"), to(Live)},
        {"Idle: F1 F0 7F", in(Idle), report("f1f07f"), to(Idle)},
        {"Handshaking: F1 F0 7E", in(Handshaking), report("f1f07e"), ended(Box::Refused, true)},
        {"Identified: F1 F0 7E", in(Identified), report("f1f07e"), ended(Box::Refused, true)},
        {"Opening: F1 F0 7E", in(Opening), report("f1f07e"), ended(Box::Refused, true)},
        {"Live: F1 F0 7E", in(Live), report("f1f07e"), ended(Box::Refused, true)},

        // The DSP failed: the link stays open.
        {"Opening: F1 00 7E", in(Opening), report("f1007e"), ended(Box::DspFailed, false)},
        {"Handshaking: F1 00 7E", in(Handshaking), report("f1007e"), ended(Box::DspFailed, false)},
        {"Identified: F1 00 7E", in(Identified), report("f1007e"), ended(Box::DspFailed, false)},
        {"Synchronising: F1 00 7E", in(Synchronising), report("f1007e"), ended(Box::DspFailed, false)},
        {"Live: F1 00 7E", in(Live), report("f1007e"), ended(Box::DspFailed, false)},
        {"DspRestart: F1 00 7E", in(DspRestart), report("f1007e"), ended(Box::DspFailed, false)},
        {"PresetLoad after an upload: F1 00 7E", in(PresetLoad).afterUpload(), report("f1007e"),
         ended(Box::DspFailed, false)},
        {"EffectRecall: F1 00 7E", in(EffectRecall), report("f1007e"), ended(Box::DspFailed, false)},
        {"Idle: F1 00 7E", in(Idle), report("f1007e"), ended(Box::DspFailed, false)},

        // The DSP restarts.
        {"Identified: F1 00 00", in(Identified), report("f10000"), to(Identified).waits(Wait::DspRestart)},
        {"Synchronising: F1 00 00", in(Synchronising), report("f10000"), restarting.waits(Wait::DspRestart)},
        {"Synchronising after the DSP's own restart: F1 00 00", in(Synchronising).beating(true), report("f10000"),
         restarting.waits(Wait::OwnDspRestart)},
        {"Live: F1 00 00", in(Live), report("f10000"), restarting.waits(Wait::OwnDspRestart)},
        {"Unsynchronised: F1 00 00", in(Unsynchronised), report("f10000"), restarting.waits(Wait::OwnDspRestart)},
        {"DspRestart: F1 00 00", in(DspRestart), report("f10000"), restarting},
        {"DspRestart after a recall: F1 00 00", afterRecall(), report("f10000"), restarting},
        {"PresetLoad: F1 00 00", in(PresetLoad), report("f10000"), restarting},
        {"PresetLoad after an upload: F1 00 00", in(PresetLoad).afterUpload(), report("f10000"), restarting},
        {"EffectRecall: F1 00 00", in(EffectRecall), report("f10000"), restarting.waits(Wait::DspRestart)},
        {"Idle: F1 00 00", in(Idle), report("f10000"), to(Idle)},

        // The DSP ready.
        {"DspRestart: F1 00 7F", in(DspRestart), report("f1007f"), dspReady},
        {"DspRestart after a recall: F1 00 7F", afterRecall(), report("f1007f"), dspReady},
        {"DspRestart after an upload: F1 00 7F", afterRecall().afterUpload(), report("f1007f"), uploadDone},
        {"PresetLoad: F1 00 7F", in(PresetLoad), report("f1007f"), dspReady},
        {"PresetLoad after an upload: F1 00 7F", in(PresetLoad).afterUpload(), report("f1007f"), uploadDone},
        {"Live: F1 00 7F", in(Live), report("f1007f"), dspReady},
        {"Idle: F1 00 7F", in(Idle), report("f1007f"), to(Idle)},

        // The effect recall.
        {"Live: F1 1F 1C 7F", in(Live), report("f11f1c7f"), recalling},
        // A state that waits for the dump or the DSP keeps its wait.
        {"Synchronising: F1 1F 1C 7F", in(Synchronising), report("f11f1c7f"),
         recallIn(Synchronising, Wait::StateDump)},
        {"Unsynchronised: F1 1F 1C 7F", in(Unsynchronised), report("f11f1c7f"), recalling.returnsTo(Unsynchronised)},
        // The heartbeat stops: the mixer's own restart is waited for as one
        // that no heartbeat watches.
        {"DspRestart: F1 1F 1C 7F", in(DspRestart), report("f11f1c7f"),
         recallIn(DspRestart, Wait::DspRestart)},
        {"PresetLoad: F1 1F 1C 7F", in(PresetLoad), report("f11f1c7f"),
         recallIn(PresetLoad, Wait::DspRestart)},
        {"EffectRecall: F1 1F 1D 7F", in(EffectRecall), report("f11f1d7f"), recalling.sends({"fff2a0001d"})},
        {"Idle: F1 1F 1C 7F", in(Idle), report("f11f1c7f"),
         to(Idle).sends({"fff2a0001c"}).waits(Wait::EffectRecall).shows(shown(Idle, Enable::Disable))},
        {"Live: F1 1F 1C", in(Live), report("f11f1c"), to(Live)},
        {"Live: F1 1F 1C 7E", in(Live), report("f11f1c7e"),
         to(Live).shows(shown(Live, Enable::Keep, Overlay::Keep, Box::RecallFailed))},
        {"EffectRecall: F1 1F 1C 7E", in(EffectRecall), report("f11f1c7e"),
         to(EffectRecall).shows(shown(EffectRecall, Enable::Keep, Overlay::Keep, Box::RecallFailed))},
        {"Idle: F1 1F 1C 7E", in(Idle), report("f11f1c7e"),
         to(Idle).shows(shown(Idle, Enable::Keep, Overlay::Keep, Box::RecallFailed))},

        // The dump refused by the mixer.
        {"Live: F1 F2 7E", in(Live), report("f1f27e"),
         to(Live).shows(shown(Live, Enable::Enable, Overlay::Hide, Box::DumpError))},
        {"Idle: F1 F2 7E", in(Idle), report("f1f27e"),
         to(Idle).shows(shown(Idle, Enable::Enable, Overlay::Hide, Box::DumpError))},
        {"Synchronising: F1 F2 7E", in(Synchronising), report("f1f27e"), unsynchronised},
        {"Unsynchronised: F1 F2 7E", in(Unsynchronised), report("f1f27e"), unsynchronised},
        {"DspRestart: F1 F2 7E", in(DspRestart), report("f1f27e"), unsynchronised},
        {"DspRestart after a recall: F1 F2 7E", afterRecall(), report("f1f27e"), unsynchronised},
        {"PresetLoad: F1 F2 7E", in(PresetLoad), report("f1f27e"), unsynchronised},
        {"EffectRecall: F1 F2 7E", in(EffectRecall), report("f1f27e"), unsynchronised},
        // The mixer did not take the upload: its DSP's next ready report asks
        // for the dump.
        {"PresetLoad after an upload: F1 F2 7E", in(PresetLoad).afterUpload(), report("f1f27e"),
         unsynchronised.uploads(false)},
        {"DspRestart after an upload: F1 F2 7E", afterRecall().afterUpload(), report("f1f27e"),
         unsynchronised.uploads(false)},
        {"Live: F1 33 00", in(Live), report("f13300"), to(Live)},
        {"Live: F1 00", in(Live), report("f100"), to(Live)},

        // The state dump.
        {"Synchronising: F2 00", in(Synchronising), Dump, firstDump},
        {"Synchronising, the notice shown: F2 00", in(Synchronising).noticeShown(), Dump, laterDump},
        {"Synchronising after the DSP's own restart: F2 00", in(Synchronising).beating(true).noticeShown(), Dump,
         laterDump},
        {"Live: F2 00", in(Live), Dump, laterDump},
        {"Unsynchronised: F2 00", in(Unsynchronised), Dump, firstDump},
        {"Unsynchronised, the notice shown: F2 00", in(Unsynchronised).noticeShown(), Dump, laterDump},
        {"DspRestart: F2 00", in(DspRestart), Dump,
         to(DspRestart).applies({"state"}).shows(shown(DspRestart, Enable::Keep, Overlay::DumpDoneDspStarting))},
        {"PresetLoad: F2 00", in(PresetLoad), Dump, laterDump},
        {"EffectRecall: F2 00", in(EffectRecall), Dump, laterDump},
        {"Idle: F2 00", in(Idle), Dump, to(Idle).applies({"state"}).shows(shown(Idle, Enable::Enable, Overlay::Hide))},
        {"Synchronising: F2 00 short", in(Synchronising), ShortDump, unsynchronised},
        {"Live: F2 00 short", in(Live), ShortDump, unsynchronised},
        {"DspRestart: F2 00 short", in(DspRestart), ShortDump, unsynchronised},
        {"PresetLoad: F2 00 short", in(PresetLoad), ShortDump, unsynchronised},
        {"Idle: F2 00 short", in(Idle), ShortDump,
         to(Idle).shows(shown(Idle, Enable::Enable, Overlay::Hide, Box::DumpError))},

        // The recall and the upload.
        {"Live: recall 3", in(Live), act(Trigger::Recall, 3), recalled},
        {"Synchronising: recall 3", in(Synchronising), act(Trigger::Recall, 3), recalled},
        {"DspRestart: recall 3", in(DspRestart), act(Trigger::Recall, 3), recalled},
        {"PresetLoad after an upload: recall 3", in(PresetLoad).afterUpload(), act(Trigger::Recall, 3), recalled},
        {"Handshaking: recall 3", in(Handshaking), act(Trigger::Recall, 3), to(Handshaking)},
        {"Idle: recall 3", in(Idle), act(Trigger::Recall, 3), to(Idle)},
        {"Live: upload", in(Live), act(Trigger::Upload), uploaded},
        {"Unsynchronised: upload", in(Unsynchronised), act(Trigger::Upload), uploaded},
        {"Idle: upload", in(Idle), act(Trigger::Upload), to(Idle)},

        // The effect block.
        {"EffectRecall: F2 A0", in(EffectRecall), Block, blockIn},
        {"EffectRecall: F2 A0 short", in(EffectRecall), ShortBlock, blockIn.applies({"block"})},
        {"Live: F2 A0", in(Live), Block, blockIn},
        {"Unsynchronised: F2 A0", in(Unsynchronised), Block,
         blockIn.at(Unsynchronised).shows(shown(Unsynchronised, Enable::Enable))},
        {"DspRestart after a recall: F2 A0", afterRecall(), Block,
         blockIn.at(DspRestart).waits(Wait::DspRestart).shows(shown(DspRestart, Enable::Enable))},
        {"PresetLoad: F2 A0", in(PresetLoad), Block,
         blockIn.at(PresetLoad).waits(Wait::DspRestart).shows(shown(PresetLoad, Enable::Enable))},
        {"Idle waiting for a block: F2 A0", in(Idle).waiting(Wait::EffectRecall), Block,
         blockIn.at(Idle).shows(shown(Idle, Enable::Enable))},
        {"Idle: F2 A0", in(Idle), Block, blockIn.at(Idle).shows(shown(Idle, Enable::Enable))},
        // A recall brings no dump: a connection without the mixer's state
        // stays so.
        {"EffectRecall from Unsynchronised: F2 A0", in(EffectRecall).recalledFrom(Unsynchronised), Block,
         blockIn.at(Unsynchronised).shows(shown(Unsynchronised, Enable::Enable))},

        // The disconnect action.
        {"Synchronising: disconnect", in(Synchronising), act(Trigger::Disconnect), disconnected},
        {"Live: disconnect", in(Live), act(Trigger::Disconnect), disconnected},
        {"Unsynchronised: disconnect", in(Unsynchronised), act(Trigger::Disconnect), disconnected},
        {"DspRestart: disconnect", in(DspRestart), act(Trigger::Disconnect), disconnected},
        {"PresetLoad after an upload: disconnect", in(PresetLoad).afterUpload(), act(Trigger::Disconnect),
         disconnected},
        {"EffectRecall: disconnect", in(EffectRecall), act(Trigger::Disconnect), disconnected},
        {"Handshaking: disconnect", in(Handshaking), act(Trigger::Disconnect), to(Handshaking)},
        {"Idle: disconnect", in(Idle), act(Trigger::Disconnect), to(Idle)},

        // The link gave up a frame.
        {"Opening: -2, a bridge left", in(Opening).bridgesLeft(OneBridgeLeft), error(-2), nextBridge()},
        {"Handshaking: -2, a bridge left", in(Handshaking).bridgesLeft(OneBridgeLeft), error(-2), nextBridge()},
        {"Identified: -2, a bridge left", in(Identified).bridgesLeft(OneBridgeLeft), error(-2), nextBridge()},
        {"Identified after a DSP restart report: -2, a bridge left",
         identifiedThenRestarting().bridgesLeft(OneBridgeLeft), error(-2), nextBridge()},
        {"Opening: -2", in(Opening), error(-2), ended(Box::Timeout, true)},
        {"Handshaking: -2", in(Handshaking), error(-2), ended(Box::Timeout, true)},
        {"Synchronising: -2, a bridge left", in(Synchronising).bridgesLeft(OneBridgeLeft), error(-2),
         ended(Box::Timeout, true)},
        {"Live: -2", in(Live), error(-2), ended(Box::Timeout, true)},
        {"DspRestart: -2", in(DspRestart), error(-2), ended(Box::Timeout, true)},
        {"EffectRecall: -2", in(EffectRecall), error(-2), ended(Box::Timeout, true)},
        {"Idle: -2", in(Idle), error(-2), ended(Box::Timeout, true)},

        // The link lost.
        {"Handshaking: -3, a bridge left", in(Handshaking).onBridge().bridgesLeft(OneBridgeLeft), error(-3),
         nextBridge()},
        {"Identified: -3, a bridge left", in(Identified).onBridge().bridgesLeft(OneBridgeLeft), error(-3),
         nextBridge()},
        {"Handshaking: -3", in(Handshaking).onBridge(), error(-3), ended(Box::UsbLost, true)},
        {"Handshaking: -5", in(Handshaking), error(-5), ended(Box::NetworkLost, true)},
        {"Synchronising: -5", in(Synchronising), error(-5), ended(Box::NetworkLost, true)},
        {"Live: -3", in(Live).onBridge(), error(-3), ended(Box::UsbLost, true)},
        {"Live: -5", in(Live), error(-5), ended(Box::NetworkLost, true)},
        {"PresetLoad after an upload: -3", in(PresetLoad).onBridge().afterUpload(), error(-3),
         ended(Box::UsbLost, true)},
        {"Idle: -3", in(Idle), error(-3), to(Idle)},
        {"Idle: -5", in(Idle), error(-5), to(Idle)},
        {"Live: -7", in(Live), error(-7), to(Live)},

        // The heartbeat.
        {"Live: heartbeat tick", in(Live), act(Trigger::Tick), heartbeat},
        {"Synchronising: heartbeat tick", in(Synchronising), act(Trigger::Tick), heartbeat.at(Synchronising)},
        {"Unsynchronised: heartbeat tick", in(Unsynchronised), act(Trigger::Tick), heartbeat.at(Unsynchronised)},
        {"DspRestart: heartbeat tick", in(DspRestart), act(Trigger::Tick), heartbeat.at(DspRestart)},
        {"Handshaking: heartbeat tick", in(Handshaking), act(Trigger::Tick), to(Handshaking)},
        {"Idle: heartbeat tick", in(Idle), act(Trigger::Tick), to(Idle)},

        // A wait's bound.
        {"Opening: the handshake's bound, a bridge left", in(Opening).bridgesLeft(OneBridgeLeft),
         act(Trigger::Bound), nextBridge()},
        {"Opening: the handshake's bound", in(Opening), act(Trigger::Bound), ended(Box::Timeout, true)},
        {"Handshaking: the handshake's bound", in(Handshaking), act(Trigger::Bound), ended(Box::Timeout, true)},
        {"Identified: the handshake's bound", in(Identified), act(Trigger::Bound), ended(Box::Timeout, true)},
        {"Identified after a DSP restart report: the DSP's bound", identifiedThenRestarting(),
         act(Trigger::Bound), ended(Box::Timeout, true)},
        {"Identified after a DSP restart report: the DSP's bound, a bridge left",
         identifiedThenRestarting().bridgesLeft(OneBridgeLeft), act(Trigger::Bound), nextBridge()},
        {"Synchronising: the dump's bound", in(Synchronising), act(Trigger::Bound), ended(Box::Timeout, true)},
        {"PresetLoad: the DSP's bound", in(PresetLoad), act(Trigger::Bound), ended(Box::Timeout, true)},
        {"DspRestart after a recall: the DSP's bound", afterRecall(), act(Trigger::Bound),
         ended(Box::Timeout, true)},
        {"DspRestart: its own restart's bound", in(DspRestart), act(Trigger::Bound), ended(Box::DspFailed, false)},
        {"EffectRecall: the effect block's bound", in(EffectRecall), act(Trigger::Bound),
         to(Live).beats(true).waits(Wait::None)
             .shows(shown(Live, Enable::Enable, Overlay::Keep, Box::RecallFailed))},
        {"EffectRecall from Unsynchronised: the effect block's bound", in(EffectRecall).recalledFrom(Unsynchronised),
         act(Trigger::Bound), to(Unsynchronised).beats(true).waits(Wait::None)
             .shows(shown(Unsynchronised, Enable::Enable, Overlay::Keep, Box::RecallFailed))},
        {"EffectRecall from Unsynchronised: -2", in(EffectRecall).recalledFrom(Unsynchronised), error(-2),
         ended(Box::Timeout, true)},
        {"Idle waiting for a block: the effect block's bound", in(Idle).waiting(Wait::EffectRecall),
         act(Trigger::Bound), to(Idle).waits(Wait::None)
                                  .shows(shown(Idle, Enable::Enable, Overlay::Keep, Box::RecallFailed))},

        // A report that repeats what armed the wait renews nothing: the wait
        // armed a while ago runs on to its bound.
        {"Identified after a DSP restart report, 2 s left: F1 00 00", identifiedThenRestarting().left(LeftMs),
         report("f10000"), to(Identified)},
        {"DspRestart, 2 s left: F1 00 00", in(DspRestart).left(LeftMs), report("f10000"), restarting},
        {"DspRestart after a recall, 2 s left: F1 00 00", afterRecall().left(LeftMs), report("f10000"), restarting},
        {"PresetLoad, 2 s left: F1 00 00", in(PresetLoad).left(LeftMs), report("f10000"), restarting},
        {"Synchronising, 2 s left: F1 00 7F", in(Synchronising).left(LeftMs), report("f1007f"), dspReady},
        {"EffectRecall, 2 s left: F1 1F 1C 7F", in(EffectRecall).left(LeftMs), report("f11f1c7f"), recalling},
        {"EffectRecall, 2 s left: F1 1F 1D 7F", in(EffectRecall).left(LeftMs), report("f11f1d7f"),
         recalling.sends({"fff2a0001d"})},
        {"EffectRecall from Unsynchronised, 2 s left: F1 1F 1C 7F",
         in(EffectRecall).recalledFrom(Unsynchronised).left(LeftMs), report("f11f1c7f"), recalling},
        {"Idle waiting for a block, 2 s left: F1 1F 1C 7F", in(Idle).waiting(Wait::EffectRecall).left(LeftMs),
         report("f11f1c7f"),
         to(Idle).sends({"fff2a0001c"}).waits(Wait::EffectRecall).shows(shown(Idle, Enable::Disable))},
        {"Synchronising, 2 s left: F1 1F 1C 7F", in(Synchronising).left(LeftMs), report("f11f1c7f"),
         recallIn(Synchronising, Wait::StateDump)},
        {"DspRestart after a recall, 2 s left: F1 1F 1C 7F", afterRecall().left(LeftMs), report("f11f1c7f"),
         recallIn(DspRestart, Wait::DspRestart)},
        // Unwatched by the heartbeat, the mixer's own restart gets the shorter
        // bound, never more than it had left.
        {"DspRestart, 2 s left: F1 1F 1C 7F", in(DspRestart).left(LeftMs), report("f11f1c7f"),
         recallIn(DspRestart, Wait::DspRestart).armedForWhatWasLeft()},
        // What the wait waits for still decides, and a new link is waited
        // for from its opening.
        {"Identified after a DSP restart report, 2 s left: F1 F0 7F", identifiedThenRestarting().left(LeftMs),
         report("f1f07f"), accepted},
        {"DspRestart, 2 s left: F1 00 7F", in(DspRestart).left(LeftMs), report("f1007f"), dspReady},
        {"EffectRecall, 2 s left: F2 A0", in(EffectRecall).left(LeftMs), Block, blockIn},
        {"Synchronising, 2 s left: F2 00", in(Synchronising).left(LeftMs), Dump, firstDump},
        {"Opening, 2 s left: status 1", in(Opening).left(LeftMs), status(1),
         to(Handshaking).sends({"fff7"}).kindIs(1).rearms()},
        {"Opening, 2 s left: status -1, a bridge left", in(Opening).left(LeftMs).bridgesLeft(OneBridgeLeft),
         status(-1), nextBridge().rearms()},
        {"Handshaking, 2 s left: -2, a bridge left", in(Handshaking).left(LeftMs).bridgesLeft(OneBridgeLeft),
         error(-2), nextBridge().rearms()},
    };
}
}

namespace {
// The waits, and the window's lock, as the lock's table runs them: the lock
// 1300 ms, the usable moment that breaks a row 60 ms. The rows' times are
// written for a lock of 650 ms and stretched by LockScale, which leaves a
// busy machine half a second and more before a step comes late.
constexpr int LockScale = 2;
constexpr int LockDivisor = 100 / LockScale;
constexpr int LockMs = communication::mixerwaits::LockedWindowMs / LockDivisor;
static_assert(communication::mixerwaits::UsableBreakMs / LockDivisor == 30 * LockScale,
              "the break the rows are made for");
static_assert(LockMs > 400 * LockScale && LockMs < 700 * LockScale,
              "a row of 700 outlasts the lock, one of 400 does not");

// What the window is shown, through the connection's handlers, and how long
// it stays so before the next step (in the rows' time, before LockScale).
struct LockStep {
    enum Kind {
        Disable,      // F1 1F 1C 7F: disabled until the block
        Enable,       // the block
        DspRestarts,  // F1 00 00: under the overlay, enabled as it was
        DspReady,     // F1 00 7F: enabled, under the overlay
        LockBound,    // the lock's bound passes now
        DspFails,     // F1 00 7E: an end, the link left open
        Recall,       // the operator's recall of memory 3
        Upload,       // the operator's upload
        Connect,      // the operator's connect
    };
    Kind kind;
    int thenMs = 0;
};

// How the window's lock ends the connection: not at all, at its bound from
// the row's first unusable moment, or as soon as it is locked again.
enum class LockEnd { None, AtTheBound, AtOnce };

struct LockRow {
    QByteArray name;
    State from;
    QVector<LockStep> steps;
    LockEnd end;
};
}

Q_DECLARE_METATYPE(Edge)
Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(LockRow)

class TestMixerConnection : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void edges_data();
    void edges();
    void reportsBeforeAcceptance_data();
    void reportsBeforeAcceptance();
    void linkDeliveries_data();
    void linkDeliveries();
    void relay_data();
    void relay();
    void refusedUpload_data();
    void refusedUpload();
    void session_data();
    void session();
    void lockWatch_data();
    void lockWatch();

private:
    void place(const Start &from);
    void fire(const Trigger &trigger);
    // A report as the window's decoder hands it on.
    void deliver(const QByteArray &body);
    void check(const Start &from, const Outcome &outcome);
    // Opening, the link's open and the acceptance: connected, the dump
    // asked for.
    void connectAndAccept();
    void step(const LockStep &step);
    // The ends the window's lock made: a time-out shown as an end.
    int lockEnds() const;
    static void addRows(const QVector<Edge> &rows);

    std::unique_ptr<Connection> connection;
    QStringList sent, relayed, raw, link, applied, responses;
    QVector<Change> changes;
};

void TestMixerConnection::init()
{
    MixerModel::clear();
    MixerModel::deviceIp = DeviceIp;
    MixerModel::devicePort = DevicePort;
    MixerModel::presetImage = Image;
    communication::SerialPortLister::setSource([] { return QList<SerialPortEntry>(); });
    Access::shortenWaits(1);
    sent.clear();
    relayed.clear();
    raw.clear();
    link.clear();
    applied.clear();
    responses.clear();
    changes.clear();
    connection.reset(new Connection);
    Connection *c = connection.get();
    connect(c, &Connection::CommunicationWrite, this,
            [this](const QByteArray &key, const QByteArray &frame) { sent << bodyOf(frame, key, false); });
    // As the window has it: the connection's frames come back through its
    // relay, as every other frame for the link does.
    connect(c, &Connection::CommunicationWrite, c, &Connection::relay);
    connect(c, &Connection::linkWrite, this,
            [this](const QByteArray &key, const QByteArray &frame) { relayed << bodyOf(frame, key, false); });
    connect(c, &Connection::IoWrite, this, [this](const QByteArray &frame) { raw << bodyOf(frame, {}, true); });
    connect(c, qOverload<QString>(&Connection::Init), this,
            [this](const QString &port) { link << QStringLiteral("open ") + port; });
    connect(c, qOverload<QString, int>(&Connection::Init), this,
            [this](const QString &ip, int port) { link << QStringLiteral("open %1:%2").arg(ip).arg(port); });
    connect(c, &Connection::commclose, this, [this] { link << QStringLiteral("close"); });
    connect(c, &Connection::commcloseWhenSent, this, [this] { link << QStringLiteral("close when sent"); });
    connect(c, &Connection::response, this,
            [this](const QByteArray &body) { responses << QString::fromLatin1(body.toHex()); });
    connect(c, &Connection::changed, this, [this](const Change &change) { changes << change; });
    connect(c, &Connection::stateDumpApplied, this, [this] { applied << QStringLiteral("state"); });
    connect(c, &Connection::effectBlockApplied, this,
            [this](bool stored) { applied << (stored ? QStringLiteral("block stored") : QStringLiteral("block")); });
}

void TestMixerConnection::cleanup()
{
    connection.reset();
    communication::SerialPortLister::setSource([] { return QList<SerialPortEntry>(); });
}

void TestMixerConnection::place(const Start &from)
{
    Connection &c = *connection;
    Access::setState(c, from.state);
    Access::setPcLoadPending(c, from.upload);
    Access::setNoticeShown(c, from.notice);
    Access::setLinkKind(c, from.kind);
    Access::serialCandidates(c) = from.bridges;
    Access::setInitsUnanswered(c, from.initsUnanswered);
    Access::setRecallReturn(c, from.recallFrom);
    if (from.wait != Wait::None)
        Access::await(c, from.wait);
    if (from.waitLeftMs > 0)
        Access::waitTimer(c)->start(from.waitLeftMs);
    if (from.heartbeat)
        Access::heartbeatTimer(c)->start(communication::mixerwaits::HeartbeatMs);
    const QList<SerialPortEntry> ports = from.ports;
    communication::SerialPortLister::setSource([ports] { return ports; });
    if (!from.usableAddress)
        MixerModel::deviceIp = QStringLiteral("not an address");
}

void TestMixerConnection::deliver(const QByteArray &body)
{
    switch (quint8(body.at(0))) {
    case 0xF1:
        connection->statusReport(body);
        break;
    case 0xF7:
        connection->identification(body);
        break;
    case 0xFF:
        connection->systemRequest(body);
        break;
    case 0xF2:
        if (quint8(body.at(1)) == 0x00)
            connection->stateDump(body);
        else
            connection->effectBlock(body);
        break;
    default:
        QFAIL("not a report of the connection");
    }
}

namespace {
// A running timer fires now, as at its end.
void runOut(QTimer *timer)
{
    QVERIFY(timer->isActive());
    QSignalSpy expired(timer, &QTimer::timeout);
    timer->start(0);
    QVERIFY(expired.wait(5000));
}
}

void TestMixerConnection::fire(const Trigger &trigger)
{
    Connection &c = *connection;
    switch (trigger.kind) {
    case Trigger::Connect:
        c.connectToMixer();
        break;
    case Trigger::Disconnect:
        c.disconnectFromMixer();
        break;
    case Trigger::Recall:
        c.recallPreset(trigger.value);
        break;
    case Trigger::Upload:
        c.uploadPreset();
        break;
    case Trigger::InitStatus:
        c.CommInitStatus(trigger.value);
        break;
    case Trigger::Report:
        deliver(trigger.body);
        break;
    case Trigger::Error:
        c.CommunicationCheckout(trigger.value);
        break;
    case Trigger::Tick:
        c.timeDetectionConnStatus();
        break;
    case Trigger::Bound:
        // The wait armed runs out now.
        runOut(Access::waitTimer(c));
        break;
    case Trigger::LinkStatus:
        c.linkStatus(trigger.value, QString());
        break;
    case Trigger::LinkResponse:
        c.linkResponse(trigger.body);
        break;
    case Trigger::LinkError:
        c.linkError(trigger.value);
        break;
    case Trigger::PageFrame:
        c.relay(frame::ackFor(quint8(trigger.body.at(frame::SyncSize))), trigger.body);
        break;
    case Trigger::LockBound:
        // The window's lock runs out now.
        runOut(Access::lockTimer(c));
        break;
    case Trigger::GivenUpLink:
        // All a link can deliver after it was given up: its open, reports
        // that would end or move the connection, its errors.
        c.linkStatus(communication::TcpConnected, QString());
        c.linkResponse(QByteArray::fromHex("f1f07f"));
        c.linkResponse(QByteArray::fromHex("f1007e"));
        c.linkResponse(QByteArray::fromHex("f70f00"));
        c.linkError(communication::NoAcknowledgement);
        c.linkError(communication::SerialPortLost);
        c.linkError(communication::SocketLost);
        break;
    }
}

void TestMixerConnection::check(const Start &from, const Outcome &outcome)
{
    Connection &c = *connection;
    QCOMPARE(QString(Connection::stateName(c.state())), QString(Connection::stateName(outcome.state)));
    QCOMPARE(sent, outcome.sent);
    QCOMPARE(relayed, outcome.relayed.value_or(sent));
    QCOMPARE(raw, outcome.raw);
    QCOMPARE(link, outcome.link);
    QStringList shown, expected;
    for (const Change &change : qAsConst(changes))
        shown << describe(change);
    for (const Change &change : outcome.changes)
        expected << describe(change);
    QCOMPARE(shown, expected);
    QCOMPARE(applied, outcome.applied);
    QCOMPARE(responses, outcome.responses);

    const Wait wait = outcome.wait.value_or(from.wait);
    QCOMPARE(waitName(c.wait()), waitName(wait));
    QTimer *waitTimer = Access::waitTimer(c);
    QCOMPARE(waitTimer->isActive(), wait != Wait::None);
    if (wait != Wait::None) {
        // A wait kept runs on from where it stood; one armed now runs its
        // whole bound.
        const bool kept = wait == from.wait && from.waitLeftMs > 0 && !outcome.rearmed;
        const int interval =
            outcome.waitIntervalMs.value_or(kept ? from.waitLeftMs : communication::mixerwaits::boundMs(wait));
        if (outcome.armedLeft) {
            QVERIFY2(waitTimer->interval() <= from.waitLeftMs && waitTimer->interval() > from.waitLeftMs * 3 / 4,
                     qPrintable(QStringLiteral("armed for %1 ms").arg(waitTimer->interval())));
        } else {
            QCOMPARE(waitTimer->interval(), interval);
        }
        if (from.waitLeftMs > 0 && (kept || outcome.waitIntervalMs || outcome.armedLeft))
            QVERIFY2(waitTimer->remainingTime() <= from.waitLeftMs, "the wait was renewed");
        else if (from.waitLeftMs > 0)
            QVERIFY2(waitTimer->remainingTime() > from.waitLeftMs, "the wait was not armed afresh");
    }
    QCOMPARE(QString(Connection::stateName(Access::recallReturn(c))),
             QString(Connection::stateName(outcome.recallReturn.value_or(from.recallFrom))));
    QTimer *heartbeat = Access::heartbeatTimer(c);
    QCOMPARE(heartbeat->isActive(), outcome.heartbeat.value_or(from.heartbeat));
    if (heartbeat->isActive())
        QCOMPARE(heartbeat->interval(), communication::mixerwaits::HeartbeatMs);

    QCOMPARE(c.connectNoticeShown(), outcome.notice.value_or(from.notice));
    QCOMPARE(c.pcLoadPending(), outcome.upload.value_or(from.upload));
    QCOMPARE(c.linkKind(), outcome.kind.value_or(from.kind));
    QCOMPARE(Access::serialCandidates(c), outcome.bridges.value_or(from.bridges));
    // A dump or a block reached the model exactly when the connection says so.
    QCOMPARE(MixerModel::currentPreset, outcome.preset.value_or(applied.contains("state") ? DumpPreset : 0));
    QCOMPARE(MixerModel::fx[0].userProgram, applied.contains("block stored") ? BlockProgram : 0);
}

void TestMixerConnection::addRows(const QVector<Edge> &rows)
{
    QTest::addColumn<Edge>("edge");
    QSet<QByteArray> names;
    for (const Edge &row : rows) {
        QVERIFY2(!names.contains(row.name), row.name.constData());
        names.insert(row.name);
        QTest::newRow(row.name.constData()) << row;
    }
}

void TestMixerConnection::edges_data()
{
    addRows(edgeRows());
}

// Each state and each trigger that the connection takes, and a few that it
// must not take in that state.
void TestMixerConnection::edges()
{
    QFETCH(Edge, edge);
    place(edge.from);
    fire(edge.trigger);
    if (QTest::currentTestFailed())
        return;
    check(edge.from, edge.outcome);
}

void TestMixerConnection::reportsBeforeAcceptance_data()
{
    const struct {
        const char *name;
        Start from;
    } starts[] = {{"Opening", in(State::Opening)},
                  {"Handshaking", in(State::Handshaking)},
                  {"Identified", in(State::Identified)},
                  {"Identified after a DSP restart report", identifiedThenRestarting()}};
    const struct {
        const char *name;
        Trigger trigger;
    } reports[] = {{"F1 00 7F", report("f1007f")},       {"F1 F2 7E", report("f1f27e")},
                   {"F1 00 00", report("f10000")},       {"F1 1F 1C 7F", report("f11f1c7f")},
                   {"F1 1F 1C 7E", report("f11f1c7e")}, {"F2 A0", Block},
                   {"F2 00", Dump},                      {"F2 00 short", ShortDump}};
    QVector<Edge> rows;
    for (const auto &start : starts) {
        for (const auto &r : reports) {
            // From a peer that identified itself, a restart moves the wait.
            if (start.from.state == State::Identified && start.from.wait == Wait::Handshake
                && r.trigger.body == QByteArray::fromHex("f10000"))
                continue;
            rows.append({QByteArray(start.name) + ": " + r.name, start.from, r.trigger, to(start.from.state)});
        }
    }
    addRows(rows);
}

// A peer that has not accepted the session has not said it is a mixer:
// nothing it reports acts, and the attempt waits as it did.
void TestMixerConnection::reportsBeforeAcceptance()
{
    edges();
}

void TestMixerConnection::linkDeliveries_data()
{
    QVector<Edge> rows;
    // A later Init is on its way: everything arrives from a link given up.
    for (int s = int(State::Idle); s <= int(State::EffectRecall); ++s) {
        const Start from = in(State(s)).initsOutstanding(2);
        rows.append({QByteArray(Connection::stateName(State(s))) + ": a link given up", from, act(Trigger::GivenUpLink), to(from.state)});
    }
    rows.append({"Idle: the link with no Init outstanding", in(State::Idle), act(Trigger::GivenUpLink),
                 to(State::Idle)});
    // What the gate lets through.
    rows.append({"Opening: the answer to the last Init", in(State::Opening).initsOutstanding(1),
                 {Trigger::LinkStatus, communication::TcpConnected, {}},
                 to(State::Handshaking).sends({"fff7"}).kindIs(2)});
    rows.append({"Handshaking: a report", in(State::Handshaking),
                 {Trigger::LinkResponse, 0, QByteArray::fromHex("f70f47")},
                 to(State::Handshaking).passes({"f70f47"})});
    rows.append({"Live: a lost link", in(State::Live), {Trigger::LinkError, communication::SocketLost, {}},
                 ended(Box::NetworkLost, true)});
    addRows(rows);
}

// The one gate: a link given up delivers nothing, in any state; nothing
// passes it in Idle.
void TestMixerConnection::linkDeliveries()
{
    edges();
}

void TestMixerConnection::relay_data()
{
    QVector<Edge> rows;
    // A fader's frame as a page sends it, made once for every row.
    const EncodedCommand fader = encodeCommandWithKey(CmdFader, 0);
    const QString body = bodyOf(fader.frame, fader.key, false);
    for (int s = int(State::Idle); s <= int(State::EffectRecall); ++s) {
        const State state = State(s);
        const bool connected = state != State::Idle && state != State::Opening && state != State::Handshaking
                               && state != State::Identified;
        rows.append({QByteArray(Connection::stateName(state)) + ": a page's frame", in(state), pageFrame(fader.frame),
                     to(state).relays(connected ? QStringList{body} : QStringList())});
    }
    // The connection's own frames pass in an attempt.
    rows.append({"Opening: status 2, the handshake", in(State::Opening).onBridge(), status(2),
                 to(State::Handshaking).sends({"fff7"}).relays({"fff7"}).kindIs(2)});
    rows.append({"Handshaking: F7 0F 47, the session asked for", in(State::Handshaking), report("f70f47"),
                 to(State::Identified).sends({"f07f"}).relays({"f07f"})});
    addRows(rows);
}

// Every frame for the link passes the relay: a page's only while connected,
// the connection's own in every state.
void TestMixerConnection::relay()
{
    edges();
}

void TestMixerConnection::refusedUpload_data()
{
    QTest::addColumn<QList<QByteArray>>("reports");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("state");
    const QByteArray restart = QByteArray::fromHex("f10000"), ready = QByteArray::fromHex("f1007f");
    QTest::newRow("refused, then the DSP restarts and is ready: the dump asked for")
        << QList<QByteArray>{QByteArray::fromHex("f1f27e"), restart, ready} << QStringList{"fff200"}
        << "synchronising";
    QTest::newRow("taken: the DSP restarts and is ready, the file is the state")
        << QList<QByteArray>{restart, ready} << QStringList() << "live";
}

// An upload the mixer refused is not its state: the next ready report asks
// for the dump, as after any other restart.
void TestMixerConnection::refusedUpload()
{
    QFETCH(QList<QByteArray>, reports);
    QFETCH(QStringList, requests);
    QFETCH(QString, state);
    place(in(State::PresetLoad).afterUpload());
    for (const QByteArray &body : reports)
        deliver(body);
    QCOMPARE(sent, requests);
    QCOMPARE(QString(Connection::stateName(connection->state())), state);
    QVERIFY(!connection->pcLoadPending());
}

void TestMixerConnection::connectAndAccept()
{
    Connection &c = *connection;
    c.connectToMixer();
    QCOMPARE(c.session(), quint64(0));
    c.linkStatus(communication::TcpConnected, QString());
    QCOMPARE(QString(Connection::stateName(c.state())), QStringLiteral("handshaking"));
    QCOMPARE(c.session(), quint64(0));
    deliver(QByteArray::fromHex("f70f47"));
    QCOMPARE(c.session(), quint64(0));
    deliver(QByteArray::fromHex("f1f07f"));
    QCOMPARE(QString(Connection::stateName(c.state())), QStringLiteral("synchronising"));
}

void TestMixerConnection::session_data()
{
    QTest::addColumn<Trigger>("end");
    QTest::newRow("the link's time-out") << error(communication::NoAcknowledgement);
    QTest::newRow("the link lost") << error(communication::SocketLost);
    QTest::newRow("the operator's disconnect") << act(Trigger::Disconnect);
    QTest::newRow("the DSP's failure, the link left open") << report("f1007e");
    QTest::newRow("the window's lock") << act(Trigger::LockBound);
}

// Which connection stands: none in an attempt, the same one through every
// state of a connection, another after an end.
void TestMixerConnection::session()
{
    QFETCH(Trigger, end);
    Connection &c = *connection;
    QCOMPARE(c.session(), quint64(0));
    connectAndAccept();
    const quint64 first = c.session();
    QVERIFY(first != 0);
    // Under the overlay, its lock running, for the lock's end.
    for (const Trigger &t : {Dump, report("f10000"), report("f1007f")}) {
        fire(t);
        QCOMPARE(c.session(), first);
    }
    fire(end);
    QCOMPARE(QString(Connection::stateName(c.state())), QStringLiteral("idle"));
    QCOMPARE(c.session(), quint64(0));
    connectAndAccept();
    const quint64 second = c.session();
    QVERIFY(second != 0);
    QVERIFY(second != first);
    fire(Dump);
    QCOMPARE(c.session(), second);
}

void TestMixerConnection::lockWatch_data()
{
    using S = LockStep;
    QTest::addColumn<LockRow>("row");
    const State Live = State::Live;
    const QVector<LockRow> rows = {
        // A row of 800 ms, broken by a usable moment of 200.
        {"disabled and enabled again for longer than the break: no end", Live,
         {{S::Disable, 300}, {S::Enable, 200}, {S::Disable, 300}, {S::Enable, 100}}, LockEnd::None},
        // Usable for no time at all, again and again.
        {"usable moments shorter than the break: ends at the bound", Live,
         {{S::Disable, 100}, {S::Enable}, {S::Disable, 100}, {S::Enable}, {S::Disable}}, LockEnd::AtTheBound},
        // The mixer's restart and ready reports in turn.
        {"enabled under the overlay: ends at the bound", Live,
         {{S::DspRestarts, 100}, {S::DspReady, 100}, {S::DspRestarts}}, LockEnd::AtTheBound},
        {"bound passed in a usable moment, locked again within it: ends at once", Live,
         {{S::Disable, 100}, {S::Enable}, {S::LockBound}, {S::Disable}}, LockEnd::AtOnce},
        {"bound passed in a usable moment that lasts: no end", Live,
         {{S::Disable, 100}, {S::Enable}, {S::LockBound, 200}, {S::Disable, 300}, {S::Enable, 100}}, LockEnd::None},
        // Each row below is 700 ms without the new one.
        {"an end starts a new row", Live, {{S::Disable, 300}, {S::DspFails}, {S::Disable, 400}, {S::Enable, 100}},
         LockEnd::None},
        {"the operator's recall starts a new row", Live,
         {{S::Disable, 300}, {S::Enable}, {S::Recall, 400}, {S::Enable, 100}}, LockEnd::None},
        {"the operator's upload starts a new row", Live,
         {{S::Disable, 300}, {S::Enable}, {S::Upload}, {S::Disable, 400}, {S::Enable, 100}}, LockEnd::None},
        {"the operator's connect starts a new row", State::Idle,
         {{S::Disable, 300}, {S::Enable}, {S::Connect, 400}, {S::DspFails, 100}}, LockEnd::None},
    };
    for (const LockRow &row : rows)
        QTest::newRow(row.name.constData()) << row;
}

void TestMixerConnection::step(const LockStep &step)
{
    Connection &c = *connection;
    switch (step.kind) {
    case LockStep::Disable:
        deliver(QByteArray::fromHex("f11f1c7f"));
        break;
    case LockStep::Enable:
        deliver(Block.body);
        break;
    case LockStep::DspRestarts:
        deliver(QByteArray::fromHex("f10000"));
        break;
    case LockStep::DspReady:
        deliver(QByteArray::fromHex("f1007f"));
        break;
    case LockStep::LockBound:
        fire(act(Trigger::LockBound));
        break;
    case LockStep::DspFails:
        deliver(QByteArray::fromHex("f1007e"));
        break;
    case LockStep::Recall:
        c.recallPreset(3);
        break;
    case LockStep::Upload:
        c.uploadPreset();
        break;
    case LockStep::Connect:
        c.connectToMixer();
        break;
    }
    // Only the steps and the window's lock act here: the waits the steps
    // arm would end the shortened rows on their own.
    Access::waitTimer(c)->stop();
    Access::heartbeatTimer(c)->stop();
}

int TestMixerConnection::lockEnds() const
{
    return int(std::count_if(changes.cbegin(), changes.cend(),
                             [](const Change &change) { return change.ended && change.box == Box::Timeout; }));
}

// However the window is kept unusable (disabled, or under its overlay), the
// connection ends as at a time-out once it has been so for the lock's bound
// in a row; a usable moment shorter than the break does not break the row,
// an end and the operator's own actions start a new one.
void TestMixerConnection::lockWatch()
{
    QFETCH(LockRow, row);
    Access::shortenWaits(LockDivisor);
    Connection &c = *connection;
    Access::setState(c, row.from);
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    for (const LockStep &s : qAsConst(row.steps)) {
        QVERIFY2(lockEnds() == 0, qPrintable(QStringLiteral("ended %1 ms in").arg(sinceFirst.elapsed())));
        step(s);
        if (QTest::currentTestFailed())
            return;
        if (s.thenMs > 0)
            QTest::qWait(s.thenMs * LockScale);
    }
    switch (row.end) {
    case LockEnd::None:
        QCOMPARE(lockEnds(), 0);
        QVERIFY(!link.contains(QStringLiteral("close")));
        // The row is over: nothing is left to end later.
        QVERIFY(!Access::lockTimer(c)->isActive());
        return;
    case LockEnd::AtTheBound:
        QTRY_COMPARE_WITH_TIMEOUT(lockEnds(), 1, LockMs + 5000);
        QVERIFY2(sinceFirst.elapsed() >= LockMs, qPrintable(QStringLiteral("%1 ms").arg(sinceFirst.elapsed())));
        break;
    case LockEnd::AtOnce:
        // Well before a bound armed anew.
        QTest::qWait(LockMs / 10);
        QCOMPARE(lockEnds(), 1);
        break;
    }
    QCOMPARE(describe(changes.last()), describe(ending(Box::Timeout)));
    QCOMPARE(link.count(QStringLiteral("close")), 1);
    QCOMPARE(QString(Connection::stateName(c.state())), QStringLiteral("idle"));
    QVERIFY(!Access::lockTimer(c)->isActive());
}

K47M_TEST_GUILESS_MAIN(TestMixerConnection)
#include "tst_mixerconnection.moc"

#pragma once

#include "communication/CommunicationExecute.h"
#include "share/EnumRows.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <limits>

class QTimer;
class MixerConnectionAccess;

namespace communication {

// What the connection waits for while the mixer owes it an answer that no
// acknowledgement stands for, and how each wait ends at its bound.
enum class MixerWait { None, Handshake, StateDump, DspRestart, OwnDspRestart, EffectRecall, Heartbeat, Count };
enum class MixerWaitEnd { Nothing, AsLinkTimeout, AsDspFailure, AsRecallFailure, ByTheLink };
struct MixerWaitRow {
    MixerWait wait;
    const char *what;
    int boundMs;
    MixerWaitEnd end;
};

namespace mixerwaits {
// The link gives up on a frame after its last sending's resend period.
constexpr int linkGiveUpMs(int waitTicks)
{
    return CommunicationExecute::MaxSendings * CommunicationExecute::resendPeriodMs(waitTicks);
}
constexpr int ShortGiveUpMs = linkGiveUpMs(CommunicationExecute::ShortWait);
constexpr int LongGiveUpMs = linkGiveUpMs(CommunicationExecute::LongWait);
constexpr int LongResendMs = CommunicationExecute::resendPeriodMs(CommunicationExecute::LongWait);

// The bounds, each far above what a mixer that answers takes.
// Four short exchanges from each opening of a link.
constexpr int HandshakeWaitMs = 6000;
// The 2934 bytes take about 255 ms at 115200 baud.
constexpr int StateDumpWaitMs = 6000;
// From a recall or an upload, or a restart while the heartbeat is stopped,
// until the DSP is ready again.
constexpr int DspRestartWaitMs = 15000;
// The mixer's own restart: the heartbeat watches the link meanwhile.
constexpr int OwnDspRestartWaitMs = 60000;
// An acknowledged effect recall whose block never comes.
constexpr int EffectRecallWaitMs = 10000;
// The heartbeat's period.
constexpr int HeartbeatMs = 3000;
// However the mixer chains its reports, the window is unusable (disabled,
// or under its overlay) no longer than this in a row: the longest wait,
// and room for the report that ends it.
constexpr int LockedWindowMs = 65000;
// A usable moment shorter than this is no way out for the operator: it
// does not break the row.
constexpr int UsableBreakMs = HeartbeatMs;
}

constexpr MixerWaitRow MixerWaitRows[] = {
    {MixerWait::None, "nothing", 0, MixerWaitEnd::Nothing},
    {MixerWait::Handshake, "the handshake", mixerwaits::HandshakeWaitMs, MixerWaitEnd::AsLinkTimeout},
    {MixerWait::StateDump, "the state dump", mixerwaits::StateDumpWaitMs, MixerWaitEnd::AsLinkTimeout},
    {MixerWait::DspRestart, "the DSP", mixerwaits::DspRestartWaitMs, MixerWaitEnd::AsLinkTimeout},
    {MixerWait::OwnDspRestart, "the DSP of its own restart", mixerwaits::OwnDspRestartWaitMs,
     MixerWaitEnd::AsDspFailure},
    {MixerWait::EffectRecall, "the effect block", mixerwaits::EffectRecallWaitMs, MixerWaitEnd::AsRecallFailure},
    // Not armed: a heartbeat the mixer does not acknowledge is given up by
    // the link, which reports -2 within a period and its time-out.
    {MixerWait::Heartbeat, "the heartbeat", mixerwaits::HeartbeatMs + mixerwaits::ShortGiveUpMs,
     MixerWaitEnd::ByTheLink},
};

namespace mixerwaits {
constexpr int boundMs(MixerWait wait)
{
    return MixerWaitRows[std::size_t(wait)].boundMs;
}
static_assert(enumrows::oneRowEachInOrder<&MixerWaitRow::wait>(MixerWaitRows),
              "MixerWaitRows, the table of the waits: a row for each MixerWait, in the order of the waits");
// A silent bridge is skipped by the link's own time-out first.
static_assert(boundMs(MixerWait::Handshake) > ShortGiveUpMs, "the handshake outlasts the link's time-out");
// A dump request lost twice still makes it.
static_assert(boundMs(MixerWait::StateDump) > 2 * LongResendMs + 300, "the dump outlasts two lost requests");
// An unanswered block request is the link's to report.
static_assert(boundMs(MixerWait::EffectRecall) > LongGiveUpMs, "the effect recall outlasts the link's time-out");
// And so is an unacknowledged upload.
static_assert(boundMs(MixerWait::DspRestart) > boundMs(MixerWait::EffectRecall)
                  && boundMs(MixerWait::DspRestart) > LongGiveUpMs,
              "the DSP restart outlasts the effect recall and an unacknowledged upload");
static_assert(boundMs(MixerWait::OwnDspRestart) > boundMs(MixerWait::DspRestart),
              "the mixer's own restart waits longest");
// One heartbeat is decided before the next goes out.
static_assert(HeartbeatMs > ShortGiveUpMs, "a heartbeat is given up before the next");
// Every wait ends on its own before the window's lock does.
static_assert(LockedWindowMs > boundMs(MixerWait::OwnDspRestart), "the window's lock outlasts every wait");
}

// The connection with one mixer: the attempt over the bridges and the
// network, the handshake, the first synchronisation, the live connection
// with its heartbeat, the DSP restarts, the recalls and every end. It owns
// the connection's state, its waits and the heartbeat; the window shows what
// it reports and asks it to connect, disconnect, recall and upload.
//
// What the link delivers comes in through linkStatus, linkResponse and
// linkError, the one gate: a delivery of a link given up, or one while idle,
// goes no further. A report that passes reaches the window's decoder, which
// hands the connection's reports back to the handlers below; what a state
// does not take is refused there.
//
// The states (one value, state()); "connected" is every state from
// Synchronising on, and in each of them a wait or the heartbeat watches the
// link:
//
//   Idle            no attempt, no connection; the link may still be open
//                   (after F1 00 7E); nothing it delivers passes the gate
//   Opening         an Init not answered yet              wait Handshake
//   Handshaking     the link opened, FF F7 sent           wait Handshake
//   Identified      the model accepted, F0 7F sent        wait Handshake
//                   (DspRestart from the mixer's first report that its DSP
//                   restarts)
//   Synchronising   accepted, FF F2 00 sent               wait StateDump
//   Live            the mixer's state in the model (its   heartbeat
//                   dump, or the preset uploaded), F5 7F
//                   sent
//   Unsynchronised  the dump refused: connected without   heartbeat
//                   the mixer's state
//   DspRestart      F1 00 00 until F1 00 7F               heartbeat and wait
//                   OwnDspRestart (the mixer's own), else wait DspRestart
//   PresetLoad      a recall or an upload sent            wait DspRestart
//   EffectRecall    F1 1F ch 7F until the block F2 A0,    wait EffectRecall
//                   from Live or Unsynchronised and back
//                   to it
//
// A wait runs from when it was armed to its bound, and a report that
// repeats what armed it renews nothing. What ends it early is in the rows:
// what it waits for, F1 F2 7E (the mixer gives up the dump, the DSP or the
// block: Unsynchronised), a dump (also a preset load's wait: the mixer's
// state came), and every end. An edge into another state gives it the
// watch the list names, a wait armed afresh; an edge within a state keeps
// the wait that runs ("kept"); the rows say where either is otherwise.
//
// Over the waits stands the window's lock: however the mixer chains its
// reports, each arming the next wait, the window is unusable (disabled, or
// under its overlay) for at most LockedWindowMs in a row; a usable moment
// shorter than UsableBreakMs does not break the row, an end or an action
// of the operator (connect, recall, upload) starts a new one. Past it the
// connection ends as at a time-out.
//
// Every frame for the link comes through relay. Those of the pages, the
// dialogs and the menus reach it only while connected: after an end,
// before the acceptance and after F1 00 7E (whose link stays open) they
// change the model only, as without a link. The connection's own frames
// pass in every state whose rows name them.
//
// The edges, one handler a trigger, in this order in the source. "conn."
// is any connected state, "attempt" Opening, Handshaking and Identified;
// what goes out and the box in brackets:
//
//   from            trigger                        to
//   --------------  -----------------------------  ---------------------------
//   not conn.       connect action                 Opening (Init: the next
//                                                  bridge, else the network)
//                                                  or Idle [BadAddress]
//   Opening         link opened (1 or 2)           Handshaking [FF F7]
//   Opening         bridge not opened (-1)         Opening, as the connect
//                                                  (a new link, its wait
//                                                  afresh)
//   Opening         network refused (-2)           Idle [ConnectFailed]
//   any             FF F7                          same [F7 0C kind]
//   any             F7 0F, the accepted model      same, Handshaking ->
//                                                  Identified, wait kept
//                                                  [F0 7F]
//   any             any other F7 body              Idle, closed [WrongModel]
//                                                  (the only way to it)
//   Handshaking,    F1 F0 7F                       Synchronising [FF F2 00]
//     Identified
//   any             F1 F0 7E                       Idle, closed [Refused]
//   any             F1 00 7E                       Idle, link open [DspFailed]
//   Identified      F1 00 00                       same, wait DspRestart (kept)
//   attempt         any other F1                   same: ignored
//   conn.           F1 00 00                       DspRestart, a DSP wait kept
//   conn.           F1 00 7F                       Synchronising [FF F2 00],
//                                                  the dump's wait kept;
//                                                  after an upload Live
//                                                  [F5 7F]
//   Live,           F1 1F ch 7F                    EffectRecall
//     Unsynchronised                               [FF F2 A0 00 ch]
//   EffectRecall    F1 1F ch 7F                    same, wait kept
//                                                  [FF F2 A0 00 ch]
//   other conn.,    F1 1F ch 7F                    same, its wait kept (the own
//     Idle                                         restart's becomes
//                                                  DspRestart's, at most what
//                                                  it had left; Idle: wait
//                                                  EffectRecall, kept)
//                                                  [FF F2 A0 00 ch]
//   any but attempt F1 1F ch 7E                    same [RecallFailed]
//   Live, Idle      F1 F2 7E                       same [DumpError]
//   conn.           F1 F2 7E                       Unsynchronised, its wait
//                                                  ended, an upload no
//                                                  longer the state
//                                                  [DumpError]
//   attempt         F2 00                          same: ignored
//   DspRestart      F2 00                          DspRestart
//   Idle            F2 00                          Idle (the model; no stream)
//   conn.           F2 00                          Live [F5 7F; Connected on
//                                                  the first of a connection]
//   conn., Idle     F2 00 refused (short)          Unsynchronised, Idle stays
//                                                  [DumpError]
//   conn.           recall or upload action        PresetLoad, its wait
//                                                  afresh [the command]
//   attempt         F2 A0                          same: ignored
//   EffectRecall    F2 A0                          the state before the
//                                                  recall [F5 7F]
//   others          F2 A0                          same, the heartbeat started
//                                                  (Idle: its wait for the
//                                                  block ended) [F5 7F]
//   conn.           disconnect action              Idle [F0 00], closed once
//                                                  sent
//   attempt         -2 or lost link, bridges left  Opening (the next bridge,
//                                                  its wait afresh)
//   any             -2                             Idle, closed [Timeout]
//   not Idle        lost link (-3, -5)             Idle, closed [UsbLost,
//                                                  NetworkLost]
//   conn.           heartbeat tick                 same [FA]
//   any             a wait's bound                 by MixerWaitRows: as -2, as
//                                                  F1 00 7E, or for the
//                                                  effect recall the state
//                                                  before it, Idle stays
//                                                  [RecallFailed]
//   any             the window unusable for        Idle, closed [Timeout]
//                   LockedWindowMs in a row
//
// Idle takes nothing from the link; what reaches a handler there comes from
// a direct call (a test, a benchmark) and acts as the rows above say.
class MixerConnection : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Idle,
        Opening,
        Handshaking,
        Identified,
        Synchronising,
        Live,
        Unsynchronised,
        DspRestart,
        PresetLoad,
        EffectRecall,
    };

    using Wait = MixerWait;
    using WaitEnd = MixerWaitEnd;

    // What the window shows at a change; the box after everything else.
    enum class Enable { Keep, Enable, Disable };
    enum class Overlay { Keep, Hide, Connecting, DspStarting, DspReady, DumpDoneDspStarting, Count };
    enum class Box {
        None,
        ConnectFailed,  // the network refused
        BadAddress,     // the stored address cannot be used
        Timeout,        // a link that gave up, or a wait's bound
        UsbLost,
        NetworkLost,
        WrongModel,
        Refused,        // F1 F0 7E
        DspFailed,      // F1 00 7E, or the own restart's bound
        RecallFailed,   // F1 1F ch 7E, or the effect recall's bound
        DumpError,      // F1 F2 7E, or a dump refused
        Connected,      // the first dump of a connection
        Count,
    };
    struct Change {
        State state = State::Idle;
        Enable enable = Enable::Keep;
        Overlay overlay = Overlay::Keep;
        Box box = Box::None;
        // The connection or the attempt ended: meters and player go.
        bool ended = false;
        // The mixer accepted the session: the player is unknown again.
        bool accepted = false;
    };

    explicit MixerConnection(QObject *parent = nullptr);

    State state() const { return current; }
    Wait wait() const { return waiting; }
    bool isConnected() const;
    // An upload went out: the DSP's ready report asks for no dump.
    bool pcLoadPending() const { return uploadPending; }
    bool connectNoticeShown() const { return noticeShown; }
    // The positive LinkStatus of the link that opened last.
    int linkKind() const { return kind; }
    // The peer has not accepted the session: it has not said it is a mixer.
    bool awaitingAcceptance() const
    {
        return current == State::Opening || current == State::Handshaking || current == State::Identified;
    }
    static const char *stateName(State state);

    // The window's actions.
    void connectToMixer();
    void disconnectFromMixer();
    // A recall of preset memory number; an upload of the model's preset
    // image, which the window has just read from a file.
    void recallPreset(int number);
    void uploadPreset();

    // Which connection stands: 0 while none does, and a new number for
    // each, so that an action that waited on a modal step (a file dialog,
    // a question) can tell whether the one it began with still stands.
    quint64 session() const { return isConnected() ? sessionNumber : 0; }

    // The connection's reports, from the window's decoder (whole bodies).
    void systemRequest(const QByteArray &body);   // FF
    void identification(const QByteArray &body);  // F7
    void statusReport(const QByteArray &body);    // F1
    void stateDump(const QByteArray &body);       // F2 00
    void effectBlock(const QByteArray &body);     // F2 A0

    // The link's reports, once past the gate, and the heartbeat.
    void CommInitStatus(int status, const QString &reason = QString());
    void CommunicationCheckout(int error);
    void timeDetectionConnStatus();

signals:
    // Towards the link, queued there by the window's signals; the window's
    // CommunicationWrite, its own and these, comes back through relay.
    void CommunicationWrite(QByteArray key, QByteArray frame);
    // What passed relay, for the link.
    void linkWrite(QByteArray key, QByteArray frame);
    void IoWrite(QByteArray frame);
    void Init(QString port);
    void Init(QString ip, int port);
    void commclose();
    void commcloseWhenSent();
    // A report that passed the gate, for the decoder.
    void response(QByteArray body);
    // After every transition that the window shows.
    void changed(const communication::MixerConnection::Change &change);
    // The model holds a new state dump; the effect block reached the model.
    void stateDumpApplied();
    void effectBlockApplied(bool stored);

public slots:
    // The gate.
    void linkStatus(int status, const QString &reason);
    void linkResponse(QByteArray body);
    void linkError(int error);
    // Every frame on its way to the link: the connection's own pass, those
    // of the pages, the dialogs and the menus only while connected.
    void relay(QByteArray key, QByteArray frame);

private:
    // The tests' way in: the state set, the timers read.
    friend class ::MixerConnectionAccess;

    void enter(State next);
    void show(Enable enable, Overlay overlay = Overlay::Keep, Box box = Box::None);
    // After returnToIdle: the meters and the player go too.
    void showEnd(Box box);
    void emitChange(Change change);
    void endIn(Box box, bool closeLink);
    void returnToIdle();
    void openNextLink();
    void accept();
    void restartReported();
    void dspReady();
    void effectRecallReported(int channel);
    void updateErrorReported();
    void dumpRefused();
    void requestStateDump();
    void startLiveStream();
    void startHeartbeat();
    void send(int type, int channel, int a = 0, int b = 0);
    // Armed afresh, for at most atMostMs.
    void await(Wait wait, int atMostMs = std::numeric_limits<int>::max());
    // Armed unless it runs: a report that repeats what armed it renews
    // nothing.
    void awaitKept(Wait wait);
    void endWait();
    void waitExpired();
    // The window's lock, followed through every change shown.
    void followLock(const Change &change);
    void startLockRow();
    void lockExpired();
    bool windowLocked() const { return windowDisabled || overlayShown; }
    int shortenedForTests(int ms) const;
    bool linkDeliveryApplies() const { return initsUnanswered == 0 && current != State::Idle; }

    State current = State::Idle;
    // Where an effect recall returns: it does not bring the mixer's state.
    State recallReturn = State::Live;
    Wait waiting = Wait::None;
    int kind = 0;
    bool uploadPending = false;
    bool noticeShown = false;
    // The bridges not tried yet in this attempt, in enumeration order.
    QStringList serialCandidates;
    // Each Init is answered by exactly one InitStatus, after the link before
    // it closed: until the last is answered, all that arrives comes from a
    // link given up.
    int initsUnanswered = 0;
    // Counts the ends: the number of the connection that stands.
    quint64 sessionNumber = 1;
    // While the connection sends a frame of its own.
    bool sendingOwn = false;
    QTimer *heartbeatTimer = nullptr;
    QTimer *waitTimer = nullptr;
    // What the window shows, as the changes left it.
    bool windowDisabled = false;
    bool overlayShown = false;
    // From the start of a row of unusable moments to its bound.
    QTimer *lockTimer = nullptr;
    // A usable moment that lasts this long ends the row.
    QTimer *usableTimer = nullptr;
    // The bound passed in a usable moment: the row is over only when the
    // moment lasts.
    bool lockOverdue = false;
    // Tests only: above 1, every wait lasts its bound divided by this.
    static int waitDivisorForTests;
};

}

Q_DECLARE_METATYPE(communication::MixerConnection::Change)

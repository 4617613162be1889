// The connection's transitions, one handler per trigger, in the order of the
// drawing in the header.

#include "communication/MixerConnection.h"

#include "communication/LinkCodes.h"
#include "communication/SerialPortLister.h"
#include "share/CommandEncoder.h"
#include "share/CommandSender.h"
#include "share/DebugLog.h"
#include "share/EchoStore.h"
#include "share/MixerIdentity.h"
#include "share/MixerModel.h"
#include "share/NetworkAddress.h"
#include "share/StateDump.h"

#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace communication {

namespace {
// System channels of the connection's frames.
constexpr int HandshakeChannel = 247;
constexpr int SessionChannel = 240;
constexpr int RequestChannel = 242;
constexpr int UploadChannel = 242;
constexpr int MeterChannel = 245;
constexpr int HeartbeatChannel = 250;
constexpr int EffectBlockRequest = 0xA0;
}

int MixerConnection::waitDivisorForTests = 1;

MixerConnection::MixerConnection(QObject *parent)
    : QObject(parent)
{
    heartbeatTimer = new QTimer(this);
    connect(heartbeatTimer, &QTimer::timeout, this, &MixerConnection::timeDetectionConnStatus);
    waitTimer = new QTimer(this);
    waitTimer->setSingleShot(true);
    // A coarse timer may fire 5 % early: a bound is never cut short.
    waitTimer->setTimerType(Qt::PreciseTimer);
    connect(waitTimer, &QTimer::timeout, this, &MixerConnection::waitExpired);
    lockTimer = new QTimer(this);
    lockTimer->setSingleShot(true);
    lockTimer->setTimerType(Qt::PreciseTimer);
    connect(lockTimer, &QTimer::timeout, this, &MixerConnection::lockExpired);
    usableTimer = new QTimer(this);
    usableTimer->setSingleShot(true);
    // Early, it would count a moment too short as a way out.
    usableTimer->setTimerType(Qt::PreciseTimer);
    connect(usableTimer, &QTimer::timeout, this, [this] {
        K47M_DEBUG(lcConnection) << "window usable again";
        startLockRow();
    });
}

bool MixerConnection::isConnected() const
{
    switch (current) {
    case State::Synchronising:
    case State::Live:
    case State::Unsynchronised:
    case State::DspRestart:
    case State::PresetLoad:
    case State::EffectRecall:
        return true;
    default:
        return false;
    }
}

// No default: the compiler names a state left out.
const char *MixerConnection::stateName(State state)
{
    switch (state) {
    case State::Idle: return "idle";
    case State::Opening: return "opening";
    case State::Handshaking: return "handshaking";
    case State::Identified: return "identified";
    case State::Synchronising: return "synchronising";
    case State::Live: return "live";
    case State::Unsynchronised: return "unsynchronised";
    case State::DspRestart: return "DSP restart";
    case State::PresetLoad: return "preset load";
    case State::EffectRecall: return "effect recall";
    }
    return "?";
}

void MixerConnection::enter(State next)
{
    if (next != current)
        K47M_DEBUG(lcConnection) << "connection:" << stateName(current) << "->" << stateName(next);
    current = next;
}

void MixerConnection::show(Enable enable, Overlay overlay, Box box)
{
    emitChange({current, enable, overlay, box});
}

void MixerConnection::emitChange(Change change)
{
    change.state = current;
    followLock(change);
    emit changed(change);
}

int MixerConnection::shortenedForTests(int ms) const
{
    return waitDivisorForTests > 1 ? ms / waitDivisorForTests : ms;
}

// The window's lock: unusable moments in a row, however the mixer chains
// the reports that cause them, end the connection at their bound.
void MixerConnection::followLock(const Change &change)
{
    if (change.enable != Enable::Keep)
        windowDisabled = change.enable == Enable::Disable;
    if (change.overlay == Overlay::Hide)
        overlayShown = false;
    else if (change.overlay != Overlay::Keep)
        overlayShown = true;
    if (change.ended) {
        // An end shows the window usable: a later lock is a row of its own.
        startLockRow();
        return;
    }
    if (windowLocked()) {
        usableTimer->stop();
        if (lockOverdue) {
            // Locked again within a moment after the bound: the row is too
            // long. Ended once this change is shown, not inside it.
            lockOverdue = false;
            lockTimer->start(0);
        } else if (!lockTimer->isActive()) {
            lockTimer->start(shortenedForTests(mixerwaits::LockedWindowMs));
        }
    } else if ((lockTimer->isActive() || lockOverdue) && !usableTimer->isActive()) {
        usableTimer->start(shortenedForTests(mixerwaits::UsableBreakMs));
    }
}

// The row so far is over: the next unusable moment starts one anew (after
// an end, a usable moment that lasted, or an action of the operator).
void MixerConnection::startLockRow()
{
    lockTimer->stop();
    usableTimer->stop();
    lockOverdue = false;
}

void MixerConnection::lockExpired()
{
    if (!windowLocked()) {
        // The usable moment decides: short, the row goes on past its bound.
        lockOverdue = true;
        return;
    }
    K47M_DEBUG(lcConnection) << "window unusable too long: the connection ends";
    endIn(Box::Timeout, true);
}

void MixerConnection::send(int type, int channel, int a, int b)
{
    // The connection's own frames pass its relay in every state.
    const QScopedValueRollback<bool> own(sendingOwn, true);
    emitCommand(this, &MixerConnection::CommunicationWrite, type, channel, a, b);
}

void MixerConnection::await(Wait wait, int atMostMs)
{
    const int bound = shortenedForTests(mixerwaits::boundMs(wait));
    waiting = wait;
    waitTimer->start(std::min(bound, atMostMs));
}

void MixerConnection::awaitKept(Wait wait)
{
    if (waiting != wait)
        await(wait);
}

void MixerConnection::endWait()
{
    waitTimer->stop();
    waiting = Wait::None;
}

void MixerConnection::startHeartbeat()
{
    if (!heartbeatTimer->isActive())
        heartbeatTimer->start(mixerwaits::HeartbeatMs);
}

void MixerConnection::startLiveStream()
{
    emit IoWrite(encodeCommand(CmdMeterStart, MeterChannel, 127));
    startHeartbeat();
}

void MixerConnection::requestStateDump()
{
    send(CmdSystem, RequestChannel, 255, 0);
    // Asked again while the dump is waited for: the bound counts from the
    // first request.
    awaitKept(Wait::StateDump);
}

// Every way a connection or an attempt ends comes here: nothing of it is
// left to act on the next one. The caller closes the link and says why.
void MixerConnection::returnToIdle()
{
    heartbeatTimer->stop();
    endWait();
    enter(State::Idle);
    recallReturn = State::Live;
    serialCandidates.clear();
    noticeShown = false;
    uploadPending = false;
    ++sessionNumber;
}

void MixerConnection::showEnd(Box box)
{
    Change change{current, Enable::Enable, Overlay::Hide, box};
    change.ended = true;
    emitChange(change);
}

void MixerConnection::endIn(Box box, bool closeLink)
{
    returnToIdle();
    if (closeLink)
        emit commclose();
    showEnd(box);
}

// The gate.

void MixerConnection::linkStatus(int status, const QString &reason)
{
    // The answer to an Init given up since: a later one is on its way.
    if (initsUnanswered > 0 && --initsUnanswered > 0)
        return;
    if (linkDeliveryApplies())
        CommInitStatus(status, reason);
}

void MixerConnection::linkResponse(QByteArray body)
{
    if (linkDeliveryApplies())
        emit response(body);
    else
        K47M_DEBUG(lcConnection) << "delivery of a link given up dropped";
}

void MixerConnection::linkError(int error)
{
    if (linkDeliveryApplies())
        CommunicationCheckout(error);
}

void MixerConnection::relay(QByteArray key, QByteArray frame)
{
    // A link may still be open without a connection (after F1 00 7E,
    // before the acceptance, until its close): the mixer takes nothing
    // from a session that does not stand.
    if (sendingOwn || isConnected())
        emit linkWrite(key, frame);
    else
        K47M_DEBUG(lcConnection) << "frame kept from the mixer: no connection" << frame.toHex(' ');
}

// Idle -> Opening.

void MixerConnection::connectToMixer()
{
    if (isConnected()) {
        K47M_DEBUG(lcConnection) << "connected";
        return;
    }
    enter(State::Opening);
    // Only a connection beats: not one left running by a block while idle.
    heartbeatTimer->stop();
    startLockRow();
    show(Enable::Disable, Overlay::Connecting);
    serialCandidates.clear();
    const QList<SerialPortEntry> ports = SerialPortLister::ports();
    for (const SerialPortEntry &port : ports) {
        if (isMixerBridge(port))
            serialCandidates.append(port.name);
    }
    openNextLink();
}

void MixerConnection::openNextLink()
{
    if (!serialCandidates.isEmpty()) {
        enter(State::Opening);
        await(Wait::Handshake);
        ++initsUnanswered;
        emit Init(serialCandidates.takeFirst());
        return;
    }
    // A hand-edited settings file can hold anything; the link must not be
    // asked to connect to it.
    const QString ip = storedIpv4(MixerModel::deviceIp);
    const int port = parseTcpPort(MixerModel::devicePort);
    if (ip.isEmpty() || port == 0) {
        K47M_DEBUG(lcConnection) << "unusable network address" << MixerModel::deviceIp << MixerModel::devicePort;
        endIn(Box::BadAddress, false);
        return;
    }
    enter(State::Opening);
    await(Wait::Handshake);
    ++initsUnanswered;
    emit Init(ip, port);
}

// Opening: the link's answer to the Init.

void MixerConnection::CommInitStatus(int status, const QString &reason)
{
    if (current != State::Opening)
        return;
    switch (status) {
    case SerialOpened:
    case TcpConnected:
        K47M_DEBUG(lcConnection) << (status == SerialOpened ? "Serial" : "network");
        kind = status;
        enter(State::Handshaking);
        await(Wait::Handshake);
        send(CmdSystem, HandshakeChannel, 255);
        break;
    case SerialOpenFailed:
        K47M_DEBUG(lcConnection) << "network err" << reason;
        openNextLink();
        break;
    case TcpConnectFailed:
        K47M_DEBUG(lcConnection) << "-2-2-2-2-2-2-2" << reason;
        endIn(Box::ConnectFailed, false);
        break;
    default:
        break;
    }
}

// Handshaking: the mixer's requests and answers.

void MixerConnection::systemRequest(const QByteArray &body)
{
    if (body.size() >= 2 && quint8(body[1]) == 0xF7)
        send(CmdLinkType, kind);
}

void MixerConnection::identification(const QByteArray &body)
{
    if (body.size() < 3 || quint8(body[1]) != 0x0F || quint8(body[2]) != AcceptedModelByte) {
        endIn(Box::WrongModel, true);
        return;
    }
    send(CmdSystem, SessionChannel, 127);
    if (current == State::Handshaking)
        enter(State::Identified);
}

void MixerConnection::accept()
{
    // Once, and only for an attempt whose link is open.
    if (current != State::Handshaking && current != State::Identified)
        return;
    // Bridges left over would be tried on a later time-out of this link.
    serialCandidates.clear();
    enter(State::Synchronising);
    requestStateDump();
    Change change;
    change.accepted = true;
    emitChange(change);
}

void MixerConnection::statusReport(const QByteArray &body)
{
    if (body.size() < 3)
        return;
    const int what = quint8(body[1]);
    const int result = quint8(body[2]);
    if (what == 0xF0 && result == 0x7F) {
        accept();
        return;
    }
    if (what == 0xF0 && result == 0x7E) {
        endIn(Box::Refused, true);
        return;
    }
    if (what == 0x00 && result == 0x7E) {
        // The link stays open, but the connection and any attempt are over.
        endIn(Box::DspFailed, false);
        return;
    }
    if (awaitingAcceptance()) {
        // A mixer switched on with the computer may restart its DSP before
        // it accepts: from a peer that identified itself, the attempt waits
        // as long as a restart takes. Nothing else of the report acts.
        if (current == State::Identified && what == 0x00 && result == 0x00) {
            K47M_DEBUG(lcConnection) << "DSP restart before the acceptance";
            awaitKept(Wait::DspRestart);
            return;
        }
        K47M_DEBUG(lcConnection) << "status before the acceptance ignored";
        return;
    }
    if (what == 0x00 && result == 0x00) {
        restartReported();
    } else if (what == 0x00 && result == 0x7F) {
        if (isConnected())
            dspReady();
    } else if (what == 0x1F) {
        if (body.size() < 4)
            return;
        if (quint8(body[3]) == 0x7F)
            effectRecallReported(result);
        else if (quint8(body[3]) == 0x7E)
            show(Enable::Keep, Overlay::Keep, Box::RecallFailed);
    } else if (what == 0xF2 && result == 0x7E) {
        updateErrorReported();
    }
}

// Connected: the DSP restarts.

void MixerConnection::restartReported()
{
    if (!isConnected())
        return;
    // A restart already waited for keeps its bound. The heartbeat runs
    // only while nothing stopped it for a recall or an upload: a restart
    // it sees is the mixer's own, and it watches the link meanwhile.
    if (waiting != Wait::DspRestart && waiting != Wait::OwnDspRestart)
        await(heartbeatTimer->isActive() ? Wait::OwnDspRestart : Wait::DspRestart);
    enter(State::DspRestart);
    show(Enable::Keep, Overlay::DspStarting);
}

void MixerConnection::dspReady()
{
    if (!uploadPending) {
        enter(State::Synchronising);
        requestStateDump();
        show(Enable::Enable, Overlay::DspReady);
        return;
    }
    // The uploaded preset is the state already; only the stream and the
    // heartbeat, stopped for the upload, come back.
    uploadPending = false;
    endWait();
    enter(State::Live);
    startLiveStream();
    show(Enable::Enable, Overlay::Hide);
}

// An effect recall: the block is asked for.

void MixerConnection::effectRecallReported(int channel)
{
    heartbeatTimer->stop();
    send(CmdSystem, RequestChannel, channel, EffectBlockRequest);
    // Watched until the block comes; in Idle too, as the decoder asks. A
    // state that waits for a dump or the DSP keeps its wait: the block does
    // not stand for what it waits for.
    if (current == State::Live || current == State::Unsynchronised) {
        recallReturn = current;
        enter(State::EffectRecall);
        await(Wait::EffectRecall);
    } else if (current == State::EffectRecall || current == State::Idle) {
        awaitKept(Wait::EffectRecall);
    } else if (waiting == Wait::OwnDspRestart) {
        // The heartbeat no longer watches the link: the restart is waited
        // for as one that no heartbeat watches, and no longer than it had
        // left.
        await(Wait::DspRestart, waitTimer->remainingTime());
    }
    show(Enable::Disable);
}

void MixerConnection::updateErrorReported()
{
    // The mixer did not take an upload: its state is not the file's, and
    // the DSP's next ready report asks for the dump.
    uploadPending = false;
    if (current == State::Live)
        show(Enable::Enable, Overlay::Hide, Box::DumpError);
    else
        dumpRefused();
}

void MixerConnection::dumpRefused()
{
    // A connection that stands is watched: without its dump by the heartbeat.
    if (isConnected()) {
        endWait();
        enter(State::Unsynchronised);
        startHeartbeat();
    }
    show(Enable::Enable, Overlay::Hide, Box::DumpError);
}

// Synchronising, and every later dump.

void MixerConnection::stateDump(const QByteArray &body)
{
    // A peer that has not accepted the session has not said it is a mixer:
    // its dump is not the mixer's state.
    if (awaitingAcceptance()) {
        K47M_DEBUG(lcDecoder) << "state dump before the acceptance ignored";
        return;
    }
    QString error;
    if (!parseStateDump(body.mid(2), &error)) {
        K47M_DEBUG(lcDecoder) << "state dump refused:" << error;
        dumpRefused();
        return;
    }
    emit stateDumpApplied();
    if (current == State::DspRestart) {
        show(Enable::Keep, Overlay::DumpDoneDspStarting);
        return;
    }
    if (current == State::Idle) {
        show(Enable::Enable, Overlay::Hide);
        return;
    }
    endWait();
    enter(State::Live);
    startLiveStream();
    Box box = Box::None;
    if (!noticeShown) {
        noticeShown = true;
        box = Box::Connected;
    }
    show(Enable::Enable, Overlay::Hide, box);
}

// Live: the window's recall and upload.

void MixerConnection::recallPreset(int number)
{
    if (!isConnected())
        return;
    uploadPending = false;
    MixerModel::currentPreset = number;
    heartbeatTimer->stop();
    enter(State::PresetLoad);
    // Disabled before the command goes out; enabled again when the mixer
    // reports its DSP ready.
    startLockRow();
    show(Enable::Disable);
    send(CmdPresetRecall, MixerChannel::PresetMemory, number);
    await(Wait::DspRestart);
}

void MixerConnection::uploadPreset()
{
    if (!isConnected())
        return;
    heartbeatTimer->stop();
    // Set only now that an upload goes out: the DSP's ready report then
    // asks for no dump.
    uploadPending = true;
    enter(State::PresetLoad);
    send(CmdPresetUpload, UploadChannel);
    // The mixer restarts its DSP with the image and says when it is ready.
    await(Wait::DspRestart);
    startLockRow();
}

// Effect recall.

void MixerConnection::effectBlock(const QByteArray &body)
{
    // It would unlock the window and start the stream.
    if (awaitingAcceptance()) {
        K47M_DEBUG(lcDecoder) << "effect block before the acceptance ignored";
        return;
    }
    const EchoOutcome outcome = EchoStore::store(body, isConnected());
    if (!outcome.has(EchoOutcome::EffectBlock))
        return;
    if (waiting == Wait::EffectRecall)
        endWait();
    if (current == State::EffectRecall)
        enter(recallReturn);
    startLiveStream();
    emit effectBlockApplied(outcome.stored);
    show(Enable::Enable);
}

// Every end.

void MixerConnection::disconnectFromMixer()
{
    if (!isConnected())
        return;
    send(CmdSystem, SessionChannel, 0);
    returnToIdle();
    // Queued behind the notice; the link closes once the notice is out.
    emit commcloseWhenSent();
    showEnd(Box::None);
}

void MixerConnection::CommunicationCheckout(int error)
{
    switch (error) {
    case NoAcknowledgement:
        // A bridge that does not answer the handshake: try the next one.
        if (awaitingAcceptance() && !serialCandidates.isEmpty()) {
            openNextLink();
            return;
        }
        endIn(Box::Timeout, true);
        break;
    case SerialPortLost:
    case SocketLost:
        if (current == State::Idle)
            return;
        // Lost while the handshake was still running: the next bridge.
        if (awaitingAcceptance() && !serialCandidates.isEmpty()) {
            openNextLink();
            return;
        }
        endIn(error == SocketLost ? Box::NetworkLost : Box::UsbLost, true);
        break;
    default:
        break;
    }
}

void MixerConnection::timeDetectionConnStatus()
{
    if (isConnected())
        send(CmdHeartbeat, HeartbeatChannel);
}

void MixerConnection::waitExpired()
{
    const Wait expired = waiting;
    waiting = Wait::None;
    K47M_DEBUG(lcConnection) << "no answer from the mixer:" << MixerWaitRows[std::size_t(expired)].what;
    switch (MixerWaitRows[std::size_t(expired)].end) {
    case WaitEnd::AsLinkTimeout:
        // Ends like a link that gave up: the next bridge, or the time-out.
        CommunicationCheckout(NoAcknowledgement);
        break;
    case WaitEnd::AsDspFailure:
        // A link that answered all along: only the DSP did not get ready.
        endIn(Box::DspFailed, false);
        break;
    case WaitEnd::AsRecallFailure:
        // Only an effect recall's own state, or Idle, waits for a block.
        if (current == State::EffectRecall) {
            enter(recallReturn);
            startHeartbeat();
        }
        show(Enable::Enable, Overlay::Keep, Box::RecallFailed);
        break;
    case WaitEnd::Nothing:
    case WaitEnd::ByTheLink:
        break;
    }
}

}

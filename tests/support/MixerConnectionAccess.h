#pragma once

#include "communication/MixerConnection.h"

#include <QTimer>

// What the tests read and set of a connection (it names this class its
// friend): the state put in place without a link, the timers, the divisor
// of the waits.
class MixerConnectionAccess
{
public:
    using Connection = communication::MixerConnection;
    using State = Connection::State;

    static QTimer *heartbeatTimer(Connection &c) { return c.heartbeatTimer; }
    static QTimer *waitTimer(Connection &c) { return c.waitTimer; }
    // From the first unusable moment of a row to the window's lock bound.
    static QTimer *lockTimer(Connection &c) { return c.lockTimer; }
    static QStringList &serialCandidates(Connection &c) { return c.serialCandidates; }
    static void setState(Connection &c, State state) { c.current = state; }
    // The state an effect recall returns to.
    static void setRecallReturn(Connection &c, State state) { c.recallReturn = state; }
    static State recallReturn(const Connection &c) { return c.recallReturn; }
    static void setPcLoadPending(Connection &c, bool pending) { c.uploadPending = pending; }
    static void setNoticeShown(Connection &c, bool shown) { c.noticeShown = shown; }
    static void setLinkKind(Connection &c, int kind) { c.kind = kind; }
    // Armed as the connection arms it, at its (shortened) bound.
    static void await(Connection &c, Connection::Wait wait) { c.await(wait); }
    // Inits whose answer has not come: everything before the last answer is
    // from a link given up.
    static void setInitsUnanswered(Connection &c, int count) { c.initsUnanswered = count; }
    // Whatever stands ends as every end does (link closed, nothing left
    // armed), without a box.
    static void endWithoutBox(Connection &c) { c.endIn(Connection::Box::None, true); }
    // Above 1, every wait lasts its bound divided by this (1 restores them).
    static void shortenWaits(int divisor) { Connection::waitDivisorForTests = divisor; }
    // The effect recall is watched: its wait armed.
    static bool effectRecallWatched(Connection &c)
    {
        return c.waiting == Connection::Wait::EffectRecall && c.waitTimer->isActive();
    }
};

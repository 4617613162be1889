#pragma once

#include <QByteArray>
#include <QVector>

// Stores the mixer's reports into the model: parameter echoes, the blocks of
// one parameter for many channels (F2 01, 09, 11, 14), the effect block
// (F2 A0), the player mode (FE 04), channel copy (F6) and equaliser reset
// (FD). It says what the window has to announce and refresh; it never sends.
// The system reports (F1, F7, FF, F2 00, F5) are not handled here.

// One Synchronized_sign the window emits after the store.
struct EchoAnnouncement {
    int param;
    int channel;
    int sub;
    bool operator==(const EchoAnnouncement &o) const
    {
        return param == o.param && channel == o.channel && sub == o.sub;
    }
};

struct EchoOutcome {
    // What the window does besides announcing.
    enum Refresh : unsigned {
        NoRefresh = 0,
        OutputLinkMenu = 1u << 0,   // mix-edit marks from outputLinked
        FootSwitch1Mark = 1u << 1,  // check mark of footSwitch1
        FootSwitch2Mark = 1u << 2,
        RecordDeviceMark = 1u << 3, // check mark of recordDevice
        PlayDeviceMark = 1u << 4,
        PlayMode = 1u << 5,         // show mp3PlayMode
        ChannelCopied = 1u << 6,    // refresh pages for channel, then tell the user
        EqReset = 1u << 7,          // redraw the graph of channel
        EffectBlock = 1u << 8,      // restore meter stream, heartbeat and window
    };

    QVector<EchoAnnouncement> announcements;
    unsigned refresh = NoRefresh;
    // Copy target, reset channel or effect channel of the refresh.
    int channel = -1;
    // The effect block reached the model (refresh EffectBlock is set anyway).
    bool stored = false;

    bool has(Refresh r) const { return (refresh & r) != 0; }
    bool isEmpty() const { return announcements.isEmpty() && refresh == NoRefresh; }
};

namespace EchoStore {
// Minimum body length of the effect block F2 A0 .. ch program type p0 p1 p2.
constexpr int EffectBlockSize = 9;

// Stores one report body (first byte the reply code or parameter id).
// connected: the handshake completed; everything but the effect block is
// ignored without it. Short bodies and out-of-range channel, sub-index, bus
// or band bytes store nothing and announce nothing.
EchoOutcome store(const QByteArray &body, bool connected);
}

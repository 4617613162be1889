#pragma once

// Input layouts of the fuzz targets that read more than one thing from
// their input, shared by the targets and the seed generator.

#include "share/CommandEncoder.h"

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace fuzzinput {

// fuzz_window: a flags byte, then steps. A step is one byte, its kind in
// the low three bits and its argument in the rest; a body follows its step
// byte after a 16-bit big-endian length (a length past the end takes the
// rest).
constexpr quint8 WindowConnected = 1 << 0;  // start from an accepted connection
constexpr quint8 WindowMainPage = 1 << 1;   // main page in front, channel = flags >> 2
// Without the main page, channel values from 48 on (no seed had them before)
// show the graphic-EQ dialog while the bodies arrive, with the lowest bit
// switching the language while it is shown.
constexpr quint8 WindowTone = 48 << 2;
constexpr quint8 WindowToneLanguage = 1 << 2;
enum WindowStepKind : quint8 {
    WindowBody = 0,        // a body the link delivers
    WindowConnect = 1,     // the device menu's connect action
    WindowDisconnect = 2,  // and its disconnect action
    WindowLinkStatus = 3,  // the link answers the oldest Init: argument bit 0 set, refused
    WindowLinkError = 4,   // the link reports -2, -3 or -5 (argument % 3)
    WindowWaitExpiry = 5,  // the wait armed reaches its bound
    WindowHeartbeat = 6,   // a heartbeat tick
    WindowStepKinds = 7,   // from here on a step does nothing
};
struct WindowStep {
    WindowStepKind kind;
    quint8 argument;
    QByteArray body;
};
WindowStep windowBody(const QByteArray &body);
WindowStep windowStep(WindowStepKind kind, int argument = 0);
QByteArray windowInput(quint8 flags, const QList<WindowStep> &steps);
// Bodies only.
QByteArray windowInput(quint8 flags, const QList<QByteArray> &bodies);
QList<WindowStep> windowSteps(const uint8_t *data, size_t size);

// fuzz_link: byte 0 holds the count of queued commands less one (low three
// bits), the next count bytes pick each from linkCommands(); the rest is the
// byte stream from the mixer.
struct LinkCommand {
    int type;
    int channel;
    int a;
    int b;
};
QList<LinkCommand> linkCommands();
// The frames and keys the picks give, numbered from the fixed start the
// target uses.
QList<EncodedCommand> encodeLinkPicks(const QByteArray &picks);
constexpr int LinkFirstSequence = 1;

// fuzz_encoder: one call of the encoder. Byte 0 the type (signed), bytes
// 1-2, 3-4 and 5-6 the channel, a and b (signed 16-bit big-endian), byte 7
// the model's selected channel, byte 8 the sequence the counter stands at;
// the rest overwrites the words of the channel's record (32-bit words
// in the order the machine stores them, as far as it goes).
struct EncoderCall {
    int type;
    int channel;
    int a;
    int b;
    int selected;
    int sequence;
};
constexpr int EncoderHeaderSize = 9;
QByteArray encoderInput(const EncoderCall &call, const QByteArray &words = QByteArray());
EncoderCall encoderCall(const uint8_t *data, size_t size);

// fuzz_ipedit: byte 0 picks the editor's width, then one step a byte (the
// low five bits pick it, the top three are its argument); a paste takes the
// following argument + 1 bytes as the clipboard text, a set-address the
// following argument + 1 bytes, each mapped to a digit or a dot.
enum IpEditStep : quint8 {
    IpDigit0 = 0,      // .. IpDigit0 + 9
    IpDot = 10,
    IpBackspace = 11,
    IpDelete = 12,
    IpLeft = 13,       // argument bit 0: with Shift
    IpRight = 14,      // argument bit 0: with Shift
    IpHome = 15,       // argument bit 0: with Shift
    IpEnd = 16,        // argument bit 0: with Shift
    IpLetter = 17,
    IpSelectAll = 18,
    IpCopy = 19,
    IpPasteKey = 20,   // Ctrl+V
    IpPasteInsert = 21, // Shift+Insert
    IpCursor = 22,     // cursor to argument (at most the end)
    IpSetAddress = 23,
    IpStepCount = 24,
};
constexpr quint8 ipStep(IpEditStep step, int argument = 0)
{
    return quint8(step | (argument & 7) << 5);
}

}

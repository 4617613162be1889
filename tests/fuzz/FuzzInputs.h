#pragma once

// Input layouts of the fuzz targets that read more than one thing from
// their input, shared by the targets and the seed generator.

#include "share/CommandEncoder.h"

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace fuzzinput {

// fuzz_window: a flags byte, then bodies, each after a 16-bit big-endian
// length (a length past the end takes the rest).
constexpr quint8 WindowConnected = 1 << 0;  // start from an accepted connection
constexpr quint8 WindowMainPage = 1 << 1;   // main page in front, channel = flags >> 2
QByteArray windowInput(quint8 flags, const QList<QByteArray> &bodies);
QList<QByteArray> windowBodies(const uint8_t *data, size_t size);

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

}

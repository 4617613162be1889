#pragma once

#include <QByteArray>

// The frame both sides speak: sync header, sequence, 16-bit length
// (body + 1), body, 8-bit sum of the body. A frame with a non-zero sequence
// is answered with the four-byte acknowledgement key 65 82 48 <sequence>.
namespace frame {
constexpr char SyncHeader[6] = {char(0xC5), 0x67, 0x35, 0x31, 0x31, 0x30};
constexpr int SyncSize = 6;
constexpr int HeaderSize = 9;       // sync, sequence, length
constexpr int Overhead = 10;        // header and sum
constexpr char AckMarker[3] = {0x65, char(0x82), 0x48};
constexpr int AckMarkerSize = 3;
constexpr int AckSize = 4;

QByteArray syncHeader();
QByteArray ackMarker();
// 8-bit sum of the bytes taken as unsigned values.
quint8 checksum(const QByteArray &bytes);
// A whole frame around body with the exact 16-bit length.
QByteArray wrap(quint8 sequence, const QByteArray &body);
QByteArray ackFor(quint8 sequence);
}

// The sequence counter numbers outgoing frames 2, 3, ... 250, 1, 2, ...
int frameSequence();
// Advances the counter (the encoder does this before every call).
int nextFrameSequence();
// Test seam: put the counter at a known value.
void setFrameSequence(int value);

QByteArray buildFrame(int len, const char *data);
QByteArray buildCodeFrame(int len, int code, const char *data);
QByteArray buildParamFrame(int len, int channel, int param, const char *data);
QByteArray buildEqBandFrame(int len, int channel, int param, int band, const char *data);
QByteArray makeAckKey();

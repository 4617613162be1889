/*
 * Assembles the byte frames exchanged with the device and holds the one counter that numbers them.
 * The short builders stamp a frame with the counter's current value without moving it, so the
 * counter has to be advanced before a frame is built, and the acknowledgement key has to be taken
 * before the next advance. The long form takes its sequence number from the caller instead.
 */
#include "share/DeviceFrame.h"

namespace {
int sequenceCounter = 1;

// The builders' short bodies: high length byte 0, low byte (body + 1) mod 256.
QByteArray shortFrame(const QByteArray &body)
{
    QByteArray out = frame::syncHeader();
    out.append(char(frameSequence() & 0xFF));
    out.append(char(0));
    // The length counts the body and the sum byte: a 4-byte body gives 5, while 255 bytes would
    // give 256 and go out as 0.
    out.append(char((body.size() + 1) & 0xFF));
    out.append(body);
    out.append(char(frame::checksum(body)));
    return out;
}
}

namespace frame {
QByteArray syncHeader() { return QByteArray(SyncHeader, SyncSize); }
QByteArray ackMarker() { return QByteArray(AckMarker, AckMarkerSize); }

quint8 checksum(const QByteArray &bytes)
{
    quint8 sum = 0;
    for (char c : bytes)
        sum = quint8(sum + quint8(c));
    return sum;
}

QByteArray wrap(quint8 sequence, const QByteArray &body)
{
    // A body of 300 bytes gives 301, sent as 0x01 0x2D.
    const int length = body.size() + 1;
    QByteArray out = syncHeader();
    out.append(char(sequence));
    out.append(char((length >> 8) & 0xFF));
    out.append(char(length & 0xFF));
    out.append(body);
    out.append(char(checksum(body)));
    return out;
}

QByteArray ackFor(quint8 sequence)
{
    QByteArray out = ackMarker();
    out.append(char(sequence));
    return out;
}
}

int frameSequence() { return sequenceCounter; }

int nextFrameSequence()
{
    const int old = sequenceCounter;
    ++sequenceCounter;
    // Zero is skipped because only non-zero sequences are acknowledged: 250 steps to 251 and wraps
    // to 1, and a counter set to -1 also lands on 1.
    if (sequenceCounter >= 251 || old == -1)
        sequenceCounter = 1;
    return sequenceCounter;
}

void setFrameSequence(int value) { sequenceCounter = value; }

QByteArray buildFrame(int len, const char *data)
{
    return shortFrame(QByteArray(data, len));
}

QByteArray buildCodeFrame(int len, int code, const char *data)
{
    QByteArray body(1, char(code));
    body.append(data, len);
    return shortFrame(body);
}

QByteArray buildParamFrame(int len, int channel, int param, const char *data)
{
    QByteArray body;
    body.append(char(param));
    body.append(char(channel));
    body.append(data, len);
    return shortFrame(body);
}

QByteArray buildEqBandFrame(int len, int channel, int param, int band, const char *data)
{
    // Always four data bytes; only ever called with len 4, so the sum over
    // the first len bytes equals the body sum.
    QByteArray body;
    body.append(char(param));
    body.append(char(channel));
    body.append(char(band));
    body.append(data, 4);
    QByteArray out = shortFrame(body);
    quint8 sum = quint8(param + channel + band);
    for (int i = 0; i < len; ++i)
        sum = quint8(sum + quint8(data[i]));
    out[out.size() - 1] = char(sum);
    return out;
}

QByteArray makeAckKey()
{
    return frame::ackFor(quint8(frameSequence() & 0xFF));
}

#pragma once

#include <QByteArray>

namespace communication {

// Cuts acknowledgements and frames out of the received byte stream, in the
// order they stand in it. Holds the bytes of an incomplete item until the
// rest arrives; nothing else, so its buffer stays bounded by one frame.
class ReceiveParser
{
public:
    enum Kind {
        Ack,        // bytes: the four acknowledgement bytes
        Frame,      // bytes: the body without its sum; sequence set
        Junk,       // count bytes that start no item were skipped
        BadSum,     // a complete frame failed its sum; its first byte was skipped
        BadLength,  // a header with length 0 or beyond the largest body; first byte skipped
    };

    struct Item {
        Kind kind = Junk;
        QByteArray bytes;
        int sequence = 0;
        int count = 0;
    };

    // The longest body the mixer sends: F2 00 and the 2934-byte state dump.
    static constexpr int MaxBodySize = 2936;

    void append(const QByteArray &bytes);
    // Takes the next item off the front; false when only an incomplete item
    // (or nothing) is left.
    bool next(Item &item);
    void clear();

    // The bytes not yet consumed.
    QByteArray pending() const { return rxBuffer.mid(start); }
    int pendingSize() const { return rxBuffer.size() - start; }

private:
    enum Match { No, Partial, Full };
    Match matchAt(int pos, const QByteArray &pattern) const;
    int nextCandidate(int from) const;

    QByteArray frameHeader = QByteArray::fromHex("C56735313130");
    QByteArray ackHeader = QByteArray::fromHex("658248");
    QByteArray rxBuffer;
    int start = 0;      // consumed bytes at the front of rxBuffer
};

}

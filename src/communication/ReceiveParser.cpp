/*
 * Splits a received byte stream into acknowledgements, frames and reports of skipped bytes. append
 * adds bytes at the back, and next hands out one item per call by moving start past it, so it is
 * called until it returns false. Consumed bytes stay in front of start until the next append, so
 * positions count from start.
 */
#include "communication/ReceiveParser.h"

#include "share/DeviceFrame.h"

#include <cstring>

namespace communication {

void ReceiveParser::append(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    // Drop the consumed front once per read rather than once per item.
    if (start > 0) {
        rxBuffer.remove(0, start);
        start = 0;
    }
    rxBuffer.append(bytes);
}

void ReceiveParser::clear()
{
    rxBuffer.clear();
    start = 0;
}

// Compares only the bytes that are there: with 65 82 at the end of the buffer, the three-byte
// acknowledgement header gives Partial and next waits. With no bytes left the answer is No.
ReceiveParser::Match ReceiveParser::matchAt(int pos, const QByteArray &pattern) const
{
    const int available = rxBuffer.size() - pos;
    const int n = qMin(available, pattern.size());
    if (n <= 0 || std::memcmp(rxBuffer.constData() + pos, pattern.constData(), size_t(n)) != 0)
        return No;
    return n == pattern.size() ? Full : Partial;
}

// First position at or after from where an acknowledgement or a frame header
// starts, or where the buffer ends in the beginning of one.
int ReceiveParser::nextCandidate(int from) const
{
    const char *data = rxBuffer.constData();
    const int size = rxBuffer.size();
    for (int pos = from; pos < size; ++pos) {
        if (data[pos] == ackHeader[0] && matchAt(pos, ackHeader) != No)
            return pos;
        if (data[pos] == frameHeader[0] && matchAt(pos, frameHeader) != No)
            return pos;
    }
    return size;
}

bool ReceiveParser::next(Item &item)
{
    const int available = rxBuffer.size() - start;
    if (available <= 0)
        return false;

    const Match ack = matchAt(start, ackHeader);
    if (ack == Partial)
        return false;
    if (ack == Full) {
        if (available < frame::AckSize)
            return false;
        item = Item();
        item.kind = Ack;
        item.bytes = rxBuffer.mid(start, frame::AckSize);
        start += frame::AckSize;
        return true;
    }

    const Match header = matchAt(start, frameHeader);
    if (header == Partial)
        return false;
    if (header == Full) {
        if (available < frame::HeaderSize)
            return false;
        const auto *bytes = reinterpret_cast<const uchar *>(rxBuffer.constData() + start);
        const int sequence = bytes[frame::SyncSize];
        // Big-endian, counting the body and its one sum byte: 00 05 means four body bytes and the
        // sum.
        const int length = (bytes[frame::SyncSize + 1] << 8) | bytes[frame::SyncSize + 2];
        item = Item();
        // Checked before waiting for the body, since a damaged length could otherwise hold up the
        // stream for as many as 65535 bytes.
        if (length == 0 || length > MaxBodySize + 1) {
            item.kind = BadLength;
            item.count = length;
            start += 1;
            return true;
        }
        if (available < frame::HeaderSize + length)
            return false;
        const QByteArray body = rxBuffer.mid(start + frame::HeaderSize, length - 1);
        if (frame::checksum(body) != bytes[frame::HeaderSize + length - 1]) {
            // Only the first byte goes, so a real frame behind a stale or
            // damaged header is still found.
            item.kind = BadSum;
            item.sequence = sequence;
            item.count = length;
            start += 1;
            return true;
        }
        item.kind = Frame;
        item.sequence = sequence;
        item.bytes = body;
        start += frame::HeaderSize + length;
        return true;
    }

    // Searching from the byte after start makes the count at least 1, so each junk item moves the
    // parser on.
    const int resume = nextCandidate(start + 1);
    item = Item();
    item.kind = Junk;
    item.count = resume - start;
    start = resume;
    return true;
}

}

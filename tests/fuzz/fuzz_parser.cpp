// libFuzzer target for the receive parser. The first input byte picks the
// read size, the rest is the byte stream from the mixer. Checks that every
// byte is accounted for, that the buffer stays bounded, and that the items
// do not depend on how the stream was cut into reads.
#include "FuzzCheck.h"
#include "communication/ReceiveParser.h"
#include "share/DeviceFrame.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdlib>

using communication::ReceiveParser;

namespace {
struct Result {
    QList<QByteArray> delivered;    // acks and frames, tagged
    long long consumed = 0;
};

void drain(ReceiveParser &parser, Result &result)
{
    ReceiveParser::Item item;
    while (parser.next(item)) {
        switch (item.kind) {
        case ReceiveParser::Ack:
            FUZZ_REQUIRE(item.bytes.size() == frame::AckSize);
            FUZZ_REQUIRE(item.bytes.startsWith(frame::ackMarker()));
            result.delivered.append(QByteArray("a") + item.bytes);
            result.consumed += frame::AckSize;
            break;
        case ReceiveParser::Frame:
            FUZZ_REQUIRE(item.bytes.size() <= ReceiveParser::MaxBodySize);
            FUZZ_REQUIRE(item.sequence >= 0 && item.sequence <= 255);
            result.delivered.append(QByteArray("f") + char(item.sequence) + item.bytes);
            result.consumed += item.bytes.size() + frame::Overhead;
            break;
        case ReceiveParser::Junk:
            FUZZ_REQUIRE(item.count > 0);
            result.consumed += item.count;
            break;
        case ReceiveParser::BadSum:
        case ReceiveParser::BadLength:
            result.consumed += 1;
            break;
        }
    }
    // Only an incomplete item may be left.
    FUZZ_REQUIRE(parser.pendingSize() < frame::HeaderSize + ReceiveParser::MaxBodySize + 1);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int readSize = data[0] % 64 + 1;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));

    ReceiveParser chunked;
    Result inReads;
    for (int pos = 0; pos < stream.size(); pos += readSize) {
        chunked.append(stream.mid(pos, readSize));
        drain(chunked, inReads);
    }
    FUZZ_REQUIRE(inReads.consumed + chunked.pendingSize() == stream.size());

    ReceiveParser whole;
    Result atOnce;
    whole.append(stream);
    drain(whole, atOnce);
    FUZZ_REQUIRE(atOnce.delivered == inReads.delivered);
    FUZZ_REQUIRE(whole.pending() == chunked.pending());
    return 0;
}

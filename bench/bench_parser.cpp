// Receive parser throughput on a long stream of mixed frames and
// acknowledgements, against the serial line rate of 115200 baud
// (8N1: 11520 bytes per second).
#include "communication/ReceiveParser.h"
#include "share/DeviceFrame.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <cstdio>

using communication::ReceiveParser;

namespace {
constexpr double LineRate = 115200.0 / 10.0;
// What one 100 ms tick reads at line rate.
constexpr int ChunkSize = 1152;

// The result is deterministic, so runs are comparable. Size is tested only before a step appends,
// so the stream can end somewhat past targetSize; the extra reserve leaves room for that.
QByteArray mixedStream(int targetSize)
{
    // One type byte and 90 payload bytes, all 0x20 until the next line sets the first.
    QByteArray meter(1 + 90, char(0x20));
    meter[0] = char(0xF5);
    const QByteArray echo = QByteArray::fromHex("0103BE");
    const QByteArray eq = QByteArray::fromHex("0905020A7802F3");
    QByteArray dump = QByteArray::fromHex("F200") + QByteArray(2934, char(0x11));
    QByteArray out;
    out.reserve(targetSize + dump.size() + 256);
    int seq = 1;
    int n = 0;
    while (out.size() < targetSize) {
        // Keeps sequence numbers in 1 to 250: 249 gives 250, then 250 gives 1. Zero is left to the
        // meter frames.
        seq = seq % 250 + 1;
        switch (n++ % 8) {
        // Four of every eight steps add a meter frame, so these dominate the stream.
        case 0: case 2: case 4: case 6: out += frame::wrap(0, meter); break;
        case 1: out += frame::wrap(quint8(seq), echo); break;
        case 3: out += frame::ackFor(quint8(seq)); break;
        case 5: out += frame::wrap(quint8(seq), eq); break;
        case 7:
            out += frame::ackFor(quint8(seq));
            if (n % 400 == 7)
                out += frame::wrap(quint8(seq), dump);
            break;
        }
    }
    return out;
}
}

int main()
{
    const QByteArray stream = mixedStream(32 * 1024 * 1024);
    ReceiveParser parser;
    ReceiveParser::Item item;
    long long frames = 0, acks = 0, other = 0;

    QElapsedTimer clock;
    clock.start();
    // Chunks ignore frame borders, so a frame may arrive split over two appends. The last chunk is
    // shorter, as mid() stops at the end.
    for (int pos = 0; pos < stream.size(); pos += ChunkSize) {
        parser.append(stream.mid(pos, ChunkSize));
        // Drains every complete item before more bytes are appended.
        while (parser.next(item)) {
            if (item.kind == ReceiveParser::Frame)
                ++frames;
            else if (item.kind == ReceiveParser::Ack)
                ++acks;
            else
                ++other;
        }
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double rate = stream.size() / seconds;

    std::printf("bytes: %d, frames: %lld, acks: %lld, discarded items: %lld\n",
                stream.size(), frames, acks, other);
    std::printf("time: %.3f s\n", seconds);
    std::printf("throughput: %.0f bytes/s\n", rate);
    std::printf("ratio to 115200 baud line rate (%.0f bytes/s): %.0f\n", LineRate, rate / LineRate);
    // Anything but a frame or acknowledgement makes the run fail, however fast it was.
    return other == 0 ? 0 : 1;
}

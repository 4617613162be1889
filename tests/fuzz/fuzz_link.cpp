// libFuzzer target for the link's dispatch of received items while frames
// wait for their acknowledgement. The input queues a few commands (see
// FuzzInputs.h), then is the byte stream from the mixer, read item by item
// through the link's own read step. Checked after every read:
//   - only an acknowledgement equal to the key of the frame in flight
//     completes it, and then the next queued frame (after replacement of
//     equal settings) goes out at once;
//   - every numbered frame is acknowledged with its own number, and every
//     frame's body is delivered, in order, but for a numbered frame equal in
//     number and body to one of the last ResendWindow numbered frames
//     delivered (the mixer's resend);
//   - a frame is resent unchanged, sent at most MaxSendings times, and the
//     link gives up once with NoAcknowledgement.
#include "FuzzCheck.h"
#include "FuzzInputs.h"

#include "communication/CommunicationExecute.h"
#include "communication/DeviceLink.h"
#include "share/DeviceFrame.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QList>
#include <QPair>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using communication::CommunicationExecute;
using communication::ReceiveParser;

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QList<QByteArray> written;
QList<QByteArray> delivered;
QList<int> errors;

// Hands out what the test puts in, records each write separately.
class ScriptedDevice : public QIODevice
{
public:
    ScriptedDevice() { open(QIODevice::ReadWrite); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return incoming.size() + QIODevice::bytesAvailable(); }
    QByteArray incoming;

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const int n = int(qMin<qint64>(max, incoming.size()));
        std::memcpy(data, incoming.constData(), size_t(n));
        incoming.remove(0, n);
        return n;
    }
    qint64 writeData(const char *data, qint64 size) override
    {
        written.append(QByteArray(data, int(size)));
        return size;
    }
};
}

namespace communication {
class LinkDispatchProbe
{
public:
    static CommunicationExecute &exec()
    {
        static CommunicationExecute *e = [] {
            auto *link = new CommunicationExecute;
            QObject::connect(link, &CommunicationExecute::response, link,
                             [](QByteArray body) { delivered.append(body); }, Qt::DirectConnection);
            QObject::connect(link, &CommunicationExecute::exception_signals, link,
                             [](int error) { errors.append(error); }, Qt::DirectConnection);
            return link;
        }();
        return *e;
    }
    static void attach(QIODevice *device)
    {
        CommunicationExecute &e = exec();
        e.Close();
        e.link = new communication::DeviceLink;
        e.link->attach(communication::NoLink, device);
    }
    static bool linked() { return exec().link != nullptr; }
    static void read() { exec().timerReadData(); }
    static bool idle() { return exec().pending.isIdle(); }
    static int sendings() { return exec().pending.sendings(); }
    static int unread() { return exec().parser.pendingSize(); }
};
}
using communication::LinkDispatchProbe;

namespace {
// The link as the items of the stream, taken in order, say it must be.
struct Expected {
    QList<EncodedCommand> queue;
    EncodedCommand inFlight;

    void enqueue(const EncodedCommand &c)
    {
        if (inFlight.frame.isEmpty()) {
            inFlight = c;
            return;
        }
        const QByteArray key = CommunicationExecute::commandKey(c.frame);
        for (EncodedCommand &q : queue) {
            if (CommunicationExecute::commandKey(q.frame) == key) {
                q = c;
                return;
            }
        }
        queue.append(c);
    }
    // The frame that goes out next, or an empty one.
    QByteArray complete()
    {
        inFlight = queue.isEmpty() ? EncodedCommand{} : queue.takeFirst();
        return inFlight.frame;
    }
};

// What the link has written: the frame it has in flight and how often.
struct Sent {
    QByteArray inFlight;
    int sendings = 0;
};

// The link's new writes: each is the next write the items owe, or a resend
// of the frame in flight. A frame with an ambiguous item at its end (a
// header whose length is not complete yet) is decided only by later bytes,
// so the link may owe writes for a while.
void takeWrites(QList<QByteArray> &owed, Sent &sent, const QList<EncodedCommand> &commands)
{
    for (const QByteArray &w : written) {
        if (!owed.isEmpty() && w == owed.first()) {
            owed.removeFirst();
            for (const EncodedCommand &c : commands) {
                if (c.frame == w) {
                    sent.inFlight = w;
                    sent.sendings = 1;
                }
            }
            continue;
        }
        if (sent.inFlight.isEmpty() || w != sent.inFlight) {
            std::fprintf(stderr, "unexpected write %s\n", w.toHex().constData());
            for (const QByteArray &o : owed)
                std::fprintf(stderr, "owed %s\n", o.toHex().constData());
        }
        FUZZ_REQUIRE(!sent.inFlight.isEmpty() && w == sent.inFlight);
        ++sent.sendings;
        FUZZ_REQUIRE(sent.sendings <= CommunicationExecute::MaxSendings);
    }
    written.clear();
}

// One read of the link. Once the link has consumed every byte it was given
// it must stand where the items say.
void readAndCheck(ScriptedDevice *device, const QByteArray &bytes, QList<QByteArray> &owed, Sent &sent,
                  const Expected &expected, const QList<EncodedCommand> &commands)
{
    device->incoming = bytes;
    const int errorsBefore = errors.size();
    LinkDispatchProbe::read();
    takeWrites(owed, sent, commands);
    if (!LinkDispatchProbe::linked()) {
        // Given up: only after the last allowed sending of the frame in flight.
        FUZZ_REQUIRE(sent.sendings == CommunicationExecute::MaxSendings);
        FUZZ_REQUIRE(errors.size() == errorsBefore + 1 && errors.last() == communication::NoAcknowledgement);
        return;
    }
    FUZZ_REQUIRE(errors.size() == errorsBefore);
    if (LinkDispatchProbe::unread() > 0)
        return;
    FUZZ_REQUIRE(owed.isEmpty());
    FUZZ_REQUIRE(LinkDispatchProbe::idle() == expected.inFlight.frame.isEmpty());
    if (!LinkDispatchProbe::idle()) {
        FUZZ_REQUIRE(sent.inFlight == expected.inFlight.frame);
        FUZZ_REQUIRE(LinkDispatchProbe::sendings() == sent.sendings);
    }
}

int itemLength(const ReceiveParser::Item &item)
{
    switch (item.kind) {
    case ReceiveParser::Ack: return frame::AckSize;
    case ReceiveParser::Frame: return item.bytes.size() + frame::Overhead;
    case ReceiveParser::Junk: return item.count;
    case ReceiveParser::BadSum:
    case ReceiveParser::BadLength: return 1;
    }
    return 0;
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    LinkDispatchProbe::exec();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 1 << 16)
        return 0;
    const int count = (data[0] & 7) + 1;
    if (size < size_t(1 + count))
        return 0;
    const QByteArray picks(reinterpret_cast<const char *>(data + 1), count);
    const QByteArray stream(reinterpret_cast<const char *>(data + 1 + count), int(size) - 1 - count);
    const QList<EncodedCommand> commands = fuzzinput::encodeLinkPicks(picks);

    delivered.clear();
    errors.clear();
    written.clear();
    auto *device = new ScriptedDevice;
    LinkDispatchProbe::attach(device);
    Expected expected;
    Sent sent;
    for (const EncodedCommand &c : commands) {
        if (c.frame.isEmpty())
            continue;
        const bool startsNow = expected.inFlight.frame.isEmpty();
        LinkDispatchProbe::exec().onWrite(c.key, c.frame);
        expected.enqueue(c);
        FUZZ_REQUIRE(written == (startsNow ? QList<QByteArray>{c.frame} : QList<QByteArray>{}));
        if (startsNow)
            sent = {c.frame, 1};
        written.clear();
    }

    // The items the stream holds, each fed as one read.
    ReceiveParser cutter;
    cutter.append(stream);
    ReceiveParser::Item item;
    QList<QByteArray> frames;
    QList<QByteArray> owed;
    // Numbered frames delivered, oldest first; a number stands for its
    // latest body.
    QList<QPair<int, QByteArray>> recent;
    int pos = 0;
    while (LinkDispatchProbe::linked() && cutter.next(item)) {
        const int length = itemLength(item);
        if (item.kind == ReceiveParser::Ack && !expected.inFlight.key.isEmpty()
            && item.bytes == expected.inFlight.key) {
            const QByteArray next = expected.complete();
            if (!next.isEmpty())
                owed.append(next);
        } else if (item.kind == ReceiveParser::Frame) {
            const QPair<int, QByteArray> numbered{item.sequence, item.bytes};
            const bool resent = item.sequence != 0 && recent.contains(numbered);
            if (item.sequence != 0) {
                owed.append(frame::ackFor(quint8(item.sequence)));
                if (!resent) {
                    for (int i = 0; i < recent.size(); ++i) {
                        if (recent.at(i).first == item.sequence) {
                            recent.removeAt(i);
                            break;
                        }
                    }
                    recent.append(numbered);
                    if (recent.size() > CommunicationExecute::ResendWindow)
                        recent.removeFirst();
                }
            }
            if (!resent)
                frames.append(item.bytes);
        }
        readAndCheck(device, stream.mid(pos, length), owed, sent, expected, commands);
        pos += length;
    }
    // The rest: an incomplete item, and the bytes past an item that only
    // they decided.
    if (LinkDispatchProbe::linked())
        readAndCheck(device, stream.mid(pos), owed, sent, expected, commands);
    if (LinkDispatchProbe::linked())
        FUZZ_REQUIRE(delivered == frames);

    // Silence: the frame in flight is resent until the link gives up.
    constexpr int MaxTicks = 2 * (CommunicationExecute::LongWait + 2) * (CommunicationExecute::MaxSendings + 1);
    for (int tick = 0; tick < MaxTicks && LinkDispatchProbe::linked() && !LinkDispatchProbe::idle(); ++tick)
        readAndCheck(device, QByteArray(), owed, sent, expected, commands);
    FUZZ_REQUIRE(!LinkDispatchProbe::linked() || LinkDispatchProbe::idle());

    LinkDispatchProbe::exec().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

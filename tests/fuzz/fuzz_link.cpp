// libFuzzer target for the link's dispatch of received items while frames
// wait for their acknowledgement. The input queues a few commands (see
// FuzzInputs.h), then is the byte stream from the mixer, read item by item
// through the link's own read step. Checked after every read:
//   - only an acknowledgement equal to the key of the frame in flight
//     completes it, and then the next queued frame (after replacement of
//     equal settings) goes out at once;
//   - every numbered frame is acknowledged with its own number, and every
//     frame's body is delivered, in order;
//   - a frame is resent unchanged, sent at most MaxSendings times, and the
//     link gives up once with NoAcknowledgement.
#include "FuzzInputs.h"

#include "communication/CommunicationExecute.h"
#include "communication/DeviceLink.h"
#include "share/DeviceFrame.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QList>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using communication::CommunicationExecute;
using communication::ReceiveParser;

namespace {
void require(bool condition)
{
    if (!condition)
        std::abort();
}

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
};
}
using communication::LinkDispatchProbe;

namespace {
struct Expected {
    QList<EncodedCommand> queue;
    EncodedCommand inFlight;
    int sendings = 0;

    void enqueue(const EncodedCommand &c)
    {
        if (inFlight.frame.isEmpty()) {
            inFlight = c;
            sendings = 1;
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
        sendings = inFlight.frame.isEmpty() ? 0 : 1;
        return inFlight.frame;
    }
};

// One read of the link; writes beyond those expected may only be a resend
// of the frame in flight, or nothing when the link gave up.
void readAndCheck(ScriptedDevice *device, const QByteArray &bytes, QList<QByteArray> expectedWrites,
                  Expected &expected)
{
    written.clear();
    device->incoming = bytes;
    const int errorsBefore = errors.size();
    LinkDispatchProbe::read();
    if (!LinkDispatchProbe::linked()) {
        // Given up: only after the last allowed sending of the frame in flight.
        require(expected.sendings == CommunicationExecute::MaxSendings);
        require(errors.size() == errorsBefore + 1 && errors.last() == communication::NoAcknowledgement);
        return;
    }
    require(errors.size() == errorsBefore);
    if (written.size() == expectedWrites.size() + 1) {
        require(!expected.inFlight.frame.isEmpty() && written.last() == expected.inFlight.frame);
        ++expected.sendings;
        expectedWrites.append(expected.inFlight.frame);
    }
    require(written == expectedWrites);
    require(expected.sendings <= CommunicationExecute::MaxSendings);
    require(LinkDispatchProbe::idle() == expected.inFlight.frame.isEmpty());
    require(LinkDispatchProbe::idle() || LinkDispatchProbe::sendings() == expected.sendings);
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
    for (const EncodedCommand &c : commands) {
        if (c.frame.isEmpty())
            continue;
        const bool startsNow = expected.inFlight.frame.isEmpty();
        written.clear();
        LinkDispatchProbe::exec().onWrite(c.key, c.frame);
        expected.enqueue(c);
        require(written == (startsNow ? QList<QByteArray>{c.frame} : QList<QByteArray>{}));
    }

    // The items the stream holds, each fed as one read.
    ReceiveParser cutter;
    cutter.append(stream);
    ReceiveParser::Item item;
    QList<QByteArray> frames;
    int pos = 0;
    while (LinkDispatchProbe::linked() && cutter.next(item)) {
        const int length = itemLength(item);
        QList<QByteArray> expectedWrites;
        if (item.kind == ReceiveParser::Ack && !expected.inFlight.key.isEmpty()
            && item.bytes == expected.inFlight.key) {
            const QByteArray next = expected.complete();
            if (!next.isEmpty())
                expectedWrites.append(next);
        } else if (item.kind == ReceiveParser::Frame) {
            if (item.sequence != 0)
                expectedWrites.append(frame::ackFor(quint8(item.sequence)));
            frames.append(item.bytes);
        }
        readAndCheck(device, stream.mid(pos, length), expectedWrites, expected);
        pos += length;
    }
    if (LinkDispatchProbe::linked())
        require(delivered == frames);

    // Silence: the frame in flight is resent until the link gives up.
    constexpr int MaxTicks = (CommunicationExecute::LongWait + 2) * (CommunicationExecute::MaxSendings + 1);
    for (int tick = 0; tick < MaxTicks && LinkDispatchProbe::linked() && !LinkDispatchProbe::idle(); ++tick)
        readAndCheck(device, QByteArray(), {}, expected);
    require(!LinkDispatchProbe::linked() || LinkDispatchProbe::idle());

    LinkDispatchProbe::exec().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

/*
 * Drives the link that carries numbered frames to the mixer, over TCP and over a serial line,
 * against a fake mixer that can stay silent, hang up, split its writes or refuse. A test opens the
 * link through connectLink, hands it frames with their acknowledgement keys, then compares what
 * the fake recorded with what the harness signalled. The link keeps one frame in flight, so
 * several tests silence the fake to hold the queue, fill it, and send the acknowledgement by hand
 * to see what goes out next. Settings are encoded from the global mixer model, so a test sets the
 * model before it encodes.
 */
#include "communication/CommunicationExecute.h"
#include "communication/DeviceLink.h"
#include "communication/PendingFrame.h"
#include "communication/SerialPortLister.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/FakeMixer.h"
#include "support/LinkHarness.h"
#include "support/MessageGuard.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using communication::CommunicationExecute;
using communication::PendingFrame;

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// A frame ready to send: the key its acknowledgement must match, the bytes, and the sequence
// number by which the fake's record or a hand-sent acknowledgement refers to it.
struct Outgoing {
    QByteArray key;
    QByteArray frame;
    int sequence;
};

// A numbered frame as a page would hand it to the link.
Outgoing numbered(const QByteArray &body)
{
    // The frame carries the sequence as one byte, so the key and the frame are built from the same
    // narrowed number.
    const int seq = nextFrameSequence();
    return {frame::ackFor(quint8(seq)), frame::wrap(quint8(seq), body), seq};
}

// Encodes a setting from the current MixerModel values, so the caller must set the model field
// first.
Outgoing encoded(int type, int channel, int a = 0)
{
    const QByteArray f = encodeCommand(type, channel, a);
    // Neither call takes an argument: both refer to the frame just encoded, so they have to follow
    // encodeCommand before another frame is numbered.
    return {makeAckKey(), f, frameSequence()};
}

QByteArray bodyOf(const QByteArray &frame)
{
    // Overhead covers the header and the bytes after the body, so subtracting it from the whole
    // length leaves the body's length.
    return frame.mid(frame::HeaderSize, frame.size() - frame::Overhead);
}

// Takes the first argument of each recorded signal, in order of arrival, so one comparison checks
// content, count and order.
QList<QByteArray> bodiesOf(const QSignalSpy &spy)
{
    QList<QByteArray> out;
    for (const QList<QVariant> &args : spy)
        out.append(args.at(0).toByteArray());
    return out;
}
}

// The private slots run in the order declared, and a slot with a _data partner runs once for each
// row. Each run builds its own fake and harness, so the model is the state to reset between them.
class TestLink : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void pendingFrameTimesOutAfterItsWait();
    void pendingFrameRefusesEmptyParts();
    void commandKeyTellsSettingsApart_data();
    void commandKeyTellsSettingsApart();
    void longWaitRequests_data();
    void longWaitRequests();

    void opensBothTransports_data();
    void opensBothTransports();
    void refusedOpenReportsFailure_data();
    void refusedOpenReportsFailure();
    void faderMovesCollapseToLastValue_data();
    void faderMovesCollapseToLastValue();
    void subRoutingBothArrive_data();
    void subRoutingBothArrive();
    void receivedStreams_data();
    void receivedStreams();
    void readBufferIsBounded_data();
    void readBufferIsBounded();
    void framesBetweenFloodsArriveWhole_data();
    void framesBetweenFloodsArriveWhole();
    void ackAndFramesInOneRead_data();
    void ackAndFramesInOneRead();
    void unansweredFrame_data();
    void unansweredFrame();
    void serialHangUpWhileIdle();
    void longWaitOnTheWire_data();
    void longWaitOnTheWire();
    void closeDiscardsAndIgnoresLateAck_data();
    void closeDiscardsAndIgnoresLateAck();
    void rawWriteBypassesQueue_data();
    void rawWriteBypassesQueue();
    void fakeMixerAnswersHandshake_data();
    void fakeMixerAnswersHandshake();
    void portListerCanBeReplaced();
    void shutdownIsClean_data();
    void shutdownIsClean();

private:
    void addTransports();
    // Starts the fake on the transport of the current row and opens the link.
    bool connectLink(LinkHarness &harness, FakeMixer &mixer, bool serial);
};

void TestLink::init()
{
    // The model is global: a fader or mute left by an earlier test would end up in the frames
    // encoded by this one.
    MixerModel::clear();
}

// Gives a test one row for each transport. The test must fetch the column as "serial" and pass it
// to connectLink.
void TestLink::addTransports()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("tcp") << false;
    QTest::newRow("serial") << true;
}

bool TestLink::connectLink(LinkHarness &harness, FakeMixer &mixer, bool serial)
{
    // The spy exists before the open is asked for, so a quick answer cannot be missed.
    QSignalSpy status(&harness, &LinkHarness::status);
    if (serial) {
        if (!mixer.openPty())
            return false;
        harness.openSerial(mixer.serialPath());
    } else {
        if (!mixer.listenTcp())
            return false;
        harness.openTcp(mixer.tcpPort());
    }
    if (!status.wait(3000))
        return false;
    // A successful open reports 1 for serial and 2 for TCP; a refused one reports the same number
    // negated. Checking the value also proves that the link opened on the transport asked for.
    return status.first().at(0).toInt() == (serial ? 1 : 2);
}

// Walks one frame through its life without a link: set, sent, timed out, resent, acknowledged.
// next() returns how many times the frame has been sent, so the resend gives 2.
void TestLink::pendingFrameTimesOutAfterItsWait()
{
    PendingFrame p;
    const QByteArray f = frame::wrap(5, hex("FA"));
    // A wait of 5 lets six ticks pass; the seventh marks the frame as timed out.
    QVERIFY(p.set(f, frame::ackFor(5), 5));
    QByteArray out;
    QCOMPARE(p.next(out), 1);
    QCOMPARE(out, f);
    // Resent on the 7th tick after a sending.
    for (int i = 1; i <= 6; ++i) {
        p.tick();
        QVERIFY2(!p.isTimedOut(), qPrintable(QString::number(i)));
    }
    p.tick();
    QVERIFY(p.isTimedOut());
    QCOMPARE(p.next(out), 2);
    // Sending again restarts the wait; otherwise the next tick would count the frame as late at
    // once.
    QVERIFY(!p.isTimedOut());
    // An acknowledgement with another sequence leaves the frame waiting; only its own key frees
    // the slot.
    QVERIFY(!p.match(frame::ackFor(6)));
    QVERIFY(!p.isIdle());
    QVERIFY(p.match(frame::ackFor(5)));
    QVERIFY(p.isIdle());
    // An idle slot does not time out, so ticks between frames cannot cause a resend.
    p.tick();
    QVERIFY(!p.isTimedOut());
}

// Without a frame there is nothing to send, and without a key nothing could acknowledge it. Either
// refusal leaves the slot idle.
void TestLink::pendingFrameRefusesEmptyParts()
{
    PendingFrame p;
    QVERIFY(!p.set(QByteArray(), frame::ackFor(1), 5));
    QVERIFY(!p.set(frame::wrap(1, hex("FA")), QByteArray(), 5));
    QVERIFY(p.isIdle());
    // An idle slot must not take an empty key as a match.
    QVERIFY(!p.match(QByteArray()));
}

// Pairs of bodies and whether they share a queue key. Equal keys let a later value replace one
// still queued, so they must cover everything that selects a setting but not its value. For
// example 0103BE and 010364 differ only in the last byte and share a key, while 0103BE and 0104BE
// name two channels and must both be sent.
void TestLink::commandKeyTellsSettingsApart_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("fader moves of one channel") << hex("0103BE") << hex("010364") << true;
    QTest::newRow("faders of two channels") << hex("0103BE") << hex("0104BE") << false;
    QTest::newRow("eq bands 1 and 2") << hex("0905010A7802F3") << hex("0905020A7802F3") << false;
    // Byte three selects the band and the rest are its values: 01 in both rows gives one key,
    // although 0A changes to 0C.
    QTest::newRow("one eq band twice") << hex("0905010A7802F3") << hex("0905010C7802F3") << true;
    QTest::newRow("delay left and right") << hex("0E2A0010") << hex("0E2A0110") << false;
    QTest::newRow("low and high shelf") << hex("0F050000") << hex("0F050100") << false;
    QTest::newRow("fx sends 1 and 2") << hex("110300BE") << hex("110301BE") << false;
    QTest::newRow("routing main left and right") << hex("1203007F") << hex("1203017F") << false;
    QTest::newRow("routing SUB1 and SUB2") << hex("1302007F") << hex("1302017F") << false;
    QTest::newRow("routing SUB1 on and off") << hex("1302007F") << hex("13020000") << true;
    QTest::newRow("aux sends 1 and 2") << hex("140300BE") << hex("140301BE") << false;
    QTest::newRow("aux pre/post 1 and 2") << hex("1503007F") << hex("1503017F") << false;
    QTest::newRow("geq bands") << hex("232B0378") << hex("232B0478") << false;
    QTest::newRow("effect parameter slots") << hex("201C000105") << hex("201C000205") << false;
    QTest::newRow("one effect parameter slot") << hex("201C000105") << hex("201C000109") << true;
    QTest::newRow("copy to two channels") << hex("F60304") << hex("F60305") << false;
    QTest::newRow("store two effect memories") << hex("211C01") << hex("211C02") << false;
    // Both begin with FFF2, so a key cut after the command bytes would let one request replace the
    // other.
    QTest::newRow("dump and block request") << hex("FFF200") << hex("FFF2A0001C") << false;
    QTest::newRow("block requests of two effects") << hex("FFF2A0001C") << hex("FFF2A0001D") << false;
    QTest::newRow("heartbeats") << hex("FA") << hex("FA") << true;
    QTest::newRow("mute of two effects") << hex("021C7F") << hex("021D7F") << false;
}

void TestLink::commandKeyTellsSettingsApart()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, same);
    // The two frames get different sequences, 3 and 4, so a key that included the sequence would
    // fail the rows that expect equality.
    const QByteArray a = CommunicationExecute::commandKey(frame::wrap(3, first));
    const QByteArray b = CommunicationExecute::commandKey(frame::wrap(4, second));
    // Two empty keys would compare equal and pass the "same" rows for nothing.
    QVERIFY(!a.isEmpty());
    QCOMPARE(a == b, same);
}

// Expected wait for an acknowledgement, in ticks. Dump and block requests and the preset upload
// get 20, other frames 5. The last row shows that a body starting with F2 is not enough for the
// long wait: F201 keeps the short one.
void TestLink::longWaitRequests_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("ticks");
    QTest::newRow("state-dump request") << hex("FFF200") << 20;
    QTest::newRow("effect block request") << hex("FFF2A0001C") << 20;
    QTest::newRow("preset upload") << (hex("F200") + QByteArray(2740, char(1))) << 20;
    QTest::newRow("handshake") << hex("FFF7") << 5;
    QTest::newRow("fader") << hex("0103BE") << 5;
    QTest::newRow("F2 block echo code") << hex("F201") << 5;
}

void TestLink::longWaitRequests()
{
    QFETCH(QByteArray, body);
    QFETCH(int, ticks);
    QCOMPARE(CommunicationExecute::waitTicksFor(frame::wrap(9, body)), ticks);
}

void TestLink::opensBothTransports_data() { addTransports(); }

void TestLink::opensBothTransports()
{
    QFETCH(bool, serial);
    FakeMixer mixer;
    LinkHarness harness;
    QVERIFY(connectLink(harness, mixer, serial));
    const Outgoing f = numbered(hex("FA"));
    harness.send(f.key, f.frame);
    QTRY_COMPARE(mixer.bodies(), QList<QByteArray>{hex("FA")});
    // The sequence must reach the fake unchanged, as its acknowledgement is matched by it.
    QCOMPARE(mixer.frames().first().sequence, f.sequence);
}

void TestLink::refusedOpenReportsFailure_data() { addTransports(); }

void TestLink::refusedOpenReportsFailure()
{
    QFETCH(bool, serial);
    FakeMixer mixer;
    LinkHarness harness;
    QSignalSpy status(&harness, &LinkHarness::status);
    if (serial) {
        // The fake opens first so that there is a real path or port to name; only then is it told
        // to refuse.
        QVERIFY(mixer.openPty());
        const QString path = mixer.serialPath();
        mixer.setFaults(FakeMixer::Refusal);
        harness.openSerial(path);
    } else {
        QVERIFY(mixer.listenTcp());
        const quint16 port = mixer.tcpPort();
        mixer.setFaults(FakeMixer::Refusal);
        harness.openTcp(port);
    }
    QVERIFY(status.wait(4000));
    QCOMPARE(status.first().at(0).toInt(), serial ? -1 : -2);
    // Frames handed to a link that never opened are dropped quietly.
    const Outgoing f = numbered(hex("FA"));
    harness.send(f.key, f.frame);
    QTest::qWait(150);
    // The count is still 1, so the dropped frame caused no second status.
    QCOMPARE(status.count(), 1);
}

void TestLink::faderMovesCollapseToLastValue_data() { addTransports(); }

// Three moves of one fader queue up behind an unacknowledged frame; only the last may reach the
// mixer.
void TestLink::faderMovesCollapseToLastValue()
{
    QFETCH(bool, serial);
    FakeMixer mixer;
    LinkHarness harness;
    QVERIFY(connectLink(harness, mixer, serial));
    // Without acknowledgements the first frame stays in flight and the moves have to queue.
    mixer.setFaults(FakeMixer::Silence);

    // The frame in flight is a mute, whose key differs from the fader's, so it has no part in the
    // collapse.
    MixerModel::input[0].mute = 127;
    const Outgoing inFlight = encoded(CmdMute, 0);
    harness.send(inFlight.key, inFlight.frame);
    QTRY_COMPARE(mixer.frames().size(), 1);

    QList<QByteArray> moves;
    for (int value : {100, 150, 200}) {
        MixerModel::input[3].fader = value;
        const Outgoing move = encoded(CmdFader, 3);
        // Each body is kept as encoded, since the model holds only the latest value once the loop
        // goes on.
        moves.append(bodyOf(move.frame));
        harness.send(move.key, move.frame);
    }
    // One frame in flight: nothing else goes out before its acknowledgement.
    QTest::qWait(250);
    // 250 ms is well below the resend time of about 0.7 s, so the first frame is seen just once
    // here.
    QCOMPARE(mixer.bodies(), QList<QByteArray>{bodyOf(inFlight.frame)});

    // Answers are switched on before the acknowledgement, so the frame it releases is acknowledged
    // too and is not resent.
    mixer.setFaults(FakeMixer::NoFault);
    mixer.sendAck(inFlight.sequence);
    QTRY_VERIFY(mixer.bodies().contains(moves[2]));
    // Gives a wrongly kept earlier move time to arrive before the counts are taken.
    QTest::qWait(250);
    QCOMPARE(mixer.countBody(moves[0]), 0);
    QCOMPARE(mixer.countBody(moves[1]), 0);
    QCOMPARE(mixer.countBody(moves[2]), 1);
    QCOMPARE(mixer.bodies().last(), moves[2]);
}

void TestLink::subRoutingBothArrive_data() { addTransports(); }

// The opposite of the fader case: same command and channel, but two different subs, so neither
// frame may replace the other.
void TestLink::subRoutingBothArrive()
{
    QFETCH(bool, serial);
    FakeMixer mixer;
    LinkHarness harness;
    QVERIFY(connectLink(harness, mixer, serial));
    mixer.setFaults(FakeMixer::Silence);
    const Outgoing inFlight = numbered(hex("FA"));
    harness.send(inFlight.key, inFlight.frame);
    QTRY_COMPARE(mixer.frames().size(), 1);

    MixerModel::input[2].routeSub[0] = 127;
    MixerModel::input[2].routeSub[1] = 127;
    const Outgoing sub1 = encoded(CmdRouteSub, 2, 0);
    const Outgoing sub2 = encoded(CmdRouteSub, 2, 1);
    harness.send(sub1.key, sub1.frame);
    harness.send(sub2.key, sub2.frame);

    mixer.setFaults(FakeMixer::NoFault);
    mixer.sendAck(inFlight.sequence);
    QTRY_COMPARE(mixer.frames().size(), 3);
    // mid(1) skips the frame that held the queue; the two routings must follow in the order they
    // were sent.
    QCOMPARE(mixer.bodies().mid(1), (QList<QByteArray>{bodyOf(sub1.frame), bodyOf(sub2.frame)}));
}

// Raw bytes sent by the fake, the bodies the link must deliver from them, and the sequences it
// must acknowledge.
void TestLink::receivedStreams_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<QByteArray>>("bodies");
    QTest::addColumn<QList<int>>("acks");

    const QByteArray meter = hex("F5") + QByteArray(40, char(3));
    const QByteArray echo = hex("0103BE");
    // 6582 sits in the middle of this body and must be delivered as data, not taken for the start
    // of another frame.
    const QByteArray markerBody = hex("0B0565824800");
    QByteArray badSum = frame::wrap(21, echo);
    // Adding one to the last byte breaks the checksum and leaves the rest of the frame intact.
    badSum[badSum.size() - 1] = char(badSum[badSum.size() - 1] + 1);

    for (bool serial : {false, true}) {
        const char *t = serial ? "serial" : "tcp";
        QTest::addRow("%s: two frames in one read", t) << serial << false
            << frame::wrap(7, echo) + frame::wrap(8, meter)
            << QList<QByteArray>{echo, meter} << QList<int>{7, 8};
        QTest::addRow("%s: frame split over reads", t) << serial << true
            << frame::wrap(9, meter) << QList<QByteArray>{meter} << QList<int>{9};
        QTest::addRow("%s: marker inside a body", t) << serial << false
            << frame::wrap(10, markerBody) << QList<QByteArray>{markerBody} << QList<int>{10};
        // The garbage itself ends in 6582, so the good frame comes right after a false start.
        QTest::addRow("%s: garbage before a frame", t) << serial << false
            << hex("00C5673512FF6582") + frame::wrap(11, echo) << QList<QByteArray>{echo} << QList<int>{11};
        // Only 22 is expected: the frame with the broken sum, sequence 21, is neither delivered
        // nor acknowledged.
        QTest::addRow("%s: bad sum, then a good frame", t) << serial << false
            << badSum + frame::wrap(22, meter) << QList<QByteArray>{meter} << QList<int>{22};
        // The body is still delivered; only the acknowledgement is left out.
        QTest::addRow("%s: sequence 0 is not acknowledged", t) << serial << false
            << frame::wrap(0, meter) << QList<QByteArray>{meter} << QList<int>{};
    }
}

void TestLink::receivedStreams()
{
    QFETCH(bool, serial);
    QFETCH(bool, split);
    QFETCH(QByteArray, stream);
    QFETCH(QList<QByteArray>, bodies);
    QFETCH(QList<int>, acks);
    FakeMixer mixer;
    LinkHarness harness;
    QVERIFY(connectLink(harness, mixer, serial));
    QSignalSpy received(&harness, &LinkHarness::body);
    if (split)
        mixer.setFaults(FakeMixer::SplitWrites);
    mixer.sendRaw(stream);
    QTRY_COMPARE(received.count(), bodies.size());
    // The count can be right before a surplus body arrives; the pause lets one show up in the
    // comparison.
    QTest::qWait(250);
    QCOMPARE(bodiesOf(received), bodies);
    QCOMPARE(mixer.acks(), acks);
}

void TestLink::readBufferIsBounded_data() { addTransports(); }

// Checks that attaching a device limits its read buffer, so a flooding peer cannot make the buffer
// grow without end. No connection is needed.
void TestLink::readBufferIsBounded()
{
    QFETCH(bool, serial);
    QIODevice *device = serial ? static_cast<QIODevice *>(new QSerialPort) : new QTcpSocket;
    {
        // The link lives in this block, so the size is read while the device still exists.
        communication::DeviceLink link;
        link.attach(serial ? communication::SerialLink : communication::TcpLink, device);
        const qint64 bound = serial ? static_cast<QSerialPort *>(device)->readBufferSize()
                                    : static_cast<QTcpSocket *>(device)->readBufferSize();
        QCOMPARE(bound, communication::DeviceLink::ReadBufferSize);
    }
    // Runs deletions that were deferred when the link went away, rather than leaving them for a
    // later event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLink::framesBetweenFloodsArriveWhole_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("randomJunk");
    for (bool serial : {false, true}) {
        QTest::addRow("%s: zeros", serial ? "serial" : "tcp") << serial << false;
        QTest::addRow("%s: random bytes", serial ? "serial" : "tcp") << serial << true;
    }
}

// A peer that floods the link, then sends a state dump and meter reports
// with more junk between them: the link reads the junk a bounded piece at a
// time, so the dump comes in pieces, and still delivers every frame whole.
void TestLink::framesBetweenFloodsArriveWhole()
{
    QFETCH(bool, serial);
    QFETCH(bool, randomJunk);
    FakeMixer mixer;
    LinkHarness harness;
    QVERIFY(connectLink(harness, mixer, serial));
    QSignalSpy received(&harness, &LinkHarness::body);

    // A fixed seed gives the same junk on every run, so a failure can be repeated.
    QRandomGenerator random(63);
    const auto junk = [&](int size) {
        QByteArray bytes(size, '\0');
        // fillRange counts 32-bit words, hence size / 4. Up to three bytes at the end stay zero
        // when the size is no multiple of four.
        if (randomJunk)
            random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
        return bytes;
    };
    QByteArray dump = hex("F200");
    // Neighbouring bytes differ (1, 8, 15 and so on, wrapping at 256), so a lost or shifted piece
    // shows in the comparison.
    for (int i = 0; i < FakeMixer::StateDumpSize; ++i)
        dump.append(char(i * 7 + 1));
    const QByteArray meters[] = {hex("F5") + QByteArray(54, char(40)) + QByteArray(2, '\0'),
                                 hex("F5") + QByteArray(54, char(90)) + QByteArray(2, '\0')};
    // Four times the read buffer's limit, so the junk cannot be taken in a single read.
    const int flood = 4 * int(communication::DeviceLink::ReadBufferSize);
    mixer.sendRaw(junk(flood) + mixer.frameFor(dump, 30) + junk(flood) + mixer.frameFor(meters[0], 31)
                  + junk(flood / 4 + 3) + mixer.frameFor(meters[1], 32) + junk(1000));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 3, 20000);
    QCOMPARE(bodiesOf(received), (QList<QByteArray>{dump, meters[0], meters[1]}));
    QTRY_COMPARE(mixer.acks(), (QList<int>{30, 31, 32}));
}

void TestLink::ackAndFramesInOneRead_data() { addTransports(); }

// One write carries a frame, the acknowledgement of the link's own frame and another frame. The
// link must deliver both bodies and also release its queue.
void TestLink::ackAndFramesInOneRead()
{
    QFETCH(bool, serial);
    FakeMixer mixer;
    LinkHarness harness;
    QVERIFY(connectLink(harness, mixer, serial));
    QSignalSpy received(&harness, &LinkHarness::body);
    mixer.setFaults(FakeMixer::Silence);
    const Outgoing first = numbered(hex("FA"));
    const Outgoing second = numbered(hex("0203007F"));
    harness.send(first.key, first.frame);
    harness.send(second.key, second.frame);
    QTRY_COMPARE(mixer.frames().size(), 1);

    const QByteArray a = hex("0105BE"), b = hex("020500");
    // The acknowledgement stands between two frames, so it must be found without losing the bytes
    // on either side.
    mixer.sendRaw(frame::wrap(31, a) + frame::ackFor(quint8(first.sequence)) + frame::wrap(32, b));
    QTRY_COMPARE(received.count(), 2);
    QCOMPARE(bodiesOf(received), (QList<QByteArray>{a, b}));
    QTRY_COMPARE(mixer.frames().size(), 2);
    // The second queued frame went out, which shows that the embedded acknowledgement was matched
    // to the first.
    QCOMPARE(mixer.frames().at(1).sequence, second.sequence);
    QCOMPARE(mixer.acks(), (QList<int>{31, 32}));
}

// How often the frame is sent before the link gives up, and the error it reports. Silence gives
// four sendings, the first and three resends, and -2 on both transports; a hang-up differs by
// transport.
void TestLink::unansweredFrame_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("sendings");
    QTest::addColumn<int>("error");
    QTest::newRow("tcp: silence") << false << int(FakeMixer::Silence) << 4 << -2;
    QTest::newRow("serial: silence") << true << int(FakeMixer::Silence) << 4 << -2;
    // A closed socket is reported at once, not at the time-out.
    QTest::newRow("tcp: hang-up") << false << int(FakeMixer::HangUp) << 1 << -5;
    QTest::newRow("serial: hang-up") << true << int(FakeMixer::HangUp) << 1 << -3;
}

void TestLink::unansweredFrame()
{
    QFETCH(bool, serial);
    QFETCH(int, fault);
    QFETCH(int, sendings);
    QFETCH(int, error);
    MessageGuard guard;
    FakeMixer mixer;
    LinkHarness harness;
    QVERIFY(connectLink(harness, mixer, serial));
    QSignalSpy errors(&harness, &LinkHarness::error);
    mixer.setFaults(FakeMixer::Faults(fault));
    QList<qint64> times;
    QElapsedTimer clock;
    clock.start();
    // Stamps each arrival at the fake, to measure the gap between sendings below.
    connect(&mixer, &FakeMixer::frameReceived, this, [&] { times.append(clock.elapsed()); });

    const Outgoing f = numbered(hex("FA"));
    harness.send(f.key, f.frame);
    // Four waits of about 0.7 s come to nearly 3 s, so 6 s leaves room for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 6000);
    QCOMPARE(errors.first().at(0).toInt(), error);
    QCOMPARE(mixer.countBody(hex("FA")), sendings);
    // About 0.7 s between sendings.
    for (int i = 1; i < times.size(); ++i)
        QVERIFY2(times[i] - times[i - 1] >= 500, qPrintable(QString::number(times[i] - times[i - 1])));
    const QStringList lines = guard.debugLines();
    QCOMPARE(countEnding(lines, QStringLiteral("comm Init ")), 1);
    if (error == -2)
        QCOMPARE(countEnding(lines, QStringLiteral("数据重发：") + QString::fromLatin1(f.frame.toHex())), 3);
    QCOMPARE(countEnding(lines, QStringLiteral("comm Close")), 1);
    QVERIFY(lines.first().startsWith(QStringLiteral("【CommunicationExecute.cpp】【")));
    QCOMPARE(guard.warnings(), QStringList());

    // The link closed itself: later frames go nowhere and nothing more is reported.
    const Outgoing later = numbered(hex("0103BE"));
    harness.send(later.key, later.frame);
    QTest::qWait(300);
    QCOMPARE(mixer.countBody(hex("0103BE")), 0);
    QCOMPARE(errors.count(), 1);
}

// With no frame in flight nothing can time out, so the loss has to be noticed from the port
// itself.
void TestLink::serialHangUpWhileIdle()
{
    FakeMixer mixer;
    LinkHarness harness;
    QVERIFY(connectLink(harness, mixer, true));
    QSignalSpy errors(&harness, &LinkHarness::error);
    mixer.hangUp();
    QVERIFY(errors.wait(1000));
    QCOMPARE(errors.first().at(0).toInt(), -3);
    QTest::qWait(300);
    // A vanished port must be reported once, not again while the link shuts down.
    QCOMPARE(errors.count(), 1);
}

// A frame can go out in two ways: at once from an idle queue, or when an acknowledgement releases
// it. Each row takes one of them, as both must apply the long wait.
void TestLink::longWaitOnTheWire_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("afterAck");
    QTest::newRow("preset upload from an idle queue") << (hex("F200") + QByteArray(2740, char(2))) << false;
    QTest::newRow("state-dump request after an acknowledgement") << hex("FFF200") << true;
}

void TestLink::longWaitOnTheWire()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, afterAck);
    FakeMixer mixer;
    LinkHarness harness;
    QVERIFY(connectLink(harness, mixer, false));
    mixer.setFaults(FakeMixer::Silence);
    const Outgoing before = numbered(hex("FA"));
    const Outgoing request = numbered(body);
    if (afterAck) {
        harness.send(before.key, before.frame);
        QTRY_COMPARE(mixer.frames().size(), 1);
    }
    harness.send(request.key, request.frame);
    // Silence stops only the fake's own answers; a hand-sent acknowledgement still goes out and
    // releases the request.
    if (afterAck)
        mixer.sendAck(before.sequence);
    QTRY_COMPARE(mixer.countBody(body), 1);
    QElapsedTimer clock;
    // The clock starts at the first arrival, so it measures only the gap before the resend.
    clock.start();
    // A short wait would resend after about 0.7 s.
    QTRY_COMPARE_WITH_TIMEOUT(mixer.countBody(body), 2, 4000);
    // 1800 ms lies well above the short wait of about 0.7 s and a little below the roughly 2 s of
    // a 20-tick wait.
    QVERIFY2(clock.elapsed() >= 1800, qPrintable(QString::number(clock.elapsed())));
}

void TestLink::closeDiscardsAndIgnoresLateAck_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("tcp: close, then init") << false << true;
    QTest::newRow("tcp: init on an open link") << false << false;
    QTest::newRow("serial: close, then init") << true << true;
    QTest::newRow("serial: init on an open link") << true << false;
}

// Leaves one frame in flight and one queued, then reopens the link, with or without closing it
// first. Neither old frame may affect the new connection.
void TestLink::closeDiscardsAndIgnoresLateAck()
{
    QFETCH(bool, serial);
    QFETCH(bool, closeFirst);
    FakeMixer mixer;
    LinkHarness harness;
    QVERIFY(connectLink(harness, mixer, serial));
    mixer.setFaults(FakeMixer::Silence);
    const Outgoing old = numbered(hex("FA"));
    const Outgoing dropped = numbered(hex("0103BE"));
    harness.send(old.key, old.frame);
    harness.send(dropped.key, dropped.frame);
    QTRY_COMPARE(mixer.frames().size(), 1);

    if (closeFirst)
        harness.close();
    QSignalSpy status(&harness, &LinkHarness::status);
    if (serial)
        harness.openSerial(mixer.serialPath());
    else
        harness.openTcp(mixer.tcpPort());
    QVERIFY(status.wait(3000));
    QCOMPARE(status.first().at(0).toInt(), serial ? 1 : 2);
    // Forgets the old connection's frames, so the counts below cover only the new one.
    mixer.clearRecord();

    const Outgoing fresh = numbered(hex("0204007F"));
    const Outgoing behind = numbered(hex("0105BE"));
    harness.send(fresh.key, fresh.frame);
    harness.send(behind.key, behind.frame);
    QTRY_COMPARE(mixer.frames().size(), 1);
    // The acknowledgement of the discarded frame releases nothing.
    mixer.sendAck(old.sequence);
    QTest::qWait(300);
    // Had the old acknowledgement been accepted, the frame behind would have gone out during the
    // pause.
    QCOMPARE(mixer.bodies(), QList<QByteArray>{bodyOf(fresh.frame)});
    mixer.sendAck(fresh.sequence);
    QTRY_COMPARE(mixer.frames().size(), 2);
    QCOMPARE(mixer.bodies().last(), bodyOf(behind.frame));
    QCOMPARE(mixer.countBody(bodyOf(dropped.frame)), 0);
}

void TestLink::rawWriteBypassesQueue_data() { addTransports(); }

// A raw write goes out at once, past the frame that still waits for its acknowledgement, and does
// nothing while the link is closed.
void TestLink::rawWriteBypassesQueue()
{
    QFETCH(bool, serial);
    FakeMixer mixer;
    LinkHarness harness;
    // Closed: dropped without a report.
    harness.sendRaw(frame::wrap(0, hex("F57F")));
    QVERIFY(connectLink(harness, mixer, serial));
    mixer.setFaults(FakeMixer::Silence);
    const Outgoing waiting = numbered(hex("FA"));
    harness.send(waiting.key, waiting.frame);
    QTRY_COMPARE(mixer.frames().size(), 1);
    harness.sendRaw(frame::wrap(0, hex("F57F")));
    QTRY_COMPARE(mixer.frames().size(), 2);
    // Sequence 0 marks the raw frame, so the second arrival is not a resend of the waiting one.
    QCOMPARE(mixer.frames().at(1).sequence, 0);
    QCOMPARE(mixer.bodies().at(1), hex("F57F"));
}

void TestLink::fakeMixerAnswersHandshake_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("wrongModel");
    QTest::newRow("tcp") << false << false;
    QTest::newRow("serial") << true << false;
    QTest::newRow("tcp: wrong model") << false << true;
}

// Checks the fake itself, as tests that connect through it rely on these answers. The four
// requests are queued together, and the replies must come back in the same order.
void TestLink::fakeMixerAnswersHandshake()
{
    QFETCH(bool, serial);
    QFETCH(bool, wrongModel);
    FakeMixer mixer;
    LinkHarness harness;
    QVERIFY(connectLink(harness, mixer, serial));
    if (wrongModel)
        mixer.setFaults(FakeMixer::WrongModel);
    QSignalSpy received(&harness, &LinkHarness::body);
    for (const char *body : {"FFF7", "F70C02", "F07F", "FFF200"}) {
        const Outgoing f = numbered(hex(body));
        harness.send(f.key, f.frame);
    }
    QTRY_COMPARE(received.count(), 4);
    const QList<QByteArray> got = bodiesOf(received);
    QByteArray id = hex("F70F");
    // One more than the usual model byte is enough to stand for another model; the rest of the
    // handshake stays the same.
    id.append(char(wrongModel ? FakeMixer::DefaultModelByte + 1 : FakeMixer::DefaultModelByte));
    QCOMPARE(got.mid(0, 3), (QList<QByteArray>{hex("FFF7"), id, hex("F1F07F")}));
    // Two bytes for the F200 code, then the dump itself.
    QCOMPARE(got.at(3).size(), 2 + FakeMixer::StateDumpSize);
    QVERIFY(got.at(3).startsWith(hex("F200")));
    // The link acknowledged each of the mixer's numbered frames.
    QTRY_COMPARE(mixer.acks().size(), 4);
}

void TestLink::portListerCanBeReplaced()
{
    using communication::SerialPortLister;
    SerialPortLister::setSource([] {
        return QList<communication::SerialPortEntry>{{"/dev/pts/97", "USB-SERIAL CH340"}, {"ttyS0", "16550A"}};
    });
    const auto ports = SerialPortLister::ports();
    // The source is shared, so it is reset before the checks: a failing QCOMPARE returns at once
    // and would leave the made-up ports to later tests.
    SerialPortLister::setSource({});
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports.first().name, QStringLiteral("/dev/pts/97"));
    QVERIFY(ports.first().description.contains("CH340"));
    // With no source set, the list comes from the system again. Only the sizes are compared, as
    // the ports depend on the machine.
    QCOMPARE(SerialPortLister::ports().size(), SerialPortLister::systemPorts().size());
}

void TestLink::shutdownIsClean_data()
{
    QTest::addColumn<int>("transport");    // -1 never opened, 0 tcp, 1 serial
    QTest::newRow("never opened") << -1;
    QTest::newRow("tcp with frames waiting") << 0;
    QTest::newRow("serial with frames waiting") << 1;
}

// Ends the link while one frame is in flight and two are queued, or before it was ever opened, and
// expects no warning.
void TestLink::shutdownIsClean()
{
    QFETCH(int, transport);
    MessageGuard guard;
    {
        FakeMixer mixer;
        // Held by pointer so that it can be destroyed while the fake is still alive.
        auto harness = std::make_unique<LinkHarness>();
        if (transport >= 0) {
            QVERIFY(connectLink(*harness, mixer, transport == 1));
            mixer.setFaults(FakeMixer::Silence);
            for (const char *body : {"FA", "0103BE", "0104BE"}) {
                const Outgoing f = numbered(hex(body));
                harness->send(f.key, f.frame);
            }
            QTRY_COMPARE(mixer.frames().size(), 1);
        }
        harness->shutdown();
        // After shutdown the harness must no longer hand out a link.
        QVERIFY(!harness->link());
        harness.reset();
        // Lets events still pending after the destruction run, so a late warning is caught.
        QTest::qWait(50);
    }
    QCOMPARE(guard.warnings(), QStringList());
}

// Nothing here needs a window, so the test runs without a GUI application.
K47M_TEST_GUILESS_MAIN(TestLink)
#include "tst_link.moc"

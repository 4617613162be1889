/*
 * Feeds ReceiveParser byte streams in varied cuts and compares what it hands out with a list of
 * short texts. frame::wrap() and frame::ackFor() build the good input, and some of it is then
 * damaged or cut short. parseChunks() appends one read at a time and drain() empties the parser
 * after it, so the order of items and the moment they are complete both count. The parser keeps an
 * unfinished tail between appends, which is why tests also look at pending() or pendingSize(). The
 * random test draws from a fixed seed, so a failing run repeats.
 */
#include "communication/ReceiveParser.h"
#include "share/DeviceFrame.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <QTest>

using communication::ReceiveParser;

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// The sum is the frame's last byte, so adding 1 there is enough: ff wraps to 00 and the result
// can't equal the old value. The frame is taken by value, which leaves the caller's copy intact.
QByteArray withBadSum(QByteArray frame)
{
    frame[frame.size() - 1] = char(frame[frame.size() - 1] + 1);
    return frame;
}

// What the link acts on, one text per item; skipped junk is left out since
// how a run of junk is cut up does not matter.
QStringList drain(ReceiveParser &parser)
{
    QStringList out;
    ReceiveParser::Item item;
    while (parser.next(item)) {
        switch (item.kind) {
        case ReceiveParser::Ack:
            // An ack is four bytes, the marker 65 82 48 and then the sequence. Without the quint8
            // cast arg() would take a plain char and insert a character instead of a number.
            out << QStringLiteral("ack %1").arg(quint8(item.bytes.at(3)));
            break;
        case ReceiveParser::Frame:
            // For a frame, bytes holds the body without header and sum.
            out << QStringLiteral("frame %1 %2").arg(item.sequence).arg(QString::fromLatin1(item.bytes.toHex()));
            break;
        case ReceiveParser::BadSum:
            out << QStringLiteral("bad sum");
            break;
        case ReceiveParser::BadLength:
            out << QStringLiteral("bad length");
            break;
        case ReceiveParser::Junk:
            break;
        }
    }
    return out;
}

// The caller keeps the parser, so it can still inspect what is pending after the last chunk.
QStringList parseChunks(const QList<QByteArray> &chunks, ReceiveParser &parser)
{
    QStringList out;
    for (const QByteArray &chunk : chunks) {
        parser.append(chunk);
        out << drain(parser);
    }
    return out;
}

// Gives the text drain() makes for a frame. The body has to be lower-case hex, as toHex() writes
// it.
QString frameText(int seq, const char *body) { return QStringLiteral("frame %1 %2").arg(seq).arg(QLatin1String(body)); }
}

class TestParser : public QObject
{
    Q_OBJECT
private slots:
    void streams_data();
    void streams();
    void everySplitGivesTheSameItems();
    void largestBody_data();
    void largestBody();
    void junkDoesNotPileUp();
    void randomInputStaysBounded();
    void clearDropsPartialItems();
};

void TestParser::streams_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QByteArray>("left");

    // Nine bytes stand before a body: six of sync header, one of sequence, two of length with the
    // high byte first. With the sum behind the body, a is 13 bytes long and b is 14, which
    // explains the cut positions below.
    const QByteArray a = frame::wrap(7, hex("0103be"));
    const QByteArray b = frame::wrap(8, hex("f5010203"));
    const QString fa = frameText(7, "0103be"), fb = frameText(8, "f5010203");

    QTest::newRow("two frames and an ack in one read")
        << QList<QByteArray>{a + frame::ackFor(3) + b} << QStringList{fa, "ack 3", fb} << QByteArray();
    QTest::newRow("ack in front of two frames")
        << QList<QByteArray>{frame::ackFor(3) + a + b} << QStringList{"ack 3", fa, fb} << QByteArray();
    QTest::newRow("frame split in its body")
        << QList<QByteArray>{a.left(11), a.mid(11)} << QStringList{fa} << QByteArray();
    QTest::newRow("frame split in its header")
        << QList<QByteArray>{a.left(3), a.mid(3)} << QStringList{fa} << QByteArray();
    // Eight bytes end between the two length bytes.
    QTest::newRow("frame split in its length")
        << QList<QByteArray>{a.left(8), a.mid(8)} << QStringList{fa} << QByteArray();
    QTest::newRow("ack split after its marker")
        << QList<QByteArray>{a + hex("658248"), hex("05")} << QStringList{fa, "ack 5"} << QByteArray();
    QTest::newRow("ack split after one byte")
        << QList<QByteArray>{hex("65"), hex("824805")} << QStringList{"ack 5"} << QByteArray();
    // The body ends in a complete ack, 65 82 48 00. It must not come out as one, since the frame's
    // length covers it.
    QTest::newRow("marker inside a body")
        << QList<QByteArray>{frame::wrap(10, hex("0b0565824800"))} << QStringList{frameText(10, "0b0565824800")}
        << QByteArray();
    QTest::newRow("header inside a body")
        << QList<QByteArray>{frame::wrap(11, hex("f2c56735313130"))} << QStringList{frameText(11, "f2c56735313130")}
        << QByteArray();
    QTest::newRow("garbage before a frame")
        << QList<QByteArray>{hex("001122ff") + a} << QStringList{fa} << QByteArray();
    // Three header bytes, a byte that breaks the header, then the first byte of an ack marker:
    // neither false start may swallow the frame behind.
    QTest::newRow("garbage like a header start")
        << QList<QByteArray>{hex("c567350065") + a} << QStringList{fa} << QByteArray();
    QTest::newRow("bad sum, then a good frame")
        << QList<QByteArray>{withBadSum(frame::wrap(9, hex("0203"))) + b} << QStringList{"bad sum", fb}
        << QByteArray();
    // After a bad sum the search resumes inside the refused bytes, not behind them, so the copy of
    // a in the damaged body is still delivered.
    QTest::newRow("good frame behind a bad sum's header")
        << QList<QByteArray>{withBadSum(frame::wrap(9, QByteArray(2, 0) + a)) + b}
        << QStringList{"bad sum", fa, fb} << QByteArray();
    QTest::newRow("length 0")
        << QList<QByteArray>{hex("c56735313130050000") + a} << QStringList{"bad length", fa} << QByteArray();
    // 0b7a is 2938, above MaxBodySize. The length is refused as soon as it is read, so the frame
    // behind doesn't wait for 2938 bytes.
    QTest::newRow("length beyond the largest body")
        << QList<QByteArray>{hex("c567353131300a0b7a") + a} << QStringList{"bad length", fa} << QByteArray();
    // Length 0014 asks for 20 body bytes and a sum, 21 in all. The first read brings 13, so
    // nothing comes out yet. With b there are 27, the sum fails, and the search then finds both
    // frames.
    QTest::newRow("stale header holds frames until its length is reached")
        << QList<QByteArray>{hex("c56735313130090014") + a, b}
        << QStringList{"bad sum", fa, fb} << QByteArray();
    QTest::newRow("sequence 0")
        << QList<QByteArray>{frame::wrap(0, hex("f57f"))} << QStringList{frameText(0, "f57f")} << QByteArray();
    QTest::newRow("empty read") << QList<QByteArray>{QByteArray()} << QStringList{} << QByteArray();
    QTest::newRow("incomplete frame waits")
        << QList<QByteArray>{a + b.left(12)} << QStringList{fa} << b.left(12);
    // 65 82 may be the start of an ack, so the two bytes are kept and not dropped as junk.
    QTest::newRow("marker at the end waits")
        << QList<QByteArray>{b + hex("6582")} << QStringList{fb} << hex("6582");
    QTest::newRow("junk alone is dropped")
        << QList<QByteArray>{hex("0102030405")} << QStringList{} << QByteArray();
}

void TestParser::streams()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, items);
    QFETCH(QByteArray, left);
    ReceiveParser parser;
    QCOMPARE(parseChunks(chunks, parser), items);
    QCOMPARE(parser.pending().toHex(), left.toHex());
}

void TestParser::everySplitGivesTheSameItems()
{
    // Six items come out: frame 1, ack 4, the bad sum, frame 3, ack 5 and frame 0. The junk in
    // front and the loose c5 67 35 give none.
    const QByteArray stream = hex("00ff") + frame::wrap(1, hex("0103be")) + frame::ackFor(4)
        + withBadSum(frame::wrap(2, hex("0203"))) + frame::wrap(3, hex("0b0565824800"))
        + hex("c56735") + frame::ackFor(5) + frame::wrap(0, hex("f57f"));
    ReceiveParser whole;
    const QStringList expected = parseChunks({stream}, whole);
    QCOMPARE(expected.size(), 6);
    for (int cut = 1; cut < stream.size(); ++cut) {
        ReceiveParser parser;
        QCOMPARE(parseChunks({stream.left(cut), stream.mid(cut)}, parser), expected);
        QCOMPARE(parser.pendingSize(), 0);
    }
    ReceiveParser byteByByte;
    QList<QByteArray> bytes;
    for (char c : stream)
        bytes.append(QByteArray(1, c));
    QCOMPARE(parseChunks(bytes, byteByByte), expected);
}

void TestParser::largestBody_data()
{
    QTest::addColumn<int>("bodySize");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("state dump") << ReceiveParser::MaxBodySize << true;
    QTest::newRow("one byte more") << ReceiveParser::MaxBodySize + 1 << false;
}

void TestParser::largestBody()
{
    QFETCH(int, bodySize);
    QFETCH(bool, accepted);
    const QByteArray body = hex("f200") + QByteArray(bodySize - 2, char(1));
    ReceiveParser parser;
    parser.append(frame::wrap(12, body));
    ReceiveParser::Item item;
    QVERIFY(parser.next(item));
    QCOMPARE(item.kind, accepted ? ReceiveParser::Frame : ReceiveParser::BadLength);
    if (accepted)
        QCOMPARE(item.bytes.size(), bodySize);
}

void TestParser::junkDoesNotPileUp()
{
    ReceiveParser parser;
    for (int i = 0; i < 100; ++i) {
        // 0x11 starts neither a header (c5) nor an ack marker (65), so there is nothing in the
        // chunk to wait for.
        parser.append(QByteArray(1000, char(0x11)));
        QCOMPARE(drain(parser), QStringList());
        QCOMPARE(parser.pendingSize(), 0);
    }
    parser.append(frame::wrap(1, hex("fa")));
    QCOMPARE(drain(parser), QStringList{frameText(1, "fa")});
}

void TestParser::randomInputStaysBounded()
{
    QRandomGenerator random(47);
    ReceiveParser parser;
    const QByteArray good = frame::wrap(6, hex("0103be"));
    int delivered = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray chunk(int(random.bounded(64)), Qt::Uninitialized);
        for (char &c : chunk)
            c = char(random.bounded(256));
        // Mix in the bytes that start items, so headers and markers occur.
        if (round % 3 == 0)
            chunk.append(frame::syncHeader());
        if (round % 5 == 0)
            chunk.append(good);
        parser.append(chunk);
        ReceiveParser::Item item;
        while (parser.next(item))
            delivered += item.kind == ReceiveParser::Frame ? 1 : 0;
        // What may wait is at most one unfinished frame of the largest size: header, body and sum.
        QVERIFY(parser.pendingSize() <= frame::HeaderSize + ReceiveParser::MaxBodySize + 1);
    }
    // Guards against a loop that passes because no frame was recognised.
    QVERIFY(delivered > 0);
}

void TestParser::clearDropsPartialItems()
{
    ReceiveParser parser;
    // Seven bytes are the sync header and the sequence. If clear() left them in place, the next
    // frame's c5 67 would be read as a length of 50535 and a bad length would come out first.
    parser.append(frame::wrap(3, hex("0103be")).left(7));
    QCOMPARE(drain(parser), QStringList());
    parser.clear();
    QCOMPARE(parser.pendingSize(), 0);
    parser.append(frame::wrap(4, hex("fa")));
    QCOMPARE(drain(parser), QStringList{frameText(4, "fa")});
}

K47M_TEST_GUILESS_MAIN(TestParser)
#include "tst_parser.moc"

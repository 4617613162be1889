/*
 * Drives the shared sending and refreshing helpers directly, with no page or network link. Sender
 * plays the part of a page: send() goes through emitCommand(), and the tests catch the emitted key
 * and frame with a lambda or a spy. The mixer model and the frame sequence number are
 * process-wide, so init() resets both before each test. A key counts as right when it equals
 * ackFor() of the sequence byte read back from its own frame.
 */
#include "pages/shared/EchoGuard.h"
#include "share/CommandSender.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "widgets/helpers/StyleSheetSetter.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// The pieces every page sends and refreshes through: the echo guard, the
// encode-with-key step, the sender and the style-sheet setter.

namespace {

class Sender : public QObject
{
    Q_OBJECT
public:
    QList<QPair<QByteArray, QByteArray>> written;
    void send(int type, int channel, int a = 0) { emitCommand(this, &Sender::CommunicationWrite, type, channel, a, -1); }
signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);
};

class PolishCounter : public QWidget
{
public:
    int polishes = 0;
protected:
    bool event(QEvent *e) override
    {
        // Qt sends StyleChange when a style sheet is applied, so the count tells a real restyle
        // from a skipped one.
        if (e->type() == QEvent::StyleChange)
            ++polishes;
        return QWidget::event(e);
    }
};

// The sequence number follows the sync bytes. The cast keeps it within 0 to 255 where char is
// signed: 0xC8 reads as 200, not -56. An empty frame must not be passed in.
quint8 sequenceOf(const QByteArray &frame) { return quint8(frame.at(frame::SyncSize)); }

} // namespace

class TestPagePlumbing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void echoGuardRestoresWhatItFound_data();
    void echoGuardRestoresWhatItFound();
    void keyBelongsToItsFrameWhateverComesBetween();
    void interleavedFramesBothAcknowledged();
    void senderEmitsFrameWithItsKey();
    void senderDropsEmptyFrames();
    void styleSheetSetOnlyWhenChanged();
};

void TestPagePlumbing::init()
{
    MixerModel::clear();
    setFrameSequence(10);
}

void TestPagePlumbing::echoGuardRestoresWhatItFound_data()
{
    // Both starts are needed: a guard that simply set the flag to true on exit would pass the
    // first row and fail the second.
    QTest::addColumn<bool>("start");
    QTest::newRow("sending allowed") << true;
    QTest::newRow("sending blocked") << false;
}

void TestPagePlumbing::echoGuardRestoresWhatItFound()
{
    QFETCH(bool, start);
    bool sendAllowed = start;
    // With start true, outer remembers true and inner remembers false, so the end of inner leaves
    // the flag false and only the end of outer makes it true again.
    auto inner = [&](bool leaveEarly) {
        EchoGuard guard(sendAllowed);
        QCOMPARE(sendAllowed, false);
        if (leaveEarly)
            return;
        sendAllowed = false;
    };
    {
        EchoGuard outer(sendAllowed);
        QCOMPARE(sendAllowed, false);
        inner(true);
        // The inner scope's early way out must not re-enable sending.
        QCOMPARE(sendAllowed, false);
        inner(false);
        QCOMPARE(sendAllowed, false);
    }
    QCOMPARE(sendAllowed, start);
}

void TestPagePlumbing::keyBelongsToItsFrameWhateverComesBetween()
{
    // The key comes back together with its frame. Were it looked up later from the latest sequence
    // number, the heartbeat below would make it the wrong one.
    const EncodedCommand first = encodeCommandWithKey(CmdMute, 3);
    // Another encoding (a heartbeat of the main window) before the first is sent.
    const QByteArray between = encodeCommand(CmdHeartbeat, 0);
    const EncodedCommand second = encodeCommandWithKey(CmdPfl, 4);
    QVERIFY(!between.isEmpty());
    QCOMPARE(first.key, frame::ackFor(sequenceOf(first.frame)));
    QCOMPARE(second.key, frame::ackFor(sequenceOf(second.frame)));
    QVERIFY(first.key != second.key);
    const QByteArray betweenKey = frame::ackFor(sequenceOf(between));
    QVERIFY(first.key != betweenKey);
    QVERIFY(second.key != betweenKey);
}

// A frame encoded while another waits to be sent still gets the other's
// acknowledgement right: the link matches each key to its own frame.
void TestPagePlumbing::interleavedFramesBothAcknowledged()
{
    Sender sender;
    connect(&sender, &Sender::CommunicationWrite, &sender,
            [&](QByteArray key, QByteArray f) { sender.written.append({key, f}); });
    sender.send(CmdFader, 1);
    // Something else encodes (a heartbeat) before the next page frame.
    const EncodedCommand between = encodeCommandWithKey(CmdHeartbeat, 0);
    sender.send(CmdFader, 2);
    QCOMPARE(sender.written.size(), 2);
    for (const auto &w : sender.written)
        QCOMPARE(w.first, frame::ackFor(sequenceOf(w.second)));
    QVERIFY(sequenceOf(between.frame) != sequenceOf(sender.written.at(0).second));
    QVERIFY(sequenceOf(between.frame) != sequenceOf(sender.written.at(1).second));
}

void TestPagePlumbing::senderEmitsFrameWithItsKey()
{
    MixerModel::input[3].mute = 127;
    Sender sender;
    QSignalSpy spy(&sender, &Sender::CommunicationWrite);
    sender.send(CmdMute, 3);
    QCOMPARE(spy.size(), 1);
    const QByteArray sent = spy.at(0).at(1).toByteArray();
    // Encoding uses up a sequence number, so it is set back to the value from init(); otherwise
    // the expected frame would differ from the sent one.
    setFrameSequence(10);
    QCOMPARE(sent, encodeCommand(CmdMute, 3));
    QCOMPARE(spy.at(0).at(0).toByteArray(), frame::ackFor(sequenceOf(sent)));
}

void TestPagePlumbing::senderDropsEmptyFrames()
{
    Sender sender;
    QSignalSpy spy(&sender, &Sender::CommunicationWrite);
    // Phantom power has no word for a bus: the encoder gives nothing.
    QVERIFY(encodeCommand(CmdPhantom, 33).isEmpty());
    sender.send(CmdPhantom, 33);
    QCOMPARE(spy.size(), 0);
}

void TestPagePlumbing::styleSheetSetOnlyWhenChanged()
{
    PolishCounter widget;
    const QString sheet = QStringLiteral("background: rgb(1,2,3);");
    QVERIFY(setStyleSheetIfChanged(&widget, sheet));
    // The first sheet may cause several style events, so the count is recorded here, not assumed
    // to be 1, and must then stand still.
    const int afterFirst = widget.polishes;
    QVERIFY(afterFirst > 0);
    QVERIFY(!setStyleSheetIfChanged(&widget, sheet));
    QVERIFY(!setStyleSheetIfChanged(&widget, "background: rgb(1,2,3);"));
    QCOMPARE(widget.polishes, afterFirst);
    QVERIFY(setStyleSheetIfChanged(&widget, QString()));
    QCOMPARE(widget.styleSheet(), QString());
    QVERIFY(!setStyleSheetIfChanged(nullptr, sheet));
}

K47M_TEST_MAIN(TestPagePlumbing)
#include "tst_pageplumbing.moc"

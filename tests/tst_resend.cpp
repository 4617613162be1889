// Frames the mixer sends again because our acknowledgement reached it late:
// acknowledged again, delivered once, also behind newer frames.

#include "communication/CommunicationExecute.h"
#include "mainwindow/MainWindow.h"
#include "share/MixerModel.h"
#include "support/FakeMixer.h"
#include "support/LinkHarness.h"
#include "support/MixerSession.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// A main window connected to the fake mixer, with what the mixer received
// and the boxes shown so far forgotten.
struct ConnectedWindow {
    MixerSession session;
    std::unique_ptr<MainWindow> window;

    bool start()
    {
        if (!session.start())
            return false;
        window = std::make_unique<MainWindow>();
        if (!session.connect(*window))
            return false;
        session.boxes().clear();
        session.mixer().clearRecord();
        return true;
    }
};

struct Numbered {
    int sequence;
    QByteArray body;
};
}
Q_DECLARE_METATYPE(QList<Numbered>)

class TestResend : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qApp->setQuitOnLastWindowClosed(false); }
    void init() { MixerModel::clear(); }

    void resentReportsAppliedOnce();
    void resendBehindAnotherFrameAppliedOnce();
    void resentDspReadyRequestsStateOnce();
    void linkDeliversResendOnce_data();
    void linkDeliversResendOnce();
    void reopenedLinkForgetsLastFrame();
};

void TestResend::resentReportsAppliedOnce()
{
    ConnectedWindow connected;
    QVERIFY(connected.start());
    FakeMixer &mixer = connected.session.mixer();
    MessageBoxWatcher &boxes = connected.session.boxes();

    // A copy report whose acknowledgement the mixer missed comes again.
    mixer.sendFrame(hex("F60001"), 77);
    mixer.sendFrame(hex("F60001"), 77);
    // So does a state dump, and then a new report under the dump's number.
    QByteArray dump(FakeMixer::StateDumpSize, char(0));
    dump[0] = char(7);
    mixer.sendFrame(hex("F200") + dump, 78);
    mixer.sendFrame(hex("F200") + dump, 78);
    mixer.sendFrame(hex("0106C8"), 78);

    QTRY_COMPARE(MixerModel::input[6].fader, 200);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("复制完成! ")});
    QCOMPARE(MixerModel::currentPreset, 7);
    // Each dump applied starts the meter stream; a heartbeat sent now goes
    // out behind whatever the dumps sent.
    TestMainWindow::connection(*connected.window).timeDetectionConnStatus();
    QTRY_VERIFY(mixer.countBody(hex("FA")) >= 1);
    QCOMPARE(mixer.countBody(hex("F57F")), 1);
    // Every sending was acknowledged, the resent ones again.
    QCOMPARE(mixer.acks(), (QList<int>{77, 77, 78, 78, 78}));
}

// The mixer missed our acknowledgement of a copy report and sends it again
// after a fader echo it numbered next.
void TestResend::resendBehindAnotherFrameAppliedOnce()
{
    ConnectedWindow connected;
    QVERIFY(connected.start());
    FakeMixer &mixer = connected.session.mixer();
    MessageBoxWatcher &boxes = connected.session.boxes();

    mixer.sendFrame(hex("F60001"), 12);
    mixer.sendFrame(hex("0106C8"), 13);
    mixer.sendFrame(hex("F60001"), 12);

    QTRY_COMPARE(mixer.acks(), (QList<int>{12, 13, 12}));
    QTRY_COMPARE(MixerModel::input[6].fader, 200);
    // An echo behind them: once applied, the resend has been dealt with.
    mixer.sendFrame(hex("0106BE"), 14);
    QTRY_COMPARE(MixerModel::input[6].fader, 190);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("复制完成! ")});
}

// "DSP ready" sent again after the state dump it started: one request.
void TestResend::resentDspReadyRequestsStateOnce()
{
    ConnectedWindow connected;
    QVERIFY(connected.start());
    FakeMixer &mixer = connected.session.mixer();

    mixer.sendFrame(hex("F1007F"), 90);
    QTRY_COMPARE(mixer.countBody(hex("FFF200")), 1);
    QTRY_VERIFY(mixer.countBody(hex("F57F")) >= 1);
    mixer.sendFrame(hex("F1007F"), 90);
    QTRY_COMPARE(mixer.acks().count(90), 2);
    // An echo behind it, then a heartbeat: whatever the resend asked for
    // has gone out before the heartbeat does.
    mixer.sendFrame(hex("0106C8"), 91);
    QTRY_COMPARE(MixerModel::input[6].fader, 200);
    TestMainWindow::connection(*connected.window).timeDetectionConnStatus();
    QTRY_VERIFY(mixer.countBody(hex("FA")) >= 1);
    QCOMPARE(mixer.countBody(hex("FFF200")), 1);
    QCOMPARE(mixer.countBody(hex("F57F")), 1);
}

void TestResend::linkDeliversResendOnce_data()
{
    QTest::addColumn<QList<Numbered>>("sent");
    QTest::addColumn<QList<QByteArray>>("delivered");
    QTest::addColumn<QList<int>>("acks");
    const QByteArray a = hex("F60001");
    const QByteArray b = hex("F60002");
    QTest::newRow("same number, same body") << QList<Numbered>{{5, a}, {5, a}} << QList<QByteArray>{a}
                                            << QList<int>{5, 5};
    QTest::newRow("same number, new body") << QList<Numbered>{{5, a}, {5, b}} << QList<QByteArray>{a, b}
                                           << QList<int>{5, 5};
    QTest::newRow("new number, same body") << QList<Numbered>{{5, a}, {6, a}} << QList<QByteArray>{a, a}
                                           << QList<int>{5, 6};
    QTest::newRow("unnumbered twice") << QList<Numbered>{{0, a}, {0, a}} << QList<QByteArray>{a, a}
                                      << QList<int>{};
    // Every frame of the resend window counts, not only the last one.
    QTest::newRow("an older frame again") << QList<Numbered>{{5, a}, {6, b}, {5, a}}
                                          << QList<QByteArray>{a, b} << QList<int>{5, 6, 5};
    QTest::newRow("older number, another body") << QList<Numbered>{{5, a}, {6, b}, {5, b}}
                                                << QList<QByteArray>{a, b, b} << QList<int>{5, 6, 5};
    // Out of the window, the number has come round again: a new frame.
    QList<Numbered> round;
    QList<QByteArray> roundBodies;
    QList<int> roundAcks;
    for (int i = 0; i <= communication::CommunicationExecute::ResendWindow; ++i) {
        const QByteArray body = hex("0100") + QByteArray(1, char(i));
        round.append({i + 1, body});
        roundBodies.append(body);
        roundAcks.append(i + 1);
    }
    round.append(round.first());
    roundBodies.append(roundBodies.first());
    roundAcks.append(1);
    QTest::newRow("out of the window") << round << roundBodies << roundAcks;
    QTest::newRow("behind an unnumbered frame") << QList<Numbered>{{5, a}, {0, b}, {5, a}}
                                                << QList<QByteArray>{a, b} << QList<int>{5, 5};
}

// In one read or in several, a repeat is acknowledged and dropped.
void TestResend::linkDeliversResendOnce()
{
    QFETCH(QList<Numbered>, sent);
    QFETCH(QList<QByteArray>, delivered);
    QFETCH(QList<int>, acks);
    for (const bool oneRead : {true, false}) {
        FakeMixer mixer;
        LinkHarness harness;
        QSignalSpy status(&harness, &LinkHarness::status);
        QSignalSpy bodies(&harness, &LinkHarness::body);
        QVERIFY(mixer.listenTcp());
        harness.openTcp(mixer.tcpPort());
        QTRY_COMPARE(status.count(), 1);
        QCOMPARE(status.first().at(0).toInt(), 2);
        QByteArray stream;
        int numbered = 0;
        for (const Numbered &f : sent) {
            if (oneRead) {
                stream += mixer.frameFor(f.body, f.sequence);
                continue;
            }
            const int before = bodies.count();
            mixer.sendFrame(f.body, f.sequence);
            numbered += f.sequence != 0 ? 1 : 0;
            if (f.sequence != 0)
                QTRY_COMPARE(mixer.acks().size(), numbered);
            else
                QTRY_COMPARE(bodies.count(), before + 1);
        }
        if (oneRead)
            mixer.sendRaw(stream);
        QTRY_COMPARE(mixer.acks(), acks);
        // A marker behind them: once it is there, nothing else will come.
        mixer.sendFrame(hex("FA"), 0);
        QTRY_VERIFY(!bodies.isEmpty() && bodies.last().at(0).toByteArray() == hex("FA"));
        QList<QByteArray> got;
        for (int i = 0; i + 1 < bodies.count(); ++i)
            got.append(bodies.at(i).at(0).toByteArray());
        QCOMPARE(got, delivered);
    }
}

// A new link starts with nothing remembered: the mixer may begin its
// numbering again with the same first frame.
void TestResend::reopenedLinkForgetsLastFrame()
{
    FakeMixer mixer;
    LinkHarness harness;
    QSignalSpy status(&harness, &LinkHarness::status);
    QSignalSpy bodies(&harness, &LinkHarness::body);
    QVERIFY(mixer.listenTcp());
    for (int round = 1; round <= 2; ++round) {
        harness.openTcp(mixer.tcpPort());
        QTRY_COMPARE(status.count(), round);
        QTRY_VERIFY(mixer.hasClient());
        mixer.sendFrame(hex("FFF7"), 1);
        QTRY_COMPARE(bodies.count(), round);
        harness.close();
        QTRY_VERIFY(!mixer.hasClient());
    }
    QCOMPARE(mixer.acks(), (QList<int>{1, 1}));
}

K47M_TEST_MAIN(TestResend)
#include "tst_resend.moc"

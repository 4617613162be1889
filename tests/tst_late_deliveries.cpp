// What the link still delivers after the window gave its connection up: a
// reply it read just before a bound, a disconnect or a lost link ended the
// connection, or a bridge's reply read as the window moved on to the next
// bridge. None of it is applied, and the next connect is a first one.

#include "communication/CommunicationExecute.h"
#include "communication/LinkCodes.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/MixerModel.h"
#include "support/ConnectionTest.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"

#include <QAction>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using communication::CommunicationExecute;
using namespace connectiontest;
using Stall = FakeMixer::Stall;

namespace {
constexpr int WaitDivisor = 2;
// Room for a busy machine beyond the bounds; only a failing test waits it.
constexpr int BoxWaitMs = communication::mixerwaits::HandshakeWaitMs / WaitDivisor + 15000;
const QString LostText = QStringLiteral("网络连接断开 !");

// How the connection ends.
enum End { Bound, NextBridge, Disconnect, LostLink };

// Holds the link's thread in a call of its own until released; then, still
// in that thread, the link emits what it is given. That comes to the window
// behind all the link delivered before and ahead of whatever the window
// asked of the link meanwhile: as a reply the link read before it came to
// the window's close.
class LinkHold
{
public:
    using Emits = std::function<void(CommunicationExecute &)>;

    LinkHold(CommunicationExecute &link, Emits emits)
    {
        QMetaObject::invokeMethod(
            &link,
            [this, &link, emits] {
                gate.acquire();
                emits(link);
                // Queued from the same thread to the same one: after the emits.
                QMetaObject::invokeMethod(&marker, [this] { reached = true; }, Qt::QueuedConnection);
                finished.release();
            },
            Qt::QueuedConnection);
    }
    ~LinkHold()
    {
        release();
        finished.acquire();
    }
    void release()
    {
        if (!released)
            gate.release();
        released = true;
    }
    // The window has taken everything the link emitted.
    bool delivered() const { return reached; }

private:
    QSemaphore gate;
    QSemaphore finished;
    QObject marker;
    bool released = false;
    bool reached = false;
};
}

// The window names TestMainWindow its friend.
class TestLateDeliveries : public ConnectionTest
{
    Q_OBJECT
private slots:
    void init() { setUp(WaitDivisor); }
    void cleanup() { tearDown(); }

    void afterTheEnd_data();
    void afterTheEnd();

private:
    // The window as after start-up, with only the end's own box shown.
    void checkNothingApplied(const QStringList &endBoxes);
};

void TestLateDeliveries::checkNothingApplied(const QStringList &endBoxes)
{
    // A box a late reply opened would be answered within a poll.
    QTest::qWait(100);
    QCOMPARE(boxes->texts(), endBoxes);
    checkIdle();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(MixerModel::currentPreset, 0);
    QCOMPARE(MixerModel::input[5].fader, 0);
}

void TestLateDeliveries::afterTheEnd_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<QByteArray>("reply");
    const struct {
        const char *name;
        End end;
    } ends[] = {{"bound", Bound}, {"bound, another bridge after it", NextBridge},
                {"disconnect", Disconnect}, {"lost link", LostLink}};
    const struct {
        const char *name;
        QByteArray body;
    } replies[] = {{"acceptance", hex("F1F07F")},
                   {"state dump", hex("F200") + dumpWithState(7, 0, 0, 0, 0, 0)},
                   {"DSP ready", hex("F1007F")},
                   {"fader echo", hex("0105C8")}};
    for (const auto &e : ends) {
        for (const auto &r : replies)
            QTest::addRow("%s: %s", e.name, r.name) << int(e.end) << r.body;
    }
}

void TestLateDeliveries::afterTheEnd()
{
    QFETCH(int, end);
    QFETCH(QByteArray, reply);
    MixerModel::input[5].fader = 0;
    FakeMixer first, second;
    FakeMixer &mixer = end == NextBridge ? first : *fake;
    if (end == NextBridge) {
        QVERIFY(first.openPty());
        QVERIFY(second.openPty());
        second.setStateDump(dumpWithState(9, 0, 0, 0, 0, 0));
        offerPorts({{first.serialPath(), "USB-SERIAL CH340"}, {second.serialPath(), "USB-SERIAL CH340"}});
    }
    // Before the bound the window waits for the acceptance, or, once it
    // has it, for the dump.
    const bool beforeAcceptance = end == NextBridge || reply == hex("F1F07F");
    if (end == Bound || end == NextBridge)
        mixer.stallAt(beforeAcceptance ? Stall::Acceptance : Stall::StateDump);
    connectNow();
    if (end == Bound || end == NextBridge) {
        const QByteArray request = beforeAcceptance ? hex("F07F") : hex("FFF200");
        QVERIFY(QTest::qWaitFor([&] { return mixer.countBody(request) == 1; }, 5000));
    } else {
        QVERIFY(waitLive(mixer));
        QVERIFY(boxes->waitForBoxes(1));
        boxes->clear();
    }

    CommunicationExecute &link = *TestMainWindow::link(*window);
    LinkHold hold(link, [end, reply](CommunicationExecute &l) {
        if (end == LostLink)
            emit l.exception_signals(communication::SocketLost);
        emit l.response(reply);
    });
    QSignalSpy serialOpens(window.get(), SIGNAL(Init(QString)));
    QStringList endBoxes;
    switch (end) {
    case Bound:
        QVERIFY(boxes->waitForBoxes(1, BoxWaitMs));
        endBoxes = QStringList{TimeoutText};
        break;
    case NextBridge:
        QVERIFY(serialOpens.wait(BoxWaitMs));
        break;
    case Disconnect:
        TestMainWindow::ui(*window)->action_D->trigger();
        break;
    case LostLink:
        break;
    }
    hold.release();
    QTRY_VERIFY(hold.delivered());

    if (end == NextBridge) {
        // The next bridge connects as the first one would have.
        QVERIFY(waitLive(second));
        checkFirstConnect(second);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(MixerModel::currentPreset, 9);
        QCOMPARE(MixerModel::input[5].fader, 0);
        QCOMPARE(window->windowTitle(), ConnectedTitle);
        QCOMPARE(first.bodies().last(), hex("F07F"));
        return;
    }
    if (end == LostLink)
        endBoxes = QStringList{LostText};
    checkNothingApplied(endBoxes);
    if (QTest::currentTestFailed())
        return;
    checkCleanReconnect(*fake);
}

K47M_TEST_MAIN(TestLateDeliveries)
#include "tst_late_deliveries.moc"

// The overview's controls in the shown main window against the fake mixer:
// while connected a fader step, a mute and a 48V switch answered Yes reach
// the mixer; after the mixer's DSP failure (F1 00 7E), whose link stays
// open, they change the model and the page only, and the next connect is a
// first one.

#include "mainwindow/MainWindow.h"
#include "pages/overview/SelectView.h"
#include "pages/overview/SelectViewStyles.h"
#include "share/Codecs.h"
#include "share/MixerModel.h"
#include "support/ConnectionTest.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"
#include "widgets/MSlider.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace connectiontest;

namespace {
const QString DspFailureText = QStringLiteral("DSP初始化出错!");
const QString PhantomQuestion = QStringLiteral("正在操作48V？");
}

// The window names TestMainWindow its friend.
class TestEndedConnection : public ConnectionTest
{
    Q_OBJECT
private slots:
    void initTestCase() { qApp->setQuitOnLastWindowClosed(false); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void overviewReachesMixerOnlyWhileConnected_data();
    void overviewReachesMixerOnlyWhileConnected();

private:
    // The window shown, active and connected, its notice answered.
    void showConnected();
    // The window active again once the box in front of it has gone.
    void activateAgain();
    template <class T>
    T *overviewChild(const char *name) const
    {
        return TestMainWindow::selectView(*window)->findChild<T *>(QLatin1String(name));
    }
};

void TestEndedConnection::showConnected()
{
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(connectLive(*fake));
    activateAgain();
}

void TestEndedConnection::activateAgain()
{
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestEndedConnection::overviewReachesMixerOnlyWhileConnected_data()
{
    QTest::addColumn<bool>("dspFailed");
    QTest::newRow("connected") << false;
    QTest::newRow("after F1 00 7E") << true;
}

void TestEndedConnection::overviewReachesMixerOnlyWhileConnected()
{
    QFETCH(bool, dspFailed);
    // The mixer's own dump leaves CH1's fader, mute and 48V at 0.
    showConnected();
    if (QTest::currentTestFailed())
        return;
    auto *fader = overviewChild<MSlider>("horizontalSlider_CH1");
    auto *label = overviewChild<QLabel>("label_CH1");
    auto *mute = overviewChild<QToolButton>("toolButton_mute_CH1");
    auto *phantom = overviewChild<QToolButton>("toolButton_48V_CH1");
    QVERIFY(fader && label && mute && phantom);
    QVERIFY(fader->isVisible() && mute->isVisible() && phantom->isVisible());
    QCOMPARE(MixerModel::input[0].fader, 0);
    QCOMPARE(MixerModel::input[0].mute, 0);
    QCOMPARE(MixerModel::input[0].phantom48v, 0);

    if (dspFailed) {
        boxes->clear();
        fake->sendFrame(hex("F1007E"));
        QVERIFY(boxes->waitForBoxes(1));
        QCOMPARE(boxes->texts(), QStringList{DspFailureText});
        activateAgain();
        QCOMPARE(TestMainWindow::connected(*window), 0);
        QCOMPARE(window->windowTitle(), Title);
        QVERIFY(window->isEnabled());
        QVERIFY(!overlayShown());
        // The link stays open: a peer for whatever the pages would send.
        QVERIFY(fake->hasClient());
    }
    fake->clearRecord();
    boxes->clear();
    boxes->setAnswer(QMessageBox::Yes);

    // The operator's way: a key step on the fader, a click on each switch.
    const int start = fader->value();
    fader->setFocus();
    QTRY_VERIFY(fader->hasFocus());
    QTest::keyClick(fader, Qt::Key_Up);
    const int moved = fader->value();
    QVERIFY(moved != start);
    QTest::mouseClick(mute, Qt::LeftButton, Qt::NoModifier, mute->rect().center());
    QTest::mouseClick(phantom, Qt::LeftButton, Qt::NoModifier, phantom->rect().center());
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->texts(), QStringList{PhantomQuestion});

    // The model and the page follow in either case.
    QCOMPARE(MixerModel::input[0].fader, moved);
    QCOMPARE(label->text(), faderLevelText(moved));
    QCOMPARE(MixerModel::input[0].mute, 127);
    QCOMPARE(mute->styleSheet(), overviewstyle::muteOn);
    QCOMPARE(MixerModel::input[0].phantom48v, 127);
    QCOMPARE(phantom->styleSheet(), overviewstyle::phantomOn);

    const QByteArray faderBody = hex("0100") + char(moved);
    if (!dspFailed) {
        QTRY_COMPARE(fake->countBody(faderBody), 1);
        QTRY_COMPARE(fake->countBody(hex("02007F")), 1);
        QTRY_COMPARE(fake->countBody(hex("16007F")), 1);
        return;
    }
    // Nothing to poll for: while connected the three frames reach the
    // mixer within this time (the row above).
    QTest::qWait(500);
    QCOMPARE(fake->countBody(faderBody), 0);
    QCOMPARE(fake->countBody(hex("02007F")), 0);
    QCOMPARE(fake->countBody(hex("16007F")), 0);
    QCOMPARE(wire(*fake), QStringList());
    QVERIFY(fake->hasClient());

    // The next connect is a first one, and its dump is the mixer's state.
    boxes->setAnswer(QMessageBox::Ok);
    checkCleanReconnect(*fake);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(MixerModel::input[0].fader, 0);
    QCOMPARE(MixerModel::input[0].mute, 0);
    QCOMPARE(MixerModel::input[0].phantom48v, 0);
    QTRY_COMPARE(fader->value(), 0);
    QCOMPARE(phantom->styleSheet(), overviewstyle::switchOff);
}

K47M_TEST_MAIN(TestEndedConnection)
#include "tst_ended_connection.moc"

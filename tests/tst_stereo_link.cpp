#include "mainwindow/MainWindow.h"
#include "pages/input/mono/InputView.h"
#include "pages/input/stereo/StereoView.h"
#include "share/MixerModel.h"
#include "share/StateDump.h"
#include "support/MixerSession.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QtTest>

#include <memory>

// The stereo page against the fake mixer over TCP on 127.0.0.1: ST1's gain
// moved on the main page reaches the mixer, and the mixer's gain echo moves
// the slider back without a frame in return. Entering a stereo or mono page
// whose gate release stands above its attack sends nothing.

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

constexpr char GateValuesId = 0x0d;

// Bodies of the gate frames the mixer received for channel.
QList<QByteArray> gateBodies(const FakeMixer &mixer, int channel)
{
    QList<QByteArray> gate;
    for (const QByteArray &body : mixer.bodies()) {
        if (body.size() == 6 && body[0] == GateValuesId && body[1] == char(channel))
            gate << body;
    }
    return gate;
}

QWidget *enterPage(MainWindow &window, int channel)
{
    if (channel < MixerChannel::FirstStereo)
        return MixerSession::showPage<InputView>(window, channel);
    return MixerSession::showPage<StereoView>(window, channel);
}
}

class TestStereoLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void gainReachesMixerAndEchoComesBack();
    void enteringPageSendsNoGate_data();
    void enteringPageSendsNoGate();

private:
    std::unique_ptr<MixerSession> session;
};

void TestStereoLink::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
    session = std::make_unique<MixerSession>();
    QVERIFY(session->start());
}

void TestStereoLink::cleanupTestCase()
{
    session.reset();
}

void TestStereoLink::gainReachesMixerAndEchoComesBack()
{
    MixerModel::clear();
    MainWindow window;
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
    QVERIFY(session->showConnected(window));
    FakeMixer *mixer = &session->mixer();

    auto *page = MixerSession::showPage<StereoView>(window, MixerChannel::FirstStereo);
    QVERIFY(page);
    auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_Gain"));
    auto *label = page->findChild<QLabel *>(QStringLiteral("label_Gain"));
    QVERIFY(slider && label);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_title"))->text(), QStringLiteral("立体声通道1"));
    mixer->clearRecord();

    const int start = slider->value();
    slider->setFocus();
    QTest::keyClick(slider, start < slider->maximum() ? Qt::Key_Right : Qt::Key_Left);
    const int moved = slider->value();
    QVERIFY(moved != start);
    QTRY_COMPARE(mixer->countBody(QByteArray(hex("1918")).append(char(moved))), 1);
    QCOMPARE(MixerModel::input[24].gain, moved);

    // The mixer reports another gain: the slider follows, nothing goes back.
    mixer->clearRecord();
    mixer->sendFrame(hex("191805"), 7);
    QTRY_COMPARE(slider->value(), 5);
    QCOMPARE(label->text(), QStringLiteral("-37.0dB"));
    QCOMPARE(MixerModel::input[24].gain, 5);
    QTRY_VERIFY(mixer->acks().contains(7));
    QTest::qWait(300);
    QCOMPARE(bodiesStartingWith(*mixer, hex("1918")), 0);
    emit window.commclose();
}

void TestStereoLink::enteringPageSendsNoGate_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("key");
    QTest::newRow("ST2, release up") << MixerChannel::FirstStereo + 1 << int(Qt::Key_Right);
    QTest::newRow("ST2, release down") << MixerChannel::FirstStereo + 1 << int(Qt::Key_Left);
    QTest::newRow("CH3, release up") << 2 << int(Qt::Key_Right);
    QTest::newRow("CH3, release down") << 2 << int(Qt::Key_Left);
}

void TestStereoLink::enteringPageSendsNoGate()
{
    QFETCH(int, channel);
    QFETCH(int, key);
    // The mixer holds a release above the attack, which this program never sets itself.
    MixerModel::clear();
    MixerModel::input[channel].gateAttack = 10;
    MixerModel::input[channel].gateRelease = 40;
    session->mixer().setStateDump(buildStateDump());
    MixerModel::clear();

    MainWindow window;
    QVERIFY(session->showConnected(window));
    QCOMPARE(MixerModel::input[channel].gateRelease, 40);
    FakeMixer *mixer = &session->mixer();
    mixer->clearRecord();

    QWidget *page = enterPage(window, channel);
    QVERIFY(page);
    auto *release = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_release_Gate"));
    auto *label = page->findChild<QLabel *>(QStringLiteral("label_release_Gate"));
    QVERIFY(release && label);
    for (QScrollArea *area : page->findChildren<QScrollArea *>()) {
        if (area->isAncestorOf(release))
            area->ensureWidgetVisible(release);
    }
    QTRY_VERIFY(release->isVisible() && !release->visibleRegion().isEmpty());
    for (int i = 0; i < 3; ++i) {
        release->repaint();
        QCoreApplication::processEvents();
    }
    QTest::qWait(300);
    QCOMPARE(gateBodies(*mixer, channel), QList<QByteArray>());
    QCOMPARE(MixerModel::input[channel].gateRelease, 40);
    QCOMPARE(label->text(), QStringLiteral("40ms"));

    // The operator's first step stays within the attack.
    release->setFocus();
    QTRY_VERIFY(release->hasFocus());
    QTest::keyClick(release, Qt::Key(key));
    QTRY_COMPARE(gateBodies(*mixer, channel).size(), 1);
    const int sent = quint8(gateBodies(*mixer, channel).constFirst().at(5));
    QVERIFY2(sent <= 10, qPrintable(QString::number(sent)));
    QCOMPARE(MixerModel::input[channel].gateRelease, sent);
    QCOMPARE(label->text(), QStringLiteral("%1ms").arg(sent));
    emit window.commclose();
}

QTEST_MAIN(TestStereoLink)
#include "tst_stereo_link.moc"

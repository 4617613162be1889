#include "mainwindow/MainWindow.h"
#include "pages/input/mono/InputView.h"
#include "pages/input/stereo/StereoView.h"
#include "pages/output/main/MainOutputView.h"
#include "share/MixerModel.h"
#include "share/StateDump.h"
#include "support/MixerSession.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QTest>

#include <memory>

// Detail pages inside the real main window against the fake mixer over TCP
// on 127.0.0.1: a control moved on a page reaches the mixer, and the mixer's
// echo moves the control back without a frame in return. Entering a stereo
// or mono page whose gate release stands above its attack sends nothing.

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

class TestPagesLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stereoGainReachesMixerAndEchoComesBack();
    void mainOutputDelayReachesMixerAndEchoComesBack();
    void enteringPageSendsNoGate_data();
    void enteringPageSendsNoGate();

private:
    std::unique_ptr<MixerSession> session;
};

void TestPagesLink::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
}

// A fresh mixer and sandbox for each page.
void TestPagesLink::init()
{
    session = std::make_unique<MixerSession>();
    QVERIFY(session->start());
    MixerModel::clear();
}

void TestPagesLink::cleanup()
{
    session.reset();
}

void TestPagesLink::stereoGainReachesMixerAndEchoComesBack()
{
    MainWindow window;
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
    auto *page = session->showConnectedPage<StereoView>(window, MixerChannel::FirstStereo);
    QVERIFY(page);
    FakeMixer *mixer = &session->mixer();
    auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_Gain"));
    auto *label = page->findChild<QLabel *>(QStringLiteral("label_Gain"));
    QVERIFY(slider && label);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_title"))->text(), QStringLiteral("立体声通道1"));

    const int start = slider->value();
    slider->setFocus();
    QTest::keyClick(slider, start < slider->maximum() ? Qt::Key_Right : Qt::Key_Left);
    const int moved = slider->value();
    QVERIFY(moved != start);
    QTRY_COMPARE(mixer->countBody(QByteArray(hex("1918")).append(char(moved))), 1);
    QCOMPARE(MixerModel::input[24].gain, moved);

    // The mixer reports another gain: the slider follows, nothing goes back.
    session->report(hex("191805"), 7);
    QTRY_COMPARE(slider->value(), 5);
    QCOMPARE(label->text(), QStringLiteral("-37.0dB"));
    QCOMPARE(MixerModel::input[24].gain, 5);
    session->checkAcknowledgedWithoutReply(7, hex("1918"));
    emit window.commclose();
}

void TestPagesLink::mainOutputDelayReachesMixerAndEchoComesBack()
{
    MainWindow window;
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
    auto *page = session->showConnectedPage<MainOutputView>(window, MixerChannel::Main);
    QVERIFY(page);
    FakeMixer *mixer = &session->mixer();
    auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_Delay_L"));
    auto *label = page->findChild<QLabel *>(QStringLiteral("label_Delay_L"));
    QVERIFY(slider && label);

    // A click takes the focus and pages the slider down from where the dump left it.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 2, slider->height() / 2));
    QVERIFY(slider->hasFocus());
    const int moved = slider->value();
    QVERIFY(moved > 0);
    QTRY_COMPARE(mixer->countBody(QByteArray(hex("0e2a00")).append(char(moved))), 1);
    QCOMPARE(MixerModel::output[10].delayL, moved);

    // The mixer reports another delay: the slider follows, nothing goes back.
    session->report(hex("0e2a0005"), 7);
    QTRY_COMPARE(slider->value(), 5);
    QCOMPARE(label->text(), QStringLiteral("2.0ms"));
    QCOMPARE(MixerModel::output[10].delayL, 5);
    session->checkAcknowledgedWithoutReply(7, hex("0e2a"));
    emit window.commclose();
}

void TestPagesLink::enteringPageSendsNoGate_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("key");
    QTest::newRow("ST2, release up") << MixerChannel::FirstStereo + 1 << int(Qt::Key_Right);
    QTest::newRow("ST2, release down") << MixerChannel::FirstStereo + 1 << int(Qt::Key_Left);
    QTest::newRow("CH3, release up") << 2 << int(Qt::Key_Right);
    QTest::newRow("CH3, release down") << 2 << int(Qt::Key_Left);
}

void TestPagesLink::enteringPageSendsNoGate()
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
    // Painting after the step sends nothing more.
    release->repaint();
    QTest::qWait(300);
    QCOMPARE(gateBodies(*mixer, channel).size(), 1);
    const int sent = quint8(gateBodies(*mixer, channel).constFirst().at(5));
    QVERIFY2(sent <= 10, qPrintable(QString::number(sent)));
    QCOMPARE(MixerModel::input[channel].gateRelease, sent);
    QCOMPARE(label->text(), QStringLiteral("%1ms").arg(sent));
    emit window.commclose();
}

K47M_TEST_MAIN(TestPagesLink)
#include "tst_pages_link.moc"

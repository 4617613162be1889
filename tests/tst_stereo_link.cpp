#include "communication/SerialPortLister.h"
#include "mainwindow/MainWindow.h"
#include "pages/StereoView.h"
#include "share/MixerModel.h"
#include "support/FakeMixer.h"
#include "support/MessageBoxWatcher.h"
#include "support/SettingsSandbox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QtTest>

#include <memory>

// The stereo page against the fake mixer over TCP on 127.0.0.1: ST1's gain
// moved on the main page reaches the mixer, and the mixer's gain echo moves
// the slider back without a frame in return.

using communication::SerialPortLister;

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

int gainFrames(const FakeMixer &mixer)
{
    int n = 0;
    for (const QByteArray &body : mixer.bodies())
        n += body.startsWith(hex("1918"));
    return n;
}
}

class TestStereoLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void gainReachesMixerAndEchoComesBack();

private:
    std::unique_ptr<FakeMixer> mixer;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<MessageBoxWatcher> boxes;
};

void TestStereoLink::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
    // No serial port of this machine is ever tried.
    SerialPortLister::setSource([] { return QList<communication::SerialPortEntry>{}; });
    mixer = std::make_unique<FakeMixer>();
    QVERIFY(mixer->listenTcp());
    sandbox = std::make_unique<SettingsSandbox>(mixer->tcpPort());
    QVERIFY(sandbox->isValid());
    boxes = std::make_unique<MessageBoxWatcher>();
}

void TestStereoLink::cleanupTestCase()
{
    boxes.reset();
    mixer.reset();
    sandbox.reset();
    SerialPortLister::setSource({});
}

void TestStereoLink::gainReachesMixerAndEchoComesBack()
{
    MixerModel::clear();
    MainWindow window;
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto *connect = window.findChild<QAction *>(QStringLiteral("action_C"));
    QVERIFY(connect);
    connect->trigger();
    QVERIFY(QTest::qWaitFor([&] { return mixer->countBody(hex("f57f")) >= 1 && window.isEnabled(); }, 5000));
    QVERIFY(boxes->waitForBoxes(1));
    // The notice box had the focus; the window takes it back.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    window.enterInterface(MixerChannel::FirstStereo);
    auto *page = window.findChild<StereoView *>();
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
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
    QCOMPARE(gainFrames(*mixer), 0);
    emit window.commclose();
}

QTEST_MAIN(TestStereoLink)
#include "tst_stereo_link.moc"

#include "communication/SerialPortLister.h"
#include "mainwindow/MainWindow.h"
#include "pages/MainOutputView.h"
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

// The main output page against the fake mixer over TCP on 127.0.0.1: a delay
// move reaches the mixer, and the mixer's delay echo moves the slider back
// without a frame in return.

using communication::SerialPortLister;

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

int delayFrames(const FakeMixer &mixer)
{
    int n = 0;
    for (const QByteArray &body : mixer.bodies())
        n += body.startsWith(hex("0e2a"));
    return n;
}
}

class TestMainOutputLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void delayReachesMixerAndEchoComesBack();

private:
    std::unique_ptr<FakeMixer> mixer;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<MessageBoxWatcher> boxes;
};

void TestMainOutputLink::initTestCase()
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

void TestMainOutputLink::cleanupTestCase()
{
    boxes.reset();
    mixer.reset();
    sandbox.reset();
    SerialPortLister::setSource({});
}

void TestMainOutputLink::delayReachesMixerAndEchoComesBack()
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

    window.enterInterface(MixerChannel::Main);
    auto *page = window.findChild<MainOutputView *>();
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    auto *slider = page->findChild<QSlider *>(QStringLiteral("horizontalSlider_Delay_L"));
    auto *label = page->findChild<QLabel *>(QStringLiteral("label_Delay_L"));
    QVERIFY(slider && label);
    mixer->clearRecord();

    // A click takes the focus and pages the slider down from where the dump left it.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 2, slider->height() / 2));
    QVERIFY(slider->hasFocus());
    const int moved = slider->value();
    QVERIFY(moved > 0);
    QTRY_COMPARE(mixer->countBody(QByteArray(hex("0e2a00")).append(char(moved))), 1);
    QCOMPARE(MixerModel::output[10].delayL, moved);

    // The mixer reports another delay: the slider follows, nothing goes back.
    mixer->clearRecord();
    mixer->sendFrame(hex("0e2a0005"), 7);
    QTRY_COMPARE(slider->value(), 5);
    QCOMPARE(label->text(), QStringLiteral("2.0ms"));
    QCOMPARE(MixerModel::output[10].delayL, 5);
    QTRY_VERIFY(mixer->acks().contains(7));
    QTest::qWait(300);
    QCOMPARE(delayFrames(*mixer), 0);
    emit window.commclose();
}

QTEST_MAIN(TestMainOutputLink)
#include "tst_mainoutput_link.moc"

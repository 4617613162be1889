#include "mainwindow/MainWindow.h"
#include "pages/input/stereo/StereoView.h"
#include "pages/output/main/MainOutputView.h"
#include "share/MixerModel.h"
#include "support/MixerSession.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QtTest>

#include <memory>

// Detail pages inside the real main window against the fake mixer over TCP
// on 127.0.0.1: a control moved on a page reaches the mixer, and the mixer's
// echo moves the control back without a frame in return.

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }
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

QTEST_MAIN(TestPagesLink)
#include "tst_pages_link.moc"

#include "mainwindow/MainWindow.h"
#include "pages/input/stereo/StereoView.h"
#include "share/MixerModel.h"
#include "support/MixerSession.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QtTest>

#include <memory>

// The stereo page against the fake mixer over TCP on 127.0.0.1: ST1's gain
// moved on the main page reaches the mixer, and the mixer's gain echo moves
// the slider back without a frame in return.

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }
}

class TestStereoLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void gainReachesMixerAndEchoComesBack();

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

K47M_TEST_MAIN(TestStereoLink)
#include "tst_stereo_link.moc"

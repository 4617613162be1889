#include "mainwindow/MainWindow.h"
#include "pages/output/main/MainOutputView.h"
#include "share/MixerModel.h"
#include "support/MixerSession.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QtTest>

#include <memory>

// The main output page against the fake mixer over TCP on 127.0.0.1: a delay
// move reaches the mixer, and the mixer's delay echo moves the slider back
// without a frame in return.

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }
}

class TestMainOutputLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void delayReachesMixerAndEchoComesBack();

private:
    std::unique_ptr<MixerSession> session;
};

void TestMainOutputLink::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
    session = std::make_unique<MixerSession>();
    QVERIFY(session->start());
}

void TestMainOutputLink::cleanupTestCase()
{
    session.reset();
}

void TestMainOutputLink::delayReachesMixerAndEchoComesBack()
{
    MixerModel::clear();
    MainWindow window;
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
    QVERIFY(session->showConnected(window));
    FakeMixer *mixer = &session->mixer();

    auto *page = MixerSession::showPage<MainOutputView>(window, MixerChannel::Main);
    QVERIFY(page);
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
    QCOMPARE(bodiesStartingWith(*mixer, hex("0e2a")), 0);
    emit window.commclose();
}

K47M_TEST_MAIN(TestMainOutputLink)
#include "tst_mainoutput_link.moc"

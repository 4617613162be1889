// The effects page inside the real main window against the fake mixer over
// TCP on 127.0.0.1: the save notice follows the connection, an effect recall
// re-opens the page with the mixer's program, and graph drags and band
// echoes travel both ways.

#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/effects/EFF_View.h"
#include "pages/main/MainView.h"
#include "share/Codecs.h"
#include "share/MixerModel.h"
#include "support/LanguageScope.h"
#include "support/MenuTestAccess.h"
#include "support/MixerSession.h"
#include "support/TestMain.h"
#include "widgets/Chartview.h"
#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QToolButton>

#include <memory>

using A = MenuTestAccess;

namespace {
// Each pair of digits becomes one byte, so the literals in the tests read like the frame bodies on
// the wire.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}
}

// Frames cross a real TCP link and arrive some time after the call that caused them. Checks on the
// mixer's side therefore poll with the QTRY macros, and checks that nothing was sent or shown wait
// a fixed time first.
class TestEffViewLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveNoticeOnlyWhileConnected_data();
    void saveNoticeOnlyWhileConnected();
    void effectRecallReopensPage();
    void graphDragReachesMixerAndEchoComesBack();

private:
    void connectToMixer();
    void openEffects(int channel);
    template <class T>
    T *w(const char *name) const { return page->findChild<T *>(QString::fromLatin1(name)); }
    // Only the first bytes have to match, so hex("1f") counts program changes whatever channel and
    // value follow.
    int framesWith(const QByteArray &start) const { return bodiesStartingWith(*mixer, start); }

    // Owns the fake mixer and the message box watcher. The two pointers below only borrow from it
    // and are valid between init and cleanup.
    std::unique_ptr<MixerSession> session;
    FakeMixer *mixer = nullptr;
    MessageBoxWatcher *boxes = nullptr;
    std::unique_ptr<MainWindow> window;
    // Belongs to the window and is deleted with it, so it must not be used after window.reset().
    EFF_View *page = nullptr;
};

void TestEffViewLink::init()
{
    session = std::make_unique<MixerSession>();
    QVERIFY(session->start());
    mixer = &session->mixer();
    boxes = &session->boxes();
    // The model is global and outlives a test or data row, so it is emptied before a new window is
    // made.
    MixerModel::clear();
    window = std::make_unique<MainWindow>();
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
    page = A::mainView(*window)->findChild<EFF_View *>();
    QVERIFY(page);
}

void TestEffViewLink::cleanup()
{
    boxes = nullptr;
    mixer = nullptr;
    // The window goes before the session, so it never outlives the mixer it may still be connected
    // to.
    window.reset();
    session.reset();
    page = nullptr;
}

void TestEffViewLink::connectToMixer()
{
    // Through the connect action, up to the connection notice.
    QVERIFY(session->connect(*window, 10000));
    QVERIFY(window->isConnected());
    // Drops the connection notice, so that a later waitForBoxes(1) is met by a new box and not by
    // this one.
    boxes->clear();
}

void TestEffViewLink::openEffects(int channel)
{
    A::mainView(*window)->setChannel(channel);
    QCOMPARE(MixerModel::selectedChannel, channel);
    auto *stack = qobject_cast<QStackedLayout *>(page->parentWidget()->layout());
    QVERIFY(stack);
    QCOMPARE(stack->currentWidget(), page);
    // The effect channels start at 28: channel 28 is titled 1 and channel 30 is titled 3.
    QCOMPARE(w<QLabel>("label_title")->text(), QStringLiteral("效果通道%1").arg(channel - 27));
}

void TestEffViewLink::saveNoticeOnlyWhileConnected_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("notice");
    // The source text ends in an ASCII exclamation mark, the Chinese catalogue's in a full-width
    // one, so these two rows tell an untranslated notice from a translated one.
    QTest::newRow("no catalogue") << QByteArray() << QStringLiteral("效果数据保存完成!");
    QTest::newRow("chinese") << QByteArrayLiteral("ch") << QStringLiteral("效果数据保存完成！");
    QTest::newRow("english") << QByteArrayLiteral("en") << QStringLiteral("Data saving completed!");
}

void TestEffViewLink::saveNoticeOnlyWhileConnected()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, notice);
    connectToMixer();
    openEffects(30);
    // The notice is looked up when it is shown, in the catalogue installed then.
    std::unique_ptr<LanguageScope> shown;
    if (!language.isEmpty()) {
        shown = std::make_unique<LanguageScope>(language.constData());
        QVERIFY(shown->isLoaded());
    }
    // The fifth entry stores to memory 5. The body expected below is 21, then 1E for channel 30,
    // then 05.
    QAction *user5 = w<QToolButton>("toolButton_Save")->menu()->actions().at(4);
    user5->trigger();
    QVERIFY(boxes->waitForBoxes(1));
    QCOMPARE(boxes->boxes().at(0).text, notice);
    QCOMPARE(boxes->boxes().at(0).title, QStringLiteral("K47M-Mixer"));
    QVERIFY(!boxes->boxes().at(0).hasParent);
    QTRY_COMPARE(mixer->countBody(hex("211e05")), 1);

    A::ui(*window)->action_D->trigger();
    QTRY_VERIFY(!window->isConnected());
    QTest::qWait(200);
    // Whatever the disconnect itself showed is dropped, so the empty list checked below speaks for
    // the save action alone.
    boxes->clear();
    user5->trigger();
    QTest::qWait(300);
    QCOMPARE(boxes->texts(), QStringList());
    QVERIFY(!window->isConnected());
}

void TestEffViewLink::effectRecallReopensPage()
{
    connectToMixer();
    // The combo box index is one below the program number, as 13 and 14 show further down. Program
    // 12 matches index 11, so picking index 12 is a real change and sends 0D, which is 13.
    MixerModel::fx[0].effectType = 12;
    openEffects(28);
    // The mixer takes the program and then hands back its block: PHASE with
    // Frequence 30 and Depth 80, user memory 3.
    mixer->setReply(hex("1f1c0d"), {hex("f11f1c7f")});
    // In the reply 13 is user program 19, 0E is effect type 14, and 1E and 50 are the 30 and 80
    // the sliders must show.
    mixer->setReply(hex("fff2a0001c"), {hex("f2a0001c130e1e5000")});
    auto *presets = w<MComboBox>("comboBox_effect_mode");
    presets->setCurrentIndex(12); // CHORUS, as the operator picks it
    QTRY_COMPARE_WITH_TIMEOUT(presets->currentIndex(), 13, 5000);
    QCOMPARE(MixerModel::fx[0].effectType, 14);
    QCOMPARE(MixerModel::fx[0].userProgram, 19);
    QCOMPARE(mixer->countBody(hex("1f1c0d")), 1);
    QCOMPARE(mixer->countBody(hex("fff2a0001c")), 1);
    QTRY_VERIFY(window->isEnabled());
    QCOMPARE(w<MComboBox>("comboBox_UserMode")->currentIndex(), 2);
    QCOMPARE(w<MSlider>("horizontalSlider_Frequence")->value(), 30);
    QVERIFY(w<MSlider>("horizontalSlider_Frequence")->isEnabled());
    QVERIFY(w<MSlider>("horizontalSlider_Depth")->isEnabled());
    QVERIFY(!w<MSlider>("horizontalSlider_Rev_Decay")->isEnabled());
    QCOMPARE(w<QLabel>("label_Frequence")->text(), QStringLiteral("30Hz"));
    QCOMPARE(w<QLabel>("label_Depth")->text(), QStringLiteral("80"));
    // Reloading sent nothing more.
    QTest::qWait(200);
    // Loading the block moved the combo box from 12 to 13. A second 1F frame would mean that this
    // move was taken for the operator's choice.
    QCOMPARE(framesWith(hex("1f")), 1);
}

void TestEffViewLink::graphDragReachesMixerAndEchoComesBack()
{
    connectToMixer();
    openEffects(28);
    Chartview *chart = A::mainView(*window)->findChild<Chartview *>();
    QVERIFY(chart);
    QSignalSpy pageFrames(page, &EFF_View::CommunicationWrite);
    emit chart->valueChange(GEQ_Param{6.0f, 2.0f, 1000, 1});
    QCOMPARE(pageFrames.count(), 3);
    const int index = hzToFreqIndex(1000);
    // The band body is 09, 1C for channel 28, 01 for the band, 14 for Q 2.0 (20), B4 for +6 dB
    // (180), then the frequency index with its high byte first.
    const QByteArray band = QByteArray::fromHex("091c0114b4") + QByteArray(1, char(index >> 8))
        + QByteArray(1, char(index & 0xFF));
    // The link sends the first and lets the last replace the one queued
    // behind it: the mixer ends with the band as dragged.
    QTRY_VERIFY_WITH_TIMEOUT(mixer->countBody(band) >= 2, 5000);
    QCOMPARE(w<MSlider>("horizontalSlider_DB2")->value(), 180);

    // The mixer's echo of band 2 (gain before Q) moves the widgets back.
    const int before = framesWith(hex("09"));
    QByteArray echo = hex("091c01");
    // Gain code 100 stands for -2.0 dB and Q code 15 for 1.5, as the checks below read them back
    // from the page and the graph.
    echo.append(char(100)).append(char(15)).append(char(index >> 8)).append(char(index & 0xFF));
    mixer->sendFrame(echo);
    QTRY_COMPARE(w<MSlider>("horizontalSlider_DB2")->value(), 100);
    QCOMPARE(w<QLineEdit>("lineEdit_EQ_DB2")->text(), QStringLiteral("-2.0"));
    QCOMPARE(chart->eqData().gain[1], -2.0f);
    QCOMPARE(chart->eqData().q[1], 1.5f);
    QTest::qWait(300);
    // An echo that made the page send the band again would raise this count and could bounce
    // between page and mixer without end.
    QCOMPARE(framesWith(hex("09")), before);
}

K47M_TEST_MAIN(TestEffViewLink)
#include "tst_effview_link.moc"

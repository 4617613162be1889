/*
 * Drives the player controls of a real MainWindow from both ends: clicks on the five buttons,
 * checked by the frame each one sends, and status or mode reports, checked by pictures and tool
 * tips. A click on the mode button changes the model and the picture at once, while play and
 * record keep their look until Mp3CurrentStatus() brings a new status. Expected style sheets are
 * built with playerButtonStyle(), so a display check can compare whole strings.
 */
#include "app/Language.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PlayerButtonStyle.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/MenuTest.h"
#include "support/MenuTestAccess.h"
#include "support/SentFrames.h"
#include "support/TestMain.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using A = MenuTestAccess;

namespace {

// The values are the ids handed to playerButton(), and MP3_ButtonSlot() is tried with the numbers
// just outside 0 to 4. Keep the order, since showModeTogglesPlayerWidgets() walks from Prev to
// Record.
enum ButtonId { Prev, Play, Next, Mode, Record };

// Play and record are expected at the default width of 20, the mode button at 26.
QString styleOf(const char *image, const char *hover, int width = 20)
{
    return playerButtonStyle(QString::fromLatin1(image), QString::fromLatin1(hover), width);
}

} // namespace

class TestPlayer : public MenuTest
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for data-driven ones
    // around each row.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void imagesExist_data();
    void imagesExist();
    void buttonFrames_data();
    void buttonFrames();
    void modeButtonCycles_data();
    void modeButtonCycles();
    void playModeDisplay_data();
    void playModeDisplay();
    void statusDisplay_data();
    void statusDisplay();
    void unknownValuesChangeNothing();
    void playClickWaitsForReport();
    void showModeTogglesPlayerWidgets();
    void toolTipsFollowLanguage();

private:
    QToolButton *button(int id) { return A::playerButton(*window, id); }
};

void TestPlayer::imagesExist_data()
{
    QTest::addColumn<QString>("name");
    // The hover names are spelled as stored: skip-previous has a hyphen before hover, skip-next an
    // underscore. The style tests compare text only and would still pass with a picture missing.
    for (const char *name :
         {"play.png", "play_hover.png", "pause.png", "pause_hover.png", "cycle.png",
          "cycle_hover.png", "repeat.png", "repeat_hover.png", "shuffling.png",
          "shuffling_hover.png", "record.png", "record_hover.png", "record_stop.png",
          "record_stop_hover.png", "skip-previous.png", "skip-previous-hover.png",
          "skip-next.png", "skip-next_hover.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPlayer::imagesExist()
{
    QFETCH(QString, name);
    const QImage image(QStringLiteral(":/new/prefix1/image/") + name);
    // A missing resource and a picture that can't be decoded both give a null image.
    QVERIFY(!image.isNull());
    QVERIFY(image.hasAlphaChannel());
}

void TestPlayer::buttonFrames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("body");
    // The second byte is a command code, not the button id: play has id 1 but sends 02, next has
    // id 2 and sends 01. Mode adds a third byte, the new mode, here 01 as a start mode of 0 gives.
    QTest::newRow("previous") << int(Prev) << QByteArray::fromHex("fe00");
    QTest::newRow("play/pause") << int(Play) << QByteArray::fromHex("fe02");
    QTest::newRow("next") << int(Next) << QByteArray::fromHex("fe01");
    QTest::newRow("mode") << int(Mode) << QByteArray::fromHex("fe0401");
    QTest::newRow("record") << int(Record) << QByteArray::fromHex("fe03");
}

void TestPlayer::buttonFrames()
{
    QFETCH(int, id);
    QFETCH(QByteArray, body);
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    // The frame is expected to carry the number after the one set here, so 12 gives 13.
    setFrameSequence(12);
    // Through the button group, as a click reaches the window.
    button(id)->click();
    verifyOneFrame(spy, 13, body);
}

void TestPlayer::modeButtonCycles_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // The cycle is 1, 2, 3 and back to 1. Values outside it, like 0 and 9, also go to 1, so one
    // click leads back into range.
    QTest::newRow("unknown") << 0 << 1;
    QTest::newRow("order") << 1 << 2;
    QTest::newRow("repeat") << 2 << 3;
    QTest::newRow("shuffle") << 3 << 1;
    QTest::newRow("out of range") << 9 << 1;
}

void TestPlayer::modeButtonCycles()
{
    QFETCH(int, before);
    QFETCH(int, after);
    MixerModel::mp3PlayMode = before;
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    setFrameSequence(200);
    button(Mode)->click();
    QCOMPARE(MixerModel::mp3PlayMode, after);
    // The body carries the mode after the click, not the one before.
    verifyOneFrame(spy, 201, QByteArray::fromHex("fe04") + char(after));
    const char *images[] = {"cycle", "repeat", "shuffling"};
    // after runs from 1 to 3, hence the index minus one. The slash and the .png around the name
    // keep /cycle.png from matching cycle_hover.png.
    QVERIFY(button(Mode)->styleSheet().contains(
        QStringLiteral("/%1.png").arg(QLatin1String(images[after - 1]))));
}

void TestPlayer::playModeDisplay_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("style");
    QTest::newRow("order") << 1 << "顺序播放" << styleOf("cycle.png", "cycle_hover.png", 26);
    QTest::newRow("repeat") << 2 << "单曲循环" << styleOf("repeat.png", "repeat_hover.png", 26);
    QTest::newRow("shuffle") << 3 << "随机播放"
                             << styleOf("shuffling.png", "shuffling_hover.png", 26);
}

void TestPlayer::playModeDisplay()
{
    QFETCH(int, mode);
    QFETCH(QString, toolTip);
    QFETCH(QString, style);
    window->Mp3PlayMode(mode);
    QCOMPARE(button(Mode)->toolTip(), toolTip);
    QCOMPARE(button(Mode)->styleSheet(), style);
}

void TestPlayer::statusDisplay_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("playTip");
    QTest::addColumn<QString>("playStyle");
    QTest::addColumn<QString>("recordTip");
    QTest::addColumn<QString>("recordStyle");
    const QString play = styleOf("play.png", "play_hover.png");
    const QString record = styleOf("record.png", "record_hover.png");
    // Only status 1 puts the pause picture on play, and only status 3 the stop picture on record.
    // Paused and stopped look the same.
    QTest::newRow("playing") << 1 << "暂停" << styleOf("pause.png", "pause_hover.png") << "录音"
                             << record;
    QTest::newRow("paused") << 2 << "播放" << play << "录音" << record;
    QTest::newRow("recording") << 3 << "播放" << play << "暂停"
                               << styleOf("record_stop.png", "record_stop_hover.png");
    QTest::newRow("stopped") << 4 << "播放" << play << "录音" << record;
}

void TestPlayer::statusDisplay()
{
    QFETCH(int, status);
    QFETCH(QString, playTip);
    QFETCH(QString, playStyle);
    QFETCH(QString, recordTip);
    QFETCH(QString, recordStyle);
    // From a different state, so every row has something to change.
    window->Mp3CurrentStatus(status == 3 ? 1 : 3);
    // Statuses 2 and 4 are reached from 3, where play already shows its plain picture, so there it
    // is the record button that has to change back.
    window->Mp3CurrentStatus(status);
    QCOMPARE(button(Play)->toolTip(), playTip);
    QCOMPARE(button(Play)->styleSheet(), playStyle);
    QCOMPARE(button(Record)->toolTip(), recordTip);
    QCOMPARE(button(Record)->styleSheet(), recordStyle);
}

void TestPlayer::unknownValuesChangeNothing()
{
    // The construction look: plain images and no tool tips.
    QCOMPARE(button(Play)->styleSheet(), styleOf("play.png", "play_hover.png"));
    QCOMPARE(button(Mode)->styleSheet(), styleOf("cycle.png", "cycle_hover.png", 26));
    QCOMPARE(button(Record)->styleSheet(), styleOf("record.png", "record_hover.png"));
    QVERIFY(button(Play)->toolTip().isEmpty());

    // Recording and repeat differ from the construction look on the record and mode buttons, so a
    // fallback to the defaults would be noticed.
    window->Mp3CurrentStatus(3);
    window->Mp3PlayMode(2);
    const QString play = button(Play)->styleSheet();
    const QString record = button(Record)->styleSheet();
    const QString mode = button(Mode)->styleSheet();
    // 0 and 5 lie just outside the known statuses 1 to 4; the modes below do the same around 1 to
    // 3.
    for (int status : {0, 5, -1})
        window->Mp3CurrentStatus(status);
    for (int m : {0, 4, -1})
        window->Mp3PlayMode(m);
    QCOMPARE(button(Play)->styleSheet(), play);
    QCOMPARE(button(Record)->styleSheet(), record);
    QCOMPARE(button(Mode)->styleSheet(), mode);
    QCOMPARE(button(Record)->toolTip(), QStringLiteral("暂停"));
    QCOMPARE(button(Mode)->toolTip(), QStringLiteral("单曲循环"));

    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    window->MP3_ButtonSlot(5);
    window->MP3_ButtonSlot(-1);
    QCOMPARE(spy.count(), 0);
}

void TestPlayer::playClickWaitsForReport()
{
    window->Mp3CurrentStatus(2);
    const QString before = button(Play)->styleSheet();
    button(Play)->click();
    button(Record)->click();
    // Both pictures stay as status 2 left them although both buttons were clicked.
    QCOMPARE(button(Play)->styleSheet(), before);
    QCOMPARE(button(Record)->styleSheet(), styleOf("record.png", "record_hover.png"));
    window->Mp3CurrentStatus(1);
    QCOMPARE(button(Play)->styleSheet(), styleOf("pause.png", "pause_hover.png"));
}

void TestPlayer::showModeTogglesPlayerWidgets()
{
    window->show();
    // isVisible() is false for a child while its window is hidden. Without this the first checks
    // would prove nothing and the later visible checks would fail.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QList<QWidget *> widgets;
    for (int id = Prev; id <= Record; ++id)
        widgets.append(button(id));
    // The four information labels carry style sheets; the gap labels and
    // the link icon do not, and keep their visibility.
    QList<QLabel *> others;
    for (QLabel *label : A::ui(*window)->statusbar->findChildren<QLabel *>()) {
        if (!label->styleSheet().isEmpty())
            widgets.append(label);
        else
            others.append(label);
    }
    QList<bool> othersShown;
    // Taken while the window is up, as the reference for the last loop.
    for (QLabel *label : others)
        othersShown.append(label->isVisible());
    // Five buttons and four labels. The count catches a label that gains or loses its style sheet
    // and so lands in the wrong list.
    QCOMPARE(widgets.size(), 9);
    for (QWidget *w : widgets)
        QVERIFY(!w->isVisible());

    window->Mp3ShowMode(true);
    for (QWidget *w : widgets)
        QVERIFY(w->isVisible());
    window->Mp3ShowMode(false);
    for (QWidget *w : widgets)
        QVERIFY(!w->isVisible());
    for (int i = 0; i < others.size(); ++i)
        QCOMPARE(others.at(i)->isVisible(), othersShown.at(i));
}

void TestPlayer::toolTipsFollowLanguage()
{
    // Status and mode are set directly, without Mp3CurrentStatus() or Mp3PlayMode(). The texts
    // below therefore have to come from the language switch, which must read both values again.
    A::setPlayerStatus(*window, 3);
    MixerModel::mp3PlayMode = 3;
    switchLanguage(LanguageEnglish);
    QCOMPARE(button(Prev)->toolTip(), QStringLiteral("A Song"));
    QCOMPARE(button(Next)->toolTip(), QStringLiteral("The Next Song"));
    QCOMPARE(button(Play)->toolTip(), QStringLiteral("Play"));
    QCOMPARE(button(Record)->toolTip(), QStringLiteral("Stop"));
    QCOMPARE(button(Mode)->toolTip(), QStringLiteral("Shuffle"));
    // Reports that arrive after the switch have to use the new language as well.
    window->Mp3PlayMode(1);
    QCOMPARE(button(Mode)->toolTip(), QStringLiteral("Order"));
    window->Mp3PlayMode(2);
    QCOMPARE(button(Mode)->toolTip(), QStringLiteral("Repeat Once"));
    window->Mp3CurrentStatus(1);
    QCOMPARE(button(Play)->toolTip(), QStringLiteral("Stop"));
    QCOMPARE(button(Record)->toolTip(), QStringLiteral("Record"));
}

K47M_TEST_MAIN(TestPlayer)
#include "tst_player.moc"

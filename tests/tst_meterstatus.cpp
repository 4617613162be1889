// The meter and player status reports: into the model, the meter strip, the
// master bars of the page in front and the player labels of the status bar.

#include "communication/SerialPortLister.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/main/MainView.h"
#include "share/Codecs.h"
#include "share/MeterStatus.h"
#include "share/MixerModel.h"
#include "support/FakeMixer.h"
#include "support/MessageBoxWatcher.h"
#include "support/EventCounter.h"
#include "support/SettingsSandbox.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"
#include "widgets/NewVumeter1.h"
#include "widgets/TitelAllLevel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {
// Turns hex digits into raw bytes, so "F5" becomes the single byte 0xF5 rather than two
// characters.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Meter bytes 1, 2, 3 ... so every offset lands somewhere recognisable.
QByteArray meterPart()
{
    // Byte i holds i + 1, so a model value names its source: a meter reading 33 came from offset
    // 32. No byte is zero, which keeps a copied value distinct from the cleared model.
    QByteArray p(meterstatus::MeterPartSize, char(0));
    for (int i = 0; i < p.size(); ++i)
        p[i] = char(i + 1);
    return p;
}

// Appends a 16-bit value high byte first: 0x1234 becomes 0x12, 0x34. Higher bits are dropped.
void appendWord(QByteArray &bytes, int value)
{
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
}

// A whole payload; the name length byte is the name's size unless given.
QByteArray payload(int present, int status, int fileTotal, int fileNumber, int time, int total,
                   const QByteArray &name = QByteArray(), int length = -1000)
{
    // The 54 meter bytes come first, so presence lands at offset 54, status at 55, file total at
    // 56, file number at 58 and elapsed time at 60.
    QByteArray p = meterPart();
    p.append(char(present));
    p.append(char(status));
    appendWord(p, fileTotal);
    appendWord(p, fileNumber);
    appendWord(p, time);
    // A recording has no total time. Its name length therefore moves from offset 64 to 62, and the
    // name from 65 to 63.
    if (status != Mp3Recording)
        appendWord(p, total);
    // The default is -1000 because -1 is a length the tests really send; it goes out as byte 0xFF.
    // A given length may disagree with the name on purpose.
    p.append(char(length == -1000 ? name.size() : length));
    p.append(name);
    return p;
}

// Puts the 0xF5 command byte in front. Payload offsets in these tests count from the byte after
// it.
QByteArray report(const QByteArray &payloadBytes)
{
    return hex("F5") + payloadBytes;
}
}

// Most tests build a payload, hand it straight to the window's response handler through deliver(),
// then read back the model, the labels or the bars. Only the last test sends its report through
// the fake mixer's connection. Qt Test runs init() and cleanup() around every data row, so each
// row gets its own window and a cleared model, and each slot ending in _data supplies the rows of
// the slot it is named after.
class TestMeterStatus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void metersReachModel();
    void shortOrUnconnectedIgnored_data();
    void shortOrUnconnectedIgnored();
    void masterLevelsGoToFrontPage();
    void reportPaintsInTheNextPass_data();
    void reportPaintsInTheNextPass();
    void playerPresence();
    void fileDisplay_data();
    void fileDisplay();
    void timeDisplay_data();
    void timeDisplay();
    void songName_data();
    void songName();
    void truncatedPlayerPart_data();
    void truncatedPlayerPart();
    void reportFromTheMixerReachesStrip();

private:
    // Runs the handler synchronously, so model and label changes can be checked as soon as it
    // returns, without an event loop.
    void deliver(const QByteArray &payloadBytes) { window->onResponseHandle(report(payloadBytes)); }
    // Asks whether the widget would be visible if the window were shown, so the label tests need
    // not show the window.
    bool shown(QWidget *w) const { return w->isVisibleTo(window.get()); }
    // Looks the bar up by object name inside the main page only. A name that is not found gives
    // null, which the callers do not check.
    QProgressBar *bar(const char *name) const
    {
        return TestMainWindow::mainView(*window)->findChild<QProgressBar *>(QString::fromLatin1(name));
    }

    // Members are destroyed in reverse order, so the window goes before the helpers it runs
    // against, the same rule cleanup() follows.
    std::unique_ptr<FakeMixer> fake;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<MessageBoxWatcher> boxes;
    std::unique_ptr<MainWindow> window;
};

void TestMeterStatus::initTestCase()
{
    // Every test destroys its window. Without this, closing the last one could ask the application
    // to quit and disturb the event loops of later tests.
    qApp->setQuitOnLastWindowClosed(false);
}

void TestMeterStatus::init()
{
    // The model is static and outlives each window, so values left by the previous row must go
    // before a new window is built.
    MixerModel::clear();
    // An empty port list keeps the tests independent of the serial ports of the machine they run
    // on.
    communication::SerialPortLister::setSource([] { return QList<communication::SerialPortEntry>(); });
    fake.reset(new FakeMixer);
    QVERIFY(fake->listenTcp());
    // The sandbox needs the port the fake mixer is listening on, so listening comes first, and the
    // window is built only once both exist.
    sandbox.reset(new SettingsSandbox(fake->tcpPort()));
    QVERIFY(sandbox->isValid());
    boxes.reset(new MessageBoxWatcher);
    window.reset(new MainWindow);
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("127.0.0.1"));
    // As the mixer leaves it when it accepts a connection.
    TestMainWindow::setConnected(*window, 1);
    // -1 is neither absent (0) nor present (1), nor a status the tests send, so a field still at
    // -1 was not written by the report.
    TestMainWindow::playerPresent(*window) = -1;
    TestMainWindow::playerStatus(*window) = -1;
}

void TestMeterStatus::cleanup()
{
    // The window goes first, while the fake mixer, the box watcher and the sandboxed settings
    // still exist for anything its destructor does.
    window.reset();
    boxes.reset();
    fake.reset();
    sandbox.reset();
    communication::SerialPortLister::setSource({});
}

void TestMeterStatus::metersReachModel()
{
    // Right meters the report does not carry keep their values.
    MixerModel::input[0].meterR = 99;
    // Nonzero seeds are needed here: in a cleared model, a zero could not tell "kept" from
    // "overwritten with zero".
    MixerModel::output[0].meterR = 77;
    QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));
    deliver(meterPart());
    QCOMPARE(meters.count(), 1);
    for (int i = 0; i < MixerModel::InputCount; ++i)
        QCOMPARE(MixerModel::input[i].meterL, i + 1);
    // Effect channels have both sides in the report: left from offset 28, right from offset 48.
    for (int i = 0; i < MixerModel::FxCount; ++i) {
        QCOMPARE(MixerModel::fx[i].meterL, 29 + i);
        QCOMPARE(MixerModel::fx[i].meterR, 49 + i);
    }
    for (int i = 0; i < MixerModel::OutputCount; ++i)
        QCOMPARE(MixerModel::output[i].meterL, 33 + i);
    // Of the inputs, only the last four have a right meter in the report: offsets 44 to 47 go to
    // inputs 24 to 27.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(MixerModel::input[24 + i].meterR, 45 + i);
    // Output 10 is the one output whose right level is carried, at offset 52.
    QCOMPARE(MixerModel::output[10].meterR, 53);
    QCOMPARE(MixerModel::input[0].meterR, 99);
    QCOMPARE(MixerModel::input[23].meterR, 0);
    QCOMPARE(MixerModel::output[0].meterR, 77);
    QCOMPARE(MixerModel::output[9].meterR, 0);
    // Bytes above 127 are stored as they came, unsigned.
    QByteArray loud = meterPart();
    // Where char is signed, 0xFF would arrive in the model as -1 if it were widened without a cast
    // to unsigned.
    loud[0] = char(0xFF);
    deliver(loud);
    QCOMPARE(MixerModel::input[0].meterL, 255);
}

void TestMeterStatus::shortOrUnconnectedIgnored_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("connected");
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("one byte") << 1 << 1;
    QTest::newRow("left meters only") << 43 << 1;
    // The meter part is 54 bytes, so 53 is the largest size that must be refused.
    QTest::newRow("one byte short of the meters") << 53 << 1;
    // Long enough to be accepted, so only the connection state can be the reason it is ignored.
    QTest::newRow("whole, not connected") << 54 << 0;
}

void TestMeterStatus::shortOrUnconnectedIgnored()
{
    QFETCH(int, size);
    QFETCH(int, connected);
    TestMainWindow::setConnected(*window, connected);
    QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));
    deliver(meterPart().left(size));
    QCOMPARE(meters.count(), 0);
    QCOMPARE(MixerModel::input[0].meterL, 0);
    // Output 10 is the last left meter, at offset 42. The 43-byte row does contain it, so this
    // fails if a short report is applied in part.
    QCOMPARE(MixerModel::output[10].meterL, 0);
    QCOMPARE(TestMainWindow::playerPresent(*window), -1);
}

void TestMeterStatus::masterLevelsGoToFrontPage()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The levels go to the page in front, so the main page has to be current before the report
    // arrives.
    window->enterInterface(0);
    QCOMPARE(TestMainWindow::pageStack(*window)->currentWidget(), static_cast<QWidget *>(TestMainWindow::mainView(*window)));
    QByteArray p = meterPart();
    p[meterstatus::MasterLeft] = char(100);
    p[meterstatus::MasterRight] = char(40);
    deliver(p);
    // The left level spans two bars. At 100 the first is filled to its maximum and the second
    // carries the value 100; the right level of 40 shows as 40 in its first bar.
    QCOMPARE(bar("progressBar_L1")->value(), bar("progressBar_L1")->maximum());
    QCOMPARE(bar("progressBar_L2")->value(), 100);
    QCOMPARE(bar("progressBar_R1")->value(), 40);

    // With the overview in front the main page's bars stay as they were.
    window->enterSelectWindow();
    // One level drops and the other rises, so an update reaching the hidden page would change at
    // least one of the bars checked below.
    p[meterstatus::MasterLeft] = char(10);
    p[meterstatus::MasterRight] = char(127);
    deliver(p);
    QCOMPARE(bar("progressBar_L2")->value(), 100);
    QCOMPARE(bar("progressBar_R1")->value(), 40);
}

void TestMeterStatus::reportPaintsInTheNextPass_data()
{
    QTest::addColumn<bool>("overview");
    QTest::newRow("main page") << false;
    QTest::newRow("overview") << true;
}

// A report only stores and schedules: the level bars and meters it moves
// are painted together in the next paint pass, not one by one while it is
// applied.
void TestMeterStatus::reportPaintsInTheNextPass()
{
    QFETCH(bool, overview);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (overview)
        window->enterSelectWindow();
    else
        window->enterInterface(0);
    // The first report after a page change takes the meters' backdrops,
    // which draws the window beneath them once.
    QByteArray p = meterPart();
    deliver(p);
    // Flushes the paints caused by showing the window and by the first report, so that the
    // counters below start from a settled window.
    QCoreApplication::processEvents();

    std::vector<std::unique_ptr<EventCounter>> barPaints;
    // Only the bars of the page in front are watched, one counter each. Holding them by pointer
    // keeps a counter at a fixed address while the vector grows.
    for (QProgressBar *b : TestMainWindow::pageStack(*window)->currentWidget()->findChildren<QProgressBar *>())
        barPaints.push_back(std::make_unique<EventCounter>(b, QEvent::Paint));
    const auto bars = [&barPaints] {
        int n = 0;
        for (const auto &counter : barPaints)
            n += counter->count;
        return n;
    };
    // A filter on the application sees paint events for every widget, the bars included, so the
    // bars' share is subtracted below to get the rest.
    const EventCounter paints(qApp, QEvent::Paint);
    // These levels differ from the ones meterPart() gave, whose bytes end at 54, so the bars have
    // something to repaint.
    p[meterstatus::MasterLeft] = char(125);
    p[meterstatus::MasterRight] = char(95);
    deliver(p);
    // Both counts are taken before the event loop runs again; paints counted here happened inside
    // the handler itself.
    const int barsWhileApplied = bars();
    const int othersWhileApplied = paints.count - barsWhileApplied;
    // Waits for the scheduled paint to arrive. Without it, the zero counts would also pass if the
    // bars were never repainted.
    QTRY_VERIFY(bars() > 0);
    QCOMPARE(barsWhileApplied, 0);
    QCOMPARE(othersWhileApplied, 0);
}

void TestMeterStatus::playerPresence()
{
    deliver(payload(1, Mp3Paused, 3, 1, 10, 100, "a"));
    QCOMPARE(TestMainWindow::playerPresent(*window), 1);
    QCOMPARE(TestMainWindow::playerStatus(*window), int(Mp3Paused));
    QVERIFY(shown(TestMainWindow::playButton(*window)));
    QVERIFY(shown(TestMainWindow::fileCountLabel(*window)));

    // Gone: hidden, and nothing after the presence byte is read.
    const QString files = TestMainWindow::fileCountLabel(*window)->text();
    const QString time = TestMainWindow::timeLabel(*window)->text();
    const QString song = TestMainWindow::songLabel(*window)->text();
    // Every field after the presence byte differs from the first report, so reading any of them
    // would change a status or a text compared below.
    deliver(payload(0, Mp3Playing, 9, 9, 99, 999, "other"));
    QCOMPARE(TestMainWindow::playerPresent(*window), 0);
    QCOMPARE(TestMainWindow::playerStatus(*window), int(Mp3Paused));
    QVERIFY(!shown(TestMainWindow::playButton(*window)));
    QVERIFY(!shown(TestMainWindow::recordButton(*window)));
    QCOMPARE(TestMainWindow::fileCountLabel(*window)->text(), files);
    QCOMPARE(TestMainWindow::timeLabel(*window)->text(), time);
    QCOMPARE(TestMainWindow::songLabel(*window)->text(), song);

    deliver(payload(1, Mp3Playing, 3, 2, 10, 100, "b"));
    QVERIFY(shown(TestMainWindow::playButton(*window)));
    QCOMPARE(TestMainWindow::playerStatus(*window), int(Mp3Playing));
}

void TestMeterStatus::fileDisplay_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // A total of zero shows dashes, even though the file number sent is 7.
    QTest::newRow("no files") << 0 << 7 << "文件数:--";
    QTest::newRow("3 of 12") << 12 << 3 << "文件数:3/12 ";
    // All four bytes differ, so swapped byte order shows up: 0x0102 is 258 and 0x1234 is 4660. The
    // text puts the number before the total.
    QTest::newRow("16-bit values") << 0x1234 << 0x0102 << "文件数:258/4660 ";
}

void TestMeterStatus::fileDisplay()
{
    QFETCH(int, total);
    QFETCH(int, number);
    QFETCH(QString, text);
    deliver(payload(1, Mp3Stopped, total, number, 0, 0));
    QCOMPARE(TestMainWindow::fileCountLabel(*window)->text(), text);
}

void TestMeterStatus::timeDisplay_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("timeShown");
    QTest::addColumn<bool>("songShown");
    QTest::newRow("playing") << 1 << 65 << 200
                             << "播放时间:" + secondsToTimeText(65) + "/" + secondsToTimeText(200) + " "
                             << true << true;
    // A total of zero replaces the whole time with dashes, although 30 seconds have elapsed.
    QTest::newRow("paused without total") << 2 << 30 << 0 << "播放时间:--" << true << true;
    QTest::newRow("recording 20 s") << 3 << 20 << 0 << "录音时间:" + secondsToTimeText(20) + " "
                                    << true << false;
    // Status 9 has no case of its own and is displayed like playing, with both labels shown.
    QTest::newRow("unknown status plays") << 9 << 1 << 2
                                          << "播放时间:" + secondsToTimeText(1) + "/" + secondsToTimeText(2) + " "
                                          << true << true;
    // Stopped hides both labels and leaves the time text as it was, so the row expects the seeded
    // word.
    QTest::newRow("stopped") << 4 << 5 << 6 << "unchanged" << false << false;
}

void TestMeterStatus::timeDisplay()
{
    QFETCH(int, status);
    QFETCH(int, time);
    QFETCH(int, total);
    QFETCH(QString, text);
    QFETCH(bool, timeShown);
    QFETCH(bool, songShown);
    TestMainWindow::timeLabel(*window)->setText("unchanged");
    deliver(payload(1, status, 4, 1, time, total, "song"));
    QCOMPARE(TestMainWindow::timeLabel(*window)->text(), text);
    QCOMPARE(shown(TestMainWindow::timeLabel(*window)), timeShown);
    QCOMPARE(shown(TestMainWindow::songLabel(*window)), songShown);
    // The spacer follows the song label, not the time label: while recording, the time stays
    // visible and the spacer is hidden.
    QCOMPARE(shown(TestMainWindow::playerSpacerLabel(*window)), songShown);
    // The file display is updated whatever the status.
    QCOMPARE(TestMainWindow::fileCountLabel(*window)->text(), QStringLiteral("文件数:1/4 "));
}

void TestMeterStatus::songName_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << 1 << QByteArray("Hello") << 5 << "歌曲:Hello ";
    // The length counts bytes, not characters: two characters take six bytes in UTF-8.
    QTest::newRow("utf-8") << 2 << QString("晚风").toUtf8() << 6 << "歌曲:晚风 ";
    QTest::newRow("empty") << 1 << QByteArray() << 0 << "歌曲: ";
    // Ten bytes are promised but three are there, so the name is skipped entirely instead of being
    // shown cut short.
    QTest::newRow("shorter than its length") << 1 << QByteArray("abc") << 10 << "unchanged";
    // The length byte 0xFF is read as -1, which means everything up to the end of the payload.
    QTest::newRow("negative length takes the rest") << 1 << QByteArray("abc") << -1 << "歌曲:abc ";
    QTest::newRow("length below the rest") << 1 << QByteArray("abcdef") << 2 << "歌曲:ab ";
    // With no total time in the payload, the length sits at offset 62 and the name starts at 63.
    QTest::newRow("recording, from offset 62") << 3 << QByteArray("rec") << 3 << "歌曲:rec ";
}

void TestMeterStatus::songName()
{
    QFETCH(int, status);
    QFETCH(QByteArray, name);
    QFETCH(int, length);
    QFETCH(QString, text);
    TestMainWindow::songLabel(*window)->setText("unchanged");
    const QByteArray p = payload(1, status, 1, 1, 1, 1, name, length);
    // Guards the builder: 54 meter bytes, presence, status, four words and the length make 65, or
    // 63 when the total is left out.
    QCOMPARE(p.size(), (status == Mp3Recording ? 63 : 65) + name.size());
    deliver(p);
    QCOMPARE(TestMainWindow::songLabel(*window)->text(), text);
}

void TestMeterStatus::truncatedPlayerPart_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("time");
    QTest::newRow("meters only") << 54 << -1 << -1 << "f" << "t";
    QTest::newRow("presence only") << 55 << 1 << -1 << "f" << "t";
    // 58 bytes hold the file total but not the file number, so the status is taken and the file
    // label stays as seeded.
    QTest::newRow("status, half the file numbers") << 58 << 1 << 1 << "f" << "t";
    // 62 bytes end after the elapsed time. The time label waits for the total as well, so it stays
    // untouched.
    QTest::newRow("file numbers, half the times") << 62 << 1 << 1 << "文件数:2/3 " << "t";
    // Both times are complete, and the total of 0 sent by the test gives dashes. The length byte
    // at offset 64 is missing, so the song stays as seeded.
    QTest::newRow("times, no name length") << 64 << 1 << 1 << "文件数:2/3 " << "播放时间:--";
}

// Each field is read only when the payload holds all of it.
void TestMeterStatus::truncatedPlayerPart()
{
    QFETCH(int, size);
    QFETCH(int, present);
    QFETCH(int, status);
    QFETCH(QString, files);
    QFETCH(QString, time);
    TestMainWindow::fileCountLabel(*window)->setText("f");
    TestMainWindow::timeLabel(*window)->setText("t");
    TestMainWindow::songLabel(*window)->setText("s");
    QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));
    deliver(payload(1, Mp3Playing, 3, 2, 7, 0, "name").left(size));
    // The meters are applied and announced even when the player part is cut off.
    QCOMPARE(meters.count(), 1);
    QCOMPARE(TestMainWindow::playerPresent(*window), present);
    QCOMPARE(TestMainWindow::playerStatus(*window), status);
    QCOMPARE(TestMainWindow::fileCountLabel(*window)->text(), files);
    QCOMPARE(TestMainWindow::timeLabel(*window)->text(), time);
    QCOMPARE(TestMainWindow::songLabel(*window)->text(), QStringLiteral("s"));
}

void TestMeterStatus::reportFromTheMixerReachesStrip()
{
    // Undoes the connected state set by init(), so that the action below makes a real connection
    // to the fake mixer.
    TestMainWindow::setConnected(*window, 0);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TestMainWindow::ui(*window)->action_C->trigger();
    // The window's F57F request shows the connection has got going. The test then waits for a
    // message box before it sends anything.
    QTRY_COMPARE_WITH_TIMEOUT(fake->countBody(hex("F57F")), 1, 5000);
    QVERIFY(boxes->waitForBoxes(1));

    NewVumeter1 *meter = TestMainWindow::ui(*window)->widget_titelLevel->meter(5);
    QVERIFY(meter);
    // Taken before the report, as the reference for proving that the strip's meter really redraws.
    const QImage quiet = meter->grab().toImage();
    QSignalSpy meters(window.get(), SIGNAL(vumeterChange()));
    QByteArray p(meterstatus::MeterPartSize, char(0));
    // Only byte 5 is nonzero, so input 5 alone should move; a neighbour picking up the level would
    // show an offset error.
    p[5] = char(120);
    fake->sendFrame(report(p), 0);
    // The report now travels through the socket, so its arrival has to be waited for, unlike with
    // deliver().
    QTRY_COMPARE(meters.count(), 1);
    QCOMPARE(MixerModel::input[5].meterL, 120);
    QCOMPARE(MixerModel::input[4].meterL, 0);
    QVERIFY(meter->grab().toImage() != quiet);
    // Unnumbered, so the window sends no acknowledgement for it.
    QTest::qWait(150);
    // The short wait gives a late acknowledgement time to arrive; one sent for this report would
    // raise the count above four.
    QCOMPARE(fake->acks().size(), 4);
}

K47M_TEST_MAIN(TestMeterStatus)
#include "tst_meterstatus.moc"

/*
 * Runs the whole main window against a fake mixer on the loopback address, from construction to
 * closing. Each test starts in a temporary directory with a settings file naming the fake's port;
 * the window reads it when built, and the tests drive the window by emitting signals and
 * triggering menu actions. Frames pass from a page through the window's connection to a link in a
 * thread of its own and on to the fake; answers return as queued calls. Working directory,
 * MixerModel and installed translators are shared by the whole process, so a test must not rely on
 * what an earlier one left.
 */
#include "app/Language.h"
#include "app/Settings.h"
#include "app/StartUp.h"
#include "communication/CommunicationExecute.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "pages/graphiceq/Tone.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/FakeMixer.h"
#include "support/MessageGuard.h"
#include "support/ModelBytes.h"
#include "support/ModalDialog.h"
#include "support/NotIniFiles.h"
#include "support/NonRegularFiles.h"
#include "support/TestMain.h"
#include "support/TestMainWindow.h"
#include "widgets/TitelAllLevel.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Two hex digits make one byte: "fff7" gives 0xFF 0xF7.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

struct Outgoing {
    QByteArray key;
    QByteArray frame;
};

// A numbered frame with its acknowledgement key, as a page hands it on.
Outgoing numbered(const QByteArray &body)
{
    // One number is drawn and used for both parts; drawing twice would give a key that belongs to
    // another frame. Both uses narrow it to 8 bits alike.
    const int seq = nextFrameSequence();
    return {frame::ackFor(quint8(seq)), frame::wrap(quint8(seq), body)};
}

// Counts the queued slot calls that reach an object: a queued connection
// into the GUI thread arrives as a meta-call event.
class MetaCallCounter : public QObject
{
public:
    // The filter works only while the counter lives. Slots called directly, without an event, are
    // not counted.
    explicit MetaCallCounter(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++count;
        // Returning false lets the event go on to its receiver, so counting doesn't swallow the
        // slot call.
        return false;
    }
};

// Put into the model before the start values are written. It must differ from the values expected
// in modelStartValues_data(), or an untouched word would look like a written one.
constexpr int Sentinel = 77;
// Marks a row whose word must still hold Sentinel. This works as a mark because no start value in
// the table is -1.
constexpr int Kept = -1;

// The records are filled as runs of int words through recordWords(), so their fields needn't be
// named. The single words of the model are listed by hand at the end, and a new one needs its
// entry there.
void fillModel(int value)
{
    auto fill = [value](int *words, int count) { std::fill(words, words + count, value); };
    for (auto &r : MixerModel::input)
        fill(recordWords(r), recordWordCount<InputChannelRecord>());
    for (auto &r : MixerModel::fx)
        fill(recordWords(r), recordWordCount<FxChannelRecord>());
    for (auto &r : MixerModel::output)
        fill(recordWords(r), recordWordCount<OutputChannelRecord>());
    for (auto &eq : MixerModel::geqGain)
        fill(eq, MixerModel::GeqBands);
    fill(MixerModel::geqInsert, MixerModel::GeqCount);
    fill(MixerModel::outputLinked, MixerModel::LinkableOutputs);
    for (int *w : {&MixerModel::currentPreset, &MixerModel::playDevice, &MixerModel::recordDevice,
                   &MixerModel::footSwitch1, &MixerModel::footSwitch2, &MixerModel::mp3PlayMode,
                   &MixerModel::selectedChannel})
        *w = value;
}

// A file that can't be opened gives an empty result, the same as an empty file.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


} // namespace

// Each test function and data row gets its own directory, settings file and fake mixer from
// init(). The windows are locals of the tests, so they are gone before cleanup() takes the mixer
// and the directory away.
class TestMainWindowState : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void constructionState();
    void modelStartValues_data();
    void modelStartValues();
    void constructionWritesOnlyStartValues();
    void networkSettings_data();
    void networkSettings();
    void notIniFileAtStart_data();
    void notIniFileAtStart();
    void notRegularFileAtStart_data();
    void notRegularFileAtStart();
    void tooLargeFileAtStart_data();
    void tooLargeFileAtStart();
    void everyRowIsConnected();
    void crossThreadRowsDeliver();
    void pageSwitching();
    void interfaceEnabledNeedsConnection();
    void findLoadAction_data();
    void findLoadAction();
    void setTranslatorChecksLanguage_data();
    void setTranslatorChecksLanguage();
    void startsInStoredLanguage_data();
    void startsInStoredLanguage();
    void languageChoicePersists();
    void aboutBoxShowsModelTexts();
    void activateRestoresMinimisedWindow();
    void closesWithLinkThreadShutDown();

private:
    void writeSettings(const QByteArray &content);
    std::unique_ptr<MainWindow> makeWindow();
    void startOnRefusedFile(const QString &reason);
    // The path is relative, so it leads into the temporary directory only after init() has changed
    // the current one.
    static QString settingsPath() { return QString::fromLatin1(SettingsFilePath); }

    // Access to the window's members for the wiring tables.
    static Ui_MainWindow *ui(MainWindow &w) { return TestMainWindow::ui(w); }
    static communication::CommunicationExecute *linkOf(MainWindow &w) { return TestMainWindow::link(w); }
    static MainView *mainViewOf(MainWindow &w) { return TestMainWindow::mainView(w); }
    static SelectView *selectViewOf(MainWindow &w) { return TestMainWindow::selectView(w); }
    static Tone *toneOf(MainWindow &w) { return TestMainWindow::tone(w); }
    static QWidget *currentPage(MainWindow &w) { return TestMainWindow::pageStack(w)->currentWidget(); }

    std::unique_ptr<QTemporaryDir> dir;
    QString previousDir;
    std::unique_ptr<FakeMixer> mixer;
};

// The order matters: the current directory must be the temporary one before settingsPath() is
// used, the translations folder must exist before a file can be written in it, and the fake must
// listen before its port can go into that file.
void TestMainWindowState::init()
{
    previousDir = QDir::currentPath();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir::setCurrent(dir->path()));
    QVERIFY(QDir().mkpath(QStringLiteral("translations")));
    mixer = std::make_unique<FakeMixer>();
    QVERIFY(mixer->listenTcp());
    // Only ever the fake mixer on the loopback address.
    writeSettings("[config]\nIP=127.0.0.1\nPORT=" + QByteArray::number(mixer->tcpPort()) + "\n");
    // The model is global and still holds what the previous test wrote, such as the 77s of
    // fillModel().
    MixerModel::clear();
}

void TestMainWindowState::cleanup()
{
    mixer.reset();
    // The process leaves the temporary directory before it is deleted, so it never stands in a
    // folder that is gone.
    QDir::setCurrent(previousDir);
    dir.reset();
}

// Replaces the whole file. A failing QVERIFY returns from this helper only; the calling test runs
// on, already marked as failed.
void TestMainWindowState::writeSettings(const QByteArray &content)
{
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

std::unique_ptr<MainWindow> TestMainWindowState::makeWindow()
{
    return std::make_unique<MainWindow>();
}

void TestMainWindowState::constructionState()
{
    auto w = makeWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("K47M-Mixer Control V1.1"));
    QCOMPARE(w->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(w->minimumSize(), QSize(1050, 700));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    // The overview is in front at the start although it comes second in the stack: index 0 is the
    // main page, index 1 the overview.
    QCOMPARE(currentPage(*w), static_cast<QWidget *>(selectViewOf(*w)));
    QCOMPARE(TestMainWindow::pageStack(*w)->indexOf(mainViewOf(*w)), 0);
    QCOMPARE(TestMainWindow::pageStack(*w)->indexOf(selectViewOf(*w)), 1);
    QCOMPARE(TestMainWindow::connected(*w), 0);
    QCOMPARE(TestMainWindow::dataDir(*w), QStringLiteral("./data"));
    QVERIFY(!TestMainWindow::heartbeatTimer(*w)->isActive());
    QCOMPARE(MixerModel::modelTitle, QStringLiteral("K47M-Mixer"));
    QCOMPARE(MixerModel::version, QStringLiteral("1.1"));
    QCOMPARE(MixerModel::buildDate, QStringLiteral("2019.11.30"));

    // isVisible() is false for every child of a window not yet shown, so the checks for hidden
    // player controls prove something only after this.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(!TestMainWindow::overlayLabel(*w)->isVisible());
    // Only the empty link icon area; no player controls.
    QVERIFY(TestMainWindow::linkIconLabel(*w)->isVisible());
    QVERIFY(TestMainWindow::linkIconLabel(*w)->text().isEmpty());
    QVERIFY(TestMainWindow::linkIconLabel(*w)->pixmap(Qt::ReturnByValue).isNull());
    for (QWidget *player : std::initializer_list<QWidget *>{
             TestMainWindow::prevButton(*w), TestMainWindow::playButton(*w), TestMainWindow::nextButton(*w), TestMainWindow::modeButton(*w), TestMainWindow::recordButton(*w),
             TestMainWindow::fileCountLabel(*w), TestMainWindow::timeLabel(*w), TestMainWindow::songLabel(*w), TestMainWindow::playerSpacerLabel(*w)})
        QVERIFY(!player->isVisible());
    QCOMPARE(TestMainWindow::mp3ButtonGroup(*w)->id(TestMainWindow::recordButton(*w)), 4);
    QVERIFY(TestMainWindow::playButton(*w)->styleSheet().contains(QLatin1String("image/play.png")));
    QVERIFY(TestMainWindow::modeButton(*w)->styleSheet().contains(QLatin1String("width:26px")));
    // The player images are in the bundle.
    QVERIFY(QFile::exists(QStringLiteral(":/new/prefix1/image/skip-previous-hover.png")));
    // A QMenu appears in a menu bar through its menuAction(), so that action tells whether the
    // menu is offered.
    QVERIFY(!ui(*w)->menu_MixEdit->menuAction()->isVisible());
}

// Samples words from all parts of the model. Each row gives the value a word has after the start
// values are written, or Kept if it must be left alone.
void TestMainWindowState::modelStartValues_data()
{
    QTest::addColumn<quintptr>("word");
    QTest::addColumn<int>("expected");
    // The address travels as an integer and is turned back into an int pointer in
    // modelStartValues(). That holds because the words are globals and don't move between the two.
    auto row = [](const char *name, int &word, int expected) {
        QTest::newRow(name) << quintptr(&word) << expected;
    };
    using namespace MixerModel;
    // Bands in the row names count from 1 and array indexes from 0, so band 5 is eqGain[4]. Inputs
    // are named by their index, whereas the row "output 32 mute" reads output[0].
    row("input 0 mute", input[0].mute, 127);
    row("input 27 pfl", input[27].pfl, 127);
    row("input fader", input[3].fader, 0);
    row("input low cut", input[0].hpfFreq, 20);
    row("input high cut", input[27].lpfFreq, 2855);
    row("input cut types", input[5].hpfType, 1);
    row("input eq band 5 gain", input[0].eqGain[4], 120);
    row("input eq band 5 Q", input[0].eqQ[4], 3);
    row("input eq band 1 freq", input[0].eqFreq[0], 50);
    row("input eq band 5 freq", input[27].eqFreq[4], 2050);
    row("input shelves", input[9].highShelf, 127);
    row("input pan", input[26].pan, 100);
    row("input route sub 8", input[0].routeSub[7], 0);
    row("input aux post", input[1].auxPostFader[1], 0);
    row("input link partner", input[23].linkPartner, 100);
    row("input gain kept", input[0].gain, Kept);
    row("input 48V kept", input[0].phantom48v, Kept);
    row("input fx send kept", input[0].fxSend[3], Kept);
    row("input meters kept", input[0].meterL, Kept);
    row("input gate kept", input[0].gateThreshold, Kept);
    row("fx mute", fx[0].mute, 127);
    row("fx eq band 4 gain", fx[3].eqGain[3], 120);
    row("fx eq band 4 freq", fx[3].eqFreq[3], 1550);
    // The fx records have room for a fifth band, but the start values touch band 4 and not band 5.
    // A loop over the whole array would break this row.
    row("fx eq band 5 gain kept", fx[0].eqGain[4], Kept);
    row("fx eq band 5 freq kept", fx[0].eqFreq[4], Kept);
    row("fx param 8", fx[2].fxParam[7], 20);
    row("fx effect type", fx[1].effectType, 1);
    row("fx main send", fx[0].mainSend, 0);
    row("fx sub send kept", fx[0].subSend[0], Kept);
    row("output 32 mute", output[0].mute, 127);
    row("main balance", output[10].balance, 100);
    row("group balance", output[0].balance, 100);
    row("output eq band 7 freq", output[0].eqFreq[6], 530);
    row("output eq band 8 freq", output[0].eqFreq[7], 730);
    row("output eq band 15 freq", output[10].eqFreq[14], 2130);
    row("output eq band 15 gain", output[10].eqGain[14], 120);
    row("output eq band 15 Q", output[5].eqQ[14], 3);
    row("output phase", output[0].phase, 0);
    row("aux 2 route R", output[9].routeR, 0);
    row("main route L kept", output[10].routeL, Kept);
    row("output delay kept", output[10].delayL, Kept);
    row("output freq shift kept", output[0].freqShift, Kept);
    row("output linked", outputLinked[9], 0);
    row("geq gain first", geqGain[0][0], 20);
    row("geq gain last", geqGain[11][8], 20);
    row("geq insert", geqInsert[11], 0);
    row("selected channel kept", selectedChannel, Kept);
    row("current preset kept", currentPreset, Kept);
    row("play mode kept", mp3PlayMode, Kept);
}

// The model is filled with 77 first so that both outcomes show: the input fader must go from 77 to
// 0, while the output delay, marked Kept, must still be 77. Over a model full of zeros, a word set
// to 0 would look the same as one never touched.
void TestMainWindowState::modelStartValues()
{
    QFETCH(quintptr, word);
    QFETCH(int, expected);
    fillModel(Sentinel);
    TestMainWindow::writeModelStartValues();
    QCOMPARE(*reinterpret_cast<int *>(word), expected == Kept ? Sentinel : expected);
}

// Compares two snapshots that start from the same cleared model, one after the start values alone
// and one after a full construction. A word in the snapshot that the constructor sets beyond the
// start values makes them differ.
void TestMainWindowState::constructionWritesOnlyStartValues()
{
    MixerModel::clear();
    TestMainWindow::writeModelStartValues();
    const QByteArray expected = testsupport::modelBytes();
    MixerModel::clear();
    auto w = makeWindow();
    QCOMPARE(testsupport::modelBytes(), expected);
}

// ip and port are what the model holds after construction, storedIp and storedPort what the file
// holds once the window is gone. A missing value is taken from the defaults and written back, so
// the two pairs agree in each row but the unwritable one.
void TestMainWindowState::networkSettings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("blockedDirectory");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("storedIp");
    QTest::addColumn<QString>("storedPort");

    const QString def = QString::fromLatin1(MainWindow::DefaultDeviceIp);
    // A null content means that no file is made at all, which is not the same as an empty file.
    QTest::newRow("no file") << QByteArray() << false << def << "8080" << def << "8080";
    QTest::newRow("IP present, PORT empty") << QByteArray("[config]\nIP=127.0.0.1\nPORT=\n") << false
                                            << "127.0.0.1" << "8080" << "127.0.0.1" << "8080";
    QTest::newRow("PORT present, IP missing") << QByteArray("[config]\nPORT=9\n") << false << def << "9"
                                              << def << "9";
    QTest::newRow("both present") << QByteArray("[config]\nIP=127.0.0.1\nPORT=9\n") << false
                                  << "127.0.0.1" << "9" << "127.0.0.1" << "9";
    // Neither the mark in front of the group header nor the carriage returns behind the values may
    // get in the way of reading.
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[config]\r\nIP=127.0.0.1\r\nPORT=9\r\n") << false
                                     << "127.0.0.1" << "9" << "127.0.0.1" << "9";
    // Keys without a [config] header above them don't count, so both defaults apply although the
    // file has values.
    QTest::newRow("values outside the group") << QByteArray("IP=127.0.0.1\nPORT=9\n") << false << def
                                              << "8080" << def << "8080";
    // No file can be written: the defaults hold for this run only.
    QTest::newRow("unwritable") << QByteArray() << true << def << "8080" << QString() << QString();
}

void TestMainWindowState::networkSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, blockedDirectory);
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, storedIp);
    QFETCH(QString, storedPort);

    // init() has already put a settings file here, so the folder goes first to allow a start
    // without one.
    QVERIFY(QDir(QStringLiteral("translations")).removeRecursively());
    if (blockedDirectory) {
        // A plain file takes the name of the folder. Nothing can then be opened or created below
        // that path, even by a user who may write everywhere.
        QFile blocker(QStringLiteral("translations"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(QStringLiteral("translations")));
        if (!content.isNull())
            writeSettings(content);
    }

    {
        auto w = makeWindow();
        // Building the window never opens a link.
        QSignalSpy tcp(w.get(), SIGNAL(Init(QString,int)));
        // The spies listen from the end of construction. The wait below runs the timers and queued
        // calls that the constructor left behind, so a link opened late would be counted.
        QSignalSpy serial(w.get(), SIGNAL(Init(QString)));
        QCOMPARE(MixerModel::deviceIp, ip);
        QCOMPARE(MixerModel::devicePort, port);
        QTest::qWait(50);
        QCOMPARE(tcp.count(), 0);
        QCOMPARE(serial.count(), 0);
    }

    // Read after the window is destroyed, so anything written on its way out counts too.
    QString stored;
    readIniValue(settingsPath(), QStringLiteral("IP"), stored);
    QCOMPARE(stored, storedIp);
    readIniValue(settingsPath(), QStringLiteral("PORT"), stored);
    QCOMPARE(stored, storedPort);
    if (!blockedDirectory)
        writeSettings("[config]\nIP=127.0.0.1\nPORT=" + QByteArray::number(mixer->tcpPort()) + "\n");
}

void TestMainWindowState::notIniFileAtStart_data()
{
    QTest::addColumn<QByteArray>("content");
    for (const NotIniFile &file : notIniFiles())
        QTest::newRow(file.name) << file.bytes;
    // This is 307200 bytes. The test expects the complaint about the format and not about the
    // size, so this row has to stay below MaxSettingsFileSize.
    QTest::newRow("300 KB of random bytes") << randomWithHeaders(300 * 1024, 63);
}

// Start-up over a settings file that is not INI: the console names it once,
// and the defaults take its place in the file.
void TestMainWindowState::notIniFileAtStart()
{
    QFETCH(QByteArray, content);
    writeSettings(content);
    // Made before the window so that warnings from its constructor are caught.
    MessageGuard messages;
    {
        // As main() starts: the window, then the stored language.
        QTranslator translator;
        // The translator is declared before the window and so outlives it.
        auto w = makeWindow();
        QCOMPARE(installStoredLanguage(*qApp, *w, translator), int(LanguageChinese));
        qApp->removeTranslator(&translator);
    }
    const QString def = QString::fromLatin1(MainWindow::DefaultDeviceIp);
    QCOMPARE(MixerModel::deviceIp, def);
    QCOMPARE(MixerModel::devicePort, QStringLiteral("8080"));

    const QString file = QFileInfo(settingsPath()).absoluteFilePath();
    // Warnings are narrowed to those holding the absolute path of the file. The count is checked
    // before first() is called, which needs a list that isn't empty.
    const QStringList named = messages.warnings().filter(file);
    QCOMPARE(named.size(), 1);
    QVERIFY2(named.first().contains(QStringLiteral(" not read: ")) && named.first().endsWith(QStringLiteral("not in INI format")),
             qPrintable(named.first()));
    QString stored;
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), stored));
    QCOMPARE(stored, def);
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("PORT"), stored));
    QCOMPARE(stored, QStringLiteral("8080"));
}

// Start-up as main() runs it over a settings file that is refused: the
// window comes up on the defaults and the console names the file once, as
// not read for reason. Each language change then fails with a warning of
// its own.
void TestMainWindowState::startOnRefusedFile(const QString &reason)
{
    MessageGuard messages;
    {
        QTranslator translator;
        auto w = makeWindow();
        QCOMPARE(installStoredLanguage(*qApp, *w, translator), int(LanguageChinese));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(MixerModel::deviceIp, QString::fromLatin1(MainWindow::DefaultDeviceIp));
        QCOMPARE(MixerModel::devicePort, QStringLiteral("8080"));
        const QStringList named = messages.warnings().filter(QFileInfo(settingsPath()).absoluteFilePath());
        QCOMPARE(named.size(), 1);
        QVERIFY2(named.first().endsWith(QStringLiteral("not read: ") + reason), qPrintable(named.first()));
        // Chinese is active after this start, so English must come first: choosing the active
        // language writes nothing, as languageChoicePersists() checks. In this order both triggers
        // are real changes, and both attempts to store one fail.
        ui(*w)->action_English->trigger();
        ui(*w)->action_Chinese->trigger();
        qApp->removeTranslator(&translator);
    }
    const QStringList named = messages.warnings().filter(QFileInfo(settingsPath()).absoluteFilePath());
    // One warning from the start and two from the language changes. The count is taken after the
    // window is gone, so a further warning from its destruction would show here.
    QCOMPARE(named.size(), 3);
    QCOMPARE(countEnding(named, QStringLiteral("not written: language - ") + reason), 2);
}

// kind selects how the path is set up, reason is the end of the warning that startOnRefusedFile()
// expects.
void TestMainWindowState::notRegularFileAtStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "pipe" << "not a regular file";
    QTest::newRow("link to a device node") << "device" << "not a regular file";
    QTest::newRow("link loop") << "loop" << "a loop of symbolic links";
}

// Start-up over a settings path that leads to no regular file: the path is
// left as it is.
void TestMainWindowState::notRegularFileAtStart()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // The regular file from init() has to make way for the special one.
    QVERIFY(QFile::remove(settingsPath()));
    // The link to this node stands in the translations folder, and a relative target would be
    // looked up from there, so the path is made absolute.
    const QString node = QDir::current().absoluteFilePath(QStringLiteral("null-device"));
    if (kind == QLatin1String("device") && !mayMakeDeviceNodes())
        QSKIP("only root makes device nodes");
    // Unwatched, a start that opened the pipe would wait for ever.
    std::unique_ptr<PipeReaderWatch> pipeWatch;
    if (kind == QLatin1String("pipe")) {
        // makeSpecialFile() returns the kind of file it made. The device case below treats 0 as
        // failure and prints errno.
        QCOMPARE(makeSpecialFile(kind, settingsPath()), mode_t(S_IFIFO));
        pipeWatch = std::make_unique<PipeReaderWatch>(settingsPath());
    } else if (kind == QLatin1String("device")) {
        QVERIFY2(makeSpecialFile(kind, node) != 0, std::strerror(errno));
        QVERIFY(QFile::link(node, settingsPath()));
    } else {
        // user.ini points to user2.ini and that one points back, so following the path never
        // arrives at a file.
        QVERIFY(makeLinkLoop(QStringLiteral("translations"), {QStringLiteral("user.ini"), QStringLiteral("user2.ini")}));
    }
    // Both folders are recorded, as the settings path lies in one and the device node in the
    // other.
    const QStringList before = folderState(QStringLiteral("translations")) + folderState(QStringLiteral("."));
    startOnRefusedFile(reason);
    // A failed check in startOnRefusedFile() returns only from there, so the test asks for the
    // failure itself before it goes on.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(folderState(QStringLiteral("translations")) + folderState(QStringLiteral(".")), before);
    if (pipeWatch) {
        QVERIFY(!pipeWatch->readerCame());
        QCOMPARE(kindOf(settingsPath()), mode_t(S_IFIFO));
    } else if (kind == QLatin1String("device")) {
        // The path must still be the link, not a file written in its place, and the node behind it
        // still a character device.
        QCOMPARE(kindOf(settingsPath()), mode_t(S_IFLNK));
        QCOMPARE(kindOf(node), mode_t(S_IFCHR));
    } else {
        QCOMPARE(QFile::symLinkTarget(settingsPath()), QFileInfo(QStringLiteral("translations/user2.ini")).absoluteFilePath());
        QCOMPARE(QFile::symLinkTarget(QStringLiteral("translations/user2.ini")), QFileInfo(settingsPath()).absoluteFilePath());
    }
}

void TestMainWindowState::tooLargeFileAtStart_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("sparse");
    // 3221225472 bytes, more than the 2147483647 a signed 32-bit int can hold, so a size kept in
    // an int would go wrong. The LL suffix makes the product itself 64 bits wide. Being sparse,
    // the file needs little disk space.
    QTest::newRow("3 GB, sparse") << 3LL * 1024 * 1024 * 1024 << true;
    QTest::newRow("20 MB of random bytes") << 20LL * 1024 * 1024 << false;
}

// Start-up over a settings file far larger than any: it is not read, not
// replaced by the defaults, and stays as it was.
void TestMainWindowState::tooLargeFileAtStart()
{
    QFETCH(qint64, size);
    QFETCH(bool, sparse);
    // The fake mixer's address first, which must not be read.
    const QByteArray head = "[config]\nIP=127.0.0.1\nPORT=" + QByteArray::number(mixer->tcpPort()) + "\nlanguage=1\n";
    // Filled only for the random row, where the whole content is compared at the end.
    QByteArray content;
    // The head is a valid settings file with language 1. If it were read, the window would start
    // in English and with the fake's port, while startOnRefusedFile() expects Chinese and 8080.
    // The cast to int is confined to the random row, whose 20971520 bytes fit.
    if (sparse)
        QVERIFY(makeSparseFile(settingsPath(), head, size));
    else
        writeSettings(content = head + randomWithHeaders(int(size) - head.size(), 64));
    QCOMPARE(QFileInfo(settingsPath()).size(), size);
    const QStringList before = folderState(QStringLiteral("translations"));
    startOnRefusedFile(QStringLiteral("too large: %1 bytes, more than %2").arg(size).arg(MaxSettingsFileSize));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(folderState(QStringLiteral("translations")), before);
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // read() moves the position past the head, so readAll() below returns just the rest. For the
    // sparse row the head is enough, and 3 GB are not loaded into memory.
    QCOMPARE(file.read(head.size()), head);
    if (!sparse)
        QCOMPARE(file.readAll(), content.mid(head.size()));
}

// Takes the window's connections apart one by one and notes those that weren't there. Afterwards
// the window has lost its wiring, so nothing else can be tested on it.
void TestMainWindowState::everyRowIsConnected()
{
    auto w = makeWindow();
    MainWindow &m = *w;
    Ui_MainWindow *form = ui(m);
    using communication::CommunicationExecute;
    auto *link = static_cast<CommunicationExecute *>(linkOf(m));
    // What the link delivers goes to the connection's gate.
    communication::MixerConnection *connection = &TestMainWindow::connection(m);
    // A disconnect succeeds only for an existing connection of exactly this
    // sender, signal, receiver and slot, by member function; the pages' and
    // the strip's private or protected slots through the test access.
    using Disconnect = std::function<bool()>;
    // Takes signal and slot as text, for the one connection at the end of the table that the form
    // makes by name.
    const auto byName = [](QObject *sender, const char *signal, QObject *receiver, const char *slot) {
        return Disconnect([=] { return QObject::disconnect(sender, signal, receiver, slot); });
    };
    // The lambda runs later, in the loop over the rows, so it keeps copies of all four arguments.
    const auto byMember = [](auto *sender, auto signal, auto *receiver, auto slot) {
        return Disconnect([=] { return QObject::disconnect(sender, signal, receiver, slot); });
    };
    // The number is what a failure prints; 0 stands for the connection made by name.
    struct Row {
        int number;
        Disconnect disconnect;
    };
    // onWrite() has overloads with one and with two arguments, so the wanted one must be picked
    // before its address can be taken. Row 36 uses this one, row 22 the other.
    const auto write = qOverload<QByteArray, QByteArray>(&CommunicationExecute::onWrite);
    const auto relay = &communication::MixerConnection::relay;
    const auto sync = &MainWindow::Synchronized_sign;
    const auto meters = &MainWindow::vumeterChange;
    const auto triggered = &QActionGroup::triggered;
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    // Qt 5.15 brought idClicked(int) in place of the buttonClicked(int) overload; both carry the
    // id of the button.
    const auto idClicked = &QButtonGroup::idClicked;
#else
    const auto idClicked = QOverload<int>::of(&QButtonGroup::buttonClicked);
#endif
    // Rows 15 to 18 and 36 together form the way out for numbered frames, from sender to relay and
    // from relay to link. Row 22 goes to the link directly, and rows 23 to 25 are the way back in.
    const Row rows[] = {
        {1, byMember(TestMainWindow::loadGroup(m), triggered, &m, &MainWindow::action_Load)},
        {2, byMember(TestMainWindow::saveGroup(m), triggered, &m, &MainWindow::action_Save)},
        {3, byMember(TestMainWindow::footSwitch1Group(m), triggered, &m, &MainWindow::action_FootSW)},
        {4, byMember(TestMainWindow::footSwitch2Group(m), triggered, &m, &MainWindow::action_FootSW_2)},
        {5, byMember(TestMainWindow::recordGroup(m), triggered, &m, &MainWindow::action_Record)},
        {6, byMember(TestMainWindow::playGroup(m), triggered, &m, &MainWindow::action_Play)},
        {7, byMember(TestMainWindow::languageGroup(m), triggered, &m, &MainWindow::action_Language)},
        {8, byMember(TestMainWindow::mixEditGroup(m), triggered, &m, &MainWindow::action_Edit)},
        {9, byMember(TestMainWindow::selectView(m), &SelectView::enterInterface, &m, &MainWindow::enterInterface)},
        {10, byMember(&m, sync, TestMainWindow::selectView(m), TestMainWindow::echoSlot<SelectView>())},
        {11, byMember(&m, sync, TestMainWindow::mainView(m), TestMainWindow::echoSlot<MainView>())},
        {12, byMember(&m, sync, TestMainWindow::tone(m), TestMainWindow::echoSlot<Tone>())},
        {13, byMember(TestMainWindow::mainView(m), &MainView::enterSelectWindow, &m, &MainWindow::enterSelectWindow)},
        {14, byMember(TestMainWindow::mainView(m), &MainView::interfaceEnabled, &m, &MainWindow::interfaceEnabled)},
        // Every sender's frames through the connection's relay, which
        // passes them while connected.
        {15, byMember(TestMainWindow::tone(m), &Tone::CommunicationWrite, connection, relay)},
        {16, byMember(TestMainWindow::mainView(m), &MainView::CommunicationWrite, connection, relay)},
        {17, byMember(TestMainWindow::selectView(m), &SelectView::CommunicationWrite, connection, relay)},
        {18, byMember(&m, &MainWindow::CommunicationWrite, connection, relay)},
        {19, byMember(&m, &MainWindow::commclose, link, &CommunicationExecute::Close)},
        {20, byMember(&m, qOverload<QString>(&MainWindow::Init), link,
                      qOverload<QString>(&CommunicationExecute::init))},
        {21, byMember(&m, qOverload<QString, int>(&MainWindow::Init), link,
                      qOverload<QString, int>(&CommunicationExecute::init))},
        {22, byMember(&m, &MainWindow::IoWrite, link, qOverload<QByteArray>(&CommunicationExecute::onWrite))},
        // Through the slots that drop what a link given up still delivers.
        {23, byMember(link, &CommunicationExecute::InitStatus, connection,
                      &communication::MixerConnection::linkStatus)},
        {24, byMember(link, &CommunicationExecute::response, connection,
                      &communication::MixerConnection::linkResponse)},
        {25, byMember(link, &CommunicationExecute::exception_signals, connection,
                      &communication::MixerConnection::linkError)},
        {26, byMember(TestMainWindow::heartbeatTimer(m), &QTimer::timeout, connection,
                      &communication::MixerConnection::timeDetectionConnStatus)},
        {27, byMember(&m, meters, TestMainWindow::selectView(m), TestMainWindow::meterSlot<SelectView>())},
        {28, byMember(&m, meters, TestMainWindow::mainView(m), TestMainWindow::meterSlot<MainView>())},
        {29, byMember(form->widget_titelLevel, &TitelAllLevel::enterInterface, &m, &MainWindow::enterInterface)},
        {30, byMember(TestMainWindow::mp3ButtonGroup(m), idClicked, &m, &MainWindow::MP3_ButtonSlot)},
        {31, byMember(form->action_about, &QAction::triggered, &m, &MainWindow::About)},
        {32, byMember(form->action_network, &QAction::triggered, &m, &MainWindow::SetNetWork)},
        {33, byMember(form->menu_device, &QMenu::triggered, &m, &MainWindow::deviceMenu)},
        {34, byMember(form->menu_interface, &QMenu::triggered, &m, &MainWindow::interfaceMenu)},
        {35, byMember(&m, meters, form->widget_titelLevel, TestMainWindow::stripMeterSlot())},
        {36, byMember(connection, &communication::MixerConnection::linkWrite, link, write)},
        // Connected by name by the form.
        {0, byName(form->action_Insert_Tone, SIGNAL(triggered()), &m, SLOT(on_action_Insert_Tone_triggered()))},
    };
    QStringList missing;
    // A missing row doesn't stop the loop. If rows 23 and 36 were absent, the failure would read
    // "23, 36" against the empty text.
    for (const Row &r : rows) {
        if (!r.disconnect())
            missing << QString::number(r.number);
    }
    QCOMPARE(missing.join(QStringLiteral(", ")), QString());
}

// Where everyRowIsConnected() shows that connections exist, this sends signals across the thread
// boundary and watches them arrive. The steps build on each other: the link must be open before
// frames can pass, and the call count grows from step to step.
void TestMainWindowState::crossThreadRowsDeliver()
{
    auto w = makeWindow();
    MainWindow &m = *w;
    QObject *link = linkOf(m);
    // The link's deliveries arrive at the window's connection.
    MetaCallCounter calls(&TestMainWindow::connection(m));
    FakeMixer &fake = *mixer;
    // The handshake is acknowledged but not answered, so the connection
    // procedure adds no calls of its own.
    fake.setReply(hex("fff7"), {});

    // Row 21, then row 23 back into the window's connection.
    emit m.Init(QStringLiteral("127.0.0.1"), int(fake.tcpPort()));
    // The socket and the status both depend on the link's thread, so they are polled. The status
    // is the first queued call to reach the connection.
    QTRY_VERIFY(fake.hasClient());
    QTRY_COMPARE(calls.count, 1);

    // Rows 15-18 and 36: each sender's frame reaches the mixer through the
    // connection's relay and the link, while a connection stands.
    TestMainWindow::setConnected(m, 1);
    // The connected flag was set by hand just above, as the unanswered handshake won't set it here
    // and the relay drops frames without it.
    struct Writer {
        const char *name;
        std::function<void(const QByteArray &, const QByteArray &)> emitWrite;
        QByteArray body;
    };
    // The four bodies differ, so countBody() can tell which sender's frame arrived.
    const Writer writers[] = {
        {"tone", [&](const QByteArray &k, const QByteArray &f) { emit toneOf(m)->CommunicationWrite(k, f); },
         hex("240b05")},
        {"main page", [&](const QByteArray &k, const QByteArray &f) { emit mainViewOf(m)->CommunicationWrite(k, f); },
         hex("020100")},
        {"overview", [&](const QByteArray &k, const QByteArray &f) { emit selectViewOf(m)->CommunicationWrite(k, f); },
         hex("030200")},
        {"window", [&](const QByteArray &k, const QByteArray &f) { emit m.CommunicationWrite(k, f); },
         hex("030300")},
    };
    for (const Writer &wr : writers) {
        // A fresh sequence number is drawn for each frame, so no two of them share a key within a
        // short run.
        const Outgoing out = numbered(wr.body);
        wr.emitWrite(out.key, out.frame);
        QTRY_VERIFY2(fake.countBody(wr.body) == 1, wr.name);
    }
    // Without a connection the open link is given none of them.
    TestMainWindow::setConnected(m, 0);
    QSignalSpy toLink(&TestMainWindow::connection(m), &communication::MixerConnection::linkWrite);
    // The same senders emit again. The spy stands behind the relay and before the link, so a count
    // of 0 means that the frames stopped in the relay.
    for (const Writer &wr : writers) {
        const Outgoing out = numbered(wr.body);
        wr.emitWrite(out.key, out.frame);
    }
    QCOMPARE(toLink.count(), 0);

    // Row 22: a raw frame without sequence number.
    emit m.IoWrite(frame::wrap(0, hex("f57f")));
    // IoWrite bypasses the relay, so this frame arrives although the connected flag is 0.
    QTRY_COMPARE(fake.countBody(hex("f57f")), 1);

    // Row 24: a frame of the mixer reaches the window (a status it ignores).
    const int before = calls.count;
    fake.sendFrame(hex("f10101"));
    // From here the count is compared relative to before, so calls from the earlier steps don't
    // matter: one more for this frame, two with the link error, three with the status of the
    // serial link.
    QTRY_COMPARE(calls.count, before + 1);

    // Row 19: the link lets go of the connection.
    emit m.commclose();
    QTRY_VERIFY(!fake.hasClient());

    // Row 25: a link error reaches the window.
    QVERIFY(QMetaObject::invokeMethod(link, "Exception_slot", Qt::QueuedConnection,
                                      Q_ARG(int, communication::SerialPortLost)));
    // The slot above is queued because the link lives in another thread; a direct call would run
    // it in this one.
    QTRY_COMPARE(calls.count, before + 2);

    // Row 20, then row 23: the serial link opens on the fake's terminal.
    QVERIFY(fake.openPty());
    // The overload with a single argument opens a serial port, here the path of the fake's
    // terminal.
    emit m.Init(fake.serialPath());
    QTRY_COMPARE(calls.count, before + 3);
    emit m.IoWrite(frame::wrap(0, hex("fa")));
    QTRY_COMPARE(fake.countBody(hex("fa")), 1);

    // Without their connection nothing arrives.
    using communication::CommunicationExecute;
    auto *typedLink = static_cast<CommunicationExecute *>(link);
    QVERIFY(QObject::disconnect(typedLink, &CommunicationExecute::response, &TestMainWindow::connection(m),
                                &communication::MixerConnection::linkResponse));
    fake.sendFrame(hex("f1f07f"));
    // That something does not arrive can't be polled for, so the test waits a fixed time and then
    // compares.
    QTest::qWait(400);
    QCOMPARE(calls.count, before + 3);
    QVERIFY(QObject::disconnect(&TestMainWindow::connection(m), &communication::MixerConnection::linkWrite,
                                typedLink, qOverload<QByteArray, QByteArray>(&CommunicationExecute::onWrite)));
    // With the flag set the relay lets the frame through, so only the missing hop to the link can
    // hold it back. The body 030400 wasn't sent before, so its count starts at 0.
    TestMainWindow::setConnected(m, 1);
    const Outgoing lost = numbered(hex("030400"));
    emit m.CommunicationWrite(lost.key, lost.frame);
    QTest::qWait(400);
    QCOMPARE(fake.countBody(hex("030400")), 0);
    TestMainWindow::setConnected(m, 0);
}

// Tries the ways to change the page one after another. Each step starts from the page the last one
// left, so that a change can be seen. The selected channel goes to 5 and then to 33, and the menu
// must leave it there.
void TestMainWindowState::pageSwitching()
{
    auto w = makeWindow();
    MainWindow &m = *w;
    QWidget *main = mainViewOf(m);
    QWidget *overview = selectViewOf(m);

    // Row 29: a press on a meter of the strip.
    emit ui(m)->widget_titelLevel->enterInterface(5);
    QCOMPARE(currentPage(m), main);
    QCOMPARE(MixerModel::selectedChannel, 5);

    // Row 13: the main page asks for the overview.
    emit mainViewOf(m)->enterSelectWindow();
    QCOMPARE(currentPage(m), overview);

    // Row 9: an enter button of the overview.
    emit selectViewOf(m)->enterInterface(33);
    QCOMPARE(currentPage(m), main);
    QCOMPARE(MixerModel::selectedChannel, 33);

    // Row 34: the interface menu.
    ui(m)->action_Select->trigger();
    QCOMPARE(currentPage(m), overview);
    // Choosing the page that is already in front keeps it there; the action doesn't toggle.
    ui(m)->action_Select->trigger();
    QCOMPARE(currentPage(m), overview);
    ui(m)->action_Param->trigger();
    QCOMPARE(currentPage(m), main);
    QCOMPARE(MixerModel::selectedChannel, 33);

    // enterMain() brings up the overview and not the main page.
    m.enterMain();
    QCOMPARE(currentPage(m), overview);
}

// Without a connection the page's request to lock the window is ignored. Once connected is 1,
// false disables the whole window and true enables it again.
void TestMainWindowState::interfaceEnabledNeedsConnection()
{
    auto w = makeWindow();
    emit mainViewOf(*w)->interfaceEnabled(false);
    QVERIFY(w->isEnabled());
    TestMainWindow::setConnected(*w, 1);
    emit mainViewOf(*w)->interfaceEnabled(false);
    QVERIFY(!w->isEnabled());
    emit mainViewOf(*w)->interfaceEnabled(true);
    QVERIFY(w->isEnabled());
}

// 1 and 12 are the ends of the valid range. 0, 13 and -1 lie outside and must give no action,
// written here as an empty name.
void TestMainWindowState::findLoadAction_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "action_L1";
    QTest::newRow("12") << 12 << "action_L12";
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("13") << 13 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestMainWindowState::findLoadAction()
{
    QFETCH(int, n);
    QFETCH(QString, name);
    auto w = makeWindow();
    QAction *action = w->FindAction_load(n);
    // A null action is turned into an empty name, so found and not found fit into one comparison.
    QCOMPARE(action ? action->objectName() : QString(), name);
    if (action)
        QVERIFY(action->isCheckable());
}

void TestMainWindowState::setTranslatorChecksLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << 0 << true << false;
    QTest::newRow("English") << 1 << false << true;
    // An unknown number is still kept as the language but leaves both menu entries unchecked.
    QTest::newRow("unknown") << 2 << false << false;
}

void TestMainWindowState::setTranslatorChecksLanguage()
{
    QFETCH(int, language);
    QFETCH(bool, chinese);
    QFETCH(bool, english);
    auto w = makeWindow();
    QTranslator translator;
    w->setTranslator(&translator, language);
    QCOMPARE(ui(*w)->action_Chinese->isChecked(), chinese);
    QCOMPARE(ui(*w)->action_English->isChecked(), english);
    QCOMPARE(TestMainWindow::language(*w), language);
}

// stored is the text behind language= in the file, and null leaves the line out. A missing or
// non-numeric value starts as 0, which is Chinese.
void TestMainWindowState::startsInStoredLanguage_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("firstInput");
    QTest::addColumn<QString>("aboutTitle");
    QTest::addColumn<QString>("cancel"); // Qt's own text follows the language
    QTest::newRow("English") << QByteArray("1") << 1 << "CH1" << "About" << "Cancel";
    QTest::newRow("Chinese") << QByteArray("0") << 0 << "通道1" << "关于" << "取消";
    QTest::newRow("missing") << QByteArray() << 0 << "通道1" << "关于" << "取消";
    QTest::newRow("not a number") << QByteArray("abc") << 0 << "通道1" << "关于" << "取消";
}

void TestMainWindowState::startsInStoredLanguage()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, language);
    QFETCH(QString, firstInput);
    QFETCH(QString, aboutTitle);
    QFETCH(QString, cancel);
    QByteArray content = "[config]\nIP=127.0.0.1\nPORT=" + QByteArray::number(mixer->tcpPort()) + "\n";
    if (!stored.isNull())
        content += "language=" + stored + "\n";
    writeSettings(content);

    QTranslator translator;
    auto w = makeWindow();
    // This has to come before the texts are checked: it reads the stored number and loads the
    // texts, while the window alone does neither in these tests.
    QCOMPARE(installStoredLanguage(*qApp, *w, translator), language);
    // Later tests expect Qt's English texts again.
    const auto englishQt = qScopeGuard([] { switchQtCatalogue(LanguageEnglish); });
    // The text of a standard button comes from Qt's own catalogue and not from the program's
    // texts, so this shows that both were switched.
    QCOMPARE(QMessageBox(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Cancel)
                 .button(QMessageBox::Cancel)
                 ->text(),
             cancel);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The language change reaches the pages once the event loop runs.
    auto *picker = mainViewOf(*w)->findChild<QComboBox *>(QStringLiteral("comboBox_INCH"));
    QVERIFY(picker);
    QTRY_COMPARE(picker->itemText(0), firstInput);
    QCOMPARE(w->windowTitle(), QStringLiteral("K47M-Mixer Control V1.1"));
    // The action opens a modal box, so the title is checked from the callback while the box is
    // open.
    whileModalOpen([&] { ui(*w)->action_about->trigger(); },
                   [&](QDialog *about) { QCOMPARE(about->windowTitle(), aboutTitle); });
    // A start must not write to a file that has its network values: the bytes stay the same, even
    // where the language is missing or not a number.
    QCOMPARE(fileContent(settingsPath()), content);
}

// The first window changes the language and is destroyed at the end of the inner scope. The second
// one gets a new translator and has only the settings file to learn the choice from.
void TestMainWindowState::languageChoicePersists()
{
    QTranslator translator;
    {
        auto w = makeWindow();
        QCOMPARE(installStoredLanguage(*qApp, *w, translator), 0);
        const QByteArray before = fileContent(settingsPath());
        // The active language again: nothing is written.
        ui(*w)->action_Chinese->trigger();
        QCOMPARE(fileContent(settingsPath()), before);

        ui(*w)->action_English->trigger();
        // translate() asks the installed translators at once, whereas the texts of the pages
        // follow when the event loop delivers the change, hence the polling below.
        QCOMPARE(QCoreApplication::translate("QLabel", "关于"), QStringLiteral("About"));
        auto *picker = mainViewOf(*w)->findChild<QComboBox *>(QStringLiteral("comboBox_INCH"));
        QTRY_COMPARE(picker->itemText(0), QStringLiteral("CH1"));
        // The graphic-EQ dialog follows only when told to.
        toneOf(*w)->retranslate();
        QCOMPARE(toneOf(*w)->windowTitle(), QStringLiteral("EQ Insert"));
    }
    QString stored;
    readIniValue(settingsPath(), QStringLiteral("language"), stored);
    QCOMPARE(stored, QStringLiteral("1"));

    // The next start comes up in English.
    QTranslator next;
    // The first translator still holds the English texts. Left installed, it would satisfy the
    // last check even if next had loaded nothing.
    qApp->removeTranslator(&translator);
    auto w = makeWindow();
    QCOMPARE(installStoredLanguage(*qApp, *w, next), 1);
    QVERIFY(ui(*w)->action_English->isChecked());
    QCOMPARE(QCoreApplication::translate("QLabel", "关于"), QStringLiteral("About"));
}

void TestMainWindowState::aboutBoxShowsModelTexts()
{
    auto w = makeWindow();
    // The second round shows that the box can be opened again after it was closed.
    for (int opening = 0; opening < 2; ++opening) {
        whileModalOpen([&] { ui(*w)->action_about->trigger(); }, [&](QDialog *about) {
            QCOMPARE(about->objectName(), QStringLiteral("MAbout"));
            QCOMPARE(about->parentWidget(), static_cast<QWidget *>(w.get()));
            auto *text = about->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
            // On failure this leaves only the lambda, but before the null pointer is used.
            QVERIFY(text);
            QCOMPARE(text->toPlainText(),
                     QStringLiteral("版本：1.1\n\n型号：K47M-Mixer\n\n日期：2019.11.30"));
        });
        // The box is gone after it closed.
        QCOMPARE(w->findChildren<QDialog *>(QStringLiteral("MAbout")).size(), 0);
    }
    whileModalOpen([&] { ui(*w)->action_network->trigger(); }, [&](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("NetWorkDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("网络设置"));
    });
    // The dialog must be the very object that the window holds, where the about box is gone after
    // each use.
    whileModalOpen([&] { ui(*w)->action_Insert_Tone->trigger(); }, [&](QDialog *dialog) {
        QCOMPARE(dialog, static_cast<QDialog *>(toneOf(*w)));
    });
    // The graphic-EQ dialog stays for the next time.
    QCOMPARE(w->findChildren<Tone *>().size(), 1);
}

void TestMainWindowState::activateRestoresMinimisedWindow()
{
    auto w = makeWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->setWindowState(Qt::WindowMinimized);
    w->activateWindow();
    // The minimised state has to be gone as soon as activateWindow() returns. Becoming the active
    // window is up to the window system and is waited for.
    QVERIFY(!(w->windowState() & Qt::WindowMinimized));
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

// Closes and destroys the window while a TCP link is open, the case in which the link's thread and
// its socket both have to be ended.
void TestMainWindowState::closesWithLinkThreadShutDown()
{
    auto w = makeWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    mixer->setReply(hex("fff7"), {});
    emit w->Init(QStringLiteral("127.0.0.1"), int(mixer->tcpPort()));
    QTRY_VERIFY(mixer->hasClient());
    // A QPointer turns null when its object is deleted, so the end of the thread object can be
    // seen later without touching freed memory.
    QPointer<QThread> linkThread = linkOf(*w)->thread();
    QVERIFY(linkThread);
    QVERIFY(linkThread != QThread::currentThread());
    QVERIFY(linkThread->isRunning());

    // Closing asks first; the user says yes.
    QTimer::singleShot(0, [] {
        // close() blocks in the question, so the click is set up beforehand and runs in the event
        // loop of the box. The cast makes sure that the active modal widget is a message box
        // before it is used as one.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
    w.reset();
    // Being null right after reset() means that the thread object is deleted along with the
    // window, not left to a later run of the event loop.
    QVERIFY(linkThread.isNull());
    // The fake learns of the closed socket only while events are processed, so this is polled.
    QTRY_VERIFY(!mixer->hasClient());
}

K47M_TEST_MAIN(TestMainWindowState)
#include "tst_mainwindow.moc"

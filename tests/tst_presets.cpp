/*
 * Drives the window's preset actions from the menu: saving the model to a file, loading a file and
 * uploading it, and storing or recalling a memory on the mixer. The file dialogs are replaced by
 * functions that log their arguments and return a preset path, boxes records the message boxes,
 * and a spy on CommunicationWrite or the fake mixer shows what was sent. MixerModel is static
 * state shared by window and tests, so a test fills it, takes its image, and clears or changes it
 * before a load to prove where the values came from. init() marks the window connected without a
 * link; tests that need a mixer to answer must first make a real connection.
 */
#include "app/Language.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/PresetImage.h"
#include "share/StateDump.h"
#include "support/ConnectionTest.h"
#include "support/FakeMixer.h"
#include "support/FileSizeLimit.h"
#include "support/MenuTestAccess.h"
#include "support/MessageBoxWatcher.h"
#include "support/MessageGuard.h"
#include "support/MixerSession.h"
#include "support/ModelBytes.h"
#include "support/SentFrames.h"
#include "support/SettingsSandbox.h"
#include "support/NonRegularFiles.h"
#include "support/TestMain.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStackedLayout>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

using A = MenuTestAccess;
using connectiontest::hex;

namespace {

// The arguments one file dialog was asked with, logged by the choosers that chooseForSave() and
// chooseForOpen() install.
struct ChooserCall {
    QString caption;
    QString dir;
    QString filter;
    bool hasParent;
    // Sampled while the dialog call runs, because the start folder has to exist at that moment; a
    // check after the action could not tell when it was made.
    bool dirExists = false;
};

// A short write counts as failure because write() returns the number of bytes taken. The file is
// closed, and its buffer flushed, when the local QFile goes out of scope.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that is missing or cannot be opened gives the same empty array as an empty file, so
// callers compare the result with a full image.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A model that differs from the cleared one in many places of the image.
void fillDistinctModel()
{
    // Values are offset by their index, so that channels swapped or shifted on the way through a
    // file change the image. Input 9 gets fader 10 + 9 = 19, a number loadWhileMainPageInFront()
    // relies on.
    for (int ch = 0; ch < MixerModel::InputCount; ++ch) {
        MixerModel::input[ch].fader = 10 + ch;
        MixerModel::input[ch].eqGain[2] = 100 + ch;
        MixerModel::input[ch].pan = 60 + ch;
    }
    for (int i = 0; i < MixerModel::OutputCount; ++i) {
        MixerModel::output[i].fader = 150 + i;
        MixerModel::output[i].eqFreq[14] = 2000 + i;
    }
    for (int i = 0; i < MixerModel::FxCount; ++i)
        MixerModel::fx[i].fxParam[3] = 40 + i;
    MixerModel::geqGain[11][8] = 33;
}

// What reading path gives as the reason, the way the program reads it.
QString readFailure(const QString &path)
{
    QFile file(path);
    // The error can come from either step: a file without read permission fails in open(), while
    // one that opens but gives no data fails in read(). errorString() holds the latest of them.
    if (file.open(QIODevice::ReadOnly))
        file.read(PresetImageSize + 1);
    return file.errorString();
}

// How many of the frames the spy on CommunicationWrite caught carry an
// upload (F2 00 and an image).
int uploadsIn(const QSignalSpy &spy)
{
    int n = 0;
    // Argument 1 of the signal is the whole frame, so its header is skipped before the body is
    // compared. startsWith() adds 0 or 1; a recall, whose body starts F3 01, adds 0.
    for (const QList<QVariant> &args : spy)
        n += args.at(1).toByteArray().mid(frame::HeaderSize).startsWith(hex("F200"));
    return n;
}

// How a connection ends while the open dialog is up.
enum End { Stands, LinkDropped, MixerSilent };
// A silent mixer is found out by an unanswered heartbeat; room for a busy
// machine beyond it.
constexpr int EndWaitMs = communication::mixerwaits::boundMs(communication::MixerWait::Heartbeat) + 15000;

} // namespace

// Holds one temporary folder and two dialog logs, which init() renews before every test function
// and every data row, so no test sees files or calls of another.
class TestPresets : public ConnectionTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveLoadRoundTrip();
    void saveReplacesLongerFile();
    void savedNameGetsSuffix_data();
    void savedNameGetsSuffix();
    void saveFailureIsReported();
    void saveTheDiskCannotTakeFails_data();
    void saveTheDiskCannotTakeFails();
    void saveRefusesWhatIsNoFile_data();
    void saveRefusesWhatIsNoFile();
    void saveThroughLinkReplacesPreset();
    void cancelledDialogsDoNothing();
    void firstDialogFindsItsFolder_data();
    void firstDialogFindsItsFolder();
    void loadRefusesWrongFiles_data();
    void loadRefusesWrongFiles();
    void unreadableFileSaysWhy_data();
    void unreadableFileSaysWhy();
    void loadWhileMainPageInFront();
    void storeSendsFrame_data();
    void storeSendsFrame();
    void recallSendsFrame_data();
    void recallSendsFrame();
    void nothingWithoutConnection();
    void uploadReachesMixer();
    void loadUnderEndingConnection_data();
    void loadUnderEndingConnection();
    void refusedUploadGivesMixerState();
    void textsInEnglish();

private:
    // Only builds the path and creates nothing; the name may contain a subfolder, as in
    // "my.presets/p1". The folder exists between init() and cleanup(), and files is null outside
    // them.
    QString pathIn(const QString &name) const { return files->filePath(name); }
    void chooseForSave(const QString &path);
    void chooseForOpen(const QString &path);
    // Tests that check whether an action stops the heartbeat start it here first, since an
    // inactive timer proves nothing if it was never running.
    void startHeartbeat() { A::heartbeat(*window)->start(3000); }

    // Connected to the fake mixer through the connect action, its
    // "已连接!" answered and forgotten.
    bool connectForReal();
    // A preset file at path whose input channel's fader is inFile, where
    // the fake mixer's dump holds inMixer; the file's image, empty when it
    // could not be written.
    QByteArray presetAgainstMixer(const QString &path, int channel, int inFile, int inMixer);
    QLabel *overviewFaderLabel(int channel) const;

    // Owned through a pointer so that init() can replace the folder for the next test; destroying
    // it deletes the folder with its content.
    std::unique_ptr<QTemporaryDir> files;
    QList<ChooserCall> saveCalls;
    QList<ChooserCall> openCalls;
};

void TestPresets::init()
{
    // setUp() has to come first because setConnected() below works on the window. That call sets
    // the connected state alone: no socket is opened, so no mixer answers in tests that go no
    // further.
    setUp();
    files = std::make_unique<QTemporaryDir>();
    QVERIFY(files->isValid());
    saveCalls.clear();
    openCalls.clear();
    A::setConnected(*window, 1);
}

void TestPresets::cleanup()
{
    // The folder is kept until the shared teardown is through, then deleted.
    tearDown();
    files.reset();
}

// Stands in for the save dialog until another chooser is set. The path is captured by value
// because the function runs later, when the action is triggered; an empty path plays a cancelled
// dialog.
void TestPresets::chooseForSave(const QString &path)
{
    A::setSaveChooser(*window, [this, path](QWidget *parent, const QString &caption,
                                            const QString &dir, const QString &filter) {
        saveCalls.append({caption, dir, filter, parent != nullptr, QFileInfo(dir).isDir()});
        return path;
    });
}

// The counterpart of chooseForSave() for the open dialog, with its own log, so a test can tell
// which of the two dialogs an action brought up.
void TestPresets::chooseForOpen(const QString &path)
{
    A::setOpenChooser(*window, [this, path](QWidget *parent, const QString &caption,
                                            const QString &dir, const QString &filter) {
        openCalls.append({caption, dir, filter, parent != nullptr, QFileInfo(dir).isDir()});
        return path;
    });
}

void TestPresets::saveLoadRoundTrip()
{
    fillDistinctModel();
    // Taken before the save, so the file is compared with the model as it stood when the action
    // was triggered.
    const QByteArray saved = buildPresetImage();
    const QString path = pathIn(QStringLiteral("a.mz"));
    chooseForSave(path);
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    A::ui(*window)->action_SPC->trigger();

    QCOMPARE(saveCalls.size(), 1);
    QCOMPARE(saveCalls[0].caption, QStringLiteral("保存数据"));
    QCOMPARE(saveCalls[0].dir, QStringLiteral("./data"));
    QCOMPARE(saveCalls[0].filter, QStringLiteral("Morva Files(*.mz)"));
    QVERIFY(saveCalls[0].hasParent);
    QCOMPARE(readFile(path).size(), PresetImageSize);
    QCOMPARE(readFile(path), saved);
    QCOMPARE(boxes->boxes().size(), 1);
    QCOMPARE(boxes->boxes()[0].text, QStringLiteral("PC数据保存完成!"));
    QCOMPARE(boxes->boxes()[0].title, QStringLiteral("K47M-Mixer"));
    // Success notices are expected without a parent, failure boxes with one, as
    // saveFailureIsReported() checks.
    QVERIFY(!boxes->boxes()[0].hasParent);
    // Saving works on the PC alone: no frame goes to the mixer even though the window counts as
    // connected.
    QCOMPARE(spy.count(), 0);
    QVERIFY(!A::ui(*window)->action_SPC->isChecked());

    // With the model cleared, a match after the load can come only from the file. The next check
    // makes sure that the cleared image really differs from the saved one.
    MixerModel::clear();
    QVERIFY(buildPresetImage() != saved);
    chooseForOpen(path);
    startHeartbeat();
    // The counter is set so that the expected number is known: 70 here makes the upload carry 71.
    setFrameSequence(70);
    A::ui(*window)->action_LPC->trigger();

    QCOMPARE(openCalls.size(), 1);
    QCOMPARE(openCalls[0].caption, QStringLiteral("打开数据"));
    // Only the first dialog of a run starts in ./data.
    QCOMPARE(openCalls[0].dir, QString());
    QCOMPARE(openCalls[0].filter, QStringLiteral("Morva Files(*.mz)"));
    QCOMPARE(buildPresetImage(), saved);
    QCOMPARE(MixerModel::presetImage, saved);
    // The load leaves its pending mark set and the heartbeat stopped. There is no link in this
    // test, so no answer from a mixer changes either before they are checked.
    QVERIFY(A::pcLoadPending(*window));
    QVERIFY(!A::heartbeat(*window)->isActive());
    verifyOneFrame(spy, 71, QByteArray::fromHex("f200") + saved);
    QCOMPARE(spy.at(0).at(1).toByteArray().mid(7, 2).toHex(), QByteArray("0ab7"));
    QCOMPARE(boxes->boxes().size(), 2);
    QCOMPARE(boxes->boxes()[1].text, QStringLiteral("调用数据完成！"));
    QVERIFY(!boxes->boxes()[1].hasParent);
    QVERIFY(!A::ui(*window)->action_LPC->isChecked());
}

void TestPresets::saveReplacesLongerFile()
{
    const QString path = pathIn(QStringLiteral("old.mz"));
    // The old content is longer than an image, so a save that only wrote over the beginning would
    // leave a tail of x bytes and fail the comparison.
    QVERIFY(writeFile(path, QByteArray(5000, 'x')));
    chooseForSave(path);
    A::ui(*window)->action_SPC->trigger();
    QCOMPARE(readFile(path), buildPresetImage());
    QCOMPARE(boxes->texts(), QStringList({"PC数据保存完成!"}));
}

void TestPresets::savedNameGetsSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("listed"); // under the open dialog's "*.mz"
    QTest::newRow("no suffix") << "p1" << "p1.mz" << true;
    QTest::newRow("own suffix") << "p1.mz" << "p1.mz" << true;
    // A suffix the user typed is kept, at the price that the open dialog's filter does not show
    // the file.
    QTest::newRow("another suffix") << "p1.bin" << "p1.bin" << false;
    // Only the last part of the path is searched for a suffix: the dot in "my.presets" must not
    // stop "p1" from becoming "p1.mz".
    QTest::newRow("dotted folder") << "my.presets/p1" << "my.presets/p1.mz" << true;
}

// A dialog that returns the name as typed (a platform's own may) gets the
// suffix from the program.
void TestPresets::savedNameGetsSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, listed);
    fillDistinctModel();
    QVERIFY(QDir(files->path()).mkpath(QStringLiteral("my.presets")));
    chooseForSave(pathIn(typed));
    A::ui(*window)->action_SPC->trigger();

    QCOMPARE(boxes->texts(), QStringList({"PC数据保存完成!"}));
    QCOMPARE(readFile(pathIn(stored)), buildPresetImage());
    // Where the suffix was added, nothing may be left under the name as typed, neither a second
    // copy nor an empty file.
    if (typed != stored)
        QVERIFY(!QFileInfo::exists(pathIn(typed)));
    // Applies the open dialog's "*.mz" pattern to the folder, so listed tells whether a user would
    // find the preset again.
    const QFileInfo file(pathIn(stored));
    const QStringList shown = file.dir().entryList({QStringLiteral("*.mz")}, QDir::Files);
    QCOMPARE(shown.contains(file.fileName()), listed);
}

void TestPresets::saveFailureIsReported()
{
    // A missing parent folder makes the save fail for root too, which a folder without write
    // permission would not.
    const QString path = pathIn(QStringLiteral("no such folder/a.mz"));
    chooseForSave(path);
    A::ui(*window)->action_SPC->trigger();
    QVERIFY(!QFile::exists(path));
    QCOMPARE(boxes->boxes().size(), 1);
    const MessageBoxWatcher::Box box = boxes->boxes()[0];
    QCOMPARE(box.text, QStringLiteral("数据保存中，出现未知错误!"));
    QCOMPARE(box.title, QStringLiteral("K47M-Mixer"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.hasParent);
    // The folder of a failed save holds no leftovers.
    QCOMPARE(QDir(files->path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

void TestPresets::saveTheDiskCannotTakeFails_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("over an existing preset") << true;
    QTest::newRow("as a new file") << false;
}

// The disk takes the first 1,024 bytes of the image and no more.
void TestPresets::saveTheDiskCannotTakeFails()
{
    QFETCH(bool, existing);
    const QString path = pathIn(QStringLiteral("kept.mz"));
    fillDistinctModel();
    const QByteArray good = buildPresetImage();
    if (existing)
        QVERIFY(writeFile(path, good));
    MixerModel::clear();
    // What this save tries to write must differ from the file already there; otherwise a replaced
    // file would look like an untouched one in the check below.
    QVERIFY(buildPresetImage() != good);
    chooseForSave(path);
    MessageGuard messages;
    {
        // The inner block lifts the limit before the checks run, so it bears on the save alone.
        FileSizeLimit limit(1024);
        QVERIFY(limit.isValid());
        A::ui(*window)->action_SPC->trigger();
    }

    QCOMPARE(boxes->texts(), QStringList({"数据保存中，出现未知错误!"}));
    QVERIFY(boxes->boxes()[0].hasParent);
    QCOMPARE(boxes->boxes()[0].icon, QMessageBox::Information);
    // An existing preset has to survive byte for byte, which rules out truncating it before the
    // new content is known to be complete. A new file must not appear at all, not even with the
    // 1,024 bytes that fitted.
    if (existing)
        QCOMPARE(readFile(path), good);
    else
        QVERIFY(!QFileInfo::exists(path));
    // Nothing written aside is left behind.
    const QStringList left = QDir(files->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left, existing ? QStringList{QStringLiteral("kept.mz")} : QStringList());
    // The console says what the system said.
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    // EFBIG is the error a write past the process's file size limit gives, so the match shows that
    // the limit stopped the save and no other failure. Filtering by path keeps unrelated warnings
    // out of the count.
    const QStringList warnings = messages.warnings().filter(path);
    QVERIFY2(warnings.size() == 1 && warnings[0].endsWith(reason), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestPresets::saveRefusesWhatIsNoFile_data()
{
    // kind says what makeSpecialFile() puts at target.mz; throughLink makes the save go to a link
    // z.mz that leads there, so the check must follow links.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("named pipe") << "pipe" << false;
    QTest::newRow("link to a named pipe") << "pipe" << true;
    QTest::newRow("socket") << "socket" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("link to a folder") << "folder" << true;
    QTest::newRow("link to a device node") << "device" << true;
}

// A save onto a name that leads to something other than a regular file
// fails as a save the disk cannot take, and leaves it as it was.
void TestPresets::saveRefusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    const QString target = pathIn(QStringLiteral("target.mz"));
    if (kind == QLatin1String("device") && !mayMakeDeviceNodes())
        QSKIP("only root makes device nodes");
    // A device node only ever in this test's own folder.
    const mode_t expected = makeSpecialFile(kind, target);
    // The helper returns the file type bits of what it made, such as S_IFIFO for a pipe, and 0 on
    // failure with the cause in errno.
    QVERIFY2(expected != 0, std::strerror(errno));
    const QString path = throughLink ? pathIn(QStringLiteral("z.mz")) : target;
    if (throughLink)
        QVERIFY(QFile::link(target, path));
    QCOMPARE(kindOf(target), expected);

    chooseForSave(path);
    MessageGuard messages;
    A::ui(*window)->action_SPC->trigger();

    QCOMPARE(boxes->texts(), QStringList({"数据保存中，出现未知错误!"}));
    QVERIFY(boxes->boxes()[0].hasParent);
    QCOMPARE(boxes->boxes()[0].icon, QMessageBox::Information);
    // The type is read from the target, not from the link. A save that moved a finished file over
    // the name would turn the pipe, socket or folder into a regular file.
    QCOMPARE(kindOf(target), expected);
    // The link must also still lead to the target, since replacing the link itself would leave the
    // target untouched and pass the check above.
    if (throughLink)
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    const QStringList warnings = messages.warnings().filter(QStringLiteral("preset file not saved:"));
    QVERIFY2(warnings.size() == 1 && warnings[0].contains(path) && warnings[0].endsWith(QStringLiteral("not a regular file")),
             qPrintable(messages.warnings().join(QLatin1Char('\n'))));
    // Nothing written aside is left behind.
    QStringList expectedNames{QStringLiteral("target.mz")};
    if (throughLink)
        expectedNames.append(QStringLiteral("z.mz"));
    // QDir::System is needed for pipes, sockets and device nodes, which entryList() otherwise
    // leaves out. Sorting by name puts target.mz before z.mz, the order in which expectedNames is
    // built.
    QCOMPARE(QDir(files->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             expectedNames);
}

// A link to a preset is saved through: the preset is replaced, the link stays.
void TestPresets::saveThroughLinkReplacesPreset()
{
    const QString preset = pathIn(QStringLiteral("real.mz"));
    const QString link = pathIn(QStringLiteral("z.mz"));
    // The old file has the size of an image, so only its bytes can show that it was replaced.
    QVERIFY(writeFile(preset, QByteArray(PresetImageSize, 'x')));
    QVERIFY(QFile::link(preset, link));
    fillDistinctModel();
    chooseForSave(link);
    A::ui(*window)->action_SPC->trigger();

    QCOMPARE(boxes->texts(), QStringList({"PC数据保存完成!"}));
    QCOMPARE(readFile(preset), buildPresetImage());
    // kindOf() reports the link itself here; a save that replaced the link with a file would give
    // S_IFREG.
    QCOMPARE(kindOf(link), mode_t(S_IFLNK));
    QCOMPARE(QFileInfo(link).symLinkTarget(), preset);
}

void TestPresets::cancelledDialogsDoNothing()
{
    // Qt's file dialogs return an empty string when the user cancels.
    chooseForSave(QString());
    chooseForOpen(QString());
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    startHeartbeat();
    A::ui(*window)->action_LPC->trigger();
    QCOMPARE(openCalls.size(), 1);
    QCOMPARE(openCalls[0].dir, QStringLiteral("./data"));
    // Even a cancelled dialog uses up the start folder, which is why the save dialog further down
    // is asked with an empty one.
    QVERIFY(A::dataDir(*window).isEmpty());
    QVERIFY(!A::pcLoadPending(*window));
    // Only a real upload may stop the heartbeat; after a cancelled load it has to run on.
    QVERIFY(A::heartbeat(*window)->isActive());

    A::ui(*window)->action_SPC->trigger();
    QCOMPARE(saveCalls.size(), 1);
    QCOMPARE(saveCalls[0].dir, QString());
    QCOMPARE(spy.count(), 0);
    // Gives the event loop time to show a box that was queued rather than opened at once.
    QTest::qWait(50);
    QCOMPARE(boxes->boxes().size(), 0);
}

void TestPresets::loadRefusesWrongFiles_data()
{
    QTest::addColumn<QString>("name");
    // -1: no file at all, -2: a folder, -3: a named pipe, -4: a device
    QTest::addColumn<int>("size");
    // The size must match exactly, so the first two rows sit one byte to either side of it.
    QTest::newRow("one byte short") << "short.mz" << PresetImageSize - 1;
    QTest::newRow("one byte long") << "long.mz" << PresetImageSize + 1;
    QTest::newRow("far too long") << "huge.mz" << 4 * 1024 * 1024;
    // Size 0 really creates a file, unlike -1, which creates none.
    QTest::newRow("empty") << "empty.mz" << 0;
    QTest::newRow("missing") << "gone.mz" << -1;
    QTest::newRow("folder") << "folder.mz" << -2;
    QTest::newRow("named pipe") << "fifo.mz" << -3;
    // The name is an absolute path used as it stands. Reading this device never comes to an end,
    // so a load without a bound would not return.
    QTest::newRow("device") << "/dev/zero" << -4;
}

void TestPresets::loadRefusesWrongFiles()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    // The row with -1 matches no branch below, so its path stays without a file.
    const QString path = size == -4 ? name : pathIn(name);
    // Declared out here so that the watch lasts through the load; it stays null in the rows
    // without a pipe.
    std::unique_ptr<PipeReaderWatch> pipeWatch;
    if (size >= 0) {
        QVERIFY(writeFile(path, QByteArray(size, char(0x55))));
    } else if (size == -2) {
        QVERIFY(QDir().mkpath(path));
    } else if (size == -3) {
        QCOMPARE(makeSpecialFile(QStringLiteral("pipe"), path), mode_t(S_IFIFO));
        // Unwatched, a window that opens the pipe would wait for ever.
        pipeWatch = std::make_unique<PipeReaderWatch>(path);
    }

    fillDistinctModel();
    const QByteArray before = buildPresetImage();
    // A marker that is no image: it shows whether a refused load has already overwritten the
    // stored image before finding the file wrong.
    MixerModel::presetImage = QByteArray("earlier");
    chooseForOpen(path);
    startHeartbeat();
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    MessageGuard messages;
    A::ui(*window)->action_LPC->trigger();

    if (pipeWatch)
        QVERIFY2(!pipeWatch->readerCame(), "the window opened the pipe and waited for a writer");
    QCOMPARE(boxes->boxes().size(), 1);
    const MessageBoxWatcher::Box box = boxes->boxes()[0];
    QCOMPARE(box.text, QStringLiteral("数据错误，请核对数据!"));
    QCOMPARE(box.title, QStringLiteral("K47M-Mixer"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QVERIFY(box.hasParent);
    QCOMPARE(buildPresetImage(), before);
    QCOMPARE(MixerModel::presetImage, QByteArray("earlier"));
    QCOMPARE(spy.count(), 0);
    QVERIFY(!A::pcLoadPending(*window));
    // A refused file must not cost the connection its heartbeat, so the refusal has to come before
    // the timer is stopped.
    QVERIFY(A::heartbeat(*window)->isActive());
    if (size >= 0)
        QCOMPARE(QFileInfo(path).size(), qint64(size));
    // The console names the file and the reason.
    const QStringList warnings = messages.warnings().filter(QStringLiteral("preset file not loaded:"));
    // A warning that ends with the separator would carry an empty reason. A file of the wrong size
    // causes no system error, so the program has to supply words of its own there.
    QVERIFY2(warnings.size() == 1 && warnings[0].contains(path) && !warnings[0].endsWith(QStringLiteral(" - ")),
             qPrintable(messages.warnings().join(QLatin1Char('\n'))));
}

void TestPresets::unreadableFileSaysWhy_data()
{
    QTest::addColumn<QString>("name"); // a name in the folder, or a path
    // On Linux this passes as a regular file and opens, but reading from its start fails because
    // address 0 is not mapped. It therefore tests the read step, and the other row the open step.
    QTest::newRow("read fails") << "/proc/self/mem";
    QTest::newRow("no read permission") << "locked.mz";
}

// A file that exists but cannot be read is refused, and the console warning
// says what the system said.
void TestPresets::unreadableFileSaysWhy()
{
    QFETCH(QString, name);
    const QString path = name.startsWith(QLatin1Char('/')) ? name : pathIn(name);
    if (!name.startsWith(QLatin1Char('/'))) {
        QVERIFY(writeFile(path, buildPresetImage()));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // Root can read the file whatever its permission bits say, so the row could not fail there
        // and is skipped.
        if (QFileInfo(path).isReadable())
            QSKIP("permissions do not bind this user (root)");
    }
    // Both files must count as regular, otherwise the load would be refused for their type before
    // any read error could arise.
    QVERIFY(QFileInfo(path).isFile());
    // The expected reason is fetched from the system instead of being written out, as its wording
    // depends on the platform and the locale.
    const QString why = readFailure(path);
    MessageGuard messages;
    chooseForOpen(path);
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    A::ui(*window)->action_LPC->trigger();

    QCOMPARE(boxes->texts(), QStringList({"数据错误，请核对数据!"}));
    QCOMPARE(spy.count(), 0);
    const QStringList lines = messages.warnings();
    const auto said = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
        return line.contains(QStringLiteral("preset file not loaded:")) && line.contains(path);
    });
    // The end test comes first because said may only be dereferenced when a line was found.
    QVERIFY2(said != lines.cend() && said->endsWith(why), qPrintable(lines.join(QLatin1Char('\n'))));
}

void TestPresets::loadWhileMainPageInFront()
{
    const QString path = pathIn(QStringLiteral("p.mz"));
    fillDistinctModel();
    QVERIFY(writeFile(path, buildPresetImage()));
    MixerModel::clear();
    // Channel indexes start at 0, so 9 is the tenth input. The page and the selection are set
    // before the load, which must change neither.
    window->enterInterface(9);
    MixerModel::selectedChannel = 9;
    chooseForOpen(path);
    A::ui(*window)->action_LPC->trigger();
    QCOMPARE(A::pageStack(*window)->currentWidget(), static_cast<QWidget *>(A::mainView(*window)));
    QCOMPARE(MixerModel::selectedChannel, 9);
    // fillDistinctModel() gave input 9 the fader 10 + 9 = 19. As the model was cleared since, the
    // value proves that the load went through.
    QCOMPARE(MixerModel::input[9].fader, 19);
}

void TestPresets::storeSendsFrame_data()
{
    QTest::addColumn<int>("memory");
    // Memories count from 1 and the action arrays from 0: memory 12 is action_S[11].
    QTest::newRow("1") << 1;
    QTest::newRow("7") << 7;
    QTest::newRow("12") << 12;
}

void TestPresets::storeSendsFrame()
{
    QFETCH(int, memory);
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    // Starts one below 250, the last number before the counter wraps; recallSendsFrame() covers
    // the wrap.
    setFrameSequence(249);
    A::ui(*window)->action_S[memory - 1]->trigger();
    // The memory number goes out as one byte after F3 00, so memory 7 gives the body F3 00 07.
    verifyOneFrame(spy, 250, QByteArray::fromHex("f300") + char(memory));
    QCOMPARE(boxes->boxes().size(), 1);
    QCOMPARE(boxes->boxes()[0].text, QStringLiteral("保存模式完成！"));
    QVERIFY(!boxes->boxes()[0].hasParent);
    // Storing leaves the window usable and its menu entry unchecked, while a recall disables the
    // window and keeps the entry checked.
    QVERIFY(window->isEnabled());
    QVERIFY(!A::ui(*window)->action_S[memory - 1]->isChecked());
}

void TestPresets::recallSendsFrame_data()
{
    QTest::addColumn<int>("memory");
    QTest::newRow("1") << 1;
    QTest::newRow("12") << 12;
}

void TestPresets::recallSendsFrame()
{
    QFETCH(int, memory);
    // Set by hand so that the test can see the recall clear a pending file load.
    A::setPcLoadPending(*window, true);
    startHeartbeat();
    bool heartbeatStoppedBeforeSending = false;
    bool disabledBeforeSending = false;
    // The lambda runs inside the emit and so catches the state at the moment of sending. Checked
    // after trigger(), a heartbeat stopped too late would look the same as one stopped in time.
    connect(window.get(), &MainWindow::CommunicationWrite, this, [&] {
        heartbeatStoppedBeforeSending = !A::heartbeat(*window)->isActive();
        disabledBeforeSending = !window->isEnabled();
    });
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    setFrameSequence(250);
    A::ui(*window)->action_L[memory - 1]->trigger();
    // The counter wraps from 250 to 1.
    verifyOneFrame(spy, 1, QByteArray::fromHex("f301") + char(memory));
    QVERIFY(heartbeatStoppedBeforeSending);
    QVERIFY(disabledBeforeSending);
    // The window stays disabled after the send; with no link in this test, no reply can enable it
    // again.
    QVERIFY(!window->isEnabled());
    QCOMPARE(MixerModel::currentPreset, memory);
    QVERIFY(!A::pcLoadPending(*window));
    QVERIFY(A::ui(*window)->action_L[memory - 1]->isChecked());
    QCOMPARE(boxes->texts(), QStringList({"调用模式完成！"}));
    QVERIFY(!boxes->boxes()[0].hasParent);
}

void TestPresets::nothingWithoutConnection()
{
    // Undoes the connected state from init().
    A::setConnected(*window, 0);
    chooseForSave(pathIn(QStringLiteral("a.mz")));
    chooseForOpen(pathIn(QStringLiteral("a.mz")));
    QSignalSpy spy(window.get(), &MainWindow::CommunicationWrite);
    A::ui(*window)->action_SPC->trigger();
    A::ui(*window)->action_LPC->trigger();
    A::ui(*window)->action_S[4]->trigger();
    A::ui(*window)->action_L[4]->trigger();
    // The choosers are set yet never called, so the connection is checked before a dialog opens,
    // not after a file was chosen.
    QCOMPARE(saveCalls.size(), 0);
    QCOMPARE(openCalls.size(), 0);
    QCOMPARE(spy.count(), 0);
    QVERIFY(window->isEnabled());
    QCOMPARE(MixerModel::currentPreset, 0);
    // The check mark stays with the memory last recalled (none yet).
    QCOMPARE(A::group(*window, QStringLiteral("loadGroup"))->checkedAction(),
             static_cast<QAction *>(nullptr));
    // Plays an earlier recall of memory 3, whose action has index 2. Triggering a checkable action
    // checks it by itself, so the window has to move the mark from memory 8 back to memory 3.
    MixerModel::currentPreset = 3;
    A::ui(*window)->action_L[2]->setChecked(true);
    A::ui(*window)->action_L[7]->trigger();
    QVERIFY(A::ui(*window)->action_L[2]->isChecked());
    QVERIFY(!A::ui(*window)->action_L[7]->isChecked());
    // As no dialog opened, the start folder has not been used up.
    QCOMPARE(A::dataDir(*window), QStringLiteral("./data"));
    QTest::qWait(50);
    QCOMPARE(boxes->boxes().size(), 0);
}

void TestPresets::firstDialogFindsItsFolder_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("save") << true;
    QTest::newRow("load") << false;
}

void TestPresets::firstDialogFindsItsFolder()
{
    // A fresh working folder: the dialog would offer "data" as a file name.
    QFETCH(bool, save);
    // The folder must be absent at the start; only then does dirExists below prove that the window
    // made it before opening the dialog.
    QVERIFY(!QFileInfo::exists(QStringLiteral("data")));
    chooseForSave(QString());
    chooseForOpen(QString());
    (save ? A::ui(*window)->action_SPC : A::ui(*window)->action_LPC)->trigger();
    const QList<ChooserCall> &calls = save ? saveCalls : openCalls;
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].dir, QStringLiteral("./data"));
    QVERIFY(calls[0].dirExists);
}

void TestPresets::uploadReachesMixer()
{
    // Opens the link by signal instead of the connect action, so the window does not go through
    // its usual connect steps; the connected state is set by hand further down.
    emit window->Init(QStringLiteral("127.0.0.1"), int(fake->tcpPort()));
    QTRY_VERIFY(fake->hasClient());
    fillDistinctModel();
    const QByteArray image = buildPresetImage();
    const QString path = pathIn(QStringLiteral("u.mz"));
    QVERIFY(writeFile(path, image));
    // Cleared so that the uploaded values must come from the file and not from what the model
    // still held.
    MixerModel::clear();
    A::setConnected(*window, 1);
    chooseForOpen(path);
    A::ui(*window)->action_LPC->trigger();
    const QByteArray body = QByteArray::fromHex("f200") + image;
    // The frame travels through a real socket, so the test waits for its arrival. One or more
    // copies will do here; loadUnderEndingConnection() asks for exactly one.
    QTRY_VERIFY_WITH_TIMEOUT(fake->countBody(body) >= 1, 5000);
}

QByteArray TestPresets::presetAgainstMixer(const QString &path, int channel, int inFile, int inMixer)
{
    // File and dump are both built from the same static model, one after the other, so they differ
    // in this one fader. The model is left with the mixer's value. Call it before connecting, so
    // that the fake mixer already has this dump to give.
    MixerModel::input[channel].fader = inFile;
    const QByteArray image = buildPresetImage();
    if (!writeFile(path, image))
        return QByteArray();
    MixerModel::input[channel].fader = inMixer;
    fake->setStateDump(buildStateDump());
    return image;
}

bool TestPresets::connectForReal()
{
    // init() set the window connected without a link.
    A::setConnected(*window, 0);
    return connectLive(*fake);
}

QLabel *TestPresets::overviewFaderLabel(int channel) const
{
    // The labels count from 1 and the model from 0: label_CH3 shows input[2]. findChild() gives
    // null when no label has the name, so callers check the pointer first.
    return A::selectView(*window)->findChild<QLabel *>(QStringLiteral("label_CH%1").arg(channel));
}

void TestPresets::loadUnderEndingConnection_data()
{
    // The enum travels as an int, a type QTest can store in a column without a metatype
    // declaration.
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("endText");
    // What the checks below see of a load that goes through.
    QTest::newRow("connection stands") << int(Stands) << QString();
    QTest::newRow("mixer drops the link") << int(LinkDropped) << QStringLiteral("网络连接断开 !");
    QTest::newRow("mixer silent until the time-out") << int(MixerSilent) << connectiontest::TimeoutText;
}

// The connection ends while the open dialog is up, and its end is shown over
// the dialog: the file then chosen reaches neither the pages nor the mixer,
// no success is reported, and the next connect starts afresh.
void TestPresets::loadUnderEndingConnection()
{
    QFETCH(int, end);
    QFETCH(QString, endText);
    // The file holds CH1 at -40.0dB, the mixer 0dB.
    const QString path = pathIn(QStringLiteral("other.mz"));
    const QByteArray image = presetAgainstMixer(path, 0, 60, 190);
    QVERIFY(!image.isEmpty());
    fake->setRestartsDsp(true);
    QVERIFY(connectForReal());
    QLabel *ch1 = overviewFaderLabel(1);
    QVERIFY(ch1);
    // The mixer's 190 shows as 0dB, the file's 60 as -40.0dB. This starting point makes a later
    // change of the label attributable to the load.
    QCOMPARE(ch1->text(), QStringLiteral("0dB"));
    const QByteArray modelBefore = testsupport::modelBytes();
    const QByteArray imageBefore = MixerModel::presetImage;

    bool endShown = false;
    // Runs nested inside trigger() below, so the connection ends while the window is still waiting
    // for a path. Capturing by reference works because trigger() returns before these locals go
    // away.
    A::setOpenChooser(*window, [&](QWidget *, const QString &, const QString &, const QString &) {
        if (end == Stands)
            return path;
        // A hang-up closes the link at once. Silence leaves it open, so the window notices only
        // when a heartbeat goes unanswered, which is what EndWaitMs allows for.
        if (end == LinkDropped)
            fake->hangUp();
        else
            fake->setFaults(FakeMixer::Silence);
        // Waits with the event loop running until a box is up and the window counts as
        // disconnected. The result is kept for a check outside, since QVERIFY returns without a
        // value and cannot stand in a function that returns a path.
        endShown = QTest::qWaitFor([&] { return !boxes->boxes().isEmpty() && !TestMainWindow::connected(*window); },
                                   EndWaitMs);
        return path;
    });
    QSignalSpy sent(window.get(), &MainWindow::CommunicationWrite);
    A::ui(*window)->action_LPC->trigger();

    if (end == Stands) {
        QCOMPARE(boxes->texts(), QStringList{"调用数据完成！"});
        QCOMPARE(ch1->text(), QStringLiteral("-40.0dB"));
        QCOMPARE(MixerModel::input[0].fader, 60);
        QCOMPARE(uploadsIn(sent), 1);
        QTRY_COMPARE(fake->countBody(hex("F200") + image), 1);
        return;
    }
    QVERIFY2(endShown, qPrintable(boxes->texts().join(QLatin1String(" | "))));
    // The notice about the end must be the only box: neither a success notice nor an error about
    // the file may follow the choice.
    QCOMPARE(boxes->texts(), QStringList{endText});
    checkIdle();
    QCOMPARE(ch1->text(), QStringLiteral("0dB"));
    QCOMPARE(MixerModel::input[0].fader, 190);
    QVERIFY(testsupport::modelBytes() == modelBefore);
    QCOMPARE(MixerModel::presetImage, imageBefore);
    QVERIFY(!A::pcLoadPending(*window));
    // Checked on both sides: the window emitted no upload, and the mixer received none.
    QCOMPARE(uploadsIn(sent), 0);
    QCOMPARE(bodiesStartingWith(*fake, hex("F200")), 0);

    // The mixer has to answer again and must have let go of the old client before the reconnect,
    // or the new connection would meet what is left of the old one.
    fake->setFaults(FakeMixer::NoFault);
    QTRY_VERIFY(!fake->hasClient());
    checkCleanReconnect(*fake);
}

// The mixer refuses an upload (F1 F2 7E) and restarts its DSP of its own:
// its ready report asks for the dump, and the pages show the mixer's state,
// not the file's.
void TestPresets::refusedUploadGivesMixerState()
{
    // The file holds fader 3 at 111, the mixer 150.
    const QString path = pathIn(QStringLiteral("refused.mz"));
    const QByteArray image = presetAgainstMixer(path, 2, 111, 150);
    QVERIFY(!image.isEmpty());
    QVERIFY(connectForReal());
    QLabel *ch3 = overviewFaderLabel(3);
    QVERIFY(ch3);
    QCOMPARE(ch3->text(), QStringLiteral("-7.0 dB"));
    // Drops what the connect itself put on record, so that the counts below cover the load and
    // what follows it.
    fake->clearRecord();
    // Any body that starts with F2 00 now gets the refusal as its answer.
    fake->setReply(hex("F200"), {hex("F1F27E")});
    chooseForOpen(path);
    A::ui(*window)->action_LPC->trigger();

    // The notice and the mixer's refusal come in either order.
    QVERIFY(boxes->waitForBoxes(2));
    QStringList shown = boxes->texts();
    shown.sort();
    QStringList expected{"调用数据完成！", "数据更新异常!"};
    expected.sort();
    QCOMPARE(shown, expected);
    QCOMPARE(fake->countBody(hex("F200") + image), 1);
    // The refusal alone does not bring the old value back: the page shows the file's 111 as
    // -19.6dB until the mixer's dump arrives.
    QCOMPARE(ch3->text(), QStringLiteral("-19.6dB"));

    // F1 00 00 reports the start of the DSP restart and F1 00 7F its end. The dump request FF F2
    // 00 may go out only after the second, hence the count of 0 in between.
    fake->sendFrame(hex("F10000"));
    QTRY_VERIFY(TestMainWindow::dspInitialising(*window));
    QCOMPARE(fake->countBody(hex("FFF200")), 0);
    fake->sendFrame(hex("F1007F"));
    QTRY_COMPARE(fake->countBody(hex("FFF200")), 1);
    QTRY_COMPARE(ch3->text(), QStringLiteral("-7.0 dB"));
    QCOMPARE(MixerModel::input[2].fader, 150);
    QTRY_COMPARE(fake->countBody(hex("F57F")), 1);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlayShown());
    QCOMPARE(TestMainWindow::connected(*window), 1);
    // Still the two boxes from before: the recovery runs without another notice.
    QCOMPARE(boxes->texts().size(), 2);
}

void TestPresets::textsInEnglish()
{
    QTranslator translator;
    QVERIFY(loadLanguageCatalogue(translator, LanguageEnglish));
    QApplication::installTranslator(&translator);
    const QString good = pathIn(QStringLiteral("good.mz"));
    const QString bad = pathIn(QStringLiteral("bad.mz"));
    // Ten bytes are no valid image size, so this file brings up the error text.
    QVERIFY(writeFile(bad, QByteArray(10, 'x')));
    // The save has to come first because it creates the file that the last load reads. The order
    // of the actions is also the order of the texts expected below.
    chooseForSave(good);
    A::ui(*window)->action_SPC->trigger();
    chooseForOpen(bad);
    A::ui(*window)->action_LPC->trigger();
    chooseForOpen(good);
    A::ui(*window)->action_LPC->trigger();
    A::ui(*window)->action_S[0]->trigger();
    A::ui(*window)->action_L[0]->trigger();
    // Removed before the checks, since a failing check leaves the function at once.
    QApplication::removeTranslator(&translator);

    // value(0) gives an empty entry when no dialog was opened, so a missing call shows as a failed
    // comparison instead of an access outside the list.
    QCOMPARE(saveCalls.value(0).caption, QStringLiteral("Save data"));
    QCOMPARE(openCalls.value(0).caption, QStringLiteral("Open data"));
    // The filter has no catalogue entry: the same in both languages.
    QCOMPARE(openCalls.value(0).filter, QStringLiteral("Morva Files(*.mz)"));
    // One text for each action: save, refused load, load, store, recall. The file load and the
    // recall have different notices in Chinese but the same one in English.
    QCOMPARE(boxes->texts(),
             QStringList({"Data saved successfully!\n\n", "Data error, please check the data!",
                          "Loading successful!", "Save Mode Successful!", "Loading successful!"}));
}

K47M_TEST_MAIN(TestPresets)
#include "tst_presets.moc"

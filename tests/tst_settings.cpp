/*
 * Checks, against real files on disk, how single values are read from and written to the INI
 * settings file, and which texts the compiled translation catalogues give. The case functions
 * share only the temporary working directory, and their data functions supply the rows they run
 * on. A file case first puts the settings path into some state (missing, damaged, linked,
 * oversized or locked), then calls readIniValue and writeIniValue. Afterwards it compares the
 * returned flag, the value, the captured warnings and what is left on disk. The catalogue cases
 * need no settings file, as they load their translators straight from the program.
 */
#include "app/Language.h"
#include "app/Settings.h"
#include "support/FileSizeLimit.h"
#include "support/MessageGuard.h"
#include "support/NotIniFiles.h"
#include "support/NonRegularFiles.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

// Every case runs in its own empty working directory, so the relative
// settings path points into it.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test calls a slot ending in _data before the slot of the same name and runs that one once
    // for each row. The column names given there must match the QFETCH names and types.
    void roundTrip_data();
    void roundTrip();
    void laterWriteKeepsOtherKeys();
    void missingFileReadsEmpty();
    void emptyPathOrKey_data();
    void emptyPathOrKey();
    void unwritableFileReportsFailure_data();
    void unwritableFileReportsFailure();
    void readOnlyFileReportsFailure();
    void notIniFileIsRewritten_data();
    void notIniFileIsRewritten();
    void notIniFileWriteThatFails_data();
    void notIniFileWriteThatFails();
    void handWrittenValues_data();
    void handWrittenValues();
    void notRegularFileIsLeftAlone_data();
    void notRegularFileIsLeftAlone();
    void danglingLinkIsWrittenThrough_data();
    void danglingLinkIsWrittenThrough();
    void tooLargeFileIsLeftAlone_data();
    void tooLargeFileIsLeftAlone();
    void byteOrderMarkIsRead_data();
    void byteOrderMarkIsRead();

    void storedLanguage_data();
    void storedLanguage();
    void catalogueOfLanguage_data();
    void catalogueOfLanguage();
    void catalogueTexts_data();
    void catalogueTexts();

private:
    // The path is relative, so it means a different file after each change of working directory.
    // Link targets and expected warnings need the absolute form instead.
    static QString settingsPath() { return QString::fromLatin1(SettingsFilePath); }
    // Gives an empty array both for an empty file and for one that cannot be opened, so a
    // comparison with non-empty content also proves that the file was readable.
    static QByteArray fileContent(const QString &path);
    // Replaces the whole settings file with raw bytes without going through QSettings, which is
    // how the cases plant content that the program would not write itself.
    static bool writeContent(const QByteArray &content);
    // The warnings that name the settings file and say what failed.
    static QStringList warningsOn(const MessageGuard &messages, const QString &what);

    // Owns the directory of the current case; resetting it deletes the directory with everything
    // in it.
    std::unique_ptr<QTemporaryDir> dir;
    QString previousDir;
};

// Runs before each data row, not just once for each function, so no row sees files left by the row
// before.
void TestSettings::init()
{
    // Has to be taken before setCurrent below, or cleanup would go back to the temporary directory
    // itself.
    previousDir = QDir::currentPath();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir::setCurrent(dir->path()));
}

// Runs after each row, also when a check failed or the row was skipped.
void TestSettings::cleanup()
{
    // The process leaves the directory before it is deleted; some systems refuse to remove a
    // directory that is still the current one.
    QDir::setCurrent(previousDir);
    dir.reset();
}

QByteArray TestSettings::fileContent(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool TestSettings::writeContent(const QByteArray &content)
{
    // Constructing the QFile touches nothing on disk, so it may come before the folder exists. The
    // && chain below makes the folder first and opens, truncating, only if that worked.
    QFile file(settingsPath());
    return QDir().mkpath(QStringLiteral("translations")) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size();
}

QStringList TestSettings::warningsOn(const MessageGuard &messages, const QString &what)
{
    // Warnings are matched by absolute path, resolved against the current directory, so this must
    // be called while the case is still in its own directory.
    const QString file = QFileInfo(settingsPath()).absoluteFilePath();
    QStringList found;
    for (const QString &line : messages.warnings()) {
        // Both parts must be in the same line, so a warning about another file, or one of the
        // other kind, does not count.
        if (line.contains(file) && line.contains(what))
            found.append(line);
    }
    return found;
}

void TestSettings::roundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("language") << "language" << "1" << QByteArray("language=1");
    QTest::newRow("IP") << "IP" << "192.168.1.20" << QByteArray("IP=192.168.1.20");
    QTest::newRow("PORT") << "PORT" << "8080" << QByteArray("PORT=8080");
    QTest::newRow("empty value") << "PORT" << "" << QByteArray("PORT=");
    // QSettings takes an unquoted comma as a list separator. The text 1,2 must therefore be stored
    // in quotes to come back as one string.
    QTest::newRow("comma stays text") << "IP" << "1,2" << QByteArray("IP=\"1,2\"");
}

void TestSettings::roundTrip()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, line);

    // The folder is created along with the file.
    QVERIFY(!QFile::exists(QStringLiteral("translations")));
    QVERIFY(writeIniValue(settingsPath(), key, value));

    // Starting from a value that no row uses shows that the call really sets its output. The other
    // cases use "stale" for the same purpose.
    QString read = QStringLiteral("stale");
    QVERIFY(readIniValue(settingsPath(), key, read));
    QCOMPARE(read, value);

    const QList<QByteArray> lines = fileContent(settingsPath()).split('\n');
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first().trimmed(), QByteArray("[config]"));
    // Splitting at the line feed leaves a carriage return at the end of each line on systems that
    // write CR LF, so both forms are accepted. The file content is the failure message.
    QVERIFY2(lines.contains(line) || lines.contains(line + '\r'), fileContent(settingsPath()));
}

void TestSettings::laterWriteKeepsOtherKeys()
{
    QVERIFY(writeIniValue(settingsPath(), QStringLiteral("IP"), QStringLiteral("10.0.0.2")));
    QVERIFY(writeIniValue(settingsPath(), QStringLiteral("PORT"), QStringLiteral("9000")));
    QVERIFY(writeIniValue(settingsPath(), QStringLiteral("IP"), QStringLiteral("10.0.0.3")));

    QString ip;
    QString port;
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), ip));
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("PORT"), port));
    QCOMPARE(ip, QStringLiteral("10.0.0.3"));
    QCOMPARE(port, QStringLiteral("9000"));
}

// A missing file counts as a successful reading with an empty result, so callers can tell "nothing
// stored" from a failed call by the returned flag.
void TestSettings::missingFileReadsEmpty()
{
    for (const char *key : {"language", "IP", "PORT"}) {
        QString out = QStringLiteral("stale");
        QVERIFY(readIniValue(settingsPath(), QString::fromLatin1(key), out));
        QCOMPARE(out, QString());
    }
    // Reading never creates the file.
    QVERIFY(!QFile::exists(settingsPath()));
}

void TestSettings::emptyPathOrKey_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");

    QTest::newRow("empty key") << settingsPath() << QString();
    QTest::newRow("empty path") << QString() << QStringLiteral("IP");
    QTest::newRow("both empty") << QString() << QString();
}

void TestSettings::emptyPathOrKey()
{
    QFETCH(QString, path);
    QFETCH(QString, key);

    // With an empty key the path is still the real settings file, so the check below shows that
    // the refusal comes before anything is created.
    QVERIFY(!writeIniValue(path, key, QStringLiteral("1")));
    QVERIFY(!QFile::exists(settingsPath()));

    // A valid file with an IP value is made first, so the reading below fails because of the empty
    // argument and not because there is nothing to read. The output is cleared even when the call
    // returns false.
    QVERIFY(writeIniValue(settingsPath(), QStringLiteral("IP"), QStringLiteral("10.0.0.1")));
    QString out = QStringLiteral("stale");
    QVERIFY(!readIniValue(path, key, out));
    QCOMPARE(out, QString());
}

void TestSettings::unwritableFileReportsFailure_data()
{
    // Two ways to block the path: a plain file where the folder should be, so the folder cannot be
    // made, or a folder under the file's own name, so the file cannot be opened.
    QTest::addColumn<bool>("folderIsFile");

    QTest::newRow("translations is a file") << true;
    QTest::newRow("user.ini is a folder") << false;
}

void TestSettings::unwritableFileReportsFailure()
{
    QFETCH(bool, folderIsFile);

    if (folderIsFile) {
        QFile blocker(QStringLiteral("translations"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(settingsPath()));
    }
    // Made after the obstacle is in place and kept for the rest of the case, so warnings of the
    // write and of the later reading are collected in one place and told apart by their text.
    MessageGuard messages;
    QVERIFY(!writeIniValue(settingsPath(), QStringLiteral("language"), QStringLiteral("1")));
    // The console names the file and the reason.
    const QStringList notWritten = warningsOn(messages, QStringLiteral("not written:"));
    QCOMPARE(notWritten.size(), 1);
    // Takes what follows the last " - " in the warning. A line that ends with the separator gives
    // an empty part here, which the next check rejects.
    const QString reason = notWritten.first().section(QStringLiteral(" - "), -1);
    QVERIFY2(!reason.isEmpty() && !notWritten.first().endsWith(QStringLiteral(" - ")), qPrintable(notWritten.first()));

    // Even where the path is blocked, the reading returns true with an empty value; only the
    // warnings show the difference between the two rows.
    QString out = QStringLiteral("stale");
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("language"), out));
    QCOMPARE(out, QString());
    // A folder of the file's name cannot be read; a missing file is no error.
    QFile folder(settingsPath());
    const QStringList notRead = warningsOn(messages, QStringLiteral("not read:"));
    if (folderIsFile) {
        QCOMPARE(notRead, QStringList());
    } else {
        // The open must fail before errorString() is used below, because that attempt is what
        // fills in the system's reason that the warning has to end with.
        QVERIFY(!folder.open(QIODevice::ReadOnly));
        QVERIFY(!notRead.isEmpty());
        for (const QString &line : notRead)
            QVERIFY2(line.endsWith(folder.errorString()), qPrintable(line));
    }
}

void TestSettings::readOnlyFileReportsFailure()
{
    QVERIFY(writeIniValue(settingsPath(), QStringLiteral("language"), QStringLiteral("0")));
    QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::ReadUser));
    // The folder is locked as well as the file, because a writable folder would still allow a new
    // file to be put in the old one's place.
    QVERIFY(QFile::setPermissions(QStringLiteral("translations"),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser));
    // Root can write despite the permission bits, and then the write below would succeed. The row
    // is skipped in that case, after the folder is made writable again so that cleanup can empty
    // it.
    const bool writable = QFileInfo(settingsPath()).isWritable();
    if (writable) {
        QFile::setPermissions(QStringLiteral("translations"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("permissions do not bind this user (root)");
    }

    QVERIFY(!writeIniValue(settingsPath(), QStringLiteral("language"), QStringLiteral("1")));
    // The refused write must leave the stored 0 both on disk and in what a later reading returns.
    QString out;
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("language"), out));
    QCOMPARE(out, QStringLiteral("0"));
    // Deleting a file needs write permission on its folder, so without this the temporary
    // directory could not be removed.
    QFile::setPermissions(QStringLiteral("translations"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestSettings::notIniFileIsRewritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("flaggedAtOnce");
    QTest::addColumn<bool>("readFirst");
    // Each content gives two rows, one per order of calls, because the first call to meet the bad
    // content may be a reading or a write.
    for (const NotIniFile &file : notIniFiles()) {
        QTest::addRow("%s, read first", file.name) << file.bytes << file.flaggedAtOnce << true;
        QTest::addRow("%s, written first", file.name) << file.bytes << file.flaggedAtOnce << false;
    }
}

// A file that is not an INI file is named once as not read, as start-up
// meets it (the address read, the default written, the port read and
// written) or as the network dialog's Ok does (written first). Each write
// replaces the file with one that holds the value, and says it succeeded.
void TestSettings::notIniFileIsRewritten()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, flaggedAtOnce);
    QFETCH(bool, readFirst);
    // What Qt makes of the content right after reading it, shown on a copy:
    // the settings file itself must reach the program unread.
    {
        // The inner block closes, and so flushes, the copy before QSettings opens it below.
        QFile probe(QStringLiteral("probe.ini"));
        QVERIFY(probe.open(QIODevice::WriteOnly) && probe.write(content) == content.size());
    }
    const QSettings probe(QStringLiteral("probe.ini"), QSettings::IniFormat);
    // Checks the table itself: flaggedAtOnce says whether QSettings reports a format error as soon
    // as it is constructed. The results expected further down are the same for either value.
    QCOMPARE(probe.status() == QSettings::FormatError, flaggedAtOnce);
    QVERIFY(writeContent(content));

    MessageGuard messages;
    QString out = QStringLiteral("stale");
    if (readFirst) {
        QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
        QCOMPARE(out, QString());
    }
    QVERIFY(writeIniValue(settingsPath(), QStringLiteral("IP"), QStringLiteral("10.0.0.9")));
    // IP has just been written, so the file is valid by now; PORT reads empty because the old
    // content held no such value.
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("PORT"), out));
    QCOMPARE(out, QString());
    QVERIFY(writeIniValue(settingsPath(), QStringLiteral("PORT"), QStringLiteral("8080")));

    // The group header has to be the very first bytes, which shows that nothing of the old content
    // was kept in front of it.
    QVERIFY2(fileContent(settingsPath()).startsWith("[config]"), fileContent(settingsPath()));
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
    QCOMPARE(out, QStringLiteral("10.0.0.9"));
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("PORT"), out));
    QCOMPARE(out, QStringLiteral("8080"));
    QCOMPARE(warningsOn(messages, QStringLiteral("not written:")), QStringList());
    const QStringList notRead = warningsOn(messages, QStringLiteral("not read:"));
    // One warning for the whole sequence of two writes and three or four readings: it must neither
    // repeat with each call nor be lost when the write comes first.
    QCOMPARE(notRead.size(), 1);
    QVERIFY2(notRead.first().endsWith(QStringLiteral("not in INI format")), qPrintable(notRead.first()));
}

void TestSettings::notIniFileWriteThatFails_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readOnly"); // else the disk takes no more
    for (const NotIniFile &file : notIniFiles()) {
        QTest::addRow("%s, disk full", file.name) << file.bytes << false;
        QTest::addRow("%s, read-only folder", file.name) << file.bytes << true;
    }
}

// Over a file that is not INI, a write that does not land still fails, and
// leaves the file as it was.
void TestSettings::notIniFileWriteThatFails()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readOnly);
    QVERIFY(writeContent(content));
    // Execute permission is needed besides write, since entries of a folder cannot be reached
    // without it.
    const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (readOnly) {
        QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(QStringLiteral("translations"), QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(settingsPath()).isWritable()) {
            QFile::setPermissions(QStringLiteral("translations"), writable);
            QSKIP("permissions do not bind this user (root)");
        }
    }
    MessageGuard messages;
    // Starts as true, the value that fails the check below, so only the result of the write can
    // make the case pass.
    bool written = true;
    {
        // The limit must last for the write alone, so it is released at the end of this block,
        // before the checks and the later readings.
        std::unique_ptr<FileSizeLimit> limit;
        if (!readOnly) {
            // Four bytes are too few for any valid result, as the header [config] alone takes
            // eight.
            limit = std::make_unique<FileSizeLimit>(4);
            QVERIFY(limit->isValid());
        }
        written = writeIniValue(settingsPath(), QStringLiteral("IP"), QStringLiteral("10.0.0.9"));
    }
    // Restored before the checks, not after them: a failing QVERIFY returns at once and would
    // leave a folder that cleanup cannot empty. In the disk-full rows this changes nothing that
    // matters.
    QFile::setPermissions(QStringLiteral("translations"), writable);
    QVERIFY(!written);
    QCOMPARE(fileContent(settingsPath()), content);
    QCOMPARE(warningsOn(messages, QStringLiteral("not written:")).size(), 1);
    // Nor does a later reading find the value that was not written, or
    // write it.
    QString out = QStringLiteral("stale");
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
    QCOMPARE(out, QString());
    QCOMPARE(fileContent(settingsPath()), content);
    // The content is named once; the failed write is no failed read.
    const QStringList notRead = warningsOn(messages, QStringLiteral("not read:"));
    // The content is met by the failed write and again by the reading, yet it may be named only
    // once in all.
    QCOMPARE(notRead.size(), 1);
    QVERIFY2(notRead.first().endsWith(QStringLiteral("not in INI format")), qPrintable(notRead.first()));
}

void TestSettings::handWrittenValues_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("value");
    QTest::newRow("quoted blanks") << QByteArray("IP=\" 127.0.0.1 \"") << " 127.0.0.1 ";
    QTest::newRow("blank inside") << QByteArray("IP=127.0. 0.1") << "127.0. 0.1";
    QTest::newRow("comma") << QByteArray("IP=127.0.0.1,5") << "127.0.0.1,5";
    // Qt splits an unquoted value at its commas and drops the blanks before an item, so "1, 2,3"
    // arrives as the items 1, 2 and 3. Joined again they give "1,2,3", without the blank.
    QTest::newRow("commas and blanks") << QByteArray("IP=1, 2,3") << "1,2,3";
    // Splits into two empty items, which joined by a comma give back the comma, so the value does
    // not pass for a missing one.
    QTest::newRow("comma only") << QByteArray("IP=,") << ",";
}

// Values as an editor or a script leaves them read as text; none reads as
// missing.
void TestSettings::handWrittenValues()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, value);
    // The header is needed because the keys are looked up in the group config.
    QVERIFY(writeContent("[config]\n" + line + '\n'));
    MessageGuard messages;
    QString out;
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
    QCOMPARE(out, value);
    QCOMPARE(messages.warnings(), QStringList());
}

void TestSettings::notRegularFileIsLeftAlone_data()
{
    // Column kind chooses how the obstacle is built, throughLink puts one more symbolic link in
    // front of it, and reason is the exact end expected of each warning.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason");
    const QString notRegular = QStringLiteral("not a regular file");
    const QString loop = QStringLiteral("a loop of symbolic links");
    QTest::newRow("named pipe") << "pipe" << false << notRegular;
    QTest::newRow("link to a named pipe") << "pipe" << true << notRegular;
    QTest::newRow("socket") << "socket" << false << notRegular;
    QTest::newRow("device node") << "device" << false << notRegular;
    QTest::newRow("link to a device node") << "device" << true << notRegular;
    QTest::newRow("link loop") << "loop" << false << loop;
    QTest::newRow("link to itself") << "self" << false << loop;
    QTest::newRow("link to a link loop") << "loop" << true << loop;
    QTest::newRow("41 links to a file") << "chain" << false << loop;
}

// Neither read nor written: nothing waits on a pipe, a link to a device
// stays a link, a loop of links stays a loop (a dangling link is written
// through, below). The file is named once as not read; each write fails
// with its own warning.
void TestSettings::notRegularFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    QVERIFY(QDir().mkpath(QStringLiteral("translations")));
    // A relative link target is resolved from the folder of the link, here translations, and not
    // from the working directory. The target beside that folder is therefore given as an absolute
    // path.
    const QString target = throughLink ? QDir::current().absoluteFilePath(QStringLiteral("target")) : settingsPath();
    if (kind == QLatin1String("device") && !mayMakeDeviceNodes())
        QSKIP("only root makes device nodes");
    // The type the target must still have at the end. It stays a link for loops and chains; the
    // special files replace it with their own type below.
    mode_t expected = S_IFLNK;
    const QFileInfo at(target);
    if (kind == QLatin1String("loop")) {
        // Two names that point at each other, the second being the first with a 2 appended.
        QVERIFY(makeLinkLoop(at.path(), {at.fileName(), at.fileName() + QLatin1Char('2')}));
    } else if (kind == QLatin1String("self")) {
        QVERIFY(makeLinkLoop(at.path(), {at.fileName()}));
    } else if (kind == QLatin1String("chain")) {
        // One link more than the system follows, to a real settings file.
        QVERIFY(writeContent("[config]\nIP=10.0.0.5\n"));
        // The real file becomes link41, the end of the chain. The loop then makes link40 pointing
        // to link41, and so on down to link1, and last the settings path pointing to link1. With n
        // from 40 to 0 that is 41 links.
        QVERIFY(QFile::rename(settingsPath(), QStringLiteral("translations/link41")));
        for (int n = 40; n >= 0; --n) {
            const QString link = n == 0 ? settingsPath() : QStringLiteral("translations/link%1").arg(n);
            QVERIFY(QFile::link(QStringLiteral("link%1").arg(n + 1), link));
        }
    } else {
        // A result of zero means that the file could not be made, and errno then holds the reason.
        expected = makeSpecialFile(kind, target);
        QVERIFY2(expected != 0, std::strerror(errno));
    }
    // Unwatched, a reading that opened the pipe would wait for ever.
    std::unique_ptr<PipeReaderWatch> pipeWatch;
    if (expected == S_IFIFO)
        pipeWatch = std::make_unique<PipeReaderWatch>(target);
    if (throughLink)
        QVERIFY(QFile::link(target, settingsPath()));
    // Taken after the last step of the setup, so any difference at the end comes from the calls
    // under test.
    const QStringList before = folderState(QStringLiteral("translations")) + folderState(QStringLiteral("."));

    MessageGuard messages;
    for (const char *key : {"IP", "PORT", "language"}) {
        QString out = QStringLiteral("stale");
        QVERIFY(readIniValue(settingsPath(), QString::fromLatin1(key), out));
        QCOMPARE(out, QString());
    }
    QVERIFY(!writeIniValue(settingsPath(), QStringLiteral("IP"), QStringLiteral("10.0.0.9")));
    QVERIFY(!writeIniValue(settingsPath(), QStringLiteral("language"), QStringLiteral("1")));
    // A reading after the refused writes shows that their values were not kept in memory and
    // handed out as if stored.
    QString out;
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
    QCOMPARE(out, QString());

    // Compares the target itself. The settings path may be a link to it, and the next check covers
    // that link on its own.
    QCOMPARE(kindOf(target), expected);
    if (throughLink)
        QCOMPARE(QFileInfo(settingsPath()).symLinkTarget(), target);
    if (pipeWatch)
        QVERIFY(!pipeWatch->readerCame());
    const QStringList notRead = warningsOn(messages, QStringLiteral("not read:"));
    QCOMPARE(notRead.size(), 1);
    QVERIFY2(notRead.first().endsWith(QStringLiteral("not read: ") + reason), qPrintable(notRead.first()));
    const QStringList notWritten = warningsOn(messages, QStringLiteral("not written:"));
    // One warning for each of the two writes, while the four readings together gave only one.
    QCOMPARE(notWritten.size(), 2);
    for (const QString &line : notWritten)
        QVERIFY2(line.endsWith(QStringLiteral(" - ") + reason), qPrintable(line));
    // Nothing made beside it, no lock file either, and every link as it was.
    QCOMPARE(folderState(QStringLiteral("translations")) + folderState(QStringLiteral(".")), before);
}

void TestSettings::danglingLinkIsWrittenThrough_data()
{
    QTest::addColumn<int>("links");
    QTest::newRow("one link") << 1;
    QTest::newRow("40 links, as many as the system follows") << 40;
}

// A link to a file yet to be made reads as a missing file; the write makes
// the file it names and the link stays.
void TestSettings::danglingLinkIsWrittenThrough()
{
    QFETCH(int, links);
    QVERIFY(QDir().mkpath(QStringLiteral("translations")));
    // Builds the chain from its far end. With 40 links, link39 points to made.ini, link38 to
    // link39, and so on until the settings path points to link1; with one link the settings path
    // points to made.ini directly. The names are relative, so they resolve inside translations.
    for (int n = links - 1; n >= 0; --n) {
        const QString link = n == 0 ? settingsPath() : QStringLiteral("translations/link%1").arg(n);
        QVERIFY(QFile::link(n == links - 1 ? QStringLiteral("made.ini") : QStringLiteral("link%1").arg(n + 1), link));
    }
    MessageGuard messages;
    QString out = QStringLiteral("stale");
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
    QCOMPARE(out, QString());
    QVERIFY(writeIniValue(settingsPath(), QStringLiteral("IP"), QStringLiteral("10.0.0.9")));
    // Reads back through the same chain, so the write and the reading must agree on the file at
    // its end.
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
    QCOMPARE(out, QStringLiteral("10.0.0.9"));
    // The settings path must still be a link here; a write that replaced it with a new file would
    // make it a regular one.
    QCOMPARE(kindOf(settingsPath()), mode_t(S_IFLNK));
    QCOMPARE(kindOf(QStringLiteral("translations/made.ini")), mode_t(S_IFREG));
    QVERIFY(fileContent(QStringLiteral("translations/made.ini")).startsWith("[config]"));
    QCOMPARE(messages.warnings(), QStringList());
}

void TestSettings::tooLargeFileIsLeftAlone_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("refused");
    // The bound itself is still accepted; refusal starts one byte above it.
    QTest::newRow("at the bound") << MaxSettingsFileSize << false << false;
    QTest::newRow("one byte over the bound") << MaxSettingsFileSize + 1 << false << true;
    // The LL suffix makes the product 64 bits wide: 3221225472 does not fit into a 32-bit int.
    QTest::newRow("3 GB, sparse") << 3LL * 1024 * 1024 * 1024 << false << true;
    QTest::newRow("link to a 3 GB file") << 3LL * 1024 * 1024 * 1024 << true << true;
}

// A file far larger than any settings file is named once as too large and
// neither read nor written: the keys it holds read as missing, each write
// fails with its own warning, and the file stays as it was. Up to the bound
// it is read as any other file.
void TestSettings::tooLargeFileIsLeftAlone()
{
    QFETCH(qint64, size);
    QFETCH(bool, throughLink);
    QFETCH(bool, refused);
    QVERIFY(QDir().mkpath(QStringLiteral("translations")));
    const QString file = throughLink ? QStringLiteral("big.ini") : settingsPath();
    // Settings, then a comment up to the bound, then a hole.
    QByteArray head("[config]\nIP=10.0.0.5\nlanguage=1\n;");
    // The last byte of the head is the line feed, hence the minus one. At the bound the head fills
    // the whole file; in the larger rows it is one byte longer than the bound and the rest of the
    // file is a hole. The keys stand at the start, so a reading cut off at the bound would find
    // them and fail the case.
    const qint64 filled = qMin(size, MaxSettingsFileSize + 1) - 1;
    head += QByteArray(int(filled - head.size()), 'x') + '\n';
    QVERIFY(makeSparseFile(file, head, size));
    if (throughLink)
        QVERIFY(QFile::link(QDir::current().absoluteFilePath(file), settingsPath()));
    // QFileInfo follows links, so the size is that of the target in the linked row too. It also
    // confirms that the file got its full length.
    QCOMPARE(QFileInfo(settingsPath()).size(), size);
    const QStringList before = folderState(QStringLiteral("translations")) + folderState(QStringLiteral("."));

    MessageGuard messages;
    QString out = QStringLiteral("stale");
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
    QCOMPARE(out, refused ? QString() : QStringLiteral("10.0.0.5"));
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("language"), out));
    QCOMPARE(out, refused ? QString() : QStringLiteral("1"));
    // At the bound the file must work as usual, including a write that keeps the keys already
    // there. The checks after this block are for refused files only.
    if (!refused) {
        QVERIFY(writeIniValue(settingsPath(), QStringLiteral("PORT"), QStringLiteral("9000")));
        QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
        QCOMPARE(out, QStringLiteral("10.0.0.5"));
        QCOMPARE(messages.warnings(), QStringList());
        return;
    }
    QVERIFY(!writeIniValue(settingsPath(), QStringLiteral("IP"), QStringLiteral("10.0.0.9")));
    QVERIFY(!writeIniValue(settingsPath(), QStringLiteral("language"), QStringLiteral("0")));
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
    QCOMPARE(out, QString());

    // The warning has to give both the actual size and the bound, so the expected text is built
    // from the row's size.
    const QString reason = QStringLiteral("too large: %1 bytes, more than %2").arg(size).arg(MaxSettingsFileSize);
    const QStringList notRead = warningsOn(messages, QStringLiteral("not read:"));
    QCOMPARE(notRead.size(), 1);
    QVERIFY2(notRead.first().endsWith(QStringLiteral("not read: ") + reason), qPrintable(notRead.first()));
    const QStringList notWritten = warningsOn(messages, QStringLiteral("not written:"));
    QCOMPARE(notWritten.size(), 2);
    for (const QString &line : notWritten)
        QVERIFY2(line.endsWith(QStringLiteral(" - ") + reason), qPrintable(line));
    // One for the readings and two for the writes, with no further warning of another kind, such
    // as one from Qt itself.
    QCOMPARE(messages.warnings().size(), 3);
    QCOMPARE(folderState(QStringLiteral("translations")) + folderState(QStringLiteral(".")), before);
    QFile big(file);
    QVERIFY(big.open(QIODevice::ReadOnly));
    // Compares only the written start; reading the whole file would pull gigabytes of zeros into
    // memory.
    QCOMPARE(big.read(head.size()), head);
}

void TestSettings::byteOrderMarkIsRead_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray mark("\xef\xbb\xbf");
    QTest::newRow("header after the mark") << mark + "[config]\nIP=10.0.0.5\nPORT=9000\n";
    QTest::newRow("line ends CR LF") << mark + "[config]\r\nIP=10.0.0.5\r\nPORT=9000\r\n";
    // The mark stands on a line of its own here, so it is not enough to look for it directly in
    // front of a header.
    QTest::newRow("blank line after the mark") << mark + "\n[config]\nIP=10.0.0.5\nPORT=9000\n";
    // The mark touches a header other than the one that is looked up, and config must still be
    // found after it.
    QTest::newRow("another group first") << mark + "[other]\nx=1\n[config]\nIP=10.0.0.5\nPORT=9000\n";
}

// A file an editor saved as UTF-8 with a byte-order mark reads as it was
// written, without a warning; a write may drop the mark.
void TestSettings::byteOrderMarkIsRead()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeContent(content));
    MessageGuard messages;
    QString out;
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
    QCOMPARE(out, QStringLiteral("10.0.0.5"));
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("PORT"), out));
    QCOMPARE(out, QStringLiteral("9000"));
    // Writes a third key, so the values that came with the mark must survive the rewriting of the
    // file.
    QVERIFY(writeIniValue(settingsPath(), QStringLiteral("language"), QStringLiteral("1")));
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("language"), out));
    QCOMPARE(out, QStringLiteral("1"));
    QVERIFY(readIniValue(settingsPath(), QStringLiteral("IP"), out));
    QCOMPARE(out, QStringLiteral("10.0.0.5"));
    QCOMPARE(messages.warnings(), QStringList());
}

void TestSettings::storedLanguage_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("language");

    // Without a file, and with an empty or non-numeric value, the result is 0, the same as for a
    // stored 0.
    QTest::newRow("no file") << false << QString() << 0;
    QTest::newRow("empty") << true << QString() << 0;
    QTest::newRow("chinese") << true << "0" << 0;
    QTest::newRow("english") << true << "1" << 1;
    QTest::newRow("letters") << true << "abc" << 0;
    // A number is passed on even if no catalogue belongs to it; catalogueOfLanguage covers how
    // loading then refuses 2.
    QTest::newRow("unknown number") << true << "2" << 2;
}

void TestSettings::storedLanguage()
{
    QFETCH(bool, write);
    QFETCH(QString, text);
    QFETCH(int, language);

    if (write)
        QVERIFY(writeIniValue(settingsPath(), QStringLiteral("language"), text));
    // The leading :: is needed because the test slot of the same name hides the global function
    // inside this class.
    QCOMPARE(::storedLanguage(), language);
    // Start-up only reads the language.
    QCOMPARE(QFile::exists(settingsPath()), write);
}

void TestSettings::catalogueOfLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("about");
    QTest::addColumn<QString>("network");

    // An empty about text means that it is not compared in this row. The network text is compared
    // in all rows, and stays empty where nothing was loaded.
    QTest::newRow("chinese") << 0 << true << QString() << QStringLiteral("网络设置");
    QTest::newRow("english") << 1 << true << QStringLiteral("About") << QStringLiteral("Network");
    QTest::newRow("unknown") << 2 << false << QString() << QString();
    QTest::newRow("negative") << -1 << false << QString() << QString();
}

void TestSettings::catalogueOfLanguage()
{
    QFETCH(int, language);
    QFETCH(bool, loaded);
    QFETCH(QString, about);
    QFETCH(QString, network);

    QTranslator translator;
    // Asks the translator object directly, without installing it, so no other catalogue can supply
    // the texts checked below.
    QCOMPARE(loadLanguageCatalogue(translator, language), loaded);
    // A refused language must leave the translator empty and not filled with the texts of some
    // default.
    QCOMPARE(translator.isEmpty(), !loaded);
    if (!about.isEmpty())
        QCOMPARE(translator.translate("QLabel", "关于"), about);
    QCOMPARE(translator.translate("NetWorkDialog", "网络设置"), network);
}

void TestSettings::catalogueTexts_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    const auto row = [](const char *context, const QString &source, const QString &chinese,
                        const QString &english) {
        // Names the row by its source text, with the context in front unless it is QLabel. One
        // side of the comparison is a QByteArray, so the characters are compared and not the
        // pointers.
        const QByteArray tag = context == QByteArrayLiteral("QLabel")
            ? source.toUtf8()
            : QByteArray(context) + ' ' + source.toUtf8();
        QTest::newRow(tag.constData()) << QByteArray(context) << source << chinese << english;
    };

    // Every run-time text that the Chinese catalogue changes.
    row("QLabel", "连接(&C)", "连接", "Connect");
    row("QLabel", "断开(&D)", "断开", "Disconnect");
    row("QLabel", "退出(&E)", "退出", "Exit");
    row("QLabel", "设备", "控制(&C)", "Control(&C)");
    row("QLabel", "界面", "界面(&I)", "Interface(&I)");
    row("QLabel", "选择界面", "主界面", "Main  Interface");
    row("QLabel", "电脑", "电脑...", "PC...");
    row("QLabel", "主通道", "主输出通道", "MAIN");
    row("QLabel", "比率：", "压缩比率：", "LimitRatio：");
    row("QLabel", "阀值：", "压缩阀值：", "LimitLevel：");
    row("QLabel", "移频", "移频：", "FEBK：");
    row("QLabel", "用户效果模式", "用户模式效果", "User effects");
    row("QLabel", "反相", " 180 °", " 180 °");
    row("QLabel", "正相", " 0 °", " 0 °");
    // Here, as in many rows, source and result differ only in an ASCII or a full-width colon. The
    // source is the lookup key and has to match to the character.
    row("QLabel", "Q:", "Q：", "Q：");
    row("QLabel", "效果1:", "效果1：", "Fx1：");
    row("QLabel", "效果2:", "效果2：", "Fx2：");
    row("QLabel", "文件数:", "文件数：", "MusicFile：");
    row("QLabel", "文件数:--", "文件数：--", "MusicFile：--");
    row("QLabel", "播放时间:", "播放时间：", "Time：");
    row("QLabel", "播放时间:--", "播放时间：--", "Time：--");
    row("QLabel", "录音时间:", "录音时间：", "Time：");
    row("QLabel", "歌曲:", "歌曲：", "Song：");
    row("QLabel", "USB断开 !", "USB断开 ！", "Unable to connect to USB !");
    // This source and the next differ only in the number of trailing blanks and have different
    // translations, so the blanks must not be trimmed.
    row("QLabel", "复制完成! ", "复制完成！", "Copy Done!");
    row("QLabel", "复制完成!    ", "复制完成 ！", "Done !");
    row("QLabel", "效果数据保存完成!", "效果数据保存完成！", "Data saving completed!");
    row("QLabel", "数据更新异常!", "数据更新异常！", "Data Error!");
    row("QLabel", "联机失败!", "联机失败！", "Failed to connect!");
    row("QLabel", "请检查当前机型!", "请检查当前机型！", "Please check the current device !");
    row("QLabel", "调用数据完成！", "调用数据完成!", "Loading successful!");
    row("QLabel", "正在初始化DSP，请稍等。", "正在初始化DSP,请稍等。", "DSP is being initialized. Please wait a moment.");
    row("QLabel", "正在连接中，请稍后！", "正在连接中,请稍后！", "The device is connecting,please wait a moment!");
    row("QLabel", "正在操作48V？", "正在操作48V!", "You are operating 48V!");

    // The three form texts that only the English catalogue holds: the
    // Chinese one gives them back unchanged.
    row("Return", "高通：", "高通：", "HPF：");
    row("Return", "低通：", "低通：", "LPF：");
    row("StereoView", "保持时间：", "保持时间：", "HoldTime：");

    // Other texts of the notices.
    const QString timeoutText = QStringLiteral("通信超时，请检查相应的接口!");
    // Source and expected Chinese text are the same string here, so it is written once and passed
    // twice.
    row("QLabel", timeoutText, timeoutText, "Communication timeout, please check the corresponding interface!");
    row("QLabel", "网络连接断开 !", "网络连接断开 ！", "The network connection was lost !");
    row("QLabel", "请先断开连接，再关闭程序!", "请先断开连接，再关闭程序!",
        "Please disconnect first, and then close the program!");
    row("QLabel", "是否要退出程序？", "是否要退出程序？", "Do you want to quit the program?");
    // Comes back unchanged in both languages, so this row also passes when a catalogue has no
    // entry for it.
    row("QLabel", "conn err!", "conn err!", "conn err!");
    row("QLabel", "已连接!", "已连接!", "Connected!");
    row("QLabel", "DSP更新完成，正在更新界面数据。", "DSP更新完成，正在更新界面数据。",
        "DSP updated successfully.Software is being initialized.");
    row("QLabel", "数据更新完成,正在初始化DSP，请稍等。", "数据更新完成,正在初始化DSP，请稍等。",
        "Data update is complete and DSP is being initialized. Please wait a moment.");
    row("QLabel", "DSP初始化出错!", "DSP初始化出错!", "DSP updated failed!");
    row("QLabel", "模式调用失败!", "模式调用失败!", "Failed to loading mode!");
}

// What the user reads in each language comes from the compiled catalogues;
// a text without an entry comes back unchanged.
void TestSettings::catalogueTexts()
{
    QFETCH(QByteArray, context);
    QFETCH(QString, source);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    // Kept in a variable because translate() takes a plain pointer, and the bytes must outlive the
    // call.
    const QByteArray utf8 = source.toUtf8();
    const std::pair<QLatin1String, QString> catalogues[] = {{QLatin1String("ch"), chinese},
                                                            {QLatin1String("en"), english}};
    for (const auto &[name, expected] : catalogues) {
        const QString path = QStringLiteral(":/translations/%1.qm").arg(name);
        QTranslator translator;
        QVERIFY2(translator.load(path), qPrintable(path));
        // Needs a running application object; installTranslator returns false without one.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString shown = QCoreApplication::translate(context.constData(), utf8.constData());
        // Qt asks the installed translators from newest to oldest until one has an entry. If ch
        // were still installed while en is tested, a text missing from en would come back in
        // Chinese and not unchanged.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(shown == expected,
                 qPrintable(QStringLiteral("%1 gives \"%2\" for \"%3\" (context %4), not \"%5\"")
                                .arg(path, shown, source, QString::fromLatin1(context), expected)));
    }
}

K47M_TEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"

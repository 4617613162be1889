#include "app/QSingleApplication.h"
#include "support/InstanceName.h"
#include "support/OtherUser.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// The test program is itself the first instance (its application object is
// the single-instance one); the program under test is started beside it as
// real processes. Every run uses its own server name through
// K47M_INSTANCE_SUFFIX, which the processes inherit. Its folders, the
// run-time folder among them, are in a folder of its own whose path leaves
// room in a socket address: in the temporary folder, or in /tmp where the
// temporary folder's path is too long for that. Run as root, the test also
// starts the program as the user 'nobody', in a temporary folder of its own
// that both users share, beside that folder.

namespace {
QStringList capturedMessages;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    capturedMessages << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

const QByteArray SuffixVariable("K47M_INSTANCE_SUFFIX");
// A socket address holds 107 bytes of path; the test's longest socket path
// (nobody's run-time folder in a shared folder, under the longest name)
// takes up to 90 bytes past the folder it starts from.
constexpr int MaxSocketPathBytes = 107;
constexpr int RoomForTheTestsPaths = 90;
// The folder of the test's own folders, its run-time folder in it, and
// where the shared folders go; both without links.
QString ownFolder;
QString sharedParent;

// Whether the other end of a connected local socket is still open: reads
// nothing, waits for nothing.
bool peerStillOpen(QLocalSocket &socket)
{
    char byte = 0;
    const ssize_t got = recv(int(socket.socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

// Whether path itself (not what a link leads to) is of that type (S_IFLNK,
// S_IFDIR, ...) and owner.
bool entryIs(const QByteArray &path, mode_t type, uid_t owner)
{
    struct stat entry {};
    return lstat(path.constData(), &entry) == 0 && (entry.st_mode & S_IFMT) == type && entry.st_uid == owner;
}

bool entryIs(const QString &path, mode_t type, uid_t owner)
{
    return entryIs(QFile::encodeName(path), type, owner);
}

// A folder at path of that mode, whatever the umask.
bool makeFolder(const QByteArray &path, mode_t mode)
{
    return mkdir(path.constData(), 0700) == 0 && chmod(path.constData(), mode) == 0;
}

// One row for each case of a table, by its index.
template <typename Case, std::size_t N>
void addRowsOf(const Case (&cases)[N])
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(N); ++i)
        QTest::newRow(cases[i].tag) << i;
}

// Where the server of that name goes with XDG_RUNTIME_DIR set to folder.
QString serverPathWith(const QByteArray &folder, const QString &name)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", folder);
    const QString path = instanceServerPath(name);
    qputenv("XDG_RUNTIME_DIR", saved);
    return path;
}

// The warnings of the program's own categories in a log of a ProgramRun.
QStringList programWarnings(const QString &log)
{
    return log.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^warning k47m\\.")));
}

// One run of the program, ended at the latest when the test case ends.
class ProgramRun
{
public:
    ProgramRun(const QString &workingDir, const QByteArray &suffix)
    {
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(SuffixVariable), QString::fromLatin1(suffix));
        // Tells warnings from debug lines, and names their categories.
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type} %{category}: %{message}"));
        process.setWorkingDirectory(workingDir);
        QObject::connect(&process, &QProcess::readyReadStandardError,
                         [this] { errors += process.readAllStandardError(); });
    }
    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    void setVariable(const QString &name, const QString &value) { env.insert(name, value); }
    void removeVariable(const QString &name) { env.remove(name); }
    // A value that need not be text: the environment keeps the bytes of
    // what it reads from the system, not of a text it is given.
    void setRawVariable(const char *name, const QByteArray &value)
    {
        const bool wasSet = qEnvironmentVariableIsSet(name);
        const QByteArray saved = qgetenv(name);
        qputenv(name, value);
        QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        if (wasSet)
            qputenv(name, saved);
        else
            qunsetenv(name);
        for (const QString &key : system.keys()) {
            if (key != QLatin1String(name))
                system.remove(key);
        }
        env.insert(system);
    }
    void start(const QStringList &args, const QString &executable = program())
    {
        process.setProcessEnvironment(env);
        process.start(executable, args);
    }
    // The debug lines the program wrote so far.
    QString log()
    {
        errors += process.readAllStandardError();
        return QString::fromUtf8(errors);
    }
    // Everything it wrote, once it has ended.
    QString stop()
    {
        process.kill();
        process.waitForFinished(5000);
        return log();
    }
    static QString program()
    {
        return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../src/K47M"));
    }

    void runAsMe(const otheruser::SharedTempFolder &shared) { shared.runAsMe(env); }
    void runAsOther(const otheruser::SharedTempFolder &shared) { shared.runAsOther(env, process); }
    // Either user's start, with that user's own run-time folder or without
    // any.
    void runAs(const otheruser::SharedTempFolder &shared, bool asOther, bool runtimeFolder)
    {
        if (asOther)
            runAsOther(shared);
        else
            runAsMe(shared);
        if (!runtimeFolder)
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    }

    otheruser::UserProcess process;

private:
    QProcessEnvironment env;
    QByteArray errors;
};

// The entry of the server of uid's instance with that suffix.
QString serverEntry(const otheruser::SharedTempFolder &shared, const QByteArray &suffix, uid_t uid)
{
    return QDir(shared.path()).filePath(testsupport::instanceName(QString::fromLatin1(suffix), uid));
}

// Where the server of either user's start (ProgramRun::runAs) belongs.
QString serverOf(const otheruser::SharedTempFolder &shared, const QByteArray &suffix, bool asOther,
                 bool runtimeFolder)
{
    const uid_t uid = asOther ? shared.other.uid : geteuid();
    if (!runtimeFolder)
        return serverEntry(shared, suffix, uid);
    const QString runtime = asOther ? shared.otherRuntime() : qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QDir(runtime).filePath(testsupport::instanceName(QString::fromLatin1(suffix), uid));
}

// A run-time folder of a kind, and whether the server goes in it.
struct RuntimeFolderCase
{
    enum Link { NoLink, OwnLink, OthersLink };
    enum Special { None, File, Missing, Relative, Empty, Length };
    const char *tag;
    mode_t mode;  // of the folder made, 0 for none
    bool folderOfOther;
    Link link;  // XDG_RUNTIME_DIR names a link to the folder
    Special special;
    int length;  // bytes of the server's path
    bool used;
};

const RuntimeFolderCase RuntimeFolderCases[] = {
    {"own, 0700", 0700, false, RuntimeFolderCase::NoLink, RuntimeFolderCase::None, 0, true},
    {"own, others may read", 0755, false, RuntimeFolderCase::NoLink, RuntimeFolderCase::None, 0, true},
    {"own, the group may write", 0770, false, RuntimeFolderCase::NoLink, RuntimeFolderCase::None, 0, false},
    {"own, others may write", 0703, false, RuntimeFolderCase::NoLink, RuntimeFolderCase::None, 0, false},
    {"another user's", 0700, true, RuntimeFolderCase::NoLink, RuntimeFolderCase::None, 0, false},
    {"own link to an own folder", 0700, false, RuntimeFolderCase::OwnLink, RuntimeFolderCase::None, 0, true},
    {"another user's link to an own folder", 0700, false, RuntimeFolderCase::OthersLink, RuntimeFolderCase::None, 0,
     false},
    {"own link to another user's folder", 0700, true, RuntimeFolderCase::OwnLink, RuntimeFolderCase::None, 0, false},
    {"own link to nothing", 0, false, RuntimeFolderCase::OwnLink, RuntimeFolderCase::None, 0, false},
    {"a file", 0, false, RuntimeFolderCase::NoLink, RuntimeFolderCase::File, 0, false},
    {"missing", 0, false, RuntimeFolderCase::NoLink, RuntimeFolderCase::Missing, 0, false},
    {"relative", 0700, false, RuntimeFolderCase::NoLink, RuntimeFolderCase::Relative, 0, false},
    {"empty", 0, false, RuntimeFolderCase::NoLink, RuntimeFolderCase::Empty, 0, false},
    // A socket address holds 107 bytes of path.
    {"socket path of 107 bytes", 0700, false, RuntimeFolderCase::NoLink, RuntimeFolderCase::Length, 107, true},
    {"socket path of 108 bytes", 0700, false, RuntimeFolderCase::NoLink, RuntimeFolderCase::Length, 108, false},
};

// An entry that a row of ResolvedCases makes below its folder, in this
// order: a folder of that mode, or a link to target (below the row's
// folder when it starts with '/').
struct TreeEntry
{
    QByteArray path;
    mode_t mode;
    QByteArray target;
    bool others;  // the user 'nobody''s
};

// XDG_RUNTIME_DIR as a way through folders and links, and the folder it
// comes to, which alone is checked and used.
struct ResolvedCase
{
    const char *tag;
    std::vector<TreeEntry> tree;
    QByteArray given;  // below the row's folder
    QByteArray used;   // below the row's folder; empty for the temporary folder
};

const QByteArray LongName(110, 'r');

const ResolvedCase ResolvedCases[] = {
    {"'..' after an own link",
     {{"priv", 0700, "", false}, {"priv/sub", 0700, "", false}, {"shared", 01777, "", false},
      {"shared/l", 0, "/priv/sub", false}},
     "shared/l/..", "priv"},
    {"'..' out of a folder", {{"rt", 0700, "", false}, {"rt/sub", 0700, "", false}}, "rt/sub/..", "rt"},
    {"own relative link, '.' and '//'", {{"rt", 0700, "", false}, {"ln", 0, "rt", false}}, "ln/.//", "rt"},
    {"own link on the way", {{"real", 0755, "", false}, {"real/rt", 0700, "", false}, {"mid", 0, "/real", false}},
     "mid/rt", "real/rt"},
    {"another user's link on the way",
     {{"nb", 01777, "", false}, {"real", 0755, "", false}, {"real/rt", 0700, "", false}, {"nb/mid", 0, "/real", true}},
     "nb/mid/rt", ""},
    {"another user's folder on the way", {{"nb", 0755, "", true}, {"nb/rt", 0700, "", false}}, "nb/rt", ""},
    {"a folder on the way that others may write to", {{"open", 0777, "", false}, {"open/rt", 0700, "", false}},
     "open/rt", ""},
    {"a sticky folder on the way that others may write to",
     {{"open", 01777, "", false}, {"open/rt", 0700, "", false}}, "open/rt", "open/rt"},
    {"a name that is no text", {{"x\xff", 0700, "", false}}, "x\xff", ""},
    {"a loop of links", {{"a", 0, "b", false}, {"b", 0, "a", false}}, "a", ""},
    // The bytes that are used count, not those given.
    {"a long way to a short folder", {{"rt", 0700, "", false}}, "rt" + QByteArray("/.").repeated(60), "rt"},
    {"a short way to a long folder", {{LongName, 0700, "", false}, {"s", 0, "/" + LongName, false}}, "s", ""},
};

// The three ways to a run-time folder that the check and the
// server once took for two.
enum CheckedFolderForm { DotDotAfterLink, NameThatIsNoText, OthersLinkOnTheWay };


const char SquatOption[] = "--squat";

// The helper run as another user: a server that anyone may connect to
// under the given entry, which logs what it reads.
int squat(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLocalServer server;
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    if (!server.listen(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "squat: not listening: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QLocalServer::newConnection, [&server] {
        while (QLocalSocket *client = server.nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::readyRead, [client] {
                std::fprintf(stderr, "squat: read [%s]\n", client->readAll().constData());
            });
        }
    });
    std::fprintf(stderr, "squat: listening\n");
    return app.exec();
}
}

class TestSingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit TestSingleInstance(QSingleApplication *app)
        : app(app)
    {
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void firstStartListens();
    void runtimeFolderQualifies_data();
    void runtimeFolderQualifies();
    void runtimeFolderIsResolved_data();
    void runtimeFolderIsResolved();
    void serverOnlyInCheckedFolder_data();
    void serverOnlyInCheckedFolder();
    void socketPathTooLongIsNamed();
    void unusableRuntimeFolderFallsBack_data();
    void unusableRuntimeFolderFallsBack();
    void secondStartPassesLastArgument_data();
    void secondStartPassesLastArgument();
    void secondProgramRaisesFirst();
    void staleServerEntryIsReplaced();
    void clientWordIsTakenAsItArrives_data();
    void clientWordIsTakenAsItArrives();
    void silentClientsDoNotHoldTheWindow();
    void eachUserHasItsOwnInstance_data();
    void eachUserHasItsOwnInstance();
    void entryPlantedUnderOwnName_data();
    void entryPlantedUnderOwnName();

private:
    static bool waitForLog(ProgramRun &run, const QString &line);
    static QByteArray ownSuffix() { return qgetenv(SuffixVariable.constData()); }
    QString ownServer() const { return instanceServerPath(app->serverName()); }

    QSingleApplication *app;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestSingleInstance::initTestCase()
{
    QVERIFY2(QFileInfo(ProgramRun::program()).isExecutable(), qPrintable(ProgramRun::program()));
    previousHandler = qInstallMessageHandler(captureMessage);
}

void TestSingleInstance::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void TestSingleInstance::init()
{
    capturedMessages.clear();
    dir = std::make_unique<QTemporaryDir>(ownFolder + QStringLiteral("/t-XXXXXX"));
    QVERIFY(dir->isValid());
    // The program builds its main window here: it may only ever be pointed
    // at the loopback address.
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("translations")));
    QFile settings(dir->filePath(QStringLiteral("translations/user.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[config]\nIP=127.0.0.1\nPORT=9\n");
}

bool TestSingleInstance::waitForLog(ProgramRun &run, const QString &line)
{
    QDeadlineTimer deadline(15000);
    while (!run.log().contains(line)) {
        if (deadline.hasExpired() || run.process.state() == QProcess::NotRunning)
            return run.log().contains(line);
        run.process.waitForReadyRead(100);
    }
    return true;
}

void TestSingleInstance::cleanup()
{
    // Killed programs leave their server entries behind.
    for (const char *tail : {"-pair", "-stale"})
        QLocalServer::removeServer(testsupport::instanceServer(QString::fromLatin1(ownSuffix() + tail)));
}

void TestSingleInstance::firstStartListens()
{
    QVERIFY(!app->isRunning());
    QCOMPARE(app->organizationName(), QStringLiteral("morva"));
    QCOMPARE(app->applicationName(), QStringLiteral("K47M"));
    // The user's own name, in the user's own run-time folder; nothing in the
    // shared temporary folder.
    QCOMPARE(app->serverName(), QStringLiteral("morvaK47M-%1").arg(geteuid()) + QString::fromLatin1(ownSuffix()));
    QCOMPARE(app->serverName(), testsupport::instanceName(QString::fromLatin1(ownSuffix())));
    const QString server = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(app->serverName());
    QCOMPARE(ownServer(), server);
    QVERIFY(entryIs(server, S_IFSOCK, geteuid()));
    QVERIFY(!QFileInfo::exists(QDir(QDir::tempPath()).filePath(app->serverName())));
}

void TestSingleInstance::runtimeFolderQualifies_data()
{
    addRowsOf(RuntimeFolderCases);
}

// The place of the server as both ends find it, for each kind of run-time
// folder that XDG_RUNTIME_DIR may name.
void TestSingleInstance::runtimeFolderQualifies()
{
    QFETCH(int, index);
    const RuntimeFolderCase &row = RuntimeFolderCases[index];

    otheruser::User other{};
    const QString noOther = otheruser::findOther(&other);
    if ((row.folderOfOther || row.link == RuntimeFolderCase::OthersLink) && !noOther.isEmpty())
        QSKIP(qPrintable(noOther));
    const QString name = app->serverName();
    const QDir base(dir->path());
    const QString workingDir = QDir::currentPath();
    QString folder = base.filePath(QStringLiteral("runtime"));
    switch (row.special) {
    case RuntimeFolderCase::None:
        break;
    case RuntimeFolderCase::File: {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        break;
    }
    case RuntimeFolderCase::Missing:
        break;
    case RuntimeFolderCase::Relative:
        QVERIFY(QDir::setCurrent(dir->path()));
        folder = QStringLiteral("runtime");
        break;
    case RuntimeFolderCase::Empty:
        folder.clear();
        break;
    case RuntimeFolderCase::Length: {
        // A folder whose path, with '/' and the name, takes that many bytes.
        const int filler = row.length - int(QFile::encodeName(base.filePath(name)).size()) - 1;
        if (filler < 1)
            QSKIP("The temporary folder's path is too long for this row.");
        folder = base.filePath(QString(filler, QLatin1Char('r')));
        break;
    }
    }
    const QByteArray link = QFile::encodeName(folder);
    const QByteArray made =
        row.link == RuntimeFolderCase::NoLink ? link : QFile::encodeName(base.filePath(QStringLiteral("target")));
    if (row.mode != 0) {
        QVERIFY(makeFolder(made, row.mode));
        if (row.folderOfOther)
            QVERIFY(chown(made.constData(), other.uid, other.gid) == 0);
    }
    if (row.link != RuntimeFolderCase::NoLink) {
        QVERIFY(symlink(made.constData(), link.constData()) == 0);
        if (row.link == RuntimeFolderCase::OthersLink)
            QVERIFY(lchown(link.constData(), other.uid, other.gid) == 0);
    }
    if (row.special == RuntimeFolderCase::Length)
        QCOMPARE(QFile::encodeName(QDir(folder).filePath(name)).size(), row.length);

    const QString path = serverPathWith(QFile::encodeName(folder), name);
    QVERIFY(QDir::setCurrent(workingDir));
    // A link's folder is used by its own path.
    QCOMPARE(path, row.used ? QDir(QFile::decodeName(made)).filePath(name) : QDir(QDir::tempPath()).filePath(name));
}

void TestSingleInstance::runtimeFolderIsResolved_data()
{
    addRowsOf(ResolvedCases);
}

// The folder that XDG_RUNTIME_DIR resolves to is the one checked and used,
// in the path's own bytes.
void TestSingleInstance::runtimeFolderIsResolved()
{
    QFETCH(int, index);
    const ResolvedCase &row = ResolvedCases[index];

    otheruser::User other{};
    const QString noOther = otheruser::findOther(&other);
    for (const TreeEntry &entry : row.tree) {
        if (entry.others && !noOther.isEmpty())
            QSKIP(qPrintable(noOther));
    }
    const QByteArray base = QFile::encodeName(dir->path()) + '/';
    const QByteArray given = base + row.given;
    if (row.used.isEmpty() && given.contains(char(0xff)) && QFile::encodeName(QFile::decodeName(given)) == given)
        QSKIP("This locale's encoding of file names takes every byte.");
    // The temporary folder's clean-up takes only names that are text.
    const auto removeTree = qScopeGuard([&] {
        for (auto entry = row.tree.rbegin(); entry != row.tree.rend(); ++entry) {
            const QByteArray path = base + entry->path;
            entry->target.isEmpty() ? rmdir(path.constData()) : unlink(path.constData());
        }
    });
    for (const TreeEntry &entry : row.tree) {
        const QByteArray path = base + entry.path;
        if (entry.target.isEmpty()) {
            QVERIFY2(makeFolder(path, entry.mode), path.constData());
        } else {
            const QByteArray target = entry.target.startsWith('/') ? base + entry.target.mid(1) : entry.target;
            QVERIFY2(symlink(target.constData(), path.constData()) == 0, path.constData());
        }
        if (entry.others)
            QVERIFY(lchown(path.constData(), other.uid, other.gid) == 0);
    }

    const QString name = app->serverName();
    const QString path = serverPathWith(given, name);
    const QString expected = row.used.isEmpty() ? QDir(QDir::tempPath()).filePath(name)
                                                : QFile::decodeName(base + row.used) + QLatin1Char('/') + name;
    QCOMPARE(path, expected);
}

void TestSingleInstance::serverOnlyInCheckedFolder_data()
{
    QTest::addColumn<int>("form");

    QTest::newRow("'..' after an own link") << int(DotDotAfterLink);
    QTest::newRow("a name that is no text") << int(NameThatIsNoText);
    QTest::newRow("another user's link on the way") << int(OthersLinkOnTheWay);
}

// Root's starts with such a run-time folder, in a folder that nobody
// shares: the server listens only in a folder that was checked (the
// run-time folder resolved, or the temporary folder), the second start
// finds the first, and nothing of nobody's is touched.
void TestSingleInstance::serverOnlyInCheckedFolder()
{
    QFETCH(int, form);

    otheruser::SharedTempFolder shared(sharedParent);
    QString skip;
    QVERIFY(shared.prepare(&skip, {}));
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));

    const QByteArray suffix = ownSuffix() + "-checked";
    const QByteArray name = QFile::encodeName(testsupport::instanceName(QString::fromLatin1(suffix)));
    const QByteArray d = QFile::encodeName(shared.path());
    const QByteArray nowhere = d + "/nowhere";
    const auto asOther = [&shared](const std::function<bool()> &what) { return otheruser::doneAs(shared.other, what); };
    // Nobody's entries, which stay as they are.
    std::vector<std::pair<QByteArray, mode_t>> theirs;
    // Where no server may appear.
    QByteArrayList never;
    QByteArray runtime;
    QByteArray server;
    QString refused;
    QByteArray noText;
    const auto removeNoText = qScopeGuard([&noText] {
        if (!noText.isEmpty())
            rmdir(noText.constData());
    });
    switch (CheckedFolderForm(form)) {
    case DotDotAfterLink:
        // The check once took D/priv, the server D/shared, in place of what
        // nobody had left there under root's name.
        QVERIFY(makeFolder(d + "/priv", 0700) && makeFolder(d + "/priv/sub", 0700) && makeFolder(d + "/shared", 01777));
        QVERIFY(symlink((d + "/priv/sub").constData(), (d + "/shared/l").constData()) == 0);
        QVERIFY(asOther([&] { return symlink(nowhere.constData(), (d + "/shared/" + name).constData()) == 0; }));
        theirs = {{d + "/shared/" + name, S_IFLNK}};
        runtime = d + "/shared/l/..";
        server = d + "/priv/" + name;
        break;
    case NameThatIsNoText: {
        noText = d + "/x\xff";
        // Where the name decoded and encoded again leads: nobody's folder,
        // open to anyone, with nobody's entry under root's name.
        const QByteArray decoded = QFile::encodeName(QFile::decodeName(noText));
        if (decoded == noText)
            QSKIP("This locale's encoding of file names takes every byte.");
        QVERIFY(makeFolder(noText, 0700));
        QVERIFY(asOther([&] {
            return makeFolder(decoded, 0777) && symlink(nowhere.constData(), (decoded + '/' + name).constData()) == 0;
        }));
        theirs = {{decoded, S_IFDIR}, {decoded + '/' + name, S_IFLNK}};
        never = {noText + '/' + name};
        runtime = noText;
        server = d + '/' + name;
        refused = QStringLiteral("is not text in the encoding of file names");
        break;
    }
    case OthersLinkOnTheWay:
        // Nobody's link leads to root's folder, and later to nobody's own.
        QVERIFY(makeFolder(d + "/nb", 01777) && makeFolder(d + "/real", 0755) && makeFolder(d + "/real/rt", 0700));
        QVERIFY(asOther([&] {
            return symlink((d + "/real").constData(), (d + "/nb/mid").constData()) == 0 && makeFolder(d + "/fake", 0777)
                && makeFolder(d + "/fake/rt", 0777);
        }));
        theirs = {{d + "/nb/mid", S_IFLNK}, {d + "/fake", S_IFDIR}, {d + "/fake/rt", S_IFDIR}};
        never = {d + "/real/rt/" + name, d + "/fake/rt/" + name};
        runtime = d + "/nb/mid/rt";
        server = d + '/' + name;
        refused = QFile::decodeName(d + "/nb/mid") + QStringLiteral(" is a symbolic link of another user");
        break;
    }

    ProgramRun first(dir->path(), suffix);
    ProgramRun second(dir->path(), suffix);
    for (ProgramRun *run : {&first, &second}) {
        run->runAsMe(shared);
        run->setRawVariable("XDG_RUNTIME_DIR", runtime);
    }
    first.start({});
    QVERIFY2(waitForLog(first, QStringLiteral("single instance: listening on ") + QFile::decodeName(server)),
             qPrintable(first.log()));
    QVERIFY(entryIs(server, S_IFSOCK, geteuid()));
    if (refused.isEmpty())
        QVERIFY2(!first.log().contains(QStringLiteral("is not used")), qPrintable(first.log()));
    else
        QVERIFY2(first.log().contains(refused), qPrintable(first.log()));

    if (form == OthersLinkOnTheWay) {
        QVERIFY(asOther([&] {
            return unlink((d + "/nb/mid").constData()) == 0
                && symlink((d + "/fake").constData(), (d + "/nb/mid").constData()) == 0;
        }));
    }
    second.start({QStringLiteral("again")});
    QVERIFY(second.process.waitForFinished(15000));
    QCOMPARE(second.process.exitCode(), 0);
    QVERIFY2(!second.log().contains(QStringLiteral("listening")), qPrintable(second.log()));
    QVERIFY2(waitForLog(first, QStringLiteral("single instance: message [again]")), qPrintable(first.log()));
    QVERIFY2(programWarnings(first.log()).isEmpty(), qPrintable(first.log()));
    QVERIFY2(!first.log().contains(QStringLiteral("removed")), qPrintable(first.log()));
    QCOMPARE(first.process.state(), QProcess::Running);

    for (const auto &entry : theirs)
        QVERIFY2(entryIs(entry.first, entry.second, shared.other.uid), entry.first.constData());
    for (const QByteArray &path : never) {
        struct stat entry {};
        QVERIFY2(lstat(path.constData(), &entry) != 0 && errno == ENOENT, path.constData());
    }
}

// Where even the temporary folder's path is too long for a socket, the
// one warning says so.
void TestSingleInstance::socketPathTooLongIsNamed()
{
    const QByteArray suffix = ownSuffix() + "-long";
    const QString name = testsupport::instanceName(QString::fromLatin1(suffix));
    const int filler = MaxSocketPathBytes + 1 - int(QFile::encodeName(dir->filePath(name)).size()) - 1;
    QVERIFY(filler >= 1);
    const QString temp = dir->filePath(QString(filler, QLatin1Char('t')));
    QVERIFY(QDir().mkdir(temp));
    const QString server = QDir(temp).filePath(name);
    QCOMPARE(QFile::encodeName(server).size(), MaxSocketPathBytes + 1);

    ProgramRun first(dir->path(), suffix);
    first.setVariable(QStringLiteral("TMPDIR"), temp);
    first.removeVariable(QStringLiteral("XDG_RUNTIME_DIR"));
    first.start({});
    const QString warning = QStringLiteral("warning k47m.app: single instance: no server at %1: the path is 108 bytes, "
                                           "longer than a socket address holds (107); a later start opens a window "
                                           "of its own")
                                .arg(server);
    QVERIFY2(waitForLog(first, warning), qPrintable(first.log()));
    QCOMPARE(first.process.state(), QProcess::Running);
    const QString log = first.stop();
    QVERIFY2(programWarnings(log).size() == 1, qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("listening on")), qPrintable(log));
}

void TestSingleInstance::unusableRuntimeFolderFallsBack_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("too long for a socket address") << "long";
    QTest::newRow("the group may write") << "0770";
}

// Both starts pass by the run-time folder the same way, to the temporary
// folder, and meet there.
void TestSingleInstance::unusableRuntimeFolderFallsBack()
{
    QFETCH(QString, kind);

    const QByteArray suffix = ownSuffix() + "-fallback";
    const QString name = testsupport::instanceName(QString::fromLatin1(suffix));
    const QString temp = dir->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkdir(temp));
    QString runtime = dir->filePath(QStringLiteral("runtime"));
    if (kind == QStringLiteral("long"))
        runtime += QLatin1Char('/') + QString(120, QLatin1Char('r'));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(chmod(QFile::encodeName(runtime).constData(), kind == QStringLiteral("long") ? 0700 : 0770) == 0);

    ProgramRun first(dir->path(), suffix);
    ProgramRun second(dir->path(), suffix);
    for (ProgramRun *run : {&first, &second}) {
        run->setVariable(QStringLiteral("TMPDIR"), temp);
        run->setVariable(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    first.start({});
    const QString server = QDir(temp).filePath(name);
    QVERIFY2(waitForLog(first, QStringLiteral("single instance: listening on ") + server), qPrintable(first.log()));
    QVERIFY2(first.log().contains(QStringLiteral("the run-time folder")), qPrintable(first.log()));
    QVERIFY(!QFileInfo::exists(QDir(runtime).filePath(name)));

    second.start({QStringLiteral("again")});
    QVERIFY(second.process.waitForFinished(15000));
    QCOMPARE(second.process.exitCode(), 0);
    QVERIFY2(waitForLog(first, QStringLiteral("single instance: message [again]")), qPrintable(first.log()));
}

void TestSingleInstance::secondStartPassesLastArgument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    QTest::newRow("no arguments") << QStringList() << "";
    QTest::newRow("one argument") << QStringList{QStringLiteral("only")} << "only";
    QTest::newRow("two arguments") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << "b";
}

void TestSingleInstance::secondStartPassesLastArgument()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);

    QSignalSpy activate(app, &QSingleApplication::activateWindow);
    ProgramRun second(dir->path(), ownSuffix());
    second.start(args);
    QVERIFY(second.process.waitForFinished(15000));
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), 0);
    // It ended before building anything of its own.
    QVERIFY2(!second.log().contains(QStringLiteral("listening")), qPrintable(second.log()));

    QTRY_COMPARE_WITH_TIMEOUT(activate.count(), 1, 5000);
    const QString expected = QStringLiteral("single instance: message [%1]").arg(message);
    QVERIFY2(capturedMessages.filter(expected).size() == 1, qPrintable(capturedMessages.join('\n')));
}

void TestSingleInstance::secondProgramRaisesFirst()
{
    const QByteArray suffix = ownSuffix() + "-pair";
    ProgramRun first(dir->path(), suffix);
    first.start({});
    QVERIFY2(waitForLog(first, QStringLiteral("single instance: listening on")), qPrintable(first.log()));

    QSignalSpy activate(app, &QSingleApplication::activateWindow);
    ProgramRun second(dir->path(), suffix);
    second.start({QStringLiteral("a"), QStringLiteral("b")});
    QVERIFY(second.process.waitForFinished(15000));
    QCOMPARE(second.process.exitCode(), 0);
    QVERIFY(!second.log().contains(QStringLiteral("listening")));

    QVERIFY2(waitForLog(first, QStringLiteral("single instance: message [b]")), qPrintable(first.log()));
    QCOMPARE(first.process.state(), QProcess::Running);
    // Another name: this test program heard nothing.
    QCoreApplication::processEvents();
    QCOMPARE(activate.count(), 0);
}

void TestSingleInstance::staleServerEntryIsReplaced()
{
    const QByteArray suffix = ownSuffix() + "-stale";
    {
        ProgramRun crashed(dir->path(), suffix);
        crashed.start({});
        QVERIFY2(waitForLog(crashed, QStringLiteral("single instance: listening on")), qPrintable(crashed.log()));
        // Killed, it leaves its server entry behind.
        crashed.process.kill();
        QVERIFY(crashed.process.waitForFinished(5000));
    }
#ifdef Q_OS_UNIX
    const QString entry = testsupport::instanceServer(QString::fromLatin1(suffix));
    QVERIFY(QFileInfo::exists(entry));
#endif

    ProgramRun first(dir->path(), suffix);
    first.start({});
    QVERIFY2(waitForLog(first, QStringLiteral("single instance: listening on")), qPrintable(first.log()));
    QVERIFY(first.log().contains(QStringLiteral("removed a stale server entry")));

    ProgramRun second(dir->path(), suffix);
    second.start({QStringLiteral("x")});
    QVERIFY(second.process.waitForFinished(15000));
    QCOMPARE(second.process.exitCode(), 0);
    QVERIFY2(waitForLog(first, QStringLiteral("single instance: message [x]")), qPrintable(first.log()));
}

void TestSingleInstance::clientWordIsTakenAsItArrives_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("word");

    // A client that stays connected has its word taken once the word has
    // ended; the window does not wait for the client to close.
    QTest::newRow("word and blank, connected") << QByteArrayList{"abc def"} << false << "abc";
    QTest::newRow("word, closed") << QByteArrayList{"abc"} << true << "abc";
    QTest::newRow("nothing, closed") << QByteArrayList{} << true << "";
    QTest::newRow("blanks, closed") << QByteArrayList{" \n\t "} << true << "";
    QTest::newRow("blanks first") << QByteArrayList{"  \n bar\n"} << false << "bar";
    QTest::newRow("word in two writes") << QByteArrayList{"ab", "c d"} << false << "abc";
    // Past the bound nothing more is read: the word is cut there.
    QTest::newRow("over the bound, connected")
        << QByteArrayList{QByteArray(6000, 'x')} << false << QString(4096, QLatin1Char('x'));
}

void TestSingleInstance::clientWordIsTakenAsItArrives()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(bool, closes);
    QFETCH(QString, word);

    QSignalSpy activate(app, &QSingleApplication::activateWindow);
    QLocalSocket client;
    client.connectToServer(ownServer());
    QVERIFY(client.waitForConnected(5000));
    for (const QByteArray &chunk : chunks) {
        client.write(chunk);
        QVERIFY(client.waitForBytesWritten(5000));
        // A chance for the window to read the first part alone.
        QTest::qWait(50);
    }
    if (closes)
        client.disconnectFromServer();

    QTRY_COMPARE_WITH_TIMEOUT(activate.count(), 1, 5000);
    const QString expected = QStringLiteral("single instance: message [%1]").arg(word);
    QVERIFY2(capturedMessages.filter(expected).size() == 1, qPrintable(capturedMessages.join('\n').left(500)));
    // The window ended the connection after its word.
    if (!closes)
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(activate.count(), 1);
}

void TestSingleInstance::silentClientsDoNotHoldTheWindow()
{
    QSignalSpy activate(app, &QSingleApplication::activateWindow);
    // Connected before the second start, so that they are ahead of it; the
    // window takes none of them before the start has handed over.
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < 10; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(ownServer());
        QVERIFY(silent.back()->waitForConnected(5000));
    }
    // Whether the window's thread waited on them shows in how many it had
    // already let go when the word came.
    int openWhenWord = -1;
    QObject context;
    connect(app, &QSingleApplication::activateWindow, &context, [&] {
        if (openWhenWord >= 0)
            return;
        openWhenWord = 0;
        for (const auto &client : silent)
            openWhenWord += peerStillOpen(*client) ? 1 : 0;
    });

    ProgramRun second(dir->path(), ownSuffix());
    second.start({QStringLiteral("w")});
    QVERIFY(second.process.waitForFinished(15000));
    QCOMPARE(second.process.exitCode(), 0);

    // Within a second on an idle machine; the wait is generous, the proof
    // is that the silent clients were all still there.
    QTRY_COMPARE_WITH_TIMEOUT(activate.count(), 1, 10000);
    QVERIFY2(capturedMessages.filter(QStringLiteral("single instance: message [w]")).size() == 1,
             qPrintable(capturedMessages.join('\n')));
    QCOMPARE(openWhenWord, 10);

    // They are dropped in the end, and raise nothing.
    for (const auto &client : silent)
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), QLocalSocket::UnconnectedState, 15000);
    QCOMPARE(activate.count(), 1);
    QCOMPARE(capturedMessages.filter(QStringLiteral("single instance: message [")).size(), 1);
    QCOMPARE(capturedMessages.filter(QStringLiteral("single instance: dropped a client that sent no word")).size(), 10);
}

void TestSingleInstance::eachUserHasItsOwnInstance_data()
{
    QTest::addColumn<bool>("otherFirst");
    QTest::addColumn<bool>("runtimeFolders");

    QTest::newRow("the other user first, in the shared folder") << true << false;
    QTest::newRow("this user first, in the shared folder") << false << false;
    QTest::newRow("the other user first, in their run-time folders") << true << true;
    QTest::newRow("this user first, in their run-time folders") << false << true;
}

void TestSingleInstance::eachUserHasItsOwnInstance()
{
    QFETCH(bool, otherFirst);
    QFETCH(bool, runtimeFolders);

    otheruser::SharedTempFolder shared(sharedParent);
    QString skip;
    QVERIFY(shared.prepare(&skip, {ProgramRun::program(), QCoreApplication::applicationFilePath()}));
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));

    const QByteArray suffix = ownSuffix() + "-users";
    ProgramRun mine(dir->path(), suffix);
    mine.runAs(shared, false, runtimeFolders);
    ProgramRun theirs(shared.home, suffix);
    theirs.runAs(shared, true, runtimeFolders);

    const QString listening = QStringLiteral("single instance: listening on ");
    for (ProgramRun *first : otherFirst ? QList<ProgramRun *>{&theirs, &mine} : QList<ProgramRun *>{&mine, &theirs}) {
        first->start({});
        QVERIFY2(waitForLog(*first, listening), qPrintable(first->log()));
    }
    QVERIFY2(mine.log().contains(listening + serverOf(shared, suffix, false, runtimeFolders)), qPrintable(mine.log()));
    const QString theirEntry = serverOf(shared, suffix, true, runtimeFolders);
    QVERIFY2(theirs.log().contains(listening + theirEntry), qPrintable(theirs.log()));

    // Each user's second start reaches that user's window, and only that.
    ProgramRun mySecond(dir->path(), suffix);
    mySecond.runAs(shared, false, runtimeFolders);
    ProgramRun theirSecond(shared.home, suffix);
    theirSecond.runAs(shared, true, runtimeFolders);
    for (ProgramRun *second : {&mySecond, &theirSecond}) {
        second->start({second == &mySecond ? QStringLiteral("mine") : QStringLiteral("theirs")});
        QVERIFY(second->process.waitForFinished(15000));
        QCOMPARE(second->process.exitCode(), 0);
        QVERIFY2(!second->log().contains(QStringLiteral("listening")), qPrintable(second->log()));
    }
    QVERIFY2(waitForLog(mine, QStringLiteral("single instance: message [mine]")), qPrintable(mine.log()));
    QVERIFY2(waitForLog(theirs, QStringLiteral("single instance: message [theirs]")), qPrintable(theirs.log()));

    // Not even an administrator's client is taken by another user's window.
    QLocalSocket intruder;
    intruder.connectToServer(theirEntry);
    QVERIFY(intruder.waitForConnected(5000));
    intruder.write("intruder");
    intruder.disconnectFromServer();
    QVERIFY2(waitForLog(theirs, QStringLiteral("single instance: refused a client of another user")),
             qPrintable(theirs.log()));

    QCOMPARE(mine.log().count(QStringLiteral("single instance: message [")), 1);
    QCOMPARE(theirs.log().count(QStringLiteral("single instance: message [")), 1);
    QCOMPARE(mine.process.state(), QProcess::Running);
    QCOMPARE(theirs.process.state(), QProcess::Running);
}

void TestSingleInstance::entryPlantedUnderOwnName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("otherStarts");
    QTest::addColumn<bool>("runtimeFolder");
    QTest::addColumn<bool>("reaches");

    // One user plants an entry under the other's name in the shared folder;
    // the other starts twice. Root may remove anything there, 'nobody'
    // nothing of root's; a folder is never removed.
    const struct
    {
        const char *what;
        int type;
    } entries[] = {{"dangling link", S_IFLNK}, {"folder", S_IFDIR}, {"socket", S_IFSOCK}};
    for (const auto &entry : entries) {
        for (const bool otherStarts : {false, true}) {
            for (const bool runtimeFolder : {true, false}) {
                const bool reaches = runtimeFolder || (!otherStarts && entry.type != S_IFDIR);
                QTest::addRow("%s's %s, %s starts, %s", otherStarts ? "root" : "nobody", entry.what,
                              otherStarts ? "nobody" : "root",
                              runtimeFolder ? "own run-time folder" : "no run-time folder")
                    << entry.type << otherStarts << runtimeFolder << reaches;
            }
        }
    }
}

void TestSingleInstance::entryPlantedUnderOwnName()
{
    QFETCH(int, type);
    QFETCH(bool, otherStarts);
    QFETCH(bool, runtimeFolder);
    QFETCH(bool, reaches);

    otheruser::SharedTempFolder shared(sharedParent);
    QString skip;
    QVERIFY(shared.prepare(&skip, {ProgramRun::program(), QCoreApplication::applicationFilePath()}));
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));

    const QByteArray suffix = ownSuffix() + "-planted";
    const otheruser::User me{geteuid(), getegid()};
    const otheruser::User starter = otherStarts ? shared.other : me;
    const otheruser::User planter = otherStarts ? me : shared.other;
    const QString entry = serverEntry(shared, suffix, starter.uid);
    const QByteArray native = QFile::encodeName(entry);
    const QByteArray nowhere = QFile::encodeName(QDir(shared.path()).filePath(QStringLiteral("nowhere")));
    const QString workingDir = otherStarts ? shared.home : dir->path();

    ProgramRun squatter(shared.home, suffix);
    if (type == S_IFSOCK) {
        if (!otherStarts)
            squatter.runAsOther(shared);
        squatter.start({QString::fromLatin1(SquatOption), entry}, QCoreApplication::applicationFilePath());
        QVERIFY2(waitForLog(squatter, QStringLiteral("squat: listening")), qPrintable(squatter.log()));
    } else {
        QVERIFY(otheruser::doneAs(planter, [&] {
            return type == S_IFLNK ? symlink(nowhere.constData(), native.constData()) == 0
                                   : mkdir(native.constData(), 0755) == 0;
        }));
    }
    QVERIFY(entryIs(entry, mode_t(type), planter.uid));

    ProgramRun first(workingDir, suffix);
    first.runAs(shared, otherStarts, runtimeFolder);
    first.start({QStringLiteral("first")});
    const QString server = serverOf(shared, suffix, otherStarts, runtimeFolder);
    if (!reaches) {
        // Named once, in a warning; the window runs without a server.
        QVERIFY2(waitForLog(first, QStringLiteral("single instance: no server at ") + entry + QLatin1Char(':')),
                 qPrintable(first.log()));
        QCOMPARE(first.process.state(), QProcess::Running);
        const QString log = first.stop();
        QVERIFY2(programWarnings(log).size() == 1, qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("removed a stale server entry")), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("listening on")), qPrintable(log));
        QVERIFY(entryIs(entry, mode_t(type), planter.uid));
        return;
    }
    QVERIFY2(waitForLog(first, QStringLiteral("single instance: listening on ") + server), qPrintable(first.log()));
    if (runtimeFolder) {
        // The shared folder is not even looked at.
        QVERIFY(entryIs(entry, mode_t(type), planter.uid));
        QVERIFY2(!first.log().contains(QStringLiteral("is another user's")), qPrintable(first.log()));
    } else {
        // Passed by and replaced; what a link led to was not touched.
        QVERIFY2(first.log().contains(QStringLiteral("removed a stale server entry ") + entry),
                 qPrintable(first.log()));
        QCOMPARE(first.log().contains(QStringLiteral("is another user's")), type == S_IFSOCK);
        QVERIFY(entryIs(entry, S_IFSOCK, starter.uid));
    }

    ProgramRun second(workingDir, suffix);
    second.runAs(shared, otherStarts, runtimeFolder);
    second.start({QStringLiteral("again")});
    QVERIFY(second.process.waitForFinished(15000));
    QCOMPARE(second.process.exitCode(), 0);
    QVERIFY2(!second.log().contains(QStringLiteral("listening")), qPrintable(second.log()));
    QVERIFY2(waitForLog(first, QStringLiteral("single instance: message [again]")), qPrintable(first.log()));
    QVERIFY2(programWarnings(first.log()).isEmpty(), qPrintable(first.log()));
    if (type == S_IFSOCK)
        QVERIFY2(!squatter.log().contains(QStringLiteral("squat: read")), qPrintable(squatter.log()));
    if (type == S_IFLNK)
        QVERIFY(!QFileInfo::exists(QFile::decodeName(nowhere)));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], SquatOption) == 0)
        return squat(argc, argv);
    // Unique per run, so that parallel runs never see each other.
    const QByteArray suffix = "-test-" + QByteArray::number(QCoreApplication::applicationPid()) + '-'
        + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    qputenv(SuffixVariable.constData(), suffix);
    // Its own folder, and its run-time folder in it (mode 0700), with paths
    // short enough for its socket addresses wherever TMPDIR and the build
    // tree are; they go at exit.
    const QString temp = QFileInfo(QDir::tempPath()).canonicalFilePath();
    sharedParent = !temp.isEmpty() && QFile::encodeName(temp).size() + RoomForTheTestsPaths <= MaxSocketPathBytes
        ? temp
        : QFileInfo(QStringLiteral("/tmp")).canonicalFilePath();
    static QTemporaryDir own(sharedParent + QStringLiteral("/k47m-XXXXXX"));
    ownFolder = own.isValid() ? QFileInfo(own.path()).canonicalFilePath() : QString();
    const QString runtime = ownFolder + QStringLiteral("/run");
    if (ownFolder.isEmpty() || mkdir(QFile::encodeName(runtime).constData(), 0700) != 0) {
        std::fprintf(stderr, "tst_singleinstance: no folder of its own in %s\n", qPrintable(sharedParent));
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // The instance's debug lines are what the checks read, here and in the
    // started programs.
    qputenv("QT_LOGGING_RULES", "k47m.*.debug=true");

    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 1;
    // Qt Test ends its listings (-functions, -datatags) with exit(), past
    // the application's destructor, which would remove the server entry.
    static const QString entry = instanceServerPath(app.serverName());
    std::atexit([] { QLocalServer::removeServer(entry); });
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSingleInstance test(&app);
    QTEST_SET_MAIN_SOURCE_PATH
    return testsupport::runTests(&test, argc, argv);
}

#include "tst_singleinstance.moc"

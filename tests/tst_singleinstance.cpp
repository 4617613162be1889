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
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

// The test program is itself the first instance (its application object is
// the single-instance one); the program under test is started beside it as
// real processes. Every run uses its own server name through
// K47M_INSTANCE_SUFFIX, which the processes inherit. Run as root, the
// test also starts the program as the user 'nobody', in a temporary folder
// of its own that both users share.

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

// Whether the other end of a connected local socket is still open: reads
// nothing, waits for nothing.
bool peerStillOpen(QLocalSocket &socket)
{
    char byte = 0;
    const ssize_t got = recv(int(socket.socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

// One run of the program, ended at the latest when the test case ends.
class ProgramRun
{
public:
    ProgramRun(const QString &workingDir, const QByteArray &suffix)
    {
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(SuffixVariable), QString::fromLatin1(suffix));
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
    static QString program()
    {
        return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../src/K47M"));
    }

    void runAsMe(const otheruser::SharedTempFolder &shared) { shared.runAsMe(env); }
    void runAsOther(const otheruser::SharedTempFolder &shared) { shared.runAsOther(env, process); }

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
    void secondStartPassesLastArgument_data();
    void secondStartPassesLastArgument();
    void secondProgramRaisesFirst();
    void staleServerEntryIsReplaced();
    void clientWordIsTakenAsItArrives_data();
    void clientWordIsTakenAsItArrives();
    void silentClientsDoNotHoldTheWindow();
    void eachUserHasItsOwnInstance_data();
    void eachUserHasItsOwnInstance();
    void otherUsersServerUnderOwnNameIsPassedBy();

private:
    static bool waitForLog(ProgramRun &run, const QString &line);
    static QByteArray ownSuffix() { return qgetenv(SuffixVariable.constData()); }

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
    dir = std::make_unique<QTemporaryDir>();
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
        QLocalServer::removeServer(testsupport::instanceName(QString::fromLatin1(ownSuffix() + tail)));
}

void TestSingleInstance::firstStartListens()
{
    QVERIFY(!app->isRunning());
    QCOMPARE(app->organizationName(), QStringLiteral("morva"));
    QCOMPARE(app->applicationName(), QStringLiteral("K47M"));
    // The user's own name, in the temporary folder.
    QCOMPARE(app->serverName(), QStringLiteral("morvaK47M-%1").arg(geteuid()) + QString::fromLatin1(ownSuffix()));
    QCOMPARE(app->serverName(), testsupport::instanceName(QString::fromLatin1(ownSuffix())));
    QVERIFY(QFileInfo(QDir(QDir::tempPath()).filePath(app->serverName())).exists());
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
    const QString entry = QDir(QDir::tempPath()).filePath(testsupport::instanceName(QString::fromLatin1(suffix)));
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
    client.connectToServer(app->serverName());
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
        silent.back()->connectToServer(app->serverName());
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

    QTest::newRow("the other user first") << true;
    QTest::newRow("this user first") << false;
}

void TestSingleInstance::eachUserHasItsOwnInstance()
{
    QFETCH(bool, otherFirst);

    otheruser::SharedTempFolder shared;
    QString skip;
    QVERIFY(shared.prepare(&skip, {ProgramRun::program(), QCoreApplication::applicationFilePath()}));
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));

    const QByteArray suffix = ownSuffix() + "-users";
    ProgramRun mine(dir->path(), suffix);
    mine.runAsMe(shared);
    ProgramRun theirs(shared.home, suffix);
    theirs.runAsOther(shared);

    const QString listening = QStringLiteral("single instance: listening on ");
    for (ProgramRun *first : otherFirst ? QList<ProgramRun *>{&theirs, &mine} : QList<ProgramRun *>{&mine, &theirs}) {
        first->start({});
        QVERIFY2(waitForLog(*first, listening), qPrintable(first->log()));
    }
    QVERIFY2(mine.log().contains(listening + serverEntry(shared, suffix, geteuid())), qPrintable(mine.log()));
    const QString theirEntry = serverEntry(shared, suffix, shared.other.uid);
    QVERIFY2(theirs.log().contains(listening + theirEntry), qPrintable(theirs.log()));

    // Each user's second start reaches that user's window, and only that.
    ProgramRun mySecond(dir->path(), suffix);
    mySecond.runAsMe(shared);
    ProgramRun theirSecond(shared.home, suffix);
    theirSecond.runAsOther(shared);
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

void TestSingleInstance::otherUsersServerUnderOwnNameIsPassedBy()
{
    otheruser::SharedTempFolder shared;
    QString skip;
    QVERIFY(shared.prepare(&skip, {ProgramRun::program(), QCoreApplication::applicationFilePath()}));
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));

    // Another user took this user's name in the shared folder first.
    const QByteArray suffix = ownSuffix() + "-squat";
    const QString entry = serverEntry(shared, suffix, geteuid());
    ProgramRun squatter(shared.home, suffix);
    squatter.runAsOther(shared);
    squatter.start({QString::fromLatin1(SquatOption), entry}, QCoreApplication::applicationFilePath());
    QVERIFY2(waitForLog(squatter, QStringLiteral("squat: listening")), qPrintable(squatter.log()));

    // This user's start hands nothing over to it: it makes its own window,
    // in place of the other's entry (which an administrator may remove).
    ProgramRun mine(dir->path(), suffix);
    mine.runAsMe(shared);
    mine.start({QStringLiteral("mine")});
    QVERIFY2(waitForLog(mine, QStringLiteral("single instance: listening on ") + entry), qPrintable(mine.log()));
    QVERIFY2(mine.log().contains(QStringLiteral("is another user's")), qPrintable(mine.log()));
    QVERIFY2(mine.log().contains(QStringLiteral("removed a stale server entry")), qPrintable(mine.log()));

    ProgramRun second(dir->path(), suffix);
    second.runAsMe(shared);
    second.start({QStringLiteral("again")});
    QVERIFY(second.process.waitForFinished(15000));
    QCOMPARE(second.process.exitCode(), 0);
    QVERIFY2(waitForLog(mine, QStringLiteral("single instance: message [again]")), qPrintable(mine.log()));
    QVERIFY2(!squatter.log().contains(QStringLiteral("squat: read")), qPrintable(squatter.log()));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], SquatOption) == 0)
        return squat(argc, argv);
    // Unique per run, so that parallel runs never see each other.
    const QByteArray suffix = "-test-" + QByteArray::number(QCoreApplication::applicationPid()) + '-'
        + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    qputenv(SuffixVariable.constData(), suffix);
    // The instance's debug lines are what the checks read, here and in the
    // started programs.
    qputenv("QT_LOGGING_RULES", "k47m.*.debug=true");

    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 1;
    // Qt Test ends its listings (-functions, -datatags) with exit(), past
    // the application's destructor, which would remove the server entry.
    static const QString entry = app.serverName();
    std::atexit([] { QLocalServer::removeServer(entry); });
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSingleInstance test(&app);
    QTEST_SET_MAIN_SOURCE_PATH
    return testsupport::runTests(&test, argc, argv);
}

#include "tst_singleinstance.moc"

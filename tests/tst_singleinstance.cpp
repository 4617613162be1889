#include "app/QSingleApplication.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>

#include <unistd.h>

// The test program is itself the first instance (its application object is
// the single-instance one); the program under test is started beside it as
// real processes. Every run uses its own server name through
// K47M_INSTANCE_SUFFIX, which the processes inherit.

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

// The server entry of the given user's instance with that suffix, in the
// temporary folder.
QString entryName(const QByteArray &suffix, uid_t uid = geteuid())
{
    return QStringLiteral("morvaK47M-%1").arg(uid) + QString::fromLatin1(suffix);
}

// One run of the program, ended at the latest when the test case ends.
class ProgramRun
{
public:
    ProgramRun(const QString &workingDir, const QByteArray &suffix)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(SuffixVariable), QString::fromLatin1(suffix));
        process.setProcessEnvironment(env);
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

    void start(const QStringList &args)
    {
        process.start(program(), args);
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

    QProcess process;

private:
    QByteArray errors;
};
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
        QLocalServer::removeServer(entryName(ownSuffix() + tail));
}

void TestSingleInstance::firstStartListens()
{
    QVERIFY(!app->isRunning());
    QCOMPARE(app->organizationName(), QStringLiteral("morva"));
    QCOMPARE(app->applicationName(), QStringLiteral("K47M"));
    // The user's own name, in the temporary folder.
    QCOMPARE(app->serverName(), QStringLiteral("morvaK47M-%1").arg(geteuid()) + QString::fromLatin1(ownSuffix()));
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
    const QString entry = QDir(QDir::tempPath()).filePath(entryName(suffix));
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

int main(int argc, char *argv[])
{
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

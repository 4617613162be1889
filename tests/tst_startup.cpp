#include "app/StyleSheetWarnings.h"
#include "support/InstanceName.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

namespace {
QStringList passedWarnings;

void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        passedWarnings << message;
}

// While it lives, the warnings that pass the style-sheet filter are
// collected instead of logged; with filtered false, every warning is.
class WarningCollector
{
public:
    explicit WarningCollector(bool filtered)
    {
        passedWarnings.clear();
        qInstallMessageHandler(collectWarning);
        if (filtered)
            installStyleSheetWarningFilter();
    }
    ~WarningCollector()
    {
        qInstallMessageHandler(testsupport::testLogHandler());
        installStyleSheetWarningFilter();
    }
};

// Builds a label with sheet and writes one warning of the test's own.
void polishLabel(const QString &sheet)
{
    QLabel label;
    label.setStyleSheet(sheet);
    label.ensurePolished();
    qWarning("an unrelated warning");
}
}

// Starts the real program twice in one temporary working directory: the
// second start must make the first one's main window come to the front and
// end without a window of its own.
class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void secondStartRaisesFirst_data();
    void secondStartRaisesFirst();
    void styleSheetAlphaWarningIsFiltered();

private:
    std::unique_ptr<QProcess> start(const QStringList &arguments);
    static void stop(QProcess &process);

    QString program;
    std::unique_ptr<QTemporaryDir> dir;
    QString suffix;
};

void TestStartUp::initTestCase()
{
    program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../src/K47M"));
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + QStringLiteral(" not built")));
}

void TestStartUp::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("translations")));
    // The program is only ever pointed at the loopback address.
    QFile settings(dir->filePath(QStringLiteral("translations/user.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[config]\nIP=127.0.0.1\nPORT=9\n");
    // A name of its own, so that parallel runs never meet.
    suffix = QUuid::createUuid().toString(QUuid::Id128).left(12);
}

void TestStartUp::cleanup()
{
    QLocalServer::removeServer(testsupport::instanceServer(suffix));
    dir.reset();
}

std::unique_ptr<QProcess> TestStartUp::start(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("K47M_INSTANCE_SUFFIX"), suffix);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;k47m.*.debug=true"));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(dir->path());
    process->start(program, arguments);
    return process;
}

void TestStartUp::stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void TestStartUp::secondStartRaisesFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no arguments") << QStringList() << QString();
    QTest::newRow("last argument passed") << QStringList{"a", "b"} << "b";
}

void TestStartUp::secondStartRaisesFirst()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    auto first = start({});
    QVERIFY(first->waitForStarted());
    QByteArray firstLog;
    QTRY_VERIFY_WITH_TIMEOUT((firstLog += first->readAllStandardError()).contains("listening on"), 20000);
    QCOMPARE(first->state(), QProcess::Running);

    auto second = start(arguments);
    QVERIFY(second->waitForStarted());
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    const QByteArray secondLog = second->readAllStandardError();
    QVERIFY2(!secondLog.contains("listening"), secondLog.constData());
    QVERIFY2(!secondLog.contains("activateWindow"), secondLog.constData());

    const QByteArray expected = "single instance: message [" + message.toUtf8() + "]";
    QTRY_VERIFY_WITH_TIMEOUT((firstLog += first->readAllStandardError()).contains("activateWindow"), 20000);
    QVERIFY2(firstLog.contains(expected), firstLog.constData());
    QCOMPARE(firstLog.count("activateWindow"), 1);
    // The window and its forms were built: their sheets' alpha warnings were dropped.
    QVERIFY2(!firstLog.contains("without alpha value"), firstLog.left(2000).constData());
    QCOMPARE(first->state(), QProcess::Running);
    stop(*first);
}

void TestStartUp::styleSheetAlphaWarningIsFiltered()
{
    // A four-value rgb() as the forms write it, and a three-value rgba().
    const QString sheet = QStringLiteral("QLabel { color: rgb(0, 160, 230, 230); background: rgba(1, 2, 3); }");
    const QString alpha = QStringLiteral(
        "QCssParser::parseColorValue: Specified color without alpha value but alpha given: 'rgb 0, 160, 230, 230'");
    const QString noAlpha = QStringLiteral(
        "QCssParser::parseColorValue: Specified color with alpha value but no alpha given: 'rgba 1, 2, 3'");
    const QString unrelated = QStringLiteral("an unrelated warning");
    QStringList all;
    {
        WarningCollector collector(false);
        polishLabel(sheet);
        all = passedWarnings;
    }
    QVERIFY2(all.contains(alpha), qPrintable(all.join(QLatin1Char('\n'))));
    QVERIFY(all.contains(noAlpha));
    QCOMPARE(all.last(), unrelated);
    QVERIFY(isStyleSheetAlphaWarning(QtWarningMsg, alpha));
    QVERIFY(!isStyleSheetAlphaWarning(QtWarningMsg, noAlpha));
    QVERIFY(!isStyleSheetAlphaWarning(QtCriticalMsg, alpha));

    QStringList passed;
    {
        WarningCollector collector(true);
        polishLabel(sheet);
        passed = passedWarnings;
    }
    QStringList expected = all;
    expected.removeAll(alpha);
    QCOMPARE(passed, expected);
    // Behind the filter again, Qt Test's log still hears a warning.
    QTest::ignoreMessage(QtWarningMsg, "an unrelated warning");
    qWarning("an unrelated warning");
}

K47M_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"

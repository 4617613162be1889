#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

// Starts the real program twice in one temporary working directory: the
// second start must hand over to the first and end without a window.
class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void secondStartRaisesFirst_data();
    void secondStartRaisesFirst();

private:
    std::unique_ptr<QProcess> start(const QStringList &arguments);
    static void stop(QProcess &process);

    QString program;
    std::unique_ptr<QTemporaryDir> dir;
    QString suffix;
};

void TestSingleInstance::initTestCase()
{
    program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../src/K47M"));
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + QStringLiteral(" not built")));
}

void TestSingleInstance::init()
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

void TestSingleInstance::cleanup()
{
    QLocalServer::removeServer(QStringLiteral("morvaK47M") + suffix);
    dir.reset();
}

std::unique_ptr<QProcess> TestSingleInstance::start(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("K47M_INSTANCE_SUFFIX"), suffix);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;default.debug=true"));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(dir->path());
    process->start(program, arguments);
    return process;
}

void TestSingleInstance::stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void TestSingleInstance::secondStartRaisesFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("staleEntry");
    QTest::newRow("no arguments") << QStringList() << QString() << false;
    QTest::newRow("last argument passed") << QStringList{"a", "b"} << "b" << false;
    QTest::newRow("stale server entry") << QStringList() << QString() << true;
}

void TestSingleInstance::secondStartRaisesFirst()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(bool, staleEntry);

    if (staleEntry) {
        // Left over from an instance that ended without closing its server.
        QFile stale(QDir::temp().filePath(QStringLiteral("morvaK47M") + suffix));
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }

    auto first = start({});
    QVERIFY(first->waitForStarted());
    QByteArray firstLog;
    QTRY_VERIFY_WITH_TIMEOUT((firstLog += first->readAllStandardError()).contains("listening on"), 20000);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(firstLog.contains("removed a stale server entry"), staleEntry);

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
    QCOMPARE(first->state(), QProcess::Running);
    stop(*first);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

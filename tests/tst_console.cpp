// What the program writes to the console: nothing but warnings unless the
// logging rules ask for its debug lines. Runs without the suite's logging
// rules, so the program's own defaults are what is tested.

#include "mainwindow/MainWindow.h"
#include "share/DebugLog.h"
#include "share/MixerModel.h"
#include "support/InstanceName.h"
#include "support/MixerSession.h"
#include "support/TestMain.h"
#include "widgets/ItemDelegate.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <iterator>

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Every debug and info message of any category, from any thread.
class DebugCounter
{
public:
    DebugCounter() : previous(qInstallMessageHandler(handler)) { active = this; }
    ~DebugCounter()
    {
        qInstallMessageHandler(previous);
        active = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&mutex);
        return collected;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (!active || (type != QtDebugMsg && type != QtInfoMsg))
            return;
        QMutexLocker lock(&active->mutex);
        active->collected.append(text);
    }
    static DebugCounter *active;
    QtMessageHandler previous;
    mutable QMutex mutex;
    QStringList collected;
};
DebugCounter *DebugCounter::active = nullptr;

using Category = const QLoggingCategory &(*)();
const Category Categories[] = {lcApp, lcConnection, lcDecoder, lcLink, lcMenus, lcPages, lcPreset, lcWidgets};

}

class TestConsole : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void categoriesQuietByDefault_data();
    void categoriesQuietByDefault();
    void connectingPrintsNothing();
    void rulesSwitchCategoriesOn_data();
    void rulesSwitchCategoriesOn();
    void disabledLineIsNotFormatted();
    void delegateLineIsBare_data();
    void delegateLineIsBare();
    void programStartsQuietly_data();
    void programStartsQuietly();

private:
    // A whole session: the window built, connected, told a few things by
    // the mixer, disconnected and closed.
    void runSession();
};

void TestConsole::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
    QVERIFY(qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"));
}

void TestConsole::cleanup()
{
    QLoggingCategory::setFilterRules(QString());
}

void TestConsole::categoriesQuietByDefault_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(Categories)); ++i)
        QTest::newRow(Categories[i]().categoryName()) << i;
}

void TestConsole::categoriesQuietByDefault()
{
    QFETCH(int, index);
    const QLoggingCategory &category = Categories[index]();
    QVERIFY(QByteArray(category.categoryName()).startsWith("k47m."));
    QVERIFY(!category.isDebugEnabled());
    QVERIFY(category.isInfoEnabled());
    QVERIFY(category.isWarningEnabled());
    QVERIFY(category.isCriticalEnabled());
}

void TestConsole::runSession()
{
    MixerModel::clear();
    MixerSession session;
    QVERIFY(session.start());
    MainWindow window;
    QVERIFY(session.connect(window));
    FakeMixer &mixer = session.mixer();
    mixer.sendFrame(hex("0105C8"));
    mixer.sendFrame(hex("F5") + QByteArray(70, char(1)), 0);
    QTRY_COMPARE(MixerModel::input[5].fader, 200);
    QTRY_COMPARE(MixerModel::input[0].meterL, 1);
    window.findChild<QAction *>(QStringLiteral("action_D"))->trigger();
    QTRY_VERIFY(!mixer.hasClient());
}

void TestConsole::connectingPrintsNothing()
{
    DebugCounter counter;
    runSession();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(counter.lines(), QStringList());
}

void TestConsole::rulesSwitchCategoriesOn_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("decoder");
    QTest::addColumn<bool>("widgets");
    QTest::newRow("all") << "k47m.*.debug=true" << true << true << true;
    QTest::newRow("link only") << "k47m.link.debug=true" << true << false << false;
}

void TestConsole::rulesSwitchCategoriesOn()
{
    QFETCH(QString, rules);
    QFETCH(bool, link);
    QFETCH(bool, decoder);
    QFETCH(bool, widgets);
    QLoggingCategory::setFilterRules(rules);
    DebugCounter counter;
    runSession();
    if (QTest::currentTestFailed())
        return;
    const QStringList lines = counter.lines();
    // Each line carries its source file and line in front, but for the
    // bare line of every drop-down's delegate as it goes.
    const QString bare = QStringLiteral("delegate is not existed");
    for (const QString &line : lines)
        QVERIFY2(line == bare || (line.startsWith(QStringLiteral("【")) && !line.contains(bare)),
                 qPrintable(line));
    QCOMPARE(lines.contains(bare), widgets);
    QCOMPARE(lines.filter(QStringLiteral("【CommunicationExecute.cpp】【")).isEmpty(), !link);
    if (link)
        QVERIFY(lines.filter(QStringLiteral("】 comm Init ")).size() == 1);
    const QStringList bodies = lines.filter(QStringLiteral("【MainWindowDecoder.cpp】【"));
    QCOMPARE(bodies.isEmpty(), !decoder);
    if (decoder) {
        // Handshake, identification, acceptance, dump and the echo; no meters.
        QCOMPARE(bodies.size(), 5);
        QVERIFY2(bodies.first().endsWith(QStringLiteral("】 buf \"fff7\" 2")), qPrintable(bodies.first()));
        QVERIFY2(bodies.last().endsWith(QStringLiteral("】 buf \"0105c8\" 3")), qPrintable(bodies.last()));
    }
}

void TestConsole::disabledLineIsNotFormatted()
{
    DebugCounter counter;
    int formatted = 0;
    const auto costly = [&formatted] {
        ++formatted;
        return QStringLiteral("costly");
    };
    K47M_DEBUG(lcDecoder) << costly();
    QCOMPARE(formatted, 0);
    QLoggingCategory::setFilterRules(QStringLiteral("k47m.decoder.debug=true"));
    const int line = __LINE__ + 1;
    K47M_DEBUG(lcDecoder) << costly();
    QCOMPARE(formatted, 1);
    QCOMPARE(counter.lines(), QStringList{QStringLiteral("【tst_console.cpp】【%1】 costly").arg(line)});
}

void TestConsole::delegateLineIsBare_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("default rules") << QString() << QStringList();
    QTest::newRow("widgets on") << "k47m.widgets.debug=true" << QStringList{QStringLiteral("delegate is not existed")};
    QTest::newRow("others on") << "k47m.*.debug=true\nk47m.widgets.debug=false" << QStringList();
}

// The delegate's destructor writes its line bare, without the file and
// line in front, and only where the widgets' category is switched on.
void TestConsole::delegateLineIsBare()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, lines);
    QLoggingCategory::setFilterRules(rules);
    DebugCounter counter;
    delete new ItemDelegate;
    QCOMPARE(counter.lines(), lines);
}

void TestConsole::programStartsQuietly_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("lines");
    // The lines switched on by the rules are read by the start-up tests.
    QTest::newRow("default rules") << QString() << false;
}

// The real program, started and raised by a second start, as an operator
// would see it on the console.
void TestConsole::programStartsQuietly()
{
    QFETCH(QString, rules);
    QFETCH(bool, lines);
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../src/K47M"));
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + QStringLiteral(" not built")));
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("translations")));
    QFile settings(dir.filePath(QStringLiteral("translations/user.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[config]\nIP=127.0.0.1\nPORT=9\n");
    settings.close();
    const QString suffix = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString server = testsupport::instanceServer(suffix);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("K47M_INSTANCE_SUFFIX"), suffix);
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (!rules.isEmpty())
        env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    process.start(program, QStringList());
    QVERIFY(process.waitForStarted());

    // The way a second start reaches the first. The wait ends as soon as the
    // program listens; it is long because a sanitizer build's start on a
    // busy core can take many seconds.
    QLocalSocket socket;
    QTRY_VERIFY_WITH_TIMEOUT((socket.connectToServer(server), socket.waitForConnected(100)), 60000);
    socket.write("again");
    QVERIFY(socket.waitForBytesWritten(5000));
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 20000);

    QByteArray log;
    if (lines)
        QTRY_VERIFY_WITH_TIMEOUT((log += process.readAllStandardError()).contains("message [again]"), 20000);
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    QLocalServer::removeServer(server);
    log += process.readAllStandardError();
    QCOMPARE(log.contains("【QSingleApplication.cpp】【"), lines);
    if (!lines)
        QVERIFY2(!log.contains("【"), log.constData());
}

int main(int argc, char *argv[])
{
    // The suite switches debug output off for every test; this one looks at
    // the defaults an operator gets.
    qunsetenv("QT_LOGGING_RULES");
    qunsetenv("QT_LOGGING_CONF");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestConsole test;
    QTEST_SET_MAIN_SOURCE_PATH
    return testsupport::runTests(&test, argc, argv);
}

#include "tst_console.moc"

#include "support/TestMain.h"

#include "app/StyleSheetWarnings.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {
QtMessageHandler testLog = nullptr;

// Whether args pick test functions (the ctest entries do) and leave the
// logging to Qt Test's default: only then is the selection checked.
bool checksSelection(int argc, char **argv)
{
    static const QList<QByteArray> withValue{"-o", "-maxwarnings", "-eventdelay", "-keydelay",
                                             "-mousedelay", "-iterations", "-median",
                                             "-minimumvalue", "-minimumtotal", "-seed"};
    static const QList<QByteArray> ownOutput{"-o", "-txt", "-xml", "-lightxml", "-junitxml",
                                             "-csv", "-teamcity", "-tap", "-functions",
                                             "-datatags", "-help", "--help"};
    bool selection = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (ownOutput.contains(arg))
            return false;
        if (withValue.contains(arg))
            ++i;
        else if (!arg.startsWith('-'))
            selection = true;
    }
    return selection;
}

// Whether the TAP log at path has a result other than the case's fixtures.
bool ranAFunction(const QString &path)
{
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return false;
    while (!log.atEnd()) {
        const QByteArray line = log.readLine();
        if (!line.startsWith("ok ") && !line.startsWith("not ok "))
            continue;
        if (!line.contains(" - initTestCase(") && !line.contains(" - cleanupTestCase("))
            return true;
    }
    return false;
}
}

int testsupport::runTests(QObject *test, int argc, char **argv)
{
    // Qt Test runs nothing, and passes, for a function:tag whose row does
    // not exist: a second log shows whether the selection ran anything.
    std::vector<char *> args(argv, argv + argc);
    QTemporaryDir logDir;
    const bool check = checksSelection(argc, argv) && logDir.isValid();
    QByteArray textLog = "-,txt";
    QByteArray tapLog = QFile::encodeName(logDir.filePath("selection.tap")) + ",tap";
    QByteArray option = "-o";
    if (check)
        args.insert(args.end(), {option.data(), textLog.data(), option.data(), tapLog.data()});
    // Qt Test installs its handler here.
    QTest::qInit(test, int(args.size()), args.data());
    testLog = installStyleSheetWarningFilter();
    int result = QTest::qRun();
    QTest::qCleanup();
    if (check && result == 0 && !ranAFunction(logDir.filePath("selection.tap"))) {
        std::fprintf(stderr, "FAIL: no test function matched the selection\n");
        result = 1;
    }
    return result;
}

QtMessageHandler testsupport::testLogHandler()
{
    return testLog;
}

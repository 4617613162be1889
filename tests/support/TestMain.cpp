#include "support/TestMain.h"

#include "app/StyleSheetWarnings.h"

#include <QProcess>

#include <cstdio>

namespace {
QtMessageHandler testLog = nullptr;

// The function:row selections among the arguments, as function and row.
QList<QPair<QByteArray, QByteArray>> rowSelections(int argc, char **argv)
{
    // Qt Test's options that take the next argument as their value.
    static const QList<QByteArray> withValue{"-o", "-maxwarnings", "-eventdelay", "-keydelay",
                                             "-mousedelay", "-iterations", "-median",
                                             "-minimumvalue", "-minimumtotal", "-seed",
                                             "-perfcounter"};
    QList<QPair<QByteArray, QByteArray>> rows;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (withValue.contains(arg)) {
            ++i;
            continue;
        }
        // Qt Test splits at the first colon too.
        const int colon = arg.indexOf(':');
        if (!arg.startsWith('-') && colon > 0)
            rows.append({arg.left(colon), arg.mid(colon + 1)});
    }
    return rows;
}

// Qt Test runs nothing, and passes, for a row that its function does not
// have. The executable's own row listing tells which rows there are.
bool rowsExist(const QList<QPair<QByteArray, QByteArray>> &rows)
{
    QProcess listing;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The listing builds the test object only: its leaks are not the test's.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    listing.setProcessEnvironment(env);
    listing.start(QCoreApplication::applicationFilePath(), {"-datatags"});
    if (!listing.waitForFinished(-1) || listing.exitStatus() != QProcess::NormalExit
        || listing.exitCode() != 0) {
        std::fprintf(stderr, "FAIL!  : the row listing (-datatags) failed\n");
        return false;
    }
    // Lines "<class> <function> <row>"; a row may hold spaces.
    QList<QPair<QByteArray, QByteArray>> listed;
    for (const QByteArray &line : listing.readAllStandardOutput().split('\n')) {
        const int first = line.indexOf(' ');
        const int second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        if (second > 0)
            listed.append({line.mid(first + 1, second - first - 1), line.mid(second + 1)});
    }
    bool allFound = true;
    for (const auto &row : rows) {
        if (!listed.contains(row)) {
            std::fprintf(stderr, "FAIL!  : %s() has no data row '%s'\n", row.first.constData(),
                         row.second.constData());
            allFound = false;
        }
    }
    return allFound;
}
}

int testsupport::runTests(QObject *test, int argc, char **argv)
{
    const auto rows = rowSelections(argc, argv);
    if (!rows.isEmpty() && !rowsExist(rows))
        return 1;
    // Qt Test installs its handler here.
    QTest::qInit(test, argc, argv);
    testLog = installStyleSheetWarningFilter();
    const int result = QTest::qRun();
    QTest::qCleanup();
    return result;
}

QtMessageHandler testsupport::testLogHandler()
{
    return testLog;
}

#include "support/TestMain.h"

#include "app/StyleSheetWarnings.h"

#include <QMetaMethod>

#include <vector>

namespace {
QtMessageHandler testLog = nullptr;

// The test functions of test as Qt Test finds them: private slots without
// arguments, less the fixtures and the data functions.
QList<QByteArray> testFunctions(const QObject *test)
{
    static const QList<QByteArray> fixtures{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    QList<QByteArray> names;
    const QMetaObject *meta = test->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
            || method.parameterCount() != 0)
            continue;
        const QByteArray name = method.name();
        if (!fixtures.contains(name) && !name.endsWith("_data") && !names.contains(name))
            names << name;
    }
    return names;
}

// K47M_TEST_SHARD=i/n (as the test list sets it for long executables): every
// n-th test function from the i-th on, so ctest spreads one executable over
// several cores. Nothing, or a malformed value: every function.
QList<QByteArray> shardFunctions(const QObject *test)
{
    const QList<QByteArray> parts = qgetenv("K47M_TEST_SHARD").split('/');
    bool okIndex = false, okCount = false;
    const int index = parts.size() == 2 ? parts[0].toInt(&okIndex) : 0;
    const int count = parts.size() == 2 ? parts[1].toInt(&okCount) : 0;
    if (!okIndex || !okCount || count < 2 || index < 1 || index > count)
        return {};
    QList<QByteArray> picked;
    const QList<QByteArray> all = testFunctions(test);
    for (int i = index - 1; i < all.size(); i += count)
        picked << all[i];
    return picked;
}
}

int testsupport::runTests(QObject *test, int argc, char **argv)
{
    QList<QByteArray> shard = shardFunctions(test);
    std::vector<char *> args(argv, argv + argc);
    for (QByteArray &name : shard)
        args.push_back(name.data());
    // Qt Test installs its handler here.
    QTest::qInit(test, int(args.size()), args.data());
    testLog = installStyleSheetWarningFilter();
    const int result = QTest::qRun();
    QTest::qCleanup();
    return result;
}

QtMessageHandler testsupport::testLogHandler()
{
    return testLog;
}

#include "support/TestMain.h"

#include "app/StyleSheetWarnings.h"

namespace {
QtMessageHandler testLog = nullptr;
}

int testsupport::runTests(QObject *test, int argc, char **argv)
{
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

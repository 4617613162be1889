#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace testsupport {
// Runs test as QTest::qExec does, with the style-sheet warning filter in
// front of Qt Test's own message handler: the forms' sheets would otherwise
// use up its warning limit and hide every later warning.
int runTests(QObject *test, int argc, char **argv);
// Qt Test's message handler, behind the filter, while runTests runs.
QtMessageHandler testLogHandler();
}

// QTEST_MAIN with the filter.
#define K47M_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        QApplication app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return testsupport::runTests(&tc, argc, argv); \
    }

// QTEST_GUILESS_MAIN with the same runner, for tests without a window.
#define K47M_TEST_GUILESS_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        QCoreApplication app(argc, argv); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return testsupport::runTests(&tc, argc, argv); \
    }

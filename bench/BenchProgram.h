#pragma once

// The program as a child process of a bench, for the benches that link the
// tests' support (the fake mixer, the message box watcher).

#include "app/StartUp.h"
#include "app/StyleSheetWarnings.h"
#include "communication/SerialPortLister.h"
#include "mainwindow/MainWindow.h"
#include "widgets/helpers/FontSubstitutes.h"
#include "widgets/helpers/TextFit.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace bench {

// The argument that makes a bench executable run the program instead.
constexpr char ProgramMode[] = "--program";

inline bool isProgramRun(int argc, char *argv[])
{
    return argc > 1 && qstrcmp(argv[1], ProgramMode) == 0;
}

// Starts this executable as the program, working in dir.
inline void startProgram(QProcess &program, const QString &dir)
{
    program.setWorkingDirectory(dir);
    program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ProgramMode)});
}

// Builds and shows the window as main() does, offers it no serial port, so
// that its connect action goes to the settings' TCP address, triggers that
// action and hands over to connected, whose result is the exit code.
inline int runConnectingProgram(int argc, char *argv[], const std::function<int(QApplication &)> &connected)
{
    // The program's own filter: every restyle of an off switch would print one.
    installStyleSheetWarningFilter();
    QApplication app(argc, argv);
    communication::SerialPortLister::setSource([] { return QList<communication::SerialPortEntry>{}; });
    installFontSubstitutes();
    textfit::fitEveryWindow();
    QTranslator translator;
    MainWindow window;
    installStoredLanguage(app, window, translator);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    window.findChild<QAction *>(QStringLiteral("action_C"))->trigger();
    return connected(app);
}

} // namespace bench

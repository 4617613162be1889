// Start-up cost of the program: from process start to the main window
// shown, the share of the window's construction, and how many widgets the
// window builds (for later pages to be compared against).
//
// Runs headless in a temporary working directory whose settings name only
// the loopback address; nothing is connected.
//   QT_QPA_PLATFORM=offscreen ./bench_startup [repetitions]

#include "app/QSingleApplication.h"
#include "app/StartUp.h"
#include "mainwindow/MainWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLayout>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <QUuid>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// Milliseconds since this process was started, from /proc (tick resolution);
// negative where that is not available.
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const double startTicks = fields.at(19).toDouble();
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
    return (upSeconds - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

void waitUntilExposed(QWidget &window)
{
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The language change and the first paint.
    QCoreApplication::processEvents();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    const double beforeMain = msSinceProcessStart();

    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("K47M_INSTANCE_SUFFIX", QUuid::createUuid().toByteArray(QUuid::Id128).left(12));
    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 1;
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()) || !QDir().mkpath(QStringLiteral("translations")))
        return 1;
    QFile settings(QStringLiteral("translations/user.ini"));
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    settings.write("[config]\nIP=127.0.0.1\nPORT=9\nlanguage=0\n");
    settings.close();
    const qint64 appReady = sinceMain.nsecsElapsed();

    QTextStream out(stdout);
    int widgets = 0;
    int layouts = 0;
    int objects = 0;
    {
        QTranslator translator;
        QElapsedTimer phase;
        phase.start();
        MainWindow window;
        const qint64 built = phase.nsecsElapsed();
        installStoredLanguage(app, window, translator);
        window.show();
        waitUntilExposed(window);
        const qint64 shown = phase.nsecsElapsed();
        const double total = sinceMain.nsecsElapsed() / 1e6;

        widgets = window.findChildren<QWidget *>().size() + 1;
        layouts = window.findChildren<QLayout *>().size();
        objects = window.findChildren<QObject *>().size() + 1;

        out << "first start\n";
        if (beforeMain >= 0)
            out << QStringLiteral("  process start to main:      %1 ms (clock ticks)\n").arg(beforeMain, 0, 'f', 0);
        out << QStringLiteral("  main to application ready:  %1 ms\n").arg(appReady / 1e6, 0, 'f', 1)
            << QStringLiteral("  window construction:        %1 ms\n").arg(built / 1e6, 0, 'f', 1)
            << QStringLiteral("  construction to shown:      %1 ms\n").arg((shown - built) / 1e6, 0, 'f', 1)
            << QStringLiteral("  main to window shown:       %1 ms\n").arg(total, 0, 'f', 1);
        if (beforeMain >= 0)
            out << QStringLiteral("  process start to shown:     %1 ms\n").arg(msSinceProcessStart(), 0, 'f', 0);
    }

    std::vector<double> builds;
    std::vector<double> shows;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer phase;
        phase.start();
        MainWindow window;
        builds.push_back(phase.nsecsElapsed() / 1e6);
        window.show();
        waitUntilExposed(window);
        shows.push_back(phase.nsecsElapsed() / 1e6);
    }
    out << QStringLiteral("later windows (%1, median)\n").arg(repetitions)
        << QStringLiteral("  construction:               %1 ms\n").arg(median(builds), 0, 'f', 1)
        << QStringLiteral("  construction and shown:     %1 ms\n").arg(median(shows), 0, 'f', 1)
        << "widget tree of the window\n"
        << QStringLiteral("  widgets:                    %1\n").arg(widgets)
        << QStringLiteral("  layouts:                    %1\n").arg(layouts)
        << QStringLiteral("  objects:                    %1\n").arg(objects);
    out.flush();
    QDir::setCurrent(QDir::tempPath());
    return 0;
}

// Start-up cost of the program: from process start to the main window
// shown, the share of the window's construction, and how many widgets the
// window builds (for later pages to be compared against). In the same run a
// plain window with as many widgets, each with a one-line style sheet, is
// built and shown the same way; the program's start-up is printed as a ratio
// to it. Goal: at most 1.3.
//
// Runs headless in a temporary working directory whose settings name only
// the loopback address; nothing is connected.
//   QT_QPA_PLATFORM=offscreen ./bench_startup [repetitions]

#include "BenchSupport.h"

#include "app/QSingleApplication.h"
#include "app/StartUp.h"
#include "mainwindow/MainWindow.h"
#include "widgets/helpers/FontSubstitutes.h"
#include "widgets/helpers/TextFit.h"

#include <QBoxLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>
#include <QTranslator>
#include <QUuid>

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

// The baseline: a form of channel strips on the pages of a stacked widget,
// every widget with a one-line sheet of its own, as a form builder sets it.
class BaselineBuilder
{
public:
    // A strip: its frame, name, two switches, fader, value edit, level.
    static constexpr int StripWidgets = 7;
    static constexpr int StripsPerRow = 16;
    static constexpr int RowsPerPage = 2;

    explicit BaselineBuilder(int widgetCount) : target(widgetCount) {}

    // The window with widgetCount widgets, itself included.
    void build(QMainWindow &window)
    {
        take(&window, "QMainWindow { background-color: rgb(30,30,30); }");
        take(window.menuBar(), "QMenuBar { background-color: rgb(50,50,50); color: white; }");
        take(window.statusBar(), "QStatusBar { background-color: rgb(50,50,50); color: white; }");
        // The bars bring widgets of their own (extension button, size grip).
        left = target - (window.findChildren<QWidget *>().size() + 1);
        auto *central = take(new QWidget, "QWidget { background-color: rgb(35,35,35); }");
        window.setCentralWidget(central);
        auto *pages = take(new QStackedWidget(central), "QStackedWidget { border: none; }");
        auto *centralLayout = new QVBoxLayout(central);
        centralLayout->setContentsMargins(0, 0, 0, 0);
        centralLayout->addWidget(pages);
        while (left > 0)
            pages->addWidget(page());
    }

private:
    template <class W>
    W *take(W *widget, const char *sheet)
    {
        widget->setStyleSheet(QString::fromLatin1(sheet));
        --left;
        return widget;
    }

    QWidget *page()
    {
        auto *page = take(new QWidget, "QWidget { background-color: rgb(40,40,40); }");
        auto *grid = new QGridLayout(page);
        grid->setSpacing(2);
        for (int row = 0; row < RowsPerPage; ++row) {
            for (int column = 0; column < StripsPerRow && left >= StripWidgets; ++column)
                grid->addWidget(strip(page, row * StripsPerRow + column), row, column);
        }
        // Fewer than a strip's widgets remain: single labels make up the count.
        for (int n = 0; left > 0 && left < StripWidgets; ++n)
            grid->addWidget(label(page, n), RowsPerPage, n);
        return page;
    }

    QLabel *label(QWidget *parent, int number)
    {
        return take(new QLabel(QString::number(number + 1), parent),
                    "QLabel { color: rgb(200,200,200); font: 9pt; }");
    }

    QFrame *strip(QWidget *parent, int number)
    {
        auto *frame = take(new QFrame(parent),
                           "QFrame { background-color: rgb(45,45,45); border: 1px solid rgb(80,80,80); }");
        auto *column = new QVBoxLayout(frame);
        column->setContentsMargins(2, 2, 2, 2);
        column->addWidget(label(frame, number));
        for (const char *text : {"MUTE", "PFL"}) {
            auto *button = take(new QToolButton(frame),
                                number % 2 ? "QToolButton { background-color: rgb(70,70,70); color: white; border-radius: 3px; }"
                                           : "QToolButton:checked { background-color: rgb(160,51,51); color: white; }");
            button->setText(QString::fromLatin1(text));
            button->setCheckable(true);
            column->addWidget(button);
        }
        auto *fader = take(new QSlider(Qt::Vertical, frame),
                           "QSlider::groove:vertical { background: rgb(20,20,20); width: 6px; }");
        fader->setRange(0, 250);
        column->addWidget(fader, 1);
        auto *value = take(new QLineEdit(QStringLiteral("-10.0"), frame),
                           "QLineEdit { background-color: black; color: rgb(0,230,0); border: none; }");
        column->addWidget(value);
        auto *level = take(new QLabel(frame), "QLabel { background-color: rgb(0,120,0); min-height: 4px; }");
        column->addWidget(level);
        return frame;
    }

    int target;
    int left = 0;
};

struct Timing {
    std::vector<double> builds;
    std::vector<double> shows;
};

// Construction, then construction and shown, of one window: make builds the
// window and hands it to the callback it is given.
template <class Make>
void measure(Timing &timing, Make make)
{
    QElapsedTimer phase;
    phase.start();
    make([&](QWidget &window) {
        timing.builds.push_back(phase.nsecsElapsed() / 1e6);
        window.show();
        bench::waitUntilExposed(window);
        timing.shows.push_back(phase.nsecsElapsed() / 1e6);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    const double beforeMain = msSinceProcessStart();

    bench::preferOffscreen();
    qputenv("K47M_INSTANCE_SUFFIX", QUuid::createUuid().toByteArray(QUuid::Id128).left(12));
    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 1;
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    // As the program's main does before its window.
    installFontSubstitutes();
    textfit::fitEveryWindow();

    QTemporaryDir dir;
    if (!bench::enterLoopbackSandbox(dir))
        return 1;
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
        bench::waitUntilExposed(window);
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

    const auto program = [](const auto &shown) {
        MainWindow window;
        shown(window);
    };
    const auto baseline = [widgets](const auto &shown) {
        QMainWindow window;
        BaselineBuilder(widgets).build(window);
        // Sized as the program's window is.
        window.setWindowState(Qt::WindowMaximized);
        shown(window);
    };
    int baselineWidgets = 0;
    {
        // Not measured: the first plain window would pay for what the
        // program's first one paid already.
        QMainWindow window;
        BaselineBuilder(widgets).build(window);
        baselineWidgets = window.findChildren<QWidget *>().size() + 1;
    }

    // Alternated, in either order, so that noise of the machine falls on
    // both.
    Timing programTiming;
    Timing baselineTiming;
    for (int i = 0; i < repetitions; ++i) {
        if (i % 2 == 0) {
            measure(programTiming, program);
            measure(baselineTiming, baseline);
        } else {
            measure(baselineTiming, baseline);
            measure(programTiming, program);
        }
    }
    const double programBuild = bench::median(programTiming.builds);
    const double programShown = bench::median(programTiming.shows);
    const double baselineBuild = bench::median(baselineTiming.builds);
    const double baselineShown = bench::median(baselineTiming.shows);
    out << QStringLiteral("later windows (%1, median)\n").arg(repetitions)
        << QStringLiteral("  construction:               %1 ms\n").arg(programBuild, 0, 'f', 1)
        << QStringLiteral("  construction and shown:     %1 ms\n").arg(programShown, 0, 'f', 1)
        << "widget tree of the window\n"
        << QStringLiteral("  widgets:                    %1\n").arg(widgets)
        << QStringLiteral("  layouts:                    %1\n").arg(layouts)
        << QStringLiteral("  objects:                    %1\n").arg(objects)
        << QStringLiteral("baseline: plain window of %1 widgets, each with a one-line sheet (%2, median)\n")
               .arg(baselineWidgets)
               .arg(repetitions)
        << QStringLiteral("  construction:               %1 ms\n").arg(baselineBuild, 0, 'f', 1)
        << QStringLiteral("  construction and shown:     %1 ms\n").arg(baselineShown, 0, 'f', 1)
        << "program against the baseline\n"
        << QStringLiteral("  construction:               %1\n").arg(programBuild / baselineBuild, 0, 'f', 2)
        << QStringLiteral("  start-up (construction and shown): %1 (goal: at most 1.3)\n")
               .arg(programShown / baselineShown, 0, 'f', 2);
    out.flush();
    QDir::setCurrent(QDir::tempPath());
    return 0;
}

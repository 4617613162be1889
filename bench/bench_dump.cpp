// Cost of a full state dump applied through the main window's reply decoder
// with the main page in front and with the channel overview in front, as
// after connecting: the model stored, the page refreshed and repainted. Printed as a share of the dump's own wire
// time at 115200 baud, ten bits a byte, for the whole frame the mixer sends.
// Two different dumps alternate, so every refresh changes what is shown.
// Goal: under 2 % for both pages, the overview within 1.5 times the main page.
// Also printed: how many of the window's style sheets one overview dump
// changes, and what that many sheet changes cost on a bare tool button, the
// share of the overview's dump that restyling alone takes.
//
// Runs headless in a temporary working directory whose settings name only
// the loopback address; nothing is connected.
//   QT_QPA_PLATFORM=offscreen ./bench_dump [repetitions]

#include "BenchSupport.h"

#include "app/StartUp.h"
#include "mainwindow/MainWindow.h"
#include "pages/overview/SelectViewStyles.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/StateDump.h"
#include "widgets/helpers/FontSubstitutes.h"
#include "widgets/helpers/TextFit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double BaudRate = 115200;
constexpr int BitsPerByte = 10; // 8N1

// A second mixer state, different from the start values in every word the
// main page and its channel pages show.
void changeModel()
{
    using namespace MixerModel;
    for (int c = 0; c < InputCount; ++c) {
        InputChannelRecord &r = input[c];
        r.mute = c % 2 ? SwitchOff : SwitchOn;
        r.pfl = c % 2 ? SwitchOn : SwitchOff;
        r.phantom48v = SwitchOn;
        r.gain = 20 + c;
        r.fader = FaderZeroDb - c;
        r.hpfFreq = 100 + c;
        r.lpfFreq = 2000 - c;
        for (int b = 0; b < 5; ++b) {
            r.eqGain[b] = EqGainZero + 10 + b;
            r.eqFreq[b] += 30;
        }
        r.gateOn = SwitchOn;
        r.compOn = SwitchOn;
        r.delay = 5;
        r.pan = PanCentre + 20;
        for (int &send : r.fxSend)
            send = 80;
        for (int &send : r.auxSend)
            send = 100;
        r.routeL = SwitchOn;
        r.routeR = SwitchOn;
    }
    for (FxChannelRecord &r : fx) {
        r.mute = SwitchOff;
        r.fader = FaderZeroDb;
        r.mainSend = 150;
    }
    for (OutputChannelRecord &r : output) {
        r.mute = SwitchOff;
        r.pfl = SwitchOff;
        r.fader = FaderZeroDb;
        r.hpfFreq = 200;
        for (int b = 0; b < 15; ++b) {
            r.eqGain[b] = EqGainZero - 10 - b;
            r.eqFreq[b] += 20;
        }
        r.compOn = SwitchOn;
    }
}

QHash<QWidget *, QString> sheetsOf(QWidget &window)
{
    QHash<QWidget *, QString> sheets;
    for (QWidget *widget : window.findChildren<QWidget *>())
        sheets.insert(widget, widget->styleSheet());
    return sheets;
}

int changedSheets(const QHash<QWidget *, QString> &before, QWidget &window)
{
    int changed = 0;
    for (QWidget *widget : window.findChildren<QWidget *>())
        changed += before.value(widget) != widget->styleSheet();
    return changed;
}

// One sheet change of a shown tool button alone in its window: Qt parses the
// sheet, matches it and rebuilds the button's palette and font.
double sheetChangeMs()
{
    QWidget window;
    window.resize(100, 100);
    auto *button = new QToolButton(&window);
    button->setStyleSheet(overviewstyle::switchOff);
    window.show();
    QCoreApplication::processEvents();
    std::vector<double> rounds;
    for (int round = 0; round < 20; ++round) {
        constexpr int Changes = 50;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Changes; ++i)
            button->setStyleSheet(i % 2 ? overviewstyle::switchOff : overviewstyle::muteOn);
        rounds.push_back(timer.nsecsElapsed() / 1e6 / Changes);
        QCoreApplication::processEvents();
    }
    return bench::median(rounds);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::preferOffscreen();
    // The decoder logs every body it gets; the text is made, not printed.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(2, atoi(argv[1])) : 200;
    installFontSubstitutes();
    textfit::fitEveryWindow();

    QTemporaryDir dir;
    if (!bench::enterLoopbackSandbox(dir))
        return 1;

    // Only the first dump opens a box (the connection notice); it is
    // answered, and the timed dumps are counted for any other.
    int boxes = 0;
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            box->done(QMessageBox::Ok);
        }
    });
    boxCloser.start(10);

    {
        QTranslator translator;
        MainWindow window;
        installStoredLanguage(app, window, translator);
        window.show();
        bench::waitUntilExposed(window);

        const QByteArray code = QByteArray::fromHex("F200");
        const QByteArray first = code + buildStateDump();
        changeModel();
        const QByteArray second = code + buildStateDump();
        const int frameBytes = frame::wrap(2, first).size();
        const double wireMs = frameBytes * BitsPerByte * 1000.0 / BaudRate;

        // The main page in front, on the first channel, then the first dump
        // with its notice.
        window.enterInterface(0);
        window.onResponseHandle(first);
        QCoreApplication::processEvents();
        const int warmUpBoxes = boxes;

        // The two pages take turns, so that machine noise falls on both alike.
        enum Page { MainPage, Overview, PageCount };
        const char *const pageNames[PageCount] = {"main page in front", "overview in front"};
        std::vector<double> decoded[PageCount];
        std::vector<double> painted[PageCount];
        std::vector<double> parsed;
        for (int i = 0; i < repetitions; ++i) {
            for (int page = 0; page < PageCount; ++page) {
                if (page == MainPage)
                    window.enterInterface(0);
                else
                    window.enterSelectWindow();
                QCoreApplication::processEvents();
                const QByteArray &body = (i + page) % 2 ? first : second;
                QElapsedTimer timer;
                timer.start();
                window.onResponseHandle(body);
                decoded[page].push_back(timer.nsecsElapsed() / 1e6);
                QCoreApplication::processEvents();
                painted[page].push_back(timer.nsecsElapsed() / 1e6);
            }
        }
        // The sheets one overview dump changes.
        window.enterSelectWindow();
        window.onResponseHandle(first);
        QCoreApplication::processEvents();
        const QHash<QWidget *, QString> before = sheetsOf(window);
        window.onResponseHandle(second);
        QCoreApplication::processEvents();
        const int sheetChanges = changedSheets(before, window);
        const double oneSheetMs = sheetChangeMs();

        // The model's share of it, for comparison.
        for (int i = 0; i < repetitions; ++i) {
            const QByteArray dump = (i % 2 ? first : second).mid(2);
            QElapsedTimer timer;
            timer.start();
            parseStateDump(dump);
            parsed.push_back(timer.nsecsElapsed() / 1e6);
        }

        std::printf("state dump frame: %d bytes, %.1f ms on the wire at 115200 baud 8N1\n", frameBytes,
                    wireMs);
        std::printf("dumps applied: %d per page, alternating between two states (median)\n", repetitions);
        std::printf("  model only (parse):          %.4f ms (%.3f %% of the wire time)\n", bench::median(parsed),
                    100 * bench::median(parsed) / wireMs);
        double totalMs[PageCount] = {};
        for (int page = 0; page < PageCount; ++page) {
            const double decodeMs = bench::median(decoded[page]);
            totalMs[page] = bench::median(painted[page]);
            std::printf("  %s:\n", pageNames[page]);
            std::printf("    reply decoder:             %.3f ms (%.2f %% of the wire time)\n", decodeMs,
                        100 * decodeMs / wireMs);
            std::printf("    decoder and repaint:       %.3f ms (%.2f %% of the wire time, goal: under 2 %%)\n",
                        totalMs[page], 100 * totalMs[page] / wireMs);
        }
        std::printf("overview against main page, repaint included: %.2f x (goal: under 1.5)\n",
                    totalMs[Overview] / totalMs[MainPage]);
        const double restyleMs = sheetChanges * oneSheetMs;
        std::printf("style sheets one overview dump changes: %d; one change on a bare tool button: %.1f us;\n"
                    "  %d changes: %.2f ms (%.2f x the main page's dump, %.0f %% of the overview's)\n",
                    sheetChanges, 1000 * oneSheetMs, sheetChanges, restyleMs, restyleMs / totalMs[MainPage],
                    100 * restyleMs / totalMs[Overview]);
        std::printf("message boxes: %d at the first dump, %d during the timed dumps\n", warmUpBoxes,
                    boxes - warmUpBoxes);
    }
    QDir::setCurrent(QDir::tempPath());
    return 0;
}

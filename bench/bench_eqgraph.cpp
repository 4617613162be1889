// Cost of one full redraw and of one drag step of the equaliser graph,
// with fifteen bands and 48 dB cut filters (the heaviest case).
#include "widgets/Chartview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <cstdio>
#include <cstring>

namespace {
GEQ_Data fifteenBands()
{
    GEQ_Data d;
    // Bands and fields not filled in below stay zero.
    std::memset(&d, 0, sizeof d);
    d.count = 15;
    const float freqs[15] = {40, 63, 100, 160, 250, 400, 629, 1001, 1600, 2500, 4000, 6300, 10000, 14000, 16000};
    for (int b = 0; b < 15; ++b) {
        d.freq[b] = freqs[b];
        // Cycles through -2.5, -1.5, -0.5, 0.5 and 1.5 dB, so no band sits at exactly 0 dB.
        d.gain[b] = (b % 5) - 2.5f;
        d.q[b] = 1;
    }
    d.cutFreq[0] = 30;
    d.cutFreq[1] = 18000;
    d.cutType[0] = CutButterworth48;
    d.cutType[1] = CutLinkwitz48;
    return d;
}

// Sent directly, not posted, so the handler has run when this returns and its cost falls inside
// the timed step. The held left button makes the move a drag.
void move(QWidget *w, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Gives the mean over all rounds, the loop included; step receives the round's index, and 0 twice
// because of the untimed first call.
template <typename F>
void report(const char *what, int rounds, F step)
{
    step(0); // warm up
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        step(i);
    const double us = timer.nsecsElapsed() / 1000.0 / rounds;
    std::printf("%-28s %10.1f us per step (%d rounds)\n", what, us, rounds);
}
}

int main(int argc, char **argv)
{
    // Must precede the QApplication, which picks its platform plugin on construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Chartview graph;
    graph.resize(670, 210);
    graph.setCutSelectable(true);
    graph.show();
    app.processEvents();

    const GEQ_Data data = fifteenBands();
    report("full redraw (setEqData)", 200, [&](int) { graph.setEqData(data); });

    // Select band 8 (1001 Hz, 0.5 dB) by a press on its handle, then drag.
    const QPoint handle(381, 71);
    QMouseEvent press(QEvent::MouseButtonPress, handle, graph.mapToGlobal(handle), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&graph, &press);
    std::printf("selected point %d\n", graph.selectedPoint());
    // x wraps after 100 rounds and y after 40: round 39 goes to (339, 99), round 40 to (340, 60).
    // From round 1 on, each position differs from the one before.
    report("drag step (band)", 500, [&](int i) { move(&graph, QPoint(300 + i % 100, 60 + i % 40)); });
    return 0;
}

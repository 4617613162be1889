#include "pages/MainOutputView.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/CommandSender.h"

namespace {
constexpr int Bands = 15;
}

MainOutputView::MainOutputView(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph)
{
}

EqWords MainOutputView::eqWords() const
{
    return eqWordsOf(MixerModel::output[outputIndex]);
}

void MainOutputView::send(int type, int a)
{
    emitCommand(this, &MainOutputView::CommunicationWrite, type, MixerChannel::FirstSub + outputIndex, a, -1);
}

void MainOutputView::setChannel(int ch)
{
    // Cleared, not guarded: a refused channel leaves the page silent until
    // its next accepted load.
    sendEnabled = false;
    // An unfinished edit elsewhere is dropped without a command.
    setFocus();
    if (ch != MixerChannel::Main)
        return;
    outputIndex = ch - MixerChannel::FirstSub;
    chart->setCutSelectable(true);
    eqgraph::push(chart, eqWords(), Bands);
    chart->setDrawEnabled(true);
    sendEnabled = true;
}

void MainOutputView::updateChart()
{
    if (outputIndex < 0)
        return;
    EchoGuard guard(sendEnabled);
    eqgraph::reloadBands(chart, eqWords(), Bands);
}

// The page has no cut sliders or labels to place yet.
void MainOutputView::chartSizeChanged()
{
}

// The page has no band gain sliders to focus yet.
void MainOutputView::chartBandSelected(int)
{
}

void MainOutputView::chartValueChanged(GEQ_Param value)
{
    if (outputIndex < 0)
        return;
    EchoGuard guard(sendEnabled);
    const int point = eqgraph::store(eqWords(), Bands, value).point;
    eqgraph::sendStored(point, Bands, [this](int type, int a) { send(type, a); });
}

// The page has no controls to reload from an echo yet.
void MainOutputView::setSynchronized(int, int, int)
{
}

#include "pages/StereoView.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/CommandSender.h"

namespace {
constexpr int Bands = 4;
}

StereoView::StereoView(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph)
{
}

EqWords StereoView::eqWords() const
{
    return eqWordsOf(MixerModel::input[channel]);
}

void StereoView::send(int type, int a)
{
    emitCommand(this, &StereoView::CommunicationWrite, type, channel, a, -1);
}

void StereoView::setChannel(int ch)
{
    // Cleared, not guarded: without a channel to load the page stays
    // silent until its first accepted load.
    echoGuard = false;
    // An unfinished edit elsewhere is dropped without a command.
    setFocus();
    // Any other channel reloads the one the page holds.
    if (ch == MixerChannel::FirstStereo || ch == MixerChannel::LastStereo)
        channel = ch;
    if (channel < 0)
        return;
    chart->setCutSelectable(true);
    eqgraph::push(chart, eqWords(), Bands);
    chart->setDrawEnabled(true);
    echoGuard = true;
}

void StereoView::updateChart()
{
    if (channel < 0)
        return;
    EchoGuard guard(echoGuard);
    eqgraph::reloadBands(chart, eqWords(), Bands);
}

// The page has no cut sliders or labels to place yet.
void StereoView::chartSizeChanged()
{
}

// The page has no band gain sliders to focus yet.
void StereoView::chartBandSelected(int)
{
}

void StereoView::chartValueChanged(GEQ_Param value)
{
    if (channel < 0)
        return;
    EchoGuard guard(echoGuard);
    const int point = eqgraph::store(eqWords(), Bands, value).point;
    eqgraph::sendStored(point, Bands, [this](int type, int a) { send(type, a); });
}

// The page has no controls to reload from an echo yet.
void StereoView::setSynchronized(int, int, int)
{
}

#include "pages/DigitalView.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/CommandSender.h"

namespace {
constexpr int Bands = 4;
}

DigitalView::DigitalView(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph)
{
}

EqWords DigitalView::eqWords() const
{
    return eqWordsOf(MixerModel::input[channel]);
}

void DigitalView::send(int type, int a)
{
    emitCommand(this, &DigitalView::CommunicationWrite, type, channel, a, -1);
}

void DigitalView::setChannel(int ch)
{
    // Cleared, not guarded: a refused channel leaves the page silent until
    // its next accepted load.
    echoGuard = false;
    // An unfinished edit elsewhere is dropped without a command.
    setFocus();
    if (ch != MixerChannel::Digital)
        return;
    channel = ch;
    chart->setCutSelectable(true);
    eqgraph::push(chart, eqWords(), Bands);
    chart->setDrawEnabled(true);
    echoGuard = true;
}

void DigitalView::updateChart()
{
    if (channel < 0)
        return;
    EchoGuard guard(echoGuard);
    eqgraph::reloadBands(chart, eqWords(), Bands);
}

// The page has no cut sliders or labels to place yet.
void DigitalView::chartSizeChanged()
{
}

// The page has no band gain sliders to focus yet.
void DigitalView::chartBandSelected(int)
{
}

void DigitalView::chartValueChanged(GEQ_Param value)
{
    if (channel < 0)
        return;
    EchoGuard guard(echoGuard);
    const int point = eqgraph::store(eqWords(), Bands, value).point;
    eqgraph::sendStored(point, Bands, [this](int type, int a) { send(type, a); });
}

// The page has no controls to reload from an echo yet.
void DigitalView::setSynchronized(int, int, int)
{
}

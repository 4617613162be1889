#include "pages/Return.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/CommandSender.h"

namespace {
constexpr int Bands = 4;
}

Return::Return(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph)
{
}

EqWords Return::eqWords() const
{
    return eqWordsOf(MixerModel::input[channel]);
}

void Return::send(int type, int a)
{
    emitCommand(this, &Return::CommunicationWrite, type, channel, a, -1);
}

void Return::setChannel(int ch)
{
    // Cleared, not guarded: a refused channel leaves the page silent until
    // its next accepted load.
    echoGuard = false;
    // An unfinished edit elsewhere is dropped without a command.
    setFocus();
    if (ch != MixerChannel::FxReturn)
        return;
    channel = ch;
    chart->setCutSelectable(true);
    eqgraph::push(chart, eqWords(), Bands);
    chart->setDrawEnabled(true);
    echoGuard = true;
}

void Return::updateChart()
{
    if (channel < 0)
        return;
    EchoGuard guard(echoGuard);
    eqgraph::reloadBands(chart, eqWords(), Bands);
}

// The page has no cut sliders or labels to place yet.
void Return::chartSizeChanged()
{
}

// The page has no band gain sliders to focus yet.
void Return::chartBandSelected(int)
{
}

void Return::chartValueChanged(GEQ_Param value)
{
    if (channel < 0)
        return;
    EchoGuard guard(echoGuard);
    const int point = eqgraph::store(eqWords(), Bands, value).point;
    eqgraph::sendStored(point, Bands, [this](int type, int a) { send(type, a); });
}

// The page has no controls to reload from an echo yet.
void Return::setSynchronized(int, int, int)
{
}

#include "pages/EFF_View.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/CommandSender.h"

namespace {
constexpr int Bands = 4;
}

EFF_View::EFF_View(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph)
{
}

EqWords EFF_View::eqWords() const
{
    return eqWordsOf(MixerModel::fx[fx]);
}

void EFF_View::send(int type, int a)
{
    emitCommand(this, &EFF_View::CommunicationWrite, type, MixerChannel::FirstFx + fx, a, -1);
}

void EFF_View::setChannel(int ch)
{
    // Cleared, not guarded: a refused channel leaves the page silent until
    // its next accepted load.
    echoGuard = false;
    // An unfinished edit elsewhere is dropped without a command.
    setFocus();
    if (!MixerChannel::isFx(ch))
        return;
    fx = ch - MixerChannel::FirstFx;
    chart->setCutSelectable(true);
    eqgraph::push(chart, eqWords(), Bands);
    chart->setDrawEnabled(true);
    echoGuard = true;
}

void EFF_View::updateChart()
{
    if (fx < 0)
        return;
    EchoGuard guard(echoGuard);
    eqgraph::reloadBands(chart, eqWords(), Bands);
}

// The page has no cut sliders or labels to place yet.
void EFF_View::chartSizeChanged()
{
}

// The page has no band gain sliders to focus yet.
void EFF_View::chartBandSelected(int)
{
}

void EFF_View::chartValueChanged(GEQ_Param value)
{
    if (fx < 0)
        return;
    EchoGuard guard(echoGuard);
    const int point = eqgraph::store(eqWords(), Bands, value).point;
    eqgraph::sendStored(point, Bands, [this](int type, int a) { send(type, a); });
}

// The page has no controls to reload from an echo yet.
void EFF_View::setSynchronized(int, int, int)
{
}

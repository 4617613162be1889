#include "pages/input/stereo/StereoView.h"

#include "pages/shared/EchoGuard.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/input/InputEqPage.h"
#include "pages/input/InputSwitches.h"
#include "pages/input/InputValueSliders.h"
#include "pages/shared/PageStyles.h"
#include "pages/input/stereo/StereoViewTables.h"
#include "pages/input/stereo/Ui_StereoView.h"
#include "share/CommandSender.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

#include <QEvent>

using namespace stereoview;
using inputview::SwitchPhantom;

namespace {
bool isStereo(int ch)
{
    return ch == MixerChannel::FirstStereo || ch == MixerChannel::LastStereo;
}
}

StereoView::StereoView(Chartview *graph, QWidget *parent)
    : QWidget(parent), InputEqPage(this), chart(graph), form(new Ui_StereoView)
{
    form->setupUi(this);

    const auto sender = [this](int type, int a) { send(type, a); };
    eq = inputeq::makeEqSection(this, chart, inputeq::controlsOf(form, inputeq::inputSwitchIds()), channel,
                                sendEnabled, sender);

    const ValueSliders::DynamicsRows dynamics = {
        {RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio},
        {RowGateAttack, RowGateRelease, RowGateThreshold, RowGateHold},
    };
    values = std::make_unique<ValueSliders>(valueSlidersOf(form, valueRows), channel, sender, dynamics);
    values->connectSliders(this, sendEnabled);

    // The phantom-power button is hidden on this page and stores nothing.
    const QVector<int> inert = {SwitchPhantom};
    switches = std::make_unique<InputSwitches>(switchControlsOf(form, routeButtons, auxRows, switchButtons),
                                               eq.get(), channel, sender, inert);
    switches->connectTo(this, [this](int id) { allButtonSlot_SW(id); });

    channel = -1;
    pagestyle::fitPageScrollBar(form->scrollArea);
}

StereoView::~StereoView()
{
    delete form;
}

void StereoView::send(int type, int a)
{
    emitCommand(this, &StereoView::CommunicationWrite, type, channel, a, -1);
}

// ---- page interface ----------------------------------------------------------------

void StereoView::setChannel(int ch)
{
    // Another channel leaves the page as it was.
    if (!isStereo(ch))
        return;
    {
        EchoGuard guard(sendEnabled);
        // An unfinished band edit loses its focus here and is dropped unsent.
        setFocus();
        channel = ch;
        chart->setCutSelectable(true);
        form->toolButton_48V->setVisible(ch <= MixerChannel::LastMono);
        showTitle();
        eq->loadChannel();
        switches->show(SwitchPhantom);
        values->load({RowGain, RowPan});
        switches->loadAuxSends();
        for (int id = 0; id < RouteCount; ++id)
            switches->show(id);
        for (int id = inputview::FirstButtonId; id <= inputview::LastButtonId; ++id)
            switches->show(id);
        values->loadCompressor();
        values->loadGate();
        // Also clears the graph's selection left by the shape displays.
        chart->setDrawEnabled(true);
    }
    // The page sends from its first accepted load on.
    sendEnabled = true;
}

bool StereoView::eventFilter(QObject *watched, QEvent *event)
{
    return watchFocus(watched, event);
}

// ---- switches -------------------------------------------------------------------------------

void StereoView::allButtonSlot_SW(int num)
{
    if (!sendEnabled)
        return;
    switches->apply(num);
    switches->show(num);
}

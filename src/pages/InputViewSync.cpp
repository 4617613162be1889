/*
 * Brings the open input page up to date after a parameter changed in the model, by rereading the
 * record into the widgets. The equaliser section is asked first, and what it does not take is
 * sorted by parameter id.
 */
#include "pages/InputView.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "pages/InputValueSliders.h"
#include "pages/InputViewTables.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

using namespace inputview;

// A parameter echo, already stored in the model: reload the widgets it
// concerns. Only the open page acts; a sub-index outside the widget family
// it names is ignored.
void InputView::setSynchronized(int param, int ch, int sub)
{
    if (channel < 0 || channel != MixerModel::selectedChannel)
        return;
    EchoGuard guard(echoGuard);
    // Most cases ignore this flag: they reread the page's own record, so an echo for another
    // channel just shows the same values again.
    const bool own = ch == channel;
    if (eq->applyEcho(param, own, sub))
        return;
    switch (param) {
    case PidCompOn:
        updateSwitch(SwitchComp);
        break;
    case PidCompValues:
        values->loadCompressor();
        break;
    case PidGateOn:
        updateSwitch(SwitchGate);
        break;
    case PidGateValues:
        if (own)
            values->loadGate();
        break;
    case PidDelay:
        values->load(RowDelay);
        break;
    case PidPan:
        values->load(RowPan);
        break;
    case PidFxSend:
        values->load({RowFx1, RowFx2, RowFx3, RowFx4});
        break;
    case PidRouteMain:
        if (sub == 0 || sub == 1)
            updateSwitch(sub);
        break;
    case PidRouteSub:
        // Ids 0 and 1 are the main routes, so sub 3 becomes id 5; the bound keeps sub + 2 below
        // RouteCount.
        if (own && sub >= 0 && sub < RouteCount - 2)
            updateSwitch(sub + 2);
        break;
    case PidAuxSend:
        loadAuxSends();
        break;
    case PidAuxPrePost:
        if (sub >= 0 && sub < AuxCount)
            updateSwitch(SwitchAux1PrePost + sub);
        break;
    case PidPhantom:
        updateSwitch(SwitchPhantom);
        break;
    case PidGain:
        values->load(RowGain);
        break;
    default:
        break;
    }
}

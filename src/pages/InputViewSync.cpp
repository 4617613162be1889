#include "pages/InputView.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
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
    const bool own = ch == channel;
    if (eq->applyEcho(param, own, sub))
        return;
    switch (param) {
    case PidCompOn:
        updateSwitch(SwitchComp);
        break;
    case PidCompValues:
        loadCompressor();
        break;
    case PidGateOn:
        updateSwitch(SwitchGate);
        break;
    case PidGateValues:
        if (own)
            loadGate();
        break;
    case PidDelay:
        loadValue(RowDelay);
        break;
    case PidPan:
        loadValue(RowPan);
        break;
    case PidFxSend:
        for (int row : {RowFx1, RowFx2, RowFx3, RowFx4})
            loadValue(row);
        break;
    case PidRouteMain:
        if (sub == 0 || sub == 1)
            updateSwitch(sub);
        break;
    case PidRouteSub:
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
        loadValue(RowGain);
        break;
    default:
        break;
    }
}

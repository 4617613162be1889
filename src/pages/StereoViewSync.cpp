#include "pages/StereoView.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "pages/InputValueSliders.h"
#include "pages/StereoViewTables.h"
#include "share/MixerModel.h"
#include "share/gui/LabelSetters.h"

using namespace stereoview;

// A parameter echo, already stored in the model: reload the widgets it
// concerns from the page's own record. Only the open page acts, and only
// once it has a channel; a sub-index outside the family it names is ignored.
void StereoView::setSynchronized(int param, int ch, int sub)
{
    if (channel < 0 || channel != MixerModel::selectedChannel)
        return;
    EchoGuard guard(echoGuard);
    const bool own = ch == channel;
    if (eq->applyEcho(param, own, sub))
        return;
    switch (param) {
    case PidCompOn:
        updateSwitch(inputview::SwitchComp);
        break;
    case PidCompValues:
        values->loadCompressor();
        break;
    case PidGateOn:
        updateSwitch(inputview::SwitchGate);
        break;
    case PidGateValues:
        if (own)
            values->loadGate();
        break;
    case PidPan:
        values->load(RowPan);
        break;
    case PidRouteMain:
        if (sub == 0 || sub == 1)
            updateSwitch(sub);
        break;
    case PidRouteSub:
        if (sub >= 0 && sub < RouteCount - 2)
            updateSwitch(sub + 2);
        break;
    case PidAuxSend:
        loadAuxSends();
        break;
    case PidAuxPrePost:
        if (sub >= 0 && sub < AuxCount)
            updateSwitch(inputview::SwitchAux1PrePost + sub);
        break;
    case PidPhantom:
        updateSwitch(inputview::SwitchPhantom);
        break;
    case PidGain:
        values->load(RowGain);
        break;
    default:
        break;
    }
}

#include "pages/DigitalView.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "pages/InputValueSliders.h"
#include "pages/DigitalViewTables.h"
#include "share/MixerModel.h"
#include "share/gui/LabelSetters.h"

using namespace digitalview;

// A parameter echo, already stored in the model: reload the widgets it
// concerns from the page's own record. Only the open page acts, and only
// once it has a channel; a sub-index outside the family it names is ignored.
void DigitalView::setSynchronized(int param, int ch, int sub)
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
    default:
        break;
    }
}

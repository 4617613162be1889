#include "pages/Return.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "pages/InputViewTables.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

// A parameter echo, already stored in the model: reload the widgets it
// concerns from channel 27's record. Only the open page acts, and only once
// it has its channel; a sub-index outside the family it names is ignored.
void Return::setSynchronized(int param, int ch, int sub)
{
    if (channel < 0 || channel != MixerModel::selectedChannel)
        return;
    EchoGuard guard(echoGuard);
    const bool own = ch == channel;
    if (eq->applyEcho(param, own, sub))
        return;
    switch (param) {
    case PidRouteMain:
        if (sub == 0 || sub == 1)
            updateSwitch(sub);
        break;
    case PidRouteSub:
        if (sub >= 0 && sub < 8)
            updateSwitch(sub + 2);
        break;
    case PidPhase:
        if (own)
            updateSwitch(10);
        break;
    default:
        break;
    }
}

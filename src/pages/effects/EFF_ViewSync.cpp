// The effects page's answer to the mixer's echoes: widgets and graph are
// reloaded from the model with the echo guard cleared, so nothing goes back.

#include "pages/effects/EFF_View.h"

#include "pages/shared/EqFilterSection.h"
#include "share/CommandEncoder.h"

void EFF_View::syncEcho(int param, int ch, int sub)
{
    const bool own = ch == channel;
    if (eq().applyEcho(param, own, sub))
        return;
    switch (param) {
    case PidRouteMain:
        if (own)
            showLevel(0);
        break;
    case PidRouteSub:
        if (sub >= 0 && sub < 8)
            showLevel(sub + 1);
        break;
    case PidEffectParam:
        showEffectParams();
        break;
    default:
        break;
    }
}

void EFF_View::setSynchronized(int param, int channel)
{
    followEcho(param, channel, 0);
}

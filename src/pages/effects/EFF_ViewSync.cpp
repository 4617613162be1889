// The effects page's answer to the mixer's echoes: widgets and graph are
// reloaded from the model with the echo guard cleared, so nothing goes back.

#include "pages/effects/EFF_View.h"

#include "pages/shared/EchoGuard.h"
#include "pages/shared/EqFilterSection.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

void EFF_View::setSynchronized(int param, int channel, int sub)
{
    // Only the page in front follows echoes; before its first load it has
    // nothing to follow.
    if (!loaded() || MixerModel::selectedChannel != MixerChannel::FirstFx + fx)
        return;
    const bool own = channel == MixerChannel::FirstFx + fx;
    EchoGuard guard(sendEnabled);
    if (eq->applyEcho(param, own, sub))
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

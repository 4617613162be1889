// The effects page's answer to the mixer's echoes: widgets and graph are
// reloaded from the model with the echo guard cleared, so nothing goes back.

#include "pages/effects/EFF_View.h"

#include "pages/shared/EqFilterSection.h"
#include "share/CommandEncoder.h"

void EFF_View::syncEcho(int param, int ch, int sub)
{
    const bool own = ch == channel;
    if (eq().applyEcho(param, own, sub) || followValues(param, sub, own))
        return;
    if (param == PidEffectParam)
        showEffectParams();
}

void EFF_View::setSynchronized(int param, int channel)
{
    followEcho(param, channel, 0);
}

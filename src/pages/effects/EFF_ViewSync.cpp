// The effects page's answer to the mixer's echoes: widgets and graph are
// reloaded from the model with the echo guard cleared, so nothing goes back.

#include "pages/effects/EFF_View.h"

#include "pages/shared/EqFilterSection.h"
#include "share/CommandEncoder.h"

void EFF_View::syncEcho(const controlrows::Echo &echo)
{
    if (eq().applyEcho(echo) || followValues(echo))
        return;
    if (echo.param == PidEffectParam)
        showEffectParams();
}

void EFF_View::setSynchronized(int param, int channel)
{
    followEcho(param, channel, 0);
}

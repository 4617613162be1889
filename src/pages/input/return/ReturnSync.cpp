#include "pages/input/return/Return.h"

#include "pages/shared/EchoGuard.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/input/InputSwitches.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

// A parameter echo, already stored in the model: reload the widgets it
// concerns from channel 27's record. Only the open page acts, and only once
// it has its channel; a sub-index outside the family it names is ignored
// (and so is an echo of a control the page lacks).
void Return::setSynchronized(int param, int ch, int sub)
{
    if (channel < 0 || channel != MixerModel::selectedChannel)
        return;
    EchoGuard guard(sendEnabled);
    const bool own = ch == channel;
    if (eq->applyEcho(param, own, sub) || switches->applyEcho(param, sub))
        return;
    if (param == PidPhase && own)
        updateSwitch(10);
}

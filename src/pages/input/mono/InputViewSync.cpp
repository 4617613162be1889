#include "pages/input/mono/InputView.h"

#include "pages/shared/EchoGuard.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/input/InputSwitches.h"
#include "pages/input/InputValueSliders.h"
#include "pages/input/mono/InputViewTables.h"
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
    EchoGuard guard(sendEnabled);
    const bool own = ch == channel;
    // The group routing follows only this channel's own echoes.
    if (param == PidRouteSub && !own)
        return;
    if (eq->applyEcho(param, own, sub) || switches->applyEcho(param, sub))
        return;
    values->applyEcho(param, own);
}

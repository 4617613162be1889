#include "pages/input/digital/DigitalView.h"

#include "pages/shared/EchoGuard.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/input/InputSwitches.h"
#include "pages/input/InputValueSliders.h"
#include "pages/input/digital/DigitalViewTables.h"
#include "share/MixerModel.h"

using namespace digitalview;

// A parameter echo, already stored in the model: reload the widgets it
// concerns from the page's own record. Only the open page acts, and only
// once it has a channel; a sub-index outside the family it names is ignored
// (and so is an echo of a control the page lacks).
void DigitalView::setSynchronized(int param, int ch, int sub)
{
    if (channel < 0 || channel != MixerModel::selectedChannel)
        return;
    EchoGuard guard(sendEnabled);
    const bool own = ch == channel;
    if (eq->applyEcho(param, own, sub) || switches->applyEcho(param, sub))
        return;
    values->applyEcho(param, own);
}

#include "pages/OutputView.h"

#include "pages/EchoGuard.h"
#include "pages/OutputControlSection.h"
#include "pages/OutputPageParts.h"

namespace {
// Echo parameter ids of the group's own controls.
enum GroupEchoParam {
    EchoCompOn = 10,
    EchoCompValues = 11,
    EchoDelay = 14,
    EchoRoute = 18,
    EchoFreqShift = 23,
};
}

// An echo of the mixer, applied only while the group it names is loaded and
// on screen; what it stored shows on the next load otherwise.
void OutputView::setSynchronized(int param, int ch, int sub)
{
    if (!isShownChannel() || ch != channel())
        return;
    EchoGuard guard(sendEnabled);
    if (outputpage::syncEqEcho(*controls, chart, param, sub, true))
        return;
    switch (param) {
    case EchoCompOn:
        controls->showSwitch(OutputSwitch::Compressor);
        break;
    case EchoCompValues:
        controls->loadCompressor();
        break;
    case EchoDelay:
        // Side 1 is the hidden right-hand row; other sides are ignored.
        controls->loadDelay(sub);
        break;
    case EchoRoute:
        if (sub == 0 || sub == 1)
            updateSwitch(sub);
        break;
    case EchoFreqShift:
        loadFreqShift();
        break;
    default:
        break;
    }
}

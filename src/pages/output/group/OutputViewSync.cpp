#include "pages/output/group/OutputView.h"

#include "pages/shared/EchoGuard.h"

namespace {
// Echo parameter id of the frequency shift.
constexpr int EchoFreqShift = 23;
}

// An echo of the mixer, applied only while the group it names is loaded and
// on screen; what it stored shows on the next load otherwise.
void OutputView::setSynchronized(int param, int ch, int sub)
{
    if (!echoIsShown(ch))
        return;
    EchoGuard guard(sendEnabled);
    if (syncEcho(param, sub))
        return;
    switch (param) {
    case PidRouteMain:
        if (sub == 0 || sub == 1)
            updateRoute(sub);
        break;
    case EchoFreqShift:
        loadFreqShift();
        break;
    default:
        break;
    }
}

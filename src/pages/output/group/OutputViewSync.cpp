#include "pages/output/group/OutputView.h"

#include "share/CommandEncoder.h"

// What the shared controls do not show of an echo for the group on screen.
void OutputView::syncOwnEcho(int param, int sub)
{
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

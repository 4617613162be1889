#include "pages/output/group/OutputView.h"

#include "share/CommandEncoder.h"

// What the shared controls do not show of an echo for the group on screen.
void OutputView::syncOwnEcho(int param, int)
{
    if (param == EchoFreqShift)
        loadFreqShift();
}

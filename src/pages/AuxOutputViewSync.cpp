#include "pages/AuxOutputView.h"

#include "pages/EchoGuard.h"
#include "pages/OutputControlSection.h"
#include "pages/OutputPageParts.h"

// An echo of the mixer, applied only while the aux output it names is loaded
// and on screen; what it stored shows on the next load otherwise.
void AuxOutputView::setSynchronized(int param, int ch, int sub)
{
    if (!isShownChannel() || ch != channel())
        return;
    EchoGuard guard(sendEnabled);
    outputpage::syncEqEcho(*controls, chart, param, sub, false);
}

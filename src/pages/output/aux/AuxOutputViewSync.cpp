#include "pages/output/aux/AuxOutputView.h"

// An echo of the mixer, applied only while the aux output it names is loaded
// and on screen; what it stored shows on the next load otherwise.
void AuxOutputView::setSynchronized(int param, int ch, int sub)
{
    core.applyEcho(param, ch, sub);
}

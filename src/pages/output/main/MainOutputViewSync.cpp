#include "pages/output/main/MainOutputView.h"

// An echo of the mixer for channel 42, applied only while this page is loaded
// and on screen; what it stored shows on the next load otherwise.
void MainOutputView::setSynchronized(int param, int ch, int sub)
{
    core.applyEcho(param, ch, sub);
}

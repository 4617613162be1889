#include "pages/MainOutputView.h"

#include "pages/EchoGuard.h"
#include "pages/OutputControlSection.h"
#include "share/MixerModel.h"

namespace {
// Parameter ids of the mixer's echoes that this page shows.
enum EchoParam {
    EchoHpfFreq = 4,
    EchoLpfFreq = 5,
    EchoHpfType = 6,
    EchoLpfType = 7,
    EchoEqOn = 8,
    EchoEqBand = 9,
    EchoCompOn = 10,
    EchoCompValues = 11,
    EchoDelay = 14,
    EchoBalance = 16,
    EchoPhase = 24,
};
}

// An echo of the mixer for channel 42, applied only while this page is loaded
// and on screen; what it stored shows on the next load otherwise.
void MainOutputView::setSynchronized(int param, int ch, int sub)
{
    if (ch != MixerChannel::Main || !isShownChannel())
        return;
    EchoGuard guard(sendEnabled);
    EqFilterSection &eq = controls->eq();
    switch (param) {
    case EchoHpfFreq:
        eq.syncCutFreq(0);
        break;
    case EchoLpfFreq:
        eq.syncCutFreq(1);
        break;
    case EchoHpfType:
        eq.syncCutType(0);
        break;
    case EchoLpfType:
        eq.syncCutType(1);
        break;
    case EchoEqOn:
        controls->showSwitch(OutputSwitch::Eq);
        break;
    case EchoEqBand:
        eq.syncBand(sub); // bands outside 0-14 are ignored
        break;
    case EchoCompOn:
        controls->showSwitch(OutputSwitch::Compressor);
        break;
    case EchoCompValues:
        controls->loadCompressor();
        break;
    case EchoDelay:
        controls->loadDelay(sub); // sides other than 0 and 1 are ignored
        break;
    case EchoBalance:
        controls->loadBalance();
        break;
    case EchoPhase:
        controls->showSwitch(OutputSwitch::Phase);
        break;
    default:
        break;
    }
}

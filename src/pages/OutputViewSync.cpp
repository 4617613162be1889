#include "pages/OutputView.h"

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
    EchoRoute = 18,
    EchoFreqShift = 23,
    EchoPhase = 24,
};
}

// An echo of the mixer, applied only while the group it names is loaded and
// on screen; what it stored shows on the next load otherwise.
void OutputView::setSynchronized(int param, int ch, int sub)
{
    if (!isShownChannel() || ch != channel())
        return;
    EchoGuard guard(sendEnabled);
    EqFilterSection &eq = controls->eq();
    switch (param) {
    case EchoHpfFreq:
        eq.syncCutFreq(0);
        break;
    case EchoLpfFreq:
        eq.syncCutFreq(1);
        // The handle follows the slider's position; the label keeps the stored frequency.
        chart->setCutFromSlider(1, chart->cutSliderValue(1));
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
    case EchoPhase:
        controls->showSwitch(OutputSwitch::Phase);
        break;
    default:
        break;
    }
}

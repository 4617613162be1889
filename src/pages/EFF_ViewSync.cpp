// The effects page's answer to the mixer's echoes: widgets and graph are
// reloaded from the model with the echo guard cleared, so nothing goes back.

#include "pages/EFF_View.h"

#include "pages/EchoGuard.h"
#include "pages/EffViewFormNames.h"
#include "pages/EqFilterSection.h"
#include "pages/Ui_EFF_View.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

namespace {
constexpr int EqSwitch = 107;
constexpr int FirstShapeSwitch = 108;
}

void EFF_View::setSynchronized(int param, int channel, int sub)
{
    // Only the page in front follows echoes; before its first load it has
    // nothing to follow.
    if (!loaded() || MixerModel::selectedChannel != MixerChannel::FirstFx + fx)
        return;
    const bool own = channel == MixerChannel::FirstFx + fx;
    EchoGuard guard(echoGuard);
    switch (param) {
    case PidHpfFreq:
        if (own)
            eq->syncCutFreq(0);
        break;
    case PidLpfFreq:
        if (own)
            eq->syncCutFreq(1);
        break;
    case PidHpfType:
        eq->syncCutType(0);
        break;
    case PidLpfType:
        eq->syncCutType(1);
        break;
    case PidEqOn:
        updateSwitch(EqSwitch);
        break;
    case PidEqBand:
        // syncBand ignores subs past the four bands.
        if (own)
            eq->syncBand(sub);
        break;
    case PidShelf:
        if (sub == 0 || sub == 1)
            updateSwitch(FirstShapeSwitch + sub);
        break;
    case PidRouteMain:
        if (own)
            showLevel(0);
        break;
    case PidRouteSub:
        if (sub >= 0 && sub < 8)
            showLevel(sub + 1);
        break;
    case PidEffectParam:
        showEffectParams();
        break;
    default:
        break;
    }
}

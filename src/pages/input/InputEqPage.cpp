#include "pages/input/InputEqPage.h"

#include "pages/input/InputTables.h"
#include "share/MixerModel.h"


namespace inputeq {

EqSwitchIds inputSwitchIds()
{
    return {inputview::SwitchEq, inputview::SwitchLowShelf, inputview::SwitchHighShelf,
            inputview::SwitchLowPeak, inputview::SwitchHighPeak};
}

}

InputEqPage::InputEqPage(Chartview *graph, QWidget *parent, ChannelRange channels)
    : DetailPage(graph, parent, channels)
{
}

InputEqPage::~InputEqPage() = default;

void InputEqPage::setUpInputEq(const EqControls &controls)
{
    setUpEq(controls, [this] { return eqWordsOf(MixerModel::input[channel]); });
}

void InputEqPage::allButtonSlot_SW(int num)
{
    enterSwitch(num);
}

void InputEqPage::syncEcho(int param, int ch, int sub)
{
    // A sub-index outside the family it names is ignored, and so is an echo
    // of a control the page lacks.
    const bool own = ch == channel;
    if (!eq().applyEcho(param, own, sub) && !followSwitches(param, sub, own))
        followValues(param, sub, own);
}

void InputEqPage::setSynchronized(int param, int channel)
{
    followEcho(param, channel, 0);
}

#include "pages/input/InputEqPage.h"

#include "share/MixerModel.h"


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

void InputEqPage::syncEcho(const controlrows::Echo &echo)
{
    // A sub-index outside the family it names is ignored, and so is an echo
    // of a control the page lacks.
    if (!eq().applyEcho(echo) && !followSwitches(echo))
        followValues(echo);
}

void InputEqPage::valueMoved(const valuerows::Value &row, int value)
{
    if (!gate->moved(row, value))
        DetailPage::valueMoved(row, value);
}

void InputEqPage::setSynchronized(int param, int channel)
{
    followEcho(param, channel, 0);
}

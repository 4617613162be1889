#include "pages/input/InputEqPage.h"

#include "pages/input/InputTables.h"
#include "pages/shared/ControlRows.h"
#include "share/MixerModel.h"
#include "widgets/MDoubleSpinBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <utility>

namespace inputeq {

EqSwitchIds inputSwitchIds()
{
    return {inputview::SwitchEq, inputview::SwitchLowShelf, inputview::SwitchHighShelf,
            inputview::SwitchLowPeak, inputview::SwitchHighPeak};
}

}

namespace {
// Every band's signals to the section, while allowed is set; the cut
// filters reach the page's slots by name.
void connectControls(QObject *page, EqFilterSection *eq, const EqControls &controls, const bool &allowed)
{
    using controlrows::connectControl;
    for (int b = 0; b < controls.bands.size(); ++b) {
        const EqBandControls &band = controls.bands[b];
        connectControl(page, band.gainSlider, allowed, [eq, b](int value) { eq->gainSliderMoved(b, value); });
        connectControl(page, band.gainEdit, allowed, [eq, b] { eq->gainEditFinished(b); });
        connectControl(page, band.freqEdit, allowed, [eq, b] { eq->freqEditFinished(b); });
        connectControl(page, band.qSpin, allowed, [eq, b] { eq->qEditFinished(b); });
    }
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
    connectControls(this, &eq(), controls, sendEnabled);
}

void InputEqPage::setUpValues(QVector<ValueSlider> rows, ValueSliders::DynamicsRows dynamics)
{
    values = std::make_unique<ValueSliders>(std::move(rows), channel,
                                            [this](int type, int a) { send(type, a); }, dynamics);
    values->connectSliders(this, sendEnabled);
}

void InputEqPage::setUpSwitches(SwitchControls controls, QVector<int> inert)
{
    switches = std::make_unique<InputSwitches>(std::move(controls), &eq(), channel,
                                               [this](int type, int a) { send(type, a); }, std::move(inert));
    switches->connectTo(this, [this](int id) { allButtonSlot_SW(id); });
}

void InputEqPage::allButtonSlot_SW(int num)
{
    if (sendEnabled)
        clickSwitch(num);
}

void InputEqPage::clickSwitch(int id)
{
    switches->apply(id);
    switches->show(id);
}

void InputEqPage::syncEcho(int param, int ch, int sub)
{
    // A sub-index outside the family it names is ignored, and so is an echo
    // of a control the page lacks.
    const bool own = ch == channel;
    if (eq().applyEcho(param, own, sub) || switches->applyEcho(param, sub))
        return;
    if (values)
        values->applyEcho(param, own);
}

void InputEqPage::setSynchronized(int param, int channel)
{
    followEcho(param, channel, 0);
}

/*
 * Builds the page and carries user input from a strip control to the model and out as a command.
 * The constructor ties each control to a slot and a channel; the slot finds its table row at
 * compile time, and toggleSwitch or storeSlider checks the request, changes the model word and
 * updates the display before send emits the command. Both paths stay closed while sendEnabled is
 * false, so the model must be loaded before a switch or slider acts.
 */
#include "pages/overview/SelectView.h"

#include <QButtonGroup>
#include <QMessageBox>
#include <QScrollBar>

#include "pages/shared/PageStyles.h"
#include "pages/overview/SelectViewRows.h"
#include "pages/overview/SelectViewStyles.h"
#include "pages/overview/Ui_SelectView.h"
#include "share/CommandSender.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "share/ModelUtils.h"

using overviewrows::Rows;
using overviewrows::SliderRow;
using overviewrows::SwitchRow;
using overviewrows::sliderOf;
using overviewrows::switchOf;

SelectView::SelectView(QWidget *parent)
    : QWidget(parent), ui(new Ui_SelectView)
{
    ui->setupUi(this);

    // Every control reaches its family's slot with its strip's channel while
    // the page may send; a button that writes no word (enter) acts before
    // the first load too. The slots test the gate themselves, for callers by
    // name.
    const auto toSlot = [this](overviewrows::ChannelSlot slot, int channel) {
        // Slot and channel are captured by value because the handler runs long after the loop
        // variables are gone.
        return [this, slot, channel] { (this->*slot)(channel); };
    };
    for (int channel = 0; channel < MixerChannel::Count; ++channel) {
        const SelectViewStrip &s = ui->strip(channel);
        for (const SwitchRow &row : Rows::switches) {
            if (QToolButton *button = row.button(s)) {
                const bool gated = row.toggles();
                // The row's answer is copied now, but sendEnabled is read through this at each
                // call, so a gated button comes alive after the first load without reconnecting.
                controlrows::connectControl(this, button, [this, gated] { return sendEnabled || !gated; },
                                            toSlot(row.slot, channel));
            }
        }
        for (const SliderRow &row : Rows::sliders) {
            if (MSlider *slider = s.*row.slider)
                controlrows::connectControl(this, slider, sendEnabled, toSlot(row.slot, channel));
        }
    }

    busSelectGroup = new QButtonGroup(this);
    // Group ids differ from array positions: the main button is first in the array but has id 10.
    // Button 3 gets id 2, which selects channel 34.
    for (int index = 0; index < 10; ++index)
        busSelectGroup->addButton(ui->selectorButtons[index + 1], index);
    busSelectGroup->addButton(ui->selectorButtons[0], 10);
    connect(busSelectGroup, &QButtonGroup::idClicked, this, &SelectView::all_Button_allOut_slot);

    pagestyle::fitPageScrollBar(ui->scrollArea);
    ui->scrollArea_send->verticalScrollBar()->setStyleSheet(overviewstyle::selectorScrollBar);
    // The aux buses are not routed from this page.
    for (int channel = MixerChannel::FirstAux; channel <= MixerChannel::LastAux; ++channel)
        ui->strip(channel).routeFrame->hide();
}

SelectView::~SelectView()
{
    // Only the form object needs deleting here; the button group is a Qt child of the page and
    // goes with it.
    delete ui;
}

void SelectView::send(int type, int channel, int a, int b)
{
    emitCommand(this, &SelectView::CommunicationWrite, type, channel, a, b);
}

const SelectViewStrip *SelectView::stripOf(int channel) const
{
    // The range test comes before the form is asked for a strip, so -1 or 43 gives null.
    return channel >= 0 && channel < MixerChannel::Count ? &ui->strip(channel) : nullptr;
}

bool SelectView::maySwitch(const SwitchRow &row, int channel) const
{
    const SelectViewStrip *s = stripOf(channel);
    // The order matters: the strip must be known to exist before the row looks for its button.
    return sendEnabled && s && row.button(*s) && row.toggle.word.of(channel);
}

void SelectView::toggleSwitch(const SwitchRow &row, int channel)
{
    if (!maySwitch(row, channel))
        return;
    // Cannot be null here, since maySwitch has just checked the same lookup.
    int *word = row.toggle.word.of(channel);
    *word = toggled(*word);
    // Must follow the store, because showSwitch reads the look from the model word.
    showSwitch(row, channel);
    send(row.toggle.type, channel, row.toggle.sub);
}

bool SelectView::storeSlider(const SliderRow &row, int channel)
{
    const SelectViewStrip *s = stripOf(channel);
    MSlider *slider = s ? s->*row.slider : nullptr;
    int *word = row.word.of(channel);
    // Nothing is written unless gate, slider and word all pass, so a false result means model and
    // label are unchanged.
    if (!sendEnabled || !slider || !word)
        return false;
    *word = slider->value();
    row.write(s->*row.label, *word);
    return true;
}

void SelectView::all_Button_enter_slot(int num)
{
    emit enterInterface(num);
}

void SelectView::all_Button_mute_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_mute_slot>, num);
}

void SelectView::all_Button_PFL_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_PFL_slot>, num);
}

void SelectView::all_Button_48V_slot(int num)
{
    const SwitchRow &row = switchOf<&SelectView::all_Button_48V_slot>;
    // Tested before asking, so no question appears for a strip without this button. toggleSwitch
    // tests again because the dialog runs its own event loop, during which the page's state can
    // change.
    if (!maySwitch(row, num))
        return;
    const auto answer = QMessageBox::question(this, QString(), labelText("正在操作48V？"),
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        toggleSwitch(row, num);
}

void SelectView::all_Slider_Fader_slot(int num)
{
    const SliderRow &row = sliderOf<&SelectView::all_Slider_Fader_slot>;
    // On success the new level is already in the model, which the link step for the main output
    // needs before it runs.
    if (!storeSlider(row, num))
        return;
    // Mixed buses follow in the model only; their strips show it when next loaded.
    if (num == MixerChannel::Main)
        applyOutputLinks();
    send(row.type, num);
}

void SelectView::all_Slider_PAN_slot(int num)
{
    const SliderRow &row = sliderOf<&SelectView::all_Slider_PAN_slot>;
    if (storeSlider(row, num))
        send(row.type, num);
}

void SelectView::all_Button_send_L_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_send_L_slot>, num);
}

void SelectView::all_Button_send_R_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_send_R_slot>, num);
}

// The eight SUB slots differ only in the row they select. Each needs its own function because the
// row is found by the slot's address and the slot receives just a channel, not a group number.
void SelectView::all_Button_send_SUB1_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_send_SUB1_slot>, num);
}

void SelectView::all_Button_send_SUB2_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_send_SUB2_slot>, num);
}

void SelectView::all_Button_send_SUB3_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_send_SUB3_slot>, num);
}

void SelectView::all_Button_send_SUB4_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_send_SUB4_slot>, num);
}

void SelectView::all_Button_send_SUB5_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_send_SUB5_slot>, num);
}

void SelectView::all_Button_send_SUB6_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_send_SUB6_slot>, num);
}

void SelectView::all_Button_send_SUB7_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_send_SUB7_slot>, num);
}

void SelectView::all_Button_send_SUB8_slot(int num)
{
    toggleSwitch(switchOf<&SelectView::all_Button_send_SUB8_slot>, num);
}

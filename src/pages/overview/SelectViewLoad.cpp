#include "pages/overview/SelectView.h"

#include <QStackedWidget>

#include "pages/shared/EchoGuard.h"
#include "pages/overview/SelectViewRows.h"
#include "pages/overview/SelectViewStyles.h"
#include "pages/overview/Ui_SelectView.h"
#include "share/Codecs.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "widgets/helpers/BarValue.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/helpers/StyleSheetSetter.h"

// Loading the page from the model and the looks every path shares. Sheets
// go through setStyleSheetIfChanged: a reload repaints only what changed.

namespace {
const OutputChannelRecord &outputOf(int channel)
{
    return MixerModel::output[channel - MixerChannel::FirstSub];
}

// Selector index 0-9 is the bus of channel 32 + index, 10 the main output.
int channelOfSelector(int index)
{
    return index == 10 ? MixerChannel::Main : MixerChannel::FirstSub + index;
}
} // namespace

void SelectView::refreshAll()
{
    {
        const EchoGuard guard(sendEnabled);
        for (int channel = 0; channel < MixerChannel::Count; ++channel)
            setPflButtonStyle(pflButton(channel), *pflWord(channel));
        for (int channel = 0; channel < MixerChannel::Count; ++channel)
            setMuteButtonStyle(muteButton(channel), *muteWord(channel));
        for (int channel = 0; channel < MixerChannel::Count; ++channel) {
            // A word beyond the slider's range stands clamped on the slider,
            // its label naming the stored value.
            const SelectViewStrip &s = ui->strip(channel);
            const int fader = *faderWord(channel);
            setFaderLevelText(s.faderText, fader);
            s.fader->setValue(fader);
        }
        for (int channel = 0; channel <= MixerChannel::Digital; ++channel) {
            const SelectViewStrip &s = ui->strip(channel);
            s.pan->setValue(MixerModel::input[channel].pan);
            s.panText->setText(panText(MixerModel::input[channel].pan));
        }
        const SelectViewStrip &main = ui->strip(MixerChannel::Main);
        main.pan->setValue(outputOf(MixerChannel::Main).balance);
        main.panText->setText(panText(outputOf(MixerChannel::Main).balance));
        for (int channel = 0; channel <= MixerChannel::FxReturn; ++channel) {
            if (channel <= MixerChannel::LastMono)
                set48VButtonStyle(button48V(channel), MixerModel::input[channel].phantom48v);
            for (int target = 0; target < 10; ++target)
                updateChannelRouteStyle(target, channel);
        }
        for (int bus = MixerChannel::FirstSub; bus <= MixerChannel::LastAux; ++bus) {
            updateBusRouteStyle(0, bus);
            updateBusRouteStyle(1, bus);
        }
        // Re-selecting ends on that bus's page, so page, selection and
        // marked button agree.
        const int reselect = selectedBus < 0 ? 10 : selectedBus;
        selectedBus = -1;
        all_Button_allOut_slot(reselect);
    }
    sendEnabled = true;
}

void SelectView::all_Button_allOut_slot(int num)
{
    if (num == selectedBus)
        return;
    {
        const EchoGuard guard(sendEnabled);
        setBusSelectStyle(selectedBus, false);
        selectedBus = num;
        if (num >= 0 && num <= 10) {
            const int channel = channelOfSelector(num);
            const SelectViewStrip &s = ui->strip(channel);
            setFaderLevelText(s.faderText, outputOf(channel).fader);
            s.fader->setValue(outputOf(channel).fader);
            ui->stackedWidget->setCurrentWidget(s.page);
        }
    }
    setBusSelectStyle(num, true);
}

void SelectView::updateMixMark(int bus, bool mixed)
{
    if (bus < 0 || bus > 9)
        return;
    const SelectViewStrip &s = ui->strip(MixerChannel::FirstSub + bus);
    s.fader->setEnabled(!mixed);
    s.fader->setToolTip(mixed ? labelText("已混合到主输出") : QString());
    setStyleSheetIfChanged(s.title, mixed ? overviewstyle::busTitleMixed
                                          : overviewstyle::busTitleNormal);
}

void SelectView::updateMixMarks()
{
    for (int bus = 0; bus < MixerModel::LinkableOutputs; ++bus) {
        updateMixMark(bus, MixerModel::outputLinked[bus] != 0);
        setBusSelectStyle(bus, selectedBus == bus);
    }
}

void SelectView::setBusFaderTooltips()
{
    // A marked bus is the one whose fader the last mix-mark update disabled.
    for (int bus = 0; bus < MixerModel::LinkableOutputs; ++bus) {
        MSlider *fader = ui->strip(MixerChannel::FirstSub + bus).fader;
        fader->setToolTip(fader->isEnabled() ? QString() : labelText("已混合到主输出"));
    }
}

void SelectView::setLevelBarL(int level)
{
    setLevelBar(level, ui->progressBar_L1, ui->progressBar_L2, ui->progressBar_L3);
}

void SelectView::setLevelBarR(int level)
{
    setLevelBar(level, ui->progressBar_R1, ui->progressBar_R2, ui->progressBar_R3);
}

void SelectView::setLevelBar(int level, QProgressBar *bottom, QProgressBar *middle,
                             QProgressBar *top)
{
    if (level > 127)
        return;
    setBarValue(bottom, qMin(level, 90));
    setBarValue(middle, level <= 90 ? 90 : qMin(level, 120));
    setBarValue(top, level <= 120 ? 120 : level);
}

void SelectView::setMuteButtonStyle(QToolButton *button, int state)
{
    showSwitch(overviewrows::mute, button, state);
}

void SelectView::setPflButtonStyle(QToolButton *button, int state)
{
    showSwitch(overviewrows::pfl, button, state);
}

void SelectView::set48VButtonStyle(QToolButton *button, int state)
{
    showSwitch(overviewrows::phantom, button, state);
}

QToolButton *SelectView::routeButton(int target, int channel) const
{
    if (channel < 0 || channel >= MixerChannel::Count || target < 0 || target > 9)
        return nullptr;
    const SelectViewStrip &s = ui->strip(channel);
    if (target == 0)
        return s.routeL;
    if (target == 1)
        return s.routeR;
    return s.routeSub[target - 2];
}

void SelectView::updateBusRouteStyle(int side, int bus)
{
    if (bus < MixerChannel::FirstSub || bus > MixerChannel::LastAux || side < 0 || side > 1)
        return;
    const overviewrows::SwitchRow &row = overviewrows::route[side];
    showSwitch(row, routeButton(side, bus), *row.word.of(bus));
}

void SelectView::updateChannelRouteStyle(int target, int channel)
{
    if (!MixerChannel::isInput(channel) || target < 0 || target > 9)
        return;
    const overviewrows::SwitchRow &row = overviewrows::route[target];
    showSwitch(row, routeButton(target, channel), *row.word.of(channel));
}

void SelectView::setBusSelectStyle(int index, bool selected)
{
    if (index < 0 || index > 10)
        return;
    const bool mixed = index < 10 && MixerModel::outputLinked[index] != 0;
    const QString &sheet = selected ? (mixed ? overviewstyle::selectorSelectedMixed
                                             : overviewstyle::selectorSelected)
                                    : (mixed ? overviewstyle::selectorMixed : QString());
    setStyleSheetIfChanged(ui->selectorButtons[index == 10 ? 0 : index + 1], sheet);
}

QToolButton *SelectView::muteButton(int channel) const
{
    return channel >= 0 && channel < MixerChannel::Count ? ui->strip(channel).mute : nullptr;
}

QToolButton *SelectView::pflButton(int channel) const
{
    return channel >= 0 && channel < MixerChannel::Count ? ui->strip(channel).pfl : nullptr;
}

QToolButton *SelectView::button48V(int channel) const
{
    return channel >= 0 && channel <= MixerChannel::LastMono ? ui->strip(channel).phantom : nullptr;
}

MSlider *SelectView::faderSlider(int channel) const
{
    return channel >= 0 && channel < MixerChannel::Main ? ui->strip(channel).fader : nullptr;
}

MSlider *SelectView::panSlider(int channel) const
{
    return channel >= 0 && channel <= MixerChannel::Digital ? ui->strip(channel).pan : nullptr;
}

QLabel *SelectView::panLabel(int channel) const
{
    return channel >= 0 && channel <= MixerChannel::Digital ? ui->strip(channel).panText : nullptr;
}

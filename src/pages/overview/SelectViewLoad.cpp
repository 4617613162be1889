/*
 * Brings the page in line with the model and draws the selection, mix and level states. refreshAll
 * walks the row tables step by step, shows each word through showSwitch or showSlider, then
 * selects a bus again and opens the page for sending. Slider changes made while loading run under
 * a guard on sendEnabled so they do not go out as commands. Mix state shows in two places, the bus
 * strip and its selector button, so updateMixMarks refreshes both.
 */
#include "pages/overview/SelectView.h"

#include <QStackedWidget>

#include "pages/shared/EchoGuard.h"
#include "pages/overview/SelectViewRows.h"
#include "pages/overview/SelectViewStyles.h"
#include "pages/overview/Ui_SelectView.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "widgets/helpers/BarValue.h"
#include "widgets/helpers/StyleSheetSetter.h"

// Loading the page from the model and the looks every path shares. Sheets
// go through setStyleSheetIfChanged: a reload repaints only what changed.

using overviewrows::Rows;
using overviewrows::SliderRow;
using overviewrows::SwitchRow;
using overviewrows::sliderOf;

namespace {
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
        // Steps form the outer loop, so a row with a higher step starts only after the lower steps
        // are done on all channels. A row whose step lies outside 1 to lastLoadStep is not shown
        // here.
        for (int step = 1; step <= overviewrows::lastLoadStep; ++step) {
            for (int channel = 0; channel < MixerChannel::Count; ++channel) {
                for (const SwitchRow &row : Rows::switches) {
                    if (row.loadStep == step)
                        showSwitch(row, channel);
                }
                for (const SliderRow &row : Rows::sliders) {
                    if (row.loadStep == step)
                        showSlider(row, channel, row.onLoad);
                }
            }
        }
        // Re-selecting ends on that bus's page, so page, selection and
        // marked button agree.
        const int reselect = selectedBus < 0 ? 10 : selectedBus;
        // Without this reset the slot would see the same bus and return early, leaving fader and
        // page as they were. On the first load nothing is selected yet, so index 10, the main
        // output, is taken.
        selectedBus = -1;
        all_Button_allOut_slot(reselect);
    }
    // Set after the guard's block has closed, so its destructor cannot overwrite the value.
    sendEnabled = true;
}

void SelectView::all_Button_allOut_slot(int num)
{
    if (num == selectedBus)
        return;
    {
        const EchoGuard guard(sendEnabled);
        // Has to come before selectedBus changes, as the old index is needed to unmark its button;
        // -1 is ignored.
        setBusSelectStyle(selectedBus, false);
        selectedBus = num;
        if (num >= 0 && num <= 10) {
            const int channel = channelOfSelector(num);
            const SliderRow &fader = sliderOf<&SelectView::all_Slider_Fader_slot>;
            // Moving the main fader changes linked buses in the model only, so the fader is read
            // again before its page appears.
            showSlider(fader, channel, fader.onLoad);
            ui->stackedWidget->setCurrentWidget(ui->strip(channel).page);
        }
    }
    setBusSelectStyle(num, true);
}

void SelectView::updateMixMark(int bus, bool mixed)
{
    if (bus < 0 || bus > 9)
        return;
    const SelectViewStrip &s = ui->strip(MixerChannel::FirstSub + bus);
    // The enabled state doubles as the record of the mark: setBusFaderTooltips reads it back
    // later.
    s.fader->setEnabled(!mixed);
    s.fader->setToolTip(mixed ? labelText("已混合到主输出") : QString());
    setStyleSheetIfChanged(s.title, mixed ? overviewstyle::busTitleMixed
                                          : overviewstyle::busTitleNormal);
}

void SelectView::updateMixMarks()
{
    for (int bus = 0; bus < MixerModel::LinkableOutputs; ++bus) {
        updateMixMark(bus, MixerModel::outputLinked[bus] != 0);
        // The selector's look depends on the link as well as the selection, so it is redrawn even
        // for buses whose selection is unchanged.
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
    // Each bar covers one section and rests at its lower end until the level gets there. Level 100
    // gives 90, 100 and 120; level 125 gives 90, 120 and 125.
    setBarValue(bottom, qMin(level, 90));
    setBarValue(middle, level <= 90 ? 90 : qMin(level, 120));
    setBarValue(top, level <= 120 ? 120 : level);
}

void SelectView::showSwitch(const SwitchRow &row, int channel)
{
    const SelectViewStrip *s = stripOf(channel);
    QToolButton *button = s ? row.button(*s) : nullptr;
    const overviewrows::Toggle &toggle = row.toggle;
    const int *word = toggle.word.of(channel);
    // Any nonzero word counts as on; a strip without the button or the word is skipped.
    if (button && word)
        setStyleSheetIfChanged(button, *word ? *toggle.look.on : *toggle.look.off);
}

void SelectView::showSlider(const SliderRow &row, int channel, overviewrows::ShowOrder order)
{
    // A word beyond the slider's range stands clamped on the slider, its
    // label naming the stored value.
    const SelectViewStrip *s = stripOf(channel);
    MSlider *slider = s ? s->*row.slider : nullptr;
    const int *word = row.word.of(channel);
    if (!slider || !word)
        return;
    const bool labelFirst = order == overviewrows::ShowOrder::LabelFirst;
    if (labelFirst)
        row.write(s->*row.label, *word);
    // The slider clamps to its own range, so the label is written from the word and not from the
    // slider.
    slider->setValue(*word);
    if (!labelFirst)
        row.write(s->*row.label, *word);
}

void SelectView::setBusSelectStyle(int index, bool selected)
{
    if (index < 0 || index > 10)
        return;
    // The index is tested first because the main output, index 10, has no link entry.
    const bool mixed = index < 10 && MixerModel::outputLinked[index] != 0;
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // function ends.
    const QString &sheet = selected ? (mixed ? overviewstyle::selectorSelectedMixed
                                             : overviewstyle::selectorSelected)
                                    : (mixed ? overviewstyle::selectorMixed : QString());
    // The main button is first in the array, so bus index 4 uses button 5 and index 10 uses button
    // 0.
    setStyleSheetIfChanged(ui->selectorButtons[index == 10 ? 0 : index + 1], sheet);
}

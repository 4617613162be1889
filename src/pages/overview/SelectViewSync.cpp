#include "pages/overview/SelectView.h"

#include "pages/shared/EchoGuard.h"
#include "pages/overview/SelectViewRows.h"
#include "pages/overview/Ui_SelectView.h"
#include "share/MixerModel.h"

// Device echoes and meters: the model is already written; the page only
// shows it, sends nothing and writes no model word.

using overviewrows::Rows;
using overviewrows::SliderRow;
using overviewrows::SwitchRow;

void SelectView::setSynchronized(int param, int channel, int sub)
{
    const EchoGuard guard(sendEnabled);
    for (const SliderRow &row : Rows::sliders) {
        if (row.echo != param)
            continue;
        // A block of all faders: every strip, whatever the channel byte. The
        // linked buses keep the values the mixer reported.
        if (row.reach == overviewrows::EchoReach::EveryStrip) {
            for (int c = 0; c < MixerChannel::Count; ++c)
                showSlider(row, c, overviewrows::ShowOrder::SliderFirst);
        } else {
            showSlider(row, channel, overviewrows::ShowOrder::SliderFirst);
        }
    }
    for (const SwitchRow &row : Rows::switches) {
        const overviewrows::Toggle &toggle = row.toggle;
        if (row.toggles() && toggle.echo == param && (toggle.sub < 0 || toggle.sub == sub))
            showSwitch(row, channel);
    }
}

void SelectView::UpdateVumeter()
{
    for (int channel = 0; channel <= MixerChannel::LastFx; ++channel) {
        const int word = MixerChannel::isInput(channel)
            ? MixerModel::input[channel].meterL
            : MixerModel::fx[channel - MixerChannel::FirstFx].meterL;
        vumeterInL(channel)->setLeftValue(word);
    }
    for (int number = 0; number <= 10; ++number)
        vumeterOutL(number)->setLeftValue(MixerModel::output[number].meterL);
    for (int number = 0; number < 4; ++number)
        vumeterInR(number)->setLeftValue(MixerModel::input[MixerChannel::FirstStereo + number].meterR);
    for (int number = 4; number < 8; ++number)
        vumeterInR(number)->setLeftValue(MixerModel::fx[number - 4].meterR);
    vumeterInR(8)->setLeftValue(MixerModel::output[MixerChannel::Main - MixerChannel::FirstSub].meterR);
}

Vumeter2 *SelectView::vumeterInL(int number) const
{
    // Named by the channel of its strip in the row.
    return number >= 0 && number <= MixerChannel::LastFx ? ui->strip(number).meters[0].meter : nullptr;
}

Vumeter2 *SelectView::vumeterInR(int number) const
{
    if (number >= 0 && number < 8)
        return ui->strip(MixerChannel::FirstStereo + number).meters[1].meter;
    return number == 8 ? ui->strip(MixerChannel::Main).meters[1].meter : nullptr;
}

Vumeter2 *SelectView::vumeterOutL(int number) const
{
    // 0-9 the buses of channels 32-41, 10 the main output.
    return number >= 0 && number <= 10 ? ui->strip(MixerChannel::FirstSub + number).meters[0].meter
                                       : nullptr;
}

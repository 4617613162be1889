#include "pages/overview/SelectView.h"

#include "pages/shared/EchoGuard.h"
#include "pages/overview/Ui_SelectView.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"

// Device echoes and meters: the model is already written; the page only
// shows it, sends nothing and writes no model word.

void SelectView::setSynchronized(int param, int channel, int sub)
{
    const EchoGuard guard(sendEnabled);
    switch (param) {
    case PidFader:
        // A block of all faders: every strip, whatever the channel byte. The
        // linked buses keep the values the mixer reported.
        for (int c = 0; c < MixerChannel::Count; ++c) {
            const SelectViewStrip &s = ui->strip(c);
            s.fader->setValue(*faderWord(c));
            setFaderLevelText(s.faderText, *faderWord(c));
        }
        break;
    case PidMute:
        if (int *mute = muteWord(channel))
            setMuteButtonStyle(muteButton(channel), *mute);
        break;
    case PidPfl:
        if (int *pfl = pflWord(channel))
            setPflButtonStyle(pflButton(channel), *pfl);
        break;
    case PidPan:
        if (MSlider *slider = panSlider(channel)) {
            slider->setValue(MixerModel::input[channel].pan);
            panLabel(channel)->setText(panText(MixerModel::input[channel].pan));
        } else if (channel == MixerChannel::Main) {
            const int balance = MixerModel::output[channel - MixerChannel::FirstSub].balance;
            ui->strip(channel).pan->setValue(balance);
            ui->strip(channel).panText->setText(panText(balance));
        }
        break;
    case PidRouteMain:
        if (sub != 0 && sub != 1)
            break;
        if (MixerChannel::isInput(channel))
            updateChannelRouteStyle(sub, channel);
        else if (channel >= MixerChannel::FirstSub && channel <= MixerChannel::LastAux)
            updateBusRouteStyle(sub, channel);
        break;
    case PidRouteSub:
        if (MixerChannel::isInput(channel) && sub >= 0 && sub <= 7)
            updateChannelRouteStyle(sub + 2, channel);
        break;
    case PidPhantom:
        if (QToolButton *button = button48V(channel))
            set48VButtonStyle(button, MixerModel::input[channel].phantom48v);
        break;
    default:
        break;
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

#include "pages/graphiceq/Tone.h"

#include "pages/shared/EchoGuard.h"
#include "pages/graphiceq/Ui_Tone.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

void Tone::refresh()
{
    {
        const EchoGuard guard(sendEnabled);
        form->comboBox_insert_Eq->setCurrentIndex(editedEq);
        showInsertState();
        showEqBands(editedEq);
    }
    // The first showing is the first load: user actions send from here on.
    sendEnabled = true;
}

void Tone::setSynchronized(int param, int channel, int sub)
{
    // Channels up to the main output are not graphic equalisers.
    if (channel <= MixerChannel::Main)
        return;
    const EchoGuard guard(sendEnabled);
    if (param == PidGeqBand) {
        if (sub >= 0 && sub < MixerModel::GeqBands)
            showBand(sub, MixerModel::geqGain[editedEq][sub]);
    } else if (param == PidGeqInsert) {
        showInsertState();
    }
}

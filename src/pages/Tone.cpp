#include "pages/Tone.h"

#include "pages/EchoGuard.h"
#include "share/MixerModel.h"

#include <QCoreApplication>

// The band sliders, channel buttons and the equaliser selector come with
// the dialog's form; until then the echo handler only keeps the guard's
// contract.

Tone::Tone(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Tone::~Tone() = default;

void Tone::retranslate()
{
    setWindowTitle(QCoreApplication::translate("QLabel", "音色嵌入"));
}

void Tone::setSynchronized(int param, int channel, int sub)
{
    // Channels up to the main output are not graphic equalisers.
    if (channel <= MixerChannel::Main)
        return;
    const EchoGuard guard(echoGuard);
    Q_UNUSED(param);
    Q_UNUSED(sub);
}

void Tone::setSynchronized(int param, int channel)
{
    setSynchronized(param, channel, 0);
}

#pragma once

#include <QByteArray>
#include <QString>

// The preset image: the mixer settings as preset files hold them and as the
// upload command sends them. No header, version or checksum.
constexpr int PresetImageSize = 2740;

// The image of the current model, always PresetImageSize bytes.
QByteArray buildPresetImage();

// Stores an image into the model. Anything but exactly PresetImageSize bytes
// is refused with the model untouched; error (if given) then says why.
bool parsePresetImage(const QByteArray &image, QString *error = nullptr);

// Byte count of the layout as the walker defines it (a self-check for tests).
int presetImageLayoutSize();

/*
 * Defines the storage behind the MixerModel declarations, and clear() to reset it. The data is
 * global and carries no locking.
 */
#include "share/MixerModel.h"

#include <cstring>

namespace MixerModel {
InputChannelRecord input[InputCount];
OutputChannelRecord output[OutputCount];
FxChannelRecord fx[FxCount];
QString deviceIp;
QString devicePort;
int geqGain[GeqCount][GeqBands];
int geqInsert[GeqCount];
int currentPreset;
int playDevice;
int recordDevice;
int footSwitch1;
int footSwitch2;
int mp3PlayMode;
int selectedChannel;
int outputLinked[LinkableOutputs];
float outputLinkRatio[LinkableOutputs];
QByteArray presetImage;
QString version = QStringLiteral("1.1");
QString modelTitle = QStringLiteral("K47M-Mixer");
QString buildDate = QStringLiteral("2019.11.30");

void clear()
{
    // Zeroing by memset works because the records hold nothing but int words, and sizeof spans
    // each whole array; a QString member in a record would break this.
    std::memset(input, 0, sizeof input);
    std::memset(output, 0, sizeof output);
    std::memset(fx, 0, sizeof fx);
    std::memset(geqGain, 0, sizeof geqGain);
    std::memset(geqInsert, 0, sizeof geqInsert);
    // The texts, deviceIp and devicePort among them, are not touched by clear().
    currentPreset = playDevice = recordDevice = 0;
    footSwitch1 = footSwitch2 = mp3PlayMode = 0;
    selectedChannel = 0;
    std::memset(outputLinked, 0, sizeof outputLinked);
    for (float &r : outputLinkRatio)
        r = 0.0f;
    presetImage.clear();
}
}

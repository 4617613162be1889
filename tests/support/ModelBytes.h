#pragma once

#include "share/MixerModel.h"

#include <QByteArray>

#include <cstddef>

namespace testsupport {

// Every number of the model as raw bytes, to see whether anything moved:
// the records of inputs, effects and outputs, the graphic equaliser, the
// words, the output links.
inline QByteArray modelBytes()
{
    using namespace MixerModel;
    QByteArray out;
    const auto add = [&out](const void *p, std::size_t n) { out.append(static_cast<const char *>(p), int(n)); };
    add(input, sizeof input);
    add(fx, sizeof fx);
    add(output, sizeof output);
    add(geqGain, sizeof geqGain);
    add(geqInsert, sizeof geqInsert);
    const int words[] = {currentPreset, playDevice, recordDevice, footSwitch1, footSwitch2, mp3PlayMode,
                         selectedChannel};
    add(words, sizeof words);
    add(outputLinked, sizeof outputLinked);
    add(outputLinkRatio, sizeof outputLinkRatio);
    return out;
}

}

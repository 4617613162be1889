// libFuzzer entry for the two layouts read from outside: the preset image
// (files) and the state dump (mixer). Any input must be refused or parsed
// without touching memory outside the model.
#include "share/PresetImage.h"
#include "share/StateDump.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(silenced);
    if (size > 1 << 20)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));

    const bool image = parsePresetImage(bytes);
    if (image != (bytes.size() == PresetImageSize))
        std::abort();
    // Whatever the image held, writing it out again gives a full image that
    // reads back to itself.
    if (image) {
        const QByteArray written = buildPresetImage();
        if (written.size() != PresetImageSize || !parsePresetImage(written) || buildPresetImage() != written)
            std::abort();
    }

    if (parseStateDump(bytes) != (bytes.size() >= StateDumpSize))
        std::abort();
    if (bytes.size() >= StateDumpSize) {
        const QByteArray dump = buildStateDump();
        if (dump.size() != StateDumpSize || !parseStateDump(dump) || buildStateDump() != dump)
            std::abort();
    }
    return 0;
}

// libFuzzer entry for the two layouts read from outside: the preset image
// (files) and the state dump (mixer). Any input must be refused or parsed
// without touching memory outside the model.
#include "FuzzCheck.h"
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
    FUZZ_REQUIRE(image == (bytes.size() == PresetImageSize));
    // Whatever the image held, writing it out again gives a full image that
    // reads back to itself.
    if (image) {
        const QByteArray written = buildPresetImage();
        FUZZ_REQUIRE(written.size() == PresetImageSize);
        FUZZ_REQUIRE(parsePresetImage(written));
        FUZZ_REQUIRE(buildPresetImage() == written);
    }

    FUZZ_REQUIRE(parseStateDump(bytes) == (bytes.size() >= StateDumpSize));
    if (bytes.size() >= StateDumpSize) {
        const QByteArray dump = buildStateDump();
        FUZZ_REQUIRE(dump.size() == StateDumpSize);
        FUZZ_REQUIRE(parseStateDump(dump));
        FUZZ_REQUIRE(buildStateDump() == dump);
    }
    return 0;
}

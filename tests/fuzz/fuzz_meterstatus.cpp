// libFuzzer target for the meter and player status reader: the F5 body
// after its code byte. Any payload must be read within its bytes; what the
// player part says must fit the payload, and the meters stay bytes.
#include "FuzzCheck.h"
#include "share/MeterStatus.h"
#include "share/MixerModel.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {
bool isByte(int v) { return v >= 0 && v <= 255; }
bool isWord(int v) { return v >= 0 && v <= 0xFFFF; }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    // A copy of exactly the input's bytes, so a read past them is caught.
    const QByteArray payload(reinterpret_cast<const char *>(data), int(size));
    MixerModel::clear();
    const bool stored = storeMeterLevels(payload);
    FUZZ_REQUIRE(stored == (payload.size() >= meterstatus::MeterPartSize));
    for (int i = 0; i < MixerModel::InputCount; ++i)
        FUZZ_REQUIRE(isByte(MixerModel::input[i].meterL) && isByte(MixerModel::input[i].meterR));
    for (int i = 0; i < MixerModel::OutputCount; ++i)
        FUZZ_REQUIRE(isByte(MixerModel::output[i].meterL) && isByte(MixerModel::output[i].meterR));

    const PlayerReport r = parsePlayerReport(payload);
    FUZZ_REQUIRE(r.hasPresent == (payload.size() > meterstatus::PlayerPresent));
    FUZZ_REQUIRE(!r.hasStatus || r.hasPresent);
    FUZZ_REQUIRE(!r.hasFiles || r.hasStatus);
    FUZZ_REQUIRE(!r.hasTime || r.hasFiles);
    FUZZ_REQUIRE(!r.hasSong || r.hasTime);
    FUZZ_REQUIRE(isByte(r.present) && isByte(r.status));
    FUZZ_REQUIRE(isWord(r.fileTotal) && isWord(r.fileNumber) && isWord(r.time) && isWord(r.totalTime));
    if (r.hasSong) {
        // The name stands at the end of the payload, never past it.
        const int nameAt = (r.status == Mp3Recording ? meterstatus::RecordingNameLength
                                                     : meterstatus::PlayingNameLength) + 1;
        FUZZ_REQUIRE(r.song.size() <= payload.size() - nameAt);
        FUZZ_REQUIRE(r.song == payload.mid(nameAt, r.song.size()));
    }
    return 0;
}

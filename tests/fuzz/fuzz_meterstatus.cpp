// libFuzzer target for the meter and player status reader: the F5 body
// after its code byte. Any payload must be read within its bytes; what the
// player part says must fit the payload, and the meters stay bytes.
#include "share/MeterStatus.h"
#include "share/MixerModel.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {
void require(bool condition)
{
    if (!condition)
        std::abort();
}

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
    require(stored == (payload.size() >= meterstatus::MeterPartSize));
    for (int i = 0; i < MixerModel::InputCount; ++i)
        require(isByte(MixerModel::input[i].meterL) && isByte(MixerModel::input[i].meterR));
    for (int i = 0; i < MixerModel::OutputCount; ++i)
        require(isByte(MixerModel::output[i].meterL) && isByte(MixerModel::output[i].meterR));

    const PlayerReport r = parsePlayerReport(payload);
    require(r.hasPresent == (payload.size() > meterstatus::PlayerPresent));
    require(!r.hasStatus || r.hasPresent);
    require(!r.hasFiles || r.hasStatus);
    require(!r.hasTime || r.hasFiles);
    require(!r.hasSong || r.hasTime);
    require(isByte(r.present) && isByte(r.status));
    require(isWord(r.fileTotal) && isWord(r.fileNumber) && isWord(r.time) && isWord(r.totalTime));
    if (r.hasSong) {
        // The name stands at the end of the payload, never past it.
        const int nameAt = (r.status == Mp3Recording ? meterstatus::RecordingNameLength
                                                     : meterstatus::PlayingNameLength) + 1;
        require(r.song.size() <= payload.size() - nameAt);
        require(r.song == payload.mid(nameAt, r.song.size()));
    }
    return 0;
}

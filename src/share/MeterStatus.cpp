/*
 * Decodes the status payload in two independent halves: storeMeterLevels writes the channel meters
 * straight into MixerModel, while parsePlayerReport leaves the model alone and returns a value.
 * The player half stops at the first field the payload does not fully hold.
 */
#include "share/MeterStatus.h"

#include "share/MixerModel.h"

using namespace meterstatus;

namespace {
// The cast to quint8 keeps bytes from 128 up positive where char is signed. The offset is not
// checked, so callers compare the size first.
int byteAt(const QByteArray &bytes, int offset)
{
    return quint8(bytes[offset]);
}

// High byte first: 0x01 0x2C gives 300.
int wordAt(const QByteArray &bytes, int offset)
{
    return (byteAt(bytes, offset) << 8) | byteAt(bytes, offset + 1);
}
}

bool storeMeterLevels(const QByteArray &payload)
{
    // This one check covers every read below, the highest offset being MainRight, 52.
    if (payload.size() < MeterPartSize)
        return false;
    for (int i = 0; i < MixerModel::InputCount; ++i)
        MixerModel::input[i].meterL = byteAt(payload, InputLeft + i);
    for (int i = 0; i < MixerModel::FxCount; ++i)
        MixerModel::fx[i].meterL = byteAt(payload, FxLeft + i);
    for (int i = 0; i < MixerModel::OutputCount; ++i)
        MixerModel::output[i].meterL = byteAt(payload, OutputLeft + i);
    // Among the inputs only records 24-27 have a right level here; meterR of the others is left as
    // it was.
    for (int i = 0; i < 4; ++i)
        MixerModel::input[MixerChannel::FirstStereo + i].meterR = byteAt(payload, ReturnsRight + i);
    for (int i = 0; i < MixerModel::FxCount; ++i)
        MixerModel::fx[i].meterR = byteAt(payload, FxRight + i);
    MixerModel::output[MixerChannel::Main - MixerChannel::FirstSub].meterR = byteAt(payload, MainRight);
    return true;
}

PlayerReport parsePlayerReport(const QByteArray &payload)
{
    PlayerReport r;
    const int size = payload.size();
    if (size <= PlayerPresent)
        return r;
    r.hasPresent = true;
    r.present = byteAt(payload, PlayerPresent);
    if (size <= PlayerStatus)
        return r;
    r.hasStatus = true;
    r.status = byteAt(payload, PlayerStatus);
    if (size < FileNumber + 2)
        return r;
    r.hasFiles = true;
    r.fileTotal = wordAt(payload, FileTotal);
    r.fileNumber = wordAt(payload, FileNumber);
    // A stopped player ends the report here, so hasTime and hasSong stay false even if more bytes
    // follow.
    if (r.status == Mp3Stopped)
        return r;
    const bool recording = r.status == Mp3Recording;
    // A recording carries no total time, so its name length byte sits at 62, where the total time
    // would start, instead of 64.
    const int nameLength = recording ? RecordingNameLength : PlayingNameLength;
    if (size < nameLength)
        return r;
    r.hasTime = true;
    r.time = wordAt(payload, Time);
    if (!recording)
        r.totalTime = wordAt(payload, TotalTime);
    if (size <= nameLength)
        return r;
    // A negative length means "the rest of the payload".
    const int n = qint8(payload[nameLength]);
    // Bytes left after the length byte: a playing report of 70 bytes leaves 5. A length of 5 or
    // less is accepted, 6 leaves hasSong false, and 0xFF reads as -1 and takes all 5.
    const int available = size - nameLength - 1;
    if (n < 0 || available >= n) {
        r.hasSong = true;
        r.song = payload.mid(nameLength + 1, n < 0 ? available : n);
    }
    return r;
}

// libFuzzer target for the store side of the reply decoder. The first input
// byte picks the connection state and the model's starting point, the rest
// is one report body. Any body must be stored without touching memory
// outside the model, and what it announces must name real channels.
#include "FuzzCheck.h"
#include "share/EchoStore.h"
#include "share/MixerModel.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {
// Effect types 0-31 reach every program group and the types past them.
void seedModel(uint8_t pick)
{
    MixerModel::clear();
    for (int f = 0; f < MixerModel::FxCount; ++f)
        MixerModel::fx[f].effectType = (pick + f * 7) & 0x1F;
    for (int i = 0; i < MixerModel::LinkableOutputs; ++i) {
        MixerModel::outputLinked[i] = (pick >> 1) & 1 ? SwitchOn : 0;
        MixerModel::outputLinkRatio[i] = float(i) / 3.0f;
    }
    MixerModel::output[MixerModel::OutputCount - 1].fader = pick;
}

bool knownChannel(int ch) { return (ch >= 0 && ch <= MixerChannel::LastGeq) || ch == 242; }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 16)
        return 0;
    seedModel(data[0]);
    const QByteArray body(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const EchoOutcome o = EchoStore::store(body, data[0] & 1);

    for (const EchoAnnouncement &a : o.announcements) {
        FUZZ_REQUIRE(a.param == quint8(body.at(0)) || quint8(body.at(0)) == 0xF2);
        FUZZ_REQUIRE(knownChannel(a.channel));
        FUZZ_REQUIRE(a.sub >= 0 && a.sub <= 255);
    }
    if (o.has(EchoOutcome::ChannelCopied) || o.has(EchoOutcome::EqReset))
        FUZZ_REQUIRE(o.channel >= 0 && o.channel < MixerChannel::Count);
    if (o.stored)
        FUZZ_REQUIRE(MixerChannel::isFx(o.channel));
    for (int i = 0; i < MixerModel::LinkableOutputs; ++i)
        FUZZ_REQUIRE(MixerModel::output[i].fader >= 0 && MixerModel::output[i].fader <= 255);
    return 0;
}

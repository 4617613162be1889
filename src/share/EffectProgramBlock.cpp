#include "share/EffectProgramBlock.h"

#include "share/MixerModel.h"

namespace EffectProgramBlock {
namespace {
struct Group {
    int firstType;
    int lastType;
    int params[SlotCount];
};

// FX1-FX3: reverb 0-8, delay 9-12, modulation 13-16.
constexpr Group Fx123Groups[] = {
    {0, 8, {0, 1, -1}},
    {9, 12, {2, 3, -1}},
    {13, 16, {4, 5, -1}},
};

// FX4: reverb 0-5 and 10, echo 6-9 and 16, modulation 11-15.
constexpr Group Fx4Groups[] = {
    {0, 5, {6, 1, 7}},
    {10, 10, {6, 1, 7}},
    {6, 9, {6, 2, 3}},
    {16, 16, {6, 2, 3}},
    {11, 15, {4, 5, -1}},
};

template <int N>
int lookUp(const Group (&groups)[N], int effectType, int slot)
{
    for (const Group &g : groups) {
        if (effectType >= g.firstType && effectType <= g.lastType)
            return g.params[slot];
    }
    return -1;
}

bool validFx(int fxIndex) { return fxIndex >= 0 && fxIndex < MixerModel::FxCount; }
}

int slotParam(int fxIndex, int effectType, int slot)
{
    if (!validFx(fxIndex) || slot < 0 || slot >= SlotCount)
        return -1;
    if (fxIndex == MixerModel::FxCount - 1)
        return lookUp(Fx4Groups, effectType, slot);
    return lookUp(Fx123Groups, effectType, slot);
}

void write(int fxIndex, char *out)
{
    for (int i = 0; i < Size; ++i)
        out[i] = 0;
    if (!validFx(fxIndex))
        return;
    const FxChannelRecord &r = MixerModel::fx[fxIndex];
    // Slots follow the type byte actually written, as a reader will see it.
    const int type = r.effectType & 0xFF;
    out[0] = char(r.userProgram & 0xFF);
    out[1] = char(type);
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int n = slotParam(fxIndex, type, slot);
        if (n >= 0)
            out[2 + slot] = char(r.fxParam[n] & 0xFF);
    }
}

void read(int fxIndex, const unsigned char *block)
{
    if (!validFx(fxIndex))
        return;
    FxChannelRecord &r = MixerModel::fx[fxIndex];
    r.userProgram = block[0];
    r.effectType = block[1];
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int n = slotParam(fxIndex, r.effectType, slot);
        if (n >= 0)
            r.fxParam[n] = block[2 + slot];
    }
}
}

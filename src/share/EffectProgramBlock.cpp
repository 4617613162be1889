/*
 * Converts one effect processor between its model record and the five-byte block. Both directions
 * pick the parameters through EffectProgram::slotParam with the type byte of the block, so a
 * reader assigns each slot to the parameter the writer took it from.
 */
#include "share/EffectProgramBlock.h"

#include "share/MixerModel.h"

namespace EffectProgramBlock {
namespace {
bool validFx(int fxIndex) { return fxIndex >= 0 && fxIndex < MixerModel::FxCount; }
}

void write(int fxIndex, char *out)
{
    // Clearing first gives unused slots, and the whole block of an invalid processor, their 0.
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
        const int n = EffectProgram::slotParam(fxIndex, type, slot);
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
    // The type has to be stored before the loop, which selects parameters by it; those outside its
    // group keep their old values.
    r.effectType = block[1];
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int n = EffectProgram::slotParam(fxIndex, r.effectType, slot);
        if (n >= 0)
            r.fxParam[n] = block[2 + slot];
    }
}
}

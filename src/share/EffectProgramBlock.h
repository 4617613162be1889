#pragma once

#include "share/EffectProgram.h"

// The five-byte program block of one effect processor, shared by the preset
// image, the state dump and the mixer's effect block report:
//   [userProgram][effectType][slot 0][slot 1][slot 2]
// The slots carry the parameters of the program group of effectType.
// The slot of each parameter comes from EffectProgram::slotParam.
namespace EffectProgramBlock {
constexpr int Size = 5;
constexpr int SlotCount = EffectProgram::SlotCount;
constexpr int LastKnownType = EffectProgram::PresetCount;

// Writes the block of processor fxIndex; unused slots and unknown types
// give 0, so the block is always Size bytes.
void write(int fxIndex, char *out);

// Stores a block into processor fxIndex: userProgram, effectType and the
// parameters of the group of the effectType just read. An fxIndex outside
// 0-3 changes nothing.
void read(int fxIndex, const unsigned char *block);
}

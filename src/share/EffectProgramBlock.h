#pragma once

// The five-byte program block of one effect processor, shared by the preset
// image, the state dump and the mixer's effect block report:
//   [userProgram][effectType][slot 0][slot 1][slot 2]
// The slots carry the parameters of the program group of effectType.
namespace EffectProgramBlock {
constexpr int Size = 5;
constexpr int SlotCount = 3;
constexpr int LastKnownType = 16;

// fxParam index (0-7) carried in slot 0-2 for processor fxIndex 0-3 (FX4 is
// 3) running effectType, or -1 when that slot is unused or the type unknown.
int slotParam(int fxIndex, int effectType, int slot);

// Writes the block of processor fxIndex; unused slots and unknown types
// give 0, so the block is always Size bytes.
void write(int fxIndex, char *out);

// Stores a block into processor fxIndex: userProgram, effectType and the
// parameters of the group of the effectType just read. An fxIndex outside
// 0-3 changes nothing.
void read(int fxIndex, const unsigned char *block);
}

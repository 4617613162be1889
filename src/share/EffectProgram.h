#pragma once

// The program of one effect processor (device parameter 31) and the program
// groups that decide which of the eight effect parameters a preset program
// uses and in which device slot each travels. The page, the reply decoder,
// the preset image and the state dump all read these tables.
//
// Program numbers: 1-16 a preset of the processor's list, 17-36 user memory
// 1-20 (number + 16), anything else no program. The processor index fx is
// 0-3 for FX1-FX4; FX4 has a list and groups of its own.
namespace EffectProgram {

constexpr int PresetCount = 16;
constexpr int FirstUser = 17;
constexpr int UserCount = 20;
constexpr int LastUser = FirstUser + UserCount - 1;
constexpr int ParamCount = 8;  // fxParam words 38-45
constexpr int SlotCount = 3;   // parameters carried per program
constexpr int Fx4 = 3;

// The eight parameters, by their fxParam index.
enum Param {
    RevColour = 0,
    RevDecay = 1,
    EchoDelay = 2,
    EchoRepeat = 3,
    Frequence = 4,
    Depth = 5,
    PreDelay = 6,
    Damp = 7,
};

bool isPreset(int program);
bool isUserMemory(int program);

// Preset names of processor fx, as the mixer's lists spell them; index =
// program number - 1. Processors outside 0-3 get the FX1-FX3 list.
const char *const *presetNames(int fx);

// fxParam index carried in slot 0-2 by program number program on processor
// fx, or -1 when the slot is unused. Program numbers below 1 belong to the
// first group; numbers above 16, processors outside 0-3 and slots outside
// 0-2 give -1.
int slotParam(int fx, int program, int slot);

// Whether program uses parameter n (its slider is live on the page).
bool usesParam(int fx, int program, int n);

// The device slot with which the page sends parameter n of processor fx;
// -1 for n outside 0-7.
int sendSlot(int fx, int n);

} // namespace EffectProgram

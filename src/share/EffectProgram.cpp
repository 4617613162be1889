/*
 * Looks up which parameters an effect program carries and in which slot each one travels.
 * slotParam and usesParam both go through groupOf, so they agree on the layout of a program.
 * sendSlot answers the reverse question from separate arrays, which have to be kept in step with
 * the group tables by hand.
 */
#include "share/EffectProgram.h"

namespace EffectProgram {
namespace {

// Both program bounds are inclusive, and -1 in params marks a slot the group leaves unused.
struct Group {
    int firstProgram;
    int lastProgram;
    int params[SlotCount];
};

// FX1-FX3: reverb 1-8, delay 9-12, modulation 13-16.
constexpr Group Fx123Groups[] = {
    {1, 8, {RevColour, RevDecay, -1}},
    {9, 12, {EchoDelay, EchoRepeat, -1}},
    {13, 16, {Frequence, Depth, -1}},
};

// FX4: reverb 1-5 and 10, echo 6-9 and 16, modulation 11-15.
constexpr Group Fx4Groups[] = {
    {1, 5, {PreDelay, RevDecay, Damp}},
    {10, 10, {PreDelay, RevDecay, Damp}},
    {6, 9, {PreDelay, EchoDelay, EchoRepeat}},
    {16, 16, {PreDelay, EchoDelay, EchoRepeat}},
    {11, 15, {Frequence, Depth, -1}},
};

// A parameter keeps one slot in every group of its table that carries it, so no program number is
// needed: EchoRepeat is slot 1 on FX1-FX3 but slot 2 on FX4.
constexpr int Fx123Slots[ParamCount] = {0, 1, 0, 1, 0, 1, 0, 2};
constexpr int Fx4Slots[ParamCount] = {0, 1, 1, 2, 0, 1, 0, 2};

const char *const Fx123Presets[PresetCount] = {
    "CHAMBER", "PLATE", "ROOM", "CATHEDRA", "SPRING", "GATED", "REVERSE", "DELAY+REV",
    "BRIGHT DELAY", "WARM DELAY", "DARK DELAY", "PING PONG DELAY", "CHORUS", "PHASE",
    "FLANGER", "TREMOL",
};

const char *const Fx4Presets[PresetCount] = {
    "HALL", "ROOM", "PLATE", "LATGLE STAGE", "SMALL STAGE", "VACAL ECHO", "KARAOKE ECHO",
    "DELAY", "SINGLE DELAY", "EARLY REF", "CHORUS", "PHASER", "FLANGER", "SYNPHONIC",
    "DOUBLER", "VOCAL ECHO2",
};

bool validFx(int fx) { return fx >= 0 && fx <= Fx4; }

const Group *groupOf(int fx, int program)
{
    if (!validFx(fx) || program > PresetCount)
        return nullptr;
    // An unknown low number is laid out like the first program.
    if (program < 1)
        program = 1;
    // The first matching row wins, so the rows may stand out of numeric order as long as their
    // ranges do not overlap; program 10 skips the 1-5 row and lands on its own.
    if (fx == Fx4) {
        for (const Group &g : Fx4Groups) {
            if (program >= g.firstProgram && program <= g.lastProgram)
                return &g;
        }
        return nullptr;
    }
    for (const Group &g : Fx123Groups) {
        if (program >= g.firstProgram && program <= g.lastProgram)
            return &g;
    }
    return nullptr;
}

} // namespace

bool isPreset(int program) { return program >= 1 && program <= PresetCount; }
bool isUserMemory(int program) { return program >= FirstUser && program <= LastUser; }

const char *const *presetNames(int fx)
{
    return fx == Fx4 ? Fx4Presets : Fx123Presets;
}

int slotParam(int fx, int program, int slot)
{
    if (slot < 0 || slot >= SlotCount)
        return -1;
    const Group *g = groupOf(fx, program);
    return g ? g->params[slot] : -1;
}

bool usesParam(int fx, int program, int n)
{
    // The test n >= 0 matters because slotParam also returns -1 for an unused slot, which a
    // negative n would otherwise match.
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (n >= 0 && slotParam(fx, program, slot) == n)
            return true;
    }
    return false;
}

int sendSlot(int fx, int n)
{
    // Only n is checked: an fx other than 3 takes the FX1-FX3 array, and a parameter that no group
    // there uses still gets a slot, as PreDelay gets 0.
    if (n < 0 || n >= ParamCount)
        return -1;
    return fx == Fx4 ? Fx4Slots[n] : Fx123Slots[n];
}

} // namespace EffectProgram

#pragma once

// Small model operations shared by the main window, the reply decoder and
// the pages.

struct InputChannelRecord;
struct OutputChannelRecord;

// Mix edit: every linked output (channels 32-41) follows the main fader by
// its stored ratio, limited to the fader range.
void applyOutputLinks();

// Default bands of a 4-band (inputs, effects) or 15-band (outputs) equaliser;
// any other count changes nothing.
void resetEqBands(int *gains, int *freqs, int *qs, int count);

// Channel copy: every word of the source record goes onto the target, but
// the target keeps its own mute, PFL and fader. Source and target may be
// the same record.
void copyChannelSettings(const InputChannelRecord &source, InputChannelRecord &target);
void copyChannelSettings(const OutputChannelRecord &source, OutputChannelRecord &target);

#pragma once

#include "pages/shared/ControlRows.h"
#include "share/MixerModel.h"

#include <QString>

// The overview's controls as rows: the word each writes in its channel's
// record, the command it sends with the sub-argument, and the looks a
// switch shows. A strip's channel picks the record (input, effect or
// output); a record kind without the control has no field.
namespace overviewrows {

struct StripWord
{
    controlrows::Field<InputChannelRecord> input;
    controlrows::Field<FxChannelRecord> fx;
    controlrows::Field<OutputChannelRecord> output;

    // The word of channel 0-42; null where its record has none.
    int *of(int channel) const;
};

// A switch family: a click toggles the word and sends type with sub.
struct SwitchRow
{
    StripWord word;
    int type;
    int sub;
    const QString *on;
    const QString *off;
};

extern const SwitchRow mute;
extern const SwitchRow pfl;
extern const SwitchRow phantom;
// By target: 0 L, 1 R, 2-9 SUB1-SUB8.
extern const SwitchRow route[10];

extern const StripWord fader;
// The inputs' pan and the main output's balance.
extern const StripWord pan;

}

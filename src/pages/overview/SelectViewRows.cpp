/*
 * Finds the model word behind a strip's control: the channel picks the record array and the index
 * in it, and the row's field picks the word. A channel outside the three ranges gives null.
 * writePan shows a value as pan text.
 */
#include "pages/overview/SelectViewRows.h"

#include "share/Codecs.h"

#include <QLabel>

namespace overviewrows {

namespace {
template <class Record>
int *wordOf(const controlrows::Field<Record> &f, Record &record)
{
    return f.access ? &f.of(record) : nullptr;
}
} // namespace

int *StripWord::of(int channel) const
{
    if (MixerChannel::isInput(channel))
        return wordOf(input, MixerModel::input[channel]);
    if (MixerChannel::isFx(channel))
        return wordOf(fx, MixerModel::fx[channel - MixerChannel::FirstFx]);
    if (MixerChannel::isOutput(channel))
        return wordOf(output, MixerModel::output[channel - MixerChannel::FirstSub]);
    return nullptr;
}

void writePan(QLabel *label, int value)
{
    label->setText(panText(value));
}

}

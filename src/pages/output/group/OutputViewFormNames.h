#pragma once

#include "pages/output/OutputFormParts.h"
#include "pages/output/group/Ui_OutputView.h"

// Name tables of the group output page form: the delay rows, the compressor
// rows and the band columns, with their irregular numbers.
namespace OutputViewForm {

template <class T>
using Member = outputform::Member<Ui_OutputView, T>;

#define OUTPUTVIEW_MEMBER(name) OUTPUTFORM_MEMBER(Ui_OutputView, name)

// Caption and value label side by side above a plain slider.
struct DelayRow
{
    Member<QVBoxLayout> column;
    Member<QHBoxLayout> labels;
    Member<QLabel> caption;
    const char *captionText;
    Member<QLabel> value;
    const char *valueText;
    Member<QSlider> slider;
    int maximum;
    int value0; // the slider's first value
};

// Caption and value label side by side above a compressor slider.
struct CompressorRow
{
    Member<QVBoxLayout> column;
    Member<QHBoxLayout> labels;
    Member<QLabel> caption;
    const char *captionText;
    Member<QLabel> value;
    Member<MSlider> slider;
    bool setsMinimum;
    int maximum;
    int singleStep; // -1: the toolkit's default
    int pageStep;   // -1: the toolkit's default
};

// Right-hand delay, delay, frequency shift.
extern const DelayRow delayRows[3];
// Attack, release, threshold, ratio.
extern const CompressorRow compressorRows[4];
extern const BandColumnMembers<Ui_OutputView> bandColumns[OutputBandCount];

} // namespace OutputViewForm

#pragma once

#include "pages/output/OutputFormBuild.h"
#include "pages/output/group/Ui_OutputView.h"

// Name tables of the group output page form: the delay rows and the band
// columns, with their irregular numbers.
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

// Right-hand delay, delay, frequency shift.
extern const DelayRow delayRows[3];
extern const outputform::Band<Ui_OutputView> bandColumns[OutputBandCount];

} // namespace OutputViewForm

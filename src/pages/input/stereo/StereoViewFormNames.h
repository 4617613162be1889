#pragma once

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/DetailFormSections.h"
#include "pages/input/stereo/Ui_StereoView.h"

// Name and look tables of the stereo page form. Every numbered family is one
// table; its irregular names (the fourth band in frame_EQ5 with label_31,
// the gate captions numbered _2) stand in the rows as they are.
namespace StereoViewForm {

K47M_DETAIL_FORM_TYPES(Ui_StereoView)

using DynamicsSection = formbuild::DynamicsSection<Ui>;
using formbuild::DynamicsRowCount;

extern const SliderLine inputRows[2];   // gain, pan
extern const SliderLine cutRows[2];
extern const Member<QLabel> bandCaptions[3];
extern const char *const bandCaptionTexts[3];
extern const Band bands[4];
extern const formbuild::EqSectionNames<Ui> eqSection;
extern const SliderLine sendRows[2];
extern const DynamicsSection dynamicsSections[2]; // gate, compressor

} // namespace StereoViewForm

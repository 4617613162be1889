#pragma once

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/DetailFormSections.h"
#include "pages/input/digital/Ui_DigitalView.h"

// Name and look tables of the digital page form. The form is built on the
// plan of the stereo form, but its captions end in _T, band 4 has the
// number label label_22 and several layout names stand for other layouts
// than in the stereo form, so these tables are its own.
namespace DigitalViewForm {

K47M_DETAIL_FORM_TYPES(Ui_DigitalView)

constexpr int CompressorRowCount = formbuild::DynamicsRowCount;

extern const SliderLine panRow;
extern const SliderLine cutRows[2];
extern const Member<QLabel> bandCaptions[3];
extern const char *const bandCaptionTexts[3];
extern const Band bands[4];
extern const formbuild::EqSectionNames<Ui> eqSection;
extern const SliderLine sendRows[2];
extern const std::array<SliderLine, CompressorRowCount> compressorRows;

} // namespace DigitalViewForm

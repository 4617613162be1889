#pragma once

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/DetailFormSections.h"
#include "pages/input/return/Ui_Return.h"

// Name tables of the effect return page form: the equaliser section of the
// stereo and digital forms with the digital form's names, under a phase and
// routing row, in sheets of its own.
namespace ReturnForm {

K47M_DETAIL_FORM_TYPES(Ui_Return)

extern const SliderLine cutRows[2];
extern const Member<QLabel> bandCaptions[3];
extern const char *const bandCaptionTexts[3];
extern const Band bands[4];
extern const formbuild::EqSectionNames<Ui> eqSection;

} // namespace ReturnForm

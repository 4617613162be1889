#pragma once

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/DetailFormSections.h"
#include "pages/input/return/Ui_Return.h"

// Name tables of the effect return page form: the equaliser section of the
// stereo and digital forms with the digital form's names, under a phase and
// routing row, in sheets of its own.
namespace ReturnForm {

using Ui = Ui_Return;
template <class T>
using Member = formbuild::Member<Ui, T>;
using ValueRow = formbuild::ValueRow<Ui>;
using Band = formbuild::Band<Ui>;
using TextButton = formbuild::TextButton<Ui>;

inline const auto &titleLinesLeft = formbuild::titleLinesLeft<Ui>;
inline const auto &titleLinesRight = formbuild::titleLinesRight<Ui>;
inline const auto &routingButtons = formbuild::routingButtons<Ui>;
extern const ValueRow cutRows[2];
extern const Member<QLabel> bandCaptions[3];
extern const char *const bandCaptionTexts[3];
extern const Band bands[4];
extern const formbuild::EqSectionNames<Ui> eqSection;

} // namespace ReturnForm

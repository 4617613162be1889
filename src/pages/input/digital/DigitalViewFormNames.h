#pragma once

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/DetailFormSections.h"
#include "pages/input/digital/Ui_DigitalView.h"

// Name and look tables of the digital page form. The form is built on the
// plan of the stereo form, but its captions end in _T, band 4 has the
// number label label_22 and several layout names stand for other layouts
// than in the stereo form, so these tables are its own.
namespace DigitalViewForm {

using Ui = Ui_DigitalView;
template <class T>
using Member = formbuild::Member<Ui, T>;
using ValueRow = formbuild::ValueRow<Ui>;
using Band = formbuild::Band<Ui>;
using TextButton = formbuild::TextButton<Ui>;

constexpr int CompressorRowCount = formbuild::DynamicsRowCount;

inline const auto &titleLinesLeft = formbuild::titleLinesLeft<Ui>;
inline const auto &titleLinesRight = formbuild::titleLinesRight<Ui>;
inline const auto &routingButtons = formbuild::routingButtons<Ui>;
extern const ValueRow panRow;
extern const ValueRow cutRows[2];
extern const Member<QLabel> bandCaptions[3];
extern const char *const bandCaptionTexts[3];
extern const Band bands[4];
extern const formbuild::EqSectionNames<Ui> eqSection;
extern const ValueRow sendRows[2];
extern const std::array<ValueRow, CompressorRowCount> compressorRows;

} // namespace DigitalViewForm

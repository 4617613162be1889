#pragma once

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/DetailFormSections.h"
#include "pages/input/stereo/Ui_StereoView.h"

// Name and look tables of the stereo page form. Every numbered family is one
// table; its irregular names (the fourth band in frame_EQ5 with label_31,
// the gate captions numbered _2) stand in the rows as they are.
namespace StereoViewForm {

using Ui = Ui_StereoView;
template <class T>
using Member = formbuild::Member<Ui, T>;
using ValueRow = formbuild::ValueRow<Ui>;
using Band = formbuild::Band<Ui>;
using TextButton = formbuild::TextButton<Ui>;

using DynamicsSection = formbuild::DynamicsSection<Ui>;
using formbuild::DynamicsRowCount;

inline const auto &titleLinesLeft = formbuild::titleLinesLeft<Ui>;
inline const auto &titleLinesRight = formbuild::titleLinesRight<Ui>;
inline const auto &routingButtons = formbuild::routingButtons<Ui>;
extern const ValueRow inputRows[2];   // gain, pan
extern const ValueRow cutRows[2];
extern const Member<QLabel> bandCaptions[3];
extern const char *const bandCaptionTexts[3];
extern const Band bands[4];
extern const formbuild::EqSectionNames<Ui> eqSection;
extern const ValueRow sendRows[2];
extern const DynamicsSection dynamicsSections[2]; // gate, compressor

} // namespace StereoViewForm

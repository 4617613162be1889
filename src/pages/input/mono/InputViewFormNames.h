#pragma once

#include <QSize>
#include <QString>

#include <type_traits>

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/DetailFormSections.h"
#include "pages/shared/FormBuild.h"
#include "pages/input/mono/Ui_InputView.h"

// Name, size and style tables of the input page form. Every numbered family
// is one table; its irregular names (gaps, the fourth band numbered 5) stand
// in the rows as they are.
namespace InputViewForm {

// A form member together with its object name.
template <class T>
using Member = formbuild::Member<Ui_InputView, T>;

using SpacerMember = QSpacerItem *Ui_InputView::*;

// The member of that name with its name as object name, spelled once.
#define INPUTVIEW_MEMBER(name) FORM_MEMBER(Ui_InputView, name)

// Style sheets of the form (shared with the other detail forms).
using formsheet::Sheet;
using formsheet::styleSheet;

// The row, band and panel types the detail forms share.
using formbuild::RowLook;
using formbuild::SliderRange;
using SliderLine = formbuild::SliderLine<Ui_InputView>;
using ShapeButtonRow = formbuild::ShapeButtonRow<Ui_InputView>;
using Band = formbuild::Band<Ui_InputView>;
using TextButton = formbuild::TextButton<Ui_InputView>;
// Gate and compressor: heading row with on/off switch, then four value rows.
using DynamicsPanel = formbuild::DynamicsSection<Ui_InputView>;
using formbuild::DynamicsRowCount;
using formbuild::cutTypeNames;

inline const auto &titleLinesLeft = formbuild::titleLinesLeft<Ui_InputView>;
inline const auto &titleLinesRight = formbuild::titleLinesRight<Ui_InputView>;
inline const auto &routingButtons = formbuild::routingButtons<Ui_InputView>;
extern const SliderLine channelRows[3];
extern const SliderLine cutRows[2];
extern const Member<QLabel> bandCaptions[3];
extern const Band bands[4];
extern const formbuild::EqSectionNames<Ui_InputView> eqSection;
extern const SliderLine fxSendRows[4];
extern const SliderLine auxSendRows[2];
extern const DynamicsPanel dynamicsPanels[2];

} // namespace InputViewForm

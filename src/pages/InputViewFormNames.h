#pragma once

#include <QSize>
#include <QString>

#include <type_traits>

#include "pages/FormBuild.h"
#include "pages/Ui_InputView.h"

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

// Sizes and sheets shared by the value rows of one kind. An invalid QSize
// leaves that size unset.
struct RowLook
{
    int outerSpacing;
    QSize captionMin, captionMax;
    QSize valueMin, valueMax;
    bool valueCentred;
    QSize sliderMin, sliderMax;
    Sheet labelSheet, sliderSheet;
};

// What the form sets on a slider; -1 keeps the class default.
struct SliderRange
{
    bool setsMinimum;
    int maximum;
    int value;
    int singleStep;
    int pageStep;
};

// Caption, value label and horizontal slider in an outer column, with the
// cut-filter type or the aux pre/post button as third widget of the row.
struct ValueRow
{
    Member<QVBoxLayout> outer;
    Member<QHBoxLayout> inner;
    Member<QLabel> caption;
    const char *captionText;
    Member<QLabel> value;
    const char *valueText; // nullptr: the empty text, untranslated
    Member<MSlider> slider;
    SliderRange range;
    const RowLook *look;
    Member<MComboBox> cutType = {};
    bool cutTypeAdjusted = false; // direction and policies set, as on the low cut
    Member<QToolButton> prePost = {};
    const char *prePostText = nullptr;
    int outerBottomMargin = -1;
};

struct ShapeButtonRow
{
    Member<QHBoxLayout> row;
    SpacerMember left = nullptr;
    Member<QToolButton> button;
    SpacerMember right = nullptr;
    const char *text = nullptr;
    Sheet sheet = Sheet::None;
};

struct Band
{
    Member<QFrame> frame;
    Member<QHBoxLayout> frameLayout;
    Member<QVBoxLayout> column;
    Member<QLabel> number;
    const char *numberText;
    SpacerMember topSpacer;
    Member<QLineEdit> gain;
    Member<QLineEdit> frequency;
    Member<MDoubleSpinBox> q;
    bool qEmptySheet;
    Member<MSlider> slider;
    ShapeButtonRow peak = {};  // bands 1 and 4 only
    ShapeButtonRow shelf = {};
};

struct TextButton
{
    Member<QToolButton> button;
    const char *text;
};

// Gate and compressor: heading row with on/off switch, then four value rows.
struct DynamicsPanel
{
    Member<QFrame> frame;
    Member<QVBoxLayout> layout;
    Member<QHBoxLayout> headRow;
    Member<QLabel> heading;
    const char *headingText;
    Member<QToolButton> onOff;
    SpacerMember headSpacer;
    const ValueRow *rows; // four
};

constexpr int DynamicsRowCount = 4;

extern const Member<QFrame> titleLinesLeft[3];
extern const Member<QFrame> titleLinesRight[3];
extern const TextButton routingButtons[10];
extern const ValueRow channelRows[3];
extern const ValueRow cutRows[2];
extern const Member<QLabel> bandCaptions[3];
extern const Band bands[4];
extern const ValueRow fxSendRows[4];
extern const ValueRow auxSendRows[2];
extern const DynamicsPanel dynamicsPanels[2];
extern const char *const cutTypeNames[7];

} // namespace InputViewForm

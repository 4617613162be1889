#pragma once

#include <QSize>
#include <QString>

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/FormBuild.h"
#include "pages/effects/Ui_EFF_View.h"

// Name, size and style tables of the effects page form. The band columns,
// the nine level rows and the eight parameter rows are tables; their
// irregular names (band 4 numbered 5, the parameter captions, the block and
// row numbers) stand in the rows as they are.
namespace EffViewForm {

template <class T>
using Member = formbuild::Member<Ui_EFF_View, T>;

using SpacerMember = QSpacerItem *Ui_EFF_View::*;

// The member of that name with its name as object name, spelled once.
#define EFFVIEW_MEMBER(name) FORM_MEMBER(Ui_EFF_View, name)

enum class Sheet {
    None,
    Empty,
    Title,
    Heading,
    Rule,
    ClearLabel,
    ScrollArea,
    ScrollContent,
    Panel,          // names its own frame
    BandFrame,      // names its own frame
    SaveButton,
    Switch,
    PeakButton,
    ShelfButton,
    VerticalFader,
    HorizontalFader,
    GreyHandle,
    DarkHandle,
    Sub1,
};

// The sheet text followed by extraBreaks line breaks; frameName fills the
// sheets that name their own frame.
QString styleSheet(Sheet sheet, int extraBreaks = 0, const QString &frameName = QString());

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
    ShapeButtonRow peak;   // bands 1 and 4 only
    ShapeButtonRow shelf;
    Member<QLineEdit> gain;
    Member<QLineEdit> frequency;
    Member<MDoubleSpinBox> q;
    bool qEmptySheet;
    Member<MSlider> slider;
    int sliderExtraBreaks;
};

// One return level: group layout with caption, value label and slider.
struct LevelRow
{
    Member<QVBoxLayout> group;
    int groupSpacing;
    SpacerMember leadingSpacer; // inside the group, before its row
    Member<QHBoxLayout> row;
    Member<QLabel> caption;
    const char *captionText;
    Member<QLabel> value;
    Member<MSlider> slider;
    bool fixedSlider;           // fixed 210 x 20, else 100-210 wide
    Sheet sliderSheet;
    int sliderExtraBreaks;
};

// One effect parameter, in creation order; n is the page's parameter index.
struct ParamRow
{
    int n;
    Member<QVBoxLayout> group;
    Member<QHBoxLayout> row;
    Member<QLabel> caption;
    const char *captionText;
    Member<QLabel> value;
    Member<MSlider> slider;
    int minimum;                // 0 sets only the maximum
    int maximum;
    int singleStep;             // -1 leaves the default
    int pageStep;
    Sheet sheet;
    int extraBreaks;
    bool swappedLabelSizes;     // the Depth row
};

// A row of two parameters in gridLayout_13.
struct ParamGrid
{
    Member<QGridLayout> grid;
    const ParamRow *params;     // two
};

inline const auto &titleRulesLeft = formbuild::titleLinesLeft<Ui_EFF_View>;
inline const auto &titleRulesRight = formbuild::titleLinesRight<Ui_EFF_View>;
extern const Band bands[4];
extern const LevelRow levelRows[9];      // MAIN, SUB1-SUB8
extern const ParamRow paramRows[8];      // creation order
extern const ParamGrid paramGrids[4];
using formbuild::cutTypeNames;

// The level row (0 MAIN, 1-8 SUB1-SUB8) and parameter row of index n.
const LevelRow &levelRow(int id);
const ParamRow &paramRow(int n);

} // namespace EffViewForm

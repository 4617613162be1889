/*
 * Builds the widget tree of the effects page: a title row, a tool bar and a scroll area that holds
 * the equaliser, send and effect panels side by side. setupUi() calls the build functions in turn;
 * they create widgets under the parent they are given and hand back a panel or a layout for the
 * caller to place. Member pointers and object names travel together, many of them in the
 * EffViewForm tables, so one function can build all bands, level rows or parameters. Object names
 * must be set before the style sheets are applied and before slots are connected by name.
 */
#include "pages/effects/Ui_EFF_View.h"

#include <QFont>
#include <QMetaObject>

#include "pages/effects/EFF_ViewFormNames.h"

// Pairs a member pointer with its name, so the object name cannot drift from the member. Defined
// after the includes to keep so short a macro out of the headers.
#define M EFFVIEW_MEMBER

namespace {
using namespace EffViewForm;
using formbuild::boldFont;
using formbuild::makeLayout;
using formbuild::makeSpacer;
using formbuild::makeWidget;
using formbuild::setFixed;
using formbuild::setSizes;

// Qt's own default maximum for a widget, so using it as a maximum width means no limit.
constexpr int Unlimited = QWIDGETSIZE_MAX;
const Qt::Alignment LeftAligned = Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter;

// Sheet::None leaves the widget's style sheet alone, whereas Sheet::Empty still sets one. The
// object name is passed on because some sheets name their own frame, so the widget must have its
// name before this call.
void setSheet(QWidget *widget, Sheet sheet, int extraBreaks = 0)
{
    if (sheet != Sheet::None)
        widget->setStyleSheet(styleSheet(sheet, extraBreaks, widget->objectName()));
}

// Only the point size is set; family and weight stay those of the application font.
QFont plainFont(int pointSize)
{
    QFont font;
    font.setPointSize(pointSize);
    return font;
}

// Shared by the send and effect panels. The height is fixed at 30 and the width may vary from 600
// to 700; the text is set later by EFF_View::retranslate().
QLabel *makeHeading(Ui_EFF_View &ui, const Member<QLabel> &member, QWidget *parent)
{
    QLabel *label = makeWidget(ui, member, parent);
    setSizes(label, QSize(600, 30), QSize(700, 30));
    label->setFont(boldFont(11, true));
    setSheet(label, Sheet::Heading);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Equal minimum and maximum widths pin a label, as with the 80 px captions, while 50 to 160 lets
// the layout stretch a value label.
QLabel *makeClearLabel(Ui_EFF_View &ui, const Member<QLabel> &member, QWidget *parent,
                       QSize minimum, QSize maximum)
{
    QLabel *label = makeWidget(ui, member, parent);
    setSizes(label, minimum, maximum);
    setSheet(label, Sheet::ClearLabel);
    return label;
}

MComboBox *makeCombo(Ui_EFF_View &ui, const Member<MComboBox> &member, QWidget *parent,
                     int width, int height, int pointSize)
{
    MComboBox *box = makeWidget(ui, member, parent);
    setFixed(box, width, height);
    box->setFont(plainFont(pointSize));
    // StrongFocus accepts Tab and clicks but not the wheel, unlike the WheelFocus given to the
    // level and parameter sliders.
    box->setFocusPolicy(Qt::StrongFocus);
    setSheet(box, Sheet::Empty);
    return box;
}

// ---- title row and tool bar ---------------------------------------------------

QHBoxLayout *buildTitleRow(Ui_EFF_View &ui, QWidget *page)
{
    // Filled by position: the row layout, then the left column with its rules, then the right
    // column with its rules.
    const formbuild::TitleRowNames<Ui_EFF_View> names{M(horizontalLayout), M(verticalLayout), titleRulesLeft,
                                                      M(verticalLayout_2), titleRulesRight};
    return formbuild::buildTitleRow(ui, names, page, styleSheet(Sheet::Rule), styleSheet(Sheet::Title));
}

QFrame *buildToolBar(Ui_EFF_View &ui, QWidget *page)
{
    QFrame *bar = makeWidget(ui, M(frame), page);
    formbuild::styleBar(bar);
    QHBoxLayout *layout = makeLayout(ui, M(horizontalLayout_25), bar, 20);
    layout->setContentsMargins(10, 0, 10, 0);
    // Items appear in the order they are added, so the button sits to the right of the spacer. Its
    // menu is attached later by EFF_View::createSaveMenu().
    layout->addItem(makeSpacer(ui, &Ui_EFF_View::spacer_toolBar, Qt::Horizontal, 100, 20));
    QToolButton *save = makeWidget(ui, M(toolButton_Save), bar);
    setFixed(save, 80, 30);
    setSheet(save, Sheet::SaveButton);
    layout->addWidget(save);
    return bar;
}

// ---- equaliser panel ------------------------------------------------------------

struct CutNames
{
    // The braces in buildEqPanel() fill these fields by position. caption and value have the same
    // type, so swapping them would compile and put the text on the wrong label.
    Member<QVBoxLayout> column;
    Member<QHBoxLayout> row;
    Member<QLabel> caption;
    Member<QLabel> value;
    Member<MComboBox> type;
    Member<MSlider> slider;
    int sliderExtraBreaks;
};

// Builds one filter block: caption, value and type box in a row, with the slider below. The
// layouts start without a parent, so the widgets are parented to the panel directly and the caller
// must add the returned column to a layout of that panel.
QVBoxLayout *buildCut(Ui_EFF_View &ui, const CutNames &names, QWidget *panel)
{
    QVBoxLayout *column = makeLayout(ui, names.column, nullptr, 1);
    QHBoxLayout *row = makeLayout(ui, names.row, nullptr, 0);
    row->addWidget(makeClearLabel(ui, names.caption, panel, QSize(40, 0), QSize(40, 20)));
    QLabel *value = makeWidget(ui, names.value, panel);
    setSheet(value, Sheet::ClearLabel);
    row->addWidget(value);
    row->addWidget(makeCombo(ui, names.type, panel, 110, 20, 10));
    column->addLayout(row);

    MSlider *slider = makeWidget(ui, names.slider, panel);
    setFixed(slider, 225, 20);
    setSheet(slider, Sheet::HorizontalFader, names.sliderExtraBreaks);
    slider->setMinimum(0);
    slider->setMaximum(1000);
    slider->setOrientation(Qt::Horizontal);
    column->addWidget(slider);
    return column;
}

QFrame *buildBand(Ui_EFF_View &ui, const Band &band, QWidget *panel)
{
    // The frame sheet needs the frame's name, but the frame does not exist yet, so the name comes
    // from the table row instead of objectName(). A shape button row left unset carries
    // Sheet::None.
    const formbuild::BandLook look = formbuild::fourBandLook(
        styleSheet(Sheet::BandFrame, 0, band.frame.name), styleSheet(band.peak.sheet),
        styleSheet(band.shelf.sheet), styleSheet(Sheet::VerticalFader, band.sliderExtraBreaks), false);
    return formbuild::buildBandColumn(ui, band, panel, look);
}

QFrame *buildEqPanel(Ui_EFF_View &ui, QWidget *contents)
{
    QFrame *panel = makeWidget(ui, M(frame_EQ), contents);
    setFixed(panel, 858, 275);
    setSheet(panel, Sheet::Panel);
    QHBoxLayout *layout = makeLayout(ui, M(horizontalLayout_2), panel);
    layout->setContentsMargins(5, 5, 5, 5);

    // Left column of the panel, from top to bottom: the switch row, a spacer, the high-pass block
    // and the low-pass block.
    QVBoxLayout *filters = makeLayout(ui, M(verticalLayout_18));
    QHBoxLayout *switchRow = makeLayout(ui, M(horizontalLayout_27));
    QLabel *caption = makeWidget(ui, M(label_T_EQ), panel);
    setSizes(caption, QSize(80, 30), QSize(40, 30));
    caption->setFont(boldFont(11, false));
    caption->setAlignment(Qt::AlignCenter);
    switchRow->addWidget(caption);
    QToolButton *eqSwitch = makeWidget(ui, M(toolButton_eq_sw), panel);
    setFixed(eqSwitch, 50, 30);
    setSheet(eqSwitch, Sheet::Switch);
    switchRow->addWidget(eqSwitch);
    filters->addLayout(switchRow);
    filters->addItem(makeSpacer(ui, &Ui_EFF_View::spacer_eqSwitch, Qt::Vertical, 20, 40));
    filters->addLayout(buildCut(ui, {M(verticalLayout_16), M(horizontalLayout_21), M(label_T_HPF),
                                     M(label_LCut), M(comboBox_L), M(horizontalSlider_LCut), 2},
                                panel));
    // Kept in a variable because its bottom margin is changed before it is added. A margin of -1
    // leaves that side at its default, so only the bottom is forced to 0.
    QVBoxLayout *lowPass = buildCut(ui, {M(verticalLayout_17), M(horizontalLayout_22), M(label_T_LPF),
                                         M(label_HCut), M(comboBox_H), M(horizontalSlider_HCut), 1},
                                    panel);
    lowPass->setContentsMargins(-1, -1, -1, 0);
    filters->addLayout(lowPass);
    layout->addLayout(filters);
    layout->addItem(makeSpacer(ui, &Ui_EFF_View::spacer_filters, Qt::Horizontal, 40, 20));

    QHBoxLayout *bandRow = makeLayout(ui, M(horizontalLayout_23), nullptr, 6);
    QVBoxLayout *captions = makeLayout(ui, M(verticalLayout_14), nullptr, 15);
    captions->setContentsMargins(0, 0, 0, 12);
    captions->addItem(makeSpacer(ui, &Ui_EFF_View::spacer_bandCaptions, Qt::Vertical, 20, 40));
    // The captions follow the order in which Band lists its fields: gain, frequency, Q.
    for (const Member<QLabel> &m : {M(label_T_GAIN), M(label_T_FREQ), M(label_T_Q)})
        captions->addWidget(makeWidget(ui, m, panel));
    bandRow->addLayout(captions);
    // Table order is the order on screen from left to right.
    for (const Band &band : bands)
        bandRow->addWidget(buildBand(ui, band, panel));
    layout->addLayout(bandRow);
    return panel;
}

// ---- send panel -------------------------------------------------------------------

QVBoxLayout *buildLevel(Ui_EFF_View &ui, const LevelRow &level, QWidget *panel)
{
    QVBoxLayout *group = makeLayout(ui, level.group, nullptr, level.groupSpacing);
    // The spacer is optional; a row without one holds a null member pointer and starts directly
    // with its labels.
    if (level.leadingSpacer)
        group->addItem(makeSpacer(ui, level.leadingSpacer, Qt::Vertical, 20, 40));
    QHBoxLayout *row = makeLayout(ui, level.row, nullptr, 0);
    row->addWidget(makeClearLabel(ui, level.caption, panel, QSize(80, 0), QSize(80, 20)));
    row->addWidget(makeClearLabel(ui, level.value, panel, QSize(50, 20), QSize(160, 20)));
    group->addLayout(row);

    MSlider *slider = makeWidget(ui, level.slider, panel);
    // Both kinds can reach 210 px, but a slider that is not fixed may shrink to 100 when the
    // column is narrow.
    if (level.fixedSlider)
        setFixed(slider, 210, 20);
    else
        setSizes(slider, QSize(100, 20), QSize(210, 20));
    slider->setFocusPolicy(Qt::WheelFocus);
    setSheet(slider, level.sliderSheet, level.sliderExtraBreaks);
    slider->setMaximum(250);
    slider->setOrientation(Qt::Horizontal);
    group->addWidget(slider);
    return group;
}

// The grid cell decides where an item appears, not the order of the calls: heading in row 0,
// spacer in row 1, level columns in row 2, although the columns are added first.
QFrame *buildSendPanel(Ui_EFF_View &ui, QWidget *contents)
{
    QFrame *panel = makeWidget(ui, M(frame_send), contents);
    setFixed(panel, 672, 275);
    setSheet(panel, Sheet::Panel);
    QGridLayout *grid = makeLayout(ui, M(gridLayout_5), panel);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(5, 5, 5, 5);

    QHBoxLayout *columns = makeLayout(ui, M(horizontalLayout_3), nullptr, 6);
    // The MAIN group is the first column itself.
    columns->addLayout(buildLevel(ui, levelRows[0], panel));
    // Second and third column: ids 1 to 4 go below a spacer here and ids 5 to 8 into lastGroups.
    // The ids are the indices that levelRow() takes, so reordering the table would move the
    // captions set by retranslate() as well.
    QVBoxLayout *firstGroups = makeLayout(ui, M(verticalLayout_11), nullptr, 10);
    firstGroups->addItem(makeSpacer(ui, &Ui_EFF_View::spacer_sub1to4, Qt::Vertical, 20, 40));
    for (int id = 1; id <= 4; ++id)
        firstGroups->addLayout(buildLevel(ui, levelRows[id], panel));
    columns->addLayout(firstGroups);
    QVBoxLayout *lastGroups = makeLayout(ui, M(verticalLayout_10), nullptr, 10);
    for (int id = 5; id <= 8; ++id)
        lastGroups->addLayout(buildLevel(ui, levelRows[id], panel));
    columns->addLayout(lastGroups);
    grid->addLayout(columns, 2, 0, 1, 1);

    grid->addWidget(makeHeading(ui, M(label_T_SEND), panel), 0, 0, 1, 1);
    grid->addItem(makeSpacer(ui, &Ui_EFF_View::spacer_sendHeading, Qt::Vertical, 20, 40), 1, 0, 1, 1);
    return panel;
}

// ---- effect panel -------------------------------------------------------------------

QVBoxLayout *buildParam(Ui_EFF_View &ui, const ParamRow &param, QWidget *panel)
{
    QVBoxLayout *group = makeLayout(ui, param.group, nullptr, 1);
    QHBoxLayout *row = makeLayout(ui, param.row, nullptr, 0);
    // The row flagged as swapped gives the 80 px minimum to the value and lets the caption shrink
    // to 50; the others pin the caption at 80.
    if (param.swappedLabelSizes) {
        row->addWidget(makeClearLabel(ui, param.caption, panel, QSize(50, 20), QSize(80, 20)));
        row->addWidget(makeClearLabel(ui, param.value, panel, QSize(80, 0), QSize(160, 20)));
    } else {
        row->addWidget(makeClearLabel(ui, param.caption, panel, QSize(80, 0), QSize(80, 20)));
        row->addWidget(makeClearLabel(ui, param.value, panel, QSize(50, 20), QSize(160, 20)));
    }
    group->addLayout(row);

    MSlider *slider = makeWidget(ui, param.slider, panel);
    setFixed(slider, 210, 20);
    slider->setFocusPolicy(Qt::WheelFocus);
    // Only the first look of the slider: EFF_View::layoutEffectParams() replaces the sheet
    // according to whether the program uses the parameter.
    setSheet(slider, param.sheet, param.extraBreaks);
    // Starting range only, since EFF_View::setEffectParamRanges() sets new limits for each
    // program. A minimum of 0 is not written, so the slider's own default stands.
    if (param.minimum != 0)
        slider->setMinimum(param.minimum);
    slider->setMaximum(param.maximum);
    // Negative steps are skipped and leave the slider's default; a step of 0 would be passed on.
    if (param.singleStep >= 0)
        slider->setSingleStep(param.singleStep);
    if (param.pageStep >= 0)
        slider->setPageStep(param.pageStep);
    slider->setOrientation(Qt::Horizontal);
    group->addWidget(slider);
    return group;
}

// On screen the spacer is in row 0, the user programs in row 1 and the presets in row 2. The
// preset box is created first, though, and creation order sets the default Tab order.
QGridLayout *buildPrograms(Ui_EFF_View &ui, QWidget *panel)
{
    QGridLayout *programs = makeLayout(ui, M(gridLayout_2));
    programs->setHorizontalSpacing(0);
    programs->setVerticalSpacing(8);

    QGridLayout *preset = makeLayout(ui, M(gridLayout));
    QLabel *presetCaption = makeWidget(ui, M(label_default_mode), panel);
    presetCaption->setFont(boldFont(12, QStringLiteral("SimSun-ExtB")));
    presetCaption->setAlignment(LeftAligned);
    preset->addWidget(presetCaption, 0, 0, 1, 1);
    preset->addWidget(makeCombo(ui, M(comboBox_effect_mode), panel, 100, 30, 8), 0, 1, 1, 1);
    programs->addLayout(preset, 2, 0, 1, 1);

    QHBoxLayout *user = makeLayout(ui, M(horizontalLayout_10));
    QLabel *userCaption = makeWidget(ui, M(label_FxMode_T), panel);
    setSizes(userCaption, QSize(100, 30), QSize(200, 30));
    userCaption->setFont(boldFont(11, false));
    userCaption->setAlignment(LeftAligned);
    user->addWidget(userCaption);
    user->addWidget(makeCombo(ui, M(comboBox_UserMode), panel, 100, 30, 8));
    programs->addLayout(user, 1, 0, 1, 1);

    programs->addItem(makeSpacer(ui, &Ui_EFF_View::spacer_programs, Qt::Vertical, 20, 40), 0, 0, 1, 1);
    return programs;
}

// Rows of the outer grid are heading, spacer and body. The body puts the program boxes in column 0
// and the parameter sliders in column 1.
QFrame *buildEffectPanel(Ui_EFF_View &ui, QWidget *contents)
{
    QFrame *panel = makeWidget(ui, M(frame_limiter), contents);
    setSizes(panel, QSize(680, 275), QSize(980, 275));
    setSheet(panel, Sheet::Panel);
    QGridLayout *grid = makeLayout(ui, M(gridLayout_14), panel);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->addWidget(makeHeading(ui, M(label_T_SEND_2), panel), 0, 0, 1, 1);
    grid->addItem(makeSpacer(ui, &Ui_EFF_View::spacer_effectHeading, Qt::Vertical, 20, 26), 1, 0, 1, 1);

    QGridLayout *body = makeLayout(ui, M(gridLayout_12));
    body->setHorizontalSpacing(10);
    body->setVerticalSpacing(6);
    body->setContentsMargins(-1, -1, 0, -1);
    body->addLayout(buildPrograms(ui, panel), 0, 0, 1, 1);

    QGridLayout *params = makeLayout(ui, M(gridLayout_13));
    params->setHorizontalSpacing(0);
    params->setVerticalSpacing(10);
    // Four rows of two: r = 1, c = 0 places paramGrids[1].params[0] on the left of the second row.
    // Position thus follows paramGrids and not the parameter index n, and each params pointer must
    // lead to two entries.
    for (int r = 0; r < 4; ++r) {
        const ParamGrid &row = paramGrids[r];
        QGridLayout *pair = makeLayout(ui, row.grid, nullptr, 0);
        for (int c = 0; c < 2; ++c)
            pair->addLayout(buildParam(ui, row.params[c], panel), 0, c, 1, 1);
        params->addLayout(pair, r, 0, 1, 1);
    }
    body->addLayout(params, 0, 1, 1, 1);
    grid->addLayout(body, 2, 0, 1, 1);
    grid->addItem(makeSpacer(ui, &Ui_EFF_View::spacer_parameters, Qt::Horizontal, 3, 17), 2, 1, 1, 1);
    return panel;
}

} // namespace

void Ui_EFF_View::setupUi(QWidget *EFF_View)
{
    Ui_EFF_View &ui = *this;
    // A name the caller has already given the page is kept.
    if (EFF_View->objectName().isEmpty())
        EFF_View->setObjectName(QStringLiteral("EFF_View"));
    EFF_View->resize(893, 380);
    // Minimum and maximum height are both 380, so the page can only change in width, from 600
    // upwards.
    EFF_View->setMinimumSize(QSize(600, 380));
    EFF_View->setMaximumSize(QSize(Unlimited, 380));

    gridLayout_9 = makeLayout(ui, M(gridLayout_9), EFF_View, 2);
    gridLayout_9->setContentsMargins(5, 5, 5, 5);
    gridLayout_9->addLayout(buildTitleRow(ui, EFF_View), 0, 0, 1, 1);
    gridLayout_9->addWidget(buildToolBar(ui, EFF_View), 1, 0, 1, 1);

    scrollArea = makeWidget(ui, M(scrollArea), EFF_View);
    // Of the 295 px, the panels take 275 and the contents' margins 4, which leaves 16 that a
    // horizontal scroll bar can use.
    setSizes(scrollArea, QSize(0, 295), QSize(Unlimited, 295));
    setSheet(scrollArea, Sheet::ScrollArea);
    // Lets the contents widen with the page but not shrink below their minimum. The panels need
    // 858 + 672 + 680 px plus 8 for margins and spacing, 2218 in all, so at the initial width of
    // 893 the area scrolls.
    scrollArea->setWidgetResizable(true);
    // Created without a parent, because setWidget() below takes ownership. It bypasses
    // makeWidget(), so its name is set by hand before setSheet() reads it.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setMinimumSize(QSize(0, 275));
    setSheet(scrollAreaWidgetContents, Sheet::ScrollContent);
    horizontalLayout_24 = makeLayout(ui, M(horizontalLayout_24), scrollAreaWidgetContents, 2);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);
    horizontalLayout_24->addWidget(buildEqPanel(ui, scrollAreaWidgetContents));
    horizontalLayout_24->addWidget(buildSendPanel(ui, scrollAreaWidgetContents));
    horizontalLayout_24->addWidget(buildEffectPanel(ui, scrollAreaWidgetContents));
    // Called once the contents have their layout, as QScrollArea expects; this also makes the
    // panels descendants of the page.
    scrollArea->setWidget(scrollAreaWidgetContents);
    gridLayout_9->addWidget(scrollArea, 2, 0, 1, 1);

    retranslateUi(EFF_View);
    // Must come last: it searches the page's descendants by object name to connect slots such as
    // on_comboBox_effect_mode_currentIndexChanged(). Renaming a widget without its slot would
    // silently drop the connection.
    QMetaObject::connectSlotsByName(EFF_View);
}

/*
 * Builds the input page's widget tree in code, from tables of members, sizes and style sheets.
 * setupUi creates the outer column and has the title row, the button bar and the scroll area added
 * to it from top to bottom; the scroll area in turn holds a row of panels. Each builder stores the
 * objects it makes in the form's members, and the panels find their parent layouts there, so a
 * container has to be built before its contents. Texts are set and slots connected at the end,
 * when the whole tree exists.
 */
#include "pages/Ui_InputView.h"

#include <QFont>
#include <QMetaObject>

#include "pages/FormBuild.h"
#include "pages/FourBandColumnForm.h"
#include "pages/InputViewFormNames.h"

// Turns a form member into the Member argument that makeWidget and makeLayout take. Spacers are
// passed as plain member pointers instead, since a QSpacerItem is no QObject and has no object
// name.
#define M INPUTVIEW_MEMBER

namespace {
using namespace InputViewForm;
using formbuild::makeLayout;
using formbuild::makeSpacer;
using formbuild::makeWidget;
using formbuild::setFixed;
using formbuild::setSizes;

// Qt's own default for a maximum size, used where a width or height may grow freely.
constexpr int Unlimited = QWIDGETSIZE_MAX;
const QString headingFamily = QStringLiteral("方正兰亭黑简体");

// The sheet is made from the widget's object name, so the name must be set before this call.
// Sheet::None leaves the widget without a sheet of its own.
void setSheet(QWidget *widget, Sheet sheet)
{
    if (sheet != Sheet::None)
        widget->setStyleSheet(styleSheet(sheet, widget->objectName()));
}

QFont boldFont(int pointSize, bool withFamily)
{
    QFont font;
    if (withFamily)
        font.setFamily(headingFamily);
    font.setPointSize(pointSize);
    font.setBold(true);
    // 75 is the value of QFont::Bold on the 0 to 99 weight scale, so this agrees with setBold.
    font.setWeight(75);
    return font;
}

QToolButton *makeButton(Ui_InputView &ui, const Member<QToolButton> &member, QWidget *parent,
                        int width, int height, Sheet sheet)
{
    QToolButton *button = makeWidget(ui, member, parent);
    setFixed(button, width, height);
    setSheet(button, sheet);
    return button;
}

QLabel *makeHeading(Ui_InputView &ui, const Member<QLabel> &member, QWidget *parent,
                    QSize minimum, QSize maximum)
{
    QLabel *label = makeWidget(ui, member, parent);
    setSizes(label, minimum, maximum);
    label->setFont(boldFont(11, true));
    label->setStyleSheet(styleSheet(Sheet::Heading));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame *makePanel(Ui_InputView &ui, const Member<QFrame> &member, QWidget *parent,
                  QSize minimum, QSize maximum, Sheet sheet)
{
    QFrame *panel = makeWidget(ui, member, parent);
    setSizes(panel, minimum, maximum);
    setSheet(panel, sheet);
    return panel;
}

// Passing the panel to makeLayout puts the layout on the panel itself, so it must be the panel's
// first and only top-level layout.
template <class T>
T *makePanelLayout(Ui_InputView &ui, const Member<T> &member, QWidget *panel)
{
    T *layout = makeLayout(ui, member, panel);
    layout->setContentsMargins(5, 5, 5, 5);
    return layout;
}

MComboBox *makeCutType(Ui_InputView &ui, const ValueRow &row, QWidget *parent)
{
    MComboBox *box = makeWidget(ui, row.cutType, parent);
    setFixed(box, 110, 20);
    QFont font;
    font.setPointSize(10);
    box->setFont(font);
    // StrongFocus takes focus by Tab and click but not by the wheel, so scrolling over the box
    // does not move the focus to it.
    box->setFocusPolicy(Qt::StrongFocus);
    box->setStyleSheet(styleSheet(Sheet::Empty));
    if (row.cutTypeAdjusted) {
        box->setLayoutDirection(Qt::LeftToRight);
        box->setInsertPolicy(QComboBox::InsertAtCurrent);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    return box;
}

// Builds one value control: a line with the optional caption, the value, and an optional filter
// type box or pre/post button, and below it the slider. A null member pointer in the row means
// that the part is absent and its form member is not set here. The look holds the sizes and sheets
// that rows can share.
void addValueRow(Ui_InputView &ui, const ValueRow &row, QWidget *panel, QBoxLayout *into)
{
    const RowLook &look = *row.look;
    QVBoxLayout *outer = makeLayout(ui, row.outer);
    outer->setSpacing(look.outerSpacing);
    // A negative margin in the table means that none is given. The -1 arguments leave the other
    // three sides at the layout's default.
    if (row.outerBottomMargin >= 0)
        outer->setContentsMargins(-1, -1, -1, row.outerBottomMargin);
    QHBoxLayout *inner = makeLayout(ui, row.inner);
    inner->setSpacing(0);

    if (row.caption.ptr) {
        QLabel *caption = makeWidget(ui, row.caption, panel);
        setSizes(caption, look.captionMin, look.captionMax);
        setSheet(caption, look.labelSheet);
        inner->addWidget(caption);
    }
    QLabel *value = makeWidget(ui, row.value, panel);
    setSizes(value, look.valueMin, look.valueMax);
    setSheet(value, look.labelSheet);
    if (look.valueCentred)
        value->setAlignment(Qt::AlignCenter);
    inner->addWidget(value);
    if (row.cutType.ptr)
        inner->addWidget(makeCutType(ui, row, panel));
    if (row.prePost.ptr)
        inner->addWidget(makeButton(ui, row.prePost, panel, 50, 20, Sheet::GreenButton));
    outer->addLayout(inner);

    MSlider *slider = makeWidget(ui, row.slider, panel);
    setSizes(slider, look.sliderMin, look.sliderMax);
    // Unlike the filter type box, the slider also takes focus from the mouse wheel.
    slider->setFocusPolicy(Qt::WheelFocus);
    setSheet(slider, look.sliderSheet);
    if (row.range.setsMinimum)
        slider->setMinimum(0);
    // The range has to be set before the value, because setValue clamps to the current range. With
    // QSlider's default maximum of 99, a start value of 120 set first would end up as 99.
    slider->setMaximum(row.range.maximum);
    // Negative steps and values in the table mean that the slider keeps its own default.
    if (row.range.singleStep >= 0)
        slider->setSingleStep(row.range.singleStep);
    if (row.range.pageStep >= 0)
        slider->setPageStep(row.range.pageStep);
    if (row.range.value >= 0)
        slider->setValue(row.range.value);
    // A QSlider is vertical unless told otherwise.
    slider->setOrientation(Qt::Horizontal);
    outer->addWidget(slider);

    into->addLayout(outer);
}

// Takes exactly three lines, fixed by the array type. Each is held at a height of 3 while its
// width follows the window.
void addTitleLines(Ui_InputView &ui, const Member<QFrame> (&lines)[3], QWidget *page,
                   QVBoxLayout *column)
{
    for (const Member<QFrame> &member : lines) {
        QFrame *line = makeWidget(ui, member, page);
        setSizes(line, QSize(0, 3), QSize(Unlimited, 3));
        line->setStyleSheet(styleSheet(Sheet::Line));
        line->setLineWidth(3);
        line->setMidLineWidth(3);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        column->addWidget(line);
    }
}

void buildTitleRow(Ui_InputView &ui, QWidget *page)
{
    QHBoxLayout *row = makeLayout(ui, M(horizontalLayout_8));

    QVBoxLayout *left = makeLayout(ui, M(verticalLayout_12));
    // Three lines of 3 with two gaps of 10 make 29, which fits beside the title's height of 30.
    left->setSpacing(10);
    addTitleLines(ui, titleLinesLeft, page, left);
    row->addLayout(left);

    QLabel *title = makeWidget(ui, M(label_title), page);
    // With the title fixed in width, the line columns on both sides take up the remaining space.
    setFixed(title, 150, 30);
    title->setFont(boldFont(12, true));
    title->setStyleSheet(styleSheet(Sheet::Title));
    title->setAlignment(Qt::AlignCenter);
    row->addWidget(title);

    QVBoxLayout *right = makeLayout(ui, M(verticalLayout_24));
    right->setSpacing(10);
    addTitleLines(ui, titleLinesRight, page, right);
    row->addLayout(right);

    ui.verticalLayout_25->addLayout(row);
}

// Lays out a single grid row: copy button, phantom-power button, spacer and routing frame. The
// spacer in column 2 takes the spare width and keeps the routing frame at the right end.
void buildToolBar(Ui_InputView &ui, QWidget *page)
{
    QFrame *bar = makeWidget(ui, M(frame), page);
    setSizes(bar, QSize(0, 36), QSize(Unlimited, 36));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);
    QGridLayout *grid = makeLayout(ui, M(gridLayout), bar);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    grid->addWidget(makeButton(ui, M(toolButton_Copy), bar, 80, 30, Sheet::CopyButton), 0, 0, 1, 1);
    grid->addWidget(makeButton(ui, M(toolButton_48V), bar, 80, 30, Sheet::SwitchButton), 0, 1, 1, 1);
    grid->addItem(makeSpacer(ui, &Ui_InputView::spacer_toolBar, Qt::Horizontal, 100, 20),
                  0, 2, 1, 1);

    QFrame *routing = makeWidget(ui, M(frame_2), bar);
    // The routing frame can be up to 35 high, which still fits inside the bar's fixed 36 because
    // the grid has no margins.
    setSizes(routing, QSize(500, 30), QSize(500, 35));
    routing->setStyleSheet(styleSheet(Sheet::RoutingBar));
    routing->setFrameShape(QFrame::StyledPanel);
    routing->setFrameShadow(QFrame::Raised);
    QHBoxLayout *buttons = makeLayout(ui, M(horizontalLayout_10), routing);
    buttons->setSpacing(1);
    buttons->setContentsMargins(1, 1, 1, 1);
    for (const TextButton &button : routingButtons)
        buttons->addWidget(makeButton(ui, button.button, routing, 50, 30, Sheet::SwitchButton));
    grid->addWidget(routing, 0, 3, 1, 1);

    ui.verticalLayout_25->addWidget(bar);
}

void buildChannelPanel(Ui_InputView &ui, QWidget *content)
{
    QFrame *panel = makePanel(ui, M(frame_CH), content, QSize(230, 275), QSize(230, 275),
                              Sheet::Panel);
    QVBoxLayout *layout = makePanelLayout(ui, M(verticalLayout_3), panel);
    // The spacer comes first, so the value rows sit towards the bottom of the panel.
    layout->addItem(makeSpacer(ui, &Ui_InputView::spacer_CH, Qt::Vertical, 20, 74));
    for (const ValueRow &row : channelRows)
        addValueRow(ui, row, panel, layout);
    ui.horizontalLayout_24->addWidget(panel);
}

// Collects the sheets and sizes for one band and leaves the building to the shared four-band code.
// Only the sheets and the table entry differ from band to band.
void addBand(Ui_InputView &ui, const Band &band, QWidget *eqPanel, QBoxLayout *into)
{
    formbuild::FourBandLook look;
    // The name comes from the table because the frame does not exist yet and has no object name to
    // read.
    look.frameSheet = styleSheet(Sheet::BandFrame, band.frame.name);
    look.peakSheet = styleSheet(band.peak.sheet);
    look.shelfSheet = styleSheet(band.shelf.sheet);
    look.faderSheet = styleSheet(Sheet::BandSlider);
    look.qSizeIncrement = QSize(60, 20);
    look.qBaseSize = QSize(60, 20);
    QFrame *frame = formbuild::buildFourBandColumn(ui, band, eqPanel, look);
    into->addWidget(frame);
}

// Fills the widest fixed panel from left to right: the switch with the two kinds of cut filter
// rows below it, a spacer, the band captions, and then the bands.
void buildEqualiserPanel(Ui_InputView &ui, QWidget *content)
{
    QFrame *panel = makePanel(ui, M(frame_EQ), content, QSize(858, 275), QSize(858, 275),
                              Sheet::Panel);
    QHBoxLayout *layout = makePanelLayout(ui, M(horizontalLayout_28), panel);

    // Switch and cut filters.
    QVBoxLayout *filters = makeLayout(ui, M(verticalLayout_18));
    QHBoxLayout *head = makeLayout(ui, M(horizontalLayout_3));
    QLabel *heading = makeWidget(ui, M(label_T_EQ), panel);
    // The maximum width below the minimum width is how the form has always had it.
    heading->setMinimumSize(QSize(80, 30));
    heading->setMaximumSize(QSize(40, 30));
    heading->setFont(boldFont(11, false));
    heading->setAlignment(Qt::AlignCenter);
    head->addWidget(heading);
    head->addWidget(makeButton(ui, M(toolButton_eq_sw), panel, 50, 30, Sheet::SwitchButton));
    filters->addLayout(head);
    filters->addItem(makeSpacer(ui, &Ui_InputView::spacer_EQ_head, Qt::Vertical, 20, 40));
    for (const ValueRow &row : cutRows)
        addValueRow(ui, row, panel, filters);
    layout->addLayout(filters);

    layout->addItem(makeSpacer(ui, &Ui_InputView::spacer_EQ_middle, Qt::Horizontal, 100, 20));

    // Band captions, then the four bands.
    QHBoxLayout *bandRow = makeLayout(ui, M(horizontalLayout_23));
    bandRow->setSpacing(6);
    QVBoxLayout *captions = makeLayout(ui, M(verticalLayout_14));
    captions->setSpacing(15);
    // The bottom margin lifts the last caption off the panel's lower edge, while the spacer added
    // next takes the free height above the captions.
    captions->setContentsMargins(0, 0, 0, 12);
    captions->addItem(makeSpacer(ui, &Ui_InputView::spacer_EQ_captions, Qt::Vertical, 20, 40));
    for (const Member<QLabel> &caption : bandCaptions)
        captions->addWidget(makeWidget(ui, caption, panel));
    bandRow->addLayout(captions);
    for (const Band &band : bands)
        addBand(ui, band, panel, bandRow);
    layout->addLayout(bandRow);

    ui.horizontalLayout_24->addWidget(panel);
}

void buildSendPanel(Ui_InputView &ui, QWidget *content)
{
    // This is the one panel with room to grow, from 448 to 672 wide. The others are fixed, so
    // extra window width goes here first.
    QFrame *panel = makePanel(ui, M(frame_send), content, QSize(448, 275), QSize(672, 275),
                              Sheet::PanelWithSliders);
    QVBoxLayout *layout = makePanelLayout(ui, M(verticalLayout_4), panel);
    layout->addWidget(makeHeading(ui, M(label_T_SEND), panel, QSize(400, 30), QSize(800, 30)));
    layout->addItem(makeSpacer(ui, &Ui_InputView::spacer_send_head, Qt::Vertical, 20, 54));

    QHBoxLayout *columns = makeLayout(ui, M(horizontalLayout_2));
    // Effect sends form the left column and aux sends the right one. The spacer on top of the aux
    // column pushes its rows down.
    QVBoxLayout *fx = makeLayout(ui, M(verticalLayout_36));
    for (const ValueRow &row : fxSendRows)
        addValueRow(ui, row, panel, fx);
    columns->addLayout(fx);

    QVBoxLayout *aux = makeLayout(ui, M(verticalLayout_2));
    aux->addItem(makeSpacer(ui, &Ui_InputView::spacer_aux_top, Qt::Vertical, 20, 40));
    for (const ValueRow &row : auxSendRows)
        addValueRow(ui, row, panel, aux);
    columns->addLayout(aux);
    layout->addLayout(columns);

    ui.horizontalLayout_24->addWidget(panel);
}

// Serves every entry of dynamicsPanels, so the panels differ only in their table data. Each entry
// must fill all DynamicsRowCount rows, because the loop does not test for empty ones.
void buildDynamicsPanel(Ui_InputView &ui, const DynamicsPanel &dynamics, QWidget *content)
{
    QFrame *panel = makePanel(ui, dynamics.frame, content, QSize(272, 275), QSize(272, 275),
                              Sheet::PanelWithSliders);
    QVBoxLayout *layout = makePanelLayout(ui, dynamics.layout, panel);
    QHBoxLayout *head = makeLayout(ui, dynamics.headRow);
    head->addWidget(makeHeading(ui, dynamics.heading, panel, QSize(150, 30), QSize(300, 30)));
    head->addWidget(makeButton(ui, dynamics.onOff, panel, 50, 30, Sheet::GreenButton));
    layout->addLayout(head);
    layout->addItem(makeSpacer(ui, dynamics.headSpacer, Qt::Vertical, 20, 54));
    for (int i = 0; i < DynamicsRowCount; ++i)
        addValueRow(ui, dynamics.rows[i], panel, layout);
    ui.horizontalLayout_24->addWidget(panel);
}

void buildScrollArea(Ui_InputView &ui, QWidget *page)
{
    QScrollArea *area = makeWidget(ui, M(scrollArea), page);
    // Equal minimum and maximum heights fix the area at 295, leaving 20 beyond the panels' 275 for
    // the frame, margins and scroll bar.
    setSizes(area, QSize(0, 295), QSize(Unlimited, 295));
    area->setStyleSheet(styleSheet(Sheet::ScrollArea));
    area->setFrameShape(QFrame::StyledPanel);
    area->setFrameShadow(QFrame::Sunken);
    // Lets the area stretch the content to the viewport. When the viewport is narrower than the
    // panels need, the content keeps its minimum and scrolls.
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignCenter);

    // Built without a parent; the scroll area takes it once it is complete.
    QWidget *content = makeWidget(ui, M(scrollAreaWidgetContents), nullptr);
    // 2092 is the row at its narrowest with two dynamics panels: 230 + 858 + 448 + 2 x 272 = 2080,
    // plus four gaps and two side margins of 2 each.
    content->setGeometry(QRect(0, 0, 2092, 276));
    setSizes(content, QSize(0, 275), QSize(Unlimited, Unlimited));
    content->setStyleSheet(styleSheet(Sheet::ScrollContent));
    // Must exist before the panel builders run, since each of them adds its panel to
    // ui.horizontalLayout_24.
    QHBoxLayout *panels = makeLayout(ui, M(horizontalLayout_24), content);
    panels->setSpacing(2);
    panels->setContentsMargins(2, 2, 2, 2);

    // The order of these calls is the order of the panels from left to right.
    buildChannelPanel(ui, content);
    buildEqualiserPanel(ui, content);
    buildSendPanel(ui, content);
    for (const DynamicsPanel &panel : dynamicsPanels)
        buildDynamicsPanel(ui, panel, content);

    area->setWidget(content);
    ui.verticalLayout_25->addWidget(area);
}
} // namespace

void Ui_InputView::setupUi(QWidget *InputView)
{
    // A name already given by the caller is kept.
    if (InputView->objectName().isEmpty())
        InputView->setObjectName(QStringLiteral("InputView"));
    InputView->resize(879, 380);
    // The rows need 30 + 36 + 295, two gaps of 2 and margins of 5 and 2, in all 372, which fits
    // the fixed height of 380.
    InputView->setMinimumSize(QSize(690, 380));
    InputView->setMaximumSize(QSize(Unlimited, 380));
    InputView->setStyleSheet(styleSheet(Sheet::Empty));

    // Comes before the three builders, which append their rows to this layout through the form
    // member.
    QVBoxLayout *rows = makeLayout(*this, M(verticalLayout_25), InputView);
    rows->setSpacing(2);
    rows->setContentsMargins(5, 5, 5, 2);

    buildTitleRow(*this, InputView);
    buildToolBar(*this, InputView);
    buildScrollArea(*this, InputView);

    retranslateUi(InputView);
    // Finds children by object name, so it has to wait until all widgets are named and the scroll
    // content has joined the tree. Running last also keeps the start values set above from
    // reaching slots connected here.
    QMetaObject::connectSlotsByName(InputView);
}

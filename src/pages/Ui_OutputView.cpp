/*
 * Builds the output page's widget tree in code. setupUi sizes the page, has the scrolling skeleton
 * made, adds the channel, equaliser and compressor panels from left to right to
 * horizontalLayout_24, and last sets the texts and connects the slots. The panels share the
 * content widget as parent and reach each other's layouts only through the form's members, so the
 * skeleton must come first. Repeated slider rows come from tables, one pass of a loop for each
 * row.
 */
#include "pages/Ui_OutputView.h"

#include <QMetaObject>

#include "pages/OutputViewFormNames.h"

#define M OUTPUTVIEW_MEMBER

namespace {
using namespace OutputViewForm;
using namespace outputform;

constexpr int Unlimited = QWIDGETSIZE_MAX;

const char *const channelPanelSheet =
    "QFrame#frame_CH{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
    "\tborder:1px solid rgb(100,100,100);\n}\n";
const char *const delayLabelSheet =
    "QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n\tborder-radius:0px;\n}\n";
// A macro rather than a constant, because neighbouring string literals merge at compile time:
// limiterPanelSheet can append these rules and still be one const char pointer. The 15px groove
// margins make room for the half of the 30px handle that its -15px margin lets hang over each end.
#define K47M_GROUP_SLIDER_RULES                                                             \
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n" \
    "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n"          \
    "        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"                        \
    "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);\n }\n"
const char *const delaySliderSheet = K47M_GROUP_SLIDER_RULES;
const char *const limiterPanelSheet =
    "QFrame#frame_limiter{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
    "\tborder:1px solid rgb(100,100,100);\n}\n\n" K47M_GROUP_SLIDER_RULES;
#undef K47M_GROUP_SLIDER_RULES
const char *const headingSheet = "QLabel{\n\tborder:0px;\n}";
const char *const compSwitchSheet =
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n"
    "\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n"
    "\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
    "\tbackground-color: rgb(230, 230, 230,0);\n}";

void setSheet(QWidget *widget, const char *sheet)
{
    widget->setStyleSheet(QString::fromUtf8(sheet));
}

void buildChannelPanel(Ui_OutputView &ui, QWidget *content)
{
    QFrame *panel = makeWidget(ui, M(frame_CH), content);
    setFixed(panel, 230, 275);
    // The sheet selects QFrame#frame_CH, so it takes effect only while the object name is
    // frame_CH. The name also keeps the border off the labels inside, since QLabel is itself a
    // QFrame.
    setSheet(panel, channelPanelSheet);
    QVBoxLayout *layout = makeLayout(ui, M(verticalLayout_33), panel);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addItem(makeSpacer(ui, &Ui_OutputView::spacer_CH, Qt::Vertical, 20, 74));

    for (const DelayRow &row : delayRows) {
        // Both layouts start without a parent; the addLayout calls below put labels into column
        // and column into the panel's layout, which then own them.
        QVBoxLayout *column = makeLayout(ui, row.column, nullptr, 0);
        QHBoxLayout *labels = makeLayout(ui, row.labels, nullptr, 0);
        QLabel *caption = makeWidget(ui, row.caption, panel);
        caption->setMinimumSize(QSize(0, 15));
        caption->setMaximumSize(QSize(70, 15));
        setSheet(caption, delayLabelSheet);
        caption->setAlignment(Qt::AlignCenter);
        labels->addWidget(caption);
        QLabel *value = makeWidget(ui, row.value, panel);
        value->setMinimumSize(QSize(50, 15));
        value->setMaximumSize(QSize(2000, 15));
        setSheet(value, delayLabelSheet);
        value->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        labels->addWidget(value);
        column->addLayout(labels);

        // Plain sliders: the toolkit's own wheel and keyboard steps.
        QSlider *slider = makeWidget(ui, row.slider, panel);
        slider->setMinimumSize(QSize(200, 20));
        slider->setMaximumSize(QSize(300, 20));
        slider->setFocusPolicy(Qt::WheelFocus);
        setSheet(slider, delaySliderSheet);
        // The range goes in before the value. A QSlider starts with a maximum of 99 and setValue
        // clamps, so with the two lines swapped a start value of 150 would end up as 99.
        slider->setMaximum(row.maximum);
        slider->setValue(row.value0);
        slider->setOrientation(Qt::Horizontal);
        column->addWidget(slider);
        layout->addLayout(column);
    }
    ui.horizontalLayout_24->addWidget(panel);
}

void buildEqualiserPanel(Ui_OutputView &ui, QWidget *content)
{
    QFrame *panel = buildEqHeader(ui, content, QSize(1400, 275));
    // horizontalLayout_5 is read here as a plain pointer, so buildEqHeader has to have run first.
    buildBandColumns(ui, bandColumns, groupOutputColumnLook, panel, ui.horizontalLayout_5);
    ui.horizontalLayout_24->addWidget(panel);
}

void buildCompressorPanel(Ui_OutputView &ui, QWidget *content)
{
    QFrame *panel = makeWidget(ui, M(frame_limiter), content);
    setFixed(panel, 272, 275);
    setSheet(panel, limiterPanelSheet);
    QVBoxLayout *layout = makeLayout(ui, M(verticalLayout_23), panel);
    layout->setContentsMargins(5, 5, 5, 5);

    QHBoxLayout *head = makeLayout(ui, M(horizontalLayout_26));
    QLabel *heading = makeWidget(ui, M(label_T_COMP), panel);
    heading->setMinimumSize(QSize(150, 30));
    heading->setMaximumSize(QSize(300, 30));
    heading->setFont(boldFont(11, true));
    setSheet(heading, headingSheet);
    heading->setAlignment(Qt::AlignCenter);
    head->addWidget(heading);
    QToolButton *onOff = makeWidget(ui, M(toolButton_comp_sw), panel);
    styleSwitch(onOff, 50, compSwitchSheet);
    head->addWidget(onOff);
    layout->addLayout(head);
    layout->addItem(makeSpacer(ui, &Ui_OutputView::spacer_comp_head, Qt::Vertical, 20, 54));

    for (const CompressorRow &row : compressorRows) {
        QVBoxLayout *column = makeLayout(ui, row.column, nullptr, 1);
        QHBoxLayout *labels = makeLayout(ui, row.labels, nullptr, 0);
        QLabel *caption = makeWidget(ui, row.caption, panel);
        // Minimum and maximum are both 80 wide, so the value labels begin at the same place in
        // each row.
        caption->setMinimumSize(QSize(80, 0));
        caption->setMaximumSize(QSize(80, 20));
        labels->addWidget(caption);
        QLabel *value = makeWidget(ui, row.value, panel);
        value->setMinimumSize(QSize(0, 20));
        value->setMaximumSize(QSize(Unlimited, 20));
        labels->addWidget(value);
        column->addLayout(labels);

        MSlider *slider = makeWidget(ui, row.slider, panel);
        slider->setMinimumSize(QSize(250, 20));
        slider->setMaximumSize(QSize(300, 20));
        slider->setFocusPolicy(Qt::WheelFocus);
        // The slider rules come down from limiterPanelSheet on the parent frame, whereas the delay
        // sliders carry a sheet of their own.
        slider->setStyleSheet(QString());
        if (row.setsMinimum)
            slider->setMinimum(0);
        slider->setMaximum(row.maximum);
        // A negative step in the table means "not set" and leaves the slider's own default; 0
        // counts as a value and is passed on. The page step follows the same rule.
        if (row.singleStep >= 0)
            slider->setSingleStep(row.singleStep);
        if (row.pageStep >= 0)
            slider->setPageStep(row.pageStep);
        slider->setOrientation(Qt::Horizontal);
        column->addWidget(slider);
        layout->addLayout(column);
    }
    ui.horizontalLayout_24->addWidget(panel);
}
} // namespace

void Ui_OutputView::setupUi(QWidget *OutputView)
{
    // A name given by the caller is kept.
    if (OutputView->objectName().isEmpty())
        OutputView->setObjectName(QStringLiteral("OutputView"));
    OutputView->resize(859, 380);
    // Minimum and maximum height are both 380, so the page can grow in width only.
    OutputView->setMinimumSize(QSize(769, 380));
    OutputView->setMaximumSize(QSize(Unlimited, 380));

    // The content is 1910 wide against a starting page width of 859, so the panels are reached by
    // scrolling.
    QWidget *content = buildSkeleton(*this, OutputView, QRect(-899, 0, 1910, 276));
    buildChannelPanel(*this, content);
    buildEqualiserPanel(*this, content);
    buildCompressorPanel(*this, content);
    finishScrollArea(*this);

    retranslateUi(OutputView);
    // Runs last because it looks for child widgets by object name. Slots connected here therefore
    // do not hear the ranges and start values set while building.
    QMetaObject::connectSlotsByName(OutputView);
}

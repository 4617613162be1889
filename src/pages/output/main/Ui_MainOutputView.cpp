#include "pages/output/main/Ui_MainOutputView.h"

#include <QFont>
#include <QMetaObject>

#include "pages/shared/FormBuild.h"
#include "pages/output/main/MainOutputViewFormNames.h"
#include "pages/output/OutputFormSheets.h"

#define M MAINOUTPUT_MEMBER

namespace {
using namespace MainOutputViewForm;

constexpr int Unlimited = QWIDGETSIZE_MAX;

using formbuild::boldFont;
using formbuild::makeLayout;
using formbuild::makeSpacer;
using formbuild::makeWidget;
using formbuild::setFixed;
using formbuild::setSheet;
using formbuild::setSizes;

QToolButton *makeSwitch(Ui_MainOutputView &ui, const Member<QToolButton> &member, QWidget *parent,
                        int width, const char *sheet)
{
    QToolButton *button = makeWidget(ui, member, parent);
    setFixed(button, width, 30);
    setSheet(button, sheet);
    return button;
}

template <class Slider>
void setHorizontalRange(Slider *slider, int maximum, int value)
{
    slider->setFocusPolicy(Qt::WheelFocus);
    slider->setMaximum(maximum);
    if (value >= 0)
        slider->setValue(value);
    slider->setOrientation(Qt::Horizontal);
}

QLabel *makeBarLabel(Ui_MainOutputView &ui, const Member<QLabel> &member, QWidget *bar)
{
    QLabel *label = makeWidget(ui, member, bar);
    setSizes(label, QSize(50, 15), QSize(2000, 15));
    setSheet(label, outputform::barLabelSheet);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void buildTitleRow(Ui_MainOutputView &ui, QWidget *page)
{
    const formbuild::TitleRowNames<Ui_MainOutputView> names{
        M(horizontalLayout), M(verticalLayout), titleLinesLeft, M(verticalLayout_2), titleLinesRight};
    ui.verticalLayout_3->addLayout(formbuild::buildTitleRow(
        ui, names, page, QString::fromUtf8(outputform::lineSheet),
        QString::fromUtf8(outputform::titleSheet)));
}

void buildControlBar(Ui_MainOutputView &ui, QWidget *page)
{
    QFrame *bar = makeWidget(ui, M(frame), page);
    setSizes(bar, QSize(0, 36), QSize(Unlimited, 36));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFrameShadow(QFrame::Raised);
    QHBoxLayout *row = makeLayout(ui, M(horizontalLayout_2), bar, 20);
    row->setContentsMargins(10, 0, 10, 0);

    row->addWidget(makeSwitch(ui, M(toolButton_Phase), bar, 60, outputform::switchSheet));
    row->addItem(makeSpacer(ui, &Ui_MainOutputView::spacer_controlBar, Qt::Horizontal, 100, 20));

    // Balance: its value label alone above the slider.
    QVBoxLayout *pan = makeLayout(ui, M(verticalLayout_29), nullptr, 0);
    QHBoxLayout *panLabels = makeLayout(ui, M(horizontalLayout_27), nullptr, 0);
    panLabels->addWidget(makeBarLabel(ui, M(label_PAN), bar));
    pan->addLayout(panLabels);
    MSlider *panSlider = makeWidget(ui, M(horizontalSlider_Pan), bar);
    setSizes(panSlider, QSize(150, 0), QSize(208, Unlimited));
    setSheet(panSlider, outputform::panSliderSheet);
    setHorizontalRange(panSlider, 200, 50);
    pan->addWidget(panSlider);
    row->addLayout(pan);

    for (const DelayColumn &delay : delayColumns) {
        QVBoxLayout *column = makeLayout(ui, delay.column, nullptr, 0);
        QHBoxLayout *labels = makeLayout(ui, delay.labels, nullptr, 0);
        labels->addWidget(makeBarLabel(ui, delay.caption, bar));
        labels->addWidget(makeBarLabel(ui, delay.value, bar));
        column->addLayout(labels);
        QSlider *slider = makeWidget(ui, delay.slider, bar);
        setSizes(slider, QSize(150, 0), QSize(208, Unlimited));
        setSheet(slider, outputform::horizontalSliderSheet);
        setHorizontalRange(slider, 100, 50);
        column->addWidget(slider);
        row->addLayout(column);
    }
    ui.verticalLayout_3->addWidget(bar);
}

void addCutRow(Ui_MainOutputView &ui, const CutRow &cut, QWidget *panel, QBoxLayout *into)
{
    QVBoxLayout *column = makeLayout(ui, cut.column, nullptr, 1);
    if (cut.bottomMargin >= 0)
        column->setContentsMargins(-1, -1, -1, cut.bottomMargin);
    QHBoxLayout *labels = makeLayout(ui, cut.labels, nullptr, 0);
    QLabel *caption = makeWidget(ui, cut.caption, panel);
    setSizes(caption, QSize(40, 0), QSize(40, 20));
    labels->addWidget(caption);
    labels->addWidget(makeWidget(ui, cut.value, panel));
    MComboBox *type = makeWidget(ui, cut.type, panel);
    setFixed(type, 110, 20);
    QFont font;
    font.setPointSize(10);
    type->setFont(font);
    type->setFocusPolicy(Qt::StrongFocus);
    labels->addWidget(type);
    column->addLayout(labels);

    MSlider *slider = makeWidget(ui, cut.slider, panel);
    setFixed(slider, 225, 20);
    setSheet(slider, outputform::horizontalSliderSheet);
    setHorizontalRange(slider, 1000, 0);
    column->addWidget(slider);
    into->addLayout(column);
}

void buildEqualiserBlock(Ui_MainOutputView &ui, QWidget *content)
{
    QFrame *panel = makeWidget(ui, M(frame_EQ), content);
    setFixed(panel, 1400, 275);
    setSheet(panel, outputform::eqFrameSheet);
    QHBoxLayout *row = makeLayout(ui, M(horizontalLayout_5), panel, 10);
    row->setContentsMargins(5, 5, 5, 5);

    QVBoxLayout *filters = makeLayout(ui, M(verticalLayout_18));
    QHBoxLayout *head = makeLayout(ui, M(horizontalLayout_4));
    QLabel *heading = makeWidget(ui, M(label_T_EQ), panel);
    setFixed(heading, 80, 30);
    heading->setFont(boldFont(11, false));
    heading->setAlignment(Qt::AlignCenter);
    head->addWidget(heading);
    head->addWidget(makeSwitch(ui, M(toolButton_eq_sw), panel, 50, outputform::switchSheet));
    filters->addLayout(head);
    filters->addItem(makeSpacer(ui, &Ui_MainOutputView::spacer_EQ_head, Qt::Vertical, 20, 40));
    for (const CutRow &cut : cutRows)
        addCutRow(ui, cut, panel, filters);
    row->addLayout(filters);

    row->addItem(makeSpacer(ui, &Ui_MainOutputView::spacer_EQ_middle, Qt::Horizontal, 40, 20));

    QVBoxLayout *captions = makeLayout(ui, M(verticalLayout_12), nullptr, 6);
    captions->setContentsMargins(-1, -1, -1, 5);
    captions->addItem(makeSpacer(ui, &Ui_MainOutputView::spacer_EQ_captions, Qt::Vertical, 20, 40));
    for (const Member<QLabel> &member : bandCaptions) {
        QLabel *caption = makeWidget(ui, member, panel);
        setFixed(caption, 55, 20);
        captions->addWidget(caption);
    }
    row->addLayout(captions);

    buildBandColumns(ui, bandColumns, mainOutputColumnLook, panel, row);
    ui.horizontalLayout_24->addWidget(panel);
}

void buildCompressorBlock(Ui_MainOutputView &ui, QWidget *content)
{
    QFrame *panel = makeWidget(ui, M(frame_limiter), content);
    setFixed(panel, 272, 275);
    setSheet(panel, outputform::limiterFrameSheet);
    QVBoxLayout *layout = makeLayout(ui, M(verticalLayout_23), panel);
    layout->setContentsMargins(5, 5, 5, 5);

    QHBoxLayout *head = makeLayout(ui, M(horizontalLayout_26));
    QLabel *heading = makeWidget(ui, M(label_T_COMP), panel);
    setSizes(heading, QSize(150, 30), QSize(300, 30));
    heading->setFont(boldFont(11, true));
    setSheet(heading, outputform::headingSheet);
    heading->setAlignment(Qt::AlignCenter);
    head->addWidget(heading);
    head->addWidget(makeSwitch(ui, M(toolButton_comp_sw), panel, 50, outputform::smallSwitchSheet));
    layout->addLayout(head);
    layout->addItem(makeSpacer(ui, &Ui_MainOutputView::spacer_comp_head, Qt::Vertical, 20, 54));

    for (const CompressorRow &r : compressorRows) {
        QVBoxLayout *column = makeLayout(ui, r.column, nullptr, 1);
        QHBoxLayout *labels = makeLayout(ui, r.labels, nullptr, 0);
        QLabel *caption = makeWidget(ui, r.caption, panel);
        setSizes(caption, QSize(80, 0), QSize(80, 20));
        labels->addWidget(caption);
        QLabel *value = makeWidget(ui, r.value, panel);
        setSizes(value, QSize(0, 20), QSize(Unlimited, 20));
        labels->addWidget(value);
        column->addLayout(labels);

        MSlider *slider = makeWidget(ui, r.slider, panel);
        setSizes(slider, QSize(250, 20), QSize(300, 20));
        slider->setFocusPolicy(Qt::WheelFocus);
        slider->setMaximum(r.maximum);
        if (r.singleStep >= 0)
            slider->setSingleStep(r.singleStep);
        if (r.pageStep >= 0)
            slider->setPageStep(r.pageStep);
        slider->setOrientation(Qt::Horizontal);
        column->addWidget(slider);
        layout->addLayout(column);
    }
    ui.horizontalLayout_24->addWidget(panel);
}

void buildScrollArea(Ui_MainOutputView &ui, QWidget *page)
{
    QScrollArea *area = makeWidget(ui, M(scrollArea), page);
    setSizes(area, QSize(0, 295), QSize(Unlimited, 295));
    setSheet(area, outputform::scrollAreaSheet);
    area->setWidgetResizable(true);

    // Built without a parent; the scroll area takes it once it is complete.
    QWidget *content = makeWidget(ui, M(scrollAreaWidgetContents), nullptr);
    content->setMinimumSize(QSize(0, 275));
    setSheet(content, outputform::scrollContentsSheet);
    QHBoxLayout *blocks = makeLayout(ui, M(horizontalLayout_24), content, 2);
    blocks->setContentsMargins(2, 2, 2, 2);

    buildEqualiserBlock(ui, content);
    buildCompressorBlock(ui, content);

    area->setWidget(content);
    ui.verticalLayout_3->addWidget(area);
}
} // namespace

void Ui_MainOutputView::setupUi(QWidget *MainOutputView)
{
    if (MainOutputView->objectName().isEmpty())
        MainOutputView->setObjectName(QStringLiteral("MainOutputView"));
    MainOutputView->resize(868, 380);
    MainOutputView->setMinimumSize(QSize(769, 380));
    MainOutputView->setMaximumSize(QSize(Unlimited, 380));

    QVBoxLayout *rows = makeLayout(*this, M(verticalLayout_3), MainOutputView, 2);
    rows->setContentsMargins(5, 5, 5, 2);

    buildTitleRow(*this, MainOutputView);
    buildControlBar(*this, MainOutputView);
    buildScrollArea(*this, MainOutputView);

    retranslateUi(MainOutputView);
    QMetaObject::connectSlotsByName(MainOutputView);
}

/*
 * Builds the main output page as three rows in one vertical layout: title, control bar and a
 * scroll area with the equaliser and compressor. Unlike the group and aux forms it lays out these
 * rows itself instead of calling buildSkeleton. setupUi creates the outer layout first, because
 * each row builder adds its result to it through the record. Texts and slot connections follow
 * once the rows are complete.
 */
#include "pages/output/main/Ui_MainOutputView.h"

#include <QMetaObject>

#include "pages/output/main/MainOutputViewFormNames.h"

#define M MAINOUTPUT_MEMBER

namespace {
using namespace MainOutputViewForm;

// Qt's own upper bound for a widget's size, which amounts to setting no maximum.
constexpr int Unlimited = QWIDGETSIZE_MAX;

using formbuild::makeLayout;
using formbuild::makeSpacer;
using formbuild::makeWidget;
using formbuild::setSheet;
using formbuild::setSizes;

// Shared by the balance slider, an MSlider, and the plain delay sliders.
template <class Slider>
void setHorizontalRange(Slider *slider, int maximum, int value)
{
    slider->setFocusPolicy(Qt::WheelFocus);
    // The maximum goes before the value because a slider clamps to its current range: with the
    // initial maximum of 99, a value of 150 would be cut to 99.
    slider->setMaximum(maximum);
    // A negative value means no first value: the slider keeps the one it has.
    if (value >= 0)
        slider->setValue(value);
    slider->setOrientation(Qt::Horizontal);
}

// Height is fixed at 15, while the width may grow from 50 with the column, so the centred text
// stays over the slider.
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
    formbuild::styleBar(bar);
    QHBoxLayout *row = makeLayout(ui, M(horizontalLayout_2), bar, 20);
    row->setContentsMargins(10, 0, 10, 0);

    row->addWidget(outputform::makeSwitch(ui, M(toolButton_Phase), bar, 60, outputform::switchSheet));
    // Separates the phase button on the left from the balance and delay sliders.
    row->addItem(makeSpacer(ui, &Ui_MainOutputView::spacer_controlBar, Qt::Horizontal, 100, 20));

    // Balance: its value label alone above the slider.
    QVBoxLayout *pan = makeLayout(ui, M(verticalLayout_29), nullptr, 0);
    QHBoxLayout *panLabels = makeLayout(ui, M(horizontalLayout_27), nullptr, 0);
    panLabels->addWidget(makeBarLabel(ui, M(label_PAN), bar));
    pan->addLayout(panLabels);
    MSlider *panSlider = makeWidget(ui, M(horizontalSlider_Pan), bar);
    setSizes(panSlider, QSize(150, 0), QSize(208, Unlimited));
    setSheet(panSlider, outputform::panSliderSheet);
    // Starts at 50 of 200; the slots are not connected yet, so this is not taken as an entry.
    setHorizontalRange(panSlider, 200, 50);
    pan->addWidget(panSlider);
    row->addLayout(pan);

    for (const DelayColumn &delay : delayColumns) {
        // Column and label row have no parent until addLayout passes them to the layout around
        // them.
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

void buildScrollArea(Ui_MainOutputView &ui, QWidget *page)
{
    QScrollArea *area = makeWidget(ui, M(scrollArea), page);
    // The height is fixed at 295. Of the page's 380 pixels, the outer margins take 5 + 2, which
    // leaves 78 for the title row, the control bar and the gaps between the rows.
    setSizes(area, QSize(0, 295), QSize(Unlimited, 295));
    setSheet(area, outputform::scrollAreaSheet);
    // Lets the contents widen with the area; when the panels need more width than it has, their
    // minimum size holds and the area scrolls.
    area->setWidgetResizable(true);

    // Built without a parent; the scroll area takes it once it is complete.
    QWidget *content = makeWidget(ui, M(scrollAreaWidgetContents), nullptr);
    content->setMinimumSize(QSize(0, 275));
    setSheet(content, outputform::scrollContentsSheet);
    QHBoxLayout *blocks = makeLayout(ui, M(horizontalLayout_24), content, 2);
    blocks->setContentsMargins(2, 2, 2, 2);

    // The equaliser caption keeps its width; its cut boxes, the style's sheet.
    blocks->addWidget(formbuild::buildEqSection(
        ui, outputform::eqPanel<Ui_MainOutputView, outputform::mainCutLook>(bandColumns),
        outputform::eqPanelLook(QSize(1400, 275), QSize(80, 30), false), content));
    outputform::buildCompressorPanel(ui, content, outputform::mainCompressorLook);

    // The area takes ownership of the contents here, so they are deleted with it.
    area->setWidget(content);
    ui.verticalLayout_3->addWidget(area);
}
} // namespace

void Ui_MainOutputView::setupUi(QWidget *MainOutputView)
{
    // A name already given by the caller is kept.
    if (MainOutputView->objectName().isEmpty())
        MainOutputView->setObjectName(QStringLiteral("MainOutputView"));
    MainOutputView->resize(868, 380);
    MainOutputView->setMinimumSize(QSize(769, 380));
    MainOutputView->setMaximumSize(QSize(Unlimited, 380));

    // Has to exist before the three builders below run, since they add their rows through
    // ui.verticalLayout_3.
    QVBoxLayout *rows = makeLayout(*this, M(verticalLayout_3), MainOutputView, 2);
    rows->setContentsMargins(5, 5, 5, 2);

    // The order of these calls is the order of the rows from top to bottom.
    buildTitleRow(*this, MainOutputView);
    buildControlBar(*this, MainOutputView);
    buildScrollArea(*this, MainOutputView);

    retranslateUi(MainOutputView);
    // Connects slots such as on_horizontalSlider_Pan_valueChanged to the child of that name, so it
    // must run after the sliders are built.
    QMetaObject::connectSlotsByName(MainOutputView);
}

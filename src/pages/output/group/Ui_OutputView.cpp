/*
 * Builds the group page as one row of panels inside a scroll area: delay and shift, equaliser,
 * compressor. The skeleton must come first, since it creates the row and the content widget the
 * panels are built on. Each builder stores its objects in the record, and the calls follow the
 * record's member order. Texts and slot connections come last, when the widgets they address
 * exist.
 */
#include "pages/output/group/Ui_OutputView.h"

#include <QMetaObject>

#include "pages/output/group/OutputViewFormNames.h"

#define M OUTPUTVIEW_MEMBER

namespace {
using namespace OutputViewForm;
using namespace outputform;

constexpr int Unlimited = QWIDGETSIZE_MAX;

void buildChannelPanel(Ui_OutputView &ui, QWidget *content)
{
    QFrame *panel = makeWidget(ui, M(frame_CH), content);
    setFixed(panel, 230, 275);
    setSheet(panel, channelFrameSheet);
    QVBoxLayout *layout = makeLayout(ui, M(verticalLayout_33), panel);
    layout->setContentsMargins(5, 5, 5, 5);
    // Added before the rows, so spare height gathers above them. The margins leave 275 - 10 = 265
    // pixels, and three rows of 15 + 20 take 105 of these before spacing.
    layout->addItem(makeSpacer(ui, &Ui_OutputView::spacer_CH, Qt::Vertical, 20, 74));

    for (const DelayRow &row : delayRows) {
        // Created without a parent: addLayout below hands the layout to the one that holds it.
        QVBoxLayout *column = makeLayout(ui, row.column, nullptr, 0);
        QHBoxLayout *labels = makeLayout(ui, row.labels, nullptr, 0);
        QLabel *caption = makeWidget(ui, row.caption, panel);
        caption->setMinimumSize(QSize(0, 15));
        caption->setMaximumSize(QSize(70, 15));
        setSheet(caption, channelLabelSheet);
        caption->setAlignment(Qt::AlignCenter);
        labels->addWidget(caption);
        QLabel *value = makeWidget(ui, row.value, panel);
        value->setMinimumSize(QSize(50, 15));
        value->setMaximumSize(QSize(2000, 15));
        setSheet(value, channelLabelSheet);
        value->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        labels->addWidget(value);
        column->addLayout(labels);

        // Plain sliders: the toolkit's own wheel and keyboard steps.
        QSlider *slider = makeWidget(ui, row.slider, panel);
        slider->setMinimumSize(QSize(200, 20));
        slider->setMaximumSize(QSize(300, 20));
        slider->setFocusPolicy(Qt::WheelFocus);
        setSheet(slider, horizontalSliderSheet);
        slider->setMaximum(row.maximum);
        // Runs before connectSlotsByName, so this first value does not reach the page's
        // valueChanged slots as an entry.
        slider->setValue(row.value0);
        slider->setOrientation(Qt::Horizontal);
        column->addWidget(slider);
        layout->addLayout(column);
    }
    ui.horizontalLayout_24->addWidget(panel);
}

void buildEqualiserPanel(Ui_OutputView &ui, QWidget *content)
{
    QFrame *panel = formbuild::buildEqSection(ui, eqPanel<Ui_OutputView, groupCutLook>(bandColumns),
                                              eqPanelLook(QSize(1400, 275), QSize(40, 30), true), content);
    ui.horizontalLayout_24->addWidget(panel);
}
} // namespace

void Ui_OutputView::setupUi(QWidget *OutputView)
{
    if (OutputView->objectName().isEmpty())
        OutputView->setObjectName(QStringLiteral("OutputView"));
    OutputView->resize(859, 380);
    // Minimum and maximum height are both 380, so the page can stretch in width but not in height.
    OutputView->setMinimumSize(QSize(769, 380));
    OutputView->setMaximumSize(QSize(Unlimited, 380));

    QWidget *content = buildSkeleton(*this, OutputView, QRect(-899, 0, 1910, 276));
    buildChannelPanel(*this, content);
    buildEqualiserPanel(*this, content);
    buildCompressorPanel(*this, content, groupCompressorLook);
    finishScrollArea(*this);

    retranslateUi(OutputView);
    QMetaObject::connectSlotsByName(OutputView);
}

/*
 * Builds the widgets of the stereo input page from the name tables: a title row, a switch bar and
 * a scroll area stacked in one vertical layout. Inside the scroll area stand the input, equaliser,
 * send, gate and compressor sections, built in that order. Each step reads form members filled by
 * an earlier one, such as ui.frame or ui.horizontalLayout_24, so the steps can't be swapped
 * freely. Texts and slot connections follow once all widgets exist.
 */
#include "pages/input/stereo/Ui_StereoView.h"

#include <QMetaObject>

#include "pages/shared/DetailFormSections.h"
#include "pages/input/stereo/StereoViewFormNames.h"

#define M(name) FORM_MEMBER(Ui_StereoView, name)

namespace {
using namespace StereoViewForm;
using formbuild::Sheet;
using formbuild::Unlimited;
using formsheet::styleSheet;

const formbuild::TitleRowNames<Ui> titleRow{M(horizontalLayout_8), M(verticalLayout_2), titleLinesLeft,
                                            M(verticalLayout_12), titleLinesRight};

formbuild::EqSectionLook eqLook()
{
    // Minimum and maximum are the same, so the section keeps 858 by 275 and the strip scrolls
    // instead of squeezing it.
    return {QSize(858, 275), QSize(858, 275), styleSheet(Sheet::PanelWithSliders, QStringLiteral("frame_EQ")),
            -1, QSize(40, 30), styleSheet(Sheet::SwitchButton), 40, 13, QMargins(0, 0, 0, 9), QSize(), QSize(),
            formbuild::fourBandLook(styleSheet(Sheet::BandFrame, QStringLiteral("%1")), QString(), QString(),
                                    styleSheet(Sheet::BandSlider), true),
            true};
}

void buildSwitchBar(Ui &ui, QWidget *page)
{
    QGridLayout *grid = formbuild::buildBar(ui, page);
    grid->addWidget(formbuild::makeButton(ui, M(toolButton_48V), ui.frame, 80, 30, Sheet::SwitchButton), 0, 0, 1, 1);
    formbuild::finishBar(ui, grid, routingButtons, styleSheet(Sheet::RoutingBar), styleSheet(Sheet::SwitchButton));
    ui.verticalLayout_24->addWidget(ui.frame);
}

void buildInputSection(Ui &ui, QWidget *content)
{
    QVBoxLayout *layout = formbuild::makeSection(ui, M(frame_CH), M(verticalLayout_3), content,
                                                 QSize(230, 275), QSize(230, 275), Sheet::Panel);
    // Filled by makeSection just above, so it can't be read earlier.
    QWidget *section = ui.frame_CH;
    // The spacer goes in ahead of the rows and so stands above gain and pan.
    layout->addItem(formbuild::makeSpacer(ui, &Ui::spacer_CH, Qt::Vertical, 20, 74));
    for (const SliderLine &row : inputRows)
        formbuild::addSliderLine(ui, row, section, layout);
    ui.horizontalLayout_24->addWidget(section);
}

void buildScrollArea(Ui &ui, QWidget *page)
{
    // At the widths used below the sections need 230 + 858 + 280 + 2 * 272 = 1912 pixels before
    // spacing, far more than the 858 the page starts with; hence the scroll area.
    QWidget *content = formbuild::buildStrip(ui, page, 295, styleSheet(Sheet::ScrollArea),
                                             QRect(-659, 0, 1924, 276), styleSheet(Sheet::ScrollContent));
    buildInputSection(ui, content);
    ui.horizontalLayout_24->addWidget(formbuild::buildEqSection(ui, eqSection, eqLook(), content));
    formbuild::buildSendSection(ui, {M(verticalLayout_6), M(label_T_SEND), sendRows}, content,
                                QSize(280, 275), QSize(280, 30), 123);
    for (const DynamicsSection &section : dynamicsSections)
        formbuild::buildDynamicsSection(ui, section, content, QSize(272, 275));

    // The scroll area takes ownership of the content, which is complete by now.
    ui.scrollArea->setWidget(content);
    ui.verticalLayout_24->addWidget(ui.scrollArea);
}
} // namespace

void Ui_StereoView::setupUi(QWidget *StereoView)
{
    if (StereoView->objectName().isEmpty())
        StereoView->setObjectName(QStringLiteral("StereoView"));
    StereoView->resize(858, 380);
    StereoView->setMinimumSize(QSize(690, 380));
    // With the minimum above this fixes the height at 380, while the width may grow from 690
    // without a limit.
    StereoView->setMaximumSize(QSize(Unlimited, 380));
    StereoView->setStyleSheet(QString());

    QVBoxLayout *rows = makeLayout(*this, M(verticalLayout_24), StereoView);
    rows->setSpacing(2);
    rows->setContentsMargins(5, 5, 5, 2);

    rows->addLayout(formbuild::buildTitleRow(*this, titleRow, StereoView, styleSheet(Sheet::Line),
                                             styleSheet(Sheet::Title)));
    buildSwitchBar(*this, StereoView);
    buildScrollArea(*this, StereoView);

    // Writes to labels and buttons through their members, so it must wait for all the builders.
    retranslateUi(StereoView);
    QMetaObject::connectSlotsByName(StereoView);
}

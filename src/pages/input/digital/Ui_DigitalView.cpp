/*
 * Builds the widget tree of the digital input page from the name and look tables of
 * DigitalViewForm. setupUi makes the page's vertical layout first, then stacks the title row, the
 * pan and routing bar and the scroll area in it. The helpers reach that layout and each other's
 * widgets through the members of the Ui object, so the order of the calls matters. Texts and slot
 * connections come last, when the widgets exist.
 */
#include "pages/input/digital/Ui_DigitalView.h"

#include <QMetaObject>

#include "pages/input/digital/DigitalViewFormNames.h"

#define M(name) FORM_MEMBER(Ui_DigitalView, name)

namespace {
using namespace DigitalViewForm;
using formbuild::Sheet;
using formbuild::Unlimited;
using formsheet::styleSheet;

const formbuild::TitleRowNames<Ui> titleRow{M(horizontalLayout), M(verticalLayout), titleLinesLeft,
                                            M(verticalLayout_2), titleLinesRight};

// Unlike the stereo form, frame_EQ carries no slider rules: the cut sliders
// have their own.
formbuild::EqSectionLook eqLook()
{
    return {QSize(858, 275), QSize(858, Unlimited), styleSheet(Sheet::Panel, QStringLiteral("frame_EQ")),
            -1, QSize(40, 30), styleSheet(Sheet::SwitchButton), 40, 15, QMargins(0, 0, 0, 12), QSize(), QSize(),
            formbuild::fourBandLook(styleSheet(Sheet::BandFrame, QStringLiteral("%1")), QString(), QString(),
                                    styleSheet(Sheet::BandSlider), true),
            true};
}

// compressorRows is defined in another source file, whose initialisation order relative to this
// one is not fixed. Only the array's address is taken here; its elements are read when the form is
// built.
const formbuild::DynamicsSection<Ui> compressor{M(frame_limiter), M(verticalLayout_23), M(horizontalLayout_26),
                                     M(label_COMP_T), QT_TRANSLATE_NOOP("DigitalView", "压限器"),
                                     M(toolButton_comp_sw), &Ui::spacer_comp_head, compressorRows.data()};

// The pan block takes the bar's first cell.
void buildPanAndRoutingBar(Ui &ui, QWidget *page)
{
    QGridLayout *grid = formbuild::buildBar(ui, page);
    // The pan line uses ui.frame, so it has to come after buildBar.
    grid->addLayout(formbuild::addSliderLine(ui, panRow, ui.frame, nullptr), 0, 0, 1, 1);
    formbuild::finishBar(ui, grid, routingButtons, styleSheet(Sheet::RoutingBar), styleSheet(Sheet::SwitchButton));
    ui.verticalLayout_3->addWidget(ui.frame);
}

void buildScrollArea(Ui &ui, QWidget *page)
{
    QWidget *content = formbuild::buildStrip(ui, page, 295, styleSheet(Sheet::ScrollArea),
                                             QRect(-514, 0, 1420, 276), styleSheet(Sheet::ScrollContent));
    ui.horizontalLayout_24->addWidget(formbuild::buildEqSection(ui, eqSection, eqLook(), content));
    formbuild::buildSendSection(ui, {M(verticalLayout_4), M(label_SEND_T), sendRows}, content,
                                QSize(280, Unlimited), QSize(800, 30), 40);
    formbuild::buildDynamicsSection(ui, compressor, content, QSize(272, Unlimited));
    // Added after the equaliser, send and compressor sections, so the spare width gathers at the
    // right end of the strip.
    ui.horizontalLayout_24->addItem(formbuild::makeSpacer(ui, &Ui::spacer_strip_end, Qt::Horizontal, 40, 20));

    // The scroll area takes ownership of content, and Qt wants the content's layout in place
    // before this call.
    ui.scrollArea->setWidget(content);
    ui.verticalLayout_3->addWidget(ui.scrollArea);
}
} // namespace

void Ui_DigitalView::setupUi(QWidget *DigitalView)
{
    // A name the caller has already given is kept.
    if (DigitalView->objectName().isEmpty())
        DigitalView->setObjectName(QStringLiteral("DigitalView"));
    DigitalView->resize(918, 380);
    DigitalView->setMinimumSize(QSize(690, 380));
    // Minimum and maximum height are both 380, so only the width can change, from 690 upwards.
    DigitalView->setMaximumSize(QSize(Unlimited, 380));

    QVBoxLayout *rows = makeLayout(*this, M(verticalLayout_3), DigitalView);
    rows->setSpacing(2);
    rows->setContentsMargins(5, 5, 5, 2);

    rows->addLayout(formbuild::buildTitleRow(*this, titleRow, DigitalView, styleSheet(Sheet::Line),
                                             styleSheet(Sheet::Title)));
    buildPanAndRoutingBar(*this, DigitalView);
    buildScrollArea(*this, DigitalView);

    retranslateUi(DigitalView);
    // Qt matches slots to child objects by object name, so the children must already exist and be
    // named.
    QMetaObject::connectSlotsByName(DigitalView);
}

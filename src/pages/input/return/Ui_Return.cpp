/*
 * Builds the widgets of the return page: setupUi stacks a title row, a bar with the phase button
 * and routing switches, and a scroll area with the equaliser in the three rows of one grid. The
 * formbuild helpers get the form object and the member names, and what they create is read back
 * from members such as ui.frame and ui.scrollArea. A member may therefore be used only after the
 * helper that fills it has run. Texts and slot connections come last, when all widgets exist.
 */
#include "pages/input/return/Ui_Return.h"

#include <QMetaObject>

#include "pages/input/return/ReturnFormNames.h"

#define M(name) FORM_MEMBER(Ui_Return, name)

namespace {
using namespace ReturnForm;
using formbuild::EqSectionLook;
using formbuild::Sheet;
using formbuild::TitleRowNames;
using formbuild::Unlimited;
using formsheet::styleSheet;

const TitleRowNames<Ui> titleRow{M(horizontalLayout), M(verticalLayout), titleLinesLeft,
                                 M(verticalLayout_2), titleLinesRight};

EqSectionLook eqLook()
{
    // The panel sheet gets its object name here, while the band frame sheet keeps a bare %1, so
    // the name stays open for the four bands.
    return {QSize(0, 275), QSize(), styleSheet(Sheet::ReturnPanel, QStringLiteral("frame_EQ")),
            -1, QSize(40, 30), styleSheet(Sheet::ReturnSwitch), 0, 15, QMargins(0, 0, 0, 12), QSize(),
            QSize(73, Unlimited),
            formbuild::fourBandLook(styleSheet(Sheet::ReturnBandFrame, QStringLiteral("%1")), QString(), QString(),
                                    styleSheet(Sheet::ReturnVerticalFader), false),
            true};
}

void buildPhaseAndRoutingBar(Ui &ui, QWidget *page)
{
    QGridLayout *grid = formbuild::buildBar(ui, page);
    // The button's parent is ui.frame, so buildBar has to run first.
    grid->addWidget(formbuild::makeButton(ui, M(toolButton_Phase), ui.frame, 60, 30, Sheet::ReturnSwitch),
                    0, 0, 1, 1);
    formbuild::finishBar(ui, grid, routingButtons, styleSheet(Sheet::ReturnRoutingStrip),
                         styleSheet(Sheet::ReturnSwitch));
    ui.gridLayout_4->addWidget(ui.frame, 1, 0, 1, 1);
}

void buildScrollArea(Ui &ui, QWidget *page)
{
    QWidget *content = formbuild::buildStrip(ui, page, 277, styleSheet(Sheet::ReturnScrollArea),
                                             QRect(0, 0, 968, 275), styleSheet(Sheet::ReturnScrollContent));
    QFrame *section = formbuild::buildEqSection(ui, eqSection, eqLook(), content);
    QHBoxLayout *layout = ui.horizontalLayout_3;
    layout->addItem(formbuild::makeSpacer(ui, &Ui::spacer_EQ_end, Qt::Horizontal, 0, 0));
    // Set once all four items stand in the layout.
    const int stretches[4] = {1, 2, 1, 7};
    // setStretch works by index and does nothing where no item stands yet. Of 11 shares the end
    // spacer gets 7, so most spare width collects at the right.
    for (int i = 0; i < 4; ++i)
        layout->setStretch(i, stretches[i]);
    ui.horizontalLayout_24->addWidget(section);

    ui.scrollArea->setWidget(content);
    ui.gridLayout_4->addWidget(ui.scrollArea, 2, 0, 1, 1);
}
} // namespace

void Ui_Return::setupUi(QWidget *Return)
{
    // A name already given by the caller is kept.
    if (Return->objectName().isEmpty())
        Return->setObjectName(QStringLiteral("Return"));
    Return->resize(980, 380);
    Return->setMinimumSize(QSize(690, 380));

    QGridLayout *grid = formbuild::makeLayout(*this, M(gridLayout_4), Return);
    grid->setSpacing(2);
    grid->setContentsMargins(5, 5, 5, 5);

    grid->addLayout(formbuild::buildTitleRow(*this, titleRow, Return, styleSheet(Sheet::Line),
                                             styleSheet(Sheet::ReturnTitle)),
                    0, 0, 1, 1);
    buildPhaseAndRoutingBar(*this, Return);
    buildScrollArea(*this, Return);

    retranslateUi(Return);
    // Slots are matched by the children's object names, so this must follow the builders.
    QMetaObject::connectSlotsByName(Return);
}

/*
 * Builds the widget tree of the mono page: a vertical root layout takes the title row, the tool
 * bar and a scroll area, whose content holds the channel, equaliser, send and dynamics panels side
 * by side. The build functions pass results on through the form's members, so order counts:
 * verticalLayout_25 must exist before a row is added to it, and buildStrip must run before the
 * panels use horizontalLayout_24. Texts come last, once the labels and buttons exist.
 */
#include "pages/input/mono/Ui_InputView.h"

#include <QFont>
#include <QMetaObject>

#include "pages/shared/DetailFormSections.h"
#include "pages/shared/FormBuild.h"
#include "pages/input/mono/InputViewFormNames.h"

// Yields a member pointer paired with its object name, so renaming a member here also renames the
// object that style sheets and lookups see.
#define M INPUTVIEW_MEMBER

namespace {
using namespace InputViewForm;
using formbuild::makeButton;
using formbuild::makeLayout;
using formbuild::makeSection;
using formbuild::makeSpacer;
using formbuild::makeWidget;

using formbuild::Unlimited;

void buildTitleRow(Ui_InputView &ui, QWidget *page)
{
    const formbuild::TitleRowNames<Ui_InputView> names{
        M(horizontalLayout_8), M(verticalLayout_12), titleLinesLeft, M(verticalLayout_24),
        titleLinesRight};
    ui.verticalLayout_25->addLayout(formbuild::buildTitleRow(
        ui, names, page, styleSheet(Sheet::Line), styleSheet(Sheet::Title)));
}

void buildToolBar(Ui_InputView &ui, QWidget *page)
{
    // buildBar has to run first: the next line reads ui.frame, the parent of the buttons.
    QGridLayout *grid = formbuild::buildBar(ui, page);
    QFrame *bar = ui.frame;
    grid->addWidget(makeButton(ui, M(toolButton_Copy), bar, 80, 30, Sheet::CopyButton), 0, 0, 1, 1);
    grid->addWidget(makeButton(ui, M(toolButton_48V), bar, 80, 30, Sheet::SwitchButton), 0, 1, 1, 1);
    // Column 2 keeps the two buttons apart from the routing strip, which is given column 3.
    grid->addItem(makeSpacer(ui, &Ui_InputView::spacer_toolBar, Qt::Horizontal, 100, 20),
                  0, 2, 1, 1);
    formbuild::addRoutingStrip(ui, grid, 3, routingButtons, styleSheet(Sheet::RoutingBar),
                               styleSheet(Sheet::SwitchButton));
    ui.verticalLayout_25->addWidget(bar);
}

void buildChannelPanel(Ui_InputView &ui, QWidget *content)
{
    QVBoxLayout *layout = makeSection(ui, M(frame_CH), M(verticalLayout_3), content,
                                      QSize(230, 275), QSize(230, 275), Sheet::Panel);
    layout->addItem(makeSpacer(ui, &Ui_InputView::spacer_CH, Qt::Vertical, 20, 74));
    for (const SliderLine &row : channelRows)
        formbuild::addSliderLine(ui, row, ui.frame_CH, layout);
    ui.horizontalLayout_24->addWidget(ui.frame_CH);
}

void buildEqualiserPanel(Ui_InputView &ui, QWidget *content)
{
    // The values are matched to the fields of EqSectionLook by position, so they must keep this
    // order.
    const formbuild::EqSectionLook look{
        QSize(858, 275), QSize(858, 275), styleSheet(Sheet::Panel, QStringLiteral("frame_EQ")), -1,
        QSize(40, 30), styleSheet(Sheet::SwitchButton), 100, 15, QMargins(0, 0, 0, 12), QSize(), QSize(),
        formbuild::fourBandLook(styleSheet(Sheet::BandFrame, QStringLiteral("%1")), QString(), QString(),
                                styleSheet(Sheet::BandSlider), true),
        true};
    ui.horizontalLayout_24->addWidget(formbuild::buildEqSection(ui, eqSection, look, content));
}

void buildSendPanel(Ui_InputView &ui, QWidget *content)
{
    QVBoxLayout *layout = makeSection(ui, M(frame_send), M(verticalLayout_4), content,
                                      QSize(448, 275), QSize(672, 275), Sheet::PanelWithSliders);
    QFrame *panel = ui.frame_send;
    QLabel *heading = makeWidget(ui, M(label_T_SEND), panel);
    formbuild::styleHeading(heading, QSize(400, 30), QSize(800, 30));
    layout->addWidget(heading);
    layout->addItem(makeSpacer(ui, &Ui_InputView::spacer_send_head, Qt::Vertical, 20, 54));

    QHBoxLayout *columns = makeLayout(ui, M(horizontalLayout_2));
    // Layouts are not widgets, so the rows below take the panel as parent and the column only as
    // their place.
    QVBoxLayout *fx = makeLayout(ui, M(verticalLayout_36));
    for (const SliderLine &row : fxSendRows)
        formbuild::addSliderLine(ui, row, panel, fx);
    columns->addLayout(fx);

    QVBoxLayout *aux = makeLayout(ui, M(verticalLayout_2));
    // Moves the two aux rows down beside the four effect rows.
    aux->addItem(makeSpacer(ui, &Ui_InputView::spacer_aux_top, Qt::Vertical, 20, 40));
    for (const SliderLine &row : auxSendRows)
        formbuild::addSliderLine(ui, row, panel, aux);
    columns->addLayout(aux);
    layout->addLayout(columns);

    ui.horizontalLayout_24->addWidget(panel);
}

void buildScrollArea(Ui_InputView &ui, QWidget *page)
{
    // Counting 448 for the send panel, the panel widths add up to 230 + 858 + 448 + 2 × 272 =
    // 2080, which leaves 12 of the 2092 pixels for gaps. The page may be as narrow as 690, hence
    // the scroll area.
    QWidget *content = formbuild::buildStrip(ui, page, 295, styleSheet(Sheet::ScrollArea),
                                             QRect(0, 0, 2092, 276), styleSheet(Sheet::ScrollContent));
    QScrollArea *area = ui.scrollArea;
    area->setFrameShape(QFrame::StyledPanel);
    area->setFrameShadow(QFrame::Sunken);
    area->setAlignment(Qt::AlignCenter);

    buildChannelPanel(ui, content);
    buildEqualiserPanel(ui, content);
    buildSendPanel(ui, content);
    for (const DynamicsPanel &panel : dynamicsPanels)
        formbuild::buildDynamicsSection(ui, panel, content, QSize(272, 275));

    // Called after the panels are in, since QScrollArea expects the layout of its widget to be set
    // by then; the area owns the content from here on.
    area->setWidget(content);
    ui.verticalLayout_25->addWidget(area);
}
} // namespace

void Ui_InputView::setupUi(QWidget *InputView)
{
    if (InputView->objectName().isEmpty())
        InputView->setObjectName(QStringLiteral("InputView"));
    InputView->resize(879, 380);
    // Minimum and maximum height are both 380, so only the width can change.
    InputView->setMinimumSize(QSize(690, 380));
    InputView->setMaximumSize(QSize(Unlimited, 380));
    InputView->setStyleSheet(styleSheet(Sheet::Empty));

    QVBoxLayout *rows = makeLayout(*this, M(verticalLayout_25), InputView);
    rows->setSpacing(2);
    rows->setContentsMargins(5, 5, 5, 2);

    buildTitleRow(*this, InputView);
    buildToolBar(*this, InputView);
    buildScrollArea(*this, InputView);

    retranslateUi(InputView);
    // Searches the children by object name, so the tree must be complete. CopyMenu_slot does not
    // fit the on_object_signal pattern and is connected in createCopyMenu.
    QMetaObject::connectSlotsByName(InputView);
}

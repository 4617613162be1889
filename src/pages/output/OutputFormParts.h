#pragma once

#include <QBoxLayout>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QWidget>

#include <type_traits>

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/DetailFormSections.h"
#include "pages/shared/FormBuild.h"
#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"
#include "pages/output/OutputFormSheets.h"

// The parts that the group and aux output forms share: the title row, the
// button bar, the scroll area with its panel row, and the equaliser header
// with the two cut-filter rows and the row captions. Both form classes name
// these members alike, so one template builds either form's members.
namespace outputform {

// The shared creation and property steps.
template <class Ui, class T>
using Member = formbuild::Member<Ui, T>;

#define OUTPUTFORM_MEMBER(Ui, name) FORM_MEMBER(Ui, name)

using formbuild::boldFont;
using formbuild::makeLayout;
using formbuild::makeSpacer;
using formbuild::makeWidget;
using formbuild::setFixed;
using formbuild::setSheet;

void styleButtonBar(QFrame *bar);
void styleEqFrame(QFrame *frame, const QSize &maximum);
void styleSwitch(QToolButton *button, int width, const char *sheet);
void styleCutCaption(QLabel *caption);
void styleCutSlider(MSlider *slider, bool setsValue);
void styleBandCaption(QLabel *caption);

// One cut filter: caption, frequency and type above the frequency slider.
// Only the high-pass row sets the type box's direction and policies and the
// slider's value; only the low-pass row sets a bottom margin.
template <class Ui>
struct CutRow
{
    Member<Ui, QVBoxLayout> column;
    Member<Ui, QHBoxLayout> labels;
    Member<Ui, QLabel> caption;
    Member<Ui, QLabel> value;
    Member<Ui, MComboBox> type;
    Member<Ui, MSlider> slider;
    bool adjusted;
    int bottomMargin; // -1: unset
};

#define OUTPUTFORM_M(name) OUTPUTFORM_MEMBER(Ui, name)

template <class Ui>
inline const CutRow<Ui> cutRows[2] = {
    {OUTPUTFORM_M(verticalLayout_16), OUTPUTFORM_M(horizontalLayout_21),
     OUTPUTFORM_M(label_T_HPF), OUTPUTFORM_M(label_LCut), OUTPUTFORM_M(comboBox_L),
     OUTPUTFORM_M(horizontalSlider_LCut), true, -1},
    {OUTPUTFORM_M(verticalLayout_17), OUTPUTFORM_M(horizontalLayout_22),
     OUTPUTFORM_M(label_T_LPF), OUTPUTFORM_M(label_HCut), OUTPUTFORM_M(comboBox_H),
     OUTPUTFORM_M(horizontalSlider_HCut), false, 0},
};

template <class Ui>
inline const Member<Ui, QLabel> bandCaptions[3] = {
    OUTPUTFORM_M(label_T_GAIN), OUTPUTFORM_M(label_T_FREQ), OUTPUTFORM_M(label_T_Q),
};

// Indexes 0-20: root layout, title row, button bar, scroll area with its
// content widget and panel row. The scroll area joins the root layout later,
// once its content is complete (finishScrollArea).
template <class Ui>
QWidget *buildSkeleton(Ui &ui, QWidget *page, const QRect &contentGeometry)
{
    QVBoxLayout *rows = makeLayout(ui, OUTPUTFORM_M(verticalLayout_3), page, 2);
    rows->setContentsMargins(5, 5, 5, 2);

    const formbuild::TitleRowNames<Ui> titleNames{
        OUTPUTFORM_M(horizontalLayout), OUTPUTFORM_M(verticalLayout), formbuild::titleLinesLeft<Ui>,
        OUTPUTFORM_M(verticalLayout_2), formbuild::titleLinesRight<Ui>};
    rows->addLayout(formbuild::buildTitleRow(ui, titleNames, page, QString::fromUtf8(lineSheet),
                                             QString::fromUtf8(groupTitleSheet)));

    QFrame *bar = makeWidget(ui, OUTPUTFORM_M(frame), page);
    styleButtonBar(bar);
    QHBoxLayout *buttons = makeLayout(ui, OUTPUTFORM_M(horizontalLayout_2), bar, 20);
    buttons->setContentsMargins(10, 0, 10, 0);
    QToolButton *copy = makeWidget(ui, OUTPUTFORM_M(toolButton_Copy), bar);
    styleSwitch(copy, 80, outputform::copyButtonSheet);
    buttons->addWidget(copy);
    QToolButton *phase = makeWidget(ui, OUTPUTFORM_M(toolButton_Phase), bar);
    styleSwitch(phase, 60, outputform::switchSheet);
    buttons->addWidget(phase);
    buttons->addItem(makeSpacer(ui, &Ui::spacer_buttonBar, Qt::Horizontal, 100, 20));
    for (const auto &member : {OUTPUTFORM_M(toolButton_to_L), OUTPUTFORM_M(toolButton_to_R)}) {
        QToolButton *route = makeWidget(ui, member, bar);
        styleSwitch(route, 50, outputform::switchSheet);
        buttons->addWidget(route);
    }
    rows->addWidget(bar);

    return formbuild::buildStrip(ui, page, 295, QString::fromUtf8(scrollAreaSheet), contentGeometry,
                                 QString::fromUtf8(scrollContentsSheet));
}

template <class Ui>
void finishScrollArea(Ui &ui)
{
    ui.scrollArea->setWidget(ui.scrollAreaWidgetContents);
    ui.verticalLayout_3->addWidget(ui.scrollArea);
}

template <class Ui>
void addCutRow(Ui &ui, const CutRow<Ui> &row, QWidget *panel, QBoxLayout *into)
{
    QVBoxLayout *column = makeLayout(ui, row.column, nullptr, 1);
    if (row.bottomMargin >= 0)
        column->setContentsMargins(-1, -1, -1, row.bottomMargin);
    QHBoxLayout *labels = makeLayout(ui, row.labels, nullptr, 0);
    QLabel *caption = makeWidget(ui, row.caption, panel);
    styleCutCaption(caption);
    labels->addWidget(caption);
    labels->addWidget(makeWidget(ui, row.value, panel));
    MComboBox *type = makeWidget(ui, row.type, panel);
    formbuild::styleCutType(type, row.adjusted, true);
    labels->addWidget(type);
    column->addLayout(labels);

    MSlider *slider = makeWidget(ui, row.slider, panel);
    styleCutSlider(slider, row.adjusted);
    column->addWidget(slider);
    into->addLayout(column);
}

// frame_EQ with its header column, the stretch and the row captions; the
// band columns follow in horizontalLayout_5, then the caller adds the frame
// to the panel row.
template <class Ui>
QFrame *buildEqHeader(Ui &ui, QWidget *content, const QSize &frameMaximum)
{
    QFrame *panel = makeWidget(ui, OUTPUTFORM_M(frame_EQ), content);
    styleEqFrame(panel, frameMaximum);
    QHBoxLayout *row = makeLayout(ui, OUTPUTFORM_M(horizontalLayout_5), panel, 10);
    row->setContentsMargins(5, 5, 5, 5);

    QVBoxLayout *header = makeLayout(ui, OUTPUTFORM_M(verticalLayout_18));
    QHBoxLayout *titleRow = makeLayout(ui, OUTPUTFORM_M(horizontalLayout_4));
    QLabel *heading = makeWidget(ui, OUTPUTFORM_M(label_T_EQ), panel);
    formbuild::styleEqHeading(heading);
    titleRow->addWidget(heading);
    QToolButton *eqSwitch = makeWidget(ui, OUTPUTFORM_M(toolButton_eq_sw), panel);
    styleSwitch(eqSwitch, 50, outputform::switchSheet);
    titleRow->addWidget(eqSwitch);
    header->addLayout(titleRow);
    header->addItem(makeSpacer(ui, &Ui::spacer_EQ_head, Qt::Vertical, 20, 40));
    for (const CutRow<Ui> &cut : cutRows<Ui>)
        addCutRow(ui, cut, panel, header);
    row->addLayout(header);
    row->addItem(makeSpacer(ui, &Ui::spacer_EQ_middle, Qt::Horizontal, 40, 20));

    QVBoxLayout *captions = makeLayout(ui, OUTPUTFORM_M(verticalLayout_12), nullptr, 6);
    captions->setContentsMargins(-1, -1, -1, 5);
    captions->addItem(makeSpacer(ui, &Ui::spacer_EQ_captions, Qt::Vertical, 20, 40));
    for (const Member<Ui, QLabel> &member : bandCaptions<Ui>) {
        QLabel *caption = makeWidget(ui, member, panel);
        styleBandCaption(caption);
        captions->addWidget(caption);
    }
    row->addLayout(captions);
    return panel;
}

// Texts of the title row and button bar, under the form's context.
void retranslateHeader(QWidget *page, QLabel *title, QToolButton *copy, QToolButton *phase,
                       QToolButton *toL, QToolButton *toR, const char *context,
                       const char *titleText);

template <class Ui>
void retranslateHeader(Ui &ui, QWidget *page, const char *context, const char *titleText)
{
    retranslateHeader(page, ui.label_title, ui.toolButton_Copy, ui.toolButton_Phase,
                      ui.toolButton_to_L, ui.toolButton_to_R, context, titleText);
}

// Texts of the equaliser header: caption, switch, both cut rows and their
// type lists, the three row captions.
struct EqHeaderTexts
{
    QLabel *heading;
    QToolButton *eqSwitch;
    QLabel *hpfCaption, *hpfValue;
    MComboBox *hpfType;
    QLabel *lpfCaption, *lpfValue;
    MComboBox *lpfType;
    QLabel *gain, *freq, *q;
};
void retranslateEqHeader(const EqHeaderTexts &w, const char *context);

template <class Ui>
void retranslateEqHeader(Ui &ui, const char *context)
{
    retranslateEqHeader({ui.label_T_EQ, ui.toolButton_eq_sw, ui.label_T_HPF, ui.label_LCut,
                         ui.comboBox_L, ui.label_T_LPF, ui.label_HCut, ui.comboBox_H,
                         ui.label_T_GAIN, ui.label_T_FREQ, ui.label_T_Q},
                        context);
}

#undef OUTPUTFORM_M

} // namespace outputform

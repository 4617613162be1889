#pragma once

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <cstddef>
#include <type_traits>

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/DetailFormSections.h"
#include "pages/shared/FormBuild.h"
#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"
#include "pages/output/OutputFormMembers.h"
#include "pages/output/OutputFormSheets.h"

// The parts that the output forms share: the title row, the button bar,
// the scroll area with its panel row, the equaliser header with the two
// cut-filter rows and the row captions, the fifteen band columns and the
// compressor panel. The form classes name these members alike, so one
// template builds any output form's members.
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

void styleSwitch(QToolButton *button, int width, const char *sheet);

template <class Ui>
QToolButton *makeSwitch(Ui &ui, const Member<Ui, QToolButton> &member, QWidget *parent, int width,
                        const char *sheet)
{
    QToolButton *button = makeWidget(ui, member, parent);
    styleSwitch(button, width, sheet);
    return button;
}

// A band column: its layout is the frame's own column.
template <class Ui>
using Band = formbuild::Band<Ui, QVBoxLayout>;

// One row of a form's band table, from a row of K47M_OUTPUT_BAND_COLUMNS;
// qEmptySheet: the Q box gets an empty sheet of its own.
#define K47M_OUTPUT_BAND(Ui, qEmptySheet, n, frame, layout, label)                          \
    ::outputform::Band<Ui>{FORM_MEMBER(Ui, frame_##frame),                                   \
                           FORM_MEMBER(Ui, verticalLayout_##layout),                         \
                           {},                                                               \
                           FORM_MEMBER(Ui, label_##label),                                   \
                           #n,                                                               \
                           nullptr,                                                          \
                           FORM_MEMBER(Ui, lineEdit_EQ_DB##n),                               \
                           FORM_MEMBER(Ui, lineEdit_EQ_Freq##n),                             \
                           FORM_MEMBER(Ui, doubleSpinBox_Q##n),                              \
                           FORM_MEMBER(Ui, horizontalSlider_DB##n),                          \
                           {},                                                               \
                           {},                                                               \
                           qEmptySheet},

// Rows of the cut filters, the compressor values: the group and aux forms,
// and the main output form, whose type boxes keep the style's sheet and
// whose sliders take the plain slider rules.
extern const formbuild::RowLook groupCutLook;
extern const formbuild::RowLook mainCutLook;
extern const formbuild::RowLook groupCompressorLook;
extern const formbuild::RowLook mainCompressorLook;

#define OUTPUTFORM_M(name) OUTPUTFORM_MEMBER(Ui, name)

// High pass above low pass: only the high-pass box sets its direction and
// policies, only the low-pass column a bottom margin.
template <class Ui, const formbuild::RowLook &look>
inline const formbuild::SliderLine<Ui> cutRows[2] = {
    {OUTPUTFORM_M(verticalLayout_16), OUTPUTFORM_M(horizontalLayout_21), OUTPUTFORM_M(label_T_HPF), "高通：",
     OUTPUTFORM_M(label_LCut), "100Hz", OUTPUTFORM_M(horizontalSlider_LCut), formbuild::zeroTo(1000, 0), &look,
     OUTPUTFORM_M(comboBox_L), true},
    {OUTPUTFORM_M(verticalLayout_17), OUTPUTFORM_M(horizontalLayout_22), OUTPUTFORM_M(label_T_LPF), "低通：",
     OUTPUTFORM_M(label_HCut), "100Hz", OUTPUTFORM_M(horizontalSlider_HCut), formbuild::zeroTo(1000), &look,
     OUTPUTFORM_M(comboBox_H), false, {}, nullptr, QMargins(-1, -1, -1, 0)},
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
    formbuild::styleBar(bar);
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

// The equaliser panel's names: the header and the captions stand in the
// frame's own row, horizontalLayout_5, and the band columns after them.
template <class Ui, const formbuild::RowLook &cutLook>
formbuild::EqSectionNames<Ui, Band<Ui>, OutputBandCount> eqPanel(const Band<Ui> (&bands)[OutputBandCount])
{
    return {OUTPUTFORM_M(horizontalLayout_5), OUTPUTFORM_M(horizontalLayout_4), OUTPUTFORM_M(label_T_EQ),
            cutRows<Ui, cutLook>, {}, OUTPUTFORM_M(verticalLayout_12), bandCaptions<Ui>, bands};
}

// The panel's look; frameMaximum and headingMaximum differ by form, qHint
// sets the Q boxes' size increment and base size.
formbuild::EqSectionLook eqPanelLook(const QSize &frameMaximum, const QSize &headingMaximum, bool qHint);

template <class Ui>
inline const Member<Ui, QLabel> compressorCaptions[formbuild::DynamicsRowCount] = {
    OUTPUTFORM_M(label_T_ATTACK), OUTPUTFORM_M(label_T_RELEASE), OUTPUTFORM_M(label_T_LIMIT),
    OUTPUTFORM_M(label_T_RATIO)};

// The compressor panel of the main and group output forms; rows: its four
// value rows (formbuild::compressorRows over compressorCaptions).
template <class Ui>
formbuild::DynamicsSection<Ui> compressorPanel(const formbuild::SliderLine<Ui> *rows)
{
    return {OUTPUTFORM_M(frame_limiter), OUTPUTFORM_M(verticalLayout_23), OUTPUTFORM_M(horizontalLayout_26),
            OUTPUTFORM_M(label_T_COMP), "压限器", OUTPUTFORM_M(toolButton_comp_sw), &Ui::spacer_comp_head,
            rows, limiterFrameSheet, headingSheet, smallSwitchSheet};
}

// Builds the compressor panel into the panel row.
template <class Ui>
void buildCompressorPanel(Ui &ui, QWidget *content, const formbuild::RowLook &look)
{
    const auto rows = formbuild::compressorRows<Ui>(compressorCaptions<Ui>, &look);
    formbuild::buildDynamicsSection(ui, compressorPanel<Ui>(rows.data()), content, QSize(272, 275));
}

template <class Ui>
void retranslateCompressorPanel(Ui &ui, const char *context)
{
    const auto rows = formbuild::compressorRows<Ui>(compressorCaptions<Ui>, &mainCompressorLook);
    formbuild::retranslateDynamics(ui, compressorPanel<Ui>(rows.data()), context);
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

// Texts of the equaliser panel: caption, switch, both cut rows and their
// type lists, the three row captions and the band columns.
template <class Ui>
void retranslateEqPanel(Ui &ui, const Band<Ui> (&bands)[OutputBandCount], const char *context)
{
    static const char *const captionTexts[3] = {"增益(dB)：", "频率(Hz)：", "Q值："};
    formbuild::retranslateEqSection(ui, eqPanel<Ui, groupCutLook>(bands), captionTexts, context);
}

#undef OUTPUTFORM_M

} // namespace outputform

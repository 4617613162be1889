#pragma once

#include "pages/shared/DetailFormSections.h"
#include "pages/shared/FormBuild.h"

#include <array>

// Name tables that several forms share: their title rules, routing switches,
// first three equaliser bands and compressor rows carry the same object names
// on every form, so one template holds them. Texts are looked up in each
// form's own context, where its catalogue holds them.
namespace formbuild {

// The member of that name on the form class Ui.
#define K47M_M(name) FORM_MEMBER(Ui, name)

// Inside a detail form's namespace: the aliases its name tables use (Ui,
// Member<T>, SliderLine, Band, TextButton) and the shared title rules and
// routing switches under the form's own names.
#define K47M_DETAIL_FORM_TYPES(UiClass)                                                     \
    using Ui = UiClass;                                                                     \
    template <class T>                                                                      \
    using Member = ::formbuild::Member<Ui, T>;                                              \
    using SliderLine = ::formbuild::SliderLine<Ui>;                                         \
    using Band = ::formbuild::Band<Ui>;                                                     \
    using TextButton = ::formbuild::TextButton<Ui>;                                         \
    inline const auto &titleLinesLeft = ::formbuild::titleLinesLeft<Ui>;                    \
    inline const auto &titleLinesRight = ::formbuild::titleLinesRight<Ui>;                  \
    inline const auto &routingButtons = ::formbuild::routingButtons<Ui>;

template <class Ui>
inline const Member<Ui, QFrame> titleLinesLeft[3] = {
    K47M_M(line_3), K47M_M(line_4), K47M_M(line_5)};
template <class Ui>
inline const Member<Ui, QFrame> titleLinesRight[3] = {
    K47M_M(line_6), K47M_M(line_7), K47M_M(line_8)};

// L, R, SUB1-SUB8 in switch-id order.
template <class Ui>
inline const TextButton<Ui> routingButtons[10] = {
    {K47M_M(toolButton_to_L), "L"},       {K47M_M(toolButton_to_R), "R"},
    {K47M_M(toolButton_to_SUB1), "SUB1"}, {K47M_M(toolButton_to_SUB2), "SUB2"},
    {K47M_M(toolButton_to_SUB3), "SUB3"}, {K47M_M(toolButton_to_SUB4), "SUB4"},
    {K47M_M(toolButton_to_SUB5), "SUB5"}, {K47M_M(toolButton_to_SUB6), "SUB6"},
    {K47M_M(toolButton_to_SUB7), "SUB7"}, {K47M_M(toolButton_to_SUB8), "SUB8"},
};

// Band 1 with its peak and low-shelf buttons in the sheets given. Built by a
// call, so that a form's band table may copy it while it is initialised.
template <class Ui>
Band<Ui> firstBand(Sheet peakSheet, Sheet shelfSheet, bool qEmptySheet = false)
{
    return {K47M_M(frame_EQ1), K47M_M(horizontalLayout_17), K47M_M(verticalLayout_7), K47M_M(label_18), "1",
            &Ui::spacer_EQ1_top, K47M_M(lineEdit_EQ_DB1), K47M_M(lineEdit_EQ_Freq1),
            K47M_M(doubleSpinBox_Q1), K47M_M(horizontalSlider_DB1),
            {K47M_M(horizontalLayout_7), &Ui::spacer_pass1_left, K47M_M(toolButton_pass1),
             &Ui::spacer_pass1_right, "P", peakSheet},
            {K47M_M(horizontalLayout_4), &Ui::spacer_ls1_left, K47M_M(toolButton_ls1),
             &Ui::spacer_ls1_right, "LS", shelfSheet},
            qEmptySheet};
}

template <class Ui>
Band<Ui> secondBand()
{
    return {K47M_M(frame_EQ2), K47M_M(horizontalLayout_5), K47M_M(verticalLayout_8), K47M_M(label_19), "2",
            &Ui::spacer_EQ2_top, K47M_M(lineEdit_EQ_DB2), K47M_M(lineEdit_EQ_Freq2),
            K47M_M(doubleSpinBox_Q2), K47M_M(horizontalSlider_DB2)};
}

template <class Ui>
Band<Ui> thirdBand()
{
    return {K47M_M(frame_EQ3), K47M_M(horizontalLayout_6), K47M_M(verticalLayout_9), K47M_M(label_20), "3",
            &Ui::spacer_EQ3_top, K47M_M(lineEdit_EQ_DB3), K47M_M(lineEdit_EQ_Freq3),
            K47M_M(doubleSpinBox_Q3), K47M_M(horizontalSlider_DB3)};
}

// Band 4: its frame, spacers and shape buttons carry the number 5, its
// entries 4; the forms name its layouts and number label each their own way.
template <class Ui>
Band<Ui> fourthBand(const Member<Ui, QHBoxLayout> &frameLayout, const Member<Ui, QVBoxLayout> &column,
                    const Member<Ui, QLabel> &number, const Member<Ui, QHBoxLayout> &peakRow,
                    const Member<Ui, QHBoxLayout> &shelfRow, Sheet peakSheet, Sheet shelfSheet)
{
    return {K47M_M(frame_EQ5), frameLayout, column, number, "4",
            &Ui::spacer_EQ5_top, K47M_M(lineEdit_EQ_DB4), K47M_M(lineEdit_EQ_Freq4),
            K47M_M(doubleSpinBox_Q4), K47M_M(horizontalSlider_DB4),
            {peakRow, &Ui::spacer_pass5_left, K47M_M(toolButton_pass5), &Ui::spacer_pass5_right, "P",
             peakSheet},
            {shelfRow, &Ui::spacer_ls5_left, K47M_M(toolButton_ls5), &Ui::spacer_ls5_right, "HS",
             shelfSheet}};
}

// The attack, release, threshold and ratio rows of a compressor section
// whose value labels and sliders carry the plain names (label_Start_time,
// ...); captions: the form's caption labels in that order.
template <class Ui>
std::array<SliderLine<Ui>, DynamicsRowCount>
compressorRows(const Member<Ui, QLabel> (&captions)[DynamicsRowCount], const RowLook *look)
{
    return {{
        {K47M_M(verticalLayout_19), K47M_M(horizontalLayout_13), captions[0], "启动时间：",
         K47M_M(label_Start_time), "100Hz", K47M_M(horizontalSlider_Start_time), attackUpTo(127), look},
        {K47M_M(verticalLayout_20), K47M_M(horizontalLayout_14), captions[1], "释放时间：",
         K47M_M(label_release), "100Hz", K47M_M(horizontalSlider_release), upTo(127), look},
        {K47M_M(verticalLayout_21), K47M_M(horizontalLayout_15), captions[2], "阀值：",
         K47M_M(label_Limiter), "100Hz", K47M_M(horizontalSlider_Limiter), upTo(56), look},
        {K47M_M(verticalLayout_22), K47M_M(horizontalLayout_16), captions[3], "比率：",
         K47M_M(label_ratio), "100Hz", K47M_M(horizontalSlider_ratio), upTo(100), look},
    }};
}

#undef K47M_M

} // namespace formbuild

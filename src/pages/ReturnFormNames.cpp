/*
 * Describes the return page's form as constant tables: which widget members belong together, their
 * texts, and the sizes and sheets they use. Each entry points to a member of the form rather than
 * to a widget, so the tables exist before any form does. Position matters throughout, because
 * related tables are matched by index. Among the four bands only the outer two fill in shape
 * buttons, P with LS for the first and P with HS for the fourth; the middle two leave those fields
 * at their defaults.
 */
#include "pages/ReturnFormNames.h"

namespace ReturnForm {

#define M(name) FORM_MEMBER(Ui_Return, name)
// Marks the text for the translation tools under the context Return but leaves it untranslated, so
// whoever shows it must translate it with that same context.
#define TR(text) QT_TRANSLATE_NOOP("Return", text)

using formbuild::RowLook;
using formbuild::upTo;
using formsheet::Sheet;

namespace {
// A default QSize is invalid, with -1 on both sides, which tells it apart from a real size of 0.
const QSize Unset;

// Fields: outer spacing; caption min, max; value min, max, centred; slider
// min, max; label and slider sheets; wheel focus (the cut sliders keep
// the slider's own).
const RowLook cutLook{1, QSize(40, 0), QSize(40, 20), Unset, Unset, false,
                      QSize(225, 20), QSize(225, 20), Sheet::ValueLabel, Sheet::ReturnHorizontalFader, false};
} // namespace

// Left and right lines share an index: entry 0 pairs line_3 with line_6.
const Member<QFrame> titleLinesLeft[3] = {M(line_3), M(line_4), M(line_5)};
const Member<QFrame> titleLinesRight[3] = {M(line_6), M(line_7), M(line_8)};

// Left, right, then the groups, so SUB1 is entry 2 and SUB8 entry 9.
const TextButton routingButtons[10] = {
    {M(toolButton_to_L), TR("L")},       {M(toolButton_to_R), TR("R")},
    {M(toolButton_to_SUB1), TR("SUB1")}, {M(toolButton_to_SUB2), TR("SUB2")},
    {M(toolButton_to_SUB3), TR("SUB3")}, {M(toolButton_to_SUB4), TR("SUB4")},
    {M(toolButton_to_SUB5), TR("SUB5")}, {M(toolButton_to_SUB6), TR("SUB6")},
    {M(toolButton_to_SUB7), TR("SUB7")}, {M(toolButton_to_SUB8), TR("SUB8")},
};

// Low cut first, then high cut. Both rows point to the same cutLook, so a change there alters
// both.
const ValueRow cutRows[2] = {
    {M(verticalLayout_16), M(horizontalLayout_21), M(label_HPF_T), TR("高通："),
     M(label_LCut), TR("100Hz"), M(horizontalSlider_LCut), upTo(1000, 0), &cutLook,
     M(comboBox_L), false},
    {M(verticalLayout_17), M(horizontalLayout_22), M(label_LPF_T), TR("低通："),
     M(label_HCut), TR("100Hz"), M(horizontalSlider_HCut), upTo(1000, 0), &cutLook,
     M(comboBox_H), false, {}, nullptr, QMargins(-1, -1, -1, 0)},
};

// Gain, frequency, Q: keep this order in step with the texts below.
const Member<QLabel> bandCaptions[3] = {M(label_GAIN_T), M(label_FREQ_T), M(label_Q_T)};
// The brackets are full-width, so these are different translation keys from the equaliser captions
// in OutputFormParts.cpp.
const char *const bandCaptionTexts[3] = {TR("增益（dB）："), TR("频率（Hz）："), TR("Q值：")};

// The fourth band's frame and shape buttons carry the number 5, its
// number label is label_22.
const Band bands[4] = {
    {M(frame_EQ1), M(horizontalLayout_17), M(verticalLayout_7), M(label_18), TR("1"),
     &Ui::spacer_EQ1_top, M(lineEdit_EQ_DB1), M(lineEdit_EQ_Freq1), M(doubleSpinBox_Q1),
     M(horizontalSlider_DB1),
     {M(horizontalLayout_7), &Ui::spacer_pass1_left, M(toolButton_pass1), &Ui::spacer_pass1_right,
      TR("P"), Sheet::ReturnPButton},
     {M(horizontalLayout_4), &Ui::spacer_ls1_left, M(toolButton_ls1), &Ui::spacer_ls1_right,
      TR("LS"), Sheet::ReturnShelfButton}},
    {M(frame_EQ2), M(horizontalLayout_5), M(verticalLayout_8), M(label_19), TR("2"),
     &Ui::spacer_EQ2_top, M(lineEdit_EQ_DB2), M(lineEdit_EQ_Freq2), M(doubleSpinBox_Q2),
     M(horizontalSlider_DB2)},
    {M(frame_EQ3), M(horizontalLayout_6), M(verticalLayout_9), M(label_20), TR("3"),
     &Ui::spacer_EQ3_top, M(lineEdit_EQ_DB3), M(lineEdit_EQ_Freq3), M(doubleSpinBox_Q3),
     M(horizontalSlider_DB3)},
    {M(frame_EQ5), M(horizontalLayout_25), M(verticalLayout_12), M(label_22), TR("4"),
     &Ui::spacer_EQ5_top, M(lineEdit_EQ_DB4), M(lineEdit_EQ_Freq4), M(doubleSpinBox_Q4),
     M(horizontalSlider_DB4),
     {M(horizontalLayout_28), &Ui::spacer_pass5_left, M(toolButton_pass5), &Ui::spacer_pass5_right,
      TR("P"), Sheet::ReturnPButton},
     {M(horizontalLayout_29), &Ui::spacer_ls5_left, M(toolButton_ls5), &Ui::spacer_ls5_right,
      TR("HS"), Sheet::ReturnShelfButton}},
};

#undef M
#undef TR

} // namespace ReturnForm

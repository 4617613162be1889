/*
 * Describes the digital input form as data: each table entry pairs form members and their object
 * names with texts, slider ranges and a shared look. A builder can walk the tables instead of
 * creating every widget by hand. Trailing fields left out of an entry take their defaults, which
 * is why only the first and fourth bands have shape buttons. The entries hold QStrings and are
 * filled at program start, so a static initialiser in another source file must not read them.
 */
#include "pages/DigitalViewFormNames.h"

namespace DigitalViewForm {

// One spelling gives both the member pointer and the object name, so a misspelt member fails to
// compile. Renaming a form member also renames the object, and setSheet builds style sheets from
// that name.
#define M(name) FORM_MEMBER(Ui_DigitalView, name)
// Only marks the text for the translation catalogue and leaves the literal as it is. Whoever shows
// it has to translate it then, in the context "DigitalView".
#define TR(text) QT_TRANSLATE_NOOP("DigitalView", text)

using formbuild::RowLook;
using formbuild::Unlimited;
using formbuild::attackUpTo;
using formbuild::upTo;
using formsheet::Sheet;

namespace {
// A default QSize is -1 by -1 and so invalid, which setSizes takes as "leave this limit alone". A
// size of 0 by 0 would be applied as a real limit.
const QSize Unset;
const QSizePolicy::Policy Preferred = QSizePolicy::Preferred;

// Fields: outer spacing; caption min, max; value min, max, centred; slider
// min, max; label and slider sheets; wheel focus.
const RowLook panLook{0, Unset, Unset, QSize(50, 15), QSize(2000, 15), true,
                      QSize(150, 0), QSize(208, Unlimited), Sheet::GreyPanLabel, Sheet::PanSlider, true};
// The cut sliders carry the slider rules themselves and keep the default focus.
const RowLook cutLook{1, QSize(40, 0), QSize(40, 20), Unset, Unset, false,
                      QSize(225, 20), QSize(225, 20), Sheet::ValueLabel, Sheet::HorizontalSlider, false};
// Equal minimum and maximum pin the slider at 250 by 20, while the value label may grow from 20 to
// 110 wide. Sheet::None makes setSheet leave a widget's style untouched.
const RowLook sendLook{0, QSize(80, 0), QSize(80, 20), QSize(20, 20), QSize(110, 20), false,
                       QSize(250, 20), QSize(250, 20), Sheet::ValueLabel, Sheet::None, true};
// Unlike the send rows, the slider may stretch from 250 to 300 and the value label takes whatever
// width is left.
const RowLook compressorLook{1, QSize(80, 0), QSize(80, 20), QSize(0, 20), QSize(Unlimited, 20), false,
                             QSize(250, 20), QSize(300, 20), Sheet::ValueLabel, Sheet::None, true};
} // namespace

// The index is not the number in the name: entry 0 is line_3 on the left and line_6 on the right.
const Member<QFrame> titleLinesLeft[3] = {M(line_3), M(line_4), M(line_5)};
const Member<QFrame> titleLinesRight[3] = {M(line_6), M(line_7), M(line_8)};

// L and R come first, then the groups, the same order as the switch ids setSynchronized works out.
// A group echo with sub 2 gives 2 + 2 = 4, and entry 4 is SUB3, so the order must be kept.
const TextButton routingButtons[10] = {
    {M(toolButton_to_L), TR("L")},       {M(toolButton_to_R), TR("R")},
    {M(toolButton_to_SUB1), TR("SUB1")}, {M(toolButton_to_SUB2), TR("SUB2")},
    {M(toolButton_to_SUB3), TR("SUB3")}, {M(toolButton_to_SUB4), TR("SUB4")},
    {M(toolButton_to_SUB5), TR("SUB5")}, {M(toolButton_to_SUB6), TR("SUB6")},
    {M(toolButton_to_SUB7), TR("SUB7")}, {M(toolButton_to_SUB8), TR("SUB8")},
};

// The pan block stands in the bar under the title.
const ValueRow panRow = {M(verticalLayout_11), M(horizontalLayout_27), {}, nullptr,
                         M(label_PAN), TR("L"), M(horizontalSlider_Pan), upTo(200, 50), &panLook};

// The names cross over: the high-pass filter uses the L widgets because it cuts the lows, and the
// low-pass filter uses the H widgets. Row 0 is the high-pass, row 1 the low-pass.
const ValueRow cutRows[2] = {
    {M(verticalLayout_16), M(horizontalLayout_21), M(label_HPF_T), TR("高通："),
     M(label_LCut), TR("100Hz"), M(horizontalSlider_LCut), upTo(1000), &cutLook,
     M(comboBox_L), true},
    {M(verticalLayout_17), M(horizontalLayout_22), M(label_LPF_T), TR("低通："),
     M(label_HCut), TR("100Hz"), M(horizontalSlider_HCut), upTo(1000), &cutLook,
     M(comboBox_H), false, {}, nullptr, QMargins(-1, -1, -1, 0)},
};

// Paired by index with bandCaptionTexts: 0 gain, 1 frequency, 2 Q. Reordering one array means
// reordering the other.
const Member<QLabel> bandCaptions[3] = {M(label_GAIN_T), M(label_FREQ_T), M(label_Q_T)};
const char *const bandCaptionTexts[3] = {TR("增益（dB）："), TR("频率（Hz）："), TR("Q值：")};

// The fourth band's frame and shape buttons carry the number 5, its
// number label is label_22.
const Band bands[4] = {
    {M(frame_EQ1), M(horizontalLayout_17), M(verticalLayout_7), M(label_18), TR("1"),
     &Ui::spacer_EQ1_top, M(lineEdit_EQ_DB1), M(lineEdit_EQ_Freq1), M(doubleSpinBox_Q1),
     M(horizontalSlider_DB1),
     {M(horizontalLayout_7), &Ui::spacer_pass1_left, M(toolButton_pass1), &Ui::spacer_pass1_right,
      TR("P"), Sheet::GreenButton},
     {M(horizontalLayout_4), &Ui::spacer_ls1_left, M(toolButton_ls1), &Ui::spacer_ls1_right,
      TR("LS"), Sheet::GreyButton}},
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
      TR("P"), Sheet::GreenButton},
     {M(horizontalLayout_29), &Ui::spacer_ls5_left, M(toolButton_ls5), &Ui::spacer_ls5_right,
      TR("HS"), Sheet::GreyButton}},
};

// Pre and post stand the other way round than on the stereo form.
const ValueRow sendRows[2] = {
    {M(verticalLayout_50), M(horizontalLayout_53), M(label_AUX1_T), TR("辅助1："),
     M(label_AUX1_VOL), TR("100Hz"), M(horizontalSlider_AUX1_VOL_SEND), upTo(250), &sendLook,
     {}, false, M(toolButton_auxiliary_Fader1), TR("推子前"), QMargins(-1, -1, 0, -1),
     {Preferred, Preferred}, true},
    {M(verticalLayout_51), M(horizontalLayout_54), M(label_AUX2_T), TR("辅助2："),
     M(label_AUX2_VOL), TR("100Hz"), M(horizontalSlider_AUX2_VOL_SEND), upTo(250), &sendLook,
     {}, false, M(toolButton_auxiliary_Fader2), TR("推子后"), QMargins(-2, -2, -2, -2),
     {Preferred, Preferred}, true},
};

// Attack, release, threshold, ratio; the threshold row's widgets are named Limit and Limiter. With
// the size fixed by CompressorRowCount, an extra row fails to compile, but a missing one compiles
// and leaves an entry with null member pointers.
const ValueRow compressorRows[CompressorRowCount] = {
    {M(verticalLayout_19), M(horizontalLayout_13), M(label_Attack_T), TR("启动时间："),
     M(label_Start_time), TR("100Hz"), M(horizontalSlider_Start_time), attackUpTo(127), &compressorLook},
    {M(verticalLayout_20), M(horizontalLayout_14), M(label_Release_T), TR("释放时间："),
     M(label_release), TR("100Hz"), M(horizontalSlider_release), upTo(127), &compressorLook},
    {M(verticalLayout_21), M(horizontalLayout_15), M(label_Limit_T), TR("阀值："),
     M(label_Limiter), TR("100Hz"), M(horizontalSlider_Limiter), upTo(56), &compressorLook},
    {M(verticalLayout_22), M(horizontalLayout_16), M(label_Ratio_T), TR("比率："),
     M(label_ratio), TR("100Hz"), M(horizontalSlider_ratio), upTo(100), &compressorLook},
};

#undef M
#undef TR

} // namespace DigitalViewForm

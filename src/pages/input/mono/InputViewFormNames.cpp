/*
 * Describes the mono input page's form as constant tables: which layouts, labels, sliders and
 * buttons make up each row, with their source texts, slider ranges and looks. Nothing is built
 * here; the tables hold member names and values for code that creates the widgets. Each row points
 * to a shared look, and the section tables at the end gather the rows into the gate, compressor
 * and equaliser. Entries are positional, so a field that a row does not need still has to be
 * filled when a later one is given.
 */
#include "pages/input/mono/InputViewFormNames.h"

#include <QtGlobal>
#include <QWidget>

namespace InputViewForm {

// M and TR are shorthand for the tables below and are undefined again at the end, so that such
// short names do not leak.
#define M INPUTVIEW_MEMBER
// Only marks the text for the translation tools and leaves the source string in the table. The
// lookup at run time must use the same "InputView" context to find it.
#define TR(text) QT_TRANSLATE_NOOP("InputView", text)

namespace {
using formbuild::Unlimited;
// A default QSize is -1 by -1, which Qt counts as invalid; the looks use it where they give no
// size.
const QSize Unset;
} // namespace

namespace {
// Fields: outer spacing; caption min, max; value min, max, centred; slider
// min, max; label and slider sheets; wheel focus; cut-type box empty sheet.
const RowLook channelLook{1, Unset, QSize(40, 20), QSize(0, 20), QSize(Unlimited, 20), false,
                          QSize(200, 20), QSize(300, 20), Sheet::ValueLabel, Sheet::HorizontalSlider, true};
// Both caption sizes are unset because the pan row has no caption, and its value label is the one
// centred among these looks.
const RowLook panLook{0, Unset, Unset, QSize(50, 20), QSize(2000, 20), true,
                      QSize(200, 0), QSize(Unlimited, Unlimited), Sheet::PanLabel, Sheet::PanSlider, true};
// The last flag, for the cut-type box, is given here alone, since only the cut rows have such a
// box.
const RowLook cutLook{1, QSize(40, 0), QSize(40, 20), Unset, Unset, false,
                      QSize(225, 20), QSize(225, 20), Sheet::ValueLabel, Sheet::HorizontalSlider, true, true};
const RowLook fxLook{1, QSize(80, 0), QSize(80, 20), QSize(20, 20), QSize(160, 20), false,
                     QSize(210, 20), QSize(210, 20), Sheet::ValueLabel, Sheet::Empty, true};
// Differs from fxLook just in the value label's greatest width, 110 instead of 160; the auxiliary
// rows also carry a fader button.
const RowLook auxLook{1, QSize(80, 0), QSize(80, 20), QSize(20, 20), QSize(110, 20), false,
                      QSize(210, 20), QSize(210, 20), Sheet::ValueLabel, Sheet::Empty, true};
// Shared by the gate and compressor rows, so a change here alters both panels. The rows keep its
// address, which is why the looks are objects at namespace scope.
const RowLook dynamicsLook{1, QSize(80, 0), QSize(80, 20), QSize(0, 20), QSize(Unlimited, 20), false,
                           QSize(250, 20), QSize(300, 20), Sheet::Empty, Sheet::Empty, true};

using formbuild::attackUpTo;
using formbuild::upTo;
using formbuild::zeroTo;

// The caption labels without a number belong to the gate, those ending in _2 to the compressor.
// Attack goes through attackUpTo and release through upTo, both with 127.
const SliderLine gateRows[DynamicsRowCount] = {
    {M(verticalLayout_27), M(horizontalLayout_30), M(label_T_ATTACK), TR("启动时间："),
     M(label_Start_time_Gate), TR("100Hz"), M(horizontalSlider_Start_time_Gate), attackUpTo(127), &dynamicsLook},
    {M(verticalLayout_28), M(horizontalLayout_31), M(label_T_RELEASE), TR("释放时间："),
     M(label_release_Gate), TR("100Hz"), M(horizontalSlider_release_Gate), upTo(127), &dynamicsLook},
    {M(verticalLayout_29), M(horizontalLayout_32), M(label_T_LIMIT), TR("阀值："),
     M(label_Limiter_Gate), TR("100Hz"), M(horizontalSlider_Limiter_Gate), zeroTo(32), &dynamicsLook},
    {M(verticalLayout_30), M(horizontalLayout_33), M(label_T_HOLD), TR("保持时间："),
     M(label_Hold), TR("100Hz"), M(horizontalSlider_Hold), upTo(127), &dynamicsLook},
};

// The value labels end in _Comp but the sliders have no suffix, whereas the gate marks both kinds
// with _Gate except on its hold row. The threshold is given 56 here against the gate's 32, and the
// fourth row is the ratio in place of the hold time.
const SliderLine compressorRows[DynamicsRowCount] = {
    {M(verticalLayout_19), M(horizontalLayout_13), M(label_T_ATTACK_2), TR("启动时间："),
     M(label_Start_time_Comp), TR("100Hz"), M(horizontalSlider_Start_time), attackUpTo(127), &dynamicsLook},
    {M(verticalLayout_20), M(horizontalLayout_14), M(label_T_RELEASE_2), TR("释放时间："),
     M(label_release_Comp), TR("100Hz"), M(horizontalSlider_release), upTo(127), &dynamicsLook},
    {M(verticalLayout_21), M(horizontalLayout_15), M(label_T_LIMIT_2), TR("阀值："),
     M(label_Limiter_Comp), TR("100Hz"), M(horizontalSlider_Limiter), zeroTo(56), &dynamicsLook},
    {M(verticalLayout_22), M(horizontalLayout_16), M(label_T_RATIO), TR("比率："),
     M(label_ratio_Comp), TR("100Hz"), M(horizontalSlider_ratio), upTo(100), &dynamicsLook},
};
} // namespace

// The gain caption is label_T_GAIN_2; label_T_GAIN without the number is the equaliser's band
// caption, so the two are easily swapped.
const SliderLine channelRows[3] = {
    {M(verticalLayout), M(horizontalLayout), M(label_T_GAIN_2), TR("增益："),
     M(label_Gain), TR("100dB"), M(horizontalSlider_Gain), upTo(73), &channelLook},
    {M(verticalLayout_5), M(horizontalLayout_9), M(label_T_Delay), TR("延时："),
     M(label_Delay), TR("100dB"), M(horizontalSlider_Delay), upTo(100), &channelLook},
    // The pan row has no caption; its value label stands alone.
    {M(verticalLayout_11), M(horizontalLayout_27), {}, nullptr,
     M(label_PAN), nullptr, M(horizontalSlider_Pan), upTo(200, 50), &panLook},
};

// The names cross over: a high-pass filter removes the lows, so its row holds label_LCut and
// comboBox_L, and the low-pass row holds label_HCut and comboBox_H.
const SliderLine cutRows[2] = {
    {M(verticalLayout_16), M(horizontalLayout_21), M(label_T_HPF), TR("高通："),
     M(label_LCut), TR("100Hz"), M(horizontalSlider_LCut), zeroTo(1000, 0), &cutLook,
     M(comboBox_L), true},
    {M(verticalLayout_17), M(horizontalLayout_22), M(label_T_LPF), TR("低通："),
     M(label_HCut), TR("100Hz"), M(horizontalSlider_HCut), zeroTo(1000), &cutLook,
     M(comboBox_H), false, {}, nullptr, QMargins(-1, -1, -1, 0)},
};

// In the order gain, frequency, Q. The entries hold labels only, so any list of texts paired with
// them by index must keep this order.
const Member<QLabel> bandCaptions[3] = {M(label_T_GAIN), M(label_T_FREQ), M(label_T_Q)};

// The fourth band's frame and shape buttons carry the number 5.
const Band bands[4] = {
    formbuild::firstBand<Ui_InputView>(Sheet::GreenButton, Sheet::GreyButton, /*qEmptySheet*/ true),
    formbuild::secondBand<Ui_InputView>(),
    formbuild::thirdBand<Ui_InputView>(),
    formbuild::fourthBand<Ui_InputView>(M(horizontalLayout_34), M(verticalLayout_13), M(label_26),
                                    M(horizontalLayout_35), M(horizontalLayout_36), Sheet::GreenButton,
                                    Sheet::GreyButton),
};

// The first effect send's value label has no digit.
const SliderLine fxSendRows[4] = {
    {M(verticalLayout_37), M(horizontalLayout_39), M(label_T_Fx1), TR("效果1："),
     M(label_EFF_VOL_SEND), TR("100Hz"), M(horizontalSlider_EFF1_VOL_SEND), upTo(250), &fxLook},
    {M(verticalLayout_38), M(horizontalLayout_40), M(label_T_Fx2), TR("效果2："),
     M(label_EFF2_VOL_SEND), TR("100Hz"), M(horizontalSlider_EFF2_VOL_SEND), upTo(250), &fxLook},
    {M(verticalLayout_46), M(horizontalLayout_47), M(label_T_Fx3), TR("效果3："),
     M(label_EFF3_VOL_SEND), TR("100Hz"), M(horizontalSlider_EFF3_VOL_SEND), upTo(250), &fxLook},
    {M(verticalLayout_47), M(horizontalLayout_48), M(label_T_Fx4), TR("效果4："),
     M(label_EFF4_VOL_SEND), TR("100Hz"), M(horizontalSlider_EFF4_VOL_SEND), upTo(250), &fxLook},
};

// The empty member and false fill the cut-type box's places, which these rows do not use, so that
// the fader button and its text land in their own fields. The first button starts with the
// pre-fader text and the second with the post-fader one.
const SliderLine auxSendRows[2] = {
    {M(verticalLayout_39), M(horizontalLayout_41), M(label_T_AUX1), TR("辅助1："),
     M(label_AUX1_VOL), TR("100Hz"), M(horizontalSlider_AUX1_VOL_SEND), upTo(250), &auxLook,
     {}, false, M(toolButton_auxiliary_Fader1), TR("推子前")},
    {M(verticalLayout_40), M(horizontalLayout_42), M(label_T_AUX2), TR("辅助2："),
     M(label_AUX2_VOL), TR("100Hz"), M(horizontalSlider_AUX2_VOL_SEND), upTo(250), &auxLook,
     {}, false, M(toolButton_auxiliary_Fader2), TR("推子后")},
};

// gateRows and compressorRows are private to this source file, so other code reaches them through
// these entries, gate first.
const DynamicsPanel dynamicsPanels[2] = {
    {M(frame_Gate), M(verticalLayout_26), M(horizontalLayout_29), M(label_T_GATE), TR("噪声门"),
     M(toolButton_gate_sw), &Ui_InputView::spacer_gate_head, gateRows},
    {M(frame_limiter), M(verticalLayout_23), M(horizontalLayout_26), M(label_T_COMP), TR("压限器"),
     M(toolButton_comp_sw), &Ui_InputView::spacer_comp_head, compressorRows},
};

// Stands below the tables it refers to, because objects in one source file are initialised in the
// order they are defined.
const formbuild::EqSectionNames<Ui_InputView> eqSection{M(horizontalLayout_28), M(horizontalLayout_3), M(label_T_EQ),
                                                        cutRows, M(horizontalLayout_23), M(verticalLayout_14),
                                                        bandCaptions, bands};

#undef M
#undef TR

} // namespace InputViewForm

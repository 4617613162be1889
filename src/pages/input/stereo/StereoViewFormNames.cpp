/*
 * Holds the constant tables from which the stereo page is built and translated. A SliderLine row
 * ties together the members of one control line, its source texts, its slider range and a pointer
 * to a shared RowLook; the section tables then refer to whole groups of rows. The form builder
 * walks these tables to create the widgets, and retranslateUi walks the same tables to set the
 * texts, so an edit to a row reaches both.
 */
#include "pages/input/stereo/StereoViewFormNames.h"

namespace StereoViewForm {

#define M(name) FORM_MEMBER(Ui_StereoView, name)
// Only marks the text for extraction and leaves the untranslated string in the table. The lookup
// happens in retranslateUi, whose context must have the same name or the source text is shown.
#define TR(text) QT_TRANSLATE_NOOP("StereoView", text)

using formbuild::RowLook;
using formbuild::Unlimited;
using formbuild::attackUpTo;
using formbuild::upTo;
using formsheet::Sheet;

namespace {
// A default QSize is invalid (-1 by -1), which lets a look leave a limit open; QSize(40, 0) in
// contrast sets a width and no height.
const QSize Unset;

// Fields: outer spacing; caption min, max; value min, max, centred; slider
// min, max; label and slider sheets; wheel focus.
const RowLook gainLook{1, Unset, QSize(40, 20), QSize(0, 20), QSize(Unlimited, 20), false,
                       QSize(200, 20), QSize(300, 20), Sheet::None, Sheet::HorizontalSlider, true};
// The caption sizes stay unset because the pan row has no caption. This is the one look with a
// centred value.
const RowLook panLook{0, Unset, Unset, QSize(50, 20), QSize(2000, 20), true,
                      QSize(200, 0), Unset, Sheet::PlainPanLabel, Sheet::PanSlider, true};
// Equal minimum and maximum fix the slider at 225 pixels, whereas gainLook lets it grow from 200
// to 300.
const RowLook cutLook{1, QSize(40, 0), QSize(40, 20), Unset, Unset, false,
                      QSize(225, 20), QSize(225, 20), Sheet::None, Sheet::None, true};
const RowLook sendLook{0, QSize(80, 0), QSize(80, 20), QSize(20, 20), QSize(110, 20), false,
                       QSize(250, 20), QSize(250, 20), Sheet::ValueLabel, Sheet::None, true};
// Shared by the gate and compressor rows, so a change here alters both sections.
const RowLook dynamicsLook{1, QSize(80, 0), QSize(80, 20), QSize(0, 20), QSize(Unlimited, 20), false,
                           QSize(250, 20), QSize(300, 20), Sheet::None, Sheet::None, true};

// DynamicsSection receives just a pointer to the first row, so the length is not carried along;
// both dynamics tables must hold DynamicsRowCount rows.
const SliderLine gateRows[DynamicsRowCount] = {
    {M(verticalLayout_34), M(horizontalLayout_32), M(label_T_ATTACK_2), TR("启动时间："),
     M(label_Start_time_Gate), TR("100Hz"), M(horizontalSlider_Start_time_Gate), attackUpTo(127), &dynamicsLook},
    {M(verticalLayout_36), M(horizontalLayout_36), M(label_T_RELEASE_2), TR("释放时间："),
     M(label_release_Gate), TR("100Hz"), M(horizontalSlider_release_Gate), upTo(127), &dynamicsLook},
    {M(verticalLayout_37), M(horizontalLayout_38), M(label_T_LIMIT_2), TR("阀值："),
     M(label_Limiter_Gate), TR("100Hz"), M(horizontalSlider_Limiter_Gate), upTo(32), &dynamicsLook},
    {M(verticalLayout_38), M(horizontalLayout_39), M(label_T_HOLD), TR("保持时间："),
     M(label_Hold), TR("100Hz"), M(horizontalSlider_Hold), upTo(127), &dynamicsLook},
};

const std::array<SliderLine, DynamicsRowCount> compressorRows = formbuild::compressorRows<Ui>(
    {M(label_T_ATTACK), M(label_T_RELEASE), M(label_T_LIMIT), M(label_T_RATIO)}, &dynamicsLook);
} // namespace

const SliderLine inputRows[2] = {
    {M(verticalLayout), M(horizontalLayout), M(label_T_GAIN_2), TR("增益："),
     M(label_Gain), TR("100dB"), M(horizontalSlider_Gain), upTo(63), &gainLook},
    // The pan row has no caption; its value label stands alone.
    {M(verticalLayout_11), M(horizontalLayout_27), {}, nullptr,
     M(label_PAN), TR("L"), M(horizontalSlider_Pan), upTo(200, 50), &panLook},
};

// Fields are filled by position. The second row writes out an empty button and a null button text
// merely to reach the margins behind them; the first row stops early and takes the defaults for
// the rest.
const SliderLine cutRows[2] = {
    {M(verticalLayout_16), M(horizontalLayout_21), M(label_T_HPF), TR("高通："),
     M(label_LCut), TR("100Hz"), M(horizontalSlider_LCut), upTo(1000), &cutLook,
     M(comboBox_L), true},
    {M(verticalLayout_17), M(horizontalLayout_22), M(label_T_LPF), TR("低通："),
     M(label_HCut), TR("100Hz"), M(horizontalSlider_HCut), upTo(1000), &cutLook,
     M(comboBox_H), false, {}, nullptr, QMargins(-1, -1, -1, 0)},
};

// Captions and texts are parallel arrays: entry 0 is the gain label and the gain text. The labels
// travel inside eqSection but the texts are passed separately, so both must be reordered together.
const Member<QLabel> bandCaptions[3] = {M(label_T_GAIN), M(label_T_FREQ), M(label_T_Q)};
const char *const bandCaptionTexts[3] = {TR("增益（dB）："), TR("频率（Hz）："), TR("Q值：")};

// The fourth band's frame and shape buttons carry the number 5.
const Band bands[4] = {
    formbuild::firstBand<Ui>(Sheet::GreenButton, Sheet::GreyButton),
    formbuild::secondBand<Ui>(),
    formbuild::thirdBand<Ui>(),
    formbuild::fourthBand<Ui>(M(horizontalLayout_40), M(verticalLayout_29), M(label_31),
                          M(horizontalLayout_41), M(horizontalLayout_42), Sheet::GreenButton, Sheet::GreyButton),
};

// The second send slider alone carries its slider's size policy.
const SliderLine sendRows[2] = {
    {M(verticalLayout_4), M(horizontalLayout_46), M(label_T_AUX1), TR("辅助1："),
     M(label_AUX1_VOL), TR("100Hz"), M(horizontalSlider_AUX1_VOL_SEND), upTo(250), &sendLook,
     {}, false, M(toolButton_auxiliary_Fader1), TR("推子后")},
    {M(verticalLayout_5), M(horizontalLayout_45), M(label_T_AUX2), TR("辅助2："),
     M(label_AUX2_VOL), TR("100Hz"), M(horizontalSlider_AUX2_VOL_SEND), upTo(250), &sendLook,
     {}, false, M(toolButton_auxiliary_Fader2), TR("推子前"), QMargins(-2, -2, -2, -2),
     {QSizePolicy::Expanding, QSizePolicy::Fixed}, true},
};

// The form builder goes through this table in order, so the gate is built before the compressor.
const DynamicsSection dynamicsSections[2] = {
    {M(frame_Gate), M(verticalLayout_26), M(horizontalLayout_29), M(label_T_GATE), TR("噪声门"),
     M(toolButton_gate_sw), &Ui::spacer_gate_head, gateRows},
    {M(frame_limiter), M(verticalLayout_23), M(horizontalLayout_26), M(label_T_COMP), TR("压限器"),
     M(toolButton_comp_sw), &Ui::spacer_comp_head, compressorRows.data()},
};

// Carries names only; sizes and sheets come from eqLook in the form builder.
const formbuild::EqSectionNames<Ui> eqSection{M(horizontalLayout_3), M(horizontalLayout_2), M(label_T_EQ), cutRows, M(horizontalLayout_23),
                                              M(verticalLayout_14), bandCaptions, bands};

#undef M
#undef TR

} // namespace StereoViewForm

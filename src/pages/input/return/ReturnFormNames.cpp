#include "pages/input/return/ReturnFormNames.h"

namespace ReturnForm {

#define M(name) FORM_MEMBER(Ui_Return, name)
#define TR(text) QT_TRANSLATE_NOOP("Return", text)

using formbuild::RowLook;
using formbuild::upTo;
using formsheet::Sheet;

namespace {
const QSize Unset;

// Fields: outer spacing; caption min, max; value min, max, centred; slider
// min, max; label and slider sheets; wheel focus (the cut sliders keep
// the slider's own).
const RowLook cutLook{1, QSize(40, 0), QSize(40, 20), Unset, Unset, false,
                      QSize(225, 20), QSize(225, 20), Sheet::ValueLabel, Sheet::ReturnHorizontalFader, false};
} // namespace

const SliderLine cutRows[2] = {
    {M(verticalLayout_16), M(horizontalLayout_21), M(label_HPF_T), TR("高通："),
     M(label_LCut), TR("100Hz"), M(horizontalSlider_LCut), upTo(1000, 0), &cutLook,
     M(comboBox_L), false},
    {M(verticalLayout_17), M(horizontalLayout_22), M(label_LPF_T), TR("低通："),
     M(label_HCut), TR("100Hz"), M(horizontalSlider_HCut), upTo(1000, 0), &cutLook,
     M(comboBox_H), false, {}, nullptr, QMargins(-1, -1, -1, 0)},
};

const Member<QLabel> bandCaptions[3] = {M(label_GAIN_T), M(label_FREQ_T), M(label_Q_T)};
const char *const bandCaptionTexts[3] = {TR("增益（dB）："), TR("频率（Hz）："), TR("Q值：")};

// The fourth band's frame and shape buttons carry the number 5, its
// number label is label_22.
const Band bands[4] = {
    formbuild::firstBand<Ui>(Sheet::ReturnPButton, Sheet::ReturnShelfButton),
    formbuild::secondBand<Ui>(),
    formbuild::thirdBand<Ui>(),
    formbuild::fourthBand<Ui>(M(horizontalLayout_25), M(verticalLayout_12), M(label_22),
                          M(horizontalLayout_28), M(horizontalLayout_29), Sheet::ReturnPButton, Sheet::ReturnShelfButton),
};

const formbuild::EqSectionNames<Ui> eqSection{M(horizontalLayout_3), M(horizontalLayout_2), M(label_EQ_T), cutRows, M(horizontalLayout_23),
                                              M(verticalLayout_14), bandCaptions, bands};

#undef M
#undef TR

} // namespace ReturnForm

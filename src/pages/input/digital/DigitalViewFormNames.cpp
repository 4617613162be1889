#include "pages/input/digital/DigitalViewFormNames.h"

namespace DigitalViewForm {

#define M(name) FORM_MEMBER(Ui_DigitalView, name)
#define TR(text) QT_TRANSLATE_NOOP("DigitalView", text)

using formbuild::RowLook;
using formbuild::Unlimited;
using formbuild::upTo;
using formsheet::Sheet;

namespace {
const QSize Unset;
const QSizePolicy::Policy Preferred = QSizePolicy::Preferred;

// Fields: outer spacing; caption min, max; value min, max, centred; slider
// min, max; label and slider sheets; wheel focus.
const RowLook panLook{0, Unset, Unset, QSize(50, 15), QSize(2000, 15), true,
                      QSize(150, 0), QSize(208, Unlimited), Sheet::GreyPanLabel, Sheet::PanSlider, true};
// The cut sliders carry the slider rules themselves and keep the default focus.
const RowLook cutLook{1, QSize(40, 0), QSize(40, 20), Unset, Unset, false,
                      QSize(225, 20), QSize(225, 20), Sheet::ValueLabel, Sheet::HorizontalSlider, false};
const RowLook sendLook{0, QSize(80, 0), QSize(80, 20), QSize(20, 20), QSize(110, 20), false,
                       QSize(250, 20), QSize(250, 20), Sheet::ValueLabel, Sheet::None, true};
const RowLook compressorLook{1, QSize(80, 0), QSize(80, 20), QSize(0, 20), QSize(Unlimited, 20), false,
                             QSize(250, 20), QSize(300, 20), Sheet::ValueLabel, Sheet::None, true};
} // namespace

// The pan block stands in the bar under the title.
const SliderLine panRow = {M(verticalLayout_11), M(horizontalLayout_27), {}, nullptr,
                         M(label_PAN), TR("L"), M(horizontalSlider_Pan), upTo(200, 50), &panLook};

const SliderLine cutRows[2] = {
    {M(verticalLayout_16), M(horizontalLayout_21), M(label_HPF_T), TR("高通："),
     M(label_LCut), TR("100Hz"), M(horizontalSlider_LCut), upTo(1000), &cutLook,
     M(comboBox_L), true},
    {M(verticalLayout_17), M(horizontalLayout_22), M(label_LPF_T), TR("低通："),
     M(label_HCut), TR("100Hz"), M(horizontalSlider_HCut), upTo(1000), &cutLook,
     M(comboBox_H), false, {}, nullptr, QMargins(-1, -1, -1, 0)},
};

const Member<QLabel> bandCaptions[3] = {M(label_GAIN_T), M(label_FREQ_T), M(label_Q_T)};
const char *const bandCaptionTexts[3] = {TR("增益（dB）："), TR("频率（Hz）："), TR("Q值：")};

// The fourth band's frame and shape buttons carry the number 5, its
// number label is label_22.
const Band bands[4] = {
    formbuild::firstBand<Ui>(Sheet::GreenButton, Sheet::GreyButton),
    formbuild::secondBand<Ui>(),
    formbuild::thirdBand<Ui>(),
    formbuild::fourthBand<Ui>(M(horizontalLayout_25), M(verticalLayout_12), M(label_22),
                          M(horizontalLayout_28), M(horizontalLayout_29), Sheet::GreenButton, Sheet::GreyButton),
};

// Pre and post stand the other way round than on the stereo form.
const SliderLine sendRows[2] = {
    {M(verticalLayout_50), M(horizontalLayout_53), M(label_AUX1_T), TR("辅助1："),
     M(label_AUX1_VOL), TR("100Hz"), M(horizontalSlider_AUX1_VOL_SEND), upTo(250), &sendLook,
     {}, false, M(toolButton_auxiliary_Fader1), TR("推子前"), QMargins(-1, -1, 0, -1),
     {Preferred, Preferred}, true},
    {M(verticalLayout_51), M(horizontalLayout_54), M(label_AUX2_T), TR("辅助2："),
     M(label_AUX2_VOL), TR("100Hz"), M(horizontalSlider_AUX2_VOL_SEND), upTo(250), &sendLook,
     {}, false, M(toolButton_auxiliary_Fader2), TR("推子后"), QMargins(-2, -2, -2, -2),
     {Preferred, Preferred}, true},
};

const std::array<SliderLine, CompressorRowCount> compressorRows = formbuild::compressorRows<Ui>(
    {M(label_Attack_T), M(label_Release_T), M(label_Limit_T), M(label_Ratio_T)}, &compressorLook);

const formbuild::EqSectionNames<Ui> eqSection{M(horizontalLayout_3), M(horizontalLayout_2), M(label_EQ_T), cutRows, M(horizontalLayout_23),
                                              M(verticalLayout_14), bandCaptions, bands};

#undef M
#undef TR

} // namespace DigitalViewForm

#include "pages/output/main/MainOutputViewFormNames.h"

#include <QtGlobal>

namespace MainOutputViewForm {

#define M MAINOUTPUT_MEMBER

const DelayColumn delayColumns[2] = {
    {M(verticalLayout_30), M(horizontalLayout_28), M(label_T_DELAY_L), M(label_Delay_L),
     M(horizontalSlider_Delay_L)},
    {M(verticalLayout_31), M(horizontalLayout_29), M(label_T_DELAY_R), M(label_Delay_R),
     M(horizontalSlider_Delay_R)},
};

const CutRow cutRows[2] = {
    {M(verticalLayout_16), M(horizontalLayout_21), M(label_T_HPF), M(label_LCut), M(comboBox_L),
     M(horizontalSlider_LCut), -1},
    {M(verticalLayout_17), M(horizontalLayout_22), M(label_T_LPF), M(label_HCut), M(comboBox_H),
     M(horizontalSlider_HCut), 0},
};

const Member<QLabel> bandCaptions[3] = {M(label_T_GAIN), M(label_T_FREQ), M(label_T_Q)};

#define MAIN_OUTPUT_COLUMN(n, frame, layout, label)                                          \
    K47M_BAND_COLUMN_MEMBERS(Ui_MainOutputView, n, frame, layout, label)
const BandColumnMembers<Ui_MainOutputView> bandColumns[OutputBandCount] = {
    K47M_OUTPUT_BAND_COLUMNS(MAIN_OUTPUT_COLUMN)};
#undef MAIN_OUTPUT_COLUMN

// The attack slider steps by page only: single step 0, page step 1.
const CompressorRow compressorRows[4] = {
    {M(verticalLayout_19), M(horizontalLayout_13), M(label_T_ATTACK), M(label_Start_time),
     M(horizontalSlider_Start_time), 127, 0, 1},
    {M(verticalLayout_20), M(horizontalLayout_14), M(label_T_RELEASE), M(label_release),
     M(horizontalSlider_release), 127, -1, -1},
    {M(verticalLayout_21), M(horizontalLayout_15), M(label_T_LIMIT), M(label_Limiter),
     M(horizontalSlider_Limiter), 56, -1, -1},
    {M(verticalLayout_22), M(horizontalLayout_16), M(label_T_RATIO), M(label_ratio),
     M(horizontalSlider_ratio), 100, -1, -1},
};

#undef M

} // namespace MainOutputViewForm

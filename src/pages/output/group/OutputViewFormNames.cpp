#include "pages/output/group/OutputViewFormNames.h"

namespace OutputViewForm {

#define M OUTPUTVIEW_MEMBER

const DelayRow delayRows[3] = {
    {M(verticalLayout_34), M(horizontalLayout_30), M(label_T_DELAY_R), "延时:", M(label_Delay_R), "L",
     M(horizontalSlider_Delay_R), 100, 50},
    {M(verticalLayout_30), M(horizontalLayout_28), M(label_T_DELAY), "延时:", M(label_Delay), "R",
     M(horizontalSlider_Delay), 100, 50},
    {M(verticalLayout_31), M(horizontalLayout_29), M(label_T_MF), "移频:", M(label_MF), "R",
     M(horizontalSlider_MF), 5, 5},
};

// The attack slider's single step 0 and page step 1 are the form's own.
const CompressorRow compressorRows[4] = {
    {M(verticalLayout_19), M(horizontalLayout_13), M(label_T_ATTACK), "启动时间：", M(label_Start_time),
     M(horizontalSlider_Start_time), false, 127, 0, 1},
    {M(verticalLayout_20), M(horizontalLayout_14), M(label_T_RELEASE), "释放时间：", M(label_release),
     M(horizontalSlider_release), false, 127, -1, -1},
    {M(verticalLayout_21), M(horizontalLayout_15), M(label_T_LIMIT), "阀值：", M(label_Limiter),
     M(horizontalSlider_Limiter), true, 56, -1, -1},
    {M(verticalLayout_22), M(horizontalLayout_16), M(label_T_RATIO), "比率：", M(label_ratio),
     M(horizontalSlider_ratio), false, 100, -1, -1},
};

#define OUTPUTVIEW_BAND(n, frame, layout, label) K47M_BAND_COLUMN_MEMBERS(Ui_OutputView, n, frame, layout, label)
const BandColumnMembers<Ui_OutputView> bandColumns[OutputBandCount] = {
    K47M_OUTPUT_BAND_COLUMNS(OUTPUTVIEW_BAND)
};

} // namespace OutputViewForm

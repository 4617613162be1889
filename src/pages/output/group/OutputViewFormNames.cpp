/*
 * Lists the group form's delay rows and band columns as member pointers, so the builder and the
 * first texts can loop over them.
 */
#include "pages/output/group/OutputViewFormNames.h"

namespace OutputViewForm {

#define M OUTPUTVIEW_MEMBER

// Rows stand in creation order, right-hand delay first. The last two numbers are maximum and first
// value: the delays start at 50 of 100, the shift row at 5 of 5.
const DelayRow delayRows[3] = {
    {M(verticalLayout_34), M(horizontalLayout_30), M(label_T_DELAY_R), "延时:", M(label_Delay_R), "L",
     M(horizontalSlider_Delay_R), 100, 50},
    {M(verticalLayout_30), M(horizontalLayout_28), M(label_T_DELAY), "延时:", M(label_Delay), "R",
     M(horizontalSlider_Delay), 100, 50},
    {M(verticalLayout_31), M(horizontalLayout_29), M(label_T_MF), "移频:", M(label_MF), "R",
     M(horizontalSlider_MF), 5, 5},
};

#define OUTPUTVIEW_BAND(n, frame, layout, label) K47M_OUTPUT_BAND(Ui_OutputView, true, n, frame, layout, label)
const outputform::Band<Ui_OutputView> bandColumns[OutputBandCount] = {
    K47M_OUTPUT_BAND_COLUMNS(OUTPUTVIEW_BAND)
};

} // namespace OutputViewForm

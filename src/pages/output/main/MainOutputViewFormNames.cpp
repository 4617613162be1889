/*
 * Lists the main form's delay columns and equaliser bands as member pointers for the builder's
 * loops.
 */
#include "pages/output/main/MainOutputViewFormNames.h"

#include <QtGlobal>

namespace MainOutputViewForm {

#define M MAINOUTPUT_MEMBER

// Left before right: buildControlBar walks this table in order, so it decides both the order of
// creation and the place in the bar.
const DelayColumn delayColumns[2] = {
    {M(verticalLayout_30), M(horizontalLayout_28), M(label_T_DELAY_L), M(label_Delay_L),
     M(horizontalSlider_Delay_L)},
    {M(verticalLayout_31), M(horizontalLayout_29), M(label_T_DELAY_R), M(label_Delay_R),
     M(horizontalSlider_Delay_R)},
};

// The Q boxes keep the style's sheet.
#define MAIN_OUTPUT_COLUMN(n, frame, layout, label)                                          \
    K47M_OUTPUT_BAND(Ui_MainOutputView, false, n, frame, layout, label)
const outputform::Band<Ui_MainOutputView> bandColumns[OutputBandCount] = {
    K47M_OUTPUT_BAND_COLUMNS(MAIN_OUTPUT_COLUMN)};
#undef MAIN_OUTPUT_COLUMN

#undef M

} // namespace MainOutputViewForm

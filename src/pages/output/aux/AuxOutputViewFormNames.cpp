/*
 * Builds the aux form's band table from the shared column list, so one loop can reach all fifteen
 * columns.
 */
#include "pages/output/aux/AuxOutputViewFormNames.h"

namespace AuxOutputViewForm {

#define AUXOUTPUTVIEW_BAND(n, frame, layout, label)                                         \
    K47M_OUTPUT_BAND(Ui_AuxOutputView, true, n, frame, layout, label)
const outputform::Band<Ui_AuxOutputView> bandColumns[OutputBandCount] = {
    K47M_OUTPUT_BAND_COLUMNS(AUXOUTPUTVIEW_BAND)
};

} // namespace AuxOutputViewForm

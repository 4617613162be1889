#include "pages/output/aux/AuxOutputViewFormNames.h"

namespace AuxOutputViewForm {

#define AUXOUTPUTVIEW_BAND(n, frame, layout, label)                                         \
    K47M_BAND_COLUMN_MEMBERS(Ui_AuxOutputView, n, frame, layout, label)
const BandColumnMembers<Ui_AuxOutputView> bandColumns[OutputBandCount] = {
    K47M_OUTPUT_BAND_COLUMNS(AUXOUTPUTVIEW_BAND)
};

} // namespace AuxOutputViewForm

#pragma once

#include "pages/OutputFormParts.h"
#include "pages/Ui_AuxOutputView.h"

// Name table of the aux output page form: the band columns with their
// irregular numbers, the same as the group form's.
namespace AuxOutputViewForm {

extern const BandColumnMembers<Ui_AuxOutputView> bandColumns[OutputBandCount];

} // namespace AuxOutputViewForm

#pragma once

#include "pages/output/OutputFormBuild.h"
#include "pages/output/aux/Ui_AuxOutputView.h"

// Name table of the aux output page form: the band columns with their
// irregular numbers, the same as the group form's.
namespace AuxOutputViewForm {

extern const outputform::Band<Ui_AuxOutputView> bandColumns[OutputBandCount];

} // namespace AuxOutputViewForm

#pragma once

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/FormBuild.h"
#include "pages/output/OutputFormBuild.h"
#include "pages/output/main/Ui_MainOutputView.h"

// Name tables of the main output page form: the delay columns of the control
// bar and the band columns, with their irregular names.
namespace MainOutputViewForm {

template <class T>
using Member = formbuild::Member<Ui_MainOutputView, T>;

#define MAINOUTPUT_MEMBER(name) FORM_MEMBER(Ui_MainOutputView, name)

// A delay column of the control bar: caption and value above a plain slider.
struct DelayColumn
{
    Member<QVBoxLayout> column;
    Member<QHBoxLayout> labels;
    Member<QLabel> caption;
    Member<QLabel> value;
    Member<QSlider> slider;
};

inline const auto &titleLinesLeft = formbuild::titleLinesLeft<Ui_MainOutputView>;
inline const auto &titleLinesRight = formbuild::titleLinesRight<Ui_MainOutputView>;
extern const DelayColumn delayColumns[2];
extern const outputform::Band<Ui_MainOutputView> bandColumns[OutputBandCount];

} // namespace MainOutputViewForm

#pragma once

#include "pages/shared/DetailFormNames.h"
#include "pages/shared/FormBuild.h"
#include "pages/output/main/Ui_MainOutputView.h"

// Name tables of the main output page form: the repeated rows of the control
// bar, the cut filters and the compressor, with their irregular names.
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

// A cut filter: caption, frequency and type above the frequency slider.
struct CutRow
{
    Member<QVBoxLayout> column;
    Member<QHBoxLayout> labels;
    Member<QLabel> caption;
    Member<QLabel> value;
    Member<MComboBox> type;
    Member<MSlider> slider;
    int bottomMargin; // -1: unset
};

// A compressor value: caption and value above the slider.
struct CompressorRow
{
    Member<QVBoxLayout> column;
    Member<QHBoxLayout> labels;
    Member<QLabel> caption;
    Member<QLabel> value;
    Member<MSlider> slider;
    int maximum;
    int singleStep; // -1: the toolkit's default
    int pageStep;   // -1: the toolkit's default
};

inline const auto &titleLinesLeft = formbuild::titleLinesLeft<Ui_MainOutputView>;
inline const auto &titleLinesRight = formbuild::titleLinesRight<Ui_MainOutputView>;
extern const DelayColumn delayColumns[2];
extern const CutRow cutRows[2];
extern const Member<QLabel> bandCaptions[3];
extern const BandColumnMembers<Ui_MainOutputView> bandColumns[OutputBandCount];
extern const CompressorRow compressorRows[4];
using formbuild::cutTypeNames;

} // namespace MainOutputViewForm

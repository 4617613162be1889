#pragma once

#include <type_traits>

#include "pages/Ui_MainOutputView.h"

// Name tables of the main output page form: the repeated rows of the control
// bar, the cut filters and the compressor, with their irregular names.
namespace MainOutputViewForm {

template <class T>
struct Member
{
    T *Ui_MainOutputView::*ptr = nullptr;
    const char *name = nullptr;
};

#define MAINOUTPUT_MEMBER(name)                                                             \
    ::MainOutputViewForm::Member<std::remove_pointer_t<decltype(Ui_MainOutputView::name)>>  \
    {                                                                                       \
        &Ui_MainOutputView::name, #name                                                     \
    }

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

extern const Member<QFrame> titleLinesLeft[3];
extern const Member<QFrame> titleLinesRight[3];
extern const DelayColumn delayColumns[2];
extern const CutRow cutRows[2];
extern const Member<QLabel> bandCaptions[3];
extern const BandColumnMembers<Ui_MainOutputView> bandColumns[OutputBandCount];
extern const CompressorRow compressorRows[4];
extern const char *const cutTypeNames[7];

} // namespace MainOutputViewForm

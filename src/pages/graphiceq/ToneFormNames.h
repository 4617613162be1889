#pragma once

#include <QString>

#include <type_traits>

#include "pages/graphiceq/Ui_Tone.h"

// Name tables of the graphic-equaliser dialog form. The button columns and
// the bands are built in loops; their layout and caption names follow no
// rule and stand in the rows as they are.
namespace ToneForm {

// A form member together with its object name.
template <class T>
struct Member
{
    T *Ui_Tone::*ptr = nullptr;
    QString name;
};

// The member of that name with its name as object name, spelled once.
#define TONE_MEMBER(name)                                                                   \
    ::ToneForm::Member<std::remove_pointer_t<decltype(Ui_Tone::name)>>                      \
    {                                                                                       \
        &Ui_Tone::name, QStringLiteral(#name)                                               \
    }

// One column of the button block: button k above button k + 6.
struct ButtonColumn
{
    Member<QGridLayout> grid;
    Member<QToolButton> top;
    Member<QToolButton> bottom;
    bool rightMargin; // all but the last column keep 6 pixels to the next
};

struct Band
{
    Member<QFrame> frame;
    Member<QGridLayout> frameLayout;
    Member<QGridLayout> inner;
    Member<QLabel> value;
    Member<MSlider> slider;
    Member<QLabel> caption;
    const char *captionText;
};

constexpr int ButtonColumnCount = 6;
constexpr int BandCount = 9;

extern const ButtonColumn buttonColumns[ButtonColumnCount];
extern const Band bands[BandCount];

// Style sheets of the form.
// Frames name themselves in their sheet; radius in pixels.
QString frameSheet(const QString &frameName, int radius);
QString insertCaptionSheet();
QString channelButtonSheet();
QString selectorSheet();
QString valueLabelSheet();
QString faderSheet();
QString captionSheet();

} // namespace ToneForm

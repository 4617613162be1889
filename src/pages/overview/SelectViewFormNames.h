#pragma once

#include <QString>

// Name and style tables of the overview form. The role names of each strip
// kind stand in one table with their spellings as the form has them; the
// designer numbers of frames, layouts and fillers are one row per strip.
namespace SelectViewForm {

// The 30 style sheets of the form.
extern const QString overviewBackgroundSheet;
extern const QString stripScrollAreaSheet;
extern const QString stripRowSheet;
extern const QString stripFrameSheet;
extern const QString stripTitleSheet;
extern const QString enterButtonSheet;
extern const QString muteButtonLitSheet;
extern const QString pflButtonLitSheet;
extern const QString phantomButtonLitSheet;
extern const QString panLabelSheet;
extern const QString panSliderSheet;
extern const QString routeButtonSheet;
extern const QString faderLabelSheet;
extern const QString faderSliderSheet;
extern const QString separatorSheet;
extern const QString redLabelSheet;
extern const QString clearFrameSheet;
extern const QString busStackSheet;
extern const QString emptySheet;
extern const QString busPageFrameSheet;
extern const QString busRouteFrameSheet;
extern const QString busRouteLeftSheet;
extern const QString busRouteRightSheet;
extern const QString selectorScrollAreaSheet;
extern const QString selectorContentsSheet;
extern const QString levelFrameSheet;
extern const QString levelColumnSheet;
extern const QString levelTopBarSheet;
extern const QString levelMiddleBarSheet;
extern const QString levelBottomBarSheet;

enum class StripKind { Mono, Stereo, Digital, Return, Effect, Main, Bus };

// Role names of one strip kind. "{n}" is the strip's number within its kind,
// "{g}" a group 1-8, "{m}" a meter number (meter base + strip number - 1).
// nullptr: the kind has no such widget.
struct KindNames
{
    StripKind kind;
    const char *title;
    const char *enter;
    const char *mute;
    const char *pfl;
    const char *phantom;
    const char *panText;
    const char *pan;
    const char *routeL;
    const char *routeR;
    const char *routeSub;
    const char *faderText;
    const char *fader;
    const char *leftMeter;
    int leftMeterBase;
    const char *rightMeter;
    int rightMeterBase;
    const char *panPlaceholders[2]; // the Return strip's labels in the pan rows
};

extern const KindNames monoNames;
extern const KindNames stereoNames;
extern const KindNames digitalNames;
extern const KindNames returnNames;
extern const KindNames effectNames;
extern const KindNames mainNames;
extern const KindNames busNames;

// The name with {n}, {g} and {m} filled in.
QString roleName(const char *pattern, int number, int group = 0, int meterBase = 0);

// A designer number; Bare stands for the unnumbered name ("gridLayout").
constexpr int Bare = 0;
QString numbered(const char *prefix, int number);

// gridWidget_, gridLayout_, widget_ (upper), widget_ (lower); column 0: none.
struct MeterNumbers
{
    int column, grid, upper, lower;
};

// frame_, verticalLayout_ (column), verticalLayout_ (pan), gridLayout_
// (routing), horizontalLayout_ (routing rows), gridLayout_ (fader),
// meter column.
struct MonoNumbers
{
    int frame, column, pan, routeGrid, routeRows[5], faderGrid;
    MeterNumbers meter;
};

// As a mono strip, with label_ of the phantom-power placeholder and a
// second meter column.
struct StereoNumbers
{
    int frame, column, phantomLabel, pan, routeGrid, routeRows[5], faderGrid;
    MeterNumbers meters[2];
};

// frame_, verticalLayout_ (column, pan), label_DIGITAL_L_ (two pan
// placeholders), label_ (phantom placeholder), frame_sned_ and its
// verticalLayout_, gridLayout_ (fader), two meter columns.
struct EffectNumbers
{
    int frame, column, pan, panPlaceholders[2], phantomLabel, routeFrame, routeFrameLayout,
        faderGrid;
    MeterNumbers meters[2];
};

// Page layout and routing frame by full name; frame_, verticalLayout_,
// horizontalLayout_ of the routing frame (verticalLayout_ of the pan column
// on the main page), gridLayout_ (fader), the meter column and the second
// column (pages 9 and 10: empty; the main page: the right meter).
struct BusNumbers
{
    const char *pageLayout;
    int frame, column;
    const char *routeFrame;
    int routeRowOrPan, faderGrid;
    MeterNumbers meters[2];
};

extern const MonoNumbers monoNumbers[24];
extern const StereoNumbers stereoNumbers[4]; // ST1, ST2, Digital, Return
extern const EffectNumbers effectNumbers[4];
extern const BusNumbers mainNumbers;
extern const BusNumbers busNumbers[10];

// Selector column: minimum width of each button, top to bottom (all 33
// high; the maximum width is 50, the last two are fixed at 48).
struct SelectorLook
{
    int minimumWidth, maximumWidth;
};
extern const SelectorLook selectorLooks[11];

} // namespace SelectViewForm

namespace SelectViewForm {

// The kind of strip that shows a channel 0-42 and its number within the kind.
struct ChannelStrip
{
    const KindNames *names;
    int number;
};
ChannelStrip stripOfChannel(int channel);

} // namespace SelectViewForm

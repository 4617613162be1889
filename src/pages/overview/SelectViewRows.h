#pragma once

#include "pages/overview/SelectView.h"
#include "pages/overview/SelectViewStyles.h"
#include "pages/overview/Ui_SelectView.h"
#include "pages/shared/ControlRows.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"

#include <QString>

#include <cstddef>

// The overview's controls as rows, one per family of strip controls: the
// control on a strip, the slot its moves and clicks reach with the strip's
// channel, the word it writes in that channel's record, the command it sends
// with its sub-argument, the echo that shows it again, its look (a switch)
// or its label (a slider), the step of refreshAll that shows it and the
// caption a language change writes. The page reads the tables for its
// wiring, load, echoes and captions, so a family is its row and its slot.
namespace overviewrows {

// The word of one control in each record kind; a kind without the control
// has no field.
struct StripWord
{
    controlrows::Field<InputChannelRecord> input;
    controlrows::Field<FxChannelRecord> fx;
    controlrows::Field<OutputChannelRecord> output;

    // The word of channel 0-42; null where its record has none.
    int *of(int channel) const;
    constexpr bool any() const { return input.access || fx.access || output.access; }
};

// The slot of a family, taking the channel of the strip that acted.
using ChannelSlot = void (SelectView::*)(int);

// A strip's button of a family; null where the strip has none.
using ButtonOf = QToolButton *(*)(const SelectViewStrip &);
template <QToolButton *SelectViewStrip::*Button>
QToolButton *button(const SelectViewStrip &strip)
{
    return strip.*Button;
}
template <int Group>
QToolButton *subButton(const SelectViewStrip &strip)
{
    return strip.routeSub[Group];
}

struct Look
{
    const QString *on = nullptr;
    const QString *off = nullptr;
};

// What a click on a switch does: toggle the word (between 0 and 127), show
// it and send type with sub. An echo of the param shows the word again; a
// switch with a sub-argument follows only the echo of that sub-index.
struct Toggle
{
    StripWord word;
    CommandType type;
    int sub;
    ParamId echo;
    Look look;
};

// A button family. A row without a toggle (enter) only reaches its slot, and
// does so before the first load too.
struct SwitchRow
{
    ButtonOf button;
    ChannelSlot slot;
    Toggle toggle;
    constexpr bool toggles() const { return toggle.word.any(); }
    // refreshAll shows the rows of each step in turn (0: never): strip by
    // strip, a strip's rows of one step in table order.
    int loadStep;
    // Translated in the context "QToolButton"; null: the form's caption stays.
    const char *caption;
};

using controlrows::LabelWriter;
void writePan(QLabel *label, int value);

// Which strips an echo of a slider row reloads.
enum class EchoReach { ItsStrip, EveryStrip };
// Which of a slider and its label shows the word first (an echo: the slider).
enum class ShowOrder { SliderFirst, LabelFirst };

// A slider family: a move stores the slider's value in the word, writes it
// on the label and sends type. An echo of param shows the word on the
// slider and the label again.
struct SliderRow
{
    MSlider *SelectViewStrip::*slider;
    QLabel *SelectViewStrip::*label;
    LabelWriter write;
    ChannelSlot slot;
    StripWord word;
    CommandType type;
    ParamId echo;
    EchoReach reach;
    ShowOrder onLoad;
    int loadStep;
};

using controlrows::field;

// Group routing: the buses have none.
template <int Group>
constexpr SwitchRow subRoute(ChannelSlot slot)
{
    return {subButton<Group>, slot,
            {{field<&InputChannelRecord::routeSub>(Group), {}, {}}, CmdRouteSub, Group, PidRouteSub,
             {&overviewstyle::routeOn, &overviewstyle::routeOff}},
            5, nullptr};
}

// The tables name the page's slots, which the page keeps to itself.
struct Rows
{
    // In the order a language change writes the captions and a strip shows
    // its rows of one load step.
    static constexpr SwitchRow switches[] = {
        {button<&SelectViewStrip::mute>, &SelectView::all_Button_mute_slot,
         {{field<&InputChannelRecord::mute>(), field<&FxChannelRecord::mute>(), field<&OutputChannelRecord::mute>()},
          CmdMute, -1, PidMute, {&overviewstyle::muteOn, &overviewstyle::switchOff}},
         2, "静音"},
        {button<&SelectViewStrip::pfl>, &SelectView::all_Button_PFL_slot,
         {{field<&InputChannelRecord::pfl>(), field<&FxChannelRecord::pfl>(), field<&OutputChannelRecord::pfl>()},
          CmdPfl, -1, PidPfl, {&overviewstyle::pflOn, &overviewstyle::switchOff}},
         1, "监听"},
        {button<&SelectViewStrip::enter>, &SelectView::all_Button_enter_slot, {}, 0, "进入"},
        // Each input strip's 48V and routing, then the buses' routing to L and R.
        {button<&SelectViewStrip::phantom>, &SelectView::all_Button_48V_slot,
         {{field<&InputChannelRecord::phantom48v>(), {}, {}},
          CmdPhantom, -1, PidPhantom, {&overviewstyle::phantomOn, &overviewstyle::switchOff}},
         5, nullptr},
        {button<&SelectViewStrip::routeL>, &SelectView::all_Button_send_L_slot,
         {{field<&InputChannelRecord::routeL>(), {}, field<&OutputChannelRecord::routeL>()},
          CmdRouteL, 0, PidRouteMain, {&overviewstyle::routeOn, &overviewstyle::routeOff}},
         5, nullptr},
        {button<&SelectViewStrip::routeR>, &SelectView::all_Button_send_R_slot,
         {{field<&InputChannelRecord::routeR>(), {}, field<&OutputChannelRecord::routeR>()},
          CmdRouteR, 1, PidRouteMain, {&overviewstyle::routeOn, &overviewstyle::routeOff}},
         5, nullptr},
        subRoute<0>(&SelectView::all_Button_send_SUB1_slot),
        subRoute<1>(&SelectView::all_Button_send_SUB2_slot),
        subRoute<2>(&SelectView::all_Button_send_SUB3_slot),
        subRoute<3>(&SelectView::all_Button_send_SUB4_slot),
        subRoute<4>(&SelectView::all_Button_send_SUB5_slot),
        subRoute<5>(&SelectView::all_Button_send_SUB6_slot),
        subRoute<6>(&SelectView::all_Button_send_SUB7_slot),
        subRoute<7>(&SelectView::all_Button_send_SUB8_slot),
    };

    // Loaded between the mute and the 48V steps. The main output's pan
    // slider is its balance.
    static constexpr SliderRow sliders[] = {
        {&SelectViewStrip::fader, &SelectViewStrip::faderText, setFaderLevelText,
         &SelectView::all_Slider_Fader_slot,
         {field<&InputChannelRecord::fader>(), field<&FxChannelRecord::fader>(), field<&OutputChannelRecord::fader>()},
         CmdFader, PidFader, EchoReach::EveryStrip, ShowOrder::LabelFirst, 3},
        {&SelectViewStrip::pan, &SelectViewStrip::panText, writePan, &SelectView::all_Slider_PAN_slot,
         {field<&InputChannelRecord::pan>(), {}, field<&OutputChannelRecord::balance>()},
         CmdPan, PidPan, EchoReach::ItsStrip, ShowOrder::SliderFirst, 4},
    };
};

namespace detail {
template <class Row, std::size_t N>
constexpr const Row &rowOf(const Row (&rows)[N], ChannelSlot slot)
{
    for (const Row &row : rows) {
        if (row.slot == slot)
            return row;
    }
    throw "no row names this slot";
}
template <class Row, std::size_t N>
constexpr bool slotsUnique(const Row (&rows)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (rows[i].slot == rows[j].slot)
                return false;
        }
    }
    return true;
}
// Every row has its control, a switch that toggles a word its echo and its
// looks, and a slider its label, writer, word and echo (an echo left out is
// 0, which no parameter is).
constexpr bool complete(const SwitchRow &row)
{
    return row.button && (!row.toggles() || (row.toggle.echo > 0 && row.toggle.look.on && row.toggle.look.off));
}
constexpr bool complete(const SliderRow &row)
{
    return row.slider && row.label && row.write && row.word.any() && row.echo > 0;
}
template <class Row, std::size_t N>
constexpr bool allComplete(const Row (&rows)[N])
{
    for (const Row &row : rows) {
        if (!complete(row))
            return false;
    }
    return true;
}
template <class Row, std::size_t N>
constexpr int lastStep(const Row (&rows)[N], int last = 0)
{
    for (const Row &row : rows)
        last = row.loadStep > last ? row.loadStep : last;
    return last;
}
}

// The row of a slot; a slot without a row does not compile.
template <ChannelSlot Slot>
inline constexpr const SwitchRow &switchOf = detail::rowOf(Rows::switches, Slot);
template <ChannelSlot Slot>
inline constexpr const SliderRow &sliderOf = detail::rowOf(Rows::sliders, Slot);

// The last step of refreshAll.
inline constexpr int lastLoadStep = detail::lastStep(Rows::sliders, detail::lastStep(Rows::switches));

static_assert(detail::slotsUnique(Rows::switches) && detail::slotsUnique(Rows::sliders),
              "each slot serves one family");
static_assert(detail::allComplete(Rows::switches) && detail::allComplete(Rows::sliders),
              "a row without its control, echo or look");

}

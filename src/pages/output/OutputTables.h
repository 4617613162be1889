#pragma once

#include "pages/shared/LabelWriters.h"
#include "pages/shared/PageStyles.h"
#include "pages/shared/SwitchRows.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

#include <array>

// The switch and value rows of the output pages (main, group and aux
// output). Each page lists its switches and its value sliders in a table
// of its own file; the rows the pages share are here, under the common
// names of their forms.
namespace outputview {

using controlrows::field;
using controlrows::NoEcho;
using controlrows::NoSub;
using controlrows::NoWord;
using controlrows::Sub;
using switchrows::NoLook;
using Record = OutputChannelRecord;
template <class Ui>
using SwitchRowOf = switchrows::Row<Ui, Record>;
template <class Ui>
using ValueRowOf = controlrows::Row<Ui, Record>;
using SwitchTrait = switchrows::Trait;
using ValueTrait = controlrows::ValueTrait;

// Button-group ids of the switches.
enum SwitchId { SwitchRouteL = 0, SwitchRouteR = 1, SwitchEq = 100, SwitchComp = 101, SwitchPhase = 102 };

// The equaliser switch is the equaliser section's: its word is 0 on, 1
// off, and the graph follows it.
template <class Ui>
constexpr SwitchRowOf<Ui> eqRow()
{
    return switchrows::eqRow<Ui, Record>(SwitchEq, &Ui::toolButton_eq_sw, EqButton::Switch);
}
template <class Ui>
constexpr SwitchRowOf<Ui> compRow()
{
    return {SwitchComp, &Ui::toolButton_comp_sw, field<&Record::compOn>(), CmdCompOn, NoSub, PidCompOn,
            pagestyle::onOffLook, SwitchTrait::Retexted};
}
template <class Ui>
constexpr SwitchRowOf<Ui> phaseRow()
{
    return {SwitchPhase, &Ui::toolButton_Phase, field<&Record::phase>(), CmdPhase, NoSub, PidPhase,
            pagestyle::phaseLook};
}

using labelwriters::writeOutputDelay;

// The left and right delay, on the page's sliders (the group's one delay
// is the left word); an echo names its side.
template <class Ui>
constexpr std::array<ValueRowOf<Ui>, 2> delayRows(controlrows::Slider<Ui> left, QLabel *Ui::*leftLabel,
                                                  controlrows::Slider<Ui> right, QLabel *Ui::*rightLabel)
{
    return {{
        {left, field<&Record::delayL>(), CmdDelay, Sub(0), leftLabel, writeOutputDelay, PidDelay,
         ValueTrait::LabelFirst},
        {right, field<&Record::delayR>(), CmdDelay, Sub(1), rightLabel, writeOutputDelay, PidDelay,
         ValueTrait::LabelFirst},
    }};
}

// Attack, release, threshold and ratio of the main and group outputs,
// shown after the switches; one frame carries all four values, whichever
// moved.
template <class Ui>
constexpr std::array<ValueRowOf<Ui>, 4> compressorRows()
{
    constexpr ValueTrait after = ValueTrait::AfterSwitches;
    return {{
        {&Ui::horizontalSlider_Start_time, field<&Record::compAttack>(), CmdCompValues, NoSub, &Ui::label_Start_time,
         labelwriters::writeMs, PidCompValues, after},
        {&Ui::horizontalSlider_release, field<&Record::compRelease>(), CmdCompValues, NoSub, &Ui::label_release,
         labelwriters::writeMs, PidCompValues, after},
        {&Ui::horizontalSlider_Limiter, field<&Record::compThreshold>(), CmdCompValues, NoSub, &Ui::label_Limiter,
         labelwriters::writeThreshold, PidCompValues, after},
        {&Ui::horizontalSlider_ratio, field<&Record::compRatio>(), CmdCompValues, NoSub, &Ui::label_ratio,
         labelwriters::writeRatio, PidCompValues, after},
    }};
}

}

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
using controlrows::NoSub;
using controlrows::Sub;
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

// A value slider of an output page: the word it writes, its label's
// writer, the command and its sub-argument, the echo that loads it again
// and its traits. The page pairs it with its slider and label.
struct ValueRow
{
    controlrows::Field<Record> field;
    controlrows::LabelWriter write;
    CommandType type;
    Sub sub;
    ParamId echo;
    ValueTrait traits = ValueTrait::Plain;
};

using labelwriters::writeOutputDelay;

inline constexpr ValueRow balanceRow = {field<&Record::balance>(), labelwriters::writePan, CmdPan, NoSub, PidPan};
// Left, right (the groups' one delay is the left word); an echo names its side.
inline constexpr ValueRow delayRows[2] = {
    {field<&Record::delayL>(), writeOutputDelay, CmdDelay, Sub(0), PidDelay, ValueTrait::LabelFirst},
    {field<&Record::delayR>(), writeOutputDelay, CmdDelay, Sub(1), PidDelay, ValueTrait::LabelFirst},
};
// Attack, release, threshold and ratio, shown after the switches; one
// frame carries all four values, whichever moved.
inline constexpr ValueRow compressorRows[4] = {
    {field<&Record::compAttack>(), labelwriters::writeMs, CmdCompValues, NoSub, PidCompValues, ValueTrait::AfterSwitches},
    {field<&Record::compRelease>(), labelwriters::writeMs, CmdCompValues, NoSub, PidCompValues, ValueTrait::AfterSwitches},
    {field<&Record::compThreshold>(), labelwriters::writeThreshold, CmdCompValues, NoSub, PidCompValues,
     ValueTrait::AfterSwitches},
    {field<&Record::compRatio>(), labelwriters::writeRatio, CmdCompValues, NoSub, PidCompValues,
     ValueTrait::AfterSwitches},
};

}

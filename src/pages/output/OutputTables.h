#pragma once

#include "pages/shared/LabelWriters.h"
#include "pages/shared/PageStyles.h"
#include "pages/shared/SwitchRows.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

// The switch and value rows of the output pages (main, group and aux
// output). Each page lists its switches in one table in its own file
// (SwitchRows.h), and its value sliders with their rows; the rows the
// pages share are here, under the common names of their forms.
namespace outputview {

using controlrows::field;
using Record = OutputChannelRecord;
template <class Ui>
using SwitchRowOf = switchrows::Row<Ui, Record>;

// Button-group ids of the switches.
enum SwitchId { SwitchRouteL = 0, SwitchRouteR = 1, SwitchEq = 100, SwitchComp = 101, SwitchPhase = 102 };

// The equaliser switch is the equaliser section's: its word is 0 on, 1
// off, and the graph follows it.
template <class Ui>
inline constexpr SwitchRowOf<Ui> eqSwitchRow = {SwitchEq, &Ui::toolButton_eq_sw, {}, -1, -1, -1, nullptr,
                                                switchrows::EqSection};
template <class Ui>
inline constexpr SwitchRowOf<Ui> compSwitchRow = {
    SwitchComp, &Ui::toolButton_comp_sw, field<&Record::compOn>(), CmdCompOn, -1, PidCompOn,
    pagestyle::onOffLook, switchrows::Retexted};
template <class Ui>
inline constexpr SwitchRowOf<Ui> phaseSwitchRow = {
    SwitchPhase, &Ui::toolButton_Phase, field<&Record::phase>(), CmdPhase, -1, PidPhase, pagestyle::phaseLook};


// A value slider of an output page: the word it writes, its label's
// writer, the command and its sub-argument, the echo that loads it again
// and its traits. The page pairs it with its slider and label.
struct ValueRow
{
    controlrows::Field<Record> field;
    controlrows::LabelWriter write;
    int type;
    int sub;
    int echo;
    unsigned traits = controlrows::Plain;
};

// A delay step is 0.4 ms.
constexpr double DelayStepMs = 0.4;
inline void writeDelay(QLabel *l, int v) { l->setText(QString::number(v * DelayStepMs, 'f', 1) + QLatin1String("ms")); }

inline constexpr ValueRow balanceRow = {field<&Record::balance>(), labelwriters::writePan, CmdPan, -1, PidPan};
// Left, right (the groups' one delay is the left word); an echo names its side.
inline constexpr ValueRow delayRows[2] = {
    {field<&Record::delayL>(), writeDelay, CmdDelay, 0, PidDelay, controlrows::EchoBySub | controlrows::LabelFirst},
    {field<&Record::delayR>(), writeDelay, CmdDelay, 1, PidDelay, controlrows::EchoBySub | controlrows::LabelFirst},
};
// Attack, release, threshold and ratio, shown after the switches; one
// frame carries all four values, whichever moved.
inline constexpr ValueRow compressorRows[4] = {
    {field<&Record::compAttack>(), labelwriters::writeMs, CmdCompValues, -1, PidCompValues, controlrows::AfterSwitches},
    {field<&Record::compRelease>(), labelwriters::writeMs, CmdCompValues, -1, PidCompValues, controlrows::AfterSwitches},
    {field<&Record::compThreshold>(), labelwriters::writeThreshold, CmdCompValues, -1, PidCompValues,
     controlrows::AfterSwitches},
    {field<&Record::compRatio>(), labelwriters::writeRatio, CmdCompValues, -1, PidCompValues, controlrows::AfterSwitches},
};

}

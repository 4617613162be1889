#pragma once

#include "pages/shared/PageStyles.h"
#include "pages/shared/SwitchRows.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

// The switch rows of the output pages (main, group and aux output). Each
// page lists its switches in one table in its own file (SwitchRows.h); the
// rows the pages share are here, under the common names of their forms.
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

}

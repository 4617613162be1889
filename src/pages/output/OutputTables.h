#pragma once

#include "pages/shared/ControlRows.h"
#include "pages/shared/PageStyles.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

#include <QToolButton>
#include <QVector>

#include <cstddef>

// The switch rows of the output pages (main, group and aux output). Each
// page lists its switches in one table in its own file, in the order they
// are filed in the button group; adding a switch is one row there (and the
// form's member).
namespace outputview {

using controlrows::field;
using OutputField = controlrows::Field<OutputChannelRecord>;

// Button-group ids of allButtonSlot_SW.
enum SwitchId { SwitchRouteL = 0, SwitchRouteR = 1, SwitchEq = 100, SwitchComp = 101, SwitchPhase = 102 };

// A switch: its button, the word a click flips between 0 and 127, the
// command and its sub-argument, the echo that shows it again (an echo with
// a sub-index names the row of that sub-argument), its look, and whether a
// language change shows it again. A row without a field is only filed in
// the group; the equaliser switch is the equaliser section's (its word is
// 0 on, 1 off, and the graph follows it). Widget is the button's member of
// the page's form, or the button itself.
template <class Widget>
struct SwitchRowWith {
    int id;
    Widget widget;
    OutputField field = {};
    int type = -1;
    int sub = -1;
    int echo = -1;
    pagestyle::SwitchLook look = nullptr;
    bool followsLanguage = false;
};

template <class Ui>
using SwitchRowOf = SwitchRowWith<QToolButton *Ui::*>;
using SwitchRow = SwitchRowWith<QToolButton *>;

// The rows of a page's table on its form.
template <class Ui, std::size_t N>
QVector<SwitchRow> switchRowsOf(Ui *ui, const SwitchRowOf<Ui> (&rows)[N])
{
    QVector<SwitchRow> onForm;
    for (const SwitchRowOf<Ui> &r : rows)
        onForm.append({r.id, ui->*r.widget, r.field, r.type, r.sub, r.echo, r.look, r.followsLanguage});
    return onForm;
}

// The rows the pages share, under the common names of their forms.
using Record = OutputChannelRecord;
template <class Ui>
inline constexpr SwitchRowOf<Ui> eqSwitchRow = {SwitchEq, &Ui::toolButton_eq_sw};
template <class Ui>
inline constexpr SwitchRowOf<Ui> compSwitchRow = {
    SwitchComp, &Ui::toolButton_comp_sw, field<&Record::compOn>(), CmdCompOn, -1, PidCompOn,
    pagestyle::onOffLook, true};
template <class Ui>
inline constexpr SwitchRowOf<Ui> phaseSwitchRow = {
    SwitchPhase, &Ui::toolButton_Phase, field<&Record::phase>(), CmdPhase, -1, PidPhase, pagestyle::phaseLook};

}

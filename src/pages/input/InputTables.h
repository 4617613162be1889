#pragma once

#include "pages/shared/ControlRows.h"
#include "pages/shared/LabelWriters.h"
#include "pages/shared/PageStyles.h"
#include "pages/shared/SwitchRows.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QString>

#include <array>

// Name tables the input-family pages share: which form object feeds which
// record field, switch id and command.
namespace inputview {

using controlrows::field;
using InputField = controlrows::Field<InputChannelRecord>;

// Button-group ids of the switches; 0-9 are the routing buttons, 10-11 the
// aux send sliders, but for the return page, which has no aux sends and
// files its phase button under 10.
enum SwitchId {
    RouteCount = 10,
    SwitchAux1Send = 10,
    SwitchAux2Send = 11,
    SwitchReturnPhase = 10,
    SwitchEq = 100,
    SwitchComp = 101,
    SwitchAux1PrePost = 102,
    SwitchAux2PrePost = 103,
    SwitchLowShelf = 109,
    SwitchHighShelf = 110,
    SwitchLowPeak = 111,
    SwitchHighPeak = 112,
    SwitchPhantom = 113,
    SwitchGate = 114,
};

// Label texts of the value sliders and sends.
using controlrows::LabelWriter;
inline void writeFader(QLabel *l, int v) { setFaderLevelText(l, v); }

// The switch rows the input-family pages share, under the common names of
// their forms; each page joins them into its own table (SwitchRows.h).
template <class Ui>
using SwitchRowOf = switchrows::Row<Ui, InputChannelRecord>;
using Record = InputChannelRecord;
using pagestyle::lampLook;
using pagestyle::onOffLook;
using pagestyle::phaseLook;
using pagestyle::prePostLook;
using pagestyle::routeLook;

// The routing to the main L and R buses and to SUB1-SUB8, ids 0-9;
// groupTraits: what the group rows do besides.
template <class Ui>
constexpr SwitchRowOf<Ui> groupRouteRow(int group, QToolButton *Ui::*button, unsigned traits)
{
    return {2 + group, button, field<&Record::routeSub>(group), CmdRouteSub, group, PidRouteSub, routeLook, traits};
}
template <class Ui>
constexpr std::array<SwitchRowOf<Ui>, RouteCount> routeRows(unsigned groupTraits = switchrows::Toggles)
{
    return {{
        {0, &Ui::toolButton_to_L, field<&Record::routeL>(), CmdRouteL, 0, PidRouteMain, routeLook},
        {1, &Ui::toolButton_to_R, field<&Record::routeR>(), CmdRouteR, 1, PidRouteMain, routeLook},
        groupRouteRow<Ui>(0, &Ui::toolButton_to_SUB1, groupTraits),
        groupRouteRow<Ui>(1, &Ui::toolButton_to_SUB2, groupTraits),
        groupRouteRow<Ui>(2, &Ui::toolButton_to_SUB3, groupTraits),
        groupRouteRow<Ui>(3, &Ui::toolButton_to_SUB4, groupTraits),
        groupRouteRow<Ui>(4, &Ui::toolButton_to_SUB5, groupTraits),
        groupRouteRow<Ui>(5, &Ui::toolButton_to_SUB6, groupTraits),
        groupRouteRow<Ui>(6, &Ui::toolButton_to_SUB7, groupTraits),
        groupRouteRow<Ui>(7, &Ui::toolButton_to_SUB8, groupTraits),
    }};
}

// The two aux send sliders reach the switch step under their switch ids.
constexpr int AuxCount = 2;
template <class Ui>
inline constexpr std::array<SwitchRowOf<Ui>, AuxCount> auxSendRows = {{
    {SwitchAux1Send, nullptr, field<&Record::auxSend>(0), CmdAuxSend, 0, PidAuxSend, nullptr, switchrows::Send,
     &Ui::horizontalSlider_AUX1_VOL_SEND, &Ui::label_AUX1_VOL, writeFader},
    {SwitchAux2Send, nullptr, field<&Record::auxSend>(1), CmdAuxSend, 1, PidAuxSend, nullptr, switchrows::Send,
     &Ui::horizontalSlider_AUX2_VOL_SEND, &Ui::label_AUX2_VOL, writeFader},
}};
template <class Ui>
inline constexpr std::array<SwitchRowOf<Ui>, AuxCount> prePostRows = {{
    {SwitchAux1PrePost, &Ui::toolButton_auxiliary_Fader1, field<&Record::auxPostFader>(0), CmdAuxPrePost, 0,
     PidAuxPrePost, prePostLook, switchrows::Retexted},
    {SwitchAux2PrePost, &Ui::toolButton_auxiliary_Fader2, field<&Record::auxPostFader>(1), CmdAuxPrePost, 1,
     PidAuxPrePost, prePostLook, switchrows::Retexted},
}};

// The equaliser switch, which the return page files under its own id, and the
// shape buttons of bands 1 and 4 are the equaliser section's.
template <class Ui>
constexpr SwitchRowOf<Ui> eqRow(int id = SwitchEq)
{
    return {id, &Ui::toolButton_eq_sw, {}, -1, -1, -1, nullptr, switchrows::EqSection};
}
template <class Ui>
inline constexpr std::array<SwitchRowOf<Ui>, 4> shapeRows = {{
    {SwitchLowShelf, &Ui::toolButton_ls1, {}, -1, -1, -1, nullptr, switchrows::EqSection},
    {SwitchHighShelf, &Ui::toolButton_ls5, {}, -1, -1, -1, nullptr, switchrows::EqSection},
    {SwitchLowPeak, &Ui::toolButton_pass1, {}, -1, -1, -1, nullptr, switchrows::EqSection},
    {SwitchHighPeak, &Ui::toolButton_pass5, {}, -1, -1, -1, nullptr, switchrows::EqSection},
}};

template <class Ui>
inline constexpr SwitchRowOf<Ui> compRow = {SwitchComp, &Ui::toolButton_comp_sw, field<&Record::compOn>(), CmdCompOn,
                                            -1, PidCompOn, onOffLook, switchrows::Retexted};
template <class Ui>
inline constexpr SwitchRowOf<Ui> gateRow = {SwitchGate, &Ui::toolButton_gate_sw, field<&Record::gateOn>(), CmdGateOn,
                                            -1, PidGateOn, onOffLook, switchrows::Retexted};
template <class Ui>
constexpr SwitchRowOf<Ui> phantomRow(unsigned traits = switchrows::Toggles)
{
    return {SwitchPhantom, &Ui::toolButton_48V, field<&Record::phantom48v>(), CmdPhantom, -1, PidPhantom, lampLook,
            traits};
}

// Label texts of the value sliders.
using labelwriters::writeMs;
using labelwriters::writePan;
using labelwriters::writeRatio;
using labelwriters::writeThreshold;
// A delay step is 0.3 ms.
constexpr float DelayStepMs = 0.3f;
// The gate threshold's steps are 3 dB from -135 dB.
constexpr int GateThresholdStepDb = 3;
constexpr int GateThresholdFloorDb = -135;
inline void writeInputGain(QLabel *l, int v) { l->setText(inputGainText(v)); }
inline void writeDelay(QLabel *l, int v) { l->setText(QString::number(v * DelayStepMs, 'f', 1) + QLatin1String("ms")); }
inline void writeGateThreshold(QLabel *l, int v)
{
    l->setText(QString::number(v * GateThresholdStepDb + GateThresholdFloorDb) + QLatin1String("dB"));
}

// A slider whose value goes straight into one record field, shown in its
// label, with the echo that loads it again; the compressor and the gate are
// shown after the switches.
template <class Ui>
using ValueRowOf = controlrows::Row<Ui, MSlider, InputChannelRecord>;
using controlrows::AfterSwitches;
using controlrows::GateAttack;
using controlrows::GateRelease;
using controlrows::OwnChannel;
// The gate's values follow only the channel's own echoes.
constexpr unsigned GateTraits = AfterSwitches | OwnChannel;

template <class Ui>
struct CaptionOf {
    QLabel *Ui::*label;
    const char *source;
};

}

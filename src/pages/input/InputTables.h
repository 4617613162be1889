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
inline void writeFader(QLabel *l, int v) { setFaderLevelText(l, v); }

// The switch rows the input-family pages share, under the common names of
// their forms; each page joins them into its own table (SwitchRows.h).
using Record = InputChannelRecord;
template <class Ui>
using SwitchRowOf = switchrows::Row<Ui, Record>;
using switchrows::NoSub;
using switchrows::Sub;
using SwitchTrait = switchrows::Trait;
using pagestyle::lampLook;
using pagestyle::onOffLook;
using pagestyle::phaseLook;
using pagestyle::prePostLook;
using pagestyle::routeLook;

// The routing to the main L and R buses and to SUB1-SUB8, ids 0-9;
// groupTraits: what the group rows do besides.
template <class Ui>
constexpr SwitchRowOf<Ui> groupRouteRow(int group, QToolButton *Ui::*button, SwitchTrait traits)
{
    return {2 + group, button, field<&Record::routeSub>(group), CmdRouteSub, Sub(group), PidRouteSub, routeLook,
            traits};
}
template <class Ui>
constexpr std::array<SwitchRowOf<Ui>, RouteCount> routeRows(SwitchTrait groupTraits = SwitchTrait::Toggles)
{
    return {{
        {0, &Ui::toolButton_to_L, field<&Record::routeL>(), CmdRouteL, Sub(0), PidRouteMain, routeLook},
        {1, &Ui::toolButton_to_R, field<&Record::routeR>(), CmdRouteR, Sub(1), PidRouteMain, routeLook},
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

// The two aux send sliders reach the switch step under their switch ids;
// an echo of the sends reloads both.
constexpr int AuxCount = 2;
template <class Ui>
constexpr std::array<SwitchRowOf<Ui>, AuxCount> auxSendRows()
{
    constexpr SwitchTrait send = SwitchTrait::Send | SwitchTrait::EverySub;
    return {{
        {SwitchAux1Send, &Ui::horizontalSlider_AUX1_VOL_SEND, &Ui::label_AUX1_VOL, writeFader,
         field<&Record::auxSend>(0), CmdAuxSend, Sub(0), PidAuxSend, send},
        {SwitchAux2Send, &Ui::horizontalSlider_AUX2_VOL_SEND, &Ui::label_AUX2_VOL, writeFader,
         field<&Record::auxSend>(1), CmdAuxSend, Sub(1), PidAuxSend, send},
    }};
}
template <class Ui>
constexpr std::array<SwitchRowOf<Ui>, AuxCount> prePostRows()
{
    return {{
        {SwitchAux1PrePost, &Ui::toolButton_auxiliary_Fader1, field<&Record::auxPostFader>(0), CmdAuxPrePost, Sub(0),
         PidAuxPrePost, prePostLook, SwitchTrait::Retexted},
        {SwitchAux2PrePost, &Ui::toolButton_auxiliary_Fader2, field<&Record::auxPostFader>(1), CmdAuxPrePost, Sub(1),
         PidAuxPrePost, prePostLook, SwitchTrait::Retexted},
    }};
}

// The equaliser switch, which the return page files under its own id, and the
// shape buttons of bands 1 and 4 are the equaliser section's.
template <class Ui>
constexpr SwitchRowOf<Ui> eqRow(int id = SwitchEq)
{
    return switchrows::eqRow<Ui, Record>(id, &Ui::toolButton_eq_sw, EqButton::Switch);
}
template <class Ui>
constexpr std::array<SwitchRowOf<Ui>, 4> shapeRows()
{
    return {{
        switchrows::eqRow<Ui, Record>(SwitchLowShelf, &Ui::toolButton_ls1, EqButton::LowShelf),
        switchrows::eqRow<Ui, Record>(SwitchHighShelf, &Ui::toolButton_ls5, EqButton::HighShelf),
        switchrows::eqRow<Ui, Record>(SwitchLowPeak, &Ui::toolButton_pass1, EqButton::LowPeak),
        switchrows::eqRow<Ui, Record>(SwitchHighPeak, &Ui::toolButton_pass5, EqButton::HighPeak),
    }};
}

template <class Ui>
constexpr SwitchRowOf<Ui> compRow()
{
    return {SwitchComp, &Ui::toolButton_comp_sw, field<&Record::compOn>(), CmdCompOn, NoSub, PidCompOn, onOffLook,
            SwitchTrait::Retexted};
}
template <class Ui>
constexpr SwitchRowOf<Ui> gateRow()
{
    return {SwitchGate, &Ui::toolButton_gate_sw, field<&Record::gateOn>(), CmdGateOn, NoSub, PidGateOn, onOffLook,
            SwitchTrait::Retexted};
}
template <class Ui>
constexpr SwitchRowOf<Ui> phantomRow(SwitchTrait traits = SwitchTrait::Toggles)
{
    return {SwitchPhantom, &Ui::toolButton_48V, field<&Record::phantom48v>(), CmdPhantom, NoSub, PidPhantom, lampLook,
            traits};
}

// Label texts of the value sliders.
using labelwriters::writeInputDelay;
using labelwriters::writeMs;
using labelwriters::writePan;
using labelwriters::writeRatio;
using labelwriters::writeThreshold;
// The gate threshold's steps are 3 dB from -135 dB.
constexpr int GateThresholdStepDb = 3;
constexpr int GateThresholdFloorDb = -135;
inline void writeInputGain(QLabel *l, int v) { l->setText(inputGainText(v)); }
inline void writeGateThreshold(QLabel *l, int v)
{
    l->setText(QString::number(v * GateThresholdStepDb + GateThresholdFloorDb) + QLatin1String("dB"));
}

// The value sliders of the input pages (ControlRows.h); the compressor and
// the gate are shown after the switches.
template <class Ui>
using ValueRowOf = controlrows::Row<Ui, Record>;
using ValueTrait = controlrows::ValueTrait;

// Attack, release, threshold and ratio of the compressor, under the
// sliders' common names and the page's labels; one frame carries all four
// values, whichever moved.
template <class Ui>
constexpr std::array<ValueRowOf<Ui>, 4> compressorRows(QLabel *Ui::*attack, QLabel *Ui::*release,
                                                       QLabel *Ui::*threshold, QLabel *Ui::*ratio)
{
    constexpr ValueTrait after = ValueTrait::AfterSwitches;
    return {{
        {&Ui::horizontalSlider_Start_time, field<&Record::compAttack>(), CmdCompValues, NoSub, attack, writeMs,
         PidCompValues, after},
        {&Ui::horizontalSlider_release, field<&Record::compRelease>(), CmdCompValues, NoSub, release, writeMs,
         PidCompValues, after},
        {&Ui::horizontalSlider_Limiter, field<&Record::compThreshold>(), CmdCompValues, NoSub, threshold,
         writeThreshold, PidCompValues, after},
        {&Ui::horizontalSlider_ratio, field<&Record::compRatio>(), CmdCompValues, NoSub, ratio, writeRatio,
         PidCompValues, after},
    }};
}

// Attack, release, threshold and hold of the gate (mono and stereo), which
// follow only the channel's own echoes.
template <class Ui>
constexpr std::array<ValueRowOf<Ui>, 4> gateRows()
{
    constexpr ValueTrait gate = ValueTrait::AfterSwitches | ValueTrait::OwnChannel;
    return {{
        {&Ui::horizontalSlider_Start_time_Gate, field<&Record::gateAttack>(), CmdGateValues, NoSub,
         &Ui::label_Start_time_Gate, writeMs, PidGateValues, gate | ValueTrait::GateAttack},
        {&Ui::horizontalSlider_release_Gate, field<&Record::gateRelease>(), CmdGateValues, NoSub,
         &Ui::label_release_Gate, writeMs, PidGateValues, gate | ValueTrait::GateRelease},
        {&Ui::horizontalSlider_Limiter_Gate, field<&Record::gateThreshold>(), CmdGateValues, NoSub,
         &Ui::label_Limiter_Gate, writeGateThreshold, PidGateValues, gate},
        {&Ui::horizontalSlider_Hold, field<&Record::gateHold>(), CmdGateValues, NoSub, &Ui::label_Hold, writeMs,
         PidGateValues, gate},
    }};
}

template <class Ui>
struct CaptionOf {
    QLabel *Ui::*label;
    const char *source;
};

}

#pragma once

#include "pages/shared/ControlRows.h"
#include "pages/shared/PageStyles.h"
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

// Name tables the input-family pages share: which form object feeds which
// record field, switch id and command.
namespace inputview {

using controlrows::field;
using InputField = controlrows::Field<InputChannelRecord>;

// Switch ids of allButtonSlot_SW; 0-9 are the routing buttons, 10-11 the
// aux send sliders, but for the return page, which has no aux sends and
// files its phase button under 10.
enum SwitchId {
    RouteCount = 10,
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
    FirstButtonId = 100,
    LastButtonId = 114,
};

// The templates ...Of<Ui> below serve the mono, stereo and digital pages,
// whose forms give these objects the same names.

// Routing buttons in switch-id order: L, R, SUB1-SUB8.
template <class Ui>
inline QToolButton *Ui::*const routeButtonsOf[RouteCount] = {
    &Ui::toolButton_to_L,    &Ui::toolButton_to_R,    &Ui::toolButton_to_SUB1, &Ui::toolButton_to_SUB2,
    &Ui::toolButton_to_SUB3, &Ui::toolButton_to_SUB4, &Ui::toolButton_to_SUB5, &Ui::toolButton_to_SUB6,
    &Ui::toolButton_to_SUB7, &Ui::toolButton_to_SUB8,
};

template <class Ui>
struct SwitchButtonOf {
    int id;
    QToolButton *Ui::*button;
};
// Added to the button group after the routing buttons, in this order (the
// mono and stereo pages; the digital page has neither phantom power nor gate).
template <class Ui>
inline const SwitchButtonOf<Ui> switchButtonsOf[] = {
    {SwitchEq, &Ui::toolButton_eq_sw},
    {SwitchComp, &Ui::toolButton_comp_sw},
    {SwitchAux1PrePost, &Ui::toolButton_auxiliary_Fader1},
    {SwitchAux2PrePost, &Ui::toolButton_auxiliary_Fader2},
    {SwitchLowShelf, &Ui::toolButton_ls1},
    {SwitchHighShelf, &Ui::toolButton_ls5},
    {SwitchLowPeak, &Ui::toolButton_pass1},
    {SwitchHighPeak, &Ui::toolButton_pass5},
    {SwitchPhantom, &Ui::toolButton_48V},
    {SwitchGate, &Ui::toolButton_gate_sw},
};

// On/off fields that a click toggles between 0 and 127, by switch id, with
// the look their button shows.
struct ToggleRow {
    int id;
    InputField field;
    int type;
    int sub;
    pagestyle::SwitchLook look;
};

using pagestyle::lampLook;
using pagestyle::onOffLook;
using pagestyle::phaseLook;
using pagestyle::prePostLook;
using pagestyle::routeLook;
inline constexpr ToggleRow toggleRows[] = {
    {0, field<&InputChannelRecord::routeL>(), CmdRouteL, 0, routeLook},
    {1, field<&InputChannelRecord::routeR>(), CmdRouteR, 1, routeLook},
    {2, field<&InputChannelRecord::routeSub>(0), CmdRouteSub, 0, routeLook},
    {3, field<&InputChannelRecord::routeSub>(1), CmdRouteSub, 1, routeLook},
    {4, field<&InputChannelRecord::routeSub>(2), CmdRouteSub, 2, routeLook},
    {5, field<&InputChannelRecord::routeSub>(3), CmdRouteSub, 3, routeLook},
    {6, field<&InputChannelRecord::routeSub>(4), CmdRouteSub, 4, routeLook},
    {7, field<&InputChannelRecord::routeSub>(5), CmdRouteSub, 5, routeLook},
    {8, field<&InputChannelRecord::routeSub>(6), CmdRouteSub, 6, routeLook},
    {9, field<&InputChannelRecord::routeSub>(7), CmdRouteSub, 7, routeLook},
    {SwitchReturnPhase, field<&InputChannelRecord::phase>(), CmdPhase, -1, phaseLook},
    {SwitchComp, field<&InputChannelRecord::compOn>(), CmdCompOn, -1, onOffLook},
    {SwitchAux1PrePost, field<&InputChannelRecord::auxPostFader>(0), CmdAuxPrePost, 0, prePostLook},
    {SwitchAux2PrePost, field<&InputChannelRecord::auxPostFader>(1), CmdAuxPrePost, 1, prePostLook},
    {SwitchPhantom, field<&InputChannelRecord::phantom48v>(), CmdPhantom, -1, lampLook},
    {SwitchGate, field<&InputChannelRecord::gateOn>(), CmdGateOn, -1, onOffLook},
};

// The toggle row of id; null for an id without one.
inline const ToggleRow *toggleRowOf(int id)
{
    for (const ToggleRow &row : toggleRows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

// The two aux send sliders reach the switch step under their switch ids.
template <class Ui>
struct AuxRowOf {
    int switchId;
    MSlider *Ui::*widget;
    QLabel *Ui::*label;
    InputField field;
    int sub;
};

constexpr int AuxCount = 2;
template <class Ui>
inline const AuxRowOf<Ui> auxRowsOf[AuxCount] = {
    {10, &Ui::horizontalSlider_AUX1_VOL_SEND, &Ui::label_AUX1_VOL, field<&InputChannelRecord::auxSend>(0), 0},
    {11, &Ui::horizontalSlider_AUX2_VOL_SEND, &Ui::label_AUX2_VOL, field<&InputChannelRecord::auxSend>(1), 1},
};

// Label texts of the value sliders.
using controlrows::LabelWriter;
inline void writeInputGain(QLabel *l, int v) { l->setText(inputGainText(v)); }
inline void writeDelay(QLabel *l, int v) { l->setText(QString::number(v * 0.3f, 'f', 1) + QLatin1String("ms")); }
inline void writePan(QLabel *l, int v) { l->setText(panText(v)); }
inline void writeFader(QLabel *l, int v) { setFaderLevelText(l, v); }
inline void writeMs(QLabel *l, int v) { l->setText(QString::number(v) + QLatin1String("ms")); }
inline void writeThreshold(QLabel *l, int v) { l->setText(thresholdText(v)); }
inline void writeRatio(QLabel *l, int v) { l->setText(ratioText(v)); }
inline void writeGateThreshold(QLabel *l, int v) { l->setText(QString::number(v * 3 - 135) + QLatin1String("dB")); }

// A slider whose value goes straight into one record field, shown in its label.
template <class Ui>
using ValueRowOf = controlrows::Row<Ui, MSlider, InputChannelRecord>;

template <class Ui>
struct CaptionOf {
    QLabel *Ui::*label;
    const char *source;
};

}

#pragma once

#include "pages/input/mono/Ui_InputView.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QString>

// Name tables of the input page: which form object feeds which record word,
// switch id and command.
namespace inputview {

// Record words of InputChannelRecord used by name below.
constexpr int PhantomWord = 2;
constexpr int CompOnWord = 39;
constexpr int GateOnWord = 34;
constexpr int AuxPostWord = 47;
constexpr int RouteLWord = 51;

// Switch ids of allButtonSlot_SW; 0-9 are the routing buttons, 10-11 the
// aux send sliders.
enum SwitchId {
    RouteCount = 10,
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

// The templates ...Of<Ui> below serve the input, stereo and digital pages,
// whose forms give these objects the same names.

// Routing buttons in switch-id order: L, R, SUB1-SUB8.
template <class Ui>
inline QToolButton *Ui::*const routeButtonsOf[RouteCount] = {
    &Ui::toolButton_to_L,    &Ui::toolButton_to_R,    &Ui::toolButton_to_SUB1, &Ui::toolButton_to_SUB2,
    &Ui::toolButton_to_SUB3, &Ui::toolButton_to_SUB4, &Ui::toolButton_to_SUB5, &Ui::toolButton_to_SUB6,
    &Ui::toolButton_to_SUB7, &Ui::toolButton_to_SUB8,
};
inline const auto &routeButtons = routeButtonsOf<Ui_InputView>;

template <class Ui>
struct SwitchButtonOf {
    int id;
    QToolButton *Ui::*button;
};
using SwitchButton = SwitchButtonOf<Ui_InputView>;

inline const SwitchButton switchButtons[] = {
    {SwitchEq, &Ui_InputView::toolButton_eq_sw},
    {SwitchComp, &Ui_InputView::toolButton_comp_sw},
    {SwitchAux1PrePost, &Ui_InputView::toolButton_auxiliary_Fader1},
    {SwitchAux2PrePost, &Ui_InputView::toolButton_auxiliary_Fader2},
    {SwitchLowShelf, &Ui_InputView::toolButton_ls1},
    {SwitchHighShelf, &Ui_InputView::toolButton_ls5},
    {SwitchLowPeak, &Ui_InputView::toolButton_pass1},
    {SwitchHighPeak, &Ui_InputView::toolButton_pass5},
    {SwitchPhantom, &Ui_InputView::toolButton_48V},
    {SwitchGate, &Ui_InputView::toolButton_gate_sw},
};

// On/off words that a click toggles between 0 and 127.
struct ToggleRow {
    int id;
    int word;
    int type;
    int sub;
};

inline const ToggleRow toggleRows[] = {
    {0, 51, CmdRouteL, 0},
    {1, 52, CmdRouteR, 1},
    {2, 53, CmdRouteSub, 0},
    {3, 54, CmdRouteSub, 1},
    {4, 55, CmdRouteSub, 2},
    {5, 56, CmdRouteSub, 3},
    {6, 57, CmdRouteSub, 4},
    {7, 58, CmdRouteSub, 5},
    {8, 59, CmdRouteSub, 6},
    {9, 60, CmdRouteSub, 7},
    {SwitchComp, 39, CmdCompOn, -1},
    {SwitchAux1PrePost, 47, CmdAuxPrePost, 0},
    {SwitchAux2PrePost, 48, CmdAuxPrePost, 1},
    {SwitchPhantom, 2, CmdPhantom, -1},
    {SwitchGate, 34, CmdGateOn, -1},
};

// The two aux send sliders reach allButtonSlot_SW through the signal mapper.
template <class Ui>
struct AuxRowOf {
    int switchId;
    MSlider *Ui::*slider;
    QLabel *Ui::*label;
    int word;
    int sub;
};

constexpr int AuxCount = 2;
template <class Ui>
inline const AuxRowOf<Ui> auxRowsOf[AuxCount] = {
    {10, &Ui::horizontalSlider_AUX1_VOL_SEND, &Ui::label_AUX1_VOL, 49, 0},
    {11, &Ui::horizontalSlider_AUX2_VOL_SEND, &Ui::label_AUX2_VOL, 50, 1},
};
using AuxRow = AuxRowOf<Ui_InputView>;
inline const auto &auxRows = auxRowsOf<Ui_InputView>;

// Label texts of the value sliders.
using LabelWriter = void (*)(QLabel *, int);
inline void writeInputGain(QLabel *l, int v) { l->setText(inputGainText(v)); }
inline void writeDelay(QLabel *l, int v) { l->setText(QString::number(v * 0.3f, 'f', 1) + QLatin1String("ms")); }
inline void writePan(QLabel *l, int v) { l->setText(panText(v)); }
inline void writeFader(QLabel *l, int v) { setFaderLevelText(l, v); }
inline void writeMs(QLabel *l, int v) { l->setText(QString::number(v) + QLatin1String("ms")); }
inline void writeThreshold(QLabel *l, int v) { l->setText(thresholdText(v)); }
inline void writeRatio(QLabel *l, int v) { l->setText(ratioText(v)); }
inline void writeGateThreshold(QLabel *l, int v) { l->setText(QString::number(v * 3 - 135) + QLatin1String("dB")); }

// A slider whose value goes straight into one record word; only the mono
// page's rows carry a sub-argument.
template <class Ui>
struct ValueRowOf {
    MSlider *Ui::*slider;
    QLabel *Ui::*label;
    int word;
    LabelWriter write;
    int type;
    int sub = -1;
};
using ValueRow = ValueRowOf<Ui_InputView>;

enum Row {
    RowGain, RowDelay, RowPan,
    RowFx1, RowFx2, RowFx3, RowFx4,
    RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio,
    RowGateAttack, RowGateRelease, RowGateThreshold, RowGateHold,
};

inline const ValueRow valueRows[] = {
    {&Ui_InputView::horizontalSlider_Gain, &Ui_InputView::label_Gain, 3, writeInputGain, CmdGain, -1},
    {&Ui_InputView::horizontalSlider_Delay, &Ui_InputView::label_Delay, 40, writeDelay, CmdDelay, 0},
    {&Ui_InputView::horizontalSlider_Pan, &Ui_InputView::label_PAN, 42, writePan, CmdPan, -1},
    {&Ui_InputView::horizontalSlider_EFF1_VOL_SEND, &Ui_InputView::label_EFF_VOL_SEND, 43, writeFader, CmdFxSend, 0},
    {&Ui_InputView::horizontalSlider_EFF2_VOL_SEND, &Ui_InputView::label_EFF2_VOL_SEND, 44, writeFader, CmdFxSend, 1},
    {&Ui_InputView::horizontalSlider_EFF3_VOL_SEND, &Ui_InputView::label_EFF3_VOL_SEND, 45, writeFader, CmdFxSend, 2},
    {&Ui_InputView::horizontalSlider_EFF4_VOL_SEND, &Ui_InputView::label_EFF4_VOL_SEND, 46, writeFader, CmdFxSend, 3},
    {&Ui_InputView::horizontalSlider_Start_time, &Ui_InputView::label_Start_time_Comp, 37, writeMs, CmdCompValues, -1},
    {&Ui_InputView::horizontalSlider_release, &Ui_InputView::label_release_Comp, 38, writeMs, CmdCompValues, -1},
    {&Ui_InputView::horizontalSlider_Limiter, &Ui_InputView::label_Limiter_Comp, 35, writeThreshold, CmdCompValues, -1},
    {&Ui_InputView::horizontalSlider_ratio, &Ui_InputView::label_ratio_Comp, 36, writeRatio, CmdCompValues, -1},
    {&Ui_InputView::horizontalSlider_Start_time_Gate, &Ui_InputView::label_Start_time_Gate, 31, writeMs, CmdGateValues, -1},
    {&Ui_InputView::horizontalSlider_release_Gate, &Ui_InputView::label_release_Gate, 33, writeMs, CmdGateValues, -1},
    {&Ui_InputView::horizontalSlider_Limiter_Gate, &Ui_InputView::label_Limiter_Gate, 30, writeGateThreshold, CmdGateValues, -1},
    {&Ui_InputView::horizontalSlider_Hold, &Ui_InputView::label_Hold, 32, writeMs, CmdGateValues, -1},
};

template <class Ui>
struct CaptionOf {
    QLabel *Ui::*label;
    const char *source;
};

// Run-time captions, looked up in the "QLabel" context in this order after
// the copy button and the title.
using Caption = CaptionOf<Ui_InputView>;

inline const Caption captions[] = {
    {&Ui_InputView::label_T_EQ, QT_TRANSLATE_NOOP("QLabel", "均衡器")},
    {&Ui_InputView::label_T_SEND, QT_TRANSLATE_NOOP("QLabel", "音量派送")},
    {&Ui_InputView::label_T_COMP, QT_TRANSLATE_NOOP("QLabel", "压限器")},
    {&Ui_InputView::label_T_GATE, QT_TRANSLATE_NOOP("QLabel", "噪声门")},
    {&Ui_InputView::label_T_Fx1, QT_TRANSLATE_NOOP("QLabel", "效果1:")},
    {&Ui_InputView::label_T_Fx2, QT_TRANSLATE_NOOP("QLabel", "效果2:")},
    {&Ui_InputView::label_T_Fx3, QT_TRANSLATE_NOOP("QLabel", "效果3:")},
    {&Ui_InputView::label_T_Fx4, QT_TRANSLATE_NOOP("QLabel", "效果4:")},
    {&Ui_InputView::label_T_AUX1, QT_TRANSLATE_NOOP("QLabel", "辅助1：")},
    {&Ui_InputView::label_T_AUX2, QT_TRANSLATE_NOOP("QLabel", "辅助2：")},
    {&Ui_InputView::label_T_GAIN, QT_TRANSLATE_NOOP("QLabel", "增益(dB)：")},
    {&Ui_InputView::label_T_FREQ, QT_TRANSLATE_NOOP("QLabel", "频率(Hz)：")},
    {&Ui_InputView::label_T_Q, QT_TRANSLATE_NOOP("QLabel", "Q：")},
    {&Ui_InputView::label_T_ATTACK, QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {&Ui_InputView::label_T_HOLD, QT_TRANSLATE_NOOP("QLabel", "保持时间：")},
    {&Ui_InputView::label_T_RELEASE, QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {&Ui_InputView::label_T_LIMIT, QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
    {&Ui_InputView::label_T_ATTACK_2, QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {&Ui_InputView::label_T_RATIO, QT_TRANSLATE_NOOP("QLabel", "压缩比率：")},
    {&Ui_InputView::label_T_LIMIT_2, QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
    {&Ui_InputView::label_T_RELEASE_2, QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {&Ui_InputView::label_T_HPF, QT_TRANSLATE_NOOP("QLabel", "高通：")},
    {&Ui_InputView::label_T_LPF, QT_TRANSLATE_NOOP("QLabel", "低通：")},
    {&Ui_InputView::label_T_GAIN_2, QT_TRANSLATE_NOOP("QLabel", "增益：")},
    {&Ui_InputView::label_T_Delay, QT_TRANSLATE_NOOP("QLabel", "延时：")},
};
}

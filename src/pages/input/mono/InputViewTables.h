#pragma once

#include "pages/input/InputTables.h"
#include "pages/input/mono/Ui_InputView.h"

// Name tables of the mono input page.
namespace inputview {

using ValueRow = ValueRowOf<Ui_InputView>;
using MonoUi = Ui_InputView;

// In the order a load shows them.
inline const ValueRow valueRows[] = {
    {&MonoUi::horizontalSlider_Gain, field<&Record::gain>(), CmdGain, -1, &MonoUi::label_Gain, writeInputGain, PidGain},
    {&MonoUi::horizontalSlider_Pan, field<&Record::pan>(), CmdPan, -1, &MonoUi::label_PAN, writePan, PidPan},
    {&MonoUi::horizontalSlider_Delay, field<&Record::delay>(), CmdDelay, 0, &MonoUi::label_Delay, writeDelay, PidDelay},
    {&MonoUi::horizontalSlider_EFF1_VOL_SEND, field<&Record::fxSend>(0), CmdFxSend, 0, &MonoUi::label_EFF_VOL_SEND, writeFader, PidFxSend},
    {&MonoUi::horizontalSlider_EFF2_VOL_SEND, field<&Record::fxSend>(1), CmdFxSend, 1, &MonoUi::label_EFF2_VOL_SEND, writeFader, PidFxSend},
    {&MonoUi::horizontalSlider_EFF3_VOL_SEND, field<&Record::fxSend>(2), CmdFxSend, 2, &MonoUi::label_EFF3_VOL_SEND, writeFader, PidFxSend},
    {&MonoUi::horizontalSlider_EFF4_VOL_SEND, field<&Record::fxSend>(3), CmdFxSend, 3, &MonoUi::label_EFF4_VOL_SEND, writeFader, PidFxSend},
    {&MonoUi::horizontalSlider_Start_time, field<&Record::compAttack>(), CmdCompValues, -1, &MonoUi::label_Start_time_Comp, writeMs, PidCompValues, AfterSwitches},
    {&MonoUi::horizontalSlider_release, field<&Record::compRelease>(), CmdCompValues, -1, &MonoUi::label_release_Comp, writeMs, PidCompValues, AfterSwitches},
    {&MonoUi::horizontalSlider_Limiter, field<&Record::compThreshold>(), CmdCompValues, -1, &MonoUi::label_Limiter_Comp, writeThreshold, PidCompValues, AfterSwitches},
    {&MonoUi::horizontalSlider_ratio, field<&Record::compRatio>(), CmdCompValues, -1, &MonoUi::label_ratio_Comp, writeRatio, PidCompValues, AfterSwitches},
    {&MonoUi::horizontalSlider_Start_time_Gate, field<&Record::gateAttack>(), CmdGateValues, -1, &MonoUi::label_Start_time_Gate, writeMs, PidGateValues, GateTraits | GateAttack},
    {&MonoUi::horizontalSlider_release_Gate, field<&Record::gateRelease>(), CmdGateValues, -1, &MonoUi::label_release_Gate, writeMs, PidGateValues, GateTraits | GateRelease},
    {&MonoUi::horizontalSlider_Limiter_Gate, field<&Record::gateThreshold>(), CmdGateValues, -1, &MonoUi::label_Limiter_Gate, writeGateThreshold, PidGateValues, GateTraits},
    {&MonoUi::horizontalSlider_Hold, field<&Record::gateHold>(), CmdGateValues, -1, &MonoUi::label_Hold, writeMs, PidGateValues, GateTraits},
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

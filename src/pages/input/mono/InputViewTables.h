#pragma once

#include "pages/input/InputTables.h"
#include "pages/input/mono/Ui_InputView.h"

// Name tables of the mono input page.
namespace inputview {

inline const auto &routeButtons = routeButtonsOf<Ui_InputView>;
using SwitchButton = SwitchButtonOf<Ui_InputView>;
inline const auto &switchButtons = switchButtonsOf<Ui_InputView>;
using AuxRow = AuxRowOf<Ui_InputView>;
inline const auto &auxRows = auxRowsOf<Ui_InputView>;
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

#pragma once

#include "pages/input/InputTables.h"
#include "pages/input/mono/Ui_InputView.h"

// Name tables of the mono input page.
namespace inputview {

using ValueRow = ValueRowOf<Ui_InputView>;


enum Row {
    RowGain, RowDelay, RowPan,
    RowFx1, RowFx2, RowFx3, RowFx4,
    RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio,
    RowGateAttack, RowGateRelease, RowGateThreshold, RowGateHold,
};

inline const ValueRow valueRows[] = {
    {&Ui_InputView::horizontalSlider_Gain, field<&InputChannelRecord::gain>(), CmdGain, -1, &Ui_InputView::label_Gain, writeInputGain},
    {&Ui_InputView::horizontalSlider_Delay, field<&InputChannelRecord::delay>(), CmdDelay, 0, &Ui_InputView::label_Delay, writeDelay},
    {&Ui_InputView::horizontalSlider_Pan, field<&InputChannelRecord::pan>(), CmdPan, -1, &Ui_InputView::label_PAN, writePan},
    {&Ui_InputView::horizontalSlider_EFF1_VOL_SEND, field<&InputChannelRecord::fxSend>(0), CmdFxSend, 0, &Ui_InputView::label_EFF_VOL_SEND, writeFader},
    {&Ui_InputView::horizontalSlider_EFF2_VOL_SEND, field<&InputChannelRecord::fxSend>(1), CmdFxSend, 1, &Ui_InputView::label_EFF2_VOL_SEND, writeFader},
    {&Ui_InputView::horizontalSlider_EFF3_VOL_SEND, field<&InputChannelRecord::fxSend>(2), CmdFxSend, 2, &Ui_InputView::label_EFF3_VOL_SEND, writeFader},
    {&Ui_InputView::horizontalSlider_EFF4_VOL_SEND, field<&InputChannelRecord::fxSend>(3), CmdFxSend, 3, &Ui_InputView::label_EFF4_VOL_SEND, writeFader},
    {&Ui_InputView::horizontalSlider_Start_time, field<&InputChannelRecord::compAttack>(), CmdCompValues, -1, &Ui_InputView::label_Start_time_Comp, writeMs},
    {&Ui_InputView::horizontalSlider_release, field<&InputChannelRecord::compRelease>(), CmdCompValues, -1, &Ui_InputView::label_release_Comp, writeMs},
    {&Ui_InputView::horizontalSlider_Limiter, field<&InputChannelRecord::compThreshold>(), CmdCompValues, -1, &Ui_InputView::label_Limiter_Comp, writeThreshold},
    {&Ui_InputView::horizontalSlider_ratio, field<&InputChannelRecord::compRatio>(), CmdCompValues, -1, &Ui_InputView::label_ratio_Comp, writeRatio},
    {&Ui_InputView::horizontalSlider_Start_time_Gate, field<&InputChannelRecord::gateAttack>(), CmdGateValues, -1, &Ui_InputView::label_Start_time_Gate, writeMs},
    {&Ui_InputView::horizontalSlider_release_Gate, field<&InputChannelRecord::gateRelease>(), CmdGateValues, -1, &Ui_InputView::label_release_Gate, writeMs},
    {&Ui_InputView::horizontalSlider_Limiter_Gate, field<&InputChannelRecord::gateThreshold>(), CmdGateValues, -1, &Ui_InputView::label_Limiter_Gate, writeGateThreshold},
    {&Ui_InputView::horizontalSlider_Hold, field<&InputChannelRecord::gateHold>(), CmdGateValues, -1, &Ui_InputView::label_Hold, writeMs},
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

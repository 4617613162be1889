/*
 * Ties the value sliders of the mono page to the model: a row of valueRows joins a slider and its
 * label with a record field, the command and sub-index to send, a write function and the parameter
 * of its echo. The four effect rows share CmdFxSend and PidFxSend and are told apart by index, so
 * field index and Sub must agree: the second row pairs fxSend(1) with Sub(1). Both tables here
 * hold member pointers, not widgets, so they need no form to exist and are applied to one at use,
 * as in ui->*c.label.
 */
#pragma once

#include "pages/input/InputTables.h"
#include "pages/input/mono/Ui_InputView.h"

// Name tables of the mono input page.
namespace inputview {

using MonoUi = Ui_InputView;

// In the order a load shows them. An echo of the delay or the effect sends
// reloads every row of its parameter.
inline constexpr auto valueRows = controlrows::table(
    ValueRowOf<MonoUi>{&MonoUi::horizontalSlider_Gain, field<&Record::gain>(), CmdGain, NoSub, &MonoUi::label_Gain,
                       writeInputGain, PidGain},
    ValueRowOf<MonoUi>{&MonoUi::horizontalSlider_Pan, field<&Record::pan>(), CmdPan, NoSub, &MonoUi::label_PAN,
                       writePan, PidPan},
    ValueRowOf<MonoUi>{&MonoUi::horizontalSlider_Delay, field<&Record::delay>(), CmdDelay, Sub(0),
                       &MonoUi::label_Delay, writeInputDelay, PidDelay, ValueTrait::EverySub},
    ValueRowOf<MonoUi>{&MonoUi::horizontalSlider_EFF1_VOL_SEND, field<&Record::fxSend>(0), CmdFxSend, Sub(0),
                       &MonoUi::label_EFF_VOL_SEND, writeFader, PidFxSend, ValueTrait::EverySub},
    ValueRowOf<MonoUi>{&MonoUi::horizontalSlider_EFF2_VOL_SEND, field<&Record::fxSend>(1), CmdFxSend, Sub(1),
                       &MonoUi::label_EFF2_VOL_SEND, writeFader, PidFxSend, ValueTrait::EverySub},
    ValueRowOf<MonoUi>{&MonoUi::horizontalSlider_EFF3_VOL_SEND, field<&Record::fxSend>(2), CmdFxSend, Sub(2),
                       &MonoUi::label_EFF3_VOL_SEND, writeFader, PidFxSend, ValueTrait::EverySub},
    ValueRowOf<MonoUi>{&MonoUi::horizontalSlider_EFF4_VOL_SEND, field<&Record::fxSend>(3), CmdFxSend, Sub(3),
                       &MonoUi::label_EFF4_VOL_SEND, writeFader, PidFxSend, ValueTrait::EverySub},
    compressorRows<MonoUi>(&MonoUi::label_Start_time_Comp, &MonoUi::label_release_Comp, &MonoUi::label_Limiter_Comp,
                           &MonoUi::label_ratio_Comp),
    gateRows<MonoUi>());

// Run-time captions, looked up in the "QLabel" context in this order after
// the copy button and the title.
using Caption = CaptionOf<Ui_InputView>;

// QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged; the lookup
// happens in InputView::retranslate, which must name the same "QLabel" context. The whole literal
// is the key, colon included: the effect captions end in an ASCII colon, the aux captions in a
// full-width one, and changing either drops the existing translation, so the source text is shown.
// Labels with equal literals share one entry, as label_T_ATTACK and label_T_ATTACK_2 do. The loop
// takes its range from the array, so a new row needs no count.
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

#pragma once

#include "pages/input/InputTables.h"
#include "pages/input/stereo/Ui_StereoView.h"

// Name tables of the stereo page: which form object feeds which record
// word and command; words, ids, commands and label texts are the input
// family's (InputTables.h).
namespace stereoview {

using namespace inputview;
using Ui = Ui_StereoView;
// In the order a load shows them.
inline constexpr auto valueRows = controlrows::table(
    ValueRowOf<Ui>{&Ui::horizontalSlider_Gain, field<&Record::gain>(), CmdGain, NoSub, &Ui::label_Gain,
                   writeInputGain, PidGain},
    ValueRowOf<Ui>{&Ui::horizontalSlider_Pan, field<&Record::pan>(), CmdPan, NoSub, &Ui::label_PAN, writePan, PidPan},
    compressorRows<Ui>(&Ui::label_Start_time, &Ui::label_release, &Ui::label_Limiter, &Ui::label_ratio),
    gateRows<Ui>());

using Caption = inputview::CaptionOf<Ui>;

// Run-time captions, looked up in the "QLabel" context in this order.
inline const Caption captions[] = {
    {&Ui::label_T_EQ, QT_TRANSLATE_NOOP("QLabel", "均衡器")},
    {&Ui::label_T_SEND, QT_TRANSLATE_NOOP("QLabel", "音量派送")},
    {&Ui::label_T_COMP, QT_TRANSLATE_NOOP("QLabel", "压限器")},
    {&Ui::label_T_GATE, QT_TRANSLATE_NOOP("QLabel", "噪声门")},
    {&Ui::label_T_AUX1, QT_TRANSLATE_NOOP("QLabel", "辅助1：")},
    {&Ui::label_T_AUX2, QT_TRANSLATE_NOOP("QLabel", "辅助2：")},
    {&Ui::label_T_GAIN, QT_TRANSLATE_NOOP("QLabel", "增益(dB)：")},
    {&Ui::label_T_FREQ, QT_TRANSLATE_NOOP("QLabel", "频率(Hz)：")},
    {&Ui::label_T_Q, QT_TRANSLATE_NOOP("QLabel", "Q：")},
    {&Ui::label_T_ATTACK_2, QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {&Ui::label_T_HOLD, QT_TRANSLATE_NOOP("QLabel", "保持时间：")},
    {&Ui::label_T_RELEASE_2, QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {&Ui::label_T_LIMIT_2, QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
    {&Ui::label_T_ATTACK, QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {&Ui::label_T_RATIO, QT_TRANSLATE_NOOP("QLabel", "压缩比率：")},
    {&Ui::label_T_RELEASE, QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {&Ui::label_T_LIMIT, QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")},
    {&Ui::label_T_HPF, QT_TRANSLATE_NOOP("QLabel", "高通：")},
    {&Ui::label_T_LPF, QT_TRANSLATE_NOOP("QLabel", "低通：")},
    {&Ui::label_T_GAIN_2, QT_TRANSLATE_NOOP("QLabel", "增益：")},
};
}

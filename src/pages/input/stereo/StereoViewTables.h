#pragma once

#include "pages/input/mono/InputViewTables.h"
#include "pages/input/stereo/Ui_StereoView.h"

// Name tables of the stereo page: which form object feeds which record
// word, switch id and command. Words, ids, commands and label texts are
// those of the mono input page.
namespace stereoview {

using inputview::AuxCount;
using inputview::LabelWriter;
using inputview::RouteCount;
using Ui = Ui_StereoView;

inline const auto &routeButtons = inputview::routeButtonsOf<Ui>;
using SwitchButton = inputview::SwitchButtonOf<Ui>;

inline const auto &switchButtons = inputview::switchButtonsOf<Ui>;

using AuxRow = inputview::AuxRowOf<Ui>;
inline const auto &auxRows = inputview::auxRowsOf<Ui>;

using ValueRow = inputview::ValueRowOf<Ui>;

enum Row {
    RowGain, RowPan,
    RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio,
    RowGateAttack, RowGateRelease, RowGateThreshold, RowGateHold,
};

inline const ValueRow valueRows[] = {
    {&Ui::horizontalSlider_Gain, &Ui::label_Gain, 3, inputview::writeInputGain, CmdGain},
    {&Ui::horizontalSlider_Pan, &Ui::label_PAN, 42, inputview::writePan, CmdPan},
    {&Ui::horizontalSlider_Start_time, &Ui::label_Start_time, 37, inputview::writeMs, CmdCompValues},
    {&Ui::horizontalSlider_release, &Ui::label_release, 38, inputview::writeMs, CmdCompValues},
    {&Ui::horizontalSlider_Limiter, &Ui::label_Limiter, 35, inputview::writeThreshold, CmdCompValues},
    {&Ui::horizontalSlider_ratio, &Ui::label_ratio, 36, inputview::writeRatio, CmdCompValues},
    {&Ui::horizontalSlider_Start_time_Gate, &Ui::label_Start_time_Gate, 31, inputview::writeMs, CmdGateValues},
    {&Ui::horizontalSlider_release_Gate, &Ui::label_release_Gate, 33, inputview::writeMs, CmdGateValues},
    {&Ui::horizontalSlider_Limiter_Gate, &Ui::label_Limiter_Gate, 30, inputview::writeGateThreshold, CmdGateValues},
    {&Ui::horizontalSlider_Hold, &Ui::label_Hold, 32, inputview::writeMs, CmdGateValues},
};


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

#pragma once

#include "pages/input/InputTables.h"
#include "pages/input/digital/Ui_DigitalView.h"

// Name tables of the digital page: which form object feeds which record
// word and command; words, ids, commands and label texts are the input
// family's (InputTables.h).
namespace digitalview {

using namespace inputview;
using Ui = Ui_DigitalView;
// In the order a load shows them.
inline constexpr auto valueRows = controlrows::table(
    ValueRowOf<Ui>{&Ui::horizontalSlider_Pan, field<&Record::pan>(), CmdPan, NoSub, &Ui::label_PAN, writePan, PidPan},
    compressorRows<Ui>(&Ui::label_Start_time, &Ui::label_release, &Ui::label_Limiter, &Ui::label_ratio));

using Caption = inputview::CaptionOf<Ui>;

// Title and captions, looked up in the "QLabel" context in this order. The
// band captions end in an ASCII colon, unlike the stereo page's.
inline const Caption captions[] = {
    {&Ui::label_title, QT_TRANSLATE_NOOP("QLabel", "数字通道")},
    {&Ui::label_EQ_T, QT_TRANSLATE_NOOP("QLabel", "均衡器")},
    {&Ui::label_SEND_T, QT_TRANSLATE_NOOP("QLabel", "音量派送")},
    {&Ui::label_COMP_T, QT_TRANSLATE_NOOP("QLabel", "压限器")},
    {&Ui::label_AUX1_T, QT_TRANSLATE_NOOP("QLabel", "辅助1：")},
    {&Ui::label_AUX2_T, QT_TRANSLATE_NOOP("QLabel", "辅助2：")},
    {&Ui::label_Attack_T, QT_TRANSLATE_NOOP("QLabel", "启动时间：")},
    {&Ui::label_Limit_T, QT_TRANSLATE_NOOP("QLabel", "阀值：")},
    {&Ui::label_Ratio_T, QT_TRANSLATE_NOOP("QLabel", "比率：")},
    {&Ui::label_Release_T, QT_TRANSLATE_NOOP("QLabel", "释放时间：")},
    {&Ui::label_GAIN_T, QT_TRANSLATE_NOOP("QLabel", "增益(dB):")},
    {&Ui::label_FREQ_T, QT_TRANSLATE_NOOP("QLabel", "频率(Hz):")},
    {&Ui::label_Q_T, QT_TRANSLATE_NOOP("QLabel", "Q:")},
    {&Ui::label_HPF_T, QT_TRANSLATE_NOOP("QLabel", "高通：")},
    {&Ui::label_LPF_T, QT_TRANSLATE_NOOP("QLabel", "低通：")},
};
}

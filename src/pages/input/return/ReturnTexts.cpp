#include "pages/input/return/Return.h"

#include "pages/shared/EqFilterSection.h"
#include "pages/input/return/Ui_Return.h"
#include "share/LabelText.h"

#include <QEvent>

namespace {
struct Caption {
    QLabel *Ui_Return::*label;
    const char *source;
};

// Looked up in the "QLabel" context; the band captions end in an ASCII colon.
const Caption captions[] = {
    {&Ui_Return::label_title, QT_TRANSLATE_NOOP("QLabel", "返回通道")},
    {&Ui_Return::label_EQ_T, QT_TRANSLATE_NOOP("QLabel", "均衡器")},
    {&Ui_Return::label_GAIN_T, QT_TRANSLATE_NOOP("QLabel", "增益(dB):")},
    {&Ui_Return::label_FREQ_T, QT_TRANSLATE_NOOP("QLabel", "频率(Hz):")},
    {&Ui_Return::label_Q_T, QT_TRANSLATE_NOOP("QLabel", "Q:")},
    {&Ui_Return::label_HPF_T, QT_TRANSLATE_NOOP("QLabel", "高通：")},
    {&Ui_Return::label_LPF_T, QT_TRANSLATE_NOOP("QLabel", "低通：")},
};
}

// The phase, routing and shape buttons keep their texts.
void Return::retranslate()
{
    retextSwitches();
    for (const Caption &c : captions)
        (form->*c.label)->setText(labelText(c.source));
}

#include "forms/OutputFamily.h"

namespace forms {

void addOutputForm(FormTable &t, int objects)
{
    t.dumpSheetKeys = formchecks::outputSheetKeys();
    t.count = objects;
    t.recordInOrder = true;
    t.siblingsInOrder = true;
    t.outputFirstState = true;
    t.images << ImageRow{QStringLiteral("horizontal handle"), QStringLiteral(":/new/prefix1/image/RUVAD_Fader_H.png"),
                         QSize(32, 16)}
             << ImageRow{QStringLiteral("gain handle"), QStringLiteral(":/new/prefix1/image/RUVAD_Fader_Red.png"),
                         QSize(16, 32)};
}

void addOutputSlots(FormTable &t, const QStringList &switches)
{
    t.slotRow("high-pass type", QStringLiteral("comboBox_L"), 3, QStringLiteral("comboBox_L_currentIndexChanged"));
    t.slotRow("low-pass type", QStringLiteral("comboBox_H"), 6, QStringLiteral("comboBox_H_currentIndexChanged"));
    t.slotRow("low cut", QStringLiteral("horizontalSlider_LCut"), 500, QStringLiteral("horizontalSlider_LCut_valueChanged"));
    t.slotRow("high cut", QStringLiteral("horizontalSlider_HCut"), 999, QStringLiteral("horizontalSlider_HCut_valueChanged"));
    t.silent(QStringLiteral("horizontalSlider_DB15"), 200);
    t.silent(QStringLiteral("doubleSpinBox_Q1"), 2);
    t.silent(QStringLiteral("lineEdit_EQ_Freq7"));
    for (const QString &button : switches)
        t.silent(button);
}

ShownRow outputShown(const QString &page, const char *tag, int width, bool scrolls)
{
    ShownRow shown{QLatin1String(tag), QSize(width, 900), {}, {}};
    shown.expected = {
        {page, "height", "380"},
        {"frame", "height", "36"},
        {"scrollArea", "height", "295"},
        {"label_title", "size", "150x30"},
        {"scrollArea", "scrolls", scrolls ? "true" : "false"},
        {"label_T_EQ", "width", "80"},
    };
    return shown;
}

} // namespace forms

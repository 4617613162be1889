/*
 * Writes the texts of the effects page in the current language, the single ones by name and the
 * repeated rows through tables of pointers to members. Value labels get a fixed text and line
 * edits an empty one, so the real values have to be shown again after each run.
 */
#include "pages/effects/Ui_EFF_View.h"

#include <QCoreApplication>
#include <QStringList>

#include "pages/effects/EFF_ViewFormNames.h"
#include "share/EffectProgram.h"

namespace {
using namespace EffViewForm;

// Gives back the source text itself when the EFF_View context has no translation for it.
QString text(const char *source)
{
    return QCoreApplication::translate("EFF_View", source);
}

// Old entries go first, or a second run would double the list. The selection is not restored here,
// and names must hold at least count entries.
void fill(MComboBox *box, const char *const *names, int count)
{
    box->clear();
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << text(names[i]);
    box->insertItems(0, items);
}

}

void Ui_EFF_View::retranslateUi(QWidget *EFF_View)
{
    Ui_EFF_View &ui = *this;
    EFF_View->setWindowTitle(text("Form"));
    label_title->setText(text("效果通道"));
    toolButton_Save->setText(text("FxSave"));
    label_T_EQ->setText(text("均衡器"));
    toolButton_eq_sw->setText(text("开"));
    label_T_HPF->setText(text("高通："));
    label_LCut->setText(text("100Hz"));
    fill(comboBox_L, cutTypeNames, 7);
    label_T_LPF->setText(text("低通："));
    label_HCut->setText(text("100Hz"));
    fill(comboBox_H, cutTypeNames, 7);
    label_T_GAIN->setText(text("增益（dB）："));
    label_T_FREQ->setText(text("频率（Hz）："));
    label_T_Q->setText(text("Q值："));
    // A band without pass and ls buttons has a null member pointer in its row, which must not be
    // applied to the form.
    for (const Band &band : bands) {
        (ui.*band.number.ptr)->setText(text(band.numberText));
        if (band.peak.button.ptr) {
            (ui.*band.peak.button.ptr)->setText(text(band.peak.text));
            (ui.*band.shelf.button.ptr)->setText(text(band.shelf.text));
        }
        (ui.*band.gain.ptr)->setText(QString());
        (ui.*band.frequency.ptr)->setText(QString());
    }
    for (const LevelRow &level : levelRows) {
        (ui.*level.caption.ptr)->setText(text(level.captionText));
        (ui.*level.value.ptr)->setText(text("100Hz"));
    }
    label_T_SEND->setText(text("音量派送"));
    label_T_SEND_2->setText(text("效果模式"));
    label_default_mode->setText(text("预值效果模式"));
    fill(comboBox_effect_mode, EffectProgram::presetNames(0), EffectProgram::PresetCount);
    label_FxMode_T->setText(text("FxMode"));
    comboBox_UserMode->clear();
    // Each name is built whole before the lookup, so User-1 and User-2 are separate translation
    // keys.
    QStringList users;
    for (int i = 1; i <= EffectProgram::UserCount; ++i)
        users << text(QStringLiteral("User-%1").arg(i).toUtf8().constData());
    comboBox_UserMode->insertItems(0, users);
    for (const ParamRow &param : paramRows) {
        (ui.*param.caption.ptr)->setText(text(param.captionText));
        (ui.*param.value.ptr)->setText(text("100Hz"));
    }
}

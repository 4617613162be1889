// Texts the effects page sets from code, again on every change of language.

#include "pages/effects/EFF_View.h"

#include "pages/effects/EFF_ViewFormNames.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/effects/Ui_EFF_View.h"
#include "share/LabelText.h"
#include "widgets/helpers/TextFit.h"

#include <QEvent>

void EFF_View::retranslate()
{
    // The switch follows the model only once a processor is loaded.
    retextSwitches();
    showTitle();
    ui->label_T_EQ->setText(labelText("均衡器"));
    ui->label_T_SEND->setText(labelText("音量派送"));
    ui->label_T_GAIN->setText(labelText("增益(dB)："));
    ui->label_T_FREQ->setText(labelText("频率(Hz)："));
    ui->label_T_Q->setText(labelText("Q："));
    ui->toolButton_Save->setText(labelText("效果保存"));
    ui->label_FxMode_T->setText(labelText("用户效果模式"));
    ui->label_T_SEND_2->setText(labelText("效果模式"));
    ui->label_default_mode->setText(labelText("预值效果模式"));
    // Only the word is translated; the group number and colon stay.
    for (int group = 1; group <= 8; ++group)
        (ui->*EffViewForm::levelRow(group).caption.ptr)
            ->setText(labelText("编组") + QStringLiteral("%1：").arg(group));
    ui->label_T_MAIN->setText(labelText("主输出："));
    ui->label_T_HPF->setText(labelText("高通："));
    ui->label_T_LPF->setText(labelText("低通："));
    textfit::fitFonts(this);
}

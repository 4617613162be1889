#include "pages/MainOutputView.h"

#include "pages/OutputControlSection.h"
#include "pages/Ui_MainOutputView.h"
#include "share/LabelText.h"

#include <QEvent>

void MainOutputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

// The captions in the current language; the switch texts once a channel is
// loaded. The phase button keeps its text until the next load or echo.
void MainOutputView::retranslate()
{
    if (outputIndex >= 0)
        controls->retextSwitches();
    ui->label_title->setText(labelText("主输出通道"));
    ui->label_T_EQ->setText(labelText("均衡器"));
    ui->label_T_COMP->setText(labelText("压限器"));
    ui->label_T_GAIN->setText(labelText("增益(dB)："));
    ui->label_T_FREQ->setText(labelText("频率(Hz)："));
    ui->label_T_Q->setText(labelText("Q："));
    ui->label_T_ATTACK->setText(labelText("启动时间："));
    ui->label_T_RATIO->setText(labelText("压缩比率："));
    ui->label_T_RELEASE->setText(labelText("释放时间："));
    ui->label_T_LIMIT->setText(labelText("压缩阀值："));
    ui->label_T_HPF->setText(labelText("高通："));
    ui->label_T_LPF->setText(labelText("低通："));
    ui->label_T_DELAY_L->setText(labelText("延时-左："));
    ui->label_T_DELAY_R->setText(labelText("延时-右："));
}

#include "pages/output/main/Ui_MainOutputView.h"

#include <QCoreApplication>
#include <QStringList>

#include "pages/output/main/MainOutputViewFormNames.h"

namespace {
constexpr char Context[] = "MainOutputView";

QString text(const char *source)
{
    return QCoreApplication::translate(Context, source);
}

void fillCutTypes(MComboBox *box)
{
    box->clear();
    QStringList items;
    for (const char *name : MainOutputViewForm::cutTypeNames)
        items << text(name);
    box->insertItems(0, items);
}
} // namespace

void Ui_MainOutputView::retranslateUi(QWidget *MainOutputView)
{
    MainOutputView->setWindowTitle(text("Form"));
    label_title->setText(text("主输出通道"));
    toolButton_Phase->setText(text("正相"));
    label_PAN->setText(text("L"));
    label_T_DELAY_L->setText(text("延时左："));
    label_Delay_L->setText(text("L"));
    label_T_DELAY_R->setText(text("延时右："));
    label_Delay_R->setText(text("R"));
    label_T_EQ->setText(text("均衡器"));
    toolButton_eq_sw->setText(text("开"));
    label_T_HPF->setText(text("高通："));
    label_LCut->setText(text("100Hz"));
    fillCutTypes(comboBox_L);
    label_T_LPF->setText(text("低通："));
    label_HCut->setText(text("100Hz"));
    fillCutTypes(comboBox_H);
    label_T_GAIN->setText(text("增益(dB)："));
    label_T_FREQ->setText(text("频率(Hz)："));
    label_T_Q->setText(text("Q值："));
    retranslateBandColumns(*this, MainOutputViewForm::bandColumns, Context);
    label_T_COMP->setText(text("压限器"));
    toolButton_comp_sw->setText(text("开"));
    label_T_ATTACK->setText(text("启动时间："));
    label_Start_time->setText(text("100Hz"));
    label_T_RELEASE->setText(text("释放时间："));
    label_release->setText(text("100Hz"));
    label_T_LIMIT->setText(text("阀值："));
    label_Limiter->setText(text("100Hz"));
    label_T_RATIO->setText(text("比率："));
    label_ratio->setText(text("100Hz"));
}

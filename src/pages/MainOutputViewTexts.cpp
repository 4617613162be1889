#include "pages/MainOutputView.h"

#include "pages/OutputPageParts.h"
#include "pages/Ui_MainOutputView.h"
#include "share/gui/TextFit.h"

// The captions in the current language; the switch texts once a channel is
// loaded. The phase button keeps its text until the next load or echo.
void MainOutputView::retranslate()
{
    core.retextSwitches();
    outputpage::setCaptions({
        {ui->label_title, "主输出通道"},     {ui->label_T_EQ, "均衡器"},
        {ui->label_T_COMP, "压限器"},        {ui->label_T_GAIN, "增益(dB)："},
        {ui->label_T_FREQ, "频率(Hz)："},    {ui->label_T_Q, "Q："},
        {ui->label_T_ATTACK, "启动时间："},  {ui->label_T_RATIO, "压缩比率："},
        {ui->label_T_RELEASE, "释放时间："}, {ui->label_T_LIMIT, "压缩阀值："},
        {ui->label_T_HPF, "高通："},         {ui->label_T_LPF, "低通："},
        {ui->label_T_DELAY_L, "延时-左："},  {ui->label_T_DELAY_R, "延时-右："},
    });
    textfit::fitFonts(this);
}

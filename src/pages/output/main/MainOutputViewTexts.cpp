#include "pages/output/main/MainOutputView.h"

#include "pages/output/OutputPageSetUp.h"
#include "pages/output/main/Ui_MainOutputView.h"
#include "widgets/helpers/TextFit.h"

#include <QEvent>

// The captions in the current language; the switch texts once a channel is
// loaded. The phase button keeps its text until the next load or echo.
void MainOutputView::retranslate()
{
    retextSwitches();
    outputpage::setEqCaptions(ui);
    outputpage::setCompressorCaptions(ui);
    outputpage::setCaptions({{ui->label_title, "主输出通道"},
                             {ui->label_T_DELAY_L, "延时-左："},
                             {ui->label_T_DELAY_R, "延时-右："}});
    textfit::fitFonts(this);
}

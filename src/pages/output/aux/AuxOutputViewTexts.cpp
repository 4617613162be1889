#include "pages/output/aux/AuxOutputView.h"

#include "pages/output/OutputPageSetUp.h"
#include "pages/output/aux/Ui_AuxOutputView.h"
#include "share/LabelText.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

// The aux outputs have no copy: the menu stays on the hidden button.
void AuxOutputView::createCopyMenu()
{
    QStringList texts;
    for (int i = 0; i < AuxCount; ++i)
        texts << labelText("复制到") + labelText("辅助输出%1").arg(i + 1);
    copyMenu = outputpage::replaceCopyMenu(this, ui->toolButton_Copy, copyMenu, texts, copyActions,
                                          [this](QAction *action) { CopyMenu_slot(action); });
}

// Connected, but it copies nothing for an aux output.
void AuxOutputView::CopyMenu_slot(QAction *)
{
}

// The captions in the current language, the title and, once an aux output
// is loaded, the equaliser switch. The phase button keeps its text until the
// next load or echo.
void AuxOutputView::retranslate()
{
    updateMixLabel();
    createCopyMenu();
    retextSwitches();
    ui->toolButton_Copy->setText(labelText("复制"));
    outputpage::setEqCaptions(ui);
}

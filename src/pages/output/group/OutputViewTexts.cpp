#include "pages/output/group/OutputView.h"

#include "pages/output/OutputPageSetUp.h"
#include "pages/output/group/Ui_OutputView.h"
#include "share/CommandSender.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "share/ModelUtils.h"
#include "widgets/helpers/SmallBox.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>

namespace {
// Channel argument of the copy command: the encoder takes the source from
// the model's selected channel.
constexpr int CopyCommandChannel = 246;
}

void OutputView::createCopyMenu()
{
    QStringList texts;
    for (int i = 0; i < GroupCount; ++i)
        texts << labelText("复制到") + labelText("编组") + QString::number(i + 1);
    copyMenu = outputpage::replaceCopyMenu(this, ui->toolButton_Copy, copyMenu, texts, copyActions,
                                          [this](QAction *action) { CopyMenu_slot(action); });
    // The shown group stays no target of its own copy.
    if (loaded())
        copyActions[index()]->setEnabled(false);
}

void OutputView::CopyMenu_slot(QAction *action)
{
    int target = -1;
    for (int i = 0; i < GroupCount; ++i) {
        if (copyActions[i] == action)
            target = i;
    }
    // Nothing to copy before a group is shown, and never onto itself (a
    // disabled action can still be triggered from code).
    if (target < 0 || !loaded() || target == index())
        return;

    sendOn(CopyCommandChannel, CmdCopyChannel, MixerChannel::FirstSub + target, -1);
    // Copied here at once, whether or not the mixer is there to answer.
    if (MixerModel::selectedChannel >= MixerChannel::FirstSub && MixerModel::selectedChannel <= MixerChannel::LastSub)
        copyChannelSettings(MixerModel::output[index()], MixerModel::output[target]);

    smallbox::about(nullptr, MixerModel::modelTitle, labelText("复制完成!    "));
}

// The captions in the current language, the title, a new copy menu and,
// once a group is loaded, the switch texts. The phase button keeps its text
// until the next load or echo.
void OutputView::retranslate()
{
    updateMixLabel();
    createCopyMenu();
    retextSwitches();
    ui->toolButton_Copy->setText(labelText("复制"));
    outputpage::setEqCaptions(ui);
    outputpage::setCompressorCaptions(ui);
    outputpage::setCaptions({{ui->label_T_MF, "移频"}, {ui->label_T_DELAY, "延时："}});
}

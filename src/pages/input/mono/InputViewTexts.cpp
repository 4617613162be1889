/*
 * Renews the run-time texts of the mono page and carries out the channel copy. retranslate()
 * builds a fresh copy menu, because the actions hold translated texts, and disables the entry of
 * the shown channel. A triggered action reaches CopyMenu_slot, which finds the target by its
 * position in copyActions.
 */
#include "pages/input/mono/InputView.h"

#include "pages/shared/EqFilterSection.h"
#include "pages/input/mono/InputViewTables.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/ModelUtils.h"
#include "share/CommandSender.h"
#include "widgets/helpers/SmallBox.h"
#include "widgets/helpers/TextFit.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>

using namespace inputview;

namespace {
// Channel argument of the copy command: the encoder takes the source from
// the model's selected channel.
constexpr int CopyCommandChannel = 246;
}

void InputView::showTitle()
{
    ui->label_title->setText(QLabel::tr("通道%1").arg(channel + 1));
    textfit::fitFont(ui->label_title);
}

void InputView::createCopyMenu()
{
    QMenu *previous = copyMenu;
    copyMenu = new QMenu(this);
    for (int i = 0; i < MonoCount; ++i)
        copyActions[i] = copyMenu->addAction(QLabel::tr("复制到通道%1").arg(i + 1));
    // The button gets the new menu before the old one goes, and deleteLater waits for the event
    // loop, so a menu still in use is not destroyed under its caller.
    ui->toolButton_Copy->setMenu(copyMenu);
    ui->toolButton_Copy->setPopupMode(QToolButton::InstantPopup);
    connect(copyMenu, &QMenu::triggered, this, &InputView::CopyMenu_slot);
    if (previous)
        previous->deleteLater();
}

void InputView::CopyMenu_slot(QAction *action)
{
    int target = -1;
    for (int i = 0; i < MonoCount; ++i) {
        if (copyActions[i] == action)
            target = i;
    }
    // Nothing to copy before a channel is shown, and never onto itself
    // (a disabled action can still be triggered from code).
    if (target < 0 || channel < 0 || target == channel)
        return;

    sendOn(CopyCommandChannel, CmdCopyChannel, target, -1);

    // Brings the local model in line with the command just sent. Source comes first, target
    // second; both copies match only while channel is the selected channel.
    copyChannelSettings(MixerModel::input[channel], MixerModel::input[target]);

    smallbox::about(nullptr, MixerModel::modelTitle, QLabel::tr("复制完成!    "));
}

void InputView::retranslate()
{
    createCopyMenu();
    // The range check guards the index into copyActions: before a channel is shown, channel is
    // negative.
    if (channel >= 0 && channel < MonoCount) {
        if (copyActions[channel])
            copyActions[channel]->setEnabled(false);
        retextSwitches();
    }
    ui->toolButton_Copy->setText(QLabel::tr("复制"));
    showTitle();
    for (const Caption &c : captions)
        (ui->*c.label)->setText(QCoreApplication::translate("QLabel", c.source));
    textfit::fitFonts(this);
}

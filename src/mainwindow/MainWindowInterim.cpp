// ---------------------------------------------------------------------------
// INTERIM (issue10): stand-ins until the menus branch (resetMeters,
// applyOutputLinkMenu) and the reply decoder branch (onResponseHandle) land.
// The lead deletes this file and the INTERIM block of MainWindow.h at merge.
// ---------------------------------------------------------------------------
#include "mainwindow/MainWindow.h"

#include "mainwindow/Ui_MainWindow.h"
#include "pages/MainView.h"
#include "pages/SelectView.h"
#include "share/MixerModel.h"

#include <QAction>

void MainWindow::onResponseHandle(QByteArray body)
{
    if (body.isEmpty())
        return;
    switch (quint8(body[0])) {
    case 0xF1:
        handleStatusReply(body);
        break;
    case 0xF2:
        if (body.size() >= 2 && body.at(1) == char(0))
            handleStateDump(body);
        break;
    case 0xF5:
        if (connected == 1)
            handleMeterStatus(body.mid(1));
        break;
    case 0xF7:
        handleIdentification(body);
        break;
    case 0xFF:
        handleSystemReply(body);
        break;
    default:
        break;
    }
}

void MainWindow::resetMeters()
{
    mainView->setLevelR(0);
    mainView->setLevelL(0);
    selectView->setLevelBarL(0);
    selectView->setLevelBarR(0);
    for (InputChannelRecord &r : MixerModel::input)
        r.meterL = r.meterR = 0;
    for (OutputChannelRecord &r : MixerModel::output)
        r.meterL = r.meterR = 0;
    for (FxChannelRecord &r : MixerModel::fx)
        r.meterL = r.meterR = 0;
    emit vumeterChange();
}

void MainWindow::applyOutputLinkMenu()
{
    for (int i = 0; i < Ui_MainWindow::MixEditCount; ++i)
        ui->action_MixEdit[i]->setChecked(MixerModel::outputLinked[i] != 0);
    mainView->updateMixLabel();
    selectView->updateMixMarks();
}

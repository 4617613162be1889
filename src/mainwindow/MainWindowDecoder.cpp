// The reply decoder: every body the mixer sends, dispatched on its first
// byte. The system reports drive the connection; everything else is stored
// by the echo store and then announced to the pages here. Nothing in here
// answers an echo.
#include "mainwindow/MainWindow.h"
#include "share/LabelText.h"

#include "mainwindow/Ui_MainWindow.h"
#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "share/DebugLog.h"
#include "share/EchoStore.h"
#include "share/MixerModel.h"
#include "widgets/helpers/SmallBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QStackedLayout>

#include <initializer_list>

namespace {
constexpr int ReplyStatus = 0xF1;
constexpr int ReplyBlock = 0xF2;
constexpr int ReplyMeters = 0xF5;
constexpr int ReplyIdentification = 0xF7;
constexpr int ReplySystem = 0xFF;
constexpr int BlockStateDump = 0x00;
constexpr int BlockEffect = 0xA0;

// The check mark of a model value 1..N; other values leave the marks alone.
void markChoice(std::initializer_list<QAction *> actions, int value)
{
    if (value >= 1 && value <= int(actions.size()))
        actions.begin()[value - 1]->setChecked(true);
}
}

void MainWindow::onResponseHandle(QByteArray body)
{
    if (body.isEmpty())
        return;
    const int code = quint8(body.at(0));
    // Meter bodies stream all the time and are never logged.
    if (code != ReplyMeters)
        K47M_DEBUG(lcDecoder) << "buf" << QStringLiteral("\"%1\"").arg(QString::fromLatin1(body.toHex()))
                              << body.size();

    // The connection's own reports go to it; what its state does not take
    // it refuses.
    switch (code) {
    case ReplyStatus:
        connection->statusReport(body);
        return;
    case ReplyIdentification:
        connection->identification(body);
        return;
    case ReplySystem:
        connection->systemRequest(body);
        return;
    case ReplyMeters:
        if (connection->isConnected())
            handleMeterStatus(body.mid(1));
        return;
    case ReplyBlock:
        if (body.size() >= 2 && quint8(body.at(1)) == BlockStateDump) {
            connection->stateDump(body);
            return;
        }
        if (body.size() >= 2 && quint8(body.at(1)) == BlockEffect) {
            connection->effectBlock(body);
            return;
        }
        break;
    default:
        break;
    }
    applyEchoOutcome(EchoStore::store(body, connection->isConnected()));
}

void MainWindow::applyEchoOutcome(const EchoOutcome &outcome)
{
    for (const EchoAnnouncement &a : outcome.announcements)
        emit Synchronized_sign(a.param, a.channel, a.sub);
    applyMenuMarks(outcome);
    if (outcome.has(EchoOutcome::PlayMode))
        Mp3PlayMode(MixerModel::mp3PlayMode);
    if (outcome.has(EchoOutcome::EqReset) && pageStack->currentWidget() == mainView)
        mainView->updateChart(outcome.channel);
    if (outcome.has(EchoOutcome::ChannelCopied))
        refreshAfterCopy(outcome.channel);
}

// Programmatic checks do not emit the groups' triggered(), so nothing is sent.
void MainWindow::applyMenuMarks(const EchoOutcome &outcome)
{
    if (outcome.has(EchoOutcome::OutputLinkMenu))
        applyOutputLinkMenu();
    if (outcome.has(EchoOutcome::FootSwitch1Mark))
        markChoice({ui->action_FX1, ui->action_FX2, ui->action_FX1_FX2}, MixerModel::footSwitch1);
    if (outcome.has(EchoOutcome::FootSwitch2Mark))
        markChoice({ui->action_FX3, ui->action_FX4, ui->action_FX3_FX4}, MixerModel::footSwitch2);
    if (outcome.has(EchoOutcome::RecordDeviceMark))
        markChoice({ui->action_MP3_R, ui->action_USB_R}, MixerModel::recordDevice);
    if (outcome.has(EchoOutcome::PlayDeviceMark))
        markChoice({ui->action_MP3_P, ui->action_USB_P}, MixerModel::playDevice);
}

// The pages are up to date before the box opens: reports decoded from its
// event loop must find them so.
void MainWindow::refreshAfterCopy(int target)
{
    if (MixerModel::selectedChannel == target && pageStack->currentWidget() == mainView)
        mainView->setChannel(target);
    else if (pageStack->currentWidget() == selectView)
        selectView->refreshAll();
    smallbox::about(nullptr, MixerModel::modelTitle, labelText("复制完成! "));
}

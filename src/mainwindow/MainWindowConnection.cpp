// Connecting to the mixer, the handshake and first synchronisation, the
// heartbeat, link errors, disconnect and closing.

#include "mainwindow/MainWindow.h"
#include "share/LabelText.h"

#include "communication/LinkCodes.h"
#include "communication/SerialPortLister.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "share/CommandEncoder.h"
#include "share/DebugLog.h"
#include "share/DeviceFrame.h"
#include "share/MixerIdentity.h"
#include "share/MixerModel.h"
#include "share/NetworkAddress.h"
#include "share/StateDump.h"
#include "widgets/helpers/SmallBox.h"
#include "share/CommandSender.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QStackedLayout>
#include <QTimer>

#include <iterator>

using namespace communication;

namespace {
constexpr int HeartbeatMs = 3000;
constexpr char UsbIcon[] = ":/new/prefix1/image/ic_usb.png";
constexpr char NetworkIcon[] = ":/new/prefix1/image/Wifi-128.png";

// System channels of the handshake frames.
constexpr int HandshakeChannel = 247;
constexpr int SessionChannel = 240;
constexpr int RequestChannel = 242;
constexpr int MeterChannel = 245;
constexpr int HeartbeatChannel = 250;

// What each MixerWait waits for and its bound, in the enum's order.
struct MixerWaitRow {
    const char *what;
    int boundMs;
};
constexpr MixerWaitRow MixerWaitRows[] = {
    {"nothing", 0},
    {"the handshake", MainWindow::HandshakeWaitMs},
    {"the state dump", MainWindow::StateDumpWaitMs},
    {"the DSP", MainWindow::DspRestartWaitMs},
    {"the DSP of its own restart", MainWindow::OwnDspRestartWaitMs},
};

QString modelTitle()
{
    return MixerModel::modelTitle;
}

void checkGroupMember(QActionGroup *group, QAction *const *actions, int count, int value)
{
    if (value >= 1 && value <= count) {
        actions[value - 1]->setChecked(true);
    } else if (QAction *current = group->checkedAction()) {
        current->setChecked(false);
    }
}
}

int MainWindow::waitDivisorForTests = 1;

void MainWindow::sendLinkCommand(int type, int channel, int a, int b)
{
    emitCommand(this, &MainWindow::CommunicationWrite, type, channel, a, b);
}

void MainWindow::applyConnectionTitle()
{
    QString title = MixerModel::modelTitle + QStringLiteral(" Control V") + MixerModel::version;
    if (connected == 1)
        title += QStringLiteral(" (Connect)");
    setWindowTitle(title);
}

void MainWindow::deviceMenu(QAction *action)
{
    if (action == ui->action_C)
        startConnecting();
    else if (action == ui->action_D)
        disconnectFromMixer();
    else if (action == ui->action_E)
        close();
}

void MainWindow::startConnecting()
{
    if (connected == 1) {
        K47M_DEBUG(lcConnection) << "connected";
        return;
    }
    setEnabled(false);
    showOverlay(labelText("正在连接中，请稍后！"));
    connectAttempt = true;
    serialCandidates.clear();
    const QList<SerialPortEntry> ports = SerialPortLister::ports();
    for (const SerialPortEntry &port : ports) {
        if (isMixerBridge(port))
            serialCandidates.append(port.name);
    }
    openNextLink();
}

void MainWindow::openNextLink()
{
    if (!serialCandidates.isEmpty()) {
        awaitMixer(MixerWait::Handshake);
        ++initsUnanswered;
        emit Init(serialCandidates.takeFirst());
        return;
    }
    // A hand-edited settings file can hold anything; the link must not be
    // asked to connect to it.
    const QString ip = storedIpv4(MixerModel::deviceIp);
    const int port = parseTcpPort(MixerModel::devicePort);
    if (ip.isEmpty() || port == 0) {
        K47M_DEBUG(lcConnection) << "unusable network address" << MixerModel::deviceIp << MixerModel::devicePort;
        returnToIdle();
        smallbox::information(this, modelTitle(),
                              labelText("网络地址或端口无效，请在网络设置中修改!"), QMessageBox::Ok);
        return;
    }
    awaitMixer(MixerWait::Handshake);
    ++initsUnanswered;
    emit Init(ip, port);
}

// Every way a connection or an attempt ends comes here: the window is left
// as after start-up, with nothing of the old connection waiting to act on
// the next one. The caller closes the link and says why.
void MainWindow::returnToIdle()
{
    heartbeatTimer->stop();
    mixerWaitTimer->stop();
    mixerWait = MixerWait::None;
    if (effectRecallTimer)
        effectRecallTimer->stop();
    connected = 0;
    connectAttempt = false;
    serialCandidates.clear();
    connectNoticeShown = false;
    pcLoadPending = false;
    dspInitialising = false;
    linkIconLabel->hide();
    Mp3ShowMode(false);
    resetMeters();
    applyConnectionTitle();
    setEnabled(true);
    hideOverlay();
}

void MainWindow::linkStatus(int status, const QString &reason)
{
    // The answer to an Init given up since: a later one is on its way.
    if (initsUnanswered > 0 && --initsUnanswered > 0)
        return;
    if (linkDeliveryApplies())
        CommInitStatus(status, reason);
}

void MainWindow::linkResponse(QByteArray body)
{
    if (linkDeliveryApplies())
        onResponseHandle(body);
    else
        K47M_DEBUG(lcConnection) << "delivery of a link given up dropped";
}

void MainWindow::linkError(int error)
{
    if (linkDeliveryApplies())
        CommunicationCheckout(error);
}

void MainWindow::CommInitStatus(int status, const QString &reason)
{
    switch (status) {
    case SerialOpened:
        K47M_DEBUG(lcConnection) << "Serial";
        linkIconLabel->setPixmap(QPixmap(QString::fromLatin1(UsbIcon)));
        linkKind = SerialOpened;
        if (connectAttempt)
            awaitMixer(MixerWait::Handshake);
        sendLinkCommand(CmdSystem, HandshakeChannel, 255);
        break;
    case TcpConnected:
        K47M_DEBUG(lcConnection) << "network";
        linkIconLabel->setPixmap(QPixmap(QString::fromLatin1(NetworkIcon)));
        linkKind = TcpConnected;
        if (connectAttempt)
            awaitMixer(MixerWait::Handshake);
        sendLinkCommand(CmdSystem, HandshakeChannel, 255);
        break;
    case SerialOpenFailed:
        K47M_DEBUG(lcConnection) << "network err" << reason;
        openNextLink();
        break;
    case TcpConnectFailed:
        K47M_DEBUG(lcConnection) << "-2-2-2-2-2-2-2" << reason;
        returnToIdle();
        smallbox::information(this, modelTitle(), QStringLiteral("conn err!"), QMessageBox::Ok);
        break;
    default:
        break;
    }
}

void MainWindow::startLiveStream()
{
    emit IoWrite(encodeCommand(CmdMeterStart, MeterChannel, 127));
    startHeartbeat();
}

void MainWindow::startHeartbeat()
{
    if (!heartbeatTimer->isActive())
        heartbeatTimer->start(HeartbeatMs);
}

void MainWindow::requestStateDump()
{
    sendLinkCommand(CmdSystem, RequestChannel, 255, 0);
    awaitMixer(MixerWait::StateDump);
}

void MainWindow::awaitMixer(MixerWait wait)
{
    if (!connectAttempt && connected != 1)
        return;
    // Before the acceptance only the handshake's bound runs: nothing a peer
    // sends before it identified itself stretches the attempt.
    if (awaitingAcceptance() && wait != MixerWait::Handshake)
        return;
    static_assert(std::size(MixerWaitRows) == int(MixerWait::OwnDspRestart) + 1,
                  "a row for each wait");
    int bound = MixerWaitRows[int(wait)].boundMs;
    if (waitDivisorForTests > 1)
        bound /= waitDivisorForTests;
    mixerWait = wait;
    mixerWaitTimer->start(bound);
}

void MainWindow::awaitDspRestart()
{
    if (mixerWait == MixerWait::DspRestart || mixerWait == MixerWait::OwnDspRestart)
        return;
    // The heartbeat runs only while live and not stopped for a recall, an
    // upload or an effect recall: a restart it sees is the mixer's own, and
    // it watches the link meanwhile.
    awaitMixer(heartbeatTimer->isActive() ? MixerWait::OwnDspRestart : MixerWait::DspRestart);
}

void MainWindow::endMixerWait()
{
    // Only the attempt's own end ends the handshake's bound.
    if (awaitingAcceptance())
        return;
    mixerWaitTimer->stop();
    mixerWait = MixerWait::None;
}

void MainWindow::mixerWaitExpired()
{
    K47M_DEBUG(lcConnection) << "no answer from the mixer:" << MixerWaitRows[int(mixerWait)].what;
    const MixerWait expired = mixerWait;
    mixerWait = MixerWait::None;
    // A link that answered all along: only the DSP did not get ready.
    if (expired == MixerWait::OwnDspRestart) {
        endAtDspFailure();
        return;
    }
    // Ends like a link that gave up: the next bridge, or the time-out.
    CommunicationCheckout(NoAcknowledgement);
}

void MainWindow::endAtDspFailure()
{
    // The link stays open, but the connection and any attempt are over.
    returnToIdle();
    smallbox::about(nullptr, modelTitle(), labelText("DSP初始化出错!"));
}

void MainWindow::timeDetectionConnStatus()
{
    if (connected == 1)
        sendLinkCommand(CmdHeartbeat, HeartbeatChannel);
}

void MainWindow::disconnectFromMixer()
{
    if (connected != 1)
        return;
    sendLinkCommand(CmdSystem, SessionChannel, 0);
    returnToIdle();
    // Queued behind the notice; the link closes once the notice is out.
    emit commcloseWhenSent();
}

void MainWindow::CommunicationCheckout(int error)
{
    switch (error) {
    case NoAcknowledgement:
        // A bridge that does not answer the handshake: try the next one.
        if (connected == 0 && !serialCandidates.isEmpty()) {
            openNextLink();
            return;
        }
        returnToIdle();
        emit commclose();
        if (smallbox::information(this, modelTitle(), labelText("通信超时，请检查相应的接口!"),
                                  QMessageBox::Ok) == QMessageBox::Ok)
            K47M_DEBUG(lcConnection) << "错误！";
        break;
    case SerialPortLost:
    case SocketLost:
        if (connected != 1 && !connectAttempt)
            return;
        // Lost while the handshake was still running: the next bridge.
        if (connected != 1 && !serialCandidates.isEmpty()) {
            openNextLink();
            return;
        }
        returnToIdle();
        emit commclose();
        smallbox::information(this, modelTitle(),
                              error == SocketLost ? labelText("网络连接断开 !") : labelText("USB断开 !"),
                              QMessageBox::Ok);
        break;
    case WrongModel:
        returnToIdle();
        emit commclose();
        smallbox::information(this, modelTitle(), labelText("请检查当前机型!"), QMessageBox::Ok);
        break;
    default:
        break;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (connected == 1
        && smallbox::information(this, modelTitle(), labelText("请先断开连接，再关闭程序!"),
                                 QMessageBox::Ok) == QMessageBox::Ok) {
        event->ignore();
        return;
    }
    if (smallbox::question(this, modelTitle(), labelText("是否要退出程序？"),
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

void MainWindow::applyDeviceState()
{
    refreshPageInFront();
    Mp3PlayMode(MixerModel::mp3PlayMode);
    applyOutputLinkMenu();

    // Programmatic checks change the marks only; the groups send nothing.
    checkGroupMember(loadGroup, ui->action_L, Ui_MainWindow::PresetCount, MixerModel::currentPreset);
    QAction *const record[] = {ui->action_MP3_R, ui->action_USB_R};
    checkGroupMember(recordGroup, record, 2, MixerModel::recordDevice);
    QAction *const play[] = {ui->action_MP3_P, ui->action_USB_P};
    checkGroupMember(playGroup, play, 2, MixerModel::playDevice);
    QAction *const foot1[] = {ui->action_FX1, ui->action_FX2, ui->action_FX1_FX2};
    checkGroupMember(footSwitch1Group, foot1, 3, MixerModel::footSwitch1);
    QAction *const foot2[] = {ui->action_FX3, ui->action_FX4, ui->action_FX3_FX4};
    checkGroupMember(footSwitch2Group, foot2, 3, MixerModel::footSwitch2);
}

// reply handlers: the body arrives whole, its code byte at index 0.

void MainWindow::handleSystemReply(const QByteArray &body)
{
    if (body.size() >= 2 && quint8(body[1]) == 0xF7)
        sendLinkCommand(CmdLinkType, linkKind);
}

void MainWindow::handleIdentification(const QByteArray &body)
{
    if (body.size() >= 3 && quint8(body[1]) == 0x0F && quint8(body[2]) == AcceptedModelByte)
        sendLinkCommand(CmdSystem, SessionChannel, 127);
    else
        CommunicationCheckout(WrongModel);
}

void MainWindow::handleStatusReply(const QByteArray &body)
{
    if (body.size() < 3)
        return;
    const int what = quint8(body[1]);
    const int result = quint8(body[2]);
    if (what == 0xF0 && result == 0x7F) {
        connectionAccepted();
        return;
    }
    if (what == 0xF0 && result == 0x7E) {
        returnToIdle();
        emit commclose();
        smallbox::about(nullptr, modelTitle(), labelText("联机失败!"));
        return;
    }
    if (what == 0x00 && result == 0x7E) {
        endAtDspFailure();
        return;
    }
    // Before the acceptance nothing else a peer reports changes the
    // window or makes it send.
    if (awaitingAcceptance()) {
        K47M_DEBUG(lcConnection) << "status before the acceptance ignored";
        return;
    }
    if (what == 0x00 && result == 0x00) {
        dspInitialising = true;
        showOverlay(labelText("正在初始化DSP，请稍等。"));
        awaitDspRestart();
    } else if (what == 0x00 && result == 0x7F) {
        dspRestartDone();
    } else if (what == 0x1F) {
        if (body.size() < 4)
            return;
        if (quint8(body[3]) == 0x7F) {
            setEnabled(false);
            heartbeatTimer->stop();
            sendLinkCommand(CmdSystem, RequestChannel, result, 0xA0);
        } else if (quint8(body[3]) == 0x7E) {
            smallbox::about(nullptr, modelTitle(), labelText("模式调用失败!"));
        }
    } else if (what == 0xF2 && result == 0x7E) {
        endMixerWait();
        setEnabled(true);
        hideOverlay();
        smallbox::warning(nullptr, modelTitle(), labelText("数据更新异常!"), QMessageBox::Ok);
    }
}

void MainWindow::connectionAccepted()
{
    // Once, and only for an attempt that runs.
    if (!awaitingAcceptance())
        return;
    connected = 1;
    connectAttempt = false;
    // A recall watched before the acceptance must not unlock this connection.
    if (effectRecallTimer)
        effectRecallTimer->stop();
    // Candidates left over would be tried on a later time-out of this link.
    serialCandidates.clear();
    playerPresent = -1;
    playerStatus = -1;
    linkIconLabel->show();
    applyConnectionTitle();
    dspInitialising = false;
    requestStateDump();
}

void MainWindow::dspRestartDone()
{
    setEnabled(true);
    if (!pcLoadPending) {
        showOverlay(labelText("DSP更新完成，正在更新界面数据。"));
        requestStateDump();
    } else {
        // The uploaded preset is the state already; only the stream and the
        // heartbeat, stopped for the upload, come back.
        hideOverlay();
        pcLoadPending = false;
        endMixerWait();
        if (connected == 1)
            startLiveStream();
    }
    dspInitialising = false;
}

void MainWindow::handleStateDump(const QByteArray &body)
{
    // A peer that has not accepted the session has not said it is a mixer:
    // its dump is not the mixer's state, and no connection stands.
    if (awaitingAcceptance()) {
        K47M_DEBUG(lcDecoder) << "state dump before the acceptance ignored";
        return;
    }
    QString error;
    if (!parseStateDump(body.mid(2), &error)) {
        // Nothing else would unlock a window that waits for its dump.
        K47M_DEBUG(lcDecoder) << "state dump refused:" << error;
        endMixerWait();
        setEnabled(true);
        hideOverlay();
        smallbox::warning(nullptr, modelTitle(), labelText("数据更新异常!"), QMessageBox::Ok);
        return;
    }
    applyDeviceState();
    if (dspInitialising) {
        showOverlay(labelText("数据更新完成,正在初始化DSP，请稍等。"));
        awaitDspRestart();
        return;
    }
    endMixerWait();
    setEnabled(true);
    hideOverlay();
    startLiveStream();
    if (!connectNoticeShown) {
        connectNoticeShown = true;
        smallbox::about(nullptr, modelTitle(), labelText("已连接!"));
    }
}

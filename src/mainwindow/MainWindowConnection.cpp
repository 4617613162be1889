// The window's side of the connection: the device menu asks the connection
// to connect and disconnect; what the connection reports is shown here as
// the window's enabled state, its overlay, title, link icon and boxes.
// Closing, and the menus and pages after a state dump.

#include "mainwindow/MainWindow.h"
#include "share/LabelText.h"

#include "communication/CommunicationExecute.h"
#include "communication/LinkCodes.h"
#include "communication/MixerConnection.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/DebugLog.h"
#include "share/EnumRows.h"
#include "share/MixerModel.h"
#include "widgets/helpers/SmallBox.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

using communication::CommunicationExecute;
using communication::MixerConnection;

namespace {
constexpr char UsbIcon[] = ":/new/prefix1/image/ic_usb.png";
constexpr char NetworkIcon[] = ":/new/prefix1/image/Wifi-128.png";

// How each of the connection's boxes shows: errors as information boxes of
// the window, notices as about boxes without a parent.
enum class BoxKind { None, Information, About, Warning };
struct BoxRow {
    MixerConnection::Box box;
    BoxKind kind;
    const char *text;
};
constexpr BoxRow BoxRows[] = {
    {MixerConnection::Box::None, BoxKind::None, nullptr},
    // The network's refusal has no catalogue entry.
    {MixerConnection::Box::ConnectFailed, BoxKind::Information, nullptr},
    {MixerConnection::Box::BadAddress, BoxKind::Information, QT_TRANSLATE_NOOP("QLabel", "网络地址或端口无效，请在网络设置中修改!")},
    {MixerConnection::Box::Timeout, BoxKind::Information, QT_TRANSLATE_NOOP("QLabel", "通信超时，请检查相应的接口!")},
    {MixerConnection::Box::UsbLost, BoxKind::Information, QT_TRANSLATE_NOOP("QLabel", "USB断开 !")},
    {MixerConnection::Box::NetworkLost, BoxKind::Information, QT_TRANSLATE_NOOP("QLabel", "网络连接断开 !")},
    {MixerConnection::Box::WrongModel, BoxKind::Information, QT_TRANSLATE_NOOP("QLabel", "请检查当前机型!")},
    {MixerConnection::Box::Refused, BoxKind::About, QT_TRANSLATE_NOOP("QLabel", "联机失败!")},
    {MixerConnection::Box::DspFailed, BoxKind::About, QT_TRANSLATE_NOOP("QLabel", "DSP初始化出错!")},
    {MixerConnection::Box::RecallFailed, BoxKind::About, QT_TRANSLATE_NOOP("QLabel", "模式调用失败!")},
    {MixerConnection::Box::DumpError, BoxKind::Warning, QT_TRANSLATE_NOOP("QLabel", "数据更新异常!")},
    {MixerConnection::Box::Connected, BoxKind::About, QT_TRANSLATE_NOOP("QLabel", "已连接!")},
};
static_assert(enumrows::oneRowEachInOrder<&BoxRow::box>(BoxRows),
              "BoxRows, the box table: a row for each MixerConnection::Box, in the order of the boxes");

// The overlay's text at a change; none to keep or hide it.
struct OverlayRow {
    MixerConnection::Overlay overlay;
    const char *text;
};
constexpr OverlayRow OverlayRows[] = {
    {MixerConnection::Overlay::Keep, nullptr},
    {MixerConnection::Overlay::Hide, nullptr},
    {MixerConnection::Overlay::Connecting, QT_TRANSLATE_NOOP("QLabel", "正在连接中，请稍后！")},
    {MixerConnection::Overlay::DspStarting, QT_TRANSLATE_NOOP("QLabel", "正在初始化DSP，请稍等。")},
    {MixerConnection::Overlay::DspReady, QT_TRANSLATE_NOOP("QLabel", "DSP更新完成，正在更新界面数据。")},
    {MixerConnection::Overlay::DumpDoneDspStarting, QT_TRANSLATE_NOOP("QLabel", "数据更新完成,正在初始化DSP，请稍等。")},
};
static_assert(enumrows::oneRowEachInOrder<&OverlayRow::overlay>(OverlayRows),
              "OverlayRows, the overlay table: a row for each MixerConnection::Overlay, in the order of the overlays");

void checkGroupMember(QActionGroup *group, QAction *const *actions, int count, int value)
{
    if (value >= 1 && value <= count) {
        actions[value - 1]->setChecked(true);
    } else if (QAction *current = group->checkedAction()) {
        current->setChecked(false);
    }
}
}

// The connection and the link meet here: the connection's frames go out
// through the window's signals, so everything the window sends to the link
// takes one way; what the link delivers goes to the connection's gate.
void MainWindow::createConnection()
{
    connection = new MixerConnection(this);
    connect(connection, &MixerConnection::CommunicationWrite, this, &MainWindow::CommunicationWrite);
    // The automatic type queues what passes to the link's thread.
    connect(this, &MainWindow::CommunicationWrite, connection, &MixerConnection::relay);
    connect(connection, &MixerConnection::linkWrite, link,
            qOverload<QByteArray, QByteArray>(&CommunicationExecute::onWrite));
    connect(connection, &MixerConnection::IoWrite, this, &MainWindow::IoWrite);
    connect(connection, qOverload<QString>(&MixerConnection::Init), this, qOverload<QString>(&MainWindow::Init));
    connect(connection, qOverload<QString, int>(&MixerConnection::Init), this,
            qOverload<QString, int>(&MainWindow::Init));
    connect(connection, &MixerConnection::commclose, this, &MainWindow::commclose);
    connect(connection, &MixerConnection::commcloseWhenSent, this, &MainWindow::commcloseWhenSent);
    connect(link, &CommunicationExecute::InitStatus, connection, &MixerConnection::linkStatus);
    connect(link, &CommunicationExecute::response, connection, &MixerConnection::linkResponse);
    connect(link, &CommunicationExecute::exception_signals, connection, &MixerConnection::linkError);
    connect(connection, &MixerConnection::response, this, &MainWindow::onResponseHandle);
    connect(connection, &MixerConnection::changed, this, &MainWindow::showConnection);
    connect(connection, &MixerConnection::stateDumpApplied, this, &MainWindow::applyDeviceState);
    connect(connection, &MixerConnection::effectBlockApplied, this, [this](bool stored) {
        if (stored)
            enterInterface(MixerModel::selectedChannel);
    });
}

bool MainWindow::isConnected() const
{
    return connection->isConnected();
}

void MainWindow::applyConnectionTitle()
{
    QString title = MixerModel::modelTitle + QStringLiteral(" Control V") + MixerModel::version;
    if (connection->isConnected())
        title += QStringLiteral(" (Connect)");
    setWindowTitle(title);
}

void MainWindow::deviceMenu(QAction *action)
{
    if (action == ui->action_C)
        connection->connectToMixer();
    else if (action == ui->action_D)
        connection->disconnectFromMixer();
    else if (action == ui->action_E)
        close();
}

void MainWindow::showConnection(const MixerConnection::Change &change)
{
    if (change.accepted) {
        playerPresent = -1;
        playerStatus = -1;
        const bool serial = connection->linkKind() == communication::SerialOpened;
        linkIconLabel->setPixmap(QPixmap(QString::fromLatin1(serial ? UsbIcon : NetworkIcon)));
    }
    linkIconLabel->setVisible(connection->isConnected());
    if (change.ended) {
        Mp3ShowMode(false);
        resetMeters();
    }
    applyConnectionTitle();
    if (change.enable != MixerConnection::Enable::Keep)
        setEnabled(change.enable == MixerConnection::Enable::Enable);
    if (const char *text = OverlayRows[std::size_t(change.overlay)].text)
        showOverlay(labelText(text));
    else if (change.overlay == MixerConnection::Overlay::Hide)
        hideOverlay();
    // Last: the box is modal, and reports decoded from its event loop find
    // the window as the change left it.
    showConnectionBox(change.box);
}

void MainWindow::showConnectionBox(MixerConnection::Box box)
{
    const BoxRow &row = BoxRows[std::size_t(box)];
    const QString text = row.text ? labelText(row.text) : QStringLiteral("conn err!");
    const QString title = MixerModel::modelTitle;
    switch (row.kind) {
    case BoxKind::None:
        break;
    case BoxKind::Information:
        if (smallbox::information(this, title, text, QMessageBox::Ok) == QMessageBox::Ok
            && box == MixerConnection::Box::Timeout)
            K47M_DEBUG(lcConnection) << "错误！";
        break;
    case BoxKind::About:
        smallbox::about(nullptr, title, text);
        break;
    case BoxKind::Warning:
        smallbox::warning(nullptr, title, text, QMessageBox::Ok);
        break;
    }
}

bool MainWindow::closeRefused()
{
    return connection->isConnected()
        && smallbox::information(this, MixerModel::modelTitle, labelText("请先断开连接，再关闭程序!"),
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (closeRefused())
        return;
    const quint64 session = connection->session();
    if (smallbox::question(this, MixerModel::modelTitle, labelText("是否要退出程序？"),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // An attempt that was running may have connected under the question.
    if (connection->session() != session && closeRefused())
        return;
    event->accept();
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

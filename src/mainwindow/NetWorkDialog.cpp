#include "mainwindow/NetWorkDialog.h"

#include "app/Settings.h"
#include "mainwindow/NetWorkDialogForm.h"
#include "mainwindow/QLineEditIP.h"
#include "share/DebugLog.h"
#include "share/MixerModel.h"
#include "share/NetworkAddress.h"
#include "widgets/helpers/SmallBox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

namespace {
// The address the connection would use. A text that names none shows as it
// is stored, blanks dropped, or not at all where the editor would show
// another address (an octet above 255 as 255, a fifth octet dropped): Ok
// must not store what nobody wrote. The file keeps the text until then.
QString shownAddress(const QLineEditIP &edit, const QString &stored)
{
    const QString ip = storedIpv4(stored);
    if (!ip.isEmpty())
        return ip;
    const QString asStored = QString(stored).remove(QLatin1Char(' '));
    return QString(edit.formatAddress(asStored)).remove(QLatin1Char(' ')) == asStored ? asStored : QString();
}
}

NetWorkDialog::NetWorkDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_NetWorkDialog)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    ui->label_T_IP->setText(QCoreApplication::translate("QLabel", "目标IP地址："));
    ui->label_T_PORT->setText(QCoreApplication::translate("QLabel", "目标端口号："));
    // One caption width, so that the two fields line up in either language.
    const int captionWidth = std::max(ui->label_T_IP->sizeHint().width(), ui->label_T_PORT->sizeHint().width());
    ui->label_T_IP->setMinimumWidth(captionWidth);
    ui->label_T_PORT->setMinimumWidth(captionWidth);
    ui->lineEdit_net->setAddress(shownAddress(*ui->lineEdit_net, MixerModel::deviceIp));
    ui->lineEdit_num->setText(MixerModel::devicePort);
}

NetWorkDialog::~NetWorkDialog()
{
    delete ui;
}

void NetWorkDialog::accept()
{
    if (okRefused) {
        okRefused = false;
        return;
    }
    QDialog::accept();
}

void NetWorkDialog::changeEvent(QEvent *event)
{
    // The open dialog keeps the texts it was opened with.
    if (event->type() == QEvent::LanguageChange)
        return;
    QDialog::changeEvent(event);
}

void NetWorkDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    // The button box emits accepted() after this slot; a refusal keeps the
    // dialog open.
    okRefused = !storeEnteredValues();
}

// Values the link cannot use are refused with a message, so the model and
// the file never hold them.
bool NetWorkDialog::storeEnteredValues()
{
    const QString ip = canonicalIpv4(ui->lineEdit_net->address());
    if (ip.isEmpty()) {
        smallbox::warning(this, MixerModel::modelTitle,
                          QCoreApplication::translate("QLabel", "IP地址无效！请输入四段0-255的数字。"));
        ui->lineEdit_net->setFocus();
        return false;
    }
    const int port = parseTcpPort(ui->lineEdit_num->text());
    if (port == 0) {
        smallbox::warning(this, MixerModel::modelTitle,
                          QCoreApplication::translate("QLabel", "端口号无效！请输入1-65535的数字。"));
        ui->lineEdit_num->setFocus();
        return false;
    }

    MixerModel::deviceIp = ip;
    MixerModel::devicePort = QString::number(port);
    const QString path = QString::fromLatin1(SettingsFilePath);
    const bool ipSaved = writeIniValue(path, QStringLiteral("IP"), MixerModel::deviceIp);
    const bool portSaved = writeIniValue(path, QStringLiteral("PORT"), MixerModel::devicePort);
    if (!ipSaved || !portSaved) {
        // The values still serve this run; only keeping them failed.
        K47M_DEBUG(lcMenus) << "network settings not saved";
        smallbox::warning(this, MixerModel::modelTitle,
                          QCoreApplication::translate("QLabel", "网络设置无法保存到设置文件！"));
    }
    return true;
}

// Preset files on the PC and the mixer's preset memories.
#include "mainwindow/MainWindow.h"
#include "share/LabelText.h"

#include "mainwindow/Ui_MainWindow.h"
#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "share/CommandEncoder.h"
#include "share/DebugLog.h"
#include "share/FileAccess.h"
#include "share/MixerModel.h"
#include "share/PresetImage.h"
#include "widgets/helpers/SmallBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStackedLayout>

namespace {

// Number 1-12 of a memory item, 0 for any other action.
int memoryNumber(QAction *const (&items)[Ui_MainWindow::PresetCount], const QAction *action)
{
    for (int n = 0; n < Ui_MainWindow::PresetCount; ++n) {
        if (items[n] == action)
            return n + 1;
    }
    return 0;
}

void notice(const QString &text)
{
    smallbox::about(nullptr, MixerModel::modelTitle, text);
}

// A dialog started in a missing folder would offer its name as the file name.
const QString &withFolderMade(const QString &dir)
{
    if (!dir.isEmpty() && !QDir().mkpath(dir))
        K47M_DEBUG(lcMenus) << "preset folder not created:" << dir;
    return dir;
}

constexpr char PresetSuffix[] = "mz";

// Without ".mz" the open dialog's filter would not list the file; a dialog
// that does not add it (a platform's own may not) gets it here. A suffix of
// its own is kept.
QString withPresetSuffix(const QString &path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + QLatin1String(PresetSuffix) : path;
}

// A short write is followed by one for the rest, so that a disk that takes
// part of the image answers with its reason (full, file too large).
bool writeWhole(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A named pipe would block the window until another process writes to it,
// and a device is no preset: only a regular file is opened. One byte more
// than an image is read, so that a longer file shows as such without
// reading all of it.
bool readPresetFile(const QString &path, QByteArray &image, QString &why)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        why = info.exists() ? notRegularFile(info) : QStringLiteral("no such file");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return false;
    }
    image = file.read(PresetImageSize + 1);
    if (file.error() != QFileDevice::NoError) {
        why = file.errorString();
        return false;
    }
    return true;
}

} // namespace

QString MainWindow::choosePresetToSave(QWidget *parent, const QString &caption,
                                       const QString &dir, const QString &filter)
{
    // With a default suffix Qt's own dialog, and the platform's, ask about
    // the name that will be written before they return it.
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QLatin1String(PresetSuffix));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString MainWindow::choosePresetToOpen(QWidget *parent, const QString &caption,
                                       const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

bool MainWindow::replaceConfirmed(const QString &path)
{
    const QString text = labelText("%1 已存在。\n要替换它吗？").arg(QFileInfo(path).fileName());
    return smallbox::question(this, MixerModel::modelTitle, text, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No)
        == QMessageBox::Yes;
}

void MainWindow::presetError(const QString &text)
{
    smallbox::information(this, MixerModel::modelTitle, text, QMessageBox::Ok);
}

void MainWindow::action_Save(QAction *action)
{
    if (!connection->isConnected())
        return;
    if (action == ui->action_SPC) {
        savePresetFile();
        return;
    }
    const int number = memoryNumber(ui->action_S, action);
    if (number != 0)
        storePreset(number);
}

void MainWindow::action_Load(QAction *action)
{
    if (!connection->isConnected()) {
        // The click has already moved the check mark; put back the model's.
        if (QAction *recalled = FindAction_load(MixerModel::currentPreset))
            recalled->setChecked(true);
        else if (QAction *checked = loadGroup->checkedAction())
            checked->setChecked(false);
        return;
    }
    if (action == ui->action_LPC) {
        loadPresetFile();
        return;
    }
    const int number = memoryNumber(ui->action_L, action);
    if (number != 0)
        recallPreset(number);
}

void MainWindow::savePresetFile()
{
    const QString chosen = presetSaveChooser(this, labelText("保存数据"), withFolderMade(dataDir),
                                             tr("Morva Files(*.mz)"));
    // Later dialogs of this run open where the platform's dialog chooses.
    dataDir.clear();
    if (chosen.isEmpty())
        return;
    const QString path = withPresetSuffix(chosen);

    const auto failed = [this, &path](const QString &why) {
        qCWarning(lcMenus).noquote() << "preset file not saved:" << path << "-" << why;
        presetError(labelText("数据保存中，出现未知错误!"));
    };
    // The rename would put a file in place of a device, a named pipe or a
    // socket that the name or its link leads to.
    const QString refused = notRegularFile(path);
    if (!refused.isEmpty()) {
        failed(refused);
        return;
    }
    // The dialog asked, if at all, about the name it returned: a preset that
    // only the added suffix names is replaced only when the operator says so.
    if (path != chosen && QFileInfo::exists(path) && !replaceConfirmed(path))
        return;
    // Written aside and renamed over the old file only when complete, so a
    // failed save never leaves a truncated preset behind. Unbuffered, so
    // that a write the disk cannot take fails here and not unseen inside
    // commit(), which renames even after a failed flush.
    const QByteArray image = buildPresetImage();
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && writeWhole(file, image) && file.commit();
    if (saved)
        notice(labelText("PC数据保存完成!"));
    else
        failed(file.errorString());
}

void MainWindow::loadPresetFile()
{
    const quint64 session = connection->session();
    const QString path = presetOpenChooser(this, labelText("打开数据"), withFolderMade(dataDir),
                                           tr("Morva Files(*.mz)"));
    dataDir.clear();
    if (path.isEmpty())
        return;
    // The connection ended under the dialog, and its end was shown: the
    // file would reach the pages only, and no mixer would take it.
    if (connection->session() != session) {
        K47M_DEBUG(lcMenus) << "preset file not loaded: the connection ended" << path;
        return;
    }

    QByteArray image;
    QString why;
    if (!readPresetFile(path, image, why) || !parsePresetImage(image, &why)) {
        qCWarning(lcMenus).noquote() << "preset file not loaded:" << path << "-" << why;
        presetError(labelText("数据错误，请核对数据!"));
        return;
    }

    refreshPageInFront();
    MixerModel::presetImage = image;
    connection->uploadPreset();
    notice(labelText("调用数据完成！"));
}

void MainWindow::storePreset(int number)
{
    sendMenuCommand(CmdPresetStore, MixerChannel::PresetMemory, number);
    notice(labelText("保存模式完成！"));
}

void MainWindow::recallPreset(int number)
{
    connection->recallPreset(number);
    notice(labelText("调用模式完成！"));
}

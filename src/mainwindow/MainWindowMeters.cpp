// The meter and player status that the mixer streams while connected.

#include "mainwindow/MainWindow.h"
#include "share/LabelText.h"

#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "share/Codecs.h"
#include "share/MeterStatus.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedLayout>

// Only the page in front shows the master levels.
void MainWindow::showMasterLevel(bool left, int level)
{
    QWidget *front = pageStack->currentWidget();
    if (front == selectView) {
        if (left)
            selectView->setLevelBarL(level);
        else
            selectView->setLevelBarR(level);
    } else if (front == mainView) {
        if (left)
            mainView->setLevelL(level);
        else
            mainView->setLevelR(level);
    }
}

// Works through the report from general to specific: presence, then status, then file count, then
// times. The first missing part ends the frame, and whatever was on screen for the later parts
// stays as it was.
void MainWindow::handleMeterStatus(const QByteArray &payload)
{
    // Runs for every status frame: no logging here.
    if (!storeMeterLevels(payload))
        return;
    // payload holds plain chars, which may be signed; without the quint8 cast a level byte of 200
    // would arrive as -56.
    showMasterLevel(true, quint8(payload[meterstatus::MasterLeft]));
    emit vumeterChange();
    showMasterLevel(false, quint8(payload[meterstatus::MasterRight]));

    const PlayerReport report = parsePlayerReport(payload);
    if (!report.hasPresent)
        return;
    // Visibility is switched only on a change. A value other than 0 or 1 is remembered but shows
    // or hides nothing, and the frame is still read further.
    if (report.present != playerPresent) {
        playerPresent = report.present;
        if (playerPresent == 1)
            Mp3ShowMode(true);
        else if (playerPresent == 0)
            Mp3ShowMode(false);
    }
    if (playerPresent == 0 || !report.hasStatus)
        return;
    // playerStatus must be updated before showPlayerTime() below, which reads the member and not
    // the report.
    if (report.status != playerStatus) {
        playerStatus = report.status;
        Mp3CurrentStatus(playerStatus);
    }
    if (!report.hasFiles)
        return;
    // File 3 of 12 shows as "3/12"; a total of 0 shows dashes.
    if (report.fileTotal != 0)
        fileCountLabel->setText(labelText("文件数:") + QString::number(report.fileNumber) + QLatin1Char('/')
                                + QString::number(report.fileTotal) + QLatin1Char(' '));
    else
        fileCountLabel->setText(labelText("文件数:--"));
    showPlayerTime(report);
}

void MainWindow::showPlayerTime(const PlayerReport &report)
{
    // Mp3ShowMode(true) shows these three labels whatever the status is, so a stopped player needs
    // them hidden again here.
    if (playerStatus == Mp3Stopped) {
        timeLabel->hide();
        playerSpacerLabel->hide();
        songLabel->hide();
        return;
    }
    // Without a time the labels keep their last text and visibility, and the song is not updated
    // either.
    if (!report.hasTime)
        return;
    timeLabel->show();
    if (playerStatus == Mp3Recording) {
        playerSpacerLabel->hide();
        songLabel->hide();
        timeLabel->setText(labelText("录音时间:") + secondsToTimeText(report.time) + QLatin1Char(' '));
    } else {
        playerSpacerLabel->show();
        songLabel->show();
        if (report.totalTime != 0)
            timeLabel->setText(labelText("播放时间:") + secondsToTimeText(report.time) + QLatin1Char('/')
                               + secondsToTimeText(report.totalTime) + QLatin1Char(' '));
        else
            timeLabel->setText(labelText("播放时间:--"));
    }
    // Still updated while recording hides it.
    if (report.hasSong)
        songLabel->setText(labelText("歌曲:") + QString::fromUtf8(report.song) + QLatin1Char(' '));
}

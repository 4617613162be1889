// The media player and recorder buttons of the status bar.
#include "mainwindow/MainWindow.h"

#include <QLabel>
#include <QToolButton>

void MainWindow::MP3_ButtonSlot(int id)
{
    Q_UNUSED(id);
}

void MainWindow::Mp3ShowMode(bool show)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             prevButton, playButton, nextButton, modeButton, recordButton, fileCountLabel,
             timeLabel, songLabel, playerSpacerLabel})
        w->setVisible(show);
}

void MainWindow::Mp3PlayMode(int mode)
{
    Q_UNUSED(mode);
}

void MainWindow::Mp3CurrentStatus(int status)
{
    Q_UNUSED(status);
}

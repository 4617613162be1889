// Opening and closing the link to the mixer, the heartbeat and link errors.
#include "mainwindow/MainWindow.h"

#include <QCloseEvent>

void MainWindow::deviceMenu(QAction *action)
{
    Q_UNUSED(action);
}

void MainWindow::CommInitStatus(int status)
{
    Q_UNUSED(status);
}

void MainWindow::CommunicationCheckout(int error)
{
    Q_UNUSED(error);
}

void MainWindow::timeDetectionConnStatus()
{
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
}

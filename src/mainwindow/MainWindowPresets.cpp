// Preset files on the PC and the mixer's preset memories.
#include "mainwindow/MainWindow.h"

void MainWindow::action_Load(QAction *action)
{
    Q_UNUSED(action);
}

void MainWindow::action_Save(QAction *action)
{
    Q_UNUSED(action);
}

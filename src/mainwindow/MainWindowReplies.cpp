// Decoding the mixer's reports into the model.
#include "mainwindow/MainWindow.h"

void MainWindow::onResponseHandle(QByteArray body)
{
    Q_UNUSED(body);
}

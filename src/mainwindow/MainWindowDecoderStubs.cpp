// ---- Placeholders until the connection and menu branches land; the lead
// ---- removes this whole file at merge. They exist only so the decoder links.
#include "mainwindow/MainWindow.h"

void MainWindow::handleStatusReply(const QByteArray &body) { Q_UNUSED(body); }
void MainWindow::handleIdentification(const QByteArray &body) { Q_UNUSED(body); }
void MainWindow::handleSystemReply(const QByteArray &body) { Q_UNUSED(body); }
void MainWindow::handleStateDump(const QByteArray &body) { Q_UNUSED(body); }
void MainWindow::handleMeterStatus(const QByteArray &body) { Q_UNUSED(body); }

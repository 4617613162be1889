/*
 * Shows version, model and build date in a dialog. The text is read from MixerModel once, at
 * construction, so those values must be set beforehand.
 */
#include "mainwindow/MAbout.h"

#include "mainwindow/MAboutForm.h"
#include "share/MixerModel.h"

#include <QCoreApplication>
#include <QTextBrowser>

MAbout::MAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_MAbout)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    const QString paragraphBreak = QStringLiteral("\n\n");
    // Must follow setupUi, which creates the browser and leaves it empty.
    ui->textBrowser->setPlainText(
        QCoreApplication::translate("QLabel", "版本：") + MixerModel::version + paragraphBreak
        + QCoreApplication::translate("QLabel", "型号：") + MixerModel::modelTitle + paragraphBreak
        + QCoreApplication::translate("QLabel", "日期：") + MixerModel::buildDate);
}

MAbout::~MAbout()
{
    delete ui;
}

/*
 * Builds a fixed-size dialog that holds nothing but a text browser. setupUi creates the widgets
 * and then calls retranslateUi, which empties the browser, so the caller fills in its text
 * afterwards.
 */
#include "mainwindow/MAboutForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
constexpr int AboutWidth = 255;
constexpr int AboutHeight = 120;
}

void Ui_MAbout::setupUi(QDialog *MAbout)
{
    if (MAbout->objectName().isEmpty())
        MAbout->setObjectName(QStringLiteral("MAbout"));
    MAbout->resize(AboutWidth, AboutHeight);
    // Equal minimum and maximum sizes keep the user from resizing the box.
    MAbout->setMinimumSize(AboutWidth, AboutHeight);
    MAbout->setMaximumSize(AboutWidth, AboutHeight);

    // The dialog is the parent of both layout and browser and deletes them; this class only keeps
    // pointers.
    verticalLayout = new QVBoxLayout(MAbout);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // The browser takes the whole box: with the usual margins its three
    // paragraphs no longer fit the fixed size and the date scrolls away.
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    textBrowser = new QTextBrowser(MAbout);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    QFont font;
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    textBrowser->setFont(font);
    textBrowser->setStyleSheet(QStringLiteral("background-color: transparent;\nborder: none;"));
    verticalLayout->addWidget(textBrowser);

    retranslateUi(MAbout);
    QMetaObject::connectSlotsByName(MAbout);
}

void Ui_MAbout::retranslateUi(QDialog *MAbout)
{
    MAbout->setWindowTitle(QCoreApplication::translate("MAbout", "Dialog"));
    // Calling this again later would erase the text that MAbout has put in.
    textBrowser->setHtml(QString());
}

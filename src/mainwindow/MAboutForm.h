#pragma once

class QDialog;
class QTextBrowser;
class QVBoxLayout;

// Widget tree of the about box.
class Ui_MAbout
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QTextBrowser *textBrowser = nullptr;

    void setupUi(QDialog *MAbout);
    void retranslateUi(QDialog *MAbout);
};

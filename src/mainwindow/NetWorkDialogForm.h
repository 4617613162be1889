/*
 * Holds bare pointers to the dialog's widgets, which are null until setupUi fills them and belong
 * to the dialog through Qt parenting, so retranslateUi must not run before setupUi.
 */
#pragma once

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QLineEditIP;
class QVBoxLayout;

// Widget tree of the network settings dialog.
class Ui_NetWorkDialog
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_T_IP = nullptr;
    QLineEditIP *lineEdit_net = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *label_T_PORT = nullptr;
    QLineEdit *lineEdit_num = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *NetWorkDialog);
    void retranslateUi(QDialog *NetWorkDialog);
};

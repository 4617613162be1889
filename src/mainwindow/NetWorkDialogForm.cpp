/*
 * Builds the fixed-size dialog: an address row, a port row and an Ok/Cancel box, each row a label
 * beside its editor. setupUi creates and names the widgets, has retranslateUi fill in the texts,
 * and connects the signals last. The object names are part of the wiring, because Qt finds a slot
 * such as on_buttonBox_clicked by them.
 */
#include "mainwindow/NetWorkDialogForm.h"

#include "mainwindow/QLineEditIP.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int DialogWidth = 255;
constexpr int DialogHeight = 120;

// Only the size is set, so the family and weight keep coming from the inherited font.
QFont pointFont(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}
}

void Ui_NetWorkDialog::setupUi(QDialog *NetWorkDialog)
{
    if (NetWorkDialog->objectName().isEmpty())
        NetWorkDialog->setObjectName(QStringLiteral("NetWorkDialog"));
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    NetWorkDialog->resize(DialogWidth, DialogHeight);
    NetWorkDialog->setMinimumSize(DialogWidth, DialogHeight);
    NetWorkDialog->setMaximumSize(DialogWidth, DialogHeight);

    verticalLayout = new QVBoxLayout(NetWorkDialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label_T_IP = new QLabel(NetWorkDialog);
    label_T_IP->setObjectName(QStringLiteral("label_T_IP"));
    label_T_IP->setFont(pointFont(9));
    horizontalLayout->addWidget(label_T_IP);
    lineEdit_net = new QLineEditIP(NetWorkDialog);
    lineEdit_net->setObjectName(QStringLiteral("lineEdit_net"));
    // Fitted again by the editor each time the layout sizes it.
    lineEdit_net->setFittingFont(pointFont(12));
    lineEdit_net->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(lineEdit_net);
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    label_T_PORT = new QLabel(NetWorkDialog);
    label_T_PORT->setObjectName(QStringLiteral("label_T_PORT"));
    label_T_PORT->setFont(pointFont(9));
    horizontalLayout_2->addWidget(label_T_PORT);
    lineEdit_num = new QLineEdit(NetWorkDialog);
    lineEdit_num->setObjectName(QStringLiteral("lineEdit_num"));
    lineEdit_num->setFont(pointFont(12));
    lineEdit_num->setStyleSheet(QString());
    lineEdit_num->setMaxLength(6);
    lineEdit_num->setAlignment(Qt::AlignCenter);
    horizontalLayout_2->addWidget(lineEdit_num);
    verticalLayout->addLayout(horizontalLayout_2);

    buttonBox = new QDialogButtonBox(NetWorkDialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    verticalLayout->addWidget(buttonBox);

    retranslateUi(NetWorkDialog);
    // QDialogButtonBox emits clicked before accepted, so a slot on clicked has already run when
    // accept is called; accept is virtual, so the call reaches the dialog's own override.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, NetWorkDialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, NetWorkDialog, &QDialog::reject);
    // Needs the object names set above: it searches the dialog's children by name and ties the
    // clicked signal of buttonBox to on_buttonBox_clicked.
    QMetaObject::connectSlotsByName(NetWorkDialog);
}

// Only sets texts on existing widgets, so it can run again after a language change, but not before
// setupUi.
void Ui_NetWorkDialog::retranslateUi(QDialog *NetWorkDialog)
{
    NetWorkDialog->setWindowTitle(QCoreApplication::translate("NetWorkDialog", "网络设置"));
    label_T_IP->setText(QCoreApplication::translate("NetWorkDialog", "连接目标ID地址："));
    label_T_PORT->setText(QCoreApplication::translate("NetWorkDialog", "连接目标端口号："));
}

#pragma once

#include <QDialog>

class QAbstractButton;
class Ui_NetWorkDialog;

// Edits the mixer's network address and port; Ok stores both in the model
// and in the settings file.
class NetWorkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NetWorkDialog(QWidget *parent = nullptr);
    ~NetWorkDialog() override;

public slots:
    // Closes the dialog unless Ok has just been refused.
    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    bool storeEnteredValues();

    Ui_NetWorkDialog *ui;
    bool okRefused = false;
};

#pragma once

#include <QDialog>

class Ui_MAbout;

// The help menu's about box: version, mixer model and build date.
class MAbout : public QDialog
{
    Q_OBJECT

public:
    explicit MAbout(QWidget *parent = nullptr);
    ~MAbout() override;

private:
    Ui_MAbout *ui;
};

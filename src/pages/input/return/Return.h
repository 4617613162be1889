#pragma once

#include "pages/input/InputEqPage.h"
#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

#include <memory>

class InputSwitches;
class Ui_Return;

// Detail page of the effect return, channel 27: routing, phase, equaliser
// and cut filters.
class Return : public QWidget, public InputEqPage
{
    Q_OBJECT
public:
    Return(Chartview *graph, QWidget *parent = nullptr);
    ~Return() override;

    void setChannel(int ch) override;

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void allButtonSlot_SW(int num);
    void setSynchronized(int param, int channel, int sub = 0);

private:
    int &word(int index);
    void send(int type, int a = -1);
    void updateSwitch(int id);
    void retranslate();

    Chartview *chart;
    Ui_Return *form;
    std::unique_ptr<InputSwitches> switches;
};

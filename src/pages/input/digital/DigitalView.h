#pragma once

#include "pages/input/InputEqPage.h"
#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

#include <memory>

class InputSwitches;
class ValueSliders;
class Ui_DigitalView;

// Detail page of the digital input, channel 26: pan, equaliser and cut
// filters, aux sends, compressor and routing.
class DigitalView : public QWidget, public InputEqPage
{
    Q_OBJECT
public:
    DigitalView(Chartview *graph, QWidget *parent = nullptr);
    ~DigitalView() override;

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
    void send(int type, int a = -1);
    void retranslate();

    Chartview *chart;
    Ui_DigitalView *form;
    std::unique_ptr<ValueSliders> values;
    std::unique_ptr<InputSwitches> switches;
};

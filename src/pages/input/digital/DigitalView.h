#pragma once

#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

#include <memory>

class EqFilterSection;
class InputSwitches;
class ValueSliders;
class Ui_DigitalView;

// Detail page of the digital input, channel 26: pan, equaliser and cut
// filters, aux sends, compressor and routing.
class DigitalView : public QWidget
{
    Q_OBJECT
public:
    DigitalView(Chartview *graph, QWidget *parent = nullptr);
    ~DigitalView() override;

    void setChannel(int ch);
    void updateChart();
    void chartSizeChanged();
    void chartBandSelected(int point);
    void chartValueChanged(GEQ_Param value);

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
    int channel = -1;
    bool echoGuard = true;
    std::unique_ptr<EqFilterSection> eq;
    std::unique_ptr<ValueSliders> values;
    std::unique_ptr<InputSwitches> switches;
};

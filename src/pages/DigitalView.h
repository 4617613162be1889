#pragma once

#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

struct EqWords;

// Detail page of the digital input, channel 26.
// The page draws its channel's equaliser into the shared graph.
class DigitalView : public QWidget
{
    Q_OBJECT
public:
    DigitalView(Chartview *graph, QWidget *parent = nullptr);

    void setChannel(int ch);
    void updateChart();
    void chartSizeChanged();
    void chartBandSelected(int point);
    void chartValueChanged(GEQ_Param value);

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);

private slots:
    void setSynchronized(int param, int ch, int sub = 0);

private:
    EqWords eqWords() const;
    void send(int type, int a);

    Chartview *chart;
    int channel = -1;
    bool echoGuard = true;
};

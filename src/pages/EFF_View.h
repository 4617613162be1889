#pragma once

#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

struct EqWords;

// Detail page of the effect processors FX1-FX4, channels 28-31.
// The page draws its channel's equaliser into the shared graph.
class EFF_View : public QWidget
{
    Q_OBJECT
public:
    EFF_View(Chartview *graph, QWidget *parent = nullptr);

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
    int fx = -1; // processor 0-3, channel 28 + fx
    bool echoGuard = true;
};

#pragma once

#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

struct EqWords;

// Detail page of the aux outputs AUX1 and AUX2, channels 40 and 41.
// The page draws its channel's equaliser into the shared graph.
class AuxOutputView : public QWidget
{
    Q_OBJECT
public:
    AuxOutputView(Chartview *graph, QWidget *parent = nullptr);

    void setChannel(int ch);
    // Title with the bus number, marked while the bus is mixed to the main output.
    void updateMixLabel();
    void updateChart();
    void chartSizeChanged();
    void chartBandSelected(int point);
    void chartValueChanged(GEQ_Param value);

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);
    void interfaceEnabled(bool enabled);

private slots:
    void setSynchronized(int param, int ch, int sub = 0);

private:
    EqWords eqWords() const;
    void send(int type, int a);

    Chartview *chart;
    int outputIndex = -1; // record index 8 or 9
    bool sendEnabled = true;
};

/*
 * Declares the page that edits the digital input's channel record and shows its equaliser in a
 * graph passed in by the caller. setChannel comes first, since the other entry points depend on
 * channel; after that, control changes leave through CommunicationWrite, and echoes come back in
 * through setSynchronized.
 */
#pragma once

#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

#include <memory>

class EqFilterSection;
class QButtonGroup;
class QSignalMapper;
class Ui_DigitalView;

// Detail page of the digital input, channel 26: pan, equaliser and cut
// filters, aux sends, compressor and routing.
class DigitalView : public QWidget
{
    Q_OBJECT
public:
    DigitalView(Chartview *graph, QWidget *parent = nullptr);
    // Has to be defined where EqFilterSection is a complete type, because destroying the
    // unique_ptr below needs it.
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
    void on_horizontalSlider_Pan_valueChanged(int value);
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
    void setSynchronized(int param, int channel, int sub = 0);

private:
    int &word(int index);
    void send(int type, int a = -1);
    void updateSwitch(int id);
    void mapSliderToId(QObject *slider, QSignalMapper *mapper, int id);
    void valueChanged(int row, int value);
    void loadValue(int row);
    void loadAuxSends();
    void loadCompressor();
    void retranslate();

    Chartview *chart;
    Ui_DigitalView *form;
    QButtonGroup *switchGroup;
    QSignalMapper *sendMapper;
    // -1 until the first accepted load; used as a record index, so it must be checked before use.
    int channel = -1;
    // True lets the control slots send, false keeps them silent while widgets are being filled.
    bool echoGuard = true;
    std::unique_ptr<EqFilterSection> eq;
};

/*
 * Keeps one page object that serves both stereo channels in turn, with setChannel choosing the one
 * shown. User changes leave through CommunicationWrite, parameter echoes enter through
 * setSynchronized, and the chart's selections and edits enter through the chart methods. These
 * paths share channel and echoGuard, which say whose record is used and whether a widget signal
 * may be sent.
 */
#pragma once

#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

#include <memory>

class EqFilterSection;
class QButtonGroup;
class QSignalMapper;
class Ui_StereoView;

// Detail page of the stereo inputs ST1 and ST2, channels 24 and 25: gain,
// pan, equaliser and cut filters, aux sends, gate, compressor and routing
// of one channel at a time.
class StereoView : public QWidget
{
    Q_OBJECT
public:
    StereoView(Chartview *graph, QWidget *parent = nullptr);
    // Defined in the .cpp, where EqFilterSection is a complete type, as the unique_ptr needs in
    // order to delete it.
    ~StereoView() override;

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
    void on_horizontalSlider_DB1_valueChanged(int value);
    void on_horizontalSlider_DB2_valueChanged(int value);
    void on_horizontalSlider_DB3_valueChanged(int value);
    void on_horizontalSlider_DB4_valueChanged(int value);
    void on_lineEdit_EQ_DB1_editingFinished();
    void on_lineEdit_EQ_DB2_editingFinished();
    void on_lineEdit_EQ_DB3_editingFinished();
    void on_lineEdit_EQ_DB4_editingFinished();
    void on_lineEdit_EQ_Freq1_editingFinished();
    void on_lineEdit_EQ_Freq2_editingFinished();
    void on_lineEdit_EQ_Freq3_editingFinished();
    void on_lineEdit_EQ_Freq4_editingFinished();
    void on_doubleSpinBox_Q1_editingFinished();
    void on_doubleSpinBox_Q2_editingFinished();
    void on_doubleSpinBox_Q3_editingFinished();
    void on_doubleSpinBox_Q4_editingFinished();
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int value);
    void on_horizontalSlider_HCut_valueChanged(int value);
    // Connected by its text signature, so a rename here still compiles and fails only when the
    // connection is made at run time.
    void allButtonSlot_SW(int num);
    void on_horizontalSlider_Gain_valueChanged(int value);
    void on_horizontalSlider_Pan_valueChanged(int value);
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
    void on_horizontalSlider_Start_time_Gate_valueChanged(int value);
    void on_horizontalSlider_release_Gate_valueChanged(int value);
    void on_horizontalSlider_Limiter_Gate_valueChanged(int value);
    void on_horizontalSlider_Hold_valueChanged(int value);
    // A caller that leaves sub out addresses the first member of a family, so a main route echo
    // then refreshes route button 0.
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
    void loadGate();
    void showTitle();
    void retranslate();

    // Handed in by the creator; the destructor does not delete it.
    Chartview *chart;
    Ui_StereoView *form;
    QButtonGroup *switchGroup;
    QSignalMapper *sendMapper;
    // Stays -1 until setChannel accepts a channel, and must not index the model before that.
    int channel = -1;
    // True means that widget signals may store and send. The constructor clears it, and the first
    // accepted setChannel sets it.
    bool echoGuard = true;
    std::unique_ptr<EqFilterSection> eq;
};

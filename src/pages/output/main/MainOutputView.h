#pragma once

#include "pages/output/OutputPageCore.h"
#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

class Ui_MainOutputView;

// Detail page of the main output, channel 42: cut filters, fifteen-band
// equaliser, compressor, balance, delays and phase. While it is shown it
// draws its equaliser into the shared graph.
class MainOutputView : public QWidget, public OutputPageCore
{
    Q_OBJECT
public:
    MainOutputView(Chartview *graph, QWidget *parent = nullptr);
    ~MainOutputView() override;

    void setChannel(int ch) override;

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
#ifdef Q_MOC_RUN
    // Declared for moc only: the bodies are OutputPageCore's.
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int value);
    void on_horizontalSlider_HCut_valueChanged(int value);
    void allButtonSlot_SW(int id);
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
    void all_Slider_DB_slot(int band);
    void all_LineEdit_DB_slot(int band);
    void all_LineEdit_Freq_slot(int band);
    void all_DoubleSpinBox_Q_slot(int band);
#endif
    void on_horizontalSlider_Pan_valueChanged(int value);
    void on_horizontalSlider_Delay_L_valueChanged(int value);
    void on_horizontalSlider_Delay_R_valueChanged(int value);
#ifdef Q_MOC_RUN
    void setSynchronized(int param, int ch, int sub = 0);
#endif

private:
    void retranslate();

    Ui_MainOutputView *ui;
};

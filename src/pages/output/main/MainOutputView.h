#pragma once

#include "pages/output/OutputPageCore.h"
#include "widgets/Chartview.h"

class Ui_MainOutputView;

// Detail page of the main output, channel 42: cut filters, fifteen-band
// equaliser, compressor, balance, delays and phase. While it is shown it
// draws its equaliser into the shared graph.
class MainOutputView : public OutputPageCore
{
    Q_OBJECT
public:
    MainOutputView(Chartview *graph, QWidget *parent = nullptr);
    ~MainOutputView() override;

    void setChannel(int ch) override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
    void on_horizontalSlider_Pan_valueChanged(int value);
    void on_horizontalSlider_Delay_L_valueChanged(int value);
    void on_horizontalSlider_Delay_R_valueChanged(int value);
    void setSynchronized(int param, int ch);

private:
    void retranslate();

    Ui_MainOutputView *ui;
};

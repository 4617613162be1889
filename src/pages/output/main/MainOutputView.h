#pragma once

#include "pages/output/CompressorOutputPage.h"
#include "widgets/Chartview.h"

class Ui_MainOutputView;

// Detail page of the main output, channel 42: cut filters, fifteen-band
// equaliser, compressor, balance, delays and phase. While it is shown it
// draws its equaliser into the shared graph.
class MainOutputView : public CompressorOutputPage
{
    Q_OBJECT
public:
    MainOutputView(Chartview *graph, QWidget *parent = nullptr);
    ~MainOutputView() override;

private slots:
    void on_horizontalSlider_Pan_valueChanged(int value);
    void on_horizontalSlider_Delay_L_valueChanged(int value);
    void on_horizontalSlider_Delay_R_valueChanged(int value);
    // A named entry kept for callers that reach slots by name (nothing in
    // the program connects it): an echo with sub-index 0.
    void setSynchronized(int param, int ch);

private:
    void showChannel(int ch) override;
    void retranslate() override;

    Ui_MainOutputView *ui;
};

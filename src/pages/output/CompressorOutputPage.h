#pragma once

#include "pages/output/OutputPageCore.h"

// The output pages with a compressor (main and group): its four sliders,
// connected by name, enter their rows, which act only while they hold the focus.
class CompressorOutputPage : public OutputPageCore
{
    Q_OBJECT
protected:
    using OutputPageCore::OutputPageCore;

private slots:
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
};

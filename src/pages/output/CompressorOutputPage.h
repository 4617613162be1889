#pragma once

#include "pages/output/OutputPageCore.h"

#include <array>

class QAbstractSlider;

// The output pages with a compressor (main and group): its four sliders,
// connected by name, enter their rows, which act only while they hold the focus.
class CompressorOutputPage : public OutputPageCore
{
    Q_OBJECT
protected:
    using OutputPageCore::OutputPageCore;

    // The layer's set-up, and the compressor's sliders under the common
    // names of the forms for the slots.
    template <class Ui, class SwitchRows, class ValueRows>
    void setUp(Ui *ui, const EqControls &eq, const SwitchRows &switchRows, const ValueRows &valueRows)
    {
        m_compressor = {ui->horizontalSlider_Start_time, ui->horizontalSlider_release, ui->horizontalSlider_Limiter,
                        ui->horizontalSlider_ratio};
        OutputPageCore::setUp(ui, eq, switchRows, valueRows);
    }

private slots:
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);

private:
    // Attack, release, threshold, ratio.
    std::array<const QAbstractSlider *, 4> m_compressor{};
};

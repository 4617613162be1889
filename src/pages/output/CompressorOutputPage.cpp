/*
 * Passes compressor slider moves on to enterValue with the slider's own pointer from m_compressor,
 * whose order setUp fixes, so these indexes must change together with it.
 */
#include "pages/output/CompressorOutputPage.h"

void CompressorOutputPage::on_horizontalSlider_Start_time_valueChanged(int value)
{
    enterValue(m_compressor[0], value);
}

void CompressorOutputPage::on_horizontalSlider_release_valueChanged(int value)
{
    enterValue(m_compressor[1], value);
}

void CompressorOutputPage::on_horizontalSlider_Limiter_valueChanged(int value)
{
    enterValue(m_compressor[2], value);
}

void CompressorOutputPage::on_horizontalSlider_ratio_valueChanged(int value)
{
    enterValue(m_compressor[3], value);
}

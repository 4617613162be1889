#include "pages/output/CompressorOutputPage.h"

void CompressorOutputPage::on_horizontalSlider_Start_time_valueChanged(int value)
{
    enterCompressor(CompressorValue::Attack, value);
}

void CompressorOutputPage::on_horizontalSlider_release_valueChanged(int value)
{
    enterCompressor(CompressorValue::Release, value);
}

void CompressorOutputPage::on_horizontalSlider_Limiter_valueChanged(int value)
{
    enterCompressor(CompressorValue::Threshold, value);
}

void CompressorOutputPage::on_horizontalSlider_ratio_valueChanged(int value)
{
    enterCompressor(CompressorValue::Ratio, value);
}

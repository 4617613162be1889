#pragma once

// Conversions between the model's integer codes and engineering units.

// Frequency step index 0-2855 over 20 Hz-20 kHz. Neither direction clamps.
int freqIndexToHz(int index);
int hzToFreqIndex(int hz);

// EQ gain code = dB x 10 + 120, truncated toward 120.
int dbToGainCode(float db);
double gainCodeToDb(int code);

#pragma once

#include <QString>

// Conversions between the model's integer codes and engineering units, and
// the texts that show a code to the user. No state, no widgets.

// Frequency step index 0-2855 over 20 Hz-20 kHz. Neither direction clamps.
int freqIndexToHz(int index);
int hzToFreqIndex(int hz);

// EQ gain code = dB x 10 + 120, truncated toward 120.
int dbToGainCode(float db);
double gainCodeToDb(int code);

// Fader and send levels 0-250 (190 = 0 dB); code 0 shows as "-120.0dB" here,
// setFaderLevelText shows it as minus infinity.
QString faderLevelText(int v);
// Input gain codes 0-73 (-42 dB to +10 dB); codes above give an empty text.
QString inputGainText(int v);
QString ratioText(int v);
// Compressor and gate threshold, 50 = 0 dB.
QString thresholdText(int v);
// Pan and balance, 100 = centre.
QString panText(int v);
QString freqShiftText(int v);
// Player positions as "mm:ss"; minutes are not wrapped into hours.
QString secondsToTimeText(int seconds);

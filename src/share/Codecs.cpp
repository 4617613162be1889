/*
 * Maps integer codes to hertz, decibels and display texts, mostly by piecewise linear formulas
 * whose segments are tested from the lowest code up. The two frequency functions must keep
 * matching segment edges, and the two gain functions share the zero point 120, so a change to one
 * of a pair needs the same change in the other.
 */
#include "share/Codecs.h"

#include <cmath>

// The step widens from 1 Hz to 2, 3, 4 and 10 Hz, with the edges at 150, 500, 1400 and 4000 Hz:
// index 130 gives 150 and index 131 gives 152.
int freqIndexToHz(int index)
{
    if (index <= 130)
        return index + 20;
    if (index <= 305)
        return 2 * index - 110;
    if (index <= 605)
        return 3 * index - 415;
    if (index <= 1255)
        return 4 * (index - 255);
    return 10 * index - 8550;
}

// Integer division drops a frequency between two steps to the lower one: 153 Hz gives 3 / 2 + 130
// = 131, which converts back to 152 Hz.
int hzToFreqIndex(int hz)
{
    if (hz <= 150)
        return hz - 20;
    if (hz <= 500)
        return (hz - 150) / 2 + 130;
    if (hz <= 1400)
        return (hz - 500) / 3 + 305;
    if (hz <= 4000)
        return (hz - 1400) / 4 + 605;
    return (hz - 4000) / 10 + 1255;
}

int dbToGainCode(float db)
{
    // Float arithmetic on purpose: -0.3 dB must give 117; in double it gives 116.
    if (db >= 0)
        return int(db * 10 + 120);
    return int(120 - std::fabs(db) * 10);
}

double gainCodeToDb(int code)
{
    return (code - 120) / 10.0;
}

namespace {
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString dbText(const char *sign, double value, const char *unit)
{
    return QLatin1String(sign) + fixed(value, 1) + QLatin1String(unit);
}
}

// Each formula yields a magnitude and the sign is added as text. Code 34 gives "-52.0dB", code 35
// "-50.0dB", and code 189 gives 5 - 29 / 6.0, shown as "-0.2 dB".
QString faderLevelText(int v)
{
    // The middle segments carry a blank before "dB", the outer ones none.
    if (v <= 34)
        return dbText("-", (60 - v) * 2.0, "dB");
    if (v <= 134)
        return dbText("-", (160 - v) * 0.4, "dB");
    if (v <= 159)
        return dbText("-", 10 - (v - 135) / 5.0, " dB");
    if (v <= 189)
        return dbText("-", 5 - (v - 160) / 6.0, " dB");
    if (v == 190)
        return QStringLiteral("0dB");
    if (v <= 214)
        return dbText("+", (v - 190) / 5.0, " dB");
    return dbText("+", 5 + (v - 215) / 7.0, "dB");
}

QString inputGainText(int v)
{
    if (v <= 10)
        return dbText("", v - 42.0, "dB");
    // Multiplying before the integer division keeps the thirds: code 58 gives 48 * 20 / 3 = 320,
    // shown as "0.0dB", and code 73 gives 420, the last value with a text.
    const int c = (v - 10) * 20 / 3;
    if (c <= 319)
        return dbText("-", (320 - c) / 10.0, "dB");
    if (c <= 420)
        return dbText("", (c - 320) / 10.0, "dB");
    return QString();
}

QString ratioText(int v)
{
    if (v >= 0 && v <= 100)
        return QString::number(v) + QLatin1Char('%');
    return QStringLiteral("0 %");
}

QString thresholdText(int v)
{
    if (v < 50)
        return dbText("-", 50 - v, "dB");
    if (v == 50)
        return QStringLiteral("0dB");
    return dbText("+", v - 50, "dB");
}

QString panText(int v)
{
    if (v < 100)
        return QStringLiteral("L ") + QString::number(100 - v) + QLatin1Char('%');
    if (v == 100)
        return QStringLiteral("L = R ");
    return QStringLiteral("R ") + QString::number(v - 100) + QLatin1Char('%');
}

QString freqShiftText(int v)
{
    if (v > 0)
        return QStringLiteral("FB") + QString::number(v);
    if (v == 0)
        return QStringLiteral("OFF");
    return QString();
}

QString secondsToTimeText(int seconds)
{
    const int m = seconds / 60;
    const int r = seconds % 60;
    // Each part is padded to two digits on its own: 65 seconds give "01:05" and 3725 give "62:05".
    const QString pattern = m >= 10 ? (r >= 10 ? QStringLiteral("%1:%2") : QStringLiteral("%1:0%2"))
                                    : (r >= 10 ? QStringLiteral("0%1:%2") : QStringLiteral("0%1:0%2"));
    return pattern.arg(m).arg(r);
}

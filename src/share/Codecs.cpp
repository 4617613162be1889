#include "share/Codecs.h"

#include <cmath>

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
    if (db >= 0)
        return int(db * 10 + 120);
    return int(120 - std::fabs(db) * 10);
}

double gainCodeToDb(int code)
{
    return (code - 120) / 10.0;
}

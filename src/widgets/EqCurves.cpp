/*
 * Turns the stored equaliser values into decibel responses and then into pixel curves. Each curve
 * walks a logarithmic frequency grid, asks for the response at each step and lets the geometry
 * place the point. Band and cut responses are added, because filters in series multiply their
 * gains and decibels then sum. The functions keep no state between calls; the section Qs come from
 * the caller, which can get them from sectionsForType.
 */
#include "widgets/EqCurves.h"

#include "widgets/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace EqCurves {

namespace {
constexpr float kLn10 = 2.302585092994046f;
constexpr float kCapHz = 20000.0f;

// Section Qs of each cut type; a cascade of second-order sections.
const float kSections[10][4] = {
    {0, 0, 0, 0},
    {0.707f, 0, 0, 0},
    {0.577f, 0, 0, 0},
    {0.5f, 0, 0, 0},
    {1.306f, 0.5412f, 0, 0},
    {0.577f, 0.577f, 0, 0},
    {0.707f, 0.707f, 0, 0},
    {2.536f, 0.9f, 0.601f, 0.51f},
    {0.577f, 0.577f, 0.577f, 0.577f},
    {0.5412f, 1.306f, 0.5412f, 1.306f},
};

// Dividing the natural logarithm by ln 10 gives log10. The argument must be above 0, since 0 gives
// minus infinity.
float db20(float x) { return 20.0f * std::log(x) / kLn10; }

// Q 0 (a stored code of 0) or garbage would give NaN.
float drawableQ(float q) { return q >= kMinDrawQ ? q : kMinDrawQ; }

// Far below w = 1 the result nears the full gain, far above it 0 dB, and at w = 1 exactly half.
// For 12 dB, a is 1.995 and a * a is 3.981, which is 12 dB again; at w = 1 the magnitude is a, or
// 6 dB.
float shelfDb(float w, float gainDb, float q)
{
    const float a = std::pow(10.0f, gainDb / 40.0f);
    const float wq = w / q;
    const float t = 1.0f - a * w * w;
    const float den = a * wq * wq + t * t;
    const float re = (a * wq * wq + t * (a - w * w)) / den;
    const float im = w * (w * w + 1.0f - a * w * w - a) * std::sqrt(a) / (q * den);
    return db20(a * std::sqrt(re * re + im * im));
}

// At w = 1 the magnitude equals q, so 0.707 gives about -3 dB. q must not be 0, as the division
// would end in NaN.
float secondOrderDb(float w, float q)
{
    const float t = 1.0f - w * w;
    const float den = t * t + (w / q) * (w / q);
    const float re = t / den;
    const float im = (w / q) / den;
    return db20(std::sqrt(re * re + im * im));
}
}

float gridHz(int k, int stepsPerOctave)
{
    // Integer division picks the whole octave and the remainder the fraction. For k = 252 at 24
    // steps that is octave 10 and 12/24, about 22627 Hz, which the cap turns into 20000.
    const float hz = std::ldexp(1.0f, k / stepsPerOctave)
                     * std::pow(2.0f, float(k % stepsPerOctave) / float(stepsPerOctave))
                     * 15.625f;
    return hz >= kCapHz ? kCapHz : hz;
}

bool sectionsForType(int type, float out[4])
{
    if (type < 0 || type > 9)
        return false;
    std::copy(kSections[type], kSections[type] + 4, out);
    return true;
}

int usableBands(const GEQ_Data &data)
{
    // The -1 of an unset equaliser becomes 0 bands, and a count of 31 becomes 15.
    return std::clamp(int(data.count), 0, int(ChartPoint::MaxBands));
}

float peakingDb(float f, float f0, float gainDb, float q)
{
    q = drawableQ(q);
    const float a = std::pow(10.0f, gainDb / 40.0f);
    const float w = f / f0;
    const float t = 1.0f - w * w;
    const float waq = w / (a * q);
    const float wq = w / q;
    const float den = t * t + waq * waq;
    const float re = (t * t + wq * wq) / den;
    const float im = (t * w * a / q - t * w / (a * q)) / den;
    return db20(std::sqrt(re * re + im * im));
}

float lowShelfDb(float f, float f0, float gainDb, float q)
{
    return shelfDb(f / f0, gainDb, drawableQ(q));
}

float highShelfDb(float f, float f0, float gainDb, float q)
{
    // Swapping the ratio mirrors the low shelf around f0, so the gain applies above it.
    return shelfDb(f0 / f, gainDb, drawableQ(q));
}

float highPassDb(float f, float f0, float q)
{
    return secondOrderDb(f0 / f, q);
}

float lowPassDb(float f, float f0, float q)
{
    return secondOrderDb(f / f0, q);
}

float bandResponse(const GEQ_Data &data, int band, float f)
{
    const float f0 = data.freq[band];
    const float g = data.gain[band];
    const float q = data.q[band];
    if (data.type[band] == kShelfType) {
        if (band == 0)
            return lowShelfDb(f, f0, g, q);
        if (band == 3)
            return highShelfDb(f, f0, g, q);
    }
    // Type 127 on bands other than 0 and 3 also ends up here as a peak.
    return peakingDb(f, f0, g, q);
}

float cutResponse(const GEQ_Data &data, const float lowSections[4],
                  const float highSections[4], float f)
{
    float db = 0;
    for (int i = 0; i < 4; ++i) {
        // Unused sections must be skipped, because highPassDb and lowPassDb divide by q without a
        // lower limit.
        if (lowSections[i] != 0.0f)
            db += highPassDb(f, data.cutFreq[0], lowSections[i]);
        if (highSections[i] != 0.0f)
            db += lowPassDb(f, data.cutFreq[1], highSections[i]);
    }
    return db;
}

float summedResponse(const GEQ_Data &data, const float lowSections[4],
                     const float highSections[4], float f)
{
    float db = 0;
    const int bands = usableBands(data);
    for (int b = 0; b < bands; ++b)
        db += bandResponse(data, b, f);
    return db + cutResponse(data, lowSections, highSections, f);
}

void computeBandCurve(const GEQ_Data &data, int band, const ChartGeometry &geo,
                      QVector<QPointF> &out)
{
    // Checked before clearing, so a rejected band keeps the previous points.
    if (band < 0 || band >= usableBands(data))
        return;
    out.clear();
    out.reserve(kBandGridLast - kBandGridFirst + 1);
    // Yields 245 points; from k = 248 on they all sit at 20000 Hz.
    for (int k = kBandGridFirst; k <= kBandGridLast; ++k) {
        const float hz = gridHz(k, kBandSteps);
        out.append(geo.pointOf(hz, bandResponse(data, band, hz)));
    }
}

void computeSummedCurve(const GEQ_Data &data, const float lowSections[4],
                        const float highSections[4], const ChartGeometry &geo,
                        QVector<QPointF> &out)
{
    out.clear();
    out.reserve(kSumGridLast - kSumGridFirst + 1);
    // Yields 717 points, from about 20.3 Hz to about 19966 Hz.
    for (int k = kSumGridFirst; k <= kSumGridLast; ++k) {
        const float hz = gridHz(k, kSumSteps);
        out.append(geo.pointOf(hz, summedResponse(data, lowSections, highSections, hz)));
    }
}
}

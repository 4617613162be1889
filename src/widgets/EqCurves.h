#pragma once

#include "widgets/GeqTypes.h"

#include <QPointF>
#include <QVector>

struct ChartGeometry;

// Magnitude responses of the equaliser bands and cut filters, in dB, single
// precision, and the curves the graph draws from them.
namespace EqCurves {

constexpr int kBandGridFirst = 8;   // 1/24-octave grid of a band curve
constexpr int kBandGridLast = 252;
constexpr int kSumGridFirst = 27;   // 1/72-octave grid of the summed curve
constexpr int kSumGridLast = 743;
constexpr int kBandSteps = 24;
constexpr int kSumSteps = 72;
constexpr int kShelfType = 127;
constexpr float kMinDrawQ = 0.01f;  // stands in for Q 0 so no NaN is drawn

// 15.625 * 2^(k/steps) Hz, capped at 20000.
float gridHz(int k, int stepsPerOctave);

// The four section Qs of a cut type (0 = no section). False for a code
// outside 0-9, leaving out untouched.
bool sectionsForType(int type, float out[4]);

// Number of bands the curves use: count limited to 0..15.
int usableBands(const GEQ_Data &data);

float peakingDb(float f, float f0, float gainDb, float q);
float lowShelfDb(float f, float f0, float gainDb, float q);
float highShelfDb(float f, float f0, float gainDb, float q);
float highPassDb(float f, float f0, float q);
float lowPassDb(float f, float f0, float q);

float bandResponse(const GEQ_Data &data, int band, float f);
float cutResponse(const GEQ_Data &data, const float lowSections[4],
                  const float highSections[4], float f);
float summedResponse(const GEQ_Data &data, const float lowSections[4],
                     const float highSections[4], float f);

// Fill the curves in widget pixels; a band not below count leaves the list.
void computeBandCurve(const GEQ_Data &data, int band, const ChartGeometry &geo,
                      QVector<QPointF> &out);
void computeSummedCurve(const GEQ_Data &data, const float lowSections[4],
                        const float highSections[4], const ChartGeometry &geo,
                        QVector<QPointF> &out);
}

/*
 * Computes the equaliser plot's rectangle and scales from a widget size, then maps hertz
 * logarithmically to x and decibels linearly to y. The scales come from forSize, so the mapping is
 * meaningful only on its result.
 */
#include "widgets/ChartGeometry.h"

#include <cmath>

namespace {
constexpr int kLeftMargin = 20;
constexpr int kRightMargin = 10;
constexpr int kBottomMargin = 15;
constexpr int kTopMargin = 10;
constexpr int kOrigin = 5;
// ln(25 Hz / 20 Hz): the point text starts at 25 Hz.
constexpr float kInfoLog = 0.2231435513142097f;
constexpr float kTiniestHz = 1e-3f;
}

ChartGeometry ChartGeometry::forSize(int w, int h)
{
    ChartGeometry g;
    g.width = w;
    g.height = h;
    g.plotLeft = kLeftMargin + kOrigin;
    g.plotTop = kTopMargin + kOrigin;
    // At 670 x 210 the plot starts at (25, 15) and measures 630 x 175, giving 175 / 36 = 4.86
    // pixels per dB and 210 pixels per decade.
    g.plotWidth = float(w - kLeftMargin - kRightMargin - 10);
    g.plotHeight = float(h - kTopMargin - kBottomMargin - 10);
    g.pxPerDb = g.plotHeight / float(kTopDb - kBottomDb);
    g.pxPerLog = g.plotWidth / 3.0f / kLn10;
    g.zeroLine = g.plotTop + kTopDb * g.pxPerDb;
    g.plotRight = int(g.plotLeft + g.plotWidth);
    g.plotBottom = int(g.plotTop + g.gridLineOffset((kTopDb - kBottomDb) / 3));
    g.infoX = g.plotLeft + g.pxPerLog * kInfoLog;
    g.infoY = g.plotTop + 33 * g.pxPerDb;
    return g;
}

float ChartGeometry::xOf(float hz) const
{
    // A frequency of 0 or below (garbled input) maps far left, not to -inf.
    if (!(hz > kTiniestHz))
        hz = kTiniestHz;
    // The limit above also catches NaN, because its comparison is negated.
    return plotLeft + pxPerLog * (std::log(hz) - kLn20);
}

float ChartGeometry::yOf(float db) const
{
    return plotTop + pxPerDb * (kTopDb - db);
}

float ChartGeometry::gridLineOffset(int line) const
{
    float offset = 0;
    for (int i = 0; i < line; ++i)
        offset += 3 * pxPerDb;
    return offset;
}

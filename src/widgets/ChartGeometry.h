#pragma once

#include <QPointF>

// Plot geometry of the equaliser graph and its frequency/gain to pixel
// mapping. All zero until computed for a size.
struct ChartGeometry
{
    static constexpr float kLn20 = 2.995732273553991f;
    static constexpr float kLn10 = 2.302585092994046f;
    static constexpr int kTopDb = 12;
    static constexpr int kBottomDb = -24;

    int width = -1;
    int height = -1;
    float plotLeft = 0;
    float plotTop = 0;
    float plotWidth = 0;
    float plotHeight = 0;
    float pxPerDb = 0;
    float pxPerLog = 0;
    float zeroLine = 0;
    int plotRight = 0;
    int plotBottom = 0; // y of the -24 dB grid line, as the grid draws it
    float infoX = 0;
    float infoY = 0;

    static ChartGeometry forSize(int w, int h);

    float xOf(float hz) const;
    float yOf(float db) const;
    QPointF pointOf(float hz, float db) const { return QPointF(xOf(hz), yOf(db)); }
    // y offset of the 3 dB grid line number line, accumulated as drawn.
    float gridLineOffset(int line) const;
};

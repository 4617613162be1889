#pragma once

#include <QMetaType>
#include <QtGlobal>

// Blocks exchanged between a page and the equaliser graph.

// One whole equaliser: bands 0 to count - 1, both cut filters.
struct GEQ_Data
{
    float freq[31];     // Hz
    float gain[31];     // dB
    float q[31];
    qint32 type[31];    // 127: low shelf on band 0, high shelf on band 3
    float cutFreq[2];   // [0] low cut (high-pass), [1] high cut (low-pass), Hz
    qint32 cutType[2];  // CutFilterType
    qint32 count;       // bands in use; -1 = no equaliser set yet
};
static_assert(sizeof(GEQ_Data) == 516, "GEQ_Data is a 516-byte block");

// What the graph reports for an edited point. The last four bytes read as
// one word are index * 65536 + freq.
struct GEQ_Param
{
    float gain;   // dB
    float q;
    qint16 freq;  // Hz, truncated
    qint16 index; // chart point index
};
static_assert(sizeof(GEQ_Param) == 12, "GEQ_Param is a 12-byte value");

// Cut-filter code of the combo boxes (entry index = code), model and device.
enum CutFilterType {
    CutBypass = 0,
    CutButterworth12 = 1,
    CutBessel12 = 2,
    CutLinkwitz12 = 3,
    CutButterworth24 = 4,
    CutBessel24 = 5,
    CutLinkwitz24 = 6,
    CutButterworth48 = 7, // known to the graph only
    CutBessel48 = 8,
    CutLinkwitz48 = 9
};

// Chart point index: -1 nothing, 0-99 a band, 100 low cut, 200 high cut.
namespace ChartPoint {
constexpr int None = -1;
constexpr int LowCut = 100;
constexpr int HighCut = 200;
constexpr int MaxBands = 15; // band colours and saved gains the graph has
inline bool isCut(int index) { return index >= LowCut && index <= HighCut; }
}

Q_DECLARE_METATYPE(GEQ_Data)
Q_DECLARE_METATYPE(GEQ_Param)

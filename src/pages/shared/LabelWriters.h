#pragma once

#include "share/Codecs.h"

#include <QLabel>
#include <QString>

// The label texts of the value rows of the detail pages
// (controlrows::LabelWriter).
namespace labelwriters {

inline void writeMs(QLabel *l, int v) { l->setText(QString::number(v) + QLatin1String("ms")); }
inline void writeThreshold(QLabel *l, int v) { l->setText(thresholdText(v)); }
inline void writeRatio(QLabel *l, int v) { l->setText(ratioText(v)); }
// Pan of an input, balance of the main output.
inline void writePan(QLabel *l, int v) { l->setText(panText(v)); }

// The delay of a mono input counts in steps of 0.3 ms, an output's in
// steps of 0.4 ms.
constexpr double InputDelayStepMs = 0.3;
constexpr double OutputDelayStepMs = 0.4;
inline void writeDelaySteps(QLabel *l, int v, double stepMs)
{
    l->setText(QString::number(v * stepMs, 'f', 1) + QLatin1String("ms"));
}
inline void writeInputDelay(QLabel *l, int v) { writeDelaySteps(l, v, InputDelayStepMs); }
inline void writeOutputDelay(QLabel *l, int v) { writeDelaySteps(l, v, OutputDelayStepMs); }

}

#pragma once

#include "share/Codecs.h"

#include <QLabel>
#include <QString>

// The label texts of the value rows that the input and output pages write
// alike (controlrows::LabelWriter).
namespace labelwriters {

inline void writeMs(QLabel *l, int v) { l->setText(QString::number(v) + QLatin1String("ms")); }
inline void writeThreshold(QLabel *l, int v) { l->setText(thresholdText(v)); }
inline void writeRatio(QLabel *l, int v) { l->setText(ratioText(v)); }
// Pan of an input, balance of the main output.
inline void writePan(QLabel *l, int v) { l->setText(panText(v)); }

}

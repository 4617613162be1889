#pragma once

#include <QtGlobal>

// The model byte m of the mixer's identification answer F7 0F m that this
// program accepts; any other answer is a mixer it cannot drive.
constexpr quint8 AcceptedModelByte = 0x47;

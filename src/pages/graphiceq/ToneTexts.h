#pragma once

#include <QString>

// Texts the graphic-equaliser dialog sets from code ("QLabel" context).
namespace tonetext {

// Button n of the group of equaliser eq while nothing sits on it.
QString freeChannel(int n, int eq);
// A free button's text for a channel number.
QString channelText(int channel);
// "EQ3->CH5": equaliser eq (0-11) on the channel of its insert value.
QString insertLabel(int eq, int insertValue);
// The band's gain in dB, without trailing zeros.
QString bandValue(int code);

} // namespace tonetext

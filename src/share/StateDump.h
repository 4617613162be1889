#pragma once

#include <QByteArray>
#include <QString>

// The full state the mixer sends after a dump request (the frame body after
// its two code bytes F2 00).
constexpr int StateDumpSize = 2934;

// Stores a dump into the model. A dump shorter than StateDumpSize is refused
// with the model untouched and error (if given) saying why; bytes beyond
// StateDumpSize are ignored.
bool parseStateDump(const QByteArray &dump, QString *error = nullptr);

// The dump the mixer would send for the current model, StateDumpSize bytes;
// the fake mixer and the fuzz seeds are made from it.
QByteArray buildStateDump();

// Byte count of the layout as the walker defines it (a self-check for tests).
int stateDumpLayoutSize();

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

// Byte count of the layout as the walker defines it (a self-check for tests).
int stateDumpLayoutSize();

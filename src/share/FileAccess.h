#pragma once

#include <QString>

class QFile;

// Opens path for reading and writing without truncating it; a missing file
// is created. The caller owns the result and checks isOpen() itself.
QFile *openFileReadWrite(const QString &path);

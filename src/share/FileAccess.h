#pragma once

#include <QString>

class QFile;
class QFileInfo;

// Opens path for reading and writing without truncating it; a missing file
// is created. The caller owns the result and checks isOpen() itself.
QFile *openFileReadWrite(const QString &path);

// Why a file, after its links, is no place to read from or write to: it
// exists and is not a regular file (a device, a named pipe, a socket, a
// folder), or it is a link whose links lead back to themselves. Opening a
// named pipe waits for a writer, and a rename over a link replaces the
// link. Empty when it is a regular file or missing, a dangling link
// included.
QString notRegularFile(const QFileInfo &info);
QString notRegularFile(const QString &path);

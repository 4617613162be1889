#include "share/FileAccess.h"

#include <QFile>

QFile *openFileReadWrite(const QString &path)
{
    auto *file = new QFile(path);
    (void)file->open(QIODevice::ReadWrite);
    return file;
}

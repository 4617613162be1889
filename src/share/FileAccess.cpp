#include "share/FileAccess.h"

#include <QFile>
#include <QFileInfo>

QFile *openFileReadWrite(const QString &path)
{
    auto *file = new QFile(path);
    (void)file->open(QIODevice::ReadWrite);
    return file;
}

QString notRegularFile(const QFileInfo &info)
{
    return info.exists() && !info.isFile() ? QStringLiteral("not a regular file") : QString();
}

QString notRegularFile(const QString &path)
{
    return notRegularFile(QFileInfo(path));
}

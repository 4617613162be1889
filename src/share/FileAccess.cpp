#include "share/FileAccess.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Linux follows at most 40 links in a path before it gives up (ELOOP).
constexpr int MaxLinksFollowed = 40;

// Qt calls a link loop missing, as it does a dangling link; only following
// the links tells them apart. A chain longer than the system follows counts
// as a loop, as it does for the system.
bool isLinkLoop(const QFileInfo &info)
{
    if (!info.isSymLink() || info.exists())
        return false;
    QFileInfo at = info;
    for (int followed = 0; followed < MaxLinksFollowed; ++followed) {
        at.setFile(at.symLinkTarget());
        if (!at.isSymLink())
            return false;
    }
    return true;
}
}

QFile *openFileReadWrite(const QString &path)
{
    auto *file = new QFile(path);
    (void)file->open(QIODevice::ReadWrite);
    return file;
}

QString notRegularFile(const QFileInfo &info)
{
    if (isLinkLoop(info))
        return QStringLiteral("a loop of symbolic links");
    return info.exists() && !info.isFile() ? QStringLiteral("not a regular file") : QString();
}

QString notRegularFile(const QString &path)
{
    return notRegularFile(QFileInfo(path));
}

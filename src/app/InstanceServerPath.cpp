#include "app/InstanceServerPath.h"

#include "share/DebugLog.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX
namespace {
constexpr char RuntimeFolderVariable[] = "XDG_RUNTIME_DIR";
// A socket address holds the path and its closing NUL.
constexpr int MaxSocketPathBytes = int(sizeof(sockaddr_un::sun_path)) - 1;

// Why folder is no run-time folder that only this user can put entries in;
// empty when it is one.
QString notOwnRuntimeFolder(const QByteArray &folder)
{
    if (!folder.startsWith('/'))
        return QStringLiteral("not an absolute path");
    const uid_t me = geteuid();
    struct stat entry {};
    if (lstat(folder.constData(), &entry) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // Whoever made the link chose where it leads.
    if (S_ISLNK(entry.st_mode) && entry.st_uid != me)
        return QStringLiteral("a symbolic link of another user");
    if (stat(folder.constData(), &entry) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISDIR(entry.st_mode))
        return QStringLiteral("not a folder");
    if (entry.st_uid != me)
        return QStringLiteral("another user's folder");
    if ((entry.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("the group or others may write to it");
    return QString();
}

QString entryKind(mode_t mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISREG(mode))
        return QStringLiteral("a file");
    return QStringLiteral("an entry");
}
}
#endif

QString instanceServerPath(const QString &name)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = qgetenv(RuntimeFolderVariable);
    if (!folder.isEmpty()) {
        const QString refused = notOwnRuntimeFolder(folder);
        const QString path = QDir(QDir::cleanPath(QFile::decodeName(folder))).filePath(name);
        if (!refused.isEmpty())
            K47M_DEBUG(lcApp) << "single instance: the run-time folder" << QFile::decodeName(folder)
                              << "is not used:" << refused;
        else if (QFile::encodeName(path).size() > MaxSocketPathBytes)
            K47M_DEBUG(lcApp) << "single instance: the run-time folder is not used: the path" << path
                              << "is longer than a socket address holds," << MaxSocketPathBytes << "bytes";
        else
            return path;
    }
    return QDir(QDir::cleanPath(QDir::tempPath())).filePath(name);
#else
    return name;
#endif
}

EntryInTheWay removeEntryInTheWay(const QString &path, QString *why)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat entry {};
    if (lstat(native.constData(), &entry) != 0) {
        if (errno == ENOENT)
            return EntryInTheWay::Gone;
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return EntryInTheWay::Stays;
    }
    if (S_ISDIR(entry.st_mode)) {
        *why = QStringLiteral("a folder is in the way");
        return EntryInTheWay::Stays;
    }
    // unlink() takes a link itself, not what it leads to.
    if (unlink(native.constData()) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return EntryInTheWay::Gone;
        *why = QStringLiteral("%1 is in the way and cannot be removed: %2")
                   .arg(entryKind(entry.st_mode), QString::fromLocal8Bit(std::strerror(error)));
        return EntryInTheWay::Stays;
    }
    return EntryInTheWay::Removed;
#else
    // Named pipes leave nothing behind.
    Q_UNUSED(path)
    Q_UNUSED(why)
    return EntryInTheWay::Gone;
#endif
}

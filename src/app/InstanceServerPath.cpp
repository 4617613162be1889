#include "app/InstanceServerPath.h"

#include "share/DebugLog.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <algorithm>
#include <cerrno>
#include <climits>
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
// As many as Linux follows in one path (MAXSYMLINKS).
constexpr int MaxLinks = 40;

QString entryKind(mode_t mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISREG(mode))
        return QStringLiteral("a file");
    return QStringLiteral("an entry");
}

QString systemError(const QByteArray &path, int error)
{
    return QStringLiteral("%1: %2").arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(error)));
}

// What the link at path holds, or why it cannot be read.
bool readLink(const QByteArray &path, QByteArray *target, QString *why)
{
    target->resize(PATH_MAX);
    const ssize_t length = readlink(path.constData(), target->data(), size_t(target->size()));
    if (length < 0 || length >= target->size()) {
        *why = systemError(path, length < 0 ? errno : ENAMETOOLONG);
        return false;
    }
    target->truncate(int(length));
    // The system takes an empty link for a missing entry.
    if (target->isEmpty()) {
        *why = systemError(path, ENOENT);
        return false;
    }
    return true;
}

// Resolves folder once, as the system does (links followed, "." and ".."
// taken), into *resolved ("" for "/"). Empty, or why the folder is not one
// that only this user can put entries in and nobody else can swap: every
// folder and link on the way is this user's or root's, a folder on the way
// that others may write to has the sticky bit (so they cannot move what the
// way goes through), and the folder itself is this user's and nobody
// else's to write to.
QString notOwnRuntimeFolder(const QByteArray &folder, QByteArray *resolved)
{
    if (!folder.startsWith('/'))
        return QStringLiteral("not an absolute path");
    const uid_t me = geteuid();
    // Every entry in the path of `at' has passed the checks: it holds no
    // link, so its parent is the one by the letters.
    QByteArray at;
    QByteArrayList ahead = folder.split('/');
    int links = 0;
    while (!ahead.isEmpty()) {
        const QByteArray step = ahead.takeFirst();
        if (step.isEmpty() || step == ".")
            continue;
        if (step == "..") {
            at.truncate(std::max(0, at.lastIndexOf('/')));
            continue;
        }
        const QByteArray next = at + '/' + step;
        struct stat entry {};
        if (lstat(next.constData(), &entry) != 0)
            return systemError(next, errno);
        // Whoever owns an entry may change it: a link's owner chose where it
        // leads, a folder's may let anyone write to it.
        if (entry.st_uid != me && entry.st_uid != 0)
            return QStringLiteral("%1 is %2 of another user").arg(QFile::decodeName(next), entryKind(entry.st_mode));
        if (S_ISLNK(entry.st_mode)) {
            if (++links > MaxLinks)
                return systemError(folder, ELOOP);
            QByteArray target;
            QString why;
            if (!readLink(next, &target, &why))
                return why;
            if (target.startsWith('/'))
                at.clear();
            ahead = target.split('/') + ahead;
            continue;
        }
        if (!S_ISDIR(entry.st_mode))
            return QStringLiteral("%1 is not a folder").arg(QFile::decodeName(next));
        if ((entry.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (entry.st_mode & S_ISVTX) == 0)
            return QStringLiteral("the group or others may write to %1").arg(QFile::decodeName(next));
        at = next;
    }
    const QByteArray itself = at.isEmpty() ? QByteArray("/") : at;
    struct stat entry {};
    if (lstat(itself.constData(), &entry) != 0)
        return systemError(itself, errno);
    if (entry.st_uid != me)
        return QStringLiteral("%1 is another user's folder").arg(QFile::decodeName(itself));
    if ((entry.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("the group or others may write to %1").arg(QFile::decodeName(itself));
    *resolved = at;
    return QString();
}
}
#endif

QString instanceServerPath(const QString &name)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = qgetenv(RuntimeFolderVariable);
    if (!folder.isEmpty()) {
        QByteArray resolved;
        QString refused = notOwnRuntimeFolder(folder, &resolved);
        // The very bytes that were checked: Qt encodes the path again, and
        // a name that is no text would come back as other bytes.
        const QByteArray native = resolved + '/' + QFile::encodeName(name);
        const QString path = QFile::decodeName(native);
        if (refused.isEmpty() && QFile::encodeName(path) != native)
            refused = QStringLiteral("the path %1 is not text in the encoding of file names").arg(path);
        const QString tooLong = socketPathTooLong(path);
        if (refused.isEmpty() && !tooLong.isEmpty())
            refused = QStringLiteral("%1: %2").arg(path, tooLong);
        if (refused.isEmpty())
            return path;
        K47M_DEBUG(lcApp) << "single instance: the run-time folder" << QFile::decodeName(folder)
                          << "is not used:" << refused;
    }
    return QDir(QDir::cleanPath(QDir::tempPath())).filePath(name);
#else
    return name;
#endif
}

QString socketPathTooLong(const QString &path)
{
#ifdef Q_OS_UNIX
    const int bytes = QFile::encodeName(path).size();
    if (bytes > MaxSocketPathBytes)
        return QStringLiteral("the path is %1 bytes, longer than a socket address holds (%2)")
            .arg(bytes)
            .arg(MaxSocketPathBytes);
#else
    Q_UNUSED(path)
#endif
    return QString();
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

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Files that are not regular files, made where a test wants them: named
// pipes, sockets, device nodes (root only, and only ever in the test's own
// folder), loops of links.

// What lstat says path is, without following a link: S_IFREG, S_IFIFO and
// the rest; 0 when there is nothing.
inline mode_t kindOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// What path is, without following a link, as one text to compare before
// and after: the kind, and a link's target or a file's size and time of
// the last change. Empty when there is nothing.
inline QString pathState(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    QString state = QString::number(info.st_mode & S_IFMT, 8);
    if (S_ISLNK(info.st_mode))
        return state + QLatin1String(" -> ") + QFile::symLinkTarget(path);
    if (S_ISREG(info.st_mode))
        state += QStringLiteral(" %1 bytes, changed %2.%3").arg(info.st_size).arg(info.st_mtim.tv_sec).arg(info.st_mtim.tv_nsec);
    return state;
}

// pathState of every entry of folder, by name.
inline QStringList folderState(const QString &folder)
{
    QStringList states;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        states << name + QLatin1String(": ") + pathState(dir.filePath(name));
    return states;
}

// Links each of names in folder to the next and the last to the first, by
// the bare name, as "ln -s" in the folder does: a loop that no system
// resolves. One name makes a link to itself.
inline bool makeLinkLoop(const QString &folder, const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray link = QFile::encodeName(QDir(folder).filePath(names.at(i)));
        const QByteArray next = QFile::encodeName(names.at((i + 1) % names.size()));
        if (::symlink(next.constData(), link.constData()) != 0)
            return false;
    }
    return !names.isEmpty();
}

// A socket file, bound and left behind by a process that is gone: a child
// bound it by its bare name from its folder, which a socket address may not
// hold, and ended. errno says why it was not made.
inline bool makeSocketFile(const QString &path)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (name.size() >= int(sizeof address.sun_path)) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // The child of a threaded process only makes system calls.
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::chdir(folder.constData()) == 0
            && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::_exit(bound ? 0 : errno);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return false;
    errno = WEXITSTATUS(status);
    return errno == 0;
}

// Device nodes are made only by root; a test of one skips otherwise.
inline bool mayMakeDeviceNodes()
{
    return ::geteuid() == 0;
}

// Makes a "pipe", "socket", "folder" or "device" (a null device node) at
// path and returns what lstat then says it is; 0 when it could not be made
// (errno says why).
inline mode_t makeSpecialFile(const QString &kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    bool made = false;
    if (kind == QLatin1String("pipe"))
        made = ::mkfifo(name.constData(), 0600) == 0;
    else if (kind == QLatin1String("socket"))
        made = makeSocketFile(path);
    else if (kind == QLatin1String("folder"))
        made = ::mkdir(name.constData(), 0700) == 0;
    else if (kind == QLatin1String("device"))
        made = ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    return made ? kindOf(path) : 0;
}

// Watches a named pipe for a reader: whoever opens it for reading blocks
// until a writer comes, so the watch opens it for writing (and closes it
// again) as soon as someone waits, and remembers that someone did. A test
// whose code must never open the pipe then fails instead of hanging.
class PipeReaderWatch
{
public:
    explicit PipeReaderWatch(const QString &path)
        : pipe(QFile::encodeName(path))
        , thread([this] { watch(); })
    {
    }
    ~PipeReaderWatch()
    {
        stop = true;
        thread.join();
    }
    bool readerCame() const { return seen; }

private:
    void watch()
    {
        while (!stop) {
            // Without a reader this fails at once (ENXIO).
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                seen = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    const QByteArray pipe;
    std::atomic<bool> stop {false};
    std::atomic<bool> seen {false};
    std::thread thread;
};

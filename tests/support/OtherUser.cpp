/*
 * Lets a test that runs as root act as a second user by changing identity in child processes,
 * while the test's own process stays root. prepare() comes first: it finds the user, probes from
 * children what that user can reach, and fills other and home. runAsOther() then relies on both to
 * give a process its environment and identity.
 */
#include "support/OtherUser.h"

#include <QDir>
#include <QFile>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace otheruser {

namespace {
// Only the last folder of path changes owner, so prepare() makes home before the folders inside
// it.
bool makeOwnedFolder(const QString &path, const User &user)
{
    const QByteArray name = QFile::encodeName(path);
    return QDir().mkpath(path) && chown(name.constData(), user.uid, user.gid) == 0
        && chmod(name.constData(), 0700) == 0;
}

// In a child: the user's identity, its groups dropped first.
bool become(const User &user)
{
    // The order matters: once setuid() has given up root, the process may no longer change its
    // groups.
    return setgroups(0, nullptr) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0;
}
}

void UserProcess::setupChildProcess()
{
    // Never go on as this user.
    if (asOther && !become(other))
        _exit(126);
}

QString findOther(User *user)
{
    if (geteuid() != 0)
        return QStringLiteral("Acting as another user takes root.");
    const passwd *nobody = getpwnam("nobody");
    // An account with uid 0 would be root again, and the tests would prove nothing about another
    // user.
    if (!nobody || nobody->pw_uid == 0)
        return QStringLiteral("No user 'nobody' on this machine.");
    *user = User{nobody->pw_uid, nobody->pw_gid};
    return QString();
}

bool doneAs(const User &user, const std::function<bool()> &what)
{
    const pid_t child = fork();
    if (child == 0) {
        const bool ok = become(user) && what();
        // _exit() keeps the child from returning into the test and from running the exit handlers
        // it inherited.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a refused change of identity and a child killed by a signal all read as
    // false, just like what() failing.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool accessibleAs(const User &user, const QString &path, int mode)
{
    const QByteArray name = QFile::encodeName(path);
    // access() judges by the real user id, which setuid() called by root changes too, so the
    // answer is the other user's and not root's.
    return doneAs(user, [&name, mode] { return access(name.constData(), mode) == 0; });
}

bool SharedTempFolder::prepare(QString *skip, const QStringList &executables)
{
    *skip = findOther(&other);
    // True with a reason in skip means the test is to be skipped, and false means the setup
    // failed, so a caller has to look at both.
    if (!skip->isEmpty())
        return true;
    // QTemporaryDir makes its folder for the owner alone, so it is opened up before the other
    // user's access is tried.
    if (!dir.isValid() || chmod(QFile::encodeName(dir.path()).constData(), 01777) != 0)
        return false;
    if (!accessibleAs(other, dir.path(), W_OK | X_OK)) {
        *skip = QStringLiteral("The user 'nobody' cannot reach a folder in the temporary folder.");
        return true;
    }
    for (const QString &executable : executables) {
        if (!accessibleAs(other, executable, X_OK)) {
            *skip = QStringLiteral("The user 'nobody' cannot run %1.").arg(executable);
            return true;
        }
    }
    home = QDir(dir.path()).filePath(QStringLiteral("home"));
    if (!makeOwnedFolder(home, other) || !makeOwnedFolder(otherRuntime(), other)
        || !makeOwnedFolder(home + QStringLiteral("/translations"), other))
        return false;
    // A window may only ever be pointed at the loopback address.
    const QString settingsPath = home + QStringLiteral("/translations/user.ini");
    QFile settings(settingsPath);
    // write() may only fill QFile's buffer, so flush() is what brings out a failure to store the
    // text. The file is created by root and handed over last.
    return settings.open(QIODevice::WriteOnly) && settings.write("[config]\nIP=127.0.0.1\nPORT=9\n") > 0
        && settings.flush() && chown(QFile::encodeName(settingsPath).constData(), other.uid, other.gid) == 0;
}

void SharedTempFolder::runAsMe(QProcessEnvironment &env) const
{
    env.insert(QStringLiteral("TMPDIR"), path());
}

void SharedTempFolder::runAsOther(QProcessEnvironment &env, UserProcess &process) const
{
    runAsMe(env);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime());
    process.runAs(other);
}

}

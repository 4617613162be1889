#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

#include <sys/types.h>

// Processes of a test run as the user 'nobody', for tests that run as root.
namespace otheruser {

struct User
{
    uid_t uid;
    gid_t gid;
};

// Takes on the user's identity in the child, before the program starts.
class UserProcess : public QProcess
{
public:
    void runAs(const User &user) { other = user; asOther = true; }

protected:
    void setupChildProcess() override;

private:
    User other{};
    bool asOther = false;
};

// The user 'nobody' into *user, or why the test cannot act as another user.
QString findOther(User *user);

// Whether what() succeeded in a child that has taken on the user's
// identity. The child is a fork of a threaded process: what() only makes
// system calls.
bool doneAs(const User &user, const std::function<bool()> &what);

// Whether user may use path so (access() modes), tried in a child that has
// taken on the user's identity.
bool accessibleAs(const User &user, const QString &path, int mode);

// A temporary folder of the machine's kind (anyone may write, only the
// owner may remove) that this user and 'nobody' share, with nobody's own
// home, run-time folder and settings in it. It goes, with everything the
// programs leave in it, when the test ends.
class SharedTempFolder
{
public:
    // In the temporary folder, or in parent (a folder that both users can
    // reach).
    SharedTempFolder() = default;
    explicit SharedTempFolder(const QString &parent)
        : dir(parent + QStringLiteral("/k47m-shared-XXXXXX"))
    {
    }

    // False when it could not be made; skip tells why the machine cannot
    // run the test. The other user must be able to run each of executables.
    bool prepare(QString *skip, const QStringList &executables);

    QString path() const { return dir.path(); }
    // Nobody's own run-time folder, which runAsOther() names.
    QString otherRuntime() const { return home + QStringLiteral("/runtime"); }
    void runAsMe(QProcessEnvironment &env) const;
    void runAsOther(QProcessEnvironment &env, UserProcess &process) const;

    User other{};
    // Nobody's working folder too.
    QString home;

private:
    QTemporaryDir dir;
};

}

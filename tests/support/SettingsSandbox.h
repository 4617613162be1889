#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary working directory whose "translations/user.ini" already holds
// the address of a local fake mixer, so a window built inside it can never
// reach the default network address. The old working directory comes back
// when the sandbox ends.
class SettingsSandbox
{
public:
    explicit SettingsSandbox(quint16 port);
    ~SettingsSandbox();

    bool isValid() const { return ok; }
    QString path() const { return dir.path(); }
    // Rewrites one key of the settings file.
    bool write(const QString &key, const QString &value) const;
    // Replaces the whole file, as an editor or a script may leave it.
    bool writeFile(const QByteArray &content) const;
    QByteArray fileContent() const;

private:
    QTemporaryDir dir;
    QString previous;
    bool ok = false;
};

/*
 * Moves the process into a temporary directory with its own settings file and back again on
 * destruction.
 */
#include "support/SettingsSandbox.h"

#include "app/Settings.h"

#include <QDir>
#include <QFile>

SettingsSandbox::SettingsSandbox(quint16 port)
    : previous(QDir::currentPath())
{
    // The order matters: the settings path is resolved against the current directory, so the
    // folder and the directory change must precede both writes.
    ok = dir.isValid() && QDir(dir.path()).mkpath(QStringLiteral("translations"))
        && QDir::setCurrent(dir.path())
        && write(QStringLiteral("IP"), QStringLiteral("127.0.0.1"))
        && write(QStringLiteral("PORT"), QString::number(port));
}

SettingsSandbox::~SettingsSandbox()
{
    // Runs before the dir member is destroyed, so the process has left the directory by then.
    QDir::setCurrent(previous);
}

bool SettingsSandbox::write(const QString &key, const QString &value) const
{
    return writeIniValue(QString::fromLatin1(SettingsFilePath), key, value);
}

bool SettingsSandbox::writeFile(const QByteArray &content) const
{
    QFile file(QString::fromLatin1(SettingsFilePath));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray SettingsSandbox::fileContent() const
{
    QFile file(QString::fromLatin1(SettingsFilePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

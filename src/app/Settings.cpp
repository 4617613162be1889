#include "app/Settings.h"

#include "share/DebugLog.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {
QString configKey(const QString &key)
{
    return QStringLiteral("config/") + key;
}

QString shownPath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// QSettings says only that reading failed; the file itself says why.
QString readFailure(const QString &path, QSettings::Status status)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return status == QSettings::FormatError ? QStringLiteral("not in INI format")
                                            : QStringLiteral("unknown error");
}

QString writeFailure(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        return QStringLiteral("not a regular file");
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    probe.cancelWriting();
    return QStringLiteral("the file could not be replaced");
}

// Called right after construction, which reads the file. A missing file is
// no error: it reads as empty.
QSettings::Status checkRead(const QSettings &settings, const QString &path)
{
    const QSettings::Status status = settings.status();
    if (status != QSettings::NoError)
        qCWarning(lcApp).noquote() << "settings file" << shownPath(path)
                                   << "not read:" << readFailure(path, status);
    return status;
}
}

bool writeIniValue(const QString &path, const QString &key, const QString &value)
{
    if (path.isEmpty() || key.isEmpty())
        return false;
    bool written = false;
    QSettings::Status before = QSettings::NoError;
    {
        QSettings settings(path, QSettings::IniFormat);
        before = checkRead(settings, path);
        settings.setValue(configKey(key), value);
        settings.sync();
        written = settings.status() == QSettings::NoError;
    }
    // The status keeps a format error of what was read, which hides the
    // outcome of the write: a fresh reading tells whether the value is there.
    if (before == QSettings::FormatError) {
        const QSettings check(path, QSettings::IniFormat);
        written = check.status() == QSettings::NoError && check.value(configKey(key)) == value;
    }
    // sync() reports a failed write only through status(); a file that
    // exists but may not be written is checked as well.
    const QFileInfo file(path);
    if (!written || !file.isFile() || !file.isWritable()) {
        qCWarning(lcApp).noquote() << "settings file" << shownPath(path) << "not written:" << key
                                   << "-" << writeFailure(path);
        return false;
    }
    return true;
}

bool readIniValue(const QString &path, const QString &key, QString &out)
{
    out.clear();
    if (path.isEmpty() || key.isEmpty())
        return false;
    const QSettings settings(path, QSettings::IniFormat);
    checkRead(settings, path);
    const QVariant stored = settings.value(configKey(key));
    // An unquoted comma makes a list of a hand-written value; read as it was
    // written, it is not taken for a missing one.
    out = stored.type() == QVariant::StringList ? stored.toStringList().join(QLatin1Char(','))
                                                : stored.toString();
    return true;
}

#include "app/Settings.h"

#include "share/DebugLog.h"
#include "share/FileAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>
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

QString tooLarge(const QFileInfo &info)
{
    if (!info.isFile() || info.size() <= MaxSettingsFileSize)
        return QString();
    return QStringLiteral("too large: %1 bytes, more than %2").arg(info.size()).arg(MaxSettingsFileSize);
}

// A folder fails at once, with its own reason.
QString refusedFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() ? QString() : refusedSettingsFile(path);
}

// QSettings says only that something failed; the file itself says why.
// Empty when the file reads: an access error then comes from a write (Qt
// tries again a change it could not write), which the write reports.
QString readFailure(const QString &path, QSettings::Status status)
{
    const QString refused = refusedFile(path);
    if (!refused.isEmpty())
        return refused;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return status == QSettings::FormatError ? QStringLiteral("not in INI format") : QString();
}

QString writeFailure(const QString &path)
{
    const QString refused = notRegularFile(path);
    if (!refused.isEmpty())
        return refused;
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    probe.cancelWriting();
    return QStringLiteral("the file could not be replaced");
}

bool notWritten(const QString &path, const QString &key, const QString &why)
{
    qCWarning(lcApp).noquote() << "settings file" << shownPath(path) << "not written:" << key << "-" << why;
    return false;
}

// The file whose reading failed last and how, once named on the console.
// Start-up reads and writes the same file several times; a file that reads
// cleanly again may be named again when it next fails.
QString &unreadableNamed()
{
    static QString named;
    return named;
}

// Qt reads the sections after a UTF-8 byte-order mark, but takes the mark
// for a line of the keys before the first header, which is no key: an
// editor's "UTF-8 with BOM" reads as not INI. Such a file is judged by a
// copy without the mark.
bool onlyTheMarkFails(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(3) != QByteArrayLiteral("\xef\xbb\xbf"))
        return false;
    const QByteArray rest = file.readAll();
    QTemporaryFile copy;
    if (!copy.open() || copy.write(rest) != rest.size() || !copy.flush())
        return false;
    const QSettings check(copy.fileName(), QSettings::IniFormat);
    (void)check.allKeys();
    return check.status() == QSettings::NoError;
}

// Names how the file failed to read, unless it was the last one named so.
void nameUnreadable(const QString &path, const QString &reason)
{
    const QString named = shownPath(path) + QLatin1Char('\n') + reason;
    if (reason.isEmpty() || named == unreadableNamed())
        return;
    unreadableNamed() = named;
    qCWarning(lcApp).noquote() << "settings file" << shownPath(path) << "not read:" << reason;
}

// Qt parses a section only when a key of it is asked for, and the keys
// before the first header never for config/...: content that is no INI
// shows in the status only once every section is parsed, which sync() of
// a write does. Parsed here, so the read reports it as well. A missing file
// is no error: it reads as empty.
QSettings::Status checkRead(const QSettings &settings, const QString &path)
{
    (void)settings.allKeys();
    QSettings::Status status = settings.status();
    if (status == QSettings::FormatError && onlyTheMarkFails(path))
        status = QSettings::NoError;
    if (status == QSettings::NoError) {
        if (unreadableNamed().startsWith(shownPath(path) + QLatin1Char('\n')))
            unreadableNamed().clear();
        return status;
    }
    nameUnreadable(path, readFailure(path, status));
    return status;
}

// Whether the file holds value under key as it stands on the disk now. A
// check of the write, not a reading: Qt may answer it from what it has just
// written, where the next reading from the disk finds the file as far from
// INI as before, so what the console was told stands.
bool holdsValue(const QString &path, const QString &key, const QString &value)
{
    const QSettings check(path, QSettings::IniFormat);
    (void)check.allKeys();
    return check.status() == QSettings::NoError && check.value(configKey(key)) == value;
}
}

// A named pipe would keep the program waiting in QSettings until another
// process writes to it, and Qt's rename would put a regular file in place
// of a link to a device or of a link loop. Qt reads a file whole, and one
// over 2 GiB as empty without an error, which a write would then replace.
QString refusedSettingsFile(const QString &path)
{
    const QFileInfo info(path);
    const QString refused = notRegularFile(info);
    return refused.isEmpty() ? tooLarge(info) : refused;
}

bool writeIniValue(const QString &path, const QString &key, const QString &value)
{
    if (path.isEmpty() || key.isEmpty())
        return false;
    const QString refused = refusedFile(path);
    if (!refused.isEmpty())
        return notWritten(path, key, refused);
    QSettings settings(path, QSettings::IniFormat);
    checkRead(settings, path);
    const QVariant previous = settings.value(configKey(key));
    settings.setValue(configKey(key), value);
    settings.sync();
    // The status keeps the first error: a format error of what was read
    // hides whether the write then replaced the file, which Qt does. The
    // file itself tells.
    const QSettings::Status status = settings.status();
    bool written = status == QSettings::NoError;
    if (status == QSettings::FormatError)
        written = holdsValue(path, key, value);
    // Qt keeps a change it could not write for every later reading of the
    // file, and writes it whenever a later sync() can: taken back.
    if (!written) {
        if (previous.isValid())
            settings.setValue(configKey(key), previous);
        else
            settings.remove(configKey(key));
    }
    // sync() reports a failed write only through status(); a file that
    // exists but may not be written is checked as well.
    const QFileInfo file(path);
    if (!written || !file.isFile() || !file.isWritable())
        return notWritten(path, key, writeFailure(path));
    return true;
}

bool readIniValue(const QString &path, const QString &key, QString &out)
{
    out.clear();
    if (path.isEmpty() || key.isEmpty())
        return false;
    const QString refused = refusedFile(path);
    if (!refused.isEmpty()) {
        nameUnreadable(path, refused);
        return true;
    }
    const QSettings settings(path, QSettings::IniFormat);
    checkRead(settings, path);
    const QVariant stored = settings.value(configKey(key));
    // An unquoted comma makes a list of a hand-written value; read as it was
    // written, it is not taken for a missing one.
    out = stored.type() == QVariant::StringList ? stored.toStringList().join(QLatin1Char(','))
                                                : stored.toString();
    return true;
}

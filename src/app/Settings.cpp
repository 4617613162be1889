#include "app/Settings.h"

#include "share/DebugLog.h"

#include <QFileInfo>
#include <QSettings>

namespace {
QString configKey(const QString &key)
{
    return QStringLiteral("config/") + key;
}
}

bool writeIniValue(const QString &path, const QString &key, const QString &value)
{
    if (path.isEmpty() || key.isEmpty())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(configKey(key), value);
    settings.sync();
    // sync() reports a failed write only through status(); a file that
    // exists but may not be written is checked as well.
    const QFileInfo file(path);
    if (settings.status() != QSettings::NoError || !file.isFile() || !file.isWritable()) {
        K47M_DEBUG(lcApp) << "settings not written:" << path << key;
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
    out = settings.value(configKey(key)).toString();
    return true;
}

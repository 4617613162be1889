#pragma once

#include <QString>

// The one settings file, relative to the working directory; keys live in
// the group "config".
constexpr char SettingsFilePath[] = "./translations/user.ini";

// A real settings file holds a few hundred bytes. One larger than this is
// something else under the name: it is neither read nor written, so a huge
// file never fills the memory and is never replaced by the defaults.
constexpr qint64 MaxSettingsFileSize = 1024 * 1024;

// A file that cannot be read or written is named on the console with the
// reason, as a warning; nothing else is shown.

// Why the file at path is neither read nor written: it leads to no regular
// file (see notRegularFile) or is larger than MaxSettingsFileSize. Empty
// when it is a regular file within the bound or missing.
QString refusedSettingsFile(const QString &path);

// Stores value under config/key. False when path or key is empty, or when
// the file could not be written.
bool writeIniValue(const QString &path, const QString &key, const QString &value);

// Clears out, then reads config/key into it (empty when the file or the key
// is missing or unreadable; a value the file holds as a list comes back
// joined by commas). False only when path or key is empty.
bool readIniValue(const QString &path, const QString &key, QString &out);

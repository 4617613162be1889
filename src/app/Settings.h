#pragma once

#include <QString>

// The one settings file, relative to the working directory; keys live in
// the group "config".
constexpr char SettingsFilePath[] = "./translations/user.ini";

// Stores value under config/key. False when path or key is empty, or when
// the file could not be written.
bool writeIniValue(const QString &path, const QString &key, const QString &value);

// Clears out, then reads config/key into it (empty when the file or the key
// is missing). False only when path or key is empty.
bool readIniValue(const QString &path, const QString &key, QString &out);

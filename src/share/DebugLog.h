#pragma once

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

// The program's debug lines, by the part that writes them. They are off
// unless the logging rules switch them on, for example
// QT_LOGGING_RULES="k47m.*.debug=true"; warnings and errors stay on.
Q_DECLARE_LOGGING_CATEGORY(lcApp)         // k47m.app: start-up, single instance, settings
Q_DECLARE_LOGGING_CATEGORY(lcConnection)  // k47m.connection: connecting, link errors
Q_DECLARE_LOGGING_CATEGORY(lcDecoder)     // k47m.decoder: every report but the meters
Q_DECLARE_LOGGING_CATEGORY(lcLink)        // k47m.link: the link thread
Q_DECLARE_LOGGING_CATEGORY(lcMenus)       // k47m.menus: the window's menus, presets, dialogs
Q_DECLARE_LOGGING_CATEGORY(lcPages)       // k47m.pages
Q_DECLARE_LOGGING_CATEGORY(lcPreset)      // k47m.preset: the preset image
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)     // k47m.widgets

// Debug lines carry "【file】【line】" in front of their text, but for the
// drop-down delegate's, which goes out bare (K47M_DEBUG_BARE).
namespace debuglog {
inline QString prefix(const char *file, int line)
{
    QString name = QString::fromUtf8(file);
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        name = name.mid(slash + 1);
    return QStringLiteral("【%1】【%2】").arg(name).arg(line);
}
}

// While the category's debug output is off, nothing of the line is
// evaluated, its arguments included.
#define K47M_DEBUG(category) qCDebug(category).noquote() << debuglog::prefix(__FILE__, __LINE__)
// The same line without the prefix, in the same category and as quiet.
#define K47M_DEBUG_BARE(category) qCDebug(category).noquote()

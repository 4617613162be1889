#include "share/DebugLog.h"

// Debug off by default; info, warnings and errors on.
Q_LOGGING_CATEGORY(lcApp, "k47m.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcConnection, "k47m.connection", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDecoder, "k47m.decoder", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLink, "k47m.link", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMenus, "k47m.menus", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPages, "k47m.pages", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPreset, "k47m.preset", QtInfoMsg)
Q_LOGGING_CATEGORY(lcWidgets, "k47m.widgets", QtInfoMsg)

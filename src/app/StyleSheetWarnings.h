#pragma once

#include <QtGlobal>

class QString;

// Qt's style parser warns once for every four-value rgb() colour of the
// forms' sheets (hundreds at each start) and applies the alpha all the same.
// Only that warning is dropped; every other message goes on unchanged.
bool isStyleSheetAlphaWarning(QtMsgType type, const QString &message);

// Puts the filter in front of the message handler installed now and returns
// that handler, to which it passes every other message.
QtMessageHandler installStyleSheetWarningFilter();

#include "app/StyleSheetWarnings.h"

#include <QString>

namespace {
// Set before any other thread logs: at start, or by a test between runs.
QtMessageHandler passOn = nullptr;

void dropAlphaWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isStyleSheetAlphaWarning(type, message))
        passOn(type, context, message);
}
}

bool isStyleSheetAlphaWarning(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg
        && message.startsWith(QLatin1String(
            "QCssParser::parseColorValue: Specified color without alpha value but alpha given: "));
}

QtMessageHandler installStyleSheetWarningFilter()
{
    const QtMessageHandler current = qInstallMessageHandler(dropAlphaWarning);
    // Installing twice must not make the filter pass messages to itself.
    if (current != dropAlphaWarning)
        passOn = current;
    return passOn;
}

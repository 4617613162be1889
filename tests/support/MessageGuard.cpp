/*
 * Swaps in a message handler and a category filter for the guard's lifetime and sorts what
 * arrives: debug and info lines in one list, warnings and worse in the other. Qt's callbacks are
 * plain functions without a context argument, so they find the guard through static members, which
 * have room for one guard at a time.
 */
#include "support/MessageGuard.h"

#include <QMutexLocker>

MessageGuard *MessageGuard::active = nullptr;
QLoggingCategory::CategoryFilter MessageGuard::previousFilter = nullptr;

MessageGuard::MessageGuard()
{
    active = this;
    previousFilter = QLoggingCategory::installFilter(enableDebug);
    previous = qInstallMessageHandler(handler);
}

MessageGuard::~MessageGuard()
{
    qInstallMessageHandler(previous);
    QLoggingCategory::installFilter(previousFilter);
    active = nullptr;
}

void MessageGuard::enableDebug(QLoggingCategory *category)
{
    // The earlier filter goes first; run afterwards, it could switch the debug lines off again.
    if (previousFilter)
        previousFilter(category);
    if (qstrncmp(category->categoryName(), "k47m.", 5) == 0)
        category->setEnabled(QtDebugMsg, true);
}

void MessageGuard::handler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (!active)
        return;
    QMutexLocker lock(&active->mutex);
    (type == QtDebugMsg || type == QtInfoMsg ? active->debug : active->other).append(text);
}

QStringList MessageGuard::collect(bool wantDebug) const
{
    QMutexLocker lock(&mutex);
    return wantDebug ? debug : other;
}

int countEnding(const QStringList &lines, const QString &tail)
{
    int n = 0;
    for (const QString &line : lines)
        n += line.endsWith(tail) ? 1 : 0;
    return n;
}

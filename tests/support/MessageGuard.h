#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Every message raised, from any thread, while a guard lives, with the
// program's debug lines switched on whatever the environment's logging
// rules say. The messages are kept here and go nowhere else.
class MessageGuard
{
public:
    MessageGuard();
    ~MessageGuard();
    MessageGuard(const MessageGuard &) = delete;
    MessageGuard &operator=(const MessageGuard &) = delete;

    QStringList warnings() const { return collect(false); }
    QStringList debugLines() const { return collect(true); }

private:
    static void enableDebug(QLoggingCategory *category);
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);
    QStringList collect(bool wantDebug) const;

    static MessageGuard *active;
    static QLoggingCategory::CategoryFilter previousFilter;
    QtMessageHandler previous = nullptr;
    mutable QMutex mutex;
    QStringList debug;
    QStringList other;
};

// How many of lines end with tail.
int countEnding(const QStringList &lines, const QString &tail);

#pragma once

#include <QMetaMethod>
#include <QMetaObject>
#include <QStringList>

// The signals and slots a class declares itself (not those of its bases),
// in declaration order, for the tests that pin a page's interface.
namespace metamethods {

// "on_x_valueChanged(int)" for each.
inline QStringList signatures(const QMetaObject *meta)
{
    QStringList out;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        out << QString::fromLatin1(meta->method(i).methodSignature());
    return out;
}

// "S name(args) names" for a signal, "s ..." for a slot.
inline QStringList described(const QMetaObject *meta)
{
    QStringList out;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        out << QStringLiteral("%1 %2 %3")
                   .arg(m.methodType() == QMetaMethod::Signal ? "S" : "s")
                   .arg(QString::fromLatin1(m.methodSignature()))
                   .arg(QString::fromLatin1(m.parameterNames().join(',')));
    }
    return out;
}

// Whether every signal is public and every other method private.
inline bool signalsPublicOthersPrivate(const QMetaObject *meta)
{
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.access() != (m.methodType() == QMetaMethod::Signal ? QMetaMethod::Public : QMetaMethod::Private))
            return false;
    }
    return true;
}

} // namespace metamethods

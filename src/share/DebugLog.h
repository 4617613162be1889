#pragma once

#include <QDebug>
#include <QString>

// Debug lines carry "【file】【line】" in front of their text.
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

#define K47M_DEBUG qDebug().noquote() << debuglog::prefix(__FILE__, __LINE__)

#pragma once

#include <QCoreApplication>
#include <QString>

// Texts set at run time are looked up in the "QLabel" context, whichever
// class sets them.
inline QString labelText(const char *source)
{
    return QCoreApplication::translate("QLabel", source);
}

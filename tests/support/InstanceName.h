#pragma once

#include <QString>

#include <unistd.h>

namespace testsupport {
// The single-instance server name of the program of the given user, run
// with K47M_INSTANCE_SUFFIX set to suffix; on Unix its entry is in the
// temporary folder.
inline QString instanceName(const QString &suffix, uid_t uid = geteuid())
{
    return QStringLiteral("morvaK47M-%1").arg(uid) + suffix;
}
}

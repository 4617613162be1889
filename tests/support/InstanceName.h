#pragma once

#include "app/InstanceServerPath.h"

#include <QString>

#include <unistd.h>

namespace testsupport {
// The single-instance server name of the program of the given user, run
// with K47M_INSTANCE_SUFFIX set to suffix.
inline QString instanceName(const QString &suffix, uid_t uid = geteuid())
{
    return QStringLiteral("morvaK47M-%1").arg(uid) + suffix;
}

// Where this user's program with that suffix has its server, as the
// program finds it in this process's environment.
inline QString instanceServer(const QString &suffix)
{
    return instanceServerPath(instanceName(suffix));
}
}

#pragma once

// Pieces the window benches share.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace bench {

// Headless unless the caller chose a platform.
inline void preferOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Makes dir the working directory, with a settings file that names only the
// loopback address, so that nothing can reach another host.
inline bool enterLoopbackSandbox(const QTemporaryDir &dir)
{
    if (!dir.isValid() || !QDir::setCurrent(dir.path()) || !QDir().mkpath(QStringLiteral("translations")))
        return false;
    QFile settings(QStringLiteral("translations/user.ini"));
    if (!settings.open(QIODevice::WriteOnly))
        return false;
    settings.write("[config]\nIP=127.0.0.1\nPORT=9\nlanguage=0\n");
    return true;
}

inline void waitUntilExposed(QWidget &window)
{
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The language change and the first paint.
    QCoreApplication::processEvents();
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace bench

#pragma once

#include <QString>

// Style sheet of a status-bar player button: borderless, transparent, the
// image for the normal and pressed state and another one under the mouse.
// Image names are files under ":/new/prefix1/image/".
QString playerButtonStyle(const QString &image, const QString &hoverImage, int width = 20);

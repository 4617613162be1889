/*
 * Fills one style sheet template, the width first and then both image names in a single step, so a
 * percent sequence in one name is not replaced by the other.
 */
#include "mainwindow/PlayerButtonStyle.h"

QString playerButtonStyle(const QString &image, const QString &hoverImage, int width)
{
    return QStringLiteral("QToolButton{height:20px;width:%1px;border:0px;"
                          "background-color: rgb(0, 160, 230,0);"
                          "border-image: url(:/new/prefix1/image/%2);}"
                          "QToolButton:hover{border-image: url(:/new/prefix1/image/%3);}"
                          "QToolButton:pressed{border-image: url(:/new/prefix1/image/%2);}")
        .arg(width)
        .arg(image, hoverImage);
}

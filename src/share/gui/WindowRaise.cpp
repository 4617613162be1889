/*
 * Restores, raises and activates a widget's top-level window, returning 0 for a null pointer.
 */
#include "share/gui/WindowRaise.h"

#include <QWidget>

int bringWindowToFront(QWidget *window)
{
    if (!window)
        return 0;
    QWidget *top = window->window();
    if (top->isMinimized())
        top->showNormal();
    top->raise();
    top->activateWindow();
    return 1;
}

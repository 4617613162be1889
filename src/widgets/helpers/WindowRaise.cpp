/*
 * Restores, shows, raises and activates the top-level window that holds the given widget, so a
 * child widget may be passed as well.
 */
#include "widgets/helpers/WindowRaise.h"

#include <QWidget>

int bringWindowToFront(QWidget *window)
{
    if (!window)
        return 0;
    QWidget *top = window->window();
    // Un-minimise without losing a maximised state.
    if (top->isMinimized())
        top->setWindowState((top->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    if (!top->isVisible())
        top->show();
    top->raise();
    top->activateWindow();
    return 1;
}

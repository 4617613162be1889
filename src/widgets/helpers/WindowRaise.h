#pragma once

class QWidget;

// Brings a top-level window to the front and gives it the keyboard focus:
// restores it when minimised, raises and activates it. Returns 1 when a
// window was given, 0 for null. The window manager may still refuse focus.
int bringWindowToFront(QWidget *window);

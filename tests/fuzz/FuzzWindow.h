#pragma once

// The main window the window-level targets drive, built once per process
// inside a temporary working directory whose settings name 127.0.0.1 and a
// port of the fixture's own that nothing may reach. Every modal dialog is
// closed as soon as it shows; any connection the window asks for other than
// to 127.0.0.1, and any serial port it asks for, fails the run. The window's
// link is never asked to open: a target that connects answers the window's
// Init itself, through the connection's gate.

class MainWindow;

namespace fuzzwindow {

// Builds the application and the window (once); call from
// LLVMFuzzerInitialize.
MainWindow *start(int *argc, char ***argv);
// Connects the window as the mixer's acceptance does, and leaves it enabled
// and without its overlay.
void connectWindow();
// Modal dialogs closed so far.
int dialogsClosed();

}

#pragma once

class QProgressBar;

// Sets a progress bar's value with its repaint left to the next paint pass.
// QProgressBar::setValue repaints at once, so the level bars, set at every
// meter report, would each paint and flush to the screen on their own
// instead of with the meters. A null bar is ignored.
void setBarValue(QProgressBar *bar, int value);

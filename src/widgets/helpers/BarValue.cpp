#include "widgets/helpers/BarValue.h"

#include <QProgressBar>

void setBarValue(QProgressBar *bar, int value)
{
    if (!bar || bar->value() == value)
        return;
    if (!bar->updatesEnabled()) {
        bar->setValue(value);
        return;
    }
    // While updates are off the bar's own repaint does nothing; turning them
    // on again schedules an update of the whole bar.
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    bar->setUpdatesEnabled(true);
}

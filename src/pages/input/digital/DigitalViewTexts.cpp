#include "pages/input/digital/DigitalView.h"

#include "pages/shared/EqFilterSection.h"
#include "pages/input/digital/DigitalViewTables.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

#include <QEvent>

using namespace digitalview;

// Before the first load only the title and the captions change.
void DigitalView::retranslate()
{
    if (channel >= 0) {
        retextSwitches();
    }
    for (const Caption &c : captions)
        (form->*c.label)->setText(labelText(c.source));
}

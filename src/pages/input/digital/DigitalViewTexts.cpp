#include "pages/input/digital/DigitalView.h"

#include "pages/shared/EqFilterSection.h"
#include "pages/input/InputSwitches.h"
#include "pages/input/digital/DigitalViewTables.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

#include <QEvent>

using namespace digitalview;

// Before the first load only the title and the captions change.
void DigitalView::retranslate()
{
    if (channel >= 0) {
        eq().showEqSwitch(false);
        // Captions through the buttons' one reload path.
        for (int id : {inputview::SwitchComp, inputview::SwitchAux1PrePost, inputview::SwitchAux2PrePost})
            switches->show(id);
    }
    for (const Caption &c : captions)
        (form->*c.label)->setText(labelText(c.source));
}

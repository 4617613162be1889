/*
 * Renews the page's texts on a language change: changeEvent passes it to retranslate, which sets
 * the state buttons from the loaded record and then looks up each caption again from its source
 * text.
 */
#include "pages/DigitalView.h"

#include "pages/EqFilterSection.h"
#include "pages/DigitalViewTables.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "share/gui/LabelSetters.h"

#include <QEvent>

using namespace digitalview;

void DigitalView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

// Before the first load only the title and the captions change.
void DigitalView::retranslate()
{
    // Without a loaded channel word() has no record to read.
    if (channel >= 0) {
        eq->showEqSwitch(false);
        setOnOffButton(word(inputview::CompOnWord), form->toolButton_comp_sw);
        setPrePostButton(word(inputview::AuxPostWord), form->toolButton_auxiliary_Fader1);
        setPrePostButton(word(inputview::AuxPostWord + 1), form->toolButton_auxiliary_Fader2);
    }
    for (const Caption &c : captions)
        (form->*c.label)->setText(labelText(c.source));
}

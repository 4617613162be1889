/*
 * Writes the page's translated texts, meaning the title, the button states and the captions, and
 * repeats this whenever the language changes.
 */
#include "pages/StereoView.h"

#include "pages/EqFilterSection.h"
#include "pages/StereoViewTables.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "share/gui/LabelSetters.h"

#include <QEvent>

using namespace stereoview;

void StereoView::showTitle()
{
    // The channel right after LastMono gets number 1 and the next one number 2.
    form->label_title->setText(labelText("立体声通道%1").arg(channel - MixerChannel::LastMono));
}

void StereoView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

// Before the first load only the captions change.
void StereoView::retranslate()
{
    // With channel still at -1, word would index before the model's first input.
    if (channel >= 0) {
        showTitle();
        eq->showEqSwitch(false);
        setOnOffButton(word(inputview::CompOnWord), form->toolButton_comp_sw);
        setOnOffButton(word(inputview::GateOnWord), form->toolButton_gate_sw);
        setPrePostButton(word(inputview::AuxPostWord), form->toolButton_auxiliary_Fader1);
        setPrePostButton(word(inputview::AuxPostWord + 1), form->toolButton_auxiliary_Fader2);
    }
    for (const Caption &c : captions)
        (form->*c.label)->setText(labelText(c.source));
}

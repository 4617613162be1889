/*
 * Sets the stereo page's title and captions at run time through labelText; the title depends on
 * the loaded channel, the captions do not.
 */
#include "pages/input/stereo/StereoView.h"

#include "pages/shared/EqFilterSection.h"
#include "pages/input/stereo/StereoViewTables.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

#include <QEvent>

using namespace stereoview;

void StereoView::showTitle()
{
    // Counts from 1: the first channel after LastMono becomes number 1.
    form->label_title->setText(labelText("立体声通道%1").arg(channel - MixerChannel::LastMono));
}

// Before the first load only the captions change.
void StereoView::retranslate()
{
    if (channel >= 0) {
        showTitle();
        retextSwitches();
    }
    for (const Caption &c : captions)
        (form->*c.label)->setText(labelText(c.source));
}

#include "pages/input/stereo/StereoView.h"

#include "pages/input/stereo/StereoViewTables.h"
#include "pages/input/stereo/Ui_StereoView.h"
#include "pages/shared/PageStyles.h"
#include "share/MixerModel.h"

using namespace stereoview;
using inputview::SwitchPhantom;

StereoView::StereoView(Chartview *graph, QWidget *parent)
    : InputEqPage(graph, parent, {MixerChannel::FirstStereo, MixerChannel::LastStereo}), form(new Ui_StereoView)
{
    form->setupUi(this);

    setUpInputEq(inputeq::controlsOf(form, inputeq::inputSwitchIds()));
    setUpValues(form, valueRows, {{RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio},
                                  {RowGateAttack, RowGateRelease, RowGateThreshold, RowGateHold}});
    // The phantom-power button is hidden on this page and stores nothing.
    setUpSwitches(form, switchControlsOf(form, routeButtons, auxRows, switchButtons), auxRows, {SwitchPhantom});

    pagestyle::fitPageScrollBar(form->scrollArea);
}

StereoView::~StereoView()
{
    delete form;
}

// ---- page interface ----------------------------------------------------------------

void StereoView::showChannel(int ch)
{
    const auto own = [this, ch] {
        form->toolButton_48V->setVisible(ch <= MixerChannel::LastMono);
        showTitle();
    };
    load(ch, own, [this] {
        switches->show(SwitchPhantom);
        values->load({RowGain, RowPan});
        switches->loadAuxSends();
        for (int id = 0; id < RouteCount; ++id)
            switches->show(id);
        for (int id = inputview::FirstButtonId; id <= inputview::LastButtonId; ++id)
            switches->show(id);
        values->loadCompressor();
        values->loadGate();
    });
}

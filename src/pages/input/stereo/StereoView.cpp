#include "pages/input/stereo/StereoView.h"

#include "pages/input/stereo/StereoViewTables.h"
#include "pages/input/stereo/Ui_StereoView.h"
#include "pages/shared/PageStyles.h"
#include "share/MixerModel.h"

using namespace stereoview;
using inputview::SwitchPhantom;

namespace {
bool isStereo(int ch)
{
    return ch == MixerChannel::FirstStereo || ch == MixerChannel::LastStereo;
}
}

StereoView::StereoView(Chartview *graph, QWidget *parent) : InputEqPage(graph, parent), form(new Ui_StereoView)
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

void StereoView::setChannel(int ch)
{
    // Another channel leaves the page as it was.
    if (!isStereo(ch))
        return;
    const auto own = [this, ch] {
        form->toolButton_48V->setVisible(ch <= MixerChannel::LastMono);
        showTitle();
    };
    load([this, ch] { channel = ch; }, own, [this] {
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

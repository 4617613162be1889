#include "pages/input/stereo/StereoView.h"

#include "pages/input/stereo/StereoViewTables.h"
#include "pages/input/stereo/Ui_StereoView.h"
#include "pages/shared/PageStyles.h"
#include "share/MixerModel.h"

using namespace stereoview;

namespace {
using inputview::auxSendRows;
using inputview::compRow;
using inputview::eqRow;
using inputview::gateRow;
using inputview::phantomRow;
using inputview::prePostRows;
using inputview::routeRows;
using inputview::shapeRows;

// The page's switches, in the order a load shows them: the aux sends with
// the strip, then the buttons in the order they are filed. The
// phantom-power button is hidden on this page and stores nothing, but
// follows the record.
constexpr auto switchRows = switchrows::table(auxSendRows<Ui>(), routeRows<Ui>(), eqRow<Ui>(), compRow<Ui>(),
                                              prePostRows<Ui>(), shapeRows<Ui>(),
                                              phantomRow<Ui>(SwitchTrait::Inert | SwitchTrait::Hidden), gateRow<Ui>());
}

StereoView::StereoView(Chartview *graph, QWidget *parent)
    : InputEqPage(graph, parent, {MixerChannel::FirstStereo, MixerChannel::LastStereo}), form(new Ui_StereoView)
{
    form->setupUi(this);

    setUpInputEq(inputeq::controlsOf(form));
    setUpInputValues(form, valueRows);
    setUpInputSwitches(form, switchRows);

    pagestyle::fitPageScrollBar(form->scrollArea);
}

StereoView::~StereoView()
{
    delete form;
}

// ---- page interface ----------------------------------------------------------------

void StereoView::showChannel(int ch)
{
    load(ch, [this] { showTitle(); }, [this] { loadRows(); });
}

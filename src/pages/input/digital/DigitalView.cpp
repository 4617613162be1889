#include "pages/input/digital/DigitalView.h"

#include "pages/input/digital/DigitalViewTables.h"
#include "pages/input/digital/Ui_DigitalView.h"
#include "pages/shared/PageStyles.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

using namespace digitalview;

namespace {
using inputview::auxSendRows;
using inputview::compRow;
using inputview::eqRow;
using inputview::prePostRows;
using inputview::routeRows;
using inputview::shapeRows;

// The page's switches, in the order a load shows them: the aux sends with
// the strip, then the buttons in the order they are filed. The page has
// neither phantom power nor gate.
constexpr auto switchRows = switchrows::table(auxSendRows<Ui>(), routeRows<Ui>(), eqRow<Ui>(), compRow<Ui>(),
                                              prePostRows<Ui>(), shapeRows<Ui>());
}

DigitalView::DigitalView(Chartview *graph, QWidget *parent)
    : InputEqPage(graph, parent, {MixerChannel::Digital, MixerChannel::Digital}), form(new Ui_DigitalView)
{
    form->setupUi(this);

    setUpInputEq(inputeq::controlsOf(form));
    setUpInputValues(form, valueRows);
    setUpInputSwitches(form, switchRows);

    pagestyle::fitPageScrollBar(form->scrollArea);
}

DigitalView::~DigitalView()
{
    delete form;
}

// ---- page interface ----------------------------------------------------------------

void DigitalView::showChannel(int ch)
{
    load(ch, [this] { form->label_title->setText(labelText("数字通道")); }, [this] { loadRows(); });
}

#include "pages/input/digital/DigitalView.h"

#include "pages/input/digital/DigitalViewTables.h"
#include "pages/input/digital/Ui_DigitalView.h"
#include "pages/shared/PageStyles.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

using namespace digitalview;

DigitalView::DigitalView(Chartview *graph, QWidget *parent)
    : InputEqPage(graph, parent, {MixerChannel::Digital, MixerChannel::Digital}), form(new Ui_DigitalView)
{
    form->setupUi(this);

    setUpInputEq(inputeq::controlsOf(form, inputeq::inputSwitchIds()));
    setUpValues(form, valueRows, {{RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio}});
    setUpSwitches(form, switchControlsOf(form, routeButtons, auxRows, switchButtons), auxRows);

    pagestyle::fitPageScrollBar(form->scrollArea);
}

DigitalView::~DigitalView()
{
    delete form;
}

// ---- page interface ----------------------------------------------------------------

void DigitalView::showChannel(int ch)
{
    load(ch, [this] { form->label_title->setText(labelText("数字通道")); }, [this] {
        values->load(RowPan);
        switches->loadAuxSends();
        for (int id = 0; id < RouteCount; ++id)
            switches->show(id);
        for (int id = inputview::FirstButtonId; id <= LastSwitchId; ++id)
            switches->show(id);
        values->loadCompressor();
    });
}

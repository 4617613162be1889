#include "pages/input/return/Return.h"

#include "pages/input/InputTables.h"
#include "pages/shared/PageStyles.h"
#include "pages/input/return/Ui_Return.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

namespace {
using Ui = Ui_Return;
constexpr int PhaseId = inputview::SwitchReturnPhase;
// The return page files its equaliser switch under 108, not 100.
constexpr int ReturnEqId = 108;

const auto &routeButtons = inputview::routeButtonsOf<Ui>;
using SwitchButton = inputview::SwitchButtonOf<Ui>;

// Added to the button group after the routing buttons, in this order.
const SwitchButton switchButtons[] = {
    {PhaseId, &Ui::toolButton_Phase},
    {ReturnEqId, &Ui::toolButton_eq_sw},
    {inputview::SwitchLowShelf, &Ui::toolButton_ls1},
    {inputview::SwitchHighShelf, &Ui::toolButton_ls5},
    {inputview::SwitchLowPeak, &Ui::toolButton_pass1},
    {inputview::SwitchHighPeak, &Ui::toolButton_pass5},
};
}

Return::Return(Chartview *graph, QWidget *parent)
    : InputEqPage(graph, parent, {MixerChannel::FxReturn, MixerChannel::FxReturn}), form(new Ui_Return)
{
    form->setupUi(this);

    EqSwitchIds returnIds = inputeq::inputSwitchIds();
    returnIds.eqOn = ReturnEqId;
    setUpInputEq(inputeq::controlsOf(form, returnIds));
    setUpSwitches(switchControlsOf(form, routeButtons, switchButtons));

    pagestyle::fitPageScrollBar(form->scrollArea);
}

Return::~Return()
{
    delete form;
}

// ---- page interface ----------------------------------------------------------------

void Return::showChannel(int ch)
{
    load(ch, [this] { form->label_title->setText(labelText("返回通道")); }, [this] {
        for (int id = 0; id <= PhaseId; ++id)
            switches->show(id);
        for (int id : {int(ReturnEqId), int(inputview::SwitchLowShelf), int(inputview::SwitchHighShelf),
                   int(inputview::SwitchLowPeak)})
            switches->show(id);
    });
}

// ---- echoes ----------------------------------------------------------------------------

void Return::syncEcho(int param, int ch, int sub)
{
    InputEqPage::syncEcho(param, ch, sub);
    if (param == PidPhase && ch == channel)
        switches->show(inputview::SwitchReturnPhase);
}

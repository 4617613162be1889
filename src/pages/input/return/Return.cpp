#include "pages/input/return/Return.h"

#include "pages/input/InputTables.h"
#include "pages/shared/PageStyles.h"
#include "pages/input/return/Ui_Return.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

namespace {
using Ui = Ui_Return;
using namespace inputview;
// The return page files its equaliser switch under 108, not 100.
constexpr int ReturnEqId = 108;

// The page's switches, in the order a load shows them and they are filed.
// The phase follows the echoes of the return channel only.
constexpr auto switchRows = switchrows::table(
    routeRows<Ui>(),
    SwitchRowOf<Ui>{SwitchReturnPhase, &Ui::toolButton_Phase, field<&Record::phase>(), CmdPhase, NoSub, PidPhase,
                    phaseLook, SwitchTrait::OwnChannel},
    eqRow<Ui>(ReturnEqId), shapeRows<Ui>());
}

Return::Return(Chartview *graph, QWidget *parent)
    : InputEqPage(graph, parent, {MixerChannel::FxReturn, MixerChannel::FxReturn}), form(new Ui_Return)
{
    form->setupUi(this);

    setUpInputEq(inputeq::controlsOf(form));
    setUpInputSwitches(form, switchRows);

    pagestyle::fitPageScrollBar(form->scrollArea);
}

Return::~Return()
{
    delete form;
}

// ---- page interface ----------------------------------------------------------------

void Return::showChannel(int ch)
{
    load(ch, [this] { form->label_title->setText(labelText("返回通道")); }, [this] { loadRows(); });
}

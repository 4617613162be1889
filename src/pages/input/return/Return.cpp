#include "pages/input/return/Return.h"

#include "pages/shared/EchoGuard.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/input/InputEqPage.h"
#include "pages/input/InputSwitches.h"
#include "pages/input/mono/InputViewTables.h"
#include "pages/shared/PageStyles.h"
#include "pages/input/return/Ui_Return.h"
#include "share/CommandSender.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "widgets/helpers/StyleSheetSetter.h"

namespace {
using Ui = Ui_Return;
constexpr int RouteCount = inputview::RouteCount;
constexpr int PhaseId = 10;
constexpr int PhaseWord = 41;
// The return page files its equaliser switch under 108, not 100.
constexpr int ReturnEqId = 108;

QToolButton *Ui::*const routeButtons[RouteCount] = {
    &Ui::toolButton_to_L,    &Ui::toolButton_to_R,    &Ui::toolButton_to_SUB1, &Ui::toolButton_to_SUB2,
    &Ui::toolButton_to_SUB3, &Ui::toolButton_to_SUB4, &Ui::toolButton_to_SUB5, &Ui::toolButton_to_SUB6,
    &Ui::toolButton_to_SUB7, &Ui::toolButton_to_SUB8,
};

struct SwitchButton {
    int id;
    QToolButton *Ui::*button;
};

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
    : QWidget(parent), InputEqPage(this), chart(graph), form(new Ui_Return)
{
    form->setupUi(this);

    EqSwitchIds returnIds = inputeq::inputSwitchIds();
    returnIds.eqOn = ReturnEqId;
    const auto sender = [this](int type, int a) { send(type, a); };
    eq = inputeq::makeEqSection(this, chart, inputeq::controlsOf(form, returnIds), channel, sendEnabled, sender);

    switches = std::make_unique<InputSwitches>(switchControlsOf(form, routeButtons, switchButtons), eq.get(),
                                               channel, sender);
    switches->connectTo(this, [this](int id) { allButtonSlot_SW(id); });

    channel = -1;
    pagestyle::fitPageScrollBar(form->scrollArea);
}

Return::~Return()
{
    delete form;
}

int &Return::word(int index)
{
    return recordWords(MixerModel::input[channel])[index];
}

void Return::send(int type, int a)
{
    emitCommand(this, &Return::CommunicationWrite, type, channel, a, -1);
}

// ---- page interface ----------------------------------------------------------------

void Return::setChannel(int ch)
{
    // Another channel leaves the page as it was.
    if (ch != MixerChannel::FxReturn)
        return;
    {
        EchoGuard guard(sendEnabled);
        // An unfinished band edit loses its focus here and is dropped unsent.
        setFocus();
        channel = ch;
        chart->setCutSelectable(true);
        form->label_title->setText(labelText("返回通道"));
        eq->loadChannel();
        for (int id = 0; id <= PhaseId; ++id)
            updateSwitch(id);
        for (int id : {int(ReturnEqId), int(inputview::SwitchLowShelf), int(inputview::SwitchHighShelf),
                   int(inputview::SwitchLowPeak)})
            updateSwitch(id);
        // Also clears the graph's selection left by the shape displays.
        chart->setDrawEnabled(true);
    }
    // The page sends from its first accepted load on.
    sendEnabled = true;
}

bool Return::eventFilter(QObject *watched, QEvent *event)
{
    return watchFocus(watched, event);
}

// ---- switches -------------------------------------------------------------------------------

void Return::allButtonSlot_SW(int num)
{
    if (!sendEnabled)
        return;
    if (!switches->apply(num) && num == PhaseId) {
        int &phase = word(PhaseWord);
        phase = phase == 0 ? SwitchOn : SwitchOff;
        send(CmdPhase);
    }
    updateSwitch(num);
}

void Return::updateSwitch(int id)
{
    if (id == PhaseId) {
        // Inverted shows the off look.
        const bool inverted = word(PhaseWord) != 0;
        setStyleSheetIfChanged(form->toolButton_Phase, inverted ? pagestyle::switchOff : pagestyle::switchOn);
        form->toolButton_Phase->setText(labelText(inverted ? "反相" : "正相"));
        return;
    }
    switches->show(id);
}

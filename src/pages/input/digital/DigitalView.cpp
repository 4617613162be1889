#include "pages/input/digital/DigitalView.h"

#include "pages/shared/EchoGuard.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/input/InputEqPage.h"
#include "pages/input/InputSwitches.h"
#include "pages/input/InputValueSliders.h"
#include "pages/shared/PageStyles.h"
#include "pages/input/digital/DigitalViewTables.h"
#include "pages/input/digital/Ui_DigitalView.h"
#include "share/CommandSender.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

#include <QEvent>

using namespace digitalview;

DigitalView::DigitalView(Chartview *graph, QWidget *parent)
    : QWidget(parent), InputEqPage(this), chart(graph), form(new Ui_DigitalView)
{
    form->setupUi(this);

    const auto sender = [this](int type, int a) { send(type, a); };
    eq = inputeq::makeEqSection(this, chart, inputeq::controlsOf(form, inputeq::inputSwitchIds()), channel,
                                sendEnabled, sender);

    const ValueSliders::DynamicsRows dynamics = {{RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio}};
    values = std::make_unique<ValueSliders>(valueSlidersOf(form, valueRows), channel, sender, dynamics);
    values->connectSliders(this, sendEnabled);

    switches = std::make_unique<InputSwitches>(switchControlsOf(form, routeButtons, auxRows, switchButtons),
                                               eq.get(), channel, sender);
    switches->connectTo(this, [this](int id) { allButtonSlot_SW(id); });

    channel = -1;
    pagestyle::fitPageScrollBar(form->scrollArea);
}

DigitalView::~DigitalView()
{
    delete form;
}

void DigitalView::send(int type, int a)
{
    emitCommand(this, &DigitalView::CommunicationWrite, type, channel, a, -1);
}

// ---- page interface ----------------------------------------------------------------

void DigitalView::setChannel(int ch)
{
    // Another channel leaves the page as it was.
    if (ch != MixerChannel::Digital)
        return;
    {
        EchoGuard guard(sendEnabled);
        // An unfinished band edit loses its focus here and is dropped unsent.
        setFocus();
        channel = ch;
        chart->setCutSelectable(true);
        form->label_title->setText(labelText("数字通道"));
        eq->loadChannel();
        values->load(RowPan);
        switches->loadAuxSends();
        for (int id = 0; id < RouteCount; ++id)
            switches->show(id);
        for (int id = inputview::FirstButtonId; id <= LastSwitchId; ++id)
            switches->show(id);
        values->loadCompressor();
        // Also clears the graph's selection left by the shape displays.
        chart->setDrawEnabled(true);
    }
    // The page sends from its first accepted load on.
    sendEnabled = true;
}

bool DigitalView::eventFilter(QObject *watched, QEvent *event)
{
    return watchFocus(watched, event);
}

// ---- switches -------------------------------------------------------------------------------

void DigitalView::allButtonSlot_SW(int num)
{
    if (!sendEnabled)
        return;
    switches->apply(num);
    switches->show(num);
}

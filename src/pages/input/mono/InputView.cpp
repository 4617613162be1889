#include "pages/input/mono/InputView.h"

#include "pages/shared/EchoGuard.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/input/InputEqPage.h"
#include "pages/input/InputSwitches.h"
#include "pages/input/InputValueSliders.h"
#include "pages/input/mono/InputViewTables.h"
#include "pages/shared/PageStyles.h"
#include "pages/input/mono/Ui_InputView.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"
#include "share/CommandSender.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>

using namespace inputview;

InputView::InputView(Chartview *graph, QWidget *parent)
    : QWidget(parent), InputEqPage(this), chart(graph), ui(new Ui_InputView)
{
    ui->setupUi(this);

    const auto sender = [this](int type, int a) { send(type, a); };
    eq = inputeq::makeEqSection(this, chart, inputeq::controlsOf(ui, inputeq::inputSwitchIds()), channel,
                                sendEnabled, sender);

    const ValueSliders::DynamicsRows dynamics = {
        {RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio},
        {RowGateAttack, RowGateRelease, RowGateThreshold, RowGateHold},
    };
    values = std::make_unique<ValueSliders>(valueSlidersOf(ui, valueRows), channel, sender, dynamics);
    values->connectSliders(this, sendEnabled);

    switches = std::make_unique<InputSwitches>(switchControlsOf(ui, routeButtons, auxRows, switchButtons),
                                               eq.get(), channel, sender);
    switches->connectTo(this, [this](int id) { allButtonSlot_SW(id); });

    createCopyMenu();
    channel = -1;
    pagestyle::fitPageScrollBar(ui->scrollArea);
}

InputView::~InputView()
{
    delete ui;
}

void InputView::send(int type, int a)
{
    emitCommand(this, &InputView::CommunicationWrite, type, channel, a, -1);
}

// ---- page interface ----------------------------------------------------------------

void InputView::setChannel(int ch)
{
    if (ch < MixerChannel::FirstMono || ch > MixerChannel::LastMono)
        return;
    {
        EchoGuard guard(sendEnabled);
        // An unfinished band edit loses its focus here and is dropped unsent.
        setFocus();
        if (channel >= 0 && channel < CopyActionCount && copyActions[channel])
            copyActions[channel]->setEnabled(true);
        channel = ch;
        chart->setCutSelectable(true);
        showTitle();
        eq->loadChannel();
        loadStrip();
        for (int id = 0; id < RouteCount; ++id)
            switches->show(id);
        for (int id = FirstButtonId; id <= LastButtonId; ++id)
            switches->show(id);
        values->loadCompressor();
        values->loadGate();
        if (channel < CopyActionCount && copyActions[channel])
            copyActions[channel]->setEnabled(false);
        // Also clears the graph's selection left by the shape displays.
        chart->setDrawEnabled(true);
    }
    // The page sends from its first accepted load on.
    sendEnabled = true;
}

bool InputView::eventFilter(QObject *watched, QEvent *event)
{
    return watchFocus(watched, event);
}

// ---- loading ----------------------------------------------------------------------------

void InputView::loadStrip()
{
    values->load({RowGain, RowPan, RowDelay, RowFx1, RowFx2, RowFx3, RowFx4});
    switches->loadAuxSends();
}

// ---- switches -------------------------------------------------------------------------------

void InputView::allButtonSlot_SW(int id)
{
    if (!sendEnabled)
        return;
    // Phantom power changes only once the operator confirms.
    if (id == SwitchPhantom
        && QMessageBox::question(this, InputView::tr(""), QLabel::tr("正在操作48V？"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes)
        return;
    switches->apply(id);
    switches->show(id);
}

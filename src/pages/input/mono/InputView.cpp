#include "pages/input/mono/InputView.h"

#include "pages/input/mono/InputViewTables.h"
#include "pages/input/mono/Ui_InputView.h"
#include "pages/shared/PageStyles.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>

using namespace inputview;

InputView::InputView(Chartview *graph, QWidget *parent)
    : InputEqPage(graph, parent, {MixerChannel::FirstMono, MixerChannel::LastMono}), ui(new Ui_InputView)
{
    ui->setupUi(this);

    setUpInputEq(inputeq::controlsOf(ui, inputeq::inputSwitchIds()));
    setUpValues(ui, valueRows, {{RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio},
                                {RowGateAttack, RowGateRelease, RowGateThreshold, RowGateHold}});
    setUpSwitches(ui, switchControlsOf(ui, routeButtons, auxRows, switchButtons), auxRows);

    createCopyMenu();
    pagestyle::fitPageScrollBar(ui->scrollArea);
}

InputView::~InputView()
{
    delete ui;
}

// ---- page interface ----------------------------------------------------------------

void InputView::showChannel(int ch)
{
    // The channel left is a copy target again.
    if (channel >= 0 && channel < CopyActionCount && copyActions[channel])
        copyActions[channel]->setEnabled(true);
    load(ch, [this] { showTitle(); }, [this] {
        loadStrip();
        for (int id = 0; id < RouteCount; ++id)
            switches->show(id);
        for (int id = FirstButtonId; id <= LastButtonId; ++id)
            switches->show(id);
        values->loadCompressor();
        values->loadGate();
        if (channel < CopyActionCount && copyActions[channel])
            copyActions[channel]->setEnabled(false);
    });
}

// ---- loading ----------------------------------------------------------------------------

void InputView::loadStrip()
{
    values->load({RowGain, RowPan, RowDelay, RowFx1, RowFx2, RowFx3, RowFx4});
    switches->loadAuxSends();
}

// ---- switches and echoes ----------------------------------------------------------------

void InputView::clickSwitch(int id)
{
    if (id == SwitchPhantom
        && QMessageBox::question(this, InputView::tr(""), QLabel::tr("正在操作48V？"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes)
        return;
    InputEqPage::clickSwitch(id);
}

void InputView::syncEcho(int param, int ch, int sub)
{
    if (param == PidRouteSub && ch != channel)
        return;
    InputEqPage::syncEcho(param, ch, sub);
}

/*
 * Runs the page of one input channel over that channel's words in MixerModel. setChannel points
 * the page at a record and fills the widgets from it; an operator's change goes the other way,
 * stored in the record, sent as a command and then shown. Equaliser work goes to eq and the value
 * rows to values, while routes, switches and aux sliders meet in allButtonSlot_SW by id. Loading
 * moves the same widgets the operator moves, so it runs under echoGuard to keep those changes from
 * going out as commands.
 */
#include "pages/InputView.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "pages/InputPageEq.h"
#include "pages/InputValueSliders.h"
#include "pages/InputViewTables.h"
#include "pages/PageStyles.h"
#include "pages/Ui_InputView.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "share/gui/LabelSetters.h"
#include "widgets/MComboBox.h"
#include "share/CommandSender.h"
#include "share/gui/StyleSheetSetter.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QSignalMapper>

using namespace inputview;

InputView::InputView(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph), ui(new Ui_InputView)
{
    ui->setupUi(this);

    // Goes through send(), so a command carries the channel loaded when it is sent, not the one at
    // construction.
    const auto sender = [this](int type, int a) { send(type, a); };
    eq = inputeq::makeEqSection(this, chart, inputeq::controlsOf(ui, inputeq::inputSwitchIds()), channel,
                                echoGuard, sender);

    const ValueSliders::DynamicsRows dynamics = {
        {RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio},
        {RowGateAttack, RowGateRelease, RowGateThreshold, RowGateHold},
    };
    values = std::make_unique<ValueSliders>(valueSlidersOf(ui, valueRows), channel, sender, dynamics);
    values->connectSliders(this, echoGuard);

    switchGroup = new QButtonGroup(this);
    for (int id = 0; id < RouteCount; ++id)
        switchGroup->addButton(ui->*routeButtons[id], id);
    sendMapper = new QSignalMapper(this);
    // The mapper replaces the slider's value with the row's switch id, so applySwitch reads the
    // value back from the slider. Aux ids share one slot with the route ids 0 to RouteCount - 1
    // and the switch buttons, so no two may be equal.
    for (int aux = 0; aux < AuxCount; ++aux)
        mapSliderToId(ui->*auxRows[aux].slider, sendMapper, auxRows[aux].switchId);
    connect(sendMapper, SIGNAL(mapped(int)), this, SLOT(allButtonSlot_SW(int)));
    for (const SwitchButton &b : switchButtons)
        switchGroup->addButton(ui->*b.button, b.id);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    createCopyMenu();
    // Marks the page as not loaded: setChannel then has no earlier copy action to enable again,
    // and setSynchronized returns at once.
    channel = -1;
    pagestyle::fitPageScrollBar(ui->scrollArea);
}

InputView::~InputView()
{
    delete ui;
}

// Returns a reference into the model, so assigning to it changes the stored record. It does not
// check channel, which must hold a loaded channel by then.
int &InputView::word(int index)
{
    return recordWords(MixerModel::input[channel])[index];
}

void InputView::send(int type, int a)
{
    // For aux and toggle rows the argument a is the row's sub-index, not the new value, so the
    // record must be written before this call.
    emitCommand(this, &InputView::CommunicationWrite, type, channel, a, -1);
}

void InputView::mapSliderToId(QObject *sender, QSignalMapper *mapper, int id)
{
    mapper->setMapping(sender, id);
    connect(sender, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
}

// ---- page interface ----------------------------------------------------------------

void InputView::setChannel(int ch)
{
    if (ch < MixerChannel::FirstMono || ch > MixerChannel::LastMono)
        return;
    {
        EchoGuard guard(echoGuard);
        // An unfinished band edit loses its focus here and is dropped unsent.
        setFocus();
        if (channel >= 0 && channel < CopyActionCount && copyActions[channel])
            copyActions[channel]->setEnabled(true);
        // Has to precede the loads below, since word() picks the record by channel.
        channel = ch;
        chart->setCutSelectable(true);
        showTitle();
        eq->loadChannel();
        loadStrip();
        for (int id = 0; id < RouteCount; ++id)
            updateSwitch(id);
        for (int id = FirstButtonId; id <= LastButtonId; ++id)
            updateSwitch(id);
        values->loadCompressor();
        values->loadGate();
        if (channel < CopyActionCount && copyActions[channel])
            copyActions[channel]->setEnabled(false);
        // Also clears the graph's selection left by the shape displays.
        chart->setDrawEnabled(true);
    }
    // The page sends from its first accepted load on.
    echoGuard = true;
}

void InputView::updateChart() { inputeq::updateChart(*eq, channel, echoGuard); }
void InputView::chartSizeChanged() { inputeq::chartSizeChanged(*eq, channel, echoGuard); }
void InputView::chartBandSelected(int point) { eq->focusBand(point); }
void InputView::chartValueChanged(GEQ_Param value) { inputeq::chartValueChanged(*eq, channel, echoGuard, value); }

bool InputView::eventFilter(QObject *watched, QEvent *event)
{
    if (eq)
        eq->watchFocus(watched, event);
    return false;
}

// ---- loading ----------------------------------------------------------------------------

void InputView::showAuxSend(int aux)
{
    setFaderLevelText(ui->*auxRows[aux].label, word(auxRows[aux].word));
}

void InputView::loadStrip()
{
    values->load({RowGain, RowPan, RowDelay, RowFx1, RowFx2, RowFx3, RowFx4});
    loadAuxSends();
}

void InputView::loadAuxSends()
{
    // setValue can raise valueChanged and so reach allButtonSlot_SW, which returns while the guard
    // is held. The label is therefore written here and not left to the slot.
    for (int aux = 0; aux < AuxCount; ++aux) {
        (ui->*auxRows[aux].slider)->setValue(word(auxRows[aux].word));
        showAuxSend(aux);
    }
}

// ---- switches -------------------------------------------------------------------------------

void InputView::allButtonSlot_SW(int id)
{
    if (!echoGuard)
        return;
    if (applySwitch(id))
        updateSwitch(id);
}

// Stores and sends one switch row; false when the operator refused.
bool InputView::applySwitch(int id)
{
    if (eq->applySwitch(id))
        return true;
    for (const AuxRow &aux : auxRows) {
        if (aux.switchId == id) {
            word(aux.word) = (ui->*aux.slider)->value();
            send(CmdAuxSend, aux.sub);
            return true;
        }
    }
    for (const ToggleRow &row : toggleRows) {
        if (row.id != id)
            continue;
        // Asked before the word is touched: any answer but Yes returns false, so nothing is stored
        // or sent and the button is not redrawn.
        if (id == SwitchPhantom
            && QMessageBox::question(this, InputView::tr(""), QLabel::tr("正在操作48V？"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
                   != QMessageBox::Yes)
            return false;
        int &w = word(row.word);
        // Any nonzero word counts as on, so it goes to SwitchOff; only 0 goes to SwitchOn.
        w = w == 0 ? SwitchOn : SwitchOff;
        send(row.type, row.sub);
        return true;
    }
    // An id found in no table still counts as applied; updateSwitch then runs and ignores ids it
    // does not know.
    return true;
}

void InputView::updateSwitch(int id)
{
    if (id >= 0 && id < RouteCount) {
        // Route words lie in id order from RouteLWord, so id 2 shows the word at RouteLWord + 2.
        setStyleSheetIfChanged(ui->*routeButtons[id],
                               word(RouteLWord + id) ? pagestyle::routeOn : pagestyle::routeOff);
        return;
    }
    for (int aux = 0; aux < AuxCount; ++aux) {
        if (auxRows[aux].switchId == id) {
            showAuxSend(aux);
            return;
        }
    }
    if (eq->showSwitch(id))
        return;
    switch (id) {
    case SwitchComp:
        setOnOffButton(word(CompOnWord), ui->toolButton_comp_sw);
        break;
    case SwitchAux1PrePost:
    case SwitchAux2PrePost:
        // Relies on the two ids being consecutive: the first reads AuxPostWord, the second the
        // word after it.
        setPrePostButton(word(AuxPostWord + id - SwitchAux1PrePost),
                         id == SwitchAux1PrePost ? ui->toolButton_auxiliary_Fader1
                                                 : ui->toolButton_auxiliary_Fader2);
        break;
    case SwitchPhantom:
        setStyleSheetIfChanged(ui->toolButton_48V,
                               word(PhantomWord) ? pagestyle::switchOn : pagestyle::switchOff);
        break;
    case SwitchGate:
        setOnOffButton(word(GateOnWord), ui->toolButton_gate_sw);
        break;
    default:
        break;
    }
}

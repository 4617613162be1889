#include "pages/InputView.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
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

    EqControls controls;
    for (const BandNames &b : bandTable)
        controls.bands.append({ui->*b.gainSlider, ui->*b.gainEdit, ui->*b.freqEdit, ui->*b.qSpin});
    controls.cut[0] = {ui->comboBox_L, ui->horizontalSlider_LCut, ui->label_LCut};
    controls.cut[1] = {ui->comboBox_H, ui->horizontalSlider_HCut, ui->label_HCut};
    controls.eqSwitch = ui->toolButton_eq_sw;
    controls.shape[0] = {ui->toolButton_ls1, ui->toolButton_pass1};
    controls.shape[1] = {ui->toolButton_ls5, ui->toolButton_pass5};
    eq = std::make_unique<EqFilterSection>(
        chart, controls, [this] { return eqWordsOf(MixerModel::input[channel]); },
        [this](int type, int a) { send(type, a); });
    eq->setUpControls(this, this);

    switchGroup = new QButtonGroup(this);
    for (int id = 0; id < RouteCount; ++id)
        switchGroup->addButton(ui->*routeButtons[id], id);
    sendMapper = new QSignalMapper(this);
    for (int aux = 0; aux < AuxCount; ++aux)
        mapSliderToId(ui->*auxRows[aux].slider, sendMapper, auxRows[aux].switchId);
    connect(sendMapper, SIGNAL(mapped(int)), this, SLOT(allButtonSlot_SW(int)));
    for (const SwitchButton &b : switchButtons)
        switchGroup->addButton(ui->*b.button, b.id);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    createCopyMenu();
    channel = -1;
    pagestyle::fitPageScrollBar(ui->scrollArea);
}

InputView::~InputView()
{
    delete ui;
}

int &InputView::word(int index)
{
    return recordWords(MixerModel::input[channel])[index];
}

void InputView::send(int type, int a)
{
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
        channel = ch;
        chart->setCutSelectable(true);
        showTitle();
        eq->loadChannel();
        loadStrip();
        for (int id = 0; id < RouteCount; ++id)
            updateSwitch(id);
        for (int id = FirstButtonId; id <= LastButtonId; ++id)
            updateSwitch(id);
        loadCompressor();
        loadGate();
        if (channel < CopyActionCount && copyActions[channel])
            copyActions[channel]->setEnabled(false);
        // Also clears the graph's selection left by the shape displays.
        chart->setDrawEnabled(true);
    }
    // The page sends from its first accepted load on.
    echoGuard = true;
}

void InputView::updateChart()
{
    if (channel < 0)
        return;
    EchoGuard guard(echoGuard);
    eq->reloadBands();
}

void InputView::chartSizeChanged()
{
    if (channel < 0)
        return;
    EchoGuard guard(echoGuard);
    eq->showCutFrequencies();
}

void InputView::chartBandSelected(int point)
{
    eq->focusBand(point);
}

void InputView::chartValueChanged(GEQ_Param value)
{
    if (channel < 0)
        return;
    EchoGuard guard(echoGuard);
    eq->applyChartValue(value);
}

bool InputView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && eq) {
        const int point = eq->focusPoint(watched);
        if (point >= 0)
            eq->selectPoint(point);
    }
    return false;
}

// ---- equaliser and filter controls ---------------------------------------------------

void InputView::on_horizontalSlider_DB1_valueChanged(int value) { if (echoGuard) eq->gainSliderMoved(0, value); }
void InputView::on_horizontalSlider_DB2_valueChanged(int value) { if (echoGuard) eq->gainSliderMoved(1, value); }
void InputView::on_horizontalSlider_DB3_valueChanged(int value) { if (echoGuard) eq->gainSliderMoved(2, value); }
void InputView::on_horizontalSlider_DB4_valueChanged(int value) { if (echoGuard) eq->gainSliderMoved(3, value); }
void InputView::on_lineEdit_EQ_DB1_editingFinished() { if (echoGuard) eq->gainEditFinished(0); }
void InputView::on_lineEdit_EQ_DB2_editingFinished() { if (echoGuard) eq->gainEditFinished(1); }
void InputView::on_lineEdit_EQ_DB3_editingFinished() { if (echoGuard) eq->gainEditFinished(2); }
void InputView::on_lineEdit_EQ_DB4_editingFinished() { if (echoGuard) eq->gainEditFinished(3); }
void InputView::on_lineEdit_EQ_Freq1_editingFinished() { if (echoGuard) eq->freqEditFinished(0); }
void InputView::on_lineEdit_EQ_Freq2_editingFinished() { if (echoGuard) eq->freqEditFinished(1); }
void InputView::on_lineEdit_EQ_Freq3_editingFinished() { if (echoGuard) eq->freqEditFinished(2); }
void InputView::on_lineEdit_EQ_Freq4_editingFinished() { if (echoGuard) eq->freqEditFinished(3); }
void InputView::on_doubleSpinBox_Q1_editingFinished() { if (echoGuard) eq->qEditFinished(0); }
void InputView::on_doubleSpinBox_Q2_editingFinished() { if (echoGuard) eq->qEditFinished(1); }
void InputView::on_doubleSpinBox_Q3_editingFinished() { if (echoGuard) eq->qEditFinished(2); }
void InputView::on_doubleSpinBox_Q4_editingFinished() { if (echoGuard) eq->qEditFinished(3); }
void InputView::on_comboBox_L_currentIndexChanged(int index) { if (echoGuard) eq->cutTypeChosen(0, index); }
void InputView::on_comboBox_H_currentIndexChanged(int index) { if (echoGuard) eq->cutTypeChosen(1, index); }
void InputView::on_horizontalSlider_LCut_valueChanged(int value) { if (echoGuard) eq->cutSliderMoved(0, value); }
void InputView::on_horizontalSlider_HCut_valueChanged(int value) { if (echoGuard) eq->cutSliderMoved(1, value); }

// ---- strip, sends and dynamics sliders ------------------------------------------------

void InputView::valueChanged(int row, int value)
{
    if (!echoGuard)
        return;
    const ValueRow &r = valueRows[row];
    word(r.word) = value;
    r.write(ui->*r.label, value);
    send(r.type, r.sub);
}

void InputView::loadValue(int row)
{
    const ValueRow &r = valueRows[row];
    (ui->*r.slider)->setValue(word(r.word));
    r.write(ui->*r.label, word(r.word));
}

void InputView::on_horizontalSlider_Gain_valueChanged(int value) { valueChanged(RowGain, value); }
void InputView::on_horizontalSlider_Pan_valueChanged(int value) { valueChanged(RowPan, value); }
void InputView::on_horizontalSlider_Start_time_valueChanged(int value) { valueChanged(RowCompAttack, value); }
void InputView::on_horizontalSlider_release_valueChanged(int value) { valueChanged(RowCompRelease, value); }
void InputView::on_horizontalSlider_Limiter_valueChanged(int value) { valueChanged(RowCompThreshold, value); }
void InputView::on_horizontalSlider_ratio_valueChanged(int value) { valueChanged(RowCompRatio, value); }
void InputView::on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int value) { valueChanged(RowFx1, value); }
void InputView::on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int value) { valueChanged(RowFx2, value); }
void InputView::on_horizontalSlider_EFF3_VOL_SEND_valueChanged(int value) { valueChanged(RowFx3, value); }
void InputView::on_horizontalSlider_EFF4_VOL_SEND_valueChanged(int value) { valueChanged(RowFx4, value); }
void InputView::on_horizontalSlider_Limiter_Gate_valueChanged(int value) { valueChanged(RowGateThreshold, value); }
void InputView::on_horizontalSlider_Hold_valueChanged(int value) { valueChanged(RowGateHold, value); }
void InputView::on_horizontalSlider_Delay_valueChanged(int value) { valueChanged(RowDelay, value); }

// The gate's release never rises above its attack: a lower attack pulls the
// release down with it (the release slider's own slot sends once more).
void InputView::on_horizontalSlider_Start_time_Gate_valueChanged(int value)
{
    if (!echoGuard)
        return;
    const ValueRow &attack = valueRows[RowGateAttack];
    const ValueRow &release = valueRows[RowGateRelease];
    word(attack.word) = value;
    attack.write(ui->*attack.label, value);
    ui->horizontalSlider_release_Gate->setLimit(value);
    if (word(release.word) > word(attack.word)) {
        word(release.word) = value;
        ui->horizontalSlider_release_Gate->setValue(value);
        release.write(ui->*release.label, value);
    }
    send(attack.type);
}

void InputView::on_horizontalSlider_release_Gate_valueChanged(int value)
{
    if (!echoGuard)
        return;
    const ValueRow &attack = valueRows[RowGateAttack];
    const ValueRow &release = valueRows[RowGateRelease];
    if (value <= word(attack.word)) {
        word(release.word) = value;
        release.write(ui->*release.label, value);
    }
    send(release.type);
}

// ---- loading ----------------------------------------------------------------------------

void InputView::showAuxSend(int aux)
{
    setFaderLevelText(ui->*auxRows[aux].label, word(auxRows[aux].word));
}

void InputView::loadStrip()
{
    for (int row : {RowGain, RowPan, RowDelay, RowFx1, RowFx2, RowFx3, RowFx4})
        loadValue(row);
    loadAuxSends();
}

void InputView::loadAuxSends()
{
    for (int aux = 0; aux < AuxCount; ++aux) {
        (ui->*auxRows[aux].slider)->setValue(word(auxRows[aux].word));
        showAuxSend(aux);
    }
}

void InputView::loadCompressor()
{
    for (int row : {RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio})
        loadValue(row);
}

void InputView::loadGate()
{
    loadValue(RowGateAttack);
    ui->horizontalSlider_release_Gate->setLimit(word(valueRows[RowGateAttack].word));
    for (int row : {RowGateRelease, RowGateThreshold, RowGateHold})
        loadValue(row);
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
    switch (id) {
    case SwitchEq:
        eq->toggleEq();
        return true;
    case SwitchLowShelf:
    case SwitchLowPeak:
        eq->chooseShape(0, id == SwitchLowShelf);
        return true;
    case SwitchHighShelf:
    case SwitchHighPeak:
        eq->chooseShape(1, id == SwitchHighShelf);
        return true;
    default:
        break;
    }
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
        if (id == SwitchPhantom
            && QMessageBox::question(this, InputView::tr(""), QLabel::tr("正在操作48V？"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
                   != QMessageBox::Yes)
            return false;
        int &w = word(row.word);
        w = w == 0 ? SwitchOn : SwitchOff;
        send(row.type, row.sub);
        return true;
    }
    return true;
}

void InputView::updateSwitch(int id)
{
    if (id >= 0 && id < RouteCount) {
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
    switch (id) {
    case SwitchEq:
        eq->showEqSwitch();
        break;
    case SwitchComp:
        setOnOffButton(word(CompOnWord), ui->toolButton_comp_sw);
        break;
    case SwitchAux1PrePost:
    case SwitchAux2PrePost:
        setPrePostButton(word(AuxPostWord + id - SwitchAux1PrePost),
                         id == SwitchAux1PrePost ? ui->toolButton_auxiliary_Fader1
                                                 : ui->toolButton_auxiliary_Fader2);
        break;
    case SwitchLowShelf:
    case SwitchLowPeak:
        eq->showShape(0, true);
        break;
    case SwitchHighShelf:
    case SwitchHighPeak:
        eq->showShape(1, true);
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

/*
 * Runs the page of one output group, showing its MixerModel record in the controls and on the
 * graph, and turning user edits into record changes and commands. Most of that work goes to one
 * OutputControlSection, which reaches the record and the command signal through two callbacks.
 * setChannel has to accept a channel before the page does anything; until then outputIndex is -1
 * and the handlers return early. Loads, graph changes and mixer echoes set controls under an
 * EchoGuard on sendEnabled, so the resulting widget signals are not taken for user edits.
 */
#include "pages/OutputView.h"

#include "pages/EchoGuard.h"
#include "pages/OutputControlSection.h"
#include "pages/OutputPageParts.h"
#include "pages/OutputViewFormNames.h"
#include "pages/PageStyles.h"
#include "pages/Ui_OutputView.h"
#include "share/Codecs.h"
#include "share/CommandSender.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "share/gui/StyleSheetSetter.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QSignalMapper>

namespace {
// Switch button ids.
constexpr int SwitchRouteL = 0;
// The route ids double as side numbers: they go out with the route command, and setSynchronized
// passes an echo's sub straight to updateSwitch. They must stay 0 and 1.
constexpr int SwitchRouteR = 1;
// From 100 up, clear of the two sides; switchOf translates these ids for the control section.
constexpr int SwitchEq = 100;
constexpr int SwitchComp = 101;
constexpr int SwitchPhase = 102;

// On false, *which is left unset, so callers must test the result before using it.
bool switchOf(int id, OutputSwitch *which)
{
    switch (id) {
    case SwitchEq: *which = OutputSwitch::Eq; return true;
    case SwitchComp: *which = OutputSwitch::Compressor; return true;
    case SwitchPhase: *which = OutputSwitch::Phase; return true;
    default: return false;
    }
}

// Returns a reference so that a click can flip the word in place. Any side other than SwitchRouteL
// means right, so callers check the id first.
int &routeWord(OutputChannelRecord &r, int side)
{
    return side == SwitchRouteL ? r.routeL : r.routeR;
}
}

OutputView::OutputView(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph), ui(new Ui_OutputView)
{
    // Creates the widgets, so it has to come before anything that reads a pointer from ui.
    ui->setupUi(this);

    OutputControls c;
    c.eq = outputpage::eqControlsOf(ui, OutputViewForm::bandColumns);
    c.compSwitch = ui->toolButton_comp_sw;
    c.phase = ui->toolButton_Phase;
    // Each pair sits at the index of its CompressorValue, the same key the slider slots pass to
    // compressorMoved.
    c.compressor[int(CompressorValue::Threshold)] = {ui->horizontalSlider_Limiter, ui->label_Limiter};
    c.compressor[int(CompressorValue::Ratio)] = {ui->horizontalSlider_ratio, ui->label_ratio};
    c.compressor[int(CompressorValue::Attack)] = {ui->horizontalSlider_Start_time, ui->label_Start_time};
    c.compressor[int(CompressorValue::Release)] = {ui->horizontalSlider_release, ui->label_release};
    // The group's one delay is the left delay word; the hidden right-hand
    // row keeps the second word current.
    c.delay[0] = {ui->horizontalSlider_Delay, ui->label_Delay};
    c.delay[1] = {ui->horizontalSlider_Delay_R, ui->label_Delay_R};
    // Both callbacks read outputIndex when they are called, so one section serves whichever group
    // is loaded. The record must not be requested while the index is -1, as that would reach in
    // front of the array.
    controls = std::make_unique<OutputControlSection>(
        chart, c, [this]() -> OutputChannelRecord & { return MixerModel::output[outputIndex]; },
        [this](int type, int a) { send(type, a); });
    // Focus filters on the gain and cut sliders, validators, drop-down lists.
    controls->eq().setUpControls(this, this);

    switchGroup = new QButtonGroup(this);
    switchGroup->addButton(ui->toolButton_to_L, SwitchRouteL);
    switchGroup->addButton(ui->toolButton_to_R, SwitchRouteR);
    switchGroup->addButton(ui->toolButton_eq_sw, SwitchEq);
    switchGroup->addButton(ui->toolButton_comp_sw, SwitchComp);
    switchGroup->addButton(ui->toolButton_Phase, SwitchPhase);
    // The signal and slot are matched by text at run time: after a rename this still compiles, but
    // the switches stop responding.
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    const outputpage::BandMappers mappers = outputpage::mapBandColumns(this, ui, OutputViewForm::bandColumns);
    gainSliderMapper = mappers.gainSlider;
    gainEditMapper = mappers.gainEdit;
    freqEditMapper = mappers.freqEdit;
    qSpinMapper = mappers.qSpin;

    createCopyMenu();
    // No group is loaded yet; setChannel replaces this with an index from 0.
    outputIndex = -1;
    // The frequency-shift row is kept current but never shown.
    ui->label_T_MF->hide();
    ui->label_MF->hide();
    ui->horizontalSlider_MF->hide();
    pagestyle::fitPageScrollBar(ui->scrollArea);
}

OutputView::~OutputView()
{
    // Frees the struct of pointers; the widgets are children of the page and go with it.
    delete ui;
}

// The reverse of the subtraction in setChannel: index 2 gives FirstSub + 2. Without a loaded group
// it yields FirstSub - 1, so check isLoaded first.
int OutputView::channel() const
{
    return MixerChannel::FirstSub + outputIndex;
}

void OutputView::send(int type, int a)
{
    emitCommand(this, &OutputView::CommunicationWrite, type, channel(), a, -1);
}

// The page can keep a group loaded while another channel is selected in the mixer, so both are
// tested.
bool OutputView::isShownChannel() const
{
    return isLoaded() && MixerModel::selectedChannel == channel();
}

// valueChanged also fires when code moves a slider; requiring focus limits the reaction to the
// slider the user is working.
bool OutputView::mayActFocused(const QWidget *slider) const
{
    return mayAct() && slider->hasFocus();
}

// ---- page interface ----------------------------------------------------------------

void OutputView::setChannel(int ch)
{
    // A refused channel leaves the page as it was.
    if (ch < MixerChannel::FirstSub || ch > MixerChannel::LastSub)
        return;
    {
        // The inner block ends the guard's life before sendEnabled is set to true below.
        EchoGuard guard(sendEnabled);
        // A focused slider or an unfinished edit loses its focus unsent.
        setFocus();
        // Has to run before outputIndex changes, to give the previous group its copy entry back.
        // On the first load there is no previous group, and -1 would be a bad index. Reloading the
        // same group enables the entry and then disables it again.
        if (isLoaded())
            copyActions[outputIndex]->setEnabled(true);
        // Set before the loads below, which all find their record through it.
        outputIndex = ch - MixerChannel::FirstSub;
        ui->horizontalSlider_Delay_R->hide();
        ui->label_Delay_R->hide();
        ui->label_T_DELAY_R->hide();
        // A group is never offered as the target of its own copy.
        copyActions[outputIndex]->setEnabled(false);
        chart->setCutSelectable(true);
        updateMixLabel();
        controls->eq().loadChannel();
        controls->loadDelay(0);
        controls->loadDelay(1);
        loadFreqShift();
        for (int id : {SwitchRouteL, SwitchRouteR, SwitchEq, SwitchComp, SwitchPhase})
            updateSwitch(id);
        controls->loadCompressor();
        // Also clears the graph's selection.
        chart->setDrawEnabled(true);
    }
    // The page sends from its first accepted load on.
    sendEnabled = true;
}

// The title counts from one, so index 0 is shown as output 1. A nonzero outputLinked word selects
// the mixed look.
void OutputView::updateMixLabel()
{
    if (!isLoaded())
        return;
    outputpage::showMixTitle(ui->label_title, labelText("编组输出%1").arg(outputIndex + 1),
                             MixerModel::outputLinked[outputIndex] != 0);
    ui->label_T_DELAY->setText(labelText("延时："));
}

// Reloads band values only, and only for the selected channel; setChannel does the full load.
void OutputView::updateChart()
{
    if (!isShownChannel())
        return;
    EchoGuard guard(sendEnabled);
    controls->eq().reloadBands();
}

void OutputView::chartSizeChanged()
{
    if (!isLoaded())
        return;
    EchoGuard guard(sendEnabled);
    controls->eq().showCutFrequencies();
}

// A slider that receives focus this way comes back through eventFilter, which then selects its
// point on the graph.
void OutputView::chartBandSelected(int point)
{
    if (isLoaded())
        controls->eq().focusBand(point);
}

void OutputView::chartValueChanged(GEQ_Param value)
{
    if (!isLoaded())
        return;
    EchoGuard guard(sendEnabled);
    controls->eq().applyChartValue(value);
}

// Links keyboard and mouse focus to the graph's selection. A negative point means the widget has
// none, as with the high-cut slider. Returning false lets the widget still handle the event.
bool OutputView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && isLoaded() && controls) {
        const int point = controls->eq().focusPoint(watched);
        if (point >= 0)
            controls->eq().selectPoint(point);
    }
    return false;
}

// ---- equaliser and filter controls ---------------------------------------------------

void OutputView::all_Slider_DB_slot(int num)
{
    // The mapper delivers only the band index, so the value is read from the slider here. The
    // range check protects the table lookup.
    if (mayAct() && num >= 0 && num < OutputBandCount)
        controls->eq().gainSliderMoved(num, (ui->*OutputViewForm::bandColumns[num].gainSlider)->value());
}

void OutputView::all_LineEdit_DB_slot(int num)
{
    if (mayAct())
        controls->eq().gainEditFinished(num);
}

void OutputView::all_LineEdit_Freq_slot(int num)
{
    if (mayAct())
        controls->eq().freqEditFinished(num);
}

void OutputView::all_DoubleSpinBox_Q_slot(int num)
{
    if (mayAct())
        controls->eq().qEditFinished(num);
}

void OutputView::on_comboBox_L_currentIndexChanged(int index)
{
    // Filter 0 is the low cut and 1 the high cut, matching the cut array filled by eqControlsOf.
    if (mayAct())
        controls->eq().cutTypeChosen(0, index);
}

void OutputView::on_comboBox_H_currentIndexChanged(int index)
{
    if (mayAct())
        controls->eq().cutTypeChosen(1, index);
}

void OutputView::on_horizontalSlider_LCut_valueChanged(int value)
{
    // No focus is required here, so while the page loads only mayAct keeps the slider's signal
    // from being handled as an edit.
    if (mayAct())
        controls->eq().cutSliderMoved(0, value);
}

void OutputView::on_horizontalSlider_HCut_valueChanged(int value)
{
    if (mayAct())
        controls->eq().cutSliderMoved(1, value);
}

// ---- compressor, delay, frequency shift: only while their slider holds the focus ----

void OutputView::on_horizontalSlider_Start_time_valueChanged(int value)
{
    if (mayActFocused(ui->horizontalSlider_Start_time))
        controls->compressorMoved(CompressorValue::Attack, value);
}

void OutputView::on_horizontalSlider_release_valueChanged(int value)
{
    if (mayActFocused(ui->horizontalSlider_release))
        controls->compressorMoved(CompressorValue::Release, value);
}

void OutputView::on_horizontalSlider_Limiter_valueChanged(int value)
{
    if (mayActFocused(ui->horizontalSlider_Limiter))
        controls->compressorMoved(CompressorValue::Threshold, value);
}

void OutputView::on_horizontalSlider_ratio_valueChanged(int value)
{
    if (mayActFocused(ui->horizontalSlider_ratio))
        controls->compressorMoved(CompressorValue::Ratio, value);
}

void OutputView::on_horizontalSlider_Delay_valueChanged(int value)
{
    if (mayActFocused(ui->horizontalSlider_Delay))
        controls->delayMoved(0, value);
}

void OutputView::on_horizontalSlider_Delay_R_valueChanged(int value)
{
    if (mayActFocused(ui->horizontalSlider_Delay_R))
        controls->delayMoved(1, value);
}

void OutputView::on_horizontalSlider_MF_valueChanged(int value)
{
    if (!mayActFocused(ui->horizontalSlider_MF))
        return;
    // The command carries no value, just type and channel, so the record is written before it is
    // sent.
    MixerModel::output[outputIndex].freqShift = value;
    ui->label_MF->setText(freqShiftText(value));
    send(CmdFreqShift, -1);
}

// Does not check for a loaded group; setChannel and setSynchronized call it only once one is set.
void OutputView::loadFreqShift()
{
    const int value = MixerModel::output[outputIndex].freqShift;
    ui->horizontalSlider_MF->setValue(value);
    ui->label_MF->setText(freqShiftText(value));
}

// ---- switches ---------------------------------------------------------------------

// Only clicks reach it, so it does not consult the echo guard.
void OutputView::allButtonSlot_SW(int num)
{
    if (!isLoaded())
        return;
    if (num == SwitchRouteL || num == SwitchRouteR) {
        int &word = routeWord(MixerModel::output[outputIndex], num);
        // Any nonzero word counts as on, so it becomes SwitchOff, and zero becomes SwitchOn. As
        // with the frequency shift, the record changes before the command goes out.
        word = word != 0 ? SwitchOff : SwitchOn;
        send(num == SwitchRouteL ? CmdRouteL : CmdRouteR, num);
        updateSwitch(num);
        return;
    }
    OutputSwitch which;
    if (!switchOf(num, &which))
        return;
    controls->toggleSwitch(which);
    updateSwitch(num);
}

// Paints the button from the record and changes nothing in it, so clicks, loads and echoes can all
// use it.
void OutputView::updateSwitch(int id)
{
    if (!isLoaded())
        return;
    if (id == SwitchRouteL || id == SwitchRouteR) {
        const bool on = routeWord(MixerModel::output[outputIndex], id) != 0;
        setStyleSheetIfChanged(id == SwitchRouteL ? ui->toolButton_to_L : ui->toolButton_to_R,
                               on ? pagestyle::switchOn : pagestyle::switchOff);
        return;
    }
    OutputSwitch which;
    if (switchOf(id, &which))
        controls->showSwitch(which);
}

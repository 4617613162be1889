/*
 * Runs the main output page, leaving the work on the record and most widgets to an
 * OutputControlSection. The constructor hands that section the form's widgets, a way to reach the
 * current record and a way to send; the slots then only check whether the page may act and pass on
 * a band, side or value. setChannel must have accepted the main channel once before anything is
 * shown or sent, because outputIndex selects the record. Loads and chart updates run under a guard
 * on sendEnabled, so that widgets moved by code are not taken for the operator's.
 */
#include "pages/MainOutputView.h"

#include "pages/EchoGuard.h"
#include "pages/MainOutputViewFormNames.h"
#include "pages/OutputControlSection.h"
#include "pages/PageStyles.h"
#include "pages/Ui_MainOutputView.h"
#include "share/CommandSender.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

#include <QButtonGroup>
#include <QEvent>
#include <QSignalMapper>

namespace {
// Output records are counted from FirstSub; send adds FirstSub again, which gives back
// MixerChannel::Main.
constexpr int MainIndex = MixerChannel::Main - MixerChannel::FirstSub;

// Switch button ids.
constexpr int SwitchEq = 100;
constexpr int SwitchComp = 101;
constexpr int SwitchPhase = 102;

// Leaves *which unset when the id is unknown, so callers must test the result before reading it.
bool switchOf(int id, OutputSwitch *which)
{
    switch (id) {
    case SwitchEq: *which = OutputSwitch::Eq; return true;
    case SwitchComp: *which = OutputSwitch::Compressor; return true;
    case SwitchPhase: *which = OutputSwitch::Phase; return true;
    default: return false;
    }
}
}

MainOutputView::MainOutputView(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph), ui(new Ui_MainOutputView)
{
    ui->setupUi(this);

    OutputControls c;
    // The bands are appended in table order and the mappers below walk the same table, so a mapper
    // id and an index in this list mean the same band.
    for (const BandColumnMembers<Ui_MainOutputView> &m : MainOutputViewForm::bandColumns)
        c.eq.bands.append({ui->*m.gainSlider, ui->*m.gainEdit, ui->*m.freqEdit, ui->*m.qBox});
    // Index 0 is the cut of the L widgets and 1 that of the H widgets; the cut slots below pass
    // the same indices.
    c.eq.cut[0] = {ui->comboBox_L, ui->horizontalSlider_LCut, ui->label_LCut};
    c.eq.cut[1] = {ui->comboBox_H, ui->horizontalSlider_HCut, ui->label_HCut};
    c.eq.eqSwitch = ui->toolButton_eq_sw;
    c.eq.highCutFocusSelects = false;
    c.compSwitch = ui->toolButton_comp_sw;
    c.phase = ui->toolButton_Phase;
    c.compressor[int(CompressorValue::Threshold)] = {ui->horizontalSlider_Limiter, ui->label_Limiter};
    c.compressor[int(CompressorValue::Ratio)] = {ui->horizontalSlider_ratio, ui->label_ratio};
    c.compressor[int(CompressorValue::Attack)] = {ui->horizontalSlider_Start_time, ui->label_Start_time};
    c.compressor[int(CompressorValue::Release)] = {ui->horizontalSlider_release, ui->label_release};
    c.delay[0] = {ui->horizontalSlider_Delay_L, ui->label_Delay_L};
    c.delay[1] = {ui->horizontalSlider_Delay_R, ui->label_Delay_R};
    c.balance = {ui->horizontalSlider_Pan, ui->label_PAN};
    // The record is looked up at each call, so the section follows outputIndex. It must not ask
    // for the record before setChannel has set a valid index.
    controls = std::make_unique<OutputControlSection>(
        chart, c, [this]() -> OutputChannelRecord & { return MixerModel::output[outputIndex]; },
        [this](int type, int a) { send(type, a); });
    // Focus filters on the gain and cut sliders, validators, drop-down lists.
    controls->eq().setUpControls(this, this);

    switchGroup = new QButtonGroup(this);
    switchGroup->addButton(ui->toolButton_eq_sw, SwitchEq);
    switchGroup->addButton(ui->toolButton_comp_sw, SwitchComp);
    switchGroup->addButton(ui->toolButton_Phase, SwitchPhase);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    gainSliderMapper = new QSignalMapper(this);
    gainEditMapper = new QSignalMapper(this);
    freqEditMapper = new QSignalMapper(this);
    qSpinMapper = new QSignalMapper(this);
    int band = 0;
    // Each loop restarts the count at 0, so the four widgets of a column carry one band number in
    // all four mappers.
    for (const BandColumnMembers<Ui_MainOutputView> &m : MainOutputViewForm::bandColumns)
        mapSliderToId(ui->*m.gainSlider, gainSliderMapper, band++);
    connect(gainSliderMapper, SIGNAL(mapped(int)), this, SLOT(all_Slider_DB_slot(int)));
    band = 0;
    for (const BandColumnMembers<Ui_MainOutputView> &m : MainOutputViewForm::bandColumns)
        mapLineEditToId(ui->*m.gainEdit, gainEditMapper, band++);
    connect(gainEditMapper, SIGNAL(mapped(int)), this, SLOT(all_LineEdit_DB_slot(int)));
    band = 0;
    for (const BandColumnMembers<Ui_MainOutputView> &m : MainOutputViewForm::bandColumns)
        mapLineEditToId(ui->*m.freqEdit, freqEditMapper, band++);
    connect(freqEditMapper, SIGNAL(mapped(int)), this, SLOT(all_LineEdit_Freq_slot(int)));
    band = 0;
    for (const BandColumnMembers<Ui_MainOutputView> &m : MainOutputViewForm::bandColumns)
        mapSpinBoxToId(ui->*m.qBox, qSpinMapper, band++);
    connect(qSpinMapper, SIGNAL(mapped(int)), this, SLOT(all_DoubleSpinBox_Q_slot(int)));

    pagestyle::fitPageScrollBar(ui->scrollArea);
}

MainOutputView::~MainOutputView()
{
    delete ui;
}

void MainOutputView::send(int type, int a)
{
    // Does not look at sendEnabled itself; holding back unwanted commands is left to the slots
    // that lead here.
    emitCommand(this, &MainOutputView::CommunicationWrite, type, MixerChannel::FirstSub + outputIndex, a, -1);
}

bool MainOutputView::isShownChannel() const
{
    // Being loaded is not enough: the page keeps its outputIndex after the operator has moved to
    // another channel, so the model's selection is compared too.
    return outputIndex >= 0 && MixerModel::selectedChannel == MixerChannel::Main;
}

// The focus test tells an operator's move from a setValue made by code, which reaches the same
// slot while the focus is usually elsewhere.
bool MainOutputView::mayActFocused(const QWidget *slider) const
{
    return mayAct() && slider->hasFocus();
}

// ---- page interface ----------------------------------------------------------------

void MainOutputView::setChannel(int ch)
{
    // A refused channel leaves the page as it was.
    if (ch != MixerChannel::Main)
        return;
    {
        EchoGuard guard(sendEnabled);
        // A focused slider or an unfinished edit loses its focus unsent.
        setFocus();
        // Set before the loads, which reach the record through this index, and before
        // updateSwitch, which does nothing while it is negative.
        outputIndex = MainIndex;
        chart->setCutSelectable(true);
        ui->label_title->setText(labelText("主通道"));
        EqFilterSection &eq = controls->eq();
        eq.loadChannel();
        controls->loadBalance();
        controls->loadDelay(0);
        controls->loadDelay(1);
        for (int id : {SwitchEq, SwitchComp, SwitchPhase})
            updateSwitch(id);
        controls->loadCompressor();
        // Also clears the graph's selection.
        chart->setDrawEnabled(true);
    }
    // The page sends from its first accepted load on.
    sendEnabled = true;
}

void MainOutputView::updateChart()
{
    if (!isShownChannel())
        return;
    EchoGuard guard(sendEnabled);
    controls->eq().reloadBands();
}

void MainOutputView::chartSizeChanged()
{
    // Asks only for a loaded channel, not a selected one as updateChart does.
    if (outputIndex < 0)
        return;
    EchoGuard guard(sendEnabled);
    controls->eq().showCutFrequencies();
}

void MainOutputView::chartBandSelected(int point)
{
    if (outputIndex >= 0)
        controls->eq().focusBand(point);
}

void MainOutputView::chartValueChanged(GEQ_Param value)
{
    if (outputIndex < 0)
        return;
    // Values coming from the graph move the page's own widgets, and their slots must not handle
    // the same change a second time.
    EchoGuard guard(sendEnabled);
    controls->eq().applyChartValue(value);
}

bool MainOutputView::eventFilter(QObject *watched, QEvent *event)
{
    // Gaining the focus selects the matching point on the graph; a negative point means the widget
    // has none. The event is not consumed, so the widget still receives it.
    if (event->type() == QEvent::FocusIn && outputIndex >= 0 && controls) {
        const int point = controls->eq().focusPoint(watched);
        if (point >= 0)
            controls->eq().selectPoint(point);
    }
    return false;
}

// ---- equaliser and filter controls ---------------------------------------------------

void MainOutputView::all_Slider_DB_slot(int band)
{
    // The range is checked here because the band indexes bandColumns directly; the edit slots
    // below pass it on without using it as an index.
    if (mayAct() && band >= 0 && band < OutputBandCount)
        controls->eq().gainSliderMoved(band, (ui->*MainOutputViewForm::bandColumns[band].gainSlider)->value());
}

void MainOutputView::all_LineEdit_DB_slot(int band)
{
    if (mayAct())
        controls->eq().gainEditFinished(band);
}

void MainOutputView::all_LineEdit_Freq_slot(int band)
{
    if (mayAct())
        controls->eq().freqEditFinished(band);
}

void MainOutputView::all_DoubleSpinBox_Q_slot(int band)
{
    if (mayAct())
        controls->eq().qEditFinished(band);
}

// The constructor makes no connect for this slot. Its name has the on_object_signal form that Qt's
// connectSlotsByName matches, so widget and slot should be renamed together.
void MainOutputView::on_comboBox_L_currentIndexChanged(int index)
{
    if (mayAct())
        controls->eq().cutTypeChosen(0, index);
}

void MainOutputView::on_comboBox_H_currentIndexChanged(int index)
{
    if (mayAct())
        controls->eq().cutTypeChosen(1, index);
}

void MainOutputView::on_horizontalSlider_LCut_valueChanged(int value)
{
    if (mayAct())
        controls->eq().cutSliderMoved(0, value);
}

void MainOutputView::on_horizontalSlider_HCut_valueChanged(int value)
{
    if (mayAct())
        controls->eq().cutSliderMoved(1, value);
}

// ---- compressor, balance, delays: only while their slider holds the focus -----------

void MainOutputView::on_horizontalSlider_Start_time_valueChanged(int value)
{
    if (mayActFocused(ui->horizontalSlider_Start_time))
        controls->compressorMoved(CompressorValue::Attack, value);
}

void MainOutputView::on_horizontalSlider_release_valueChanged(int value)
{
    if (mayActFocused(ui->horizontalSlider_release))
        controls->compressorMoved(CompressorValue::Release, value);
}

void MainOutputView::on_horizontalSlider_Limiter_valueChanged(int value)
{
    // The Limiter widgets hold the threshold, as in the constructor's table; slot and table have
    // to agree, or a move would change another value than the one shown.
    if (mayActFocused(ui->horizontalSlider_Limiter))
        controls->compressorMoved(CompressorValue::Threshold, value);
}

void MainOutputView::on_horizontalSlider_ratio_valueChanged(int value)
{
    if (mayActFocused(ui->horizontalSlider_ratio))
        controls->compressorMoved(CompressorValue::Ratio, value);
}

void MainOutputView::on_horizontalSlider_Pan_valueChanged(int value)
{
    if (mayActFocused(ui->horizontalSlider_Pan))
        controls->balanceMoved(value);
}

void MainOutputView::on_horizontalSlider_Delay_L_valueChanged(int value)
{
    // Side 0 is left and 1 is right, the order in which the constructor fills c.delay.
    if (mayActFocused(ui->horizontalSlider_Delay_L))
        controls->delayMoved(0, value);
}

void MainOutputView::on_horizontalSlider_Delay_R_valueChanged(int value)
{
    if (mayActFocused(ui->horizontalSlider_Delay_R))
        controls->delayMoved(1, value);
}

// ---- switches ---------------------------------------------------------------------

// Only clicks reach it, so it does not consult the echo guard.
void MainOutputView::allButtonSlot_SW(int id)
{
    OutputSwitch which;
    // The index is tested first, and which is read only after switchOf has set it.
    if (outputIndex < 0 || !switchOf(id, &which))
        return;
    // Toggled before it is shown, so that the button displays the new state.
    controls->toggleSwitch(which);
    updateSwitch(id);
}

void MainOutputView::updateSwitch(int id)
{
    OutputSwitch which;
    // Does nothing before the first load or for an unknown id, so it needs no check by the caller.
    if (outputIndex >= 0 && switchOf(id, &which))
        controls->showSwitch(which);
}

#include "pages/effects/EFF_View.h"

#include "pages/shared/EchoGuard.h"
#include "pages/effects/EFF_ViewFormNames.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/shared/PageStyles.h"
#include "pages/effects/Ui_EFF_View.h"
#include "share/CommandSender.h"
#include "share/EffectProgram.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/MComboBox.h"

#include <QButtonGroup>
#include <QEvent>
#include <QSignalMapper>

using EffViewForm::levelRow;

namespace {
constexpr int LevelCount = 9; // MAIN, SUB1-SUB8
constexpr int SwitchEq = 107;
constexpr int SwitchLowShelf = 108;
constexpr int SwitchHighShelf = 109;
constexpr int SwitchLowPeak = 110;
constexpr int SwitchHighPeak = 111;
}

EFF_View::EFF_View(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph), ui(new Ui_EFF_View)
{
    ui->setupUi(this);

    EqControls controls;
    for (const EffViewForm::Band &b : EffViewForm::bands)
        controls.bands.append({ui->*b.slider.ptr, ui->*b.gain.ptr, ui->*b.frequency.ptr, ui->*b.q.ptr});
    controls.cut[0] = {ui->comboBox_L, ui->horizontalSlider_LCut, ui->label_LCut};
    controls.cut[1] = {ui->comboBox_H, ui->horizontalSlider_HCut, ui->label_HCut};
    controls.eqSwitch = ui->toolButton_eq_sw;
    controls.shape[0] = {ui->toolButton_ls1, ui->toolButton_pass1};
    controls.shape[1] = {ui->toolButton_ls5, ui->toolButton_pass5};
    controls.switchIds = {SwitchEq, SwitchLowShelf, SwitchHighShelf, SwitchLowPeak, SwitchHighPeak};
    // Focus on the high-cut slider leaves the graph's selection alone.
    controls.highCutFocusSelects = false;
    eq = std::make_unique<EqFilterSection>(
        chart, controls, [this] { return eqWordsOf(MixerModel::fx[fx]); },
        [this](int type, int a) { send(type, a); });
    // Event filter, validators and the cut types' drop-down views.
    eq->setUpControls(this, this);

    levelMapper = new QSignalMapper(this);
    for (int id = 0; id < LevelCount; ++id)
        mapSliderToId(ui->*levelRow(id).slider.ptr, levelMapper, id);
    connect(levelMapper, SIGNAL(mapped(int)), this, SLOT(allSliderSlot_Vol(int)));

    paramMapper = new QSignalMapper(this);
    for (int n = 0; n < EffectProgram::ParamCount; ++n)
        mapSliderToId(ui->*EffViewForm::paramRow(n).slider.ptr, paramMapper, n);
    connect(paramMapper, SIGNAL(mapped(int)), this, SLOT(allSliderSlot_mode(int)));

    MComboBox::installDropDownView(ui->comboBox_effect_mode);
    MComboBox::installDropDownView(ui->comboBox_UserMode);

    switchGroup = new QButtonGroup(this);
    switchGroup->addButton(ui->toolButton_eq_sw, SwitchEq);
    switchGroup->addButton(ui->toolButton_ls1, SwitchLowShelf);
    switchGroup->addButton(ui->toolButton_ls5, SwitchHighShelf);
    switchGroup->addButton(ui->toolButton_pass1, SwitchLowPeak);
    switchGroup->addButton(ui->toolButton_pass5, SwitchHighPeak);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    sendEnabled = true;
    fx = -1;
    createSaveMenu();
    pagestyle::fitPageScrollBar(ui->scrollArea);
}

EFF_View::~EFF_View()
{
    delete ui;
}

void EFF_View::setConnectionQuery(std::function<bool()> query)
{
    connectedQuery = std::move(query);
}

void EFF_View::mapSliderToId(QObject *slider, QSignalMapper *mapper, int id)
{
    mapper->setMapping(slider, id);
    connect(slider, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
}

void EFF_View::send(int type, int a, int b)
{
    emitCommand(this, &EFF_View::CommunicationWrite, type, MixerChannel::FirstFx + fx, a, b);
}

// ---- loading --------------------------------------------------------------------

void EFF_View::showTitle()
{
    ui->label_title->setText(labelText("效果通道%1").arg(fx + 1));
}

void EFF_View::setChannel(int channel)
{
    // Any other number leaves the page as it was.
    if (!MixerChannel::isFx(channel))
        return;
    EchoGuard guard(sendEnabled);
    // An unfinished edit loses its focus here and is dropped unsent.
    setFocus();
    fx = channel - MixerChannel::FirstFx;
    const FxChannelRecord &r = MixerModel::fx[fx];

    fillPresetList();
    layoutEffectParams(r.effectType - 1);
    chart->setCutSelectable(true);
    showTitle();
    ui->comboBox_UserMode->setCurrentIndex(
        EffectProgram::isUserMemory(r.userProgram) ? r.userProgram - EffectProgram::FirstUser : -1);
    // Graph block with drawing off, band widgets, cut labels, sliders and types.
    eq->loadChannel();
    for (int id = 0; id < LevelCount; ++id)
        showLevel(id);
    for (int id = SwitchEq; id <= SwitchHighPeak; ++id)
        updateSwitch(id);
    // Draws once and clears the selection the shape displays left.
    chart->setDrawEnabled(true);
}

void EFF_View::showLevel(int id)
{
    if (id < 0 || id >= LevelCount)
        return;
    const FxChannelRecord &r = MixerModel::fx[fx];
    const int value = id == 0 ? r.mainSend : r.subSend[id - 1];
    const EffViewForm::LevelRow &row = levelRow(id);
    (ui->*row.slider.ptr)->setValue(value);
    setFaderLevelText(ui->*row.value.ptr, value);
}

// ---- return levels ----------------------------------------------------------------

void EFF_View::allSliderSlot_Vol(int num)
{
    if (!live() || num < 0 || num >= LevelCount)
        return;
    const EffViewForm::LevelRow &row = levelRow(num);
    const int value = (ui->*row.slider.ptr)->value();
    FxChannelRecord &r = MixerModel::fx[fx];
    if (num == 0)
        r.mainSend = value;
    else
        r.subSend[num - 1] = value;
    setFaderLevelText(ui->*row.value.ptr, value);
    if (num == 0)
        send(CmdRouteL, 0, -1);
    else
        send(CmdRouteSub, num - 1, -1);
}

// ---- graph hooks ----------------------------------------------------------------------

void EFF_View::updateChart()
{
    // Only the page in front draws its bands into the shared graph.
    if (!loaded() || MixerModel::selectedChannel != MixerChannel::FirstFx + fx)
        return;
    EchoGuard guard(sendEnabled);
    eq->reloadBands();
}

void EFF_View::chartSizeChanged()
{
    if (!loaded())
        return;
    EchoGuard guard(sendEnabled);
    eq->showCutFrequencies();
}

void EFF_View::chartBandSelected(int point)
{
    if (loaded())
        eq->focusBand(point);
}

void EFF_View::chartValueChanged(GEQ_Param value)
{
    if (!loaded())
        return;
    EchoGuard guard(sendEnabled);
    eq->applyChartValue(value);
}

void EFF_View::leavePage()
{
    eq->leaveGraph(this);
}

bool EFF_View::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && eq && loaded()) {
        const int point = eq->focusPoint(watched);
        if (point >= 0)
            eq->selectPoint(point);
    }
    return false;
}

// ---- equaliser and cut filters ------------------------------------------------------------

void EFF_View::on_horizontalSlider_DB1_valueChanged(int value) { if (live()) eq->gainSliderMoved(0, value); }
void EFF_View::on_horizontalSlider_DB2_valueChanged(int value) { if (live()) eq->gainSliderMoved(1, value); }
void EFF_View::on_horizontalSlider_DB3_valueChanged(int value) { if (live()) eq->gainSliderMoved(2, value); }
void EFF_View::on_horizontalSlider_DB4_valueChanged(int value) { if (live()) eq->gainSliderMoved(3, value); }
void EFF_View::on_lineEdit_EQ_DB1_editingFinished() { if (live()) eq->gainEditFinished(0); }
void EFF_View::on_lineEdit_EQ_DB2_editingFinished() { if (live()) eq->gainEditFinished(1); }
void EFF_View::on_lineEdit_EQ_DB3_editingFinished() { if (live()) eq->gainEditFinished(2); }
void EFF_View::on_lineEdit_EQ_DB4_editingFinished() { if (live()) eq->gainEditFinished(3); }
void EFF_View::on_lineEdit_EQ_Freq1_editingFinished() { if (live()) eq->freqEditFinished(0); }
void EFF_View::on_lineEdit_EQ_Freq2_editingFinished() { if (live()) eq->freqEditFinished(1); }
void EFF_View::on_lineEdit_EQ_Freq3_editingFinished() { if (live()) eq->freqEditFinished(2); }
void EFF_View::on_lineEdit_EQ_Freq4_editingFinished() { if (live()) eq->freqEditFinished(3); }
void EFF_View::on_doubleSpinBox_Q1_editingFinished() { if (live()) eq->qEditFinished(0); }
void EFF_View::on_doubleSpinBox_Q2_editingFinished() { if (live()) eq->qEditFinished(1); }
void EFF_View::on_doubleSpinBox_Q3_editingFinished() { if (live()) eq->qEditFinished(2); }
void EFF_View::on_doubleSpinBox_Q4_editingFinished() { if (live()) eq->qEditFinished(3); }
void EFF_View::on_comboBox_L_currentIndexChanged(int index) { if (live()) eq->cutTypeChosen(0, index); }
void EFF_View::on_comboBox_H_currentIndexChanged(int index) { if (live()) eq->cutTypeChosen(1, index); }
void EFF_View::on_horizontalSlider_LCut_valueChanged(int value) { if (live()) eq->cutSliderMoved(0, value); }
void EFF_View::on_horizontalSlider_HCut_valueChanged(int value) { if (live()) eq->cutSliderMoved(1, value); }

void EFF_View::allButtonSlot_SW(int num)
{
    if (!live())
        return;
    eq->applySwitch(num);
    updateSwitch(num);
}

void EFF_View::updateSwitch(int id)
{
    if (loaded())
        eq->showSwitch(id);
}

#include "pages/effects/EFF_View.h"

#include "pages/effects/EFF_ViewFormNames.h"
#include "pages/shared/ControlRows.h"
#include "pages/shared/EqFilterSection.h"
#include "share/CommandEncoder.h"
#include "pages/shared/PageStyles.h"
#include "pages/effects/Ui_EFF_View.h"
#include "share/EffectProgram.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/MComboBox.h"

#include <QButtonGroup>
#include <QEvent>
#include <QSlider>

using EffViewForm::levelRow;

namespace {
constexpr int LevelCount = 9; // MAIN, SUB1-SUB8
constexpr int SwitchEq = 107;
constexpr int SwitchLowShelf = 108;
constexpr int SwitchHighShelf = 109;
constexpr int SwitchLowPeak = 110;
constexpr int SwitchHighPeak = 111;

using controlrows::field;

// What a return level writes and sends, by level id: MAIN, SUB1-SUB8.
struct LevelSend
{
    controlrows::Field<FxChannelRecord> field;
    int type;
    int sub;
};

const LevelSend levelSends[LevelCount] = {
    {field<&FxChannelRecord::mainSend>(), CmdRouteL, 0},    {field<&FxChannelRecord::subSend>(0), CmdRouteSub, 0},
    {field<&FxChannelRecord::subSend>(1), CmdRouteSub, 1}, {field<&FxChannelRecord::subSend>(2), CmdRouteSub, 2},
    {field<&FxChannelRecord::subSend>(3), CmdRouteSub, 3}, {field<&FxChannelRecord::subSend>(4), CmdRouteSub, 4},
    {field<&FxChannelRecord::subSend>(5), CmdRouteSub, 5}, {field<&FxChannelRecord::subSend>(6), CmdRouteSub, 6},
    {field<&FxChannelRecord::subSend>(7), CmdRouteSub, 7},
};
}

EFF_View::EFF_View(Chartview *graph, QWidget *parent)
    : DetailPage(graph, parent, {MixerChannel::FirstFx, MixerChannel::LastFx}), ui(new Ui_EFF_View)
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
    setUpEq(controls, [this] { return eqWordsOf(MixerModel::fx[fx()]); });

    // The level and parameter sliders reach their slots with their ids.
    using controlrows::connectControl;
    for (int id = 0; id < LevelCount; ++id)
        connectControl(this, ui->*levelRow(id).slider.ptr, sendEnabled, [this, id] { allSliderSlot_Vol(id); });
    for (int n = 0; n < EffectProgram::ParamCount; ++n)
        connectControl(this, ui->*EffViewForm::paramRow(n).slider.ptr, sendEnabled,
                       [this, n] { allSliderSlot_mode(n); });

    MComboBox::installDropDownView(ui->comboBox_effect_mode);
    MComboBox::installDropDownView(ui->comboBox_UserMode);

    switchGroup = new QButtonGroup(this);
    switchGroup->addButton(ui->toolButton_eq_sw, SwitchEq);
    switchGroup->addButton(ui->toolButton_ls1, SwitchLowShelf);
    switchGroup->addButton(ui->toolButton_ls5, SwitchHighShelf);
    switchGroup->addButton(ui->toolButton_pass1, SwitchLowPeak);
    switchGroup->addButton(ui->toolButton_pass5, SwitchHighPeak);
    connect(switchGroup, &QButtonGroup::idClicked, this, &EFF_View::allButtonSlot_SW);

    sendEnabled = true;
    createSaveMenu();
    pagestyle::fitPageScrollBar(ui->scrollArea);
}

EFF_View::~EFF_View()
{
    delete ui;
}

// ---- loading --------------------------------------------------------------------

void EFF_View::showTitle()
{
    ui->label_title->setText(labelText("效果通道%1").arg(fx() + 1));
}

void EFF_View::showChannel(int ch)
{
    const auto own = [this] {
        fillPresetList();
        layoutEffectParams(MixerModel::fx[fx()].effectType - 1);
        showTitle();
        const FxChannelRecord &r = MixerModel::fx[fx()];
        ui->comboBox_UserMode->setCurrentIndex(
            EffectProgram::isUserMemory(r.userProgram) ? r.userProgram - EffectProgram::FirstUser : -1);
    };
    load(ch, own, [this] {
        for (int id = 0; id < LevelCount; ++id)
            showLevel(id);
        for (int id = SwitchEq; id <= SwitchHighPeak; ++id)
            updateSwitch(id);
    });
}

void EFF_View::showLevel(int id)
{
    if (id < 0 || id >= LevelCount)
        return;
    const int value = levelSends[id].field.of(MixerModel::fx[fx()]);
    const EffViewForm::LevelRow &row = levelRow(id);
    (ui->*row.slider.ptr)->setValue(value);
    setFaderLevelText(ui->*row.value.ptr, value);
}

// ---- return levels ----------------------------------------------------------------

void EFF_View::allSliderSlot_Vol(int num)
{
    if (!mayAct() || num < 0 || num >= LevelCount)
        return;
    const EffViewForm::LevelRow &row = levelRow(num);
    const int value = (ui->*row.slider.ptr)->value();
    const LevelSend &level = levelSends[num];
    level.field.of(MixerModel::fx[fx()]) = value;
    setFaderLevelText(ui->*row.value.ptr, value);
    send(level.type, level.sub, -1);
}

// ---- equaliser ------------------------------------------------------------

void EFF_View::on_horizontalSlider_DB1_valueChanged(int value) { if (mayAct()) eq().gainSliderMoved(0, value); }
void EFF_View::on_horizontalSlider_DB2_valueChanged(int value) { if (mayAct()) eq().gainSliderMoved(1, value); }
void EFF_View::on_horizontalSlider_DB3_valueChanged(int value) { if (mayAct()) eq().gainSliderMoved(2, value); }
void EFF_View::on_horizontalSlider_DB4_valueChanged(int value) { if (mayAct()) eq().gainSliderMoved(3, value); }
void EFF_View::on_lineEdit_EQ_DB1_editingFinished() { if (mayAct()) eq().gainEditFinished(0); }
void EFF_View::on_lineEdit_EQ_DB2_editingFinished() { if (mayAct()) eq().gainEditFinished(1); }
void EFF_View::on_lineEdit_EQ_DB3_editingFinished() { if (mayAct()) eq().gainEditFinished(2); }
void EFF_View::on_lineEdit_EQ_DB4_editingFinished() { if (mayAct()) eq().gainEditFinished(3); }
void EFF_View::on_lineEdit_EQ_Freq1_editingFinished() { if (mayAct()) eq().freqEditFinished(0); }
void EFF_View::on_lineEdit_EQ_Freq2_editingFinished() { if (mayAct()) eq().freqEditFinished(1); }
void EFF_View::on_lineEdit_EQ_Freq3_editingFinished() { if (mayAct()) eq().freqEditFinished(2); }
void EFF_View::on_lineEdit_EQ_Freq4_editingFinished() { if (mayAct()) eq().freqEditFinished(3); }
void EFF_View::on_doubleSpinBox_Q1_editingFinished() { if (mayAct()) eq().qEditFinished(0); }
void EFF_View::on_doubleSpinBox_Q2_editingFinished() { if (mayAct()) eq().qEditFinished(1); }
void EFF_View::on_doubleSpinBox_Q3_editingFinished() { if (mayAct()) eq().qEditFinished(2); }
void EFF_View::on_doubleSpinBox_Q4_editingFinished() { if (mayAct()) eq().qEditFinished(3); }

void EFF_View::allButtonSlot_SW(int num)
{
    if (!mayAct())
        return;
    eq().applySwitch(num);
    updateSwitch(num);
}

void EFF_View::updateSwitch(int id)
{
    if (loaded())
        eq().showSwitch(id);
}

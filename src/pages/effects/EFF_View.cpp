/*
 * Ties the effect return page to the mixer model. The constructor builds the form, then binds the
 * equaliser, the value sliders and the switches to the record of the processor shown. The bindings
 * are functions that look the record up through fx() at each use, so one page serves all
 * processors; fx() is -1 before the first load, so they must not run earlier. The slots merely
 * name a band, level or switch and hand it to the base class.
 */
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

#include <QEvent>
#include <QSlider>

#include <array>
#include <utility>

using EffViewForm::levelRow;

namespace {
// Must match the form's level table. levelRow clamps its id, so a larger count would not fail but
// bind the SUB8 slider a second time.
constexpr int LevelCount = 9; // MAIN, SUB1-SUB8
// allButtonSlot_SW takes these ids as its argument, so changing a number changes what callers by
// name have to pass.
constexpr int SwitchEq = 107;
constexpr int SwitchLowShelf = 108;
constexpr int SwitchHighShelf = 109;
constexpr int SwitchLowPeak = 110;
constexpr int SwitchHighPeak = 111;

using controlrows::field;
using Record = FxChannelRecord;
using switchrows::eqRow;

// The page's switches, the equaliser section's, in the order a load shows
// them and they are filed.
constexpr auto switchRows = switchrows::table(
    eqRow<Ui_EFF_View, Record>(SwitchEq, &Ui_EFF_View::toolButton_eq_sw, EqButton::Switch),
    eqRow<Ui_EFF_View, Record>(SwitchLowShelf, &Ui_EFF_View::toolButton_ls1, EqButton::LowShelf),
    eqRow<Ui_EFF_View, Record>(SwitchHighShelf, &Ui_EFF_View::toolButton_ls5, EqButton::HighShelf),
    eqRow<Ui_EFF_View, Record>(SwitchLowPeak, &Ui_EFF_View::toolButton_pass1, EqButton::LowPeak),
    eqRow<Ui_EFF_View, Record>(SwitchHighPeak, &Ui_EFF_View::toolButton_pass5, EqButton::HighPeak));

using LevelSend = controlrows::Row<Ui_EFF_View, Record>;
using controlrows::Sub;
using controlrows::ValueTrait;

// What a return level writes, shows and sends, by level id: MAIN,
// SUB1-SUB8, with the echo that loads it again (the main level's only for
// the processor shown, whatever its sub-index; a group's for its own
// sub-index); built once on the form's level table.
LevelSend levelSend(int id)
{
    const EffViewForm::LevelRow &form = levelRow(id);
    if (id == 0)
        return {form.slider.ptr, field<&Record::mainSend>(), CmdRouteL, Sub(0), form.value.ptr, setFaderLevelText,
                PidRouteMain, ValueTrait::OwnChannel | ValueTrait::EverySub};
    // Level ids count the groups from 1, the record and the sub-index count them from 0: id 3 is
    // SUB3, kept at index 2 of subSend and sent with Sub(2).
    return {form.slider.ptr, field<&Record::subSend>(id - 1), CmdRouteSub, Sub(id - 1), form.value.ptr,
            setFaderLevelText, PidRouteSub};
}

template <std::size_t... Id>
std::array<LevelSend, sizeof...(Id)> levelSendsOf(std::index_sequence<Id...>)
{
    // Expands to levelSend(0) up to levelSend(8), so each row is built in place and its position
    // equals its level id.
    return {{levelSend(int(Id))...}};
}

const std::array<LevelSend, LevelCount> &levelSends()
{
    // Built on the first call, not at program start, because the order in which tables in
    // different source files are initialised is not fixed.
    static const std::array<LevelSend, LevelCount> rows = levelSendsOf(std::make_index_sequence<LevelCount>());
    return rows;
}
}

EFF_View::EFF_View(Chartview *graph, QWidget *parent)
    : DetailPage(graph, parent, {MixerChannel::FirstFx, MixerChannel::LastFx}), ui(new Ui_EFF_View)
{
    // Comes first: everything below copies widget pointers out of the form, and they are set only
    // by this call.
    ui->setupUi(this);

    EqControls controls;
    // The position in the table becomes the band index that the slots pass. The last entry has
    // index 3 and holds the DB4 slider, although its frame is frame_EQ5.
    for (const EffViewForm::Band &b : EffViewForm::bands)
        controls.bands.append({ui->*b.slider.ptr, ui->*b.gain.ptr, ui->*b.frequency.ptr, ui->*b.q.ptr});
    controls.cut[0] = {ui->comboBox_L, ui->horizontalSlider_LCut, ui->label_LCut};
    controls.cut[1] = {ui->comboBox_H, ui->horizontalSlider_HCut, ui->label_HCut};
    // Focus on the high-cut slider leaves the graph's selection alone.
    controls.highCutFocusSelects = false;
    // The form connects the band slots by name; they enter the base's bands.
    setUpEq(controls, [this] { return eqWordsOf(MixerModel::fx[fx()]); }, BandWiring::NamedSlots);

    // The explicit reference return type matters: without it the lambda would return a copy of the
    // record, and changes would never reach the model.
    setUpValues<Ui_EFF_View, Record>(ui, levelSends(), [this]() -> Record & { return MixerModel::fx[fx()]; });
    bindParams();

    MComboBox::installDropDownView(ui->comboBox_effect_mode);
    MComboBox::installDropDownView(ui->comboBox_UserMode);

    setUpSwitches<Ui_EFF_View, Record>(ui, switchRows, [this]() -> Record & { return MixerModel::fx[fx()]; });

    createSaveMenu();
    pagestyle::fitPageScrollBar(ui->scrollArea);
}

EFF_View::~EFF_View()
{
    // Frees only the set of pointers; the widgets are children of the page and go with it. The
    // destructor stands here because the header merely forward-declares the form class.
    delete ui;
}

// ---- loading --------------------------------------------------------------------

void EFF_View::showTitle()
{
    ui->label_title->setText(labelText("效果通道%1").arg(fx() + 1));
}

void EFF_View::showChannel(int ch)
{
    // Handed to load as a function instead of being run here, because fx() must already give the
    // new processor when the list, layout and title are filled.
    const auto own = [this] {
        fillPresetList();
        // Effect types count from 1 and layouts from 0, so type 1 uses layout 0.
        layoutEffectParams(MixerModel::fx[fx()].effectType - 1);
        showTitle();
        const FxChannelRecord &r = MixerModel::fx[fx()];
        // The list starts at the first user memory: a program of FirstUser + 2 selects entry 2.
        // For any other program -1 leaves the box without a selection.
        ui->comboBox_UserMode->setCurrentIndex(
            EffectProgram::isUserMemory(r.userProgram) ? r.userProgram - EffectProgram::FirstUser : -1);
    };
    load(ch, own, [this] { loadRows(); });
}

// ---- return levels ----------------------------------------------------------------

void EFF_View::allSliderSlot_Vol(int num)
{
    // Ids outside 0-8 are ignored. The number indexes values() directly, so the level rows have to
    // keep the first nine places there.
    if (mayAct() && num >= 0 && num < LevelCount)
        changeValue(values().at(num), values().at(num).slider->value());
}

// ---- equaliser ------------------------------------------------------------

void EFF_View::on_horizontalSlider_DB1_valueChanged(int value) { enterBand(BandControl::GainSlider, 0, value); }
// Widget names count bands from 1, enterBand from 0, so DB2 is band 1. The slot names must keep
// this exact form to be connected by name.
void EFF_View::on_horizontalSlider_DB2_valueChanged(int value) { enterBand(BandControl::GainSlider, 1, value); }
void EFF_View::on_horizontalSlider_DB3_valueChanged(int value) { enterBand(BandControl::GainSlider, 2, value); }
void EFF_View::on_horizontalSlider_DB4_valueChanged(int value) { enterBand(BandControl::GainSlider, 3, value); }
// The editingFinished signal carries no value, so only the kind of control and the band are passed
// on.
void EFF_View::on_lineEdit_EQ_DB1_editingFinished() { enterBand(BandControl::GainEdit, 0); }
void EFF_View::on_lineEdit_EQ_DB2_editingFinished() { enterBand(BandControl::GainEdit, 1); }
void EFF_View::on_lineEdit_EQ_DB3_editingFinished() { enterBand(BandControl::GainEdit, 2); }
void EFF_View::on_lineEdit_EQ_DB4_editingFinished() { enterBand(BandControl::GainEdit, 3); }
void EFF_View::on_lineEdit_EQ_Freq1_editingFinished() { enterBand(BandControl::FreqEdit, 0); }
void EFF_View::on_lineEdit_EQ_Freq2_editingFinished() { enterBand(BandControl::FreqEdit, 1); }
void EFF_View::on_lineEdit_EQ_Freq3_editingFinished() { enterBand(BandControl::FreqEdit, 2); }
void EFF_View::on_lineEdit_EQ_Freq4_editingFinished() { enterBand(BandControl::FreqEdit, 3); }
void EFF_View::on_doubleSpinBox_Q1_editingFinished() { enterBand(BandControl::QSpin, 0); }
void EFF_View::on_doubleSpinBox_Q2_editingFinished() { enterBand(BandControl::QSpin, 1); }
void EFF_View::on_doubleSpinBox_Q3_editingFinished() { enterBand(BandControl::QSpin, 2); }
void EFF_View::on_doubleSpinBox_Q4_editingFinished() { enterBand(BandControl::QSpin, 3); }

void EFF_View::allButtonSlot_SW(int num)
{
    enterSwitch(num);
}

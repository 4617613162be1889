// Effect programs, their parameters and the user memories of the effects page.

#include "pages/effects/EFF_View.h"

#include "pages/shared/EchoGuard.h"
#include "pages/effects/EFF_ViewFormNames.h"
#include "pages/effects/Ui_EFF_View.h"
#include "share/CommandEncoder.h"
#include "share/EffectProgram.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/helpers/SmallBox.h"
#include "widgets/helpers/StyleSheetSetter.h"
#include "widgets/helpers/TextFit.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QAction>

#include <array>
#include <vector>

using namespace EffectProgram;

namespace {
// The two 15 px figures belong together: the groove is inset by 15 at each end and the 30 px wide
// handle overhangs by half its width, so the handle still fits inside the widget at either end of
// the range.
const QString activeSliderSheet = QStringLiteral(
    "QSlider::groove:horizontal {height: 4px;background: rgb(0,0,0);border-radius:2px;margin: 0 15px;}"
    "QSlider::handle:horizontal{height:10px;width:30px;margin: -7 -15px;"
    "border-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);}");
// Styles the groove only and gives the handle no image, so a parameter the program does not use
// also looks different.
const QString inactiveSliderSheet = QStringLiteral(
    "QSlider::groove:horizontal {height: 4px;background: rgb(70,70,70);border-radius:2px;margin: 0 15px;}");

// A parameter slider as a row: the parameter index and its slider.
struct ParamSend
{
    int n;
    MSlider *Ui_EFF_View::*widget;
};

struct Range
{
    int n;
    int minimum;
    int maximum;
};
}

// Clearing and refilling the box changes its current index, which runs
// on_comboBox_effect_mode_currentIndexChanged(). Call this while mayAct() is false, or that slot
// would overwrite effectType before it is read below.
void EFF_View::fillPresetList()
{
    const char *const *names = presetNames(fx());
    QComboBox *box = ui->comboBox_effect_mode;
    box->clear();
    for (int i = 0; i < PresetCount; ++i)
        box->addItem(QString::fromLatin1(names[i]));
    // Types count from 1 and rows from 0, so type 5 selects row 4; a type that isPreset() rejects
    // leaves nothing selected.
    const int type = MixerModel::fx[fx()].effectType;
    box->setCurrentIndex(isPreset(type) ? type - 1 : -1);
    textfit::fitFont(box);
}

// p is the preset row, counted from 0. Parameters that the chosen branch does not list keep the
// range they had, and outside Fx4 a row above 15 changes nothing.
void EFF_View::setEffectParamRanges(int p)
{
    std::vector<Range> ranges;
    // At most five rows; reserving also keeps GCC from warning about a copy
    // into the empty vector.
    ranges.reserve(5);
    if (fx() != Fx4) {
        if (p <= 7)
            ranges = {{RevColour, 0, 100}, {RevDecay, 3, 75}};
        else if (p <= 11)
            ranges = {{EchoDelay, 16, 136}, {EchoRepeat, 0, 100}};
        else if (p <= 15)
            ranges = {{Frequence, 1, 40}, {Depth, 0, 127}};
    } else {
        ranges = {{PreDelay, 0, 100}, {Frequence, 0, 100}};
        // On Fx4, row 6 gets these two and ends with EchoDelay at 8 to 53, while row 12 skips them
        // and takes the three default ranges.
        if (p <= 9 || p == 15) {
            ranges.push_back({Damp, 0, 100});
            ranges.push_back({EchoRepeat, 0, 100});
        }
        switch (p) {
        case 5: ranges.push_back({EchoDelay, 6, 149}); break;
        case 6: ranges.push_back({EchoDelay, 8, 53}); break;
        case 7: ranges.push_back({EchoDelay, 4, 149}); break;
        case 8: ranges.push_back({EchoDelay, 0, 149}); break;
        case 15: ranges.push_back({EchoDelay, 6, 149}); break;
        default:
            ranges.push_back({RevDecay, 0, 127});
            ranges.push_back({EchoDelay, 0, 127});
            ranges.push_back({Depth, 0, 127});
            break;
        }
    }
    for (const Range &r : ranges) {
        MSlider *slider = ui->*EffViewForm::paramRow(r.n).slider.ptr;
        slider->setMaximum(r.maximum);
        slider->setMinimum(r.minimum);
    }
}

// Formats the value held in the model, not the slider's, so a new value must be stored before the
// call. The row p matters to PreDelay and to the Fx4 texts.
void EFF_View::showEffectParam(int n, int p)
{
    const int v = MixerModel::fx[fx()].fxParam[n];
    QLabel *label = ui->*EffViewForm::paramRow(n).value.ptr;
    const bool fx4 = fx() == Fx4;
    switch (n) {
    case RevColour: setRevColourText(label, v); break;
    case RevDecay: fx4 ? setFx4RevDecayText(p, label, v) : setRevDecayText(label, v); break;
    case EchoDelay: fx4 ? setFx4EchoDelayText(p, label, v) : setEchoDelayText(label, v); break;
    case EchoRepeat: setEchoRepeatText(label, v); break;
    case Frequence: fx4 ? setFx4FrequenceText(p, label, v) : setFrequenceText(label, v); break;
    case Depth: setDepthText(label, v); break;
    case PreDelay: setPreDelayText(p, label, v); break;
    case Damp: setDampText(label, v); break;
    default: break;
    }
}

void EFF_View::showEffectParams()
{
    if (!loaded())
        return;
    const int p = ui->comboBox_effect_mode->currentIndex();
    for (int n = 0; n < ParamCount; ++n) {
        // The slider clamps a stored value outside its range; the label and
        // the model keep it.
        (ui->*EffViewForm::paramRow(n).slider.ptr)->setValue(MixerModel::fx[fx()].fxParam[n]);
        showEffectParam(n, p);
    }
}

void EFF_View::layoutEffectParams(int p)
{
    // Ranges come first because setValue() clamps to the range in force: going from Fx4 row 6 to
    // row 5 with 120 stored, the slider would stop at 53 if it were set before the 6 to 149 range.
    setEffectParamRanges(p);
    showEffectParams();
    if (p > PresetCount - 1)
        return;
    for (int n = 0; n < ParamCount; ++n) {
        MSlider *slider = ui->*EffViewForm::paramRow(n).slider.ptr;
        const bool used = usesParam(fx(), p + 1, n);
        slider->setEnabled(used);
        setStyleSheetIfChanged(slider, used ? activeSliderSheet : inactiveSliderSheet);
    }
}

void EFF_View::bindParams()
{
    // Built once and usable by more than one page object, because the rows hold member pointers
    // rather than widgets.
    static const std::array<ParamSend, ParamCount> rows = [] {
        std::array<ParamSend, ParamCount> built{};
        for (int n = 0; n < ParamCount; ++n)
            built[n] = {n, EffViewForm::paramRow(n).slider.ptr};
        return built;
    }();
    bindRows(ui, rows, [this](const ParamSend &row, int value) { paramMoved(row.n, value); });
}

// Takes the same path as a moved slider, with the value read from the widget; the bounds check
// keeps num inside the parameter rows.
void EFF_View::allSliderSlot_mode(int num)
{
    if (mayAct() && num >= 0 && num < ParamCount)
        paramMoved(num, (ui->*EffViewForm::paramRow(num).slider.ptr)->value());
}

void EFF_View::paramMoved(int n, int value)
{
    // showEffectParam() reads the model, so the value is stored first.
    MixerModel::fx[fx()].fxParam[n] = value;
    showEffectParam(n, ui->comboBox_effect_mode->currentIndex());
    // The command names the program's slot of the parameter, and carries the value.
    send(CmdFxParam, sendSlot(fx(), n), value);
}

void EFF_View::on_comboBox_effect_mode_currentIndexChanged(int index)
{
    if (!mayAct())
        return;
    MixerModel::fx[fx()].effectType = index + 1;
    {
        // The new layout moves sliders that are bound to paramMoved(). The guard keeps those moves
        // from counting as the user's, and its scope ends before the type is sent.
        EchoGuard guard(sendEnabled);
        layoutEffectParams(index);
    }
    send(CmdEffectType);
}

void EFF_View::on_comboBox_UserMode_currentIndexChanged(int index)
{
    if (!mayAct())
        return;
    MixerModel::fx[fx()].userProgram = index + FirstUser;
    send(CmdUserProgram);
}

// ---- save menu ----------------------------------------------------------------------

void EFF_View::createSaveMenu()
{
    // setMenu() does not take ownership, so the page is made the menu's parent. Entries count from
    // 1, the numbering SaveMenu_slot() checks.
    auto *menu = new QMenu(this);
    for (int i = 1; i <= UserCount; ++i)
        connect(menu->addAction(labelText("User-%1").arg(i)), &QAction::triggered, this, [this, i] { SaveMenu_slot(i); });
    ui->toolButton_Save->setMenu(menu);
    ui->toolButton_Save->setPopupMode(QToolButton::InstantPopup);
}

void EFF_View::SaveMenu_slot(int num)
{
    if (!loaded() || num < 1 || num > UserCount)
        return;
    send(CmdStoreEffect, num);
    // The mixer sends no reply to a save; unconnected, the link drops the
    // frame and no notice may claim a save.
    if (connected())
        smallbox::about(nullptr, MixerModel::modelTitle, labelText("效果数据保存完成!"));
}

/*
 * Turns the dialog's user actions into changes of the mixer model and commands, and paints the
 * dialog from that model. A click or fader move writes the model first, then updates the display
 * and emits CommunicationWrite; choosing another equaliser only repaints. The handlers do nothing
 * while sendEnabled is false, which keeps values painted by code from being sent as user input.
 * editedEq decides which equaliser the faders edit and which inputs the twelve buttons stand for.
 */
#include "pages/graphiceq/Tone.h"

#include "pages/shared/EchoGuard.h"
#include "pages/graphiceq/ToneTexts.h"
#include "pages/graphiceq/Ui_Tone.h"
#include "share/CommandSender.h"
#include "share/MixerModel.h"
#include "widgets/helpers/StyleSheetSetter.h"
#include "widgets/MComboBox.h"

#include <QSlider>
#include <QToolButton>

using MixerModel::geqGain;
using MixerModel::geqInsert;

namespace {
constexpr int ButtonCount = 12;
// Equalisers 0-5 use inputs 1-12 and equalisers 6-11 use inputs 13-24, both through the same
// twelve buttons. An insert value is the input number, 0 meaning not inserted.
constexpr int GroupSize = 6;

const char *const freeStyle =
    "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    "
    "color:rgb(150,150,150);    background-color: rgb(222, 222, 222,0);}"
    "QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:!enabled{    background-color: rgb(222, 222,222);    color: rgb(153,153,153);}";

const char *const insertedStyle =
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    "
    "background-color: rgb(41, 83, 41);}"
    "QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}"
    "QToolButton:!enabled{    background-color: rgb(246, 246,250);    color: rgb(153,153,153);}";

bool secondGroup(int eq)
{
    return eq >= GroupSize;
}

// Start of the six equalisers that share inputs with eq: 8 gives 6, so a loop from there covers 6
// to 11.
int firstOfGroup(int eq)
{
    return secondGroup(eq) ? GroupSize : 0;
}
} // namespace

Tone::Tone(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // setupUi already connects the selector's slot by name, but sendEnabled is still false, so a
    // change of index during construction has no effect.
    form = new Ui_Tone;
    form->setupUi(this);
    MComboBox::installDropDownView(form->comboBox_insert_Eq);

    for (int n = 1; n <= ButtonCount; ++n) {
        // Replaces the sheet the form gave the button, so later style changes switch between
        // freeStyle and insertedStyle.
        setStyleSheetIfChanged(channelButton(n), freeStyle);
        connect(channelButton(n), &QToolButton::clicked, this, [this, n] { ToolButton_Insert(n); });
    }
    for (int band = 0; band < MixerModel::GeqBands; ++band)
        connect(bandSlider(band), &QSlider::valueChanged, this, [this, band] { AllSlider_Slot(band); });
}

Tone::~Tone()
{
    // Frees the table of pointers only; the widgets are children of the dialog and go with it.
    delete form;
}

void Tone::showEvent(QShowEvent *event)
{
    // The base class is left out on purpose: a refresh is all a showing does.
    Q_UNUSED(event);
    refresh();
}

// Buttons count from 1, bands from 0. Out of range gives null, which most callers do not test, so
// they have to keep n within 1-12.
QToolButton *Tone::channelButton(int n) const
{
    QToolButton *const buttons[ButtonCount] = {
        form->toolButton_Ch1, form->toolButton_Ch2,  form->toolButton_Ch3,
        form->toolButton_Ch4, form->toolButton_Ch5,  form->toolButton_Ch6,
        form->toolButton_Ch7, form->toolButton_Ch8,  form->toolButton_Ch9,
        form->toolButton_Ch10, form->toolButton_Ch11, form->toolButton_Ch12,
    };
    return n >= 1 && n <= ButtonCount ? buttons[n - 1] : nullptr;
}

// Band 0 is horizontalSlider_EQ1. AllSlider_Slot relies on the null result to reject a band
// outside the table before it indexes the gains.
QSlider *Tone::bandSlider(int band) const
{
    QSlider *const sliders[MixerModel::GeqBands] = {
        form->horizontalSlider_EQ1, form->horizontalSlider_EQ2, form->horizontalSlider_EQ3,
        form->horizontalSlider_EQ4, form->horizontalSlider_EQ5, form->horizontalSlider_EQ6,
        form->horizontalSlider_EQ7, form->horizontalSlider_EQ8, form->horizontalSlider_EQ9,
    };
    return band >= 0 && band < MixerModel::GeqBands ? sliders[band] : nullptr;
}

QLabel *Tone::bandValueLabel(int band) const
{
    QLabel *const labels[MixerModel::GeqBands] = {
        form->label_EQ1, form->label_EQ2, form->label_EQ3, form->label_EQ4, form->label_EQ5,
        form->label_EQ6, form->label_EQ7, form->label_EQ8, form->label_EQ9,
    };
    return band >= 0 && band < MixerModel::GeqBands ? labels[band] : nullptr;
}

// Value 17 is button 5 while equaliser 7 is edited, but 0 for equaliser 2, whose buttons end at
// 12. Value 5 for equaliser 7 gives -7 and so 0 as well.
int Tone::buttonOfInsert(int value, int eq)
{
    // A value of the other group, or above 24, has no button here.
    const int n = secondGroup(eq) ? value - ButtonCount : value;
    return n >= 1 && n <= ButtonCount ? n : 0;
}

// setValue raises valueChanged and so reaches AllSlider_Slot. Callers hold an EchoGuard, or a
// clamped code would be written back to the model and sent.
void Tone::showBand(int band, int code)
{
    // The slider clamps a code outside 0-240; the label keeps its own text.
    bandSlider(band)->setValue(code);
    bandValueLabel(band)->setText(tonetext::bandValue(code));
}

void Tone::showEqBands(int eq)
{
    for (int band = 0; band < MixerModel::GeqBands; ++band)
        showBand(band, geqGain[eq][band]);
}

void Tone::markButton(int n, int eq)
{
    QToolButton *button = channelButton(n);
    // Zero tells retranslate to leave this button alone, since it no longer shows a plain channel
    // text.
    freeChannels[n - 1] = 0;
    button->setText(tonetext::insertLabel(eq, geqInsert[eq]));
    setStyleSheetIfChanged(button, insertedStyle);
}

void Tone::resetChannelButtons()
{
    for (int n = 1; n <= ButtonCount; ++n) {
        QToolButton *button = channelButton(n);
        button->setEnabled(true);
        // Has to be the number freeChannel puts in the text, as retranslate rebuilds the text from
        // it: button 3 stands for 15 while equaliser 8 is edited.
        freeChannels[n - 1] = secondGroup(editedEq) ? n + ButtonCount : n;
        button->setText(tonetext::freeChannel(n, editedEq));
        setStyleSheetIfChanged(button, freeStyle);
    }
}

void Tone::disableChannelButtons()
{
    for (int n = 1; n <= ButtonCount; ++n)
        channelButton(n)->setEnabled(false);
}

// An inserted equaliser leaves only its own button enabled, for taking it out. One not inserted
// may choose among the inputs that no other equaliser of its group holds.
void Tone::showInsertState()
{
    const int e = editedEq;
    if (geqInsert[e] != 0) {
        const int own = buttonOfInsert(geqInsert[e], e);
        if (own == 0) {
            // A value with no button: every button free, so a click takes it out.
            resetChannelButtons();
            return;
        }
        // The others keep what they showed.
        disableChannelButtons();
        // Comes after the general disabling, which includes this button.
        channelButton(own)->setEnabled(true);
        markButton(own, e);
        return;
    }
    resetChannelButtons();
    // The edited equaliser is in this range too, but its insert is 0 here and is skipped.
    for (int i = firstOfGroup(e); i < firstOfGroup(e) + GroupSize; ++i) {
        const int n = geqInsert[i] != 0 ? buttonOfInsert(geqInsert[i], e) : 0;
        if (n == 0)
            continue;
        channelButton(n)->setEnabled(false);
        markButton(n, i);
    }
}

void Tone::on_comboBox_insert_Eq_currentIndexChanged(int index)
{
    if (!sendEnabled || index < 0 || index >= MixerModel::GeqCount)
        return;
    // Set before the repaint, because resetChannelButtons reads it to number the buttons. The
    // guard follows the sendEnabled test above, which would otherwise fail.
    editedEq = index;
    const EchoGuard guard(sendEnabled);
    showEqBands(index);
    resetChannelButtons();
    // Every insert of the group is marked, the edited one's own included.
    for (int i = firstOfGroup(index); i < firstOfGroup(index) + GroupSize; ++i) {
        const int n = geqInsert[i] != 0 ? buttonOfInsert(geqInsert[i], index) : 0;
        if (n == 0)
            continue;
        // Disables buttons already handled in earlier rounds as well; later rounds disable their
        // own, so only the edited equaliser's button ends up enabled.
        if (i == index) {
            disableChannelButtons();
            channelButton(n)->setEnabled(true);
        } else {
            channelButton(n)->setEnabled(false);
        }
        markButton(n, i);
    }
}

// Button 3 with equaliser 8 stores 15, and the next click stores 0. showInsertState moves no
// slider, so it needs no guard here.
void Tone::ToolButton_Insert(int num)
{
    if (!sendEnabled || num < 1 || num > ButtonCount)
        return;
    const int e = editedEq;
    // A second click on the own insert, or any click while inserted, takes it out.
    if (geqInsert[e] != 0)
        geqInsert[e] = 0;
    else
        geqInsert[e] = secondGroup(e) ? num + ButtonCount : num;
    showInsertState();
    emitCommand(this, &Tone::CommunicationWrite, CmdGeqInsert, MixerChannel::FirstGeq + e,
                geqInsert[e], -1);
}

void Tone::AllSlider_Slot(int num)
{
    QSlider *slider = bandSlider(num);
    if (!sendEnabled || !slider)
        return;
    const int e = editedEq;
    geqGain[e][num] = slider->value();
    bandValueLabel(num)->setText(tonetext::bandValue(geqGain[e][num]));
    // The equaliser is counted from 1 here, while the insert command takes a channel counted from
    // FirstGeq. The band stays zero-based.
    emitCommand(this, &Tone::CommunicationWrite, CmdGeqBand, e + 1, num, geqGain[e][num]);
}

/*
 * Runs the detail page of a stereo channel, moving values between its widgets and the channel's
 * record in MixerModel. The constructor gives the equaliser to eq and the value sliders to values,
 * and ties the route buttons, the switches and the aux sliders to ids that all end in
 * allButtonSlot_SW. That slot carries user input: it stores the new word, sends the command and
 * repaints through updateSwitch. setChannel goes the other way, from model to widgets, under an
 * EchoGuard so that the signals it causes are not sent back. The record may be read only after
 * setChannel has accepted a channel.
 */
#include "pages/StereoView.h"

#include "pages/EchoGuard.h"
#include "pages/EqFilterSection.h"
#include "pages/InputPageEq.h"
#include "pages/InputValueSliders.h"
#include "pages/PageStyles.h"
#include "pages/StereoViewTables.h"
#include "pages/Ui_StereoView.h"
#include "share/CommandSender.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "share/gui/LabelSetters.h"
#include "share/gui/StyleSheetSetter.h"

#include <QButtonGroup>
#include <QEvent>
#include <QSignalMapper>

using namespace stereoview;
using inputview::SwitchComp;
using inputview::SwitchGate;
using inputview::SwitchPhantom;
using inputview::SwitchAux1PrePost;
using inputview::SwitchAux2PrePost;

namespace {
// Comparing with the two ends is enough because there are just two stereo channels, 24 and 25.
bool isStereo(int ch)
{
    return ch == MixerChannel::FirstStereo || ch == MixerChannel::LastStereo;
}
}

StereoView::StereoView(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph), form(new Ui_StereoView)
{
    // Has to run first, since the equaliser section, the sliders and the groups below all take
    // their widgets from the form.
    form->setupUi(this);

    const auto sender = [this](int type, int a) { send(type, a); };
    eq = inputeq::makeEqSection(this, chart, inputeq::controlsOf(form, inputeq::inputSwitchIds()), channel,
                                echoGuard, sender);

    const ValueSliders::DynamicsRows dynamics = {
        {RowCompAttack, RowCompRelease, RowCompThreshold, RowCompRatio},
        {RowGateAttack, RowGateRelease, RowGateThreshold, RowGateHold},
    };
    values = std::make_unique<ValueSliders>(valueSlidersOf(form, valueRows), channel, sender, dynamics);
    values->connectSliders(this, echoGuard);

    switchGroup = new QButtonGroup(this);
    for (int id = 0; id < RouteCount; ++id)
        switchGroup->addButton(form->*routeButtons[id], id);
    sendMapper = new QSignalMapper(this);
    for (const AuxRow &aux : auxRows)
        mapSliderToId(form->*aux.slider, sendMapper, aux.switchId);
    // Aux slider moves and button clicks reach the same slot, so an aux switch id must not equal a
    // button id.
    connect(sendMapper, SIGNAL(mapped(int)), this, SLOT(allButtonSlot_SW(int)));
    for (const SwitchButton &b : switchButtons)
        switchGroup->addButton(form->*b.button, b.id);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    // Nothing is sent before the first accepted load (see setChannel).
    echoGuard = false;
    channel = -1;
    pagestyle::fitPageScrollBar(form->scrollArea);
}

StereoView::~StereoView()
{
    // The form has no QObject parent, so the page itself has to delete it.
    delete form;
}

// Returns a reference into the model, so assigning to it changes the stored record. The channel
// must be set: with -1 the index would fall before the first input.
int &StereoView::word(int index)
{
    return recordWords(MixerModel::input[channel])[index];
}

void StereoView::send(int type, int a)
{
    emitCommand(this, &StereoView::CommunicationWrite, type, channel, a, -1);
}

// The mapper passes on only the id and drops the slider's value, which is why allButtonSlot_SW
// reads the value back from the slider.
void StereoView::mapSliderToId(QObject *slider, QSignalMapper *mapper, int id)
{
    mapper->setMapping(slider, id);
    connect(slider, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
}

// ---- page interface ----------------------------------------------------------------

void StereoView::setChannel(int ch)
{
    // Another channel leaves the page as it was.
    if (!isStereo(ch))
        return;
    {
        // Ends with this block, before the flag is set to true below, so that nothing the guard
        // does on its way out can undo that.
        EchoGuard guard(echoGuard);
        // An unfinished band edit loses its focus here and is dropped unsent.
        setFocus();
        channel = ch;
        chart->setCutSelectable(true);
        // Both stereo channels lie above LastMono, so the test is false here and the button is
        // hidden.
        form->toolButton_48V->setVisible(ch <= MixerChannel::LastMono);
        showTitle();
        eq->loadChannel();
        updateSwitch(SwitchPhantom);
        values->load({RowGain, RowPan});
        loadAuxSends();
        for (int id = 0; id < RouteCount; ++id)
            updateSwitch(id);
        // An id that no step of updateSwitch knows falls through to its default and changes
        // nothing.
        for (int id = inputview::FirstButtonId; id <= inputview::LastButtonId; ++id)
            updateSwitch(id);
        values->loadCompressor();
        values->loadGate();
        // Also clears the graph's selection left by the shape displays.
        chart->setDrawEnabled(true);
    }
    // The page sends from its first accepted load on.
    echoGuard = true;
}

// The channel and the guard flag go along with each chart call that needs them; selecting a band
// needs only the point.
void StereoView::updateChart() { inputeq::updateChart(*eq, channel, echoGuard); }
void StereoView::chartSizeChanged() { inputeq::chartSizeChanged(*eq, channel, echoGuard); }
void StereoView::chartBandSelected(int point) { eq->focusBand(point); }
void StereoView::chartValueChanged(GEQ_Param value) { inputeq::chartValueChanged(*eq, channel, echoGuard, value); }

bool StereoView::eventFilter(QObject *watched, QEvent *event)
{
    // Events may arrive while the constructor is still running, before eq is assigned. Returning
    // false lets every event go on to its widget.
    if (eq)
        eq->watchFocus(watched, event);
    return false;
}

// ---- switches -------------------------------------------------------------------------------

void StereoView::allButtonSlot_SW(int num)
{
    if (!echoGuard)
        return;
    // The equaliser gets the id first. If it takes it, the aux and toggle tables are skipped, but
    // the repaint at the end still happens.
    if (!eq->applySwitch(num)) {
        for (const AuxRow &aux : auxRows) {
            if (aux.switchId == num) {
                word(aux.word) = (form->*aux.slider)->value();
                send(CmdAuxSend, aux.sub);
            }
        }
        for (const inputview::ToggleRow &row : inputview::toggleRows) {
            // The phantom-power button is hidden on this page and stores nothing.
            if (row.id != num || num == SwitchPhantom)
                continue;
            int &w = word(row.word);
            // Toggles from the stored word and not from the button's state: 0 becomes SwitchOn,
            // any other value becomes SwitchOff.
            w = w == 0 ? SwitchOn : SwitchOff;
            send(row.type, row.sub);
        }
    }
    updateSwitch(num);
}

// Repaints one control from the model and sends nothing. Ids are tried in order as route buttons,
// aux sends, equaliser switches and then the remaining switches; the first match ends the search.
void StereoView::updateSwitch(int id)
{
    if (id >= 0 && id < RouteCount) {
        // Route words lie in a row in button order, so id 3 shows the word at RouteLWord + 3.
        setStyleSheetIfChanged(form->*routeButtons[id], word(inputview::RouteLWord + id)
                                                              ? pagestyle::routeOn
                                                              : pagestyle::routeOff);
        return;
    }
    for (const AuxRow &aux : auxRows) {
        if (aux.switchId == id) {
            setFaderLevelText(form->*aux.label, word(aux.word));
            return;
        }
    }
    if (eq->showSwitch(id))
        return;
    switch (id) {
    case SwitchComp:
        setOnOffButton(word(inputview::CompOnWord), form->toolButton_comp_sw);
        break;
    case SwitchAux1PrePost:
    case SwitchAux2PrePost:
        // The distance from SwitchAux1PrePost selects the word, so the first aux reads AuxPostWord
        // itself.
        setPrePostButton(word(inputview::AuxPostWord + id - SwitchAux1PrePost),
                         id == SwitchAux1PrePost ? form->toolButton_auxiliary_Fader1
                                                 : form->toolButton_auxiliary_Fader2);
        break;
    case SwitchPhantom:
        setStyleSheetIfChanged(form->toolButton_48V, word(inputview::PhantomWord) ? pagestyle::switchOn
                                                                                   : pagestyle::switchOff);
        break;
    case SwitchGate:
        setOnOffButton(word(inputview::GateOnWord), form->toolButton_gate_sw);
        break;
    default:
        break;
    }
}

// ---- loading ----------------------------------------------------------------------------

void StereoView::loadAuxSends()
{
    // Needs the guard in place, because setValue on a slider that moves runs allButtonSlot_SW.
    for (const AuxRow &aux : auxRows) {
        (form->*aux.slider)->setValue(word(aux.word));
        // Written here because the slot returns early under the guard, and a slider already at
        // this value gives no signal at all.
        setFaderLevelText(form->*aux.label, word(aux.word));
    }
}

/*
 * Runs the main window's detail area: one input strip, one output strip and a stack of channel
 * pages that share a single graph. The strips and pages show values held in MixerModel; a user
 * action writes the model first, then the widgets, and then emits CommunicationWrite. A routes
 * table maps a channel to its page, and bringToFront switches pages through it. While values are
 * loaded into widgets an EchoGuard holds sendEnabled down, so that the resulting signals don't go
 * out as commands. Both strip channels start unset, and the first setChannel gives them values.
 */
#include "pages/main/MainView.h"

#include "pages/output/aux/AuxOutputView.h"
#include "pages/input/digital/DigitalView.h"
#include "pages/effects/EFF_View.h"
#include "pages/shared/DetailPage.h"
#include "pages/shared/EchoGuard.h"
#include "pages/input/mono/InputView.h"
#include "pages/output/main/MainOutputView.h"
#include "pages/output/group/OutputView.h"
#include "pages/input/return/Return.h"
#include "pages/input/stereo/StereoView.h"
#include "pages/main/Ui_MainView.h"
#include "share/CommandEncoder.h"
#include "share/DebugLog.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "widgets/helpers/BarValue.h"
#include "widgets/helpers/StyleSheetSetter.h"
#include "share/ModelUtils.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"
#include "widgets/Vumeter2.h"
#include "share/CommandSender.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QToolButton>

using namespace MixerChannel;

namespace {

// The input strip serves channels 0-31, the effect processors included.
constexpr int LastInputSide = LastFx;
// Stands in the channel field of the reset command but is no channel itself, since channels end at
// Main.
constexpr int EqResetChannel = 253;
// Inputs and effect processors share this count; the outputs have their own.
constexpr int InputBands = 4;
constexpr int OutputBands = 15;

const char MuteOnSheet[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);"
    "    background-color: rgb(160, 51, 51);}QToolButton:hover{    background-color: rgb(180, 58, 58);}"
    "QToolButton:pressed{    background-color: rgb(180, 58, 58);}";
const char PflOnSheet[] =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);"
    "    background-color: rgb(160,160,50);}QToolButton:hover{    background-color: rgb(180, 180, 56);}"
    "QToolButton:pressed{    background-color: rgb(180, 180, 56);}";

} // namespace

MainView::MainView(QWidget *parent)
    : QWidget(parent), form(new Ui_MainView)
{
    // Everything after this reads widgets through the form, createPages above all.
    form->setupUi(this);
    MComboBox::installDropDownView(form->comboBox_INCH);
    MComboBox::installDropDownView(form->comboBox_OUTCH);

    createPages();
    fillInputChannelList();
    fillOutputChannelList();
}

MainView::~MainView()
{
    // The form object is no QObject child, so it is deleted by hand; the widgets it points to
    // belong to their Qt parents.
    delete form;
}

// Main comes first in the picker, then the buses from FirstSub to LastAux: Main gives 0, FirstSub
// gives 1. Other channels give -1, which leaves the picker without a selection. The output
// picker's slot holds the reverse formula, so both must change together.
int MainView::outputPickerIndex(int ch)
{
    if (ch == Main)
        return 0;
    if (ch >= FirstSub && ch <= LastAux)
        return ch - FirstSub + 1;
    return -1;
}

void MainView::createPages()
{
    Chartview *graph = form->widget_EQ_View;
    QWidget *area = form->widget_control;
    auto *inputView = new InputView(graph, area);
    auto *stereoView = new StereoView(graph, area);
    auto *digitalView = new DigitalView(graph, area);
    auto *returnView = new Return(graph, area);
    auto *effView = new EFF_View(graph, area);
    auto *mainOutputView = new MainOutputView(graph, area);
    auto *outputView = new OutputView(graph, area);
    auto *auxOutputView = new AuxOutputView(graph, area);
    // Two orders live in this table. The row order decides the channel lookup and which page hears
    // an echo first; the number in front is the page's place in the stack. They differ for the
    // return page (4) and the effects page (3). The last field is called when the mix label may
    // have changed and is null for pages without one.
    routes = {{
        {0, inputView, nullptr},
        {1, stereoView, nullptr},
        {2, digitalView, nullptr},
        {4, returnView, nullptr},
        {3, effView, nullptr},
        {5, mainOutputView, nullptr},
        {6, outputView, [outputView] { outputView->updateMixLabel(); }},
        {7, auxOutputView, [auxOutputView] { auxOutputView->updateMixLabel(); }},
    }};

    detailStack = new QStackedLayout(area);
    detailStack->setContentsMargins(0, 0, 0, 0);
    // A stacked layout numbers pages as they are added, so the rows are picked by stack index: the
    // effects page with 3 goes in before the return page with 4, although its row comes later. The
    // numbers must run from 0 without gaps or repeats for index and place to agree.
    for (int index = 0; index < int(routes.size()); ++index) {
        for (const PageRoute &r : routes) {
            if (r.stackIndex == index)
                detailStack->addWidget(r.page);
        }
    }

    // Direct delivery runs the receiver inside the emit. setSynchronized relies on this: the pages
    // have handled an echo by the time the strips reload.
    const auto direct = Qt::DirectConnection;
    connect(inputView, &InputView::interfaceEnabled, this, &MainView::interfaceEnabled, direct);
    connect(outputView, &OutputView::interfaceEnabled, this, &MainView::interfaceEnabled, direct);
    connect(auxOutputView, &AuxOutputView::interfaceEnabled, this, &MainView::interfaceEnabled, direct);
    for (const PageRoute &r : routes)
        connect(r.page, &DetailPage::CommunicationWrite, this, &MainView::CommunicationWrite, direct);
    connect(graph, &Chartview::valueChange, this, &MainView::EQ_ValueChange, direct);
    connect(graph, &Chartview::selectChang, this, &MainView::selectChang, direct);
    connect(graph, &Chartview::sizeChange, this, &MainView::EQ_ViewSizeChange, direct);
    // Each page hears every echo in table order.
    for (const PageRoute &r : routes)
        connect(this, &MainView::setSynchronized_sign, r.page, &DetailPage::setSynchronized, direct);
}

void MainView::setConnectionQuery(std::function<bool()> query)
{
    for (const PageRoute &r : routes)
        r.page->setConnectionQuery(query);
}

// The route of the page that owns a channel; channels outside 0-42 have none.
const MainView::PageRoute *MainView::routeOf(int channel) const
{
    // The first match wins, so the channel ranges of the pages should not overlap.
    for (const PageRoute &r : routes) {
        if (r.page->channels().contains(channel))
            return &r;
    }
    return nullptr;
}

// Null for a channel without a page, including -1 before the first load, so callers must test the
// result.
DetailPage *MainView::pageOf(int channel) const
{
    const PageRoute *r = routeOf(channel);
    return r ? r->page : nullptr;
}

void MainView::bringToFront(Side side, int channel)
{
    // Side and selected channel are recorded even when no page owns the channel; the page on show
    // then stays where it is.
    front.side = side;
    MixerModel::selectedChannel = channel;
    const PageRoute *r = routeOf(channel);
    if (!r)
        return;
    // The page being left ends its open edit while the graph still shows
    // its channel, and then lets go of the graph.
    if (front.page && front.page != r->page)
        front.page->leavePage();
    // The page loads the channel before it is raised, so it doesn't appear with the previous
    // channel's values. This also runs when the page is already in front, which is how moving
    // between two channels of one page reloads it.
    r->page->setChannel(channel);
    detailStack->setCurrentWidget(r->page);
    front.page = r->page;
}

// Returns pointers into the model, not copies, so a write through them changes the record itself.
// Effect records are counted from FirstFx, input records by the channel number. Without a matching
// record all three pointers are null together.
MainView::StripWords MainView::inputWords() const
{
    if (isFx(inputChannel)) {
        FxChannelRecord &r = MixerModel::fx[inputChannel - FirstFx];
        return {&r.mute, &r.pfl, &r.fader};
    }
    if (isInput(inputChannel)) {
        InputChannelRecord &r = MixerModel::input[inputChannel];
        return {&r.mute, &r.pfl, &r.fader};
    }
    return {nullptr, nullptr, nullptr};
}

MainView::StripWords MainView::outputWords() const
{
    if (!isOutput(outputChannel))
        return {nullptr, nullptr, nullptr};
    // Output records start at FirstSub, so the first bus has index 0.
    OutputChannelRecord &r = MixerModel::output[outputChannel - FirstSub];
    return {&r.mute, &r.pfl, &r.fader};
}

// Bundles the widgets, channel and model words of one side, so that the code below serves both
// strips. It is put together afresh on each call and must not be kept, because a channel change
// makes its pointers refer to the wrong record.
MainView::Strip MainView::strip(Side side) const
{
    if (side == InputSide)
        return {form->toolButton_Mute_Input, form->toolButton_PFL_Input, form->horizontalSlider_Input,
                form->label_Input_Vol, inputChannel, inputWords()};
    return {form->toolButton_Mute_Output, form->toolButton_PFL_Output, form->horizontalSlider_Output,
            form->label_Output_Vol, outputChannel, outputWords()};
}

// The one path from a strip's model words to its widgets; callers clear the
// echo guard so that the fader stays silent.
void MainView::showStripWord(Side side, int param)
{
    const Strip s = strip(side);
    // Testing one pointer is enough, as the three words are either all set or all null.
    if (!s.words.mute)
        return;
    switch (param) {
    case PidMute:
        setMuteStyle(s.mute, *s.words.mute);
        break;
    case PidPfl:
        setPflStyle(s.pfl, *s.words.pfl);
        break;
    case PidFader:
        // Under the guard the slider's signal is dropped in moveFader, and an unchanged value
        // raises no signal at all, so the level text has to be written here as well.
        s.fader->setValue(*s.words.fader);
        setFaderLevelText(s.level, *s.words.fader);
        break;
    default:
        break;
    }
}

void MainView::refreshStrip(Side side)
{
    for (int param : {PidPfl, PidMute, PidFader})
        showStripWord(side, param);
}

// Flips a mute or PFL word in the model, repaints the button from it and then sends. The command
// call takes no value, so the model must hold the new state first. Any param other than PidMute is
// treated as PFL.
void MainView::toggleStripSwitch(Side side, int param)
{
    const Strip s = strip(side);
    if (!s.words.mute)
        return;
    int &word = param == PidMute ? *s.words.mute : *s.words.pfl;
    word = toggled(word);
    showStripWord(side, param);
    sendCommand(param == PidMute ? CmdMute : CmdPfl, s.channel);
}

// Handles a fader signal and reports whether it counted as a real move. False means that a load
// was under way or that the strip has no channel; in both cases the model stays untouched and
// nothing is sent.
bool MainView::moveFader(Side side, int value)
{
    if (!sendEnabled)
        return false;
    const Strip s = strip(side);
    if (!s.words.fader)
        return false;
    *s.words.fader = value;
    setFaderLevelText(s.level, value);
    sendCommand(CmdFader, s.channel);
    return true;
}

void MainView::sendCommand(int type, int channel)
{
    emitCommand(this, &MainView::CommunicationWrite, type, channel, -1, -1);
}

int MainView::activeChannel() const
{
    // May be -1 before the first load; the graph slots then find no page and do nothing.
    return front.side == InputSide ? inputChannel : outputChannel;
}

// An index set from code is never a choice of the user, even while the
// picker has the focus: the picker slots must not reload a page from it.
void MainView::setPickerIndex(QComboBox *picker, int index)
{
    // Blocks the picker's signals until the function returns; the slots' focus test alone would
    // let this change through while the user is in the picker.
    const QSignalBlocker blocker(picker);
    picker->setCurrentIndex(index);
}

// Shows a channel chosen by code, such as a selection made elsewhere, on the side it belongs to,
// and refreshes both strips. Numbers outside 0 to Main are ignored. Channels up to LastInputSide
// go to the input side, the rest to the output side.
void MainView::setChannel(int channel)
{
    if (channel < 0 || channel > Main)
        return;
    {
        // The guard covers the whole block, because loading the page and both strips moves sliders
        // whose signals would otherwise be sent as commands.
        EchoGuard guard(sendEnabled);
        if (channel <= LastInputSide) {
            inputChannel = channel;
            setPickerIndex(form->comboBox_INCH, channel);
            bringToFront(InputSide, channel);
        } else {
            outputChannel = channel;
            K47M_DEBUG(lcPages) << "Out CH:" << channel;
            bringToFront(OutputSide, channel);
        }
        // On the first call the other side has no channel yet and gets a default. With 5 as the
        // first channel the input strip shows 5 and the output strip shows Main, at picker index
        // 0.
        if (outputChannel == -1)
            outputChannel = Main;
        if (inputChannel == -1)
            inputChannel = FirstMono;
        setPickerIndex(form->comboBox_OUTCH, outputPickerIndex(outputChannel));
        setPickerIndex(form->comboBox_INCH, inputChannel);
        // Both strips are reloaded only after the defaults are set, so neither is left without a
        // record.
        refreshStrip(InputSide);
        refreshStrip(OutputSide);
        updateMixLabel();
    }
    updateMeterVisibility();
}

// Only the channel on show owns the graph: a reset report for another
// channel must not paint a foreign page's bands into it.
void MainView::updateChart(int channel)
{
    if (channel != MixerModel::selectedChannel)
        return;
    // The page redraws from the model, so callers must update the model beforehand.
    if (DetailPage *page = pageOf(channel))
        page->updateChart();
}

// Locks the output fader of a bus that is linked to the main output and explains this in a
// tooltip; the link flags are indexed from FirstSub, like the records. The bus page then updates
// its own label. Main has no link flag, so its fader is always released, which also undoes a lock
// left by the bus shown before.
void MainView::updateMixLabel()
{
    MSlider *fader = form->horizontalSlider_Output;
    if (outputChannel >= FirstSub && outputChannel <= LastAux) {
        if (MixerModel::outputLinked[outputChannel - FirstSub] != 0) {
            fader->setEnabled(false);
            fader->setToolTip(QCoreApplication::translate("QLabel", "已混合到主输出"));
        } else {
            fader->setEnabled(true);
            fader->setToolTip(QString());
        }
        const PageRoute *r = routeOf(outputChannel);
        if (r && r->mixLabel)
            r->mixLabel();
    } else if (outputChannel == Main) {
        fader->setEnabled(true);
        fader->setToolTip(QString());
    }
}

void MainView::setLevelL(int level) { setLevel(level, true); }

void MainView::setLevelR(int level) { setLevel(level, false); }

// Three bars read as one meter: green 0-90, yellow 90-120, red 120-127.
// The bar holding the level shows it, those below are full, those above empty.
void MainView::setLevel(int level, bool left)
{
    // A level out of range is dropped, and the bars keep their last reading.
    if (level < 0 || level > 127)
        return;
    QProgressBar *const bars[3] = {
        left ? form->progressBar_L1 : form->progressBar_R1,
        left ? form->progressBar_L2 : form->progressBar_R2,
        left ? form->progressBar_L3 : form->progressBar_R3,
    };
    // The limits belong to the lower bar: 90 is still green, 91 yellow, 120 yellow, 121 red. A
    // level of 100 gives segment 1, so the green bar is filled, the red one emptied and the yellow
    // one set to 100.
    const int segment = level <= 90 ? 0 : level <= 120 ? 1 : 2;
    for (int i = 0; i < 3; ++i) {
        if (i < segment)
            setBarValue(bars[i], bars[i]->maximum());
        else if (i > segment)
            setBarValue(bars[i], bars[i]->minimum());
    }
    // The level goes in unshifted, so the bar's own range must cover the levels of its segment.
    setBarValue(bars[segment], level);
}

// All pages share the graph, so its signals don't tell whose curve was changed. This slot and the
// two below pass them to the page of the side in front.
void MainView::EQ_ValueChange(GEQ_Param value)
{
    if (DetailPage *page = pageOf(activeChannel()))
        page->chartValueChanged(value);
}

void MainView::selectChang(int point)
{
    if (DetailPage *page = pageOf(activeChannel()))
        page->chartBandSelected(point);
}

void MainView::EQ_ViewSizeChange()
{
    if (DetailPage *page = pageOf(activeChannel()))
        page->chartSizeChanged();
}

void MainView::on_comboBox_INCH_currentIndexChanged(int index)
{
    // Without the focus the change did not come from the user, for example while the list is being
    // filled.
    if (!form->comboBox_INCH->hasFocus())
        return;
    // Index and channel number are the same in this picker, so one range test covers both; the
    // count guards against a list shorter than the channel range.
    if (index < 0 || index > LastInputSide || index >= form->comboBox_INCH->count())
        return;
    inputChannel = index;
    {
        // Ends with the block, before the meters are shown or hidden, which sends nothing.
        EchoGuard guard(sendEnabled);
        refreshStrip(InputSide);
        bringToFront(InputSide, index);
    }
    updateMeterVisibility();
}

void MainView::on_toolButton_Mute_Input_clicked()
{
    toggleStripSwitch(InputSide, PidMute);
}

void MainView::on_toolButton_PFL_Input_clicked()
{
    toggleStripSwitch(InputSide, PidPfl);
}

void MainView::on_toolButton_Mute_Output_clicked()
{
    toggleStripSwitch(OutputSide, PidMute);
}

void MainView::on_toolButton_PFL_Output_clicked()
{
    toggleStripSwitch(OutputSide, PidPfl);
}

void MainView::on_horizontalSlider_Input_valueChanged(int value)
{
    // The result is not needed: no other channel follows an input fader, unlike the main output
    // below.
    moveFader(InputSide, value);
}

void MainView::on_horizontalSlider_Output_valueChanged(int value)
{
    // Mixed buses follow the main fader in the model; no command for them.
    if (moveFader(OutputSide, value) && outputChannel == Main)
        applyOutputLinks();
}

void MainView::on_comboBox_OUTCH_currentIndexChanged(int index)
{
    if (!form->comboBox_OUTCH->hasFocus())
        return;
    // The last valid entry is LastAux, since Main sits at index 0 rather than at the end.
    if (index < 0 || index > outputPickerIndex(LastAux) || index >= form->comboBox_OUTCH->count())
        return;
    {
        EchoGuard guard(sendEnabled);
        // Reverse of outputPickerIndex: index 1 is FirstSub, index 2 the bus after it.
        outputChannel = index == 0 ? Main : FirstSub + index - 1;
        refreshStrip(OutputSide);
        bringToFront(OutputSide, outputChannel);
        // Needed after the channel change because the new bus may be linked when the old one was
        // not, or the other way round.
        updateMixLabel();
    }
    updateMeterVisibility();
}

// Has two uses. With the input side already in front it asks for the selection window; otherwise
// it brings back the page of the strip's current channel. The channel itself does not change, so
// pickers and meter visibility need no update.
void MainView::on_toolButton_Input_enter_clicked()
{
    if (front.side == InputSide) {
        emit enterSelectWindow();
        return;
    }
    if (inputChannel < 0)
        return;
    EchoGuard guard(sendEnabled);
    refreshStrip(InputSide);
    bringToFront(InputSide, inputChannel);
}

void MainView::on_toolButton_Output_enter_clicked()
{
    // Same rule as for the input button, with the sides swapped.
    if (front.side == OutputSide) {
        emit enterSelectWindow();
        return;
    }
    if (outputChannel < 0)
        return;
    EchoGuard guard(sendEnabled);
    refreshStrip(OutputSide);
    bringToFront(OutputSide, outputChannel);
}

void MainView::on_toolButton_Reset_clicked()
{
    // Takes the channel on show rather than one of the strips, so the reset hits the equaliser the
    // user is looking at.
    const int c = MixerModel::selectedChannel;
    if (isInput(c)) {
        InputChannelRecord &r = MixerModel::input[c];
        resetEqBands(r.eqGain, r.eqFreq, r.eqQ, InputBands);
    } else if (isFx(c)) {
        FxChannelRecord &r = MixerModel::fx[c - FirstFx];
        resetEqBands(r.eqGain, r.eqFreq, r.eqQ, InputBands);
    } else if (isOutput(c)) {
        OutputChannelRecord &r = MixerModel::output[c - FirstSub];
        resetEqBands(r.eqGain, r.eqFreq, r.eqQ, OutputBands);
    }
    // Redraws from the bands just reset; c is the selected channel, so the test in updateChart
    // lets it through.
    updateChart(c);
    sendCommand(CmdEqReset, EqResetChannel);
}

// Copies the stored levels of both strip channels to the meters, and does nothing until both sides
// have a channel. The second meter is fed only where updateMeterVisibility shows it: for inputs
// above LastMono and for Main.
void MainView::UpdateVumeter()
{
    if (inputChannel < 0 || outputChannel < 0)
        return;
    if (isFx(inputChannel)) {
        const FxChannelRecord &r = MixerModel::fx[inputChannel - FirstFx];
        form->vumeter_in_L->setLeftValue(r.meterL);
        form->vumeter_in_R->setLeftValue(r.meterR);
    } else if (isInput(inputChannel)) {
        const InputChannelRecord &r = MixerModel::input[inputChannel];
        form->vumeter_in_L->setLeftValue(r.meterL);
        if (inputChannel > LastMono)
            form->vumeter_in_R->setLeftValue(r.meterR);
    }
    if (isOutput(outputChannel)) {
        const OutputChannelRecord &r = MixerModel::output[outputChannel - FirstSub];
        form->vumeter_out_L->setLeftValue(r.meterL);
        if (outputChannel == Main)
            form->vumeter_out_R->setLeftValue(r.meterR);
    }
}

void MainView::setSynchronized(int param, int channel, int sub)
{
    // The pages go first; the strips always reload the channels they show.
    emit setSynchronized_sign(param, channel, sub);
    // The pages have been served by now; the strips wait until setChannel has given both sides a
    // channel.
    if (inputChannel < 0 || outputChannel < 0)
        return;
    // Covers the strips only, since the signal to the pages was emitted before it. A param other
    // than mute, PFL or fader changes nothing in showStripWord.
    EchoGuard guard(sendEnabled);
    showStripWord(InputSide, param);
    showStripWord(OutputSide, param);
}

void MainView::updateMeterVisibility()
{
    form->vumeter_in_R->setVisible(inputChannel > LastMono);
    // Main is the one output above LastAux, so the buses show a single meter.
    form->vumeter_out_R->setVisible(outputChannel > LastAux);
}

void MainView::setMuteStyle(QToolButton *button, int on)
{
    // Any nonzero word counts as on.
    setStyleSheetIfChanged(button, on != 0 ? MuteOnSheet : OffButtonStyle);
}

void MainView::setPflStyle(QToolButton *button, int on)
{
    setStyleSheetIfChanged(button, on != 0 ? PflOnSheet : OffButtonStyle);
}

void MainView::changeEvent(QEvent *event)
{
    // A language change is fully handled here; other events go on to QWidget.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

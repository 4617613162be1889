/*
 * Runs the detail page of one aux output by turning widget, graph and switch events into calls on
 * an OutputControlSection, which works on the loaded output's record. setChannel has to accept a
 * channel first; until then outputIndex is -1 and the isLoaded checks turn calls away. While
 * widgets are filled from the model or the graph, an EchoGuard clears sendEnabled so that the
 * control slots stay quiet. The graph is handed in from outside, so updateChart redraws only while
 * this output is the selected channel.
 */
#include "pages/AuxOutputView.h"

#include "pages/AuxOutputViewFormNames.h"
#include "pages/EchoGuard.h"
#include "pages/OutputControlSection.h"
#include "pages/OutputPageParts.h"
#include "pages/PageStyles.h"
#include "pages/Ui_AuxOutputView.h"
#include "share/CommandSender.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

#include <QButtonGroup>
#include <QEvent>
#include <QSignalMapper>

namespace {
// Switch button ids; the routing ids have buttons but no function here.
constexpr int SwitchRouteL = 0;
constexpr int SwitchRouteR = 1;
constexpr int SwitchEq = 100;
constexpr int SwitchPhase = 102;
}

AuxOutputView::AuxOutputView(Chartview *graph, QWidget *parent)
    : QWidget(parent), chart(graph), ui(new Ui_AuxOutputView)
{
    ui->setupUi(this);

    OutputControls c;
    c.eq = outputpage::eqControlsOf(ui, AuxOutputViewForm::bandColumns);
    c.phase = ui->toolButton_Phase;
    // Both callbacks read outputIndex when called, not when created, so one section serves AUX1
    // and AUX2 without being rebuilt. Calling the record callback while outputIndex is -1 would
    // index in front of the array.
    controls = std::make_unique<OutputControlSection>(
        chart, c, [this]() -> OutputChannelRecord & { return MixerModel::output[outputIndex]; },
        [this](int type, int a) { send(type, a); });
    // Focus filters on the gain and cut sliders, validators, drop-down lists.
    controls->eq().setUpControls(this, this);

    switchGroup = new QButtonGroup(this);
    switchGroup->addButton(ui->toolButton_to_L, SwitchRouteL);
    switchGroup->addButton(ui->toolButton_to_R, SwitchRouteR);
    switchGroup->addButton(ui->toolButton_eq_sw, SwitchEq);
    switchGroup->addButton(ui->toolButton_Phase, SwitchPhase);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    const outputpage::BandMappers mappers = outputpage::mapBandColumns(this, ui, AuxOutputViewForm::bandColumns);
    gainSliderMapper = mappers.gainSlider;
    gainEditMapper = mappers.gainEdit;
    freqEditMapper = mappers.freqEdit;
    qSpinMapper = mappers.qSpin;

    createCopyMenu();
    outputIndex = -1;
    // No routing and no copy for the aux outputs.
    ui->toolButton_to_L->hide();
    ui->toolButton_to_R->hide();
    pagestyle::fitPageScrollBar(ui->scrollArea);
    ui->toolButton_Copy->hide();
}

AuxOutputView::~AuxOutputView()
{
    // ui only names the widgets, which go with the page as its children. controls is destroyed
    // after this body, so its clean-up must not reach through ui.
    delete ui;
}

int AuxOutputView::channel() const
{
    // Record 8 gives channel 32 + 8 = 40 and record 9 gives 41, the reverse of the subtraction in
    // setChannel.
    return MixerChannel::FirstSub + outputIndex;
}

void AuxOutputView::send(int type, int a)
{
    // Does not look at sendEnabled: the guard silences the slots, while a command the section
    // issues itself still goes out.
    emitCommand(this, &AuxOutputView::CommunicationWrite, type, channel(), a, -1);
}

bool AuxOutputView::isShownChannel() const
{
    return isLoaded() && MixerModel::selectedChannel == channel();
}

// ---- page interface ----------------------------------------------------------------

void AuxOutputView::setChannel(int ch)
{
    // A refused channel leaves the page as it was.
    if (ch != MixerChannel::FirstAux && ch != MixerChannel::LastAux)
        return;
    {
        // Leaving the scope sets the flag to true whatever it was before. A function holding a
        // guard must therefore not call one that takes its own, or the rest of the outer load
        // could send.
        EchoGuard guard(sendEnabled);
        // A focused slider or an unfinished edit loses its focus unsent.
        setFocus();
        // Set before the loaders run, because the title, the record callback and channel() derive
        // from it. Channel 41 gives 41 - 32 = 9.
        outputIndex = ch - MixerChannel::FirstSub;
        chart->setCutSelectable(true);
        updateMixLabel();
        controls->eq().loadChannel();
        updateSwitch(SwitchEq);
        updateSwitch(SwitchPhase);
        // Also clears the graph's selection.
        chart->setDrawEnabled(true);
    }
    // The page sends from its first accepted load on.
    sendEnabled = true;
}

void AuxOutputView::updateMixLabel()
{
    if (!isLoaded())
        return;
    outputpage::showMixTitle(ui->label_title, labelText("辅助输出%1").arg(outputIndex - FirstIndex + 1),
                             MixerModel::outputLinked[outputIndex] != 0);
}

void AuxOutputView::updateChart()
{
    if (!isShownChannel())
        return;
    EchoGuard guard(sendEnabled);
    controls->eq().reloadBands();
}

void AuxOutputView::chartSizeChanged()
{
    if (!isLoaded())
        return;
    EchoGuard guard(sendEnabled);
    controls->eq().showCutFrequencies();
}

void AuxOutputView::chartBandSelected(int point)
{
    if (isLoaded())
        controls->eq().focusBand(point);
}

void AuxOutputView::chartValueChanged(GEQ_Param value)
{
    if (!isLoaded())
        return;
    EchoGuard guard(sendEnabled);
    controls->eq().applyChartValue(value);
}

bool AuxOutputView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && isLoaded() && controls) {
        // A negative result means the widget stands for no point of the graph, so the selection
        // stays as it is.
        const int point = controls->eq().focusPoint(watched);
        if (point >= 0)
            controls->eq().selectPoint(point);
    }
    // False lets the widget itself still receive the event and take the focus.
    return false;
}

// ---- equaliser and filter controls ---------------------------------------------------

void AuxOutputView::all_Slider_DB_slot(int num)
{
    // The slot gets only the column index, so the slider's value is fetched here through the
    // table; the range check keeps num inside it.
    if (mayAct() && num >= 0 && num < OutputBandCount)
        controls->eq().gainSliderMoved(num, (ui->*AuxOutputViewForm::bandColumns[num].gainSlider)->value());
}

void AuxOutputView::all_LineEdit_DB_slot(int num)
{
    if (mayAct())
        controls->eq().gainEditFinished(num);
}

void AuxOutputView::all_LineEdit_Freq_slot(int num)
{
    if (mayAct())
        controls->eq().freqEditFinished(num);
}

void AuxOutputView::all_DoubleSpinBox_Q_slot(int num)
{
    if (mayAct())
        controls->eq().qEditFinished(num);
}

void AuxOutputView::on_comboBox_L_currentIndexChanged(int index)
{
    // Cut 0 belongs to the L controls and cut 1 to the H controls, for the type lists as for the
    // sliders. Filling a list from the model can fire this signal too, hence the mayAct check.
    if (mayAct())
        controls->eq().cutTypeChosen(0, index);
}

void AuxOutputView::on_comboBox_H_currentIndexChanged(int index)
{
    if (mayAct())
        controls->eq().cutTypeChosen(1, index);
}

void AuxOutputView::on_horizontalSlider_LCut_valueChanged(int value)
{
    if (mayAct())
        controls->eq().cutSliderMoved(0, value);
}

void AuxOutputView::on_horizontalSlider_HCut_valueChanged(int value)
{
    if (mayAct())
        controls->eq().cutSliderMoved(1, value);
}

// ---- switches ---------------------------------------------------------------------

// Only clicks reach it, so it does not consult the echo guard. The routing
// words of the aux outputs belong to the overview page.
void AuxOutputView::allButtonSlot_SW(int num)
{
    if (!isLoaded() || (num != SwitchEq && num != SwitchPhase))
        return;
    // Toggle first, display second, so that the button is drawn from the new state.
    controls->toggleSwitch(num == SwitchEq ? OutputSwitch::Eq : OutputSwitch::Phase);
    updateSwitch(num);
}

void AuxOutputView::updateSwitch(int id)
{
    if (!isLoaded())
        return;
    if (id == SwitchEq)
        controls->showSwitch(OutputSwitch::Eq);
    else if (id == SwitchPhase)
        controls->showSwitch(OutputSwitch::Phase);
}

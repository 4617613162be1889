#include "pages/output/group/OutputView.h"

#include "pages/output/OutputPageSetUp.h"
#include "pages/output/group/OutputViewFormNames.h"
#include "pages/shared/PageStyles.h"
#include "pages/output/group/Ui_OutputView.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

#include <QAction>

namespace {
using Ui = Ui_OutputView;
using namespace outputview;

// The page's switches, in the order they are filed: routing to the main L
// and R buses lights its button and keeps the form's text.
constexpr auto switchRows = switchrows::table(
    SwitchRowOf<Ui>{SwitchRouteL, &Ui::toolButton_to_L, field<&Record::routeL>(), CmdRouteL, Sub(0), PidRouteMain,
                    pagestyle::lampLook},
    SwitchRowOf<Ui>{SwitchRouteR, &Ui::toolButton_to_R, field<&Record::routeR>(), CmdRouteR, Sub(1), PidRouteMain,
                    pagestyle::lampLook},
    eqRow<Ui>(), compRow<Ui>(), phaseRow<Ui>());

void writeFreqShift(QLabel *l, int v) { l->setText(freqShiftText(v)); }

// The value sliders, in the order a load shows them. The group's one delay
// is the left delay word; the hidden right-hand row keeps the second word
// current, and so does the frequency-shift row, never shown.
constexpr auto valueRows = controlrows::table(
    delayRows<Ui>(&Ui::horizontalSlider_Delay, &Ui::label_Delay, &Ui::horizontalSlider_Delay_R, &Ui::label_Delay_R),
    ValueRowOf<Ui>{&Ui::horizontalSlider_MF, field<&Record::freqShift>(), CmdFreqShift, NoSub, &Ui::label_MF,
                   writeFreqShift, EchoFreqShift},
    compressorRows<Ui>());
}

OutputView::OutputView(Chartview *graph, QWidget *parent)
    : CompressorOutputPage(graph, parent, {MixerChannel::FirstSub, MixerChannel::LastSub}), ui(new Ui_OutputView)
{
    ui->setupUi(this);

    EqControls eq = outputpage::eqControlsOf(ui, OutputViewForm::bandColumns);
    // A high-cut echo moves the handle to its slider's position first.
    eq.highCutEchoFollowsSlider = true;
    setUp(ui, eq, switchRows, valueRows);

    createCopyMenu();
    // The frequency-shift row is kept current but never shown.
    ui->label_T_MF->hide();
    ui->label_MF->hide();
    ui->horizontalSlider_MF->hide();
    pagestyle::fitPageScrollBar(ui->scrollArea);
}

OutputView::~OutputView()
{
    delete ui;
}

void OutputView::showChannel(int ch)
{
    if (loaded())
        copyActions[index()]->setEnabled(true);
    loadOutput(ch, [this] {
        ui->horizontalSlider_Delay_R->hide();
        ui->label_Delay_R->hide();
        ui->label_T_DELAY_R->hide();
        // A group is never offered as the target of its own copy.
        copyActions[index()]->setEnabled(false);
        updateMixLabel();
    });
}

void OutputView::updateMixLabel()
{
    if (!loaded())
        return;
    outputpage::showMixTitle(ui->label_title, labelText("编组输出%1").arg(index() + 1),
                             MixerModel::outputLinked[index()] != 0);
    ui->label_T_DELAY->setText(labelText("延时："));
}

// Delay and frequency shift: entries into their rows.
void OutputView::on_horizontalSlider_Delay_valueChanged(int value)
{
    enterValue(ui->horizontalSlider_Delay, value);
}

void OutputView::on_horizontalSlider_Delay_R_valueChanged(int value)
{
    enterValue(ui->horizontalSlider_Delay_R, value);
}

void OutputView::on_horizontalSlider_MF_valueChanged(int value)
{
    enterValue(ui->horizontalSlider_MF, value);
}

#include "pages/output/main/MainOutputView.h"

#include "pages/output/main/MainOutputViewFormNames.h"
#include "pages/output/OutputPageSetUp.h"
#include "pages/shared/PageStyles.h"
#include "pages/output/main/Ui_MainOutputView.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

namespace {
using Ui = Ui_MainOutputView;
using namespace outputview;

// The page's switches, in the order they are filed.
constexpr SwitchRowOf<Ui> switchRows[] = {eqSwitchRow<Ui>, compSwitchRow<Ui>, phaseSwitchRow<Ui>};
}

MainOutputView::MainOutputView(Chartview *graph, QWidget *parent)
    : CompressorOutputPage(graph, parent, {MixerChannel::Main, MixerChannel::Main}), ui(new Ui_MainOutputView)
{
    ui->setupUi(this);

    OutputControls c;
    outputpage::addCompressorControls(c, ui);
    c.delay[0] = {ui->horizontalSlider_Delay_L, ui->label_Delay_L};
    c.delay[1] = {ui->horizontalSlider_Delay_R, ui->label_Delay_R};
    c.balance = {ui->horizontalSlider_Pan, ui->label_PAN};
    setUp(ui, outputpage::withBandColumns(ui, MainOutputViewForm::bandColumns, c), switchRows);

    pagestyle::fitPageScrollBar(ui->scrollArea);
}

MainOutputView::~MainOutputView()
{
    delete ui;
}

void MainOutputView::showChannel(int ch)
{
    loadOutput(ch, [this] { ui->label_title->setText(labelText("主通道")); });
}

// Balance and delays: entries into their rows.
void MainOutputView::on_horizontalSlider_Pan_valueChanged(int value)
{
    enterBalance(value);
}

void MainOutputView::on_horizontalSlider_Delay_L_valueChanged(int value)
{
    enterDelay(0, value);
}

void MainOutputView::on_horizontalSlider_Delay_R_valueChanged(int value)
{
    enterDelay(1, value);
}

void MainOutputView::setSynchronized(int param, int ch)
{
    followEcho(param, ch, 0);
}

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
constexpr auto switchRows = switchrows::table(eqRow<Ui>(), compRow<Ui>(), phaseRow<Ui>());
}

MainOutputView::MainOutputView(Chartview *graph, QWidget *parent)
    : CompressorOutputPage(graph, parent, {MixerChannel::Main, MixerChannel::Main}), ui(new Ui_MainOutputView)
{
    ui->setupUi(this);

    // The value sliders, in the order a load shows them.
    const QVector<OutputValue> values{{ui->horizontalSlider_Pan, ui->label_PAN, &balanceRow},
                                      {ui->horizontalSlider_Delay_L, ui->label_Delay_L, &delayRows[0]},
                                      {ui->horizontalSlider_Delay_R, ui->label_Delay_R, &delayRows[1]}};
    setUp(ui, outputpage::eqControlsOf(ui, MainOutputViewForm::bandColumns), switchRows,
          values + outputpage::compressorValues(ui));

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
    enterValue(balanceRow, value);
}

void MainOutputView::on_horizontalSlider_Delay_L_valueChanged(int value)
{
    enterValue(delayRows[0], value);
}

void MainOutputView::on_horizontalSlider_Delay_R_valueChanged(int value)
{
    enterValue(delayRows[1], value);
}

void MainOutputView::setSynchronized(int param, int ch)
{
    followEcho(param, ch, 0);
}

/*
 * Ties the main output's form to the shared output page code through two tables, one for switches
 * and one for value sliders. The constructor builds the widgets and hands them to the base with
 * these tables. After that the slider slots pass each change to enterValue, and a load goes
 * through loadOutput.
 */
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

// The value sliders, in the order a load shows them.
constexpr auto valueRows = controlrows::table(
    ValueRowOf<Ui>{&Ui::horizontalSlider_Pan, field<&Record::balance>(), CmdPan, NoSub, &Ui::label_PAN,
                   labelwriters::writePan, PidPan},
    delayRows<Ui>(&Ui::horizontalSlider_Delay_L, &Ui::label_Delay_L, &Ui::horizontalSlider_Delay_R,
                  &Ui::label_Delay_R),
    compressorRows<Ui>());
}

// First and last channel of the range are both Main, so this page serves a single channel.
MainOutputView::MainOutputView(Chartview *graph, QWidget *parent)
    : CompressorOutputPage(graph, parent, {MixerChannel::Main, MixerChannel::Main}), ui(new Ui_MainOutputView)
{
    ui->setupUi(this);

    // Must follow setupUi, which fills the record's pointers that the controls and tables are
    // resolved through.
    setUp(ui, outputpage::eqControlsOf(ui, MainOutputViewForm::bandColumns), switchRows, valueRows);

    pagestyle::fitPageScrollBar(ui->scrollArea);
}

MainOutputView::~MainOutputView()
{
    // Frees the record of pointers; the widgets are children of the page and go with it.
    delete ui;
}

void MainOutputView::showChannel(int ch)
{
    loadOutput(ch, [this] { ui->label_title->setText(labelText("主通道")); });
}

// Balance and delays: entries into their rows.
void MainOutputView::on_horizontalSlider_Pan_valueChanged(int value)
{
    // The slider passed here is the one valueRows names for the balance, the row that carries
    // CmdPan.
    enterValue(ui->horizontalSlider_Pan, value);
}

void MainOutputView::on_horizontalSlider_Delay_L_valueChanged(int value)
{
    enterValue(ui->horizontalSlider_Delay_L, value);
}

void MainOutputView::on_horizontalSlider_Delay_R_valueChanged(int value)
{
    enterValue(ui->horizontalSlider_Delay_R, value);
}

void MainOutputView::setSynchronized(int param, int ch)
{
    followEcho(param, ch, 0);
}

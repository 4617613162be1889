#include "pages/output/main/MainOutputView.h"

#include "pages/output/main/MainOutputViewFormNames.h"
#include "pages/output/OutputPageParts.h"
#include "pages/shared/PageStyles.h"
#include "pages/output/main/Ui_MainOutputView.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

#include <QEvent>

namespace {
constexpr int MainIndex = MixerChannel::Main - MixerChannel::FirstSub;
}

MainOutputView::MainOutputView(Chartview *graph, QWidget *parent)
    : QWidget(parent), ui(new Ui_MainOutputView), core(graph, MainIndex, 1)
{
    ui->setupUi(this);

    OutputControls c;
    outputpage::addCompressorControls(c, ui);
    c.delay[0] = {ui->horizontalSlider_Delay_L, ui->label_Delay_L};
    c.delay[1] = {ui->horizontalSlider_Delay_R, ui->label_Delay_R};
    c.balance = {ui->horizontalSlider_Pan, ui->label_PAN};
    outputpage::setUpPage(core, this, ui, MainOutputViewForm::bandColumns, c);

    pagestyle::fitPageScrollBar(ui->scrollArea);
}

MainOutputView::~MainOutputView()
{
    delete ui;
}

void MainOutputView::setChannel(int ch)
{
    // A refused channel leaves the page as it was.
    if (ch != MixerChannel::Main)
        return;
    core.load(this, MainIndex, [this] { ui->label_title->setText(labelText("主通道")); });
}

K47M_OUTPUT_PAGE_FORWARDERS(MainOutputView)
K47M_OUTPUT_PAGE_COMPRESSOR_SLOTS(MainOutputView)

// Balance and delays: only while their slider holds the focus.
void MainOutputView::on_horizontalSlider_Pan_valueChanged(int value)
{
    core.balanceMoved(value);
}

void MainOutputView::on_horizontalSlider_Delay_L_valueChanged(int value)
{
    core.delayMoved(0, value);
}

void MainOutputView::on_horizontalSlider_Delay_R_valueChanged(int value)
{
    core.delayMoved(1, value);
}

void MainOutputView::allButtonSlot_SW(int id)
{
    core.switchClicked(id);
}

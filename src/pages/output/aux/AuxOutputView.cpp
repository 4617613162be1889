#include "pages/output/aux/AuxOutputView.h"

#include "pages/output/aux/AuxOutputViewFormNames.h"
#include "pages/output/OutputPageParts.h"
#include "pages/shared/PageStyles.h"
#include "pages/output/aux/Ui_AuxOutputView.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

#include <QEvent>

AuxOutputView::AuxOutputView(Chartview *graph, QWidget *parent)
    : QWidget(parent), ui(new Ui_AuxOutputView), core(graph, FirstIndex, AuxCount)
{
    ui->setupUi(this);

    OutputControls c;
    c.phase = ui->toolButton_Phase;
    // The routing buttons are filed in the group but have no function here:
    // the routing words of the aux outputs belong to the overview page.
    outputpage::setUpPage(core, this, ui, AuxOutputViewForm::bandColumns, c,
                          {{ui->toolButton_to_L, OutputPageCore::SwitchRouteL},
                           {ui->toolButton_to_R, OutputPageCore::SwitchRouteR}});

    createCopyMenu();
    // No routing and no copy for the aux outputs.
    ui->toolButton_to_L->hide();
    ui->toolButton_to_R->hide();
    pagestyle::fitPageScrollBar(ui->scrollArea);
    ui->toolButton_Copy->hide();
}

AuxOutputView::~AuxOutputView()
{
    delete ui;
}

void AuxOutputView::setChannel(int ch)
{
    // A refused channel leaves the page as it was.
    if (ch != MixerChannel::FirstAux && ch != MixerChannel::LastAux)
        return;
    core.load(this, ch - MixerChannel::FirstSub, [this] { updateMixLabel(); });
}

void AuxOutputView::updateMixLabel()
{
    if (!core.isLoaded())
        return;
    outputpage::showMixTitle(ui->label_title, labelText("辅助输出%1").arg(core.index() - FirstIndex + 1),
                             MixerModel::outputLinked[core.index()] != 0);
}

K47M_OUTPUT_PAGE_FORWARDERS(AuxOutputView)

// Only the equaliser and phase switches act here.
void AuxOutputView::allButtonSlot_SW(int num)
{
    core.switchClicked(num);
}

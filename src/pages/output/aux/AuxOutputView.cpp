#include "pages/output/aux/AuxOutputView.h"

#include "pages/output/aux/AuxOutputViewFormNames.h"
#include "pages/output/OutputPageSetUp.h"
#include "pages/shared/PageStyles.h"
#include "pages/output/aux/Ui_AuxOutputView.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"

namespace {
using Ui = Ui_AuxOutputView;
using namespace outputview;

// The page's switches, in the order they are filed. The routing buttons are
// filed but hidden and have no function here: the routing words of the aux
// outputs belong to the overview page.
constexpr SwitchTrait hiddenRoute = SwitchTrait::Inert | SwitchTrait::Hidden;
constexpr auto switchRows = switchrows::table(
    SwitchRowOf<Ui>{SwitchRouteL, &Ui::toolButton_to_L, NoWord, CmdSystem, NoSub, NoEcho, NoLook, hiddenRoute},
    SwitchRowOf<Ui>{SwitchRouteR, &Ui::toolButton_to_R, NoWord, CmdSystem, NoSub, NoEcho, NoLook, hiddenRoute},
    eqRow<Ui>(), phaseRow<Ui>());

// The page has no value sliders.
constexpr std::array<ValueRowOf<Ui>, 0> valueRows{};
}

AuxOutputView::AuxOutputView(Chartview *graph, QWidget *parent)
    : OutputPageCore(graph, parent, {MixerChannel::FirstAux, MixerChannel::LastAux}), ui(new Ui_AuxOutputView)
{
    ui->setupUi(this);

    setUp(ui, outputpage::eqControlsOf(ui, AuxOutputViewForm::bandColumns), switchRows, valueRows);

    createCopyMenu();
    // No copy for the aux outputs.
    pagestyle::fitPageScrollBar(ui->scrollArea);
    ui->toolButton_Copy->hide();
}

AuxOutputView::~AuxOutputView()
{
    delete ui;
}

void AuxOutputView::showChannel(int ch)
{
    loadOutput(ch, [this] { updateMixLabel(); });
}

void AuxOutputView::updateMixLabel()
{
    if (!loaded())
        return;
    outputpage::showMixTitle(ui->label_title, labelText("辅助输出%1").arg(channel - MixerChannel::FirstAux + 1),
                             MixerModel::outputLinked[index()] != 0);
}

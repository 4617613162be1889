#include "pages/input/mono/InputView.h"

#include "pages/input/mono/InputViewTables.h"
#include "pages/input/mono/Ui_InputView.h"
#include "pages/shared/PageStyles.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>

using namespace inputview;

namespace {
using Ui = Ui_InputView;

// The page's switches, in the order a load shows them: the aux sends with
// the strip, then the buttons in the order they are filed. The group
// routing follows only this channel's own echoes.
constexpr auto switchRows = switchrows::table(auxSendRows<Ui>(), routeRows<Ui>(SwitchTrait::OwnChannel), eqRow<Ui>(),
                                              compRow<Ui>(), prePostRows<Ui>(), shapeRows<Ui>(), phantomRow<Ui>(),
                                              gateRow<Ui>());
}

InputView::InputView(Chartview *graph, QWidget *parent)
    : InputEqPage(graph, parent, {MixerChannel::FirstMono, MixerChannel::LastMono}), ui(new Ui_InputView)
{
    ui->setupUi(this);

    setUpInputEq(inputeq::controlsOf(ui));
    setUpInputValues(ui, valueRows);
    setUpInputSwitches(ui, switchRows);

    createCopyMenu();
    pagestyle::fitPageScrollBar(ui->scrollArea);
}

InputView::~InputView()
{
    delete ui;
}

// ---- page interface ----------------------------------------------------------------

void InputView::showChannel(int ch)
{
    // The channel left is a copy target again.
    if (channel >= 0 && channel < MonoCount && copyActions[channel])
        copyActions[channel]->setEnabled(true);
    load(ch, [this] { showTitle(); }, [this] {
        loadRows();
        if (channel < MonoCount && copyActions[channel])
            copyActions[channel]->setEnabled(false);
    });
}

// ---- switches and echoes ----------------------------------------------------------------

void InputView::clickSwitch(int id)
{
    if (id == SwitchPhantom
        && QMessageBox::question(this, InputView::tr(""), QLabel::tr("正在操作48V？"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes)
        return;
    InputEqPage::clickSwitch(id);
}

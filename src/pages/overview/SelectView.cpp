#include "pages/overview/SelectView.h"

#include <QButtonGroup>
#include <QMessageBox>
#include <QScrollBar>

#include "pages/shared/EchoGuard.h"
#include "pages/shared/PageStyles.h"
#include "pages/overview/SelectViewRows.h"
#include "pages/overview/SelectViewStyles.h"
#include "pages/overview/Ui_SelectView.h"
#include "share/CommandSender.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "share/ModelUtils.h"
#include "share/Codecs.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/helpers/StyleSheetSetter.h"

namespace {
// Strip order of the groups: the row, the main output, then the buses.
QVector<int> stripOrder()
{
    QVector<int> order;
    for (int channel = 0; channel <= MixerChannel::LastFx; ++channel)
        order << channel;
    order << MixerChannel::Main;
    for (int channel = MixerChannel::FirstSub; channel <= MixerChannel::LastAux; ++channel)
        order << channel;
    return order;
}

// A slot that takes the channel of the strip whose control acted.
using ChannelSlot = void (SelectView::*)(int);
// The strips' sliders by family, each with the slot a move reaches.
struct SliderRow
{
    MSlider *SelectViewStrip::*widget;
    ChannelSlot slot;
};
} // namespace

SelectView::SelectView(QWidget *parent)
    : QWidget(parent), ui(new Ui_SelectView)
{
    ui->setupUi(this);
    const QVector<int> order = stripOrder();

    // A control reaches its family's slot with the strip's channel: a
    // group's button by its id, a slider or routing button by its row while
    // the page may send. The slots test that gate themselves too, for the
    // groups and for callers by name.
    const auto toSlot = [this](ChannelSlot slot, int channel) {
        return [this, slot, channel] { (this->*slot)(channel); };
    };
    enterGroup = new QButtonGroup(this);
    muteGroup = new QButtonGroup(this);
    pflGroup = new QButtonGroup(this);
    for (int channel : order) {
        const SelectViewStrip &s = ui->strip(channel);
        enterGroup->addButton(s.enter, channel);
        muteGroup->addButton(s.mute, channel);
        pflGroup->addButton(s.pfl, channel);
    }
    connect(enterGroup, &QButtonGroup::idClicked, this, &SelectView::all_Button_enter_slot);
    connect(muteGroup, &QButtonGroup::idClicked, this, &SelectView::all_Button_mute_slot);
    connect(pflGroup, &QButtonGroup::idClicked, this, &SelectView::all_Button_PFL_slot);
    phantomGroup = new QButtonGroup(this);
    for (int channel = 0; channel <= MixerChannel::LastMono; ++channel)
        phantomGroup->addButton(ui->strip(channel).phantom, channel);
    connect(phantomGroup, &QButtonGroup::idClicked, this, &SelectView::all_Button_48V_slot);

    static const SliderRow sliderRows[] = {
        {&SelectViewStrip::fader, &SelectView::all_Slider_Fader_slot},
        {&SelectViewStrip::pan, &SelectView::all_Slider_PAN_slot},
    };
    for (const SliderRow &row : sliderRows) {
        for (int channel : order) {
            if (MSlider *slider = ui->strip(channel).*row.widget)
                controlrows::connectControl(this, slider, sendEnabled, toSlot(row.slot, channel));
        }
    }
    // By target: 0 L, 1 R, 2-9 SUB1-SUB8.
    static const ChannelSlot routeSlots[10] = {
        &SelectView::all_Button_send_L_slot,    &SelectView::all_Button_send_R_slot,
        &SelectView::all_Button_send_SUB1_slot, &SelectView::all_Button_send_SUB2_slot,
        &SelectView::all_Button_send_SUB3_slot, &SelectView::all_Button_send_SUB4_slot,
        &SelectView::all_Button_send_SUB5_slot, &SelectView::all_Button_send_SUB6_slot,
        &SelectView::all_Button_send_SUB7_slot, &SelectView::all_Button_send_SUB8_slot};
    for (int target = 0; target < 10; ++target) {
        for (int channel : order) {
            if (QToolButton *button = routeButton(target, channel))
                controlrows::connectControl(this, button, sendEnabled, toSlot(routeSlots[target], channel));
        }
    }

    busSelectGroup = new QButtonGroup(this);
    for (int index = 0; index < 10; ++index)
        busSelectGroup->addButton(ui->selectorButtons[index + 1], index);
    busSelectGroup->addButton(ui->selectorButtons[0], 10);
    connect(busSelectGroup, &QButtonGroup::idClicked, this, &SelectView::all_Button_allOut_slot);

    pagestyle::fitPageScrollBar(ui->scrollArea);
    ui->scrollArea_send->verticalScrollBar()->setStyleSheet(overviewstyle::selectorScrollBar);
    // The aux buses are not routed from this page.
    for (int channel = MixerChannel::FirstAux; channel <= MixerChannel::LastAux; ++channel)
        ui->strip(channel).routeFrame->hide();
}

SelectView::~SelectView()
{
    delete ui;
}

void SelectView::send(int type, int channel, int a, int b)
{
    emitCommand(this, &SelectView::CommunicationWrite, type, channel, a, b);
}

int *SelectView::muteWord(int channel)
{
    return overviewrows::mute.word.of(channel);
}

int *SelectView::pflWord(int channel)
{
    return overviewrows::pfl.word.of(channel);
}

int *SelectView::faderWord(int channel)
{
    return overviewrows::fader.of(channel);
}

void SelectView::toggleSwitch(const overviewrows::SwitchRow &row, QToolButton *button, int channel)
{
    int *word = row.word.of(channel);
    if (!sendEnabled || !button || !word)
        return;
    *word = toggled(*word);
    showSwitch(row, button, *word);
    send(row.type, channel, row.sub);
}

void SelectView::showSwitch(const overviewrows::SwitchRow &row, QToolButton *button, int state)
{
    setStyleSheetIfChanged(button, state ? *row.on : *row.off);
}

void SelectView::all_Button_enter_slot(int num)
{
    emit enterInterface(num);
}

void SelectView::all_Button_mute_slot(int num)
{
    toggleSwitch(overviewrows::mute, muteButton(num), num);
}

void SelectView::all_Button_PFL_slot(int num)
{
    toggleSwitch(overviewrows::pfl, pflButton(num), num);
}

void SelectView::all_Button_48V_slot(int num)
{
    if (!sendEnabled || num < 0 || num > MixerChannel::LastMono)
        return;
    const auto answer = QMessageBox::question(this, QString(), labelText("正在操作48V？"),
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        toggleSwitch(overviewrows::phantom, button48V(num), num);
}

void SelectView::all_Slider_Fader_slot(int num)
{
    if (!sendEnabled || !faderWord(num))
        return;
    applyFader(num);
    send(CmdFader, num);
}

void SelectView::applyFader(int channel)
{
    int *fader = faderWord(channel);
    if (!fader)
        return;
    const SelectViewStrip &s = ui->strip(channel);
    *fader = s.fader->value();
    setFaderLevelText(s.faderText, *fader);
    // Mixed buses follow in the model only; their strips show it when next loaded.
    if (channel == MixerChannel::Main)
        applyOutputLinks();
}

void SelectView::all_Slider_PAN_slot(int num)
{
    int *word = overviewrows::pan.of(num);
    if (!sendEnabled || !word || !ui->strip(num).pan)
        return;
    const SelectViewStrip &s = ui->strip(num);
    *word = s.pan->value();
    s.panText->setText(panText(*word));
    send(CmdPan, num);
}

void SelectView::sendRoute(int target, int num)
{
    toggleSwitch(overviewrows::route[target], routeButton(target, num), num);
}

void SelectView::all_Button_send_L_slot(int num) { sendRoute(0, num); }
void SelectView::all_Button_send_R_slot(int num) { sendRoute(1, num); }
void SelectView::all_Button_send_SUB1_slot(int num) { sendRoute(2, num); }
void SelectView::all_Button_send_SUB2_slot(int num) { sendRoute(3, num); }
void SelectView::all_Button_send_SUB3_slot(int num) { sendRoute(4, num); }
void SelectView::all_Button_send_SUB4_slot(int num) { sendRoute(5, num); }
void SelectView::all_Button_send_SUB5_slot(int num) { sendRoute(6, num); }
void SelectView::all_Button_send_SUB6_slot(int num) { sendRoute(7, num); }
void SelectView::all_Button_send_SUB7_slot(int num) { sendRoute(8, num); }
void SelectView::all_Button_send_SUB8_slot(int num) { sendRoute(9, num); }

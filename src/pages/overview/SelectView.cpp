#include "pages/overview/SelectView.h"

#include <QButtonGroup>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalMapper>

#include "pages/shared/EchoGuard.h"
#include "pages/shared/PageStyles.h"
#include "pages/overview/SelectViewStyles.h"
#include "pages/overview/Ui_SelectView.h"
#include "share/CommandSender.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "share/ModelUtils.h"
#include "widgets/helpers/LabelSetters.h"
#include "share/Codecs.h"

namespace {
// Strip order of the groups: the row, the main output, then the buses.
QVector<int> stripOrder()
{
    QVector<int> order;
    for (int channel = 0; channel < 32; ++channel)
        order << channel;
    order << MixerChannel::Main;
    for (int channel = MixerChannel::FirstSub; channel <= MixerChannel::LastAux; ++channel)
        order << channel;
    return order;
}

// Any stored value other than 0 counts as on.
int toggled(int value)
{
    return value == 0 ? SwitchOn : SwitchOff;
}

template <class Slot>
void connectGroup(QButtonGroup *group, SelectView *page, Slot slot)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    QObject::connect(group, &QButtonGroup::idClicked, page, slot);
#else
    QObject::connect(group, QOverload<int>::of(&QButtonGroup::buttonClicked), page, slot);
#endif
}
} // namespace

SelectView::SelectView(QWidget *parent)
    : QWidget(parent), ui(new Ui_SelectView)
{
    ui->setupUi(this);
    const QVector<int> order = stripOrder();

    enterGroup = new QButtonGroup(this);
    muteGroup = new QButtonGroup(this);
    pflGroup = new QButtonGroup(this);
    for (int channel : order) {
        const SelectViewStrip &s = ui->strip(channel);
        enterGroup->addButton(s.enter, channel);
        muteGroup->addButton(s.mute, channel);
        pflGroup->addButton(s.pfl, channel);
    }
    connectGroup(enterGroup, this, &SelectView::all_Button_enter_slot);
    connectGroup(muteGroup, this, &SelectView::all_Button_mute_slot);
    connectGroup(pflGroup, this, &SelectView::all_Button_PFL_slot);
    phantomGroup = new QButtonGroup(this);
    for (int channel = 0; channel <= MixerChannel::LastMono; ++channel)
        phantomGroup->addButton(ui->strip(channel).phantom, channel);
    connectGroup(phantomGroup, this, &SelectView::all_Button_48V_slot);

    faderMapper = new QSignalMapper(this);
    panMapper = new QSignalMapper(this);
    for (int channel : order) {
        const SelectViewStrip &s = ui->strip(channel);
        addSliderMapping(s.fader, faderMapper, channel);
        if (s.pan)
            addSliderMapping(s.pan, panMapper, channel);
    }
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    connect(faderMapper, &QSignalMapper::mappedInt, this, &SelectView::all_Slider_Fader_slot);
    connect(panMapper, &QSignalMapper::mappedInt, this, &SelectView::all_Slider_PAN_slot);
#else
    connect(faderMapper, QOverload<int>::of(&QSignalMapper::mapped), this,
            &SelectView::all_Slider_Fader_slot);
    connect(panMapper, QOverload<int>::of(&QSignalMapper::mapped), this,
            &SelectView::all_Slider_PAN_slot);
#endif

    using RouteSlot = void (SelectView::*)(int);
    static const RouteSlot routeSlots[10] = {
        &SelectView::all_Button_send_L_slot,    &SelectView::all_Button_send_R_slot,
        &SelectView::all_Button_send_SUB1_slot, &SelectView::all_Button_send_SUB2_slot,
        &SelectView::all_Button_send_SUB3_slot, &SelectView::all_Button_send_SUB4_slot,
        &SelectView::all_Button_send_SUB5_slot, &SelectView::all_Button_send_SUB6_slot,
        &SelectView::all_Button_send_SUB7_slot, &SelectView::all_Button_send_SUB8_slot};
    for (int target = 0; target < 10; ++target) {
        auto *group = new QButtonGroup(this);
        for (int channel : order) {
            if (QToolButton *button = routeButton(target, channel))
                group->addButton(button, channel);
        }
        connectGroup(group, this, routeSlots[target]);
        if (target == 0)
            routeLGroup = group;
        else
            routeGroup = group;
    }

    busSelectGroup = new QButtonGroup(this);
    for (int index = 0; index < 10; ++index)
        busSelectGroup->addButton(ui->selectorButtons[index + 1], index);
    busSelectGroup->addButton(ui->selectorButtons[0], 10);
    connectGroup(busSelectGroup, this, &SelectView::all_Button_allOut_slot);

    pagestyle::fitPageScrollBar(ui->scrollArea);
    ui->scrollArea_send->verticalScrollBar()->setStyleSheet(overviewstyle::selectorScrollBar);
    // The aux buses are not routed from this page.
    ui->strip(40).routeFrame->hide();
    ui->strip(41).routeFrame->hide();
}

SelectView::~SelectView()
{
    delete ui;
}

void SelectView::send(int type, int channel, int a, int b)
{
    emitCommand(this, &SelectView::CommunicationWrite, type, channel, a, b);
}

namespace {
// The word of a channel's own record: input, effect or output.
int *channelWord(int channel, int InputChannelRecord::*in, int FxChannelRecord::*effect,
                 int OutputChannelRecord::*out)
{
    if (MixerChannel::isInput(channel))
        return &(MixerModel::input[channel].*in);
    if (MixerChannel::isFx(channel))
        return &(MixerModel::fx[channel - MixerChannel::FirstFx].*effect);
    if (MixerChannel::isOutput(channel))
        return &(MixerModel::output[channel - MixerChannel::FirstSub].*out);
    return nullptr;
}
} // namespace

int *SelectView::muteWord(int channel)
{
    return channelWord(channel, &InputChannelRecord::mute, &FxChannelRecord::mute,
                       &OutputChannelRecord::mute);
}

int *SelectView::pflWord(int channel)
{
    return channelWord(channel, &InputChannelRecord::pfl, &FxChannelRecord::pfl,
                       &OutputChannelRecord::pfl);
}

int *SelectView::faderWord(int channel)
{
    return channelWord(channel, &InputChannelRecord::fader, &FxChannelRecord::fader,
                       &OutputChannelRecord::fader);
}

void SelectView::all_Button_enter_slot(int num)
{
    emit enterInterface(num);
}

void SelectView::all_Button_mute_slot(int num)
{
    int *mute = muteWord(num);
    if (!sendEnabled || !mute)
        return;
    *mute = toggled(*mute);
    setMuteButtonStyle(muteButton(num), *mute);
    send(CmdMute, num);
}

void SelectView::all_Button_PFL_slot(int num)
{
    int *pfl = pflWord(num);
    if (!sendEnabled || !pfl)
        return;
    *pfl = toggled(*pfl);
    setPflButtonStyle(pflButton(num), *pfl);
    send(CmdPfl, num);
}

void SelectView::all_Button_48V_slot(int num)
{
    if (!sendEnabled || num < 0 || num > MixerChannel::LastMono)
        return;
    const auto answer = QMessageBox::question(this, QString(), labelText("正在操作48V？"),
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    int &phantom = MixerModel::input[num].phantom48v;
    phantom = toggled(phantom);
    set48VButtonStyle(button48V(num), phantom);
    send(CmdPhantom, num);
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
    if (!sendEnabled)
        return;
    const SelectViewStrip *s = nullptr;
    int *word = nullptr;
    if (num >= 0 && num <= MixerChannel::Digital) {
        s = &ui->strip(num);
        word = &MixerModel::input[num].pan;
    } else if (num == MixerChannel::Main) {
        s = &ui->strip(num);
        word = &MixerModel::output[num - MixerChannel::FirstSub].balance;
    }
    if (!s)
        return;
    *word = s->pan->value();
    s->panText->setText(panText(*word));
    send(CmdPan, num);
}

void SelectView::sendRoute(int target, int num)
{
    if (!sendEnabled)
        return;
    if (num > MixerChannel::LastFx && target < 2) {
        toggleBusRoute(target, num);
        updateBusRouteStyle(target, num);
    } else if (MixerChannel::isInput(num)) {
        toggleChannelRoute(target, num);
        updateChannelRouteStyle(target, num);
    }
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

void SelectView::toggleChannelRoute(int target, int channel)
{
    if (!MixerChannel::isInput(channel))
        return;
    InputChannelRecord &r = MixerModel::input[channel];
    if (target == 0) {
        r.routeL = toggled(r.routeL);
        send(CmdRouteL, channel, 0, -1);
    } else if (target == 1) {
        r.routeR = toggled(r.routeR);
        send(CmdRouteR, channel, 1, -1);
    } else if (target >= 2 && target <= 9) {
        const int group = target - 2;
        r.routeSub[group] = toggled(r.routeSub[group]);
        send(CmdRouteSub, channel, group, -1);
    }
}

void SelectView::toggleBusRoute(int side, int bus)
{
    if (bus < MixerChannel::FirstSub || bus > MixerChannel::LastAux || side < 0 || side > 1)
        return;
    OutputChannelRecord &r = MixerModel::output[bus - MixerChannel::FirstSub];
    if (side == 0) {
        r.routeL = toggled(r.routeL);
        send(CmdRouteL, bus, 0, -1);
    } else {
        r.routeR = toggled(r.routeR);
        send(CmdRouteR, bus, 1, -1);
    }
}

// Menu handlers, the language switch and page switching.
#include "mainwindow/MainWindow.h"
#include "share/LabelText.h"

#include "app/Language.h"
#include "app/Settings.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "pages/graphiceq/Tone.h"
#include "share/CommandEncoder.h"
#include "share/DebugLog.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "widgets/TitelAllLevel.h"
#include "share/CommandSender.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QStackedLayout>
#include <QToolButton>

namespace {

constexpr int MainOutput = MixerChannel::Main - MixerChannel::FirstSub;
constexpr int PlayDeviceChannel = 26;
constexpr int RecordDeviceChannel = 42;

// Texts replaced at every language change, looked up in the "QLabel"
// context; the suffix is appended after the lookup.
struct ActionText {
    QAction *Ui_MainWindow::*action;
    const char *source;
    const char *suffix;
};

const ActionText kActionTexts[] = {
    {&Ui_MainWindow::action_C, QT_TRANSLATE_NOOP("QLabel", "连接(&C)"), ""},
    {&Ui_MainWindow::action_D, QT_TRANSLATE_NOOP("QLabel", "断开(&D)"), ""},
    {&Ui_MainWindow::action_E, QT_TRANSLATE_NOOP("QLabel", "退出(&E)"), ""},
    {&Ui_MainWindow::action_LPC, QT_TRANSLATE_NOOP("QLabel", "电脑"), ""},
    {&Ui_MainWindow::action_SPC, QT_TRANSLATE_NOOP("QLabel", "电脑"), ""},
    {&Ui_MainWindow::action_network, QT_TRANSLATE_NOOP("QLabel", "网络设置"), "..."},
    {&Ui_MainWindow::action_FX1, "Fx1", ""},
    {&Ui_MainWindow::action_FX2, "Fx2", ""},
    {&Ui_MainWindow::action_FX1_FX2, "Fx1+Fx2", ""},
    {&Ui_MainWindow::action_FX3, "Fx3", ""},
    {&Ui_MainWindow::action_FX4, "Fx4", ""},
    {&Ui_MainWindow::action_FX3_FX4, "Fx3+Fx4", ""},
    {&Ui_MainWindow::action_Insert_Tone, QT_TRANSLATE_NOOP("QLabel", "音色嵌入"), ""},
    {&Ui_MainWindow::action_Select, QT_TRANSLATE_NOOP("QLabel", "选择界面"), ""},
    {&Ui_MainWindow::action_Param, QT_TRANSLATE_NOOP("QLabel", "参数界面"), ""},
    {&Ui_MainWindow::action_Chinese, QT_TRANSLATE_NOOP("QLabel", "中文"), ""},
    {&Ui_MainWindow::action_English, QT_TRANSLATE_NOOP("QLabel", "英文"), ""},
    {&Ui_MainWindow::action_about, QT_TRANSLATE_NOOP("QLabel", "关于"), "..."},
};

struct MenuText {
    QMenu *Ui_MainWindow::*menu;
    const char *source;
    const char *suffix;
};

// Both foot-switch menus share one catalogue text and differ by the suffix.
const MenuText kMenuTexts[] = {
    {&Ui_MainWindow::menu_device, QT_TRANSLATE_NOOP("QLabel", "设备"), ""},
    {&Ui_MainWindow::menu_LoadSave, QT_TRANSLATE_NOOP("QLabel", "保存/调用(&M)"), ""},
    {&Ui_MainWindow::menu_call, QT_TRANSLATE_NOOP("QLabel", "用户模式调用"), ""},
    {&Ui_MainWindow::menu_save, QT_TRANSLATE_NOOP("QLabel", "用户模式保存"), ""},
    {&Ui_MainWindow::menu_System, QT_TRANSLATE_NOOP("QLabel", "系统设定(&S)"), ""},
    {&Ui_MainWindow::menu_playDevice, QT_TRANSLATE_NOOP("QLabel", "播放设备"), ""},
    {&Ui_MainWindow::menu_RecordDevice, QT_TRANSLATE_NOOP("QLabel", "录音设备"), ""},
    {&Ui_MainWindow::menu_FootSW, QT_TRANSLATE_NOOP("QLabel", "脚踏开关"), "(1)"},
    {&Ui_MainWindow::menu_FootSW_2, QT_TRANSLATE_NOOP("QLabel", "脚踏开关"), "(2)"},
    {&Ui_MainWindow::menu_MixEdit, QT_TRANSLATE_NOOP("QLabel", "混合编辑"), ""},
    {&Ui_MainWindow::menu_interface, QT_TRANSLATE_NOOP("QLabel", "界面"), ""},
    {&Ui_MainWindow::menu_help, QT_TRANSLATE_NOOP("QLabel", "帮助(&H)"), ""},
    {&Ui_MainWindow::menu_language, QT_TRANSLATE_NOOP("QLabel", "语言"), ""},
};

// The model value an action of a device or foot-switch group stands for.
struct ActionValue {
    QAction *Ui_MainWindow::*action;
    int value;
};

const ActionValue kFootSwitch1[] = {
    {&Ui_MainWindow::action_FX1, 1},
    {&Ui_MainWindow::action_FX2, 2},
    {&Ui_MainWindow::action_FX1_FX2, 3},
};
const ActionValue kFootSwitch2[] = {
    {&Ui_MainWindow::action_FX3, 1},
    {&Ui_MainWindow::action_FX4, 2},
    {&Ui_MainWindow::action_FX3_FX4, 3},
};
const ActionValue kPlayDevices[] = {
    {&Ui_MainWindow::action_MP3_P, 1},
    {&Ui_MainWindow::action_USB_P, 2},
};
const ActionValue kRecordDevices[] = {
    {&Ui_MainWindow::action_MP3_R, 1},
    {&Ui_MainWindow::action_USB_R, 2},
};

// 0 when the action is none of the table's.
template <size_t N>
int valueOf(const Ui_MainWindow *ui, const QAction *action, const ActionValue (&table)[N])
{
    for (const ActionValue &entry : table) {
        if (ui->*entry.action == action)
            return entry.value;
    }
    return 0;
}

QString labelText(const char *source, const char *suffix)
{
    return ::labelText(source) + QString::fromLatin1(suffix);
}

// The linked output follows the main fader by this ratio; neither fader may
// be 0 for it, so both are lifted to 1 in the model (nothing is sent).
void linkOutput(int i)
{
    OutputChannelRecord &main = MixerModel::output[MainOutput];
    OutputChannelRecord &out = MixerModel::output[i];
    if (main.fader == 0)
        main.fader = 1;
    if (out.fader == 0)
        out.fader = 1;
    MixerModel::outputLinkRatio[i] = float(out.fader) / float(main.fader);
}

} // namespace

void MainWindow::sendMenuCommand(int type, int channel, int a, int b)
{
    emitCommand(this, &MainWindow::CommunicationWrite, type, channel, a, b);
}

void MainWindow::showPage(QWidget *page)
{
    if (pageStack->currentWidget() != page)
        pageStack->setCurrentWidget(page);
}

void MainWindow::interfaceMenu(QAction *action)
{
    if (action == ui->action_Param) {
        mainView->setChannel(MixerModel::selectedChannel);
        showPage(mainView);
    } else if (action == ui->action_Select) {
        enterSelectWindow();
    }
}

void MainWindow::enterInterface(int channel)
{
    K47M_DEBUG(lcMenus) << "enterInterface" << channel;
    mainView->setChannel(channel);
    showPage(mainView);
}

// The overview is refreshed whenever it becomes the current page.
void MainWindow::showOverviewPage()
{
    selectView->refreshAll();
    pageStack->setCurrentWidget(selectView);
}

void MainWindow::refreshPageInFront()
{
    if (pageStack->currentWidget() == mainView)
        enterInterface(MixerModel::selectedChannel);
    else
        selectView->refreshAll();
}

void MainWindow::enterSelectWindow()
{
    if (pageStack->currentWidget() != selectView)
        showOverviewPage();
}

void MainWindow::enterMain()
{
    showOverviewPage();
}

void MainWindow::interfaceEnabled(bool enabled)
{
    if (connection->isConnected())
        setEnabled(enabled);
}

QAction *MainWindow::FindAction_load(int n)
{
    if (n < 1 || n > Ui_MainWindow::PresetCount)
        return nullptr;
    return ui->action_L[n - 1];
}

void MainWindow::on_action_Insert_Tone_triggered()
{
    tone->exec();
}

void MainWindow::action_Language(QAction *action)
{
    int chosen;
    if (action == ui->action_Chinese)
        chosen = LanguageChinese;
    else if (action == ui->action_English)
        chosen = LanguageEnglish;
    else
        return;
    if (chosen == language)
        return;
    language = chosen;
    // Loading into the installed translator makes every window retranslate.
    if (translator) {
        loadLanguageCatalogue(*translator, chosen);
        switchQtCatalogue(chosen);
    }
    writeIniValue(QString::fromLatin1(SettingsFilePath), QStringLiteral("language"),
                  QString::number(chosen));
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QMainWindow::changeEvent(event);
}

void MainWindow::retranslate()
{
    // The dialog is not told of language changes by anyone else.
    tone->retranslate();
    prevButton->setToolTip(labelText("上一曲"));
    nextButton->setToolTip(labelText("下一曲"));
    Mp3CurrentStatus(playerStatus);
    Mp3PlayMode(MixerModel::mp3PlayMode);
    for (const ActionText &t : kActionTexts)
        (ui->*t.action)->setText(labelText(t.source, t.suffix));
    for (const MenuText &t : kMenuTexts)
        (ui->*t.menu)->setTitle(labelText(t.source, t.suffix));
}

void MainWindow::action_Edit(QAction *action)
{
    OutputChannelRecord &main = MixerModel::output[MainOutput];
    if (main.fader == 0)
        main.fader = 1;
    for (int i = 0; i < Ui_MainWindow::MixEditCount; ++i) {
        if (ui->action_MixEdit[i] != action)
            continue;
        if (action->isChecked()) {
            MixerModel::outputLinked[i] = SwitchOn;
            linkOutput(i);
        } else {
            // The ratio stays for the next time the output is linked.
            MixerModel::outputLinked[i] = SwitchOff;
        }
        sendMenuCommand(CmdOutputLink, MixerChannel::FirstSub + i, i);
    }
    mainView->updateMixLabel();
    selectView->updateMixMarks();
}

void MainWindow::applyOutputLinkMenu()
{
    for (int i = 0; i < Ui_MainWindow::MixEditCount; ++i)
        ui->action_MixEdit[i]->setChecked(MixerModel::outputLinked[i] != 0);
    for (int i = 0; i < Ui_MainWindow::MixEditCount; ++i) {
        if (MixerModel::outputLinked[i] != 0)
            linkOutput(i);
    }
    mainView->updateMixLabel();
    selectView->updateMixMarks();
}

void MainWindow::action_FootSW(QAction *action)
{
    const int value = valueOf(ui, action, kFootSwitch1);
    if (value == 0)
        return;
    MixerModel::footSwitch1 = value;
    sendMenuCommand(CmdFootSwitch, MixerChannel::FootSwitch1);
}

void MainWindow::action_FootSW_2(QAction *action)
{
    const int value = valueOf(ui, action, kFootSwitch2);
    if (value == 0)
        return;
    MixerModel::footSwitch2 = value;
    sendMenuCommand(CmdFootSwitch, MixerChannel::FootSwitch2);
}

void MainWindow::action_Play(QAction *action)
{
    const int value = valueOf(ui, action, kPlayDevices);
    if (value == 0)
        return;
    MixerModel::playDevice = value;
    sendMenuCommand(CmdPlayDevice, PlayDeviceChannel);
}

void MainWindow::action_Record(QAction *action)
{
    const int value = valueOf(ui, action, kRecordDevices);
    if (value == 0)
        return;
    MixerModel::recordDevice = value;
    sendMenuCommand(CmdRecordDevice, RecordDeviceChannel);
}

void MainWindow::resetMeters()
{
    mainView->setLevelR(0);
    mainView->setLevelL(0);
    selectView->setLevelBarL(0);
    selectView->setLevelBarR(0);
    for (InputChannelRecord &r : MixerModel::input)
        r.meterL = r.meterR = 0;
    for (OutputChannelRecord &r : MixerModel::output)
        r.meterL = r.meterR = 0;
    for (FxChannelRecord &r : MixerModel::fx)
        r.meterL = r.meterR = 0;
    emit vumeterChange();
}

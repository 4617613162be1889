/*
 * Assembles the main window and connects its parts by signals. Commands from the pages and the
 * tone dialog go to the connection's relay, while the window's own requests to open, close or
 * write go straight to the link. Level and synchronisation signals fan out from the window to the
 * pages. The constructor fixes the order in which all this is built, and the destructor stops the
 * link before deleting it.
 */
#include "mainwindow/MainWindow.h"
#include "share/LabelText.h"

#include "app/Settings.h"
#include "communication/CommunicationExecute.h"
#include "mainwindow/MAbout.h"
#include "mainwindow/NetWorkDialog.h"
#include "mainwindow/Ui_MainWindow.h"
#include "pages/main/MainView.h"
#include "pages/overview/SelectView.h"
#include "pages/graphiceq/Tone.h"
#include "share/DebugLog.h"
#include "share/MixerModel.h"
#include "widgets/helpers/WindowRaise.h"
#include "widgets/TitelAllLevel.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QStackedLayout>
#include <QToolButton>

namespace {

using communication::CommunicationExecute;

// A sender's commands (the window's own, the connection's among them, a
// page's or a dialog's) reach the link through the connection's relay,
// which lets only its own frames pass while no connection stands.
template <class Sender>
void wireToConnection(const Sender *sender, communication::MixerConnection *connection)
{
    // The signal is looked up in the sender's own class at compile time, so senders need no common
    // base class, only a signal of this name with fitting arguments.
    QObject::connect(sender, &Sender::CommunicationWrite, connection, &communication::MixerConnection::relay);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    // Creates the menus, actions and container widgets that the steps below reach through ui, so
    // it comes first.
    ui->setupUi(this);
    // The bundle carries no such icon; the window keeps the default one.
    setWindowIcon(QIcon(QStringLiteral(":/new/prefix1/image/W63.ico")));
    setWindowState(Qt::WindowMaximized);

    // Set before the window title, which is put together from two of them; the about box reads all
    // three each time it is opened.
    MixerModel::modelTitle = QStringLiteral("K47M-Mixer");
    MixerModel::version = QStringLiteral("1.1");
    MixerModel::buildDate = QStringLiteral("2019.11.30");
    setWindowTitle(MixerModel::modelTitle + QStringLiteral(" Control V") + MixerModel::version);

    // The order matters: wirePages and createToneDialog pass the connection to connect, and
    // wirePages also needs the pages, so both run after the steps that create these.
    createActionGroups();
    createPages();
    createLink();
    createConnection();
    wirePages();
    createToneDialog();

    // The pages' and the strip's echo and meter slots are private or
    // protected to them; they name the window their friend.
    connect(this, &MainWindow::vumeterChange, selectView, &SelectView::UpdateVumeter);
    connect(this, &MainWindow::vumeterChange, mainView, &MainView::UpdateVumeter);
    connect(ui->widget_titelLevel, &TitelAllLevel::enterInterface, this, &MainWindow::enterInterface);

    // A relative path, so it depends on the working directory of the process.
    dataDir = QStringLiteral("./data");
    writeModelStartValues();
    loadNetworkSettings();
    showOverviewPage();

    createOverlay();
    createPlayerControls();
    mp3ButtonGroup = new QButtonGroup(this);
    // The number given to each button is what idClicked passes to MP3_ButtonSlot, so the two must
    // be changed together.
    mp3ButtonGroup->addButton(prevButton, 0);
    mp3ButtonGroup->addButton(playButton, 1);
    mp3ButtonGroup->addButton(nextButton, 2);
    mp3ButtonGroup->addButton(modeButton, 3);
    mp3ButtonGroup->addButton(recordButton, 4);
    connect(mp3ButtonGroup, &QButtonGroup::idClicked, this, &MainWindow::MP3_ButtonSlot);
    assembleStatusBar();

    connect(ui->action_about, &QAction::triggered, this, &MainWindow::About);
    connect(ui->action_network, &QAction::triggered, this, &MainWindow::SetNetWork);
    // QMenu::triggered passes on the chosen action, also one from a submenu, so the entries of
    // these two menus need no connections of their own.
    connect(ui->menu_device, &QMenu::triggered, this, &MainWindow::deviceMenu);
    connect(ui->menu_interface, &QMenu::triggered, this, &MainWindow::interfaceMenu);

    Mp3ShowMode(false);
    connect(this, &MainWindow::vumeterChange, ui->widget_titelLevel, &TitelAllLevel::setLevelValue);
}

MainWindow::~MainWindow()
{
    // The link's thread must end before the application object does.
    link->shutdown();
    // The link was created without a parent, so Qt does not delete it along with the window.
    delete link;
    delete ui;
}

void MainWindow::createActionGroups()
{
    struct GroupSpec {
        QActionGroup *MainWindow::*group;
        bool exclusive;
        void (MainWindow::*slot)(QAction *);
    };
    // Each row ties a group member to its exclusive flag and its slot. The first loop creates the
    // groups so that actions can be added to them, and the last one applies the flags and connects
    // the slots. A new group needs a row here and its actions below.
    const GroupSpec groups[] = {
        {&MainWindow::loadGroup, true, &MainWindow::action_Load},
        {&MainWindow::saveGroup, true, &MainWindow::action_Save},
        {&MainWindow::footSwitch1Group, true, &MainWindow::action_FootSW},
        {&MainWindow::footSwitch2Group, true, &MainWindow::action_FootSW_2},
        {&MainWindow::recordGroup, true, &MainWindow::action_Record},
        {&MainWindow::playGroup, true, &MainWindow::action_Play},
        {&MainWindow::languageGroup, true, &MainWindow::action_Language},
        {&MainWindow::mixEditGroup, false, &MainWindow::action_Edit},
    };
    for (const GroupSpec &g : groups)
        this->*g.group = new QActionGroup(this);

    for (int n = 0; n < Ui_MainWindow::PresetCount; ++n) {
        loadGroup->addAction(ui->action_L[n]);
        saveGroup->addAction(ui->action_S[n]);
    }
    loadGroup->addAction(ui->action_LPC);
    saveGroup->addAction(ui->action_SPC);
    for (QAction *a : {ui->action_FX1, ui->action_FX2, ui->action_FX1_FX2})
        footSwitch1Group->addAction(a);
    for (QAction *a : {ui->action_FX3, ui->action_FX4, ui->action_FX3_FX4})
        footSwitch2Group->addAction(a);
    recordGroup->addAction(ui->action_MP3_R);
    recordGroup->addAction(ui->action_USB_R);
    playGroup->addAction(ui->action_MP3_P);
    playGroup->addAction(ui->action_USB_P);
    languageGroup->addAction(ui->action_Chinese);
    languageGroup->addAction(ui->action_English);
    // This group is the one that is not exclusive, so several of its actions can be checked at
    // once.
    for (QAction *a : ui->action_MixEdit)
        mixEditGroup->addAction(a);

    for (const GroupSpec &g : groups) {
        (this->*g.group)->setExclusive(g.exclusive);
        connect(this->*g.group, &QActionGroup::triggered, this, g.slot);
    }
    // A submenu appears in its parent through its menuAction, so hiding that hides the whole
    // submenu while its group and slot stay connected.
    ui->menu_MixEdit->menuAction()->setVisible(false);
}

void MainWindow::createPages()
{
    mainView = new MainView(ui->widget_mainView);
    // The page gets a function rather than a value, so it learns the state at the moment it asks.
    mainView->setConnectionQuery([this] { return isConnected(); });
    selectView = new SelectView(ui->widget_mainView);
    pageStack = new QStackedLayout(ui->widget_mainView);
    pageStack->setContentsMargins(0, 0, 0, 0);
    // The first widget added gets index 0 and becomes the current page; selectView gets index 1.
    pageStack->addWidget(mainView);
    pageStack->addWidget(selectView);
    connect(selectView, &SelectView::enterInterface, this, &MainWindow::enterInterface);
}

// The link object, with the window's requests to it; its reports go to
// the connection (createConnection).
void MainWindow::createLink()
{
    link = new communication::CommunicationExecute;
    connect(this, &MainWindow::commclose, link, &CommunicationExecute::Close);
    connect(this, &MainWindow::commcloseWhenSent, link, &CommunicationExecute::closeWhenSent);
    // Init and init are overloaded, so qOverload has to name the argument types; a plain member
    // pointer would be ambiguous.
    connect(this, qOverload<QString>(&MainWindow::Init), link,
            qOverload<QString>(&CommunicationExecute::init));
    connect(this, qOverload<QString, int>(&MainWindow::Init), link,
            qOverload<QString, int>(&CommunicationExecute::init));
    // Goes directly to the link, without the relay that the pages' commands pass through.
    connect(this, &MainWindow::IoWrite, link, qOverload<QByteArray>(&CommunicationExecute::onWrite));
}

// The two pages: the echoes they follow, their requests to the window and
// the commands they send to the link.
void MainWindow::wirePages()
{
    connect(this, &MainWindow::Synchronized_sign, selectView, &SelectView::setSynchronized);
    connect(this, &MainWindow::Synchronized_sign, mainView, &MainView::setSynchronized);
    connect(mainView, &MainView::enterSelectWindow, this, &MainWindow::enterSelectWindow);
    connect(mainView, &MainView::interfaceEnabled, this, &MainWindow::interfaceEnabled);
    wireToConnection(mainView, connection);
    wireToConnection(selectView, connection);
}

// The graphic-EQ dialog lives with the window and is shown on demand.
void MainWindow::createToneDialog()
{
    tone = new Tone(this);
    connect(this, &MainWindow::Synchronized_sign, tone, &Tone::setSynchronized);
    wireToConnection(tone, connection);
}

// An empty value is replaced by the default, which is also written to the file unless that file is
// refused, so a later run can read it there. Address and port are both kept as text.
void MainWindow::loadNetworkSettings()
{
    const QString path = QString::fromLatin1(SettingsFilePath);
    // An unwritable file keeps the defaults for this run only. A file that
    // is refused (no regular file, far too large) is named by the read; a
    // write could only name it again.
    const bool writeBack = refusedSettingsFile(path).isEmpty();
    QString text;
    readIniValue(path, QStringLiteral("IP"), text);
    if (text.isEmpty()) {
        MixerModel::deviceIp = QString::fromLatin1(DefaultDeviceIp);
        if (writeBack)
            writeIniValue(path, QStringLiteral("IP"), MixerModel::deviceIp);
    } else {
        MixerModel::deviceIp = text;
    }
    readIniValue(path, QStringLiteral("PORT"), text);
    if (text.isEmpty()) {
        MixerModel::devicePort = QString::fromLatin1(DefaultDevicePort);
        if (writeBack)
            writeIniValue(path, QStringLiteral("PORT"), MixerModel::devicePort);
    } else {
        MixerModel::devicePort = text;
    }
}

// Only records the translator and ticks the matching menu entry. setChecked does not emit
// triggered, so action_Language is not run by this. A language other than 0 or 1 leaves the ticks
// as they were.
void MainWindow::setTranslator(QTranslator *installed, int lang)
{
    translator = installed;
    language = lang;
    if (lang == 0)
        ui->action_Chinese->setChecked(true);
    else if (lang == 1)
        ui->action_English->setChecked(true);
}

// QWidget::activateWindow is not virtual, so this one only hides it: a call through a QWidget
// pointer does not come here.
void MainWindow::activateWindow()
{
    K47M_DEBUG(lcMenus) << "activateWindow";
    if (windowState() == Qt::WindowMinimized)
        showNormal();
    bringWindowToFront(this);
}

void MainWindow::About()
{
    // exec runs its own event loop until the box is closed, so the dialog can live on the stack
    // while the window goes on handling signals.
    MAbout about(this);
    about.setWindowTitle(labelText("关于"));
    about.exec();
}

void MainWindow::SetNetWork()
{
    NetWorkDialog dialog(this);
    // Set after construction, so it replaces whatever title the dialog gave itself.
    dialog.setWindowTitle(labelText("网络设置"));
    dialog.exec();
}

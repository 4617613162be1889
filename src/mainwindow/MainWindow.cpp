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
#include <QTimer>
#include <QToolButton>

namespace {

// Every connection goes by signature with the automatic type, so the ones
// to and from the link are queued into the other thread.
void wire(const QObject *sender, const char *signal, const QObject *receiver, const char *method)
{
    if (!QObject::connect(sender, signal, receiver, method))
        K47M_DEBUG(lcMenus) << "not connected:" << signal << method;
}

// A sender's commands (the window's own or a page's) go to the link.
void wireToLink(const QObject *sender, const QObject *link)
{
    wire(sender, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link, SLOT(onWrite(QByteArray,QByteArray)));
}

// A page follows the echoes the window has stored in the model.
void wireEchoes(const QObject *window, const QObject *page)
{
    wire(window, SIGNAL(Synchronized_sign(int,int,int)), page, SLOT(setSynchronized(int,int,int)));
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    ui->setupUi(this);
    // The bundle carries no such icon; the window keeps the default one.
    setWindowIcon(QIcon(QStringLiteral(":/new/prefix1/image/W63.ico")));
    setWindowState(Qt::WindowMaximized);

    MixerModel::modelTitle = QStringLiteral("K47M-Mixer");
    MixerModel::version = QStringLiteral("1.1");
    MixerModel::buildDate = QStringLiteral("2019.11.30");
    setWindowTitle(MixerModel::modelTitle + QStringLiteral(" Control V") + MixerModel::version);

    createActionGroups();
    createPages();
    connected = 0;
    createLink();
    wirePages();
    createToneDialog();

    heartbeatTimer = new QTimer(this);
    wire(heartbeatTimer, SIGNAL(timeout()), this, SLOT(timeDetectionConnStatus()));
    wire(this, SIGNAL(vumeterChange()), selectView, SLOT(UpdateVumeter()));
    wire(this, SIGNAL(vumeterChange()), mainView, SLOT(UpdateVumeter()));
    wire(ui->widget_titelLevel, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));

    dataDir = QStringLiteral("./data");
    writeModelStartValues();
    loadNetworkSettings();
    showOverviewPage();

    createOverlay();
    createPlayerControls();
    pcLoadPending = false;
    connectNoticeShown = false;
    mp3ButtonGroup = new QButtonGroup(this);
    mp3ButtonGroup->addButton(prevButton, 0);
    mp3ButtonGroup->addButton(playButton, 1);
    mp3ButtonGroup->addButton(nextButton, 2);
    mp3ButtonGroup->addButton(modeButton, 3);
    mp3ButtonGroup->addButton(recordButton, 4);
    wire(mp3ButtonGroup, SIGNAL(buttonClicked(int)), this, SLOT(MP3_ButtonSlot(int)));
    assembleStatusBar();

    wire(ui->action_about, SIGNAL(triggered()), this, SLOT(About()));
    wire(ui->action_network, SIGNAL(triggered()), this, SLOT(SetNetWork()));
    wire(ui->menu_device, SIGNAL(triggered(QAction*)), this, SLOT(deviceMenu(QAction*)));
    wire(ui->menu_interface, SIGNAL(triggered(QAction*)), this, SLOT(interfaceMenu(QAction*)));

    Mp3ShowMode(false);
    wire(this, SIGNAL(vumeterChange()), ui->widget_titelLevel, SLOT(setLevelValue()));
}

MainWindow::~MainWindow()
{
    // The link's thread must end before the application object does.
    link->shutdown();
    delete link;
    delete ui;
}

void MainWindow::createActionGroups()
{
    struct GroupSpec {
        QActionGroup *MainWindow::*group;
        bool exclusive;
        const char *slot;
    };
    const GroupSpec groups[] = {
        {&MainWindow::loadGroup, true, SLOT(action_Load(QAction*))},
        {&MainWindow::saveGroup, true, SLOT(action_Save(QAction*))},
        {&MainWindow::footSwitch1Group, true, SLOT(action_FootSW(QAction*))},
        {&MainWindow::footSwitch2Group, true, SLOT(action_FootSW_2(QAction*))},
        {&MainWindow::recordGroup, true, SLOT(action_Record(QAction*))},
        {&MainWindow::playGroup, true, SLOT(action_Play(QAction*))},
        {&MainWindow::languageGroup, true, SLOT(action_Language(QAction*))},
        {&MainWindow::mixEditGroup, false, SLOT(action_Edit(QAction*))},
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
    for (QAction *a : ui->action_MixEdit)
        mixEditGroup->addAction(a);

    for (const GroupSpec &g : groups) {
        (this->*g.group)->setExclusive(g.exclusive);
        wire(this->*g.group, SIGNAL(triggered(QAction*)), this, g.slot);
    }
    ui->menu_MixEdit->menuAction()->setVisible(false);
}

void MainWindow::createPages()
{
    mainView = new MainView(ui->widget_mainView);
    mainView->setConnectionQuery([this] { return isConnected(); });
    selectView = new SelectView(ui->widget_mainView);
    pageStack = new QStackedLayout(ui->widget_mainView);
    pageStack->setContentsMargins(0, 0, 0, 0);
    pageStack->addWidget(mainView);
    pageStack->addWidget(selectView);
    wire(selectView, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));
}

// The link object, with the window's requests to it and its reports back.
void MainWindow::createLink()
{
    link = new communication::CommunicationExecute;
    wireToLink(this, link);
    wire(this, SIGNAL(commclose()), link, SLOT(Close()));
    wire(this, SIGNAL(commcloseWhenSent()), link, SLOT(closeWhenSent()));
    wire(this, SIGNAL(Init(QString)), link, SLOT(init(QString)));
    wire(this, SIGNAL(Init(QString,int)), link, SLOT(init(QString,int)));
    wire(this, SIGNAL(IoWrite(QByteArray)), link, SLOT(onWrite(QByteArray)));
    wire(link, SIGNAL(InitStatus(int)), this, SLOT(CommInitStatus(int)));
    wire(link, SIGNAL(response(QByteArray)), this, SLOT(onResponseHandle(QByteArray)));
    wire(link, SIGNAL(exception_signals(int)), this, SLOT(CommunicationCheckout(int)));
}

// The two pages: the echoes they follow, their requests to the window and
// the commands they send to the link.
void MainWindow::wirePages()
{
    wireEchoes(this, selectView);
    wireEchoes(this, mainView);
    wire(mainView, SIGNAL(enterSelectWindow()), this, SLOT(enterSelectWindow()));
    wire(mainView, SIGNAL(interfaceEnabled(bool)), this, SLOT(interfaceEnabled(bool)));
    wireToLink(mainView, link);
    wireToLink(selectView, link);
}

// The graphic-EQ dialog lives with the window and is shown on demand.
void MainWindow::createToneDialog()
{
    tone = new Tone(this);
    wireEchoes(this, tone);
    wireToLink(tone, link);
}

void MainWindow::loadNetworkSettings()
{
    const QString path = QString::fromLatin1(SettingsFilePath);
    QString text;
    readIniValue(path, QStringLiteral("IP"), text);
    if (text.isEmpty()) {
        MixerModel::deviceIp = QString::fromLatin1(DefaultDeviceIp);
        // An unwritable file keeps the default for this run only.
        writeIniValue(path, QStringLiteral("IP"), MixerModel::deviceIp);
    } else {
        MixerModel::deviceIp = text;
    }
    readIniValue(path, QStringLiteral("PORT"), text);
    if (text.isEmpty()) {
        MixerModel::devicePort = QString::fromLatin1(DefaultDevicePort);
        writeIniValue(path, QStringLiteral("PORT"), MixerModel::devicePort);
    } else {
        MixerModel::devicePort = text;
    }
}

void MainWindow::setTranslator(QTranslator *installed, int lang)
{
    translator = installed;
    language = lang;
    if (lang == 0)
        ui->action_Chinese->setChecked(true);
    else if (lang == 1)
        ui->action_English->setChecked(true);
}

void MainWindow::activateWindow()
{
    K47M_DEBUG(lcMenus) << "activateWindow";
    if (windowState() == Qt::WindowMinimized)
        showNormal();
    bringWindowToFront(this);
}

void MainWindow::About()
{
    MAbout about(this);
    about.setWindowTitle(labelText("关于"));
    about.exec();
}

void MainWindow::SetNetWork()
{
    NetWorkDialog dialog(this);
    dialog.setWindowTitle(labelText("网络设置"));
    dialog.exec();
}

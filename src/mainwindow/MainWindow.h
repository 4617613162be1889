#pragma once

#include "communication/MixerConnection.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>


struct EchoOutcome;
class MainView;
class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QStackedLayout;
class QTimer;
class QToolButton;
class QTranslator;
struct PlayerReport;
class SelectView;
class Tone;
class Ui_MainWindow;

namespace communication {
class CommunicationExecute;
}

// The program's one window: the meter strip over the two pages (channel
// overview and main page), the menus and the status bar with the player
// controls. It owns the link, which runs in a thread of its own and is
// reached only through the queued signals below.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Where the mixer is looked for on the network until the user sets it.
    static constexpr char DefaultDeviceIp[] = "192.168.1.100";
    static constexpr char DefaultDevicePort[] = "8080";

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The installed translator (owned by main) and the language it holds.
    void setTranslator(QTranslator *translator, int language);

    void loadNetworkSettings();
    void showOverlay(const QString &text);

    // Whether the mixer accepted the handshake and the link is up.
    bool isConnected() const;
    void hideOverlay();

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);
    void vumeterChange();
    void Init(QString port);
    void Init(QString ip, int port);
    void commclose();
    void commcloseWhenSent();
    void IoWrite(QByteArray frame);
    void Synchronized_sign(int param, int channel = 0, int sub = 0);

public slots:
    void activateWindow();
    void interfaceEnabled(bool enabled);
    void deviceMenu(QAction *action);
    void SetNetWork();
    void About();
    void interfaceMenu(QAction *action);
    void enterInterface(int channel);
    void onResponseHandle(QByteArray body);
    void action_Load(QAction *action);
    void action_Save(QAction *action);
    void action_Play(QAction *action);
    void action_Language(QAction *action);
    void action_Edit(QAction *action);
    void action_Record(QAction *action);
    void action_FootSW(QAction *action);
    void action_FootSW_2(QAction *action);
    void MP3_ButtonSlot(int id);
    void Mp3ShowMode(bool show);
    void Mp3PlayMode(int mode);
    void Mp3CurrentStatus(int status);
    QAction *FindAction_load(int n);
    void enterSelectWindow();
    void enterMain();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_action_Insert_Tone_triggered();

private:
    friend class TestMainWindow;

    void createActionGroups();
    void createPages();
    void createLink();
    void wirePages();
    void createToneDialog();
    void createOverlay();
    void createPlayerControls();
    void assembleStatusBar();
    static void writeModelStartValues();
    void showPage(QWidget *page);
    void showOverviewPage();
    // After the whole model changed (state dump, preset file): the main page
    // reloads its channel, the overview page all its strips.
    void refreshPageInFront();

    Ui_MainWindow *ui;
    QTranslator *translator = nullptr;
    int language = 0;
    MainView *mainView = nullptr;
    SelectView *selectView = nullptr;
    Tone *tone = nullptr;
    communication::CommunicationExecute *link = nullptr;
    communication::MixerConnection *connection = nullptr;
    QStackedLayout *pageStack = nullptr;
    QLabel *timeLabel = nullptr;
    QLabel *fileCountLabel = nullptr;
    QLabel *playerSpacerLabel = nullptr;
    QLabel *songLabel = nullptr;
    QLabel *overlayLabel = nullptr;
    QLabel *linkIconLabel = nullptr;
    QButtonGroup *mp3ButtonGroup = nullptr;
    QToolButton *prevButton = nullptr;
    QToolButton *playButton = nullptr;
    QToolButton *nextButton = nullptr;
    QToolButton *modeButton = nullptr;
    QToolButton *recordButton = nullptr;
    int playerPresent = 0;
    int playerStatus = 0;
    QString dataDir;
    QActionGroup *loadGroup = nullptr;
    QActionGroup *saveGroup = nullptr;
    QActionGroup *footSwitch1Group = nullptr;
    QActionGroup *footSwitch2Group = nullptr;
    QActionGroup *recordGroup = nullptr;
    QActionGroup *playGroup = nullptr;
    QActionGroup *languageGroup = nullptr;
    QActionGroup *mixEditGroup = nullptr;

    // menus, presets and player
    friend class MenuTestAccess;
    void retranslate();
    void resetMeters();
    void applyOutputLinkMenu();

    // Asks for a preset file: parent, caption, start folder, filter; an
    // empty result means cancelled. Tests put their own chooser here.
    using PresetFileChooser =
        std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    static QString choosePresetToSave(QWidget *parent, const QString &caption,
                                      const QString &dir, const QString &filter);
    static QString choosePresetToOpen(QWidget *parent, const QString &caption,
                                      const QString &dir, const QString &filter);
    PresetFileChooser presetSaveChooser = choosePresetToSave;
    PresetFileChooser presetOpenChooser = choosePresetToOpen;

    void sendMenuCommand(int type, int channel, int a = -1, int b = -1);
    void savePresetFile();
    void loadPresetFile();
    void storePreset(int number);
    void recallPreset(int number);
    void presetError(const QString &text);
    // Asks whether the existing preset file at path may be replaced.
    bool replaceConfirmed(const QString &path);

    // F5: payload after the code byte, only while connected
    void handleMeterStatus(const QByteArray &body);

    // The connection with the mixer lives in communication::MixerConnection;
    // the window shows what it reports and asks it for the menus' actions.
    void createConnection();
    void showConnection(const communication::MixerConnection::Change &change);
    void showConnectionBox(communication::MixerConnection::Box box);
    void applyDeviceState();
    void applyConnectionTitle();
    // While connected: the box that says why closing is refused.
    bool closeRefused();

    // meters
    void showMasterLevel(bool left, int level);
    void showPlayerTime(const PlayerReport &report);

    // reply decoder
    friend class TestDecoderWindow;
    void applyEchoOutcome(const EchoOutcome &outcome);
    void applyMenuMarks(const EchoOutcome &outcome);
    void refreshAfterCopy(int target);
};

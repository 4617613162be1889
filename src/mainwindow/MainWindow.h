#pragma once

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

    // The bounds of the waits on the mixer, each far above what a mixer
    // that answers takes. The whole handshake, from each opening of a link:
    // four short exchanges. Above the 2.8 s after which the link gives up
    // on an unacknowledged frame, so a silent bridge is still skipped by
    // the link.
    static constexpr int HandshakeWaitMs = 6000;
    // From each dump request: the 2934 bytes take about 255 ms at 115200
    // baud; a request lost twice (resent 2.2 s apart) still makes it.
    static constexpr int StateDumpWaitMs = 6000;
    // From a recall or an upload, or the mixer's report that its DSP
    // restarts while the heartbeat is stopped, until it is ready again.
    // Longer than the effect recall's wait, and than the link needs to give
    // up on an unacknowledged upload.
    static constexpr int DspRestartWaitMs = 15000;
    // The mixer's own DSP restart while the heartbeat runs: the heartbeat
    // watches the link, so this bound only ends a DSP that never gets ready.
    static constexpr int OwnDspRestartWaitMs = 60000;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The installed translator (owned by main) and the language it holds.
    void setTranslator(QTranslator *translator, int language);

    void loadNetworkSettings();
    void showOverlay(const QString &text);

    // Whether the mixer accepted the handshake and the link is up.
    bool isConnected() const { return connected == 1; }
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
    void CommunicationCheckout(int error);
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
    void CommInitStatus(int status, const QString &reason = QString());
    void enterMain();
    void timeDetectionConnStatus();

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
    int linkKind = 0;
    MainView *mainView = nullptr;
    SelectView *selectView = nullptr;
    Tone *tone = nullptr;
    communication::CommunicationExecute *link = nullptr;
    QTimer *heartbeatTimer = nullptr;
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
    QStringList serialCandidates;
    int playerPresent = 0;
    int playerStatus = 0;
    QString dataDir;
    bool dspInitialising = false;
    QActionGroup *loadGroup = nullptr;
    QActionGroup *saveGroup = nullptr;
    QActionGroup *footSwitch1Group = nullptr;
    QActionGroup *footSwitch2Group = nullptr;
    QActionGroup *recordGroup = nullptr;
    QActionGroup *playGroup = nullptr;
    QActionGroup *languageGroup = nullptr;
    QActionGroup *mixEditGroup = nullptr;
    int connected = 0;
    bool connectNoticeShown = false;
    bool pcLoadPending = false;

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

    // reply handlers
    void handleStatusReply(const QByteArray &body);     // F1
    void handleIdentification(const QByteArray &body);  // F7
    void handleSystemReply(const QByteArray &body);     // FF
    void handleStateDump(const QByteArray &body);       // F2 00: whole body, the dump from offset 2
    void handleMeterStatus(const QByteArray &body);     // F5: payload after the code byte, only while connected

    // connection
    //
    // The connection's state is no member of its own; the members say it:
    //
    //   idle           connectAttempt false, connected 0, window enabled.
    //                  No wait runs. The link may still be open (after the
    //                  mixer's DSP failure); nothing it delivers applies.
    //   opening        connectAttempt, window disabled under "正在连接中"; an
    //                  Init not answered yet (initsUnanswered above 0).
    //                  Wait Handshake (HandshakeWaitMs), from the Init.
    //   handshaking    awaitingAcceptance(): the link reported it is open,
    //                  the mixer has not accepted. Wait Handshake, again
    //                  from the link's report; nothing else arms a wait.
    //   synchronising  connected 1, a dump requested: wait StateDump
    //                  (StateDumpWaitMs), from each request.
    //   live           connected 1, heartbeatTimer running, no wait: the
    //                  link's time-out of an unacknowledged heartbeat ends it.
    //   DSP restart    dspInitialising from F1 00 00 to F1 00 7F. A recall
    //                  (window disabled) or an upload (pcLoadPending) stops
    //                  the heartbeat and arms wait DspRestart
    //                  (DspRestartWaitMs) from the command on; a restart
    //                  reported while no heartbeat runs (those, or before
    //                  the first dump) waits the same: the link's only watch.
    //                  The mixer's own restart while live keeps the
    //                  heartbeat: wait OwnDspRestart (OwnDspRestartWaitMs),
    //                  which ends as the mixer's DSP failure does.
    //   effect recall  connected 1 after F1 1F ch 7F, window disabled,
    //                  heartbeat stopped until the block F2 A0: the
    //                  effectRecallTimer (EffectRecallWaitMs) runs.
    //
    // Every end comes through returnToIdle.
    void applyDeviceState();
    void startConnecting();
    void openNextLink();
    void disconnectFromMixer();
    void returnToIdle();
    void connectionAccepted();
    void dspRestartDone();
    void startLiveStream();
    void startHeartbeat();
    void requestStateDump();
    void sendLinkCommand(int type, int channel, int a = 0, int b = 0);
    void applyConnectionTitle();
    // An attempt runs from the connect action until the mixer accepts or
    // the attempt ends with a message.
    bool connectAttempt = false;
    // The peer has not accepted the session yet: it has not said it is a
    // mixer, so nothing it reports but the handshake steers the window.
    bool awaitingAcceptance() const { return connectAttempt && connected != 1; }

    // The link's deliveries cross from its thread queued, in the order it
    // emitted them; what it read before it closed or replaced a link may
    // still arrive after the window gave that link up. Each Init is
    // answered by exactly one InitStatus, after the link before it has
    // closed: until the last Init is answered, everything delivered comes
    // from a link given up. Without an attempt or a connection nothing
    // applies either.
    int initsUnanswered = 0;
    bool linkDeliveryApplies() const
    {
        return initsUnanswered == 0 && (connectAttempt || connected == 1);
    }

    // What the window waits for while the mixer owes it an answer that no
    // acknowledgement stands for. Each wait has its bound; at it the
    // connection ends as at the link's own time-out, or, for the mixer's
    // own DSP restart, as at its DSP failure.
    // MainWindowConnection.cpp names each and its bound in this order.
    enum class MixerWait { None, Handshake, StateDump, DspRestart, OwnDspRestart };
    void awaitMixer(MixerWait wait);
    // A DSP restart already waited for keeps its bound.
    void awaitDspRestart();
    void endMixerWait();
    // As at the mixer's own report that its DSP failed.
    void endAtDspFailure();
    QTimer *mixerWaitTimer = nullptr;
    MixerWait mixerWait = MixerWait::None;
    // Tests only: above 1, every wait on the mixer lasts its bound divided
    // by this.
    static int waitDivisorForTests;

    // meters
    void showMasterLevel(bool left, int level);
    void showPlayerTime(const PlayerReport &report);

    // reply decoder
    friend class TestDecoderWindow;
    void applyEchoOutcome(const EchoOutcome &outcome);
    void applyMenuMarks(const EchoOutcome &outcome);
    void refreshAfterCopy(int target);
    void restoreAfterEffectBlock(bool stored);
    void watchEffectRecall(const QByteArray &body);
    QTimer *effectRecallTimer = nullptr;
private slots:
    void effectRecallExpired();
    void mixerWaitExpired();
    // What the link delivers, to the handlers above while it applies.
    void linkStatus(int status, const QString &reason);
    void linkResponse(QByteArray body);
    void linkError(int error);
};

#pragma once

#include <QByteArray>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QProgressBar;
class QToolButton;
class MSlider;
class Vumeter2;
class Ui_SelectView;

namespace overviewrows {
struct SwitchRow;
}

// The channel overview page: one strip per channel, the start page of the
// main window. Every family of strip controls reaches its slot with the
// strip's channel; the slots write the model through the rows of
// SelectViewRows and send through CommunicationWrite; the main window feeds
// it echoes, meters and whole reloads from the model.
class SelectView : public QWidget
{
    Q_OBJECT
public:
    explicit SelectView(QWidget *parent = nullptr);
    ~SelectView() override;

    // Every strip from the model, sending nothing; re-selects the shown bus.
    void refreshAll();
    // Marks bus 0-9 (channel 32 + bus) as mixed to the main output or not.
    void updateMixMark(int bus, bool mixed);
    // Which of the ten buses are mixed to the main output, from the model.
    void updateMixMarks();
    // The main output's level 0-127 on the three stacked bars; higher
    // values change nothing.
    void setLevelBarL(int level);
    void setLevelBarR(int level);

signals:
    void enterInterface(int channel);
    void CommunicationWrite(QByteArray key, QByteArray frame);

protected slots:
    void all_Button_allOut_slot(int num);
    void all_Button_enter_slot(int num);
    void all_Button_mute_slot(int num);
    void all_Button_PFL_slot(int num);
    void all_Button_48V_slot(int num);
    void all_Slider_Fader_slot(int num);
    void all_Slider_PAN_slot(int num);
    void all_Button_send_L_slot(int num);
    void all_Button_send_R_slot(int num);
    void all_Button_send_SUB1_slot(int num);
    void all_Button_send_SUB2_slot(int num);
    void all_Button_send_SUB3_slot(int num);
    void all_Button_send_SUB4_slot(int num);
    void all_Button_send_SUB5_slot(int num);
    void all_Button_send_SUB6_slot(int num);
    void all_Button_send_SUB7_slot(int num);
    void all_Button_send_SUB8_slot(int num);
    void UpdateVumeter();
    void setSynchronized(int param, int channel, int sub = 0);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The window connects the echo and meter slots by member function, and
    // its test access checks those connections.
    friend class MainWindow;
    friend class TestMainWindow;

    // Display operations shared by the loaders, the controls and the echoes.
    void setMuteButtonStyle(QToolButton *button, int state);
    void setPflButtonStyle(QToolButton *button, int state);
    void set48VButtonStyle(QToolButton *button, int state);
    // target 0 L, 1 R, 2-9 SUB1-SUB8; null where the channel has none.
    QToolButton *routeButton(int target, int channel) const;
    void updateBusRouteStyle(int side, int bus);
    void updateChannelRouteStyle(int target, int channel);
    void setBusSelectStyle(int index, bool selected);
    void setLevelBar(int level, QProgressBar *bottom, QProgressBar *middle,
                     QProgressBar *top);
    void setBusFaderTooltips();

    // Lookups by channel (or meter number); null outside their range.
    QToolButton *muteButton(int channel) const;
    QToolButton *pflButton(int channel) const;
    QToolButton *button48V(int channel) const;
    MSlider *faderSlider(int channel) const;
    MSlider *panSlider(int channel) const;
    QLabel *panLabel(int channel) const;
    Vumeter2 *vumeterInL(int number) const;
    Vumeter2 *vumeterInR(int number) const;
    Vumeter2 *vumeterOutL(int number) const;

    // Model words of the controls, by channel; null where the record has none.
    static int *muteWord(int channel);
    static int *pflWord(int channel);
    static int *faderWord(int channel);

    // A click on a switch: toggle its word, restyle the button and send.
    void toggleSwitch(const overviewrows::SwitchRow &row, QToolButton *button, int channel);
    static void showSwitch(const overviewrows::SwitchRow &row, QToolButton *button, int state);
    void applyFader(int channel);
    // target 0 L, 1 R, 2-9 SUB1-SUB8.
    void sendRoute(int target, int num);
    void send(int type, int channel, int a = -1, int b = -1);

    void retranslateTexts();

    Ui_SelectView *ui;
    QButtonGroup *enterGroup;
    QButtonGroup *muteGroup;
    QButtonGroup *pflGroup;
    QButtonGroup *phantomGroup;
    QButtonGroup *busSelectGroup;
    int selectedBus = -1;
    // Cleared until the first refreshAll.
    bool sendEnabled = false;
};

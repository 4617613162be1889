#pragma once

#include <QByteArray>
#include <QWidget>

class QButtonGroup;
class QProgressBar;
class Vumeter2;
class Ui_SelectView;

struct SelectViewStrip;

namespace overviewrows {
struct SwitchRow;
struct SliderRow;
struct Rows;
enum class ShowOrder;
}

// The channel overview page: one strip per channel, the start page of the
// main window. Every family of strip controls is a row of SelectViewRows
// that reaches the family's slot with the strip's channel; the slots write
// the model through their rows and send through CommunicationWrite; the main
// window feeds it echoes, meters and whole reloads from the model, which the
// page shows row by row.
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
    // The rows name the slots of their families.
    friend struct overviewrows::Rows;

    // The strip of channel 0-42; null outside.
    const SelectViewStrip *stripOf(int channel) const;
    // A switch row on a strip: whether a click may toggle it (the page may
    // send, the strip has the button and its record the word); toggling it
    // (store, show, send); showing its word.
    bool maySwitch(const overviewrows::SwitchRow &row, int channel) const;
    void toggleSwitch(const overviewrows::SwitchRow &row, int channel);
    void showSwitch(const overviewrows::SwitchRow &row, int channel);
    // A slider row on a strip: its move stored in the word and written on
    // the label (false when it may not act); its word shown on both.
    bool storeSlider(const overviewrows::SliderRow &row, int channel);
    void showSlider(const overviewrows::SliderRow &row, int channel, overviewrows::ShowOrder order);

    void setBusSelectStyle(int index, bool selected);
    void setLevelBar(int level, QProgressBar *bottom, QProgressBar *middle,
                     QProgressBar *top);
    void setBusFaderTooltips();

    // Meters by number; null outside their range.
    Vumeter2 *vumeterInL(int number) const;
    Vumeter2 *vumeterInR(int number) const;
    Vumeter2 *vumeterOutL(int number) const;

    void send(int type, int channel, int a = -1, int b = -1);

    void retranslateTexts();

    Ui_SelectView *ui;
    QButtonGroup *busSelectGroup;
    int selectedBus = -1;
    // Cleared until the first refreshAll.
    bool sendEnabled = false;
};

#pragma once

#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

#include <array>
#include <functional>

class DetailPage;
class MSlider;
class QComboBox;
class QEvent;
class QLabel;
class QStackedLayout;
class QToolButton;
class Ui_MainView;

// The parameter page: input and output channel strips around the stack of
// detail pages, all drawing into the one shared equaliser graph. It routes
// each channel to its page, hands the graph's edits to the page of the side
// in front, fans echoes out to every page and relays their commands.
class MainView : public QWidget
{
    Q_OBJECT
public:
    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    void setChannel(int channel);
    void updateChart(int channel);
    void updateMixLabel();
    void setLevelL(int level);
    void setLevelR(int level);
    // How the pages learn whether the program is connected to the mixer.
    void setConnectionQuery(std::function<bool()> query);

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);
    void interfaceEnabled(bool enabled);
    void enterSelectWindow();
    void setSynchronized_sign(int param, int channel, int sub = 0);

protected slots:
    void EQ_ValueChange(GEQ_Param value);
    void selectChang(int point);
    void EQ_ViewSizeChange();

private slots:
    void on_comboBox_INCH_currentIndexChanged(int index);
    void on_toolButton_Mute_Input_clicked();
    void on_toolButton_PFL_Input_clicked();
    void on_toolButton_Mute_Output_clicked();
    void on_toolButton_PFL_Output_clicked();
    void on_horizontalSlider_Input_valueChanged(int value);
    void on_horizontalSlider_Output_valueChanged(int value);
    void on_comboBox_OUTCH_currentIndexChanged(int index);
    void on_toolButton_Input_enter_clicked();
    void on_toolButton_Output_enter_clicked();
    void on_toolButton_Reset_clicked();
    void UpdateVumeter();
    void setSynchronized(int param, int channel, int sub = 0);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The window connects the echo and meter slots by member function, and
    // its test access checks those connections.
    friend class MainWindow;
    friend class TestMainWindow;

    enum Side { InputSide, OutputSide };
    // The mute, PFL and fader words of the channel a strip shows.
    struct StripWords {
        int *mute;
        int *pfl;
        int *fader;
    };
    struct Strip {
        QToolButton *mute;
        QToolButton *pfl;
        MSlider *fader;
        QLabel *level;
        int channel;
        StripWords words;
    };

    void fillInputChannelList();
    void fillOutputChannelList();
    void setMuteStyle(QToolButton *button, int on);
    void setPflStyle(QToolButton *button, int on);
    void updateMeterVisibility();
    void retranslate();

    // A row of the page table, in creation order (the order in which the
    // pages hear each echo): its place in the stack, the page, which names
    // its channels, and, for the group and aux pages, its mix mark.
    struct PageRoute {
        int stackIndex;
        DetailPage *page;
        std::function<void()> mixLabel;
    };
    const PageRoute *routeOf(int channel) const;
    DetailPage *pageOf(int channel) const;
    void createPages();
    // Makes the page of channel on side the one in front: the model's
    // selected channel, the side the graph's edits go to and the page that
    // owns the graph, which the page being left hands over first.
    void bringToFront(Side side, int channel);
    StripWords inputWords() const;
    StripWords outputWords() const;
    Strip strip(Side side) const;
    void showStripWord(Side side, int param);
    void refreshStrip(Side side);
    void toggleStripSwitch(Side side, int param);
    bool moveFader(Side side, int value);
    void sendCommand(int type, int channel);
    void setLevel(int level, bool left);
    int activeChannel() const;
    static void setPickerIndex(QComboBox *picker, int index);
    // The output picker lists the main output first, then the groups and
    // aux outputs from the first group on; -1 for a channel it does not list.
    static int outputPickerIndex(int ch);

    Ui_MainView *form;
    QStackedLayout *detailStack;
    std::array<PageRoute, 8> routes;
    // The page in front and its side; no page before the first is shown.
    struct Front {
        Side side = InputSide;
        DetailPage *page = nullptr;
    } front;
    // Set: the fader slots may act and send.
    bool sendEnabled = true;
    int inputChannel = -1;
    int outputChannel = -1;
};

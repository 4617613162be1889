#pragma once

#include <QByteArray>
#include <QDialog>

class QLabel;
class QShowEvent;
class QSlider;
class QToolButton;
class Ui_Tone;

// The dialog of the twelve nine-band graphic equalisers and their inserts on
// the mono inputs. The main window keeps one for its lifetime, opens it
// modally and feeds it the graphic-equaliser echoes. Gains and inserts live
// in the mixer model only.
class Tone : public QDialog
{
    Q_OBJECT
public:
    explicit Tone(QWidget *parent = nullptr);
    ~Tone() override;

    // The dialog gets no language change of its own; its owner calls this.
    // Every button keeps what it shows, in the new language.
    void retranslate();

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);

private slots:
    void ToolButton_Insert(int num);
    void AllSlider_Slot(int num);
    void on_comboBox_insert_Eq_currentIndexChanged(int index);
    void setSynchronized(int param, int channel, int sub = 0);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The window connects the echo slot by member function, and
    // its test access checks that connection.
    friend class MainWindow;
    friend class TestMainWindow;

    void refresh();
    void showEqBands(int eq);
    void showBand(int band, int code);
    void showInsertState();
    void resetChannelButtons();
    void disableChannelButtons();
    void markButton(int n, int eq);
    // The button (1-12) of an insert value while the group of eq is edited;
    // 0 when the value has no button there.
    static int buttonOfInsert(int value, int eq);

    QToolButton *channelButton(int n) const;
    QSlider *bandSlider(int band) const;
    QLabel *bandValueLabel(int band) const;

    Ui_Tone *form = nullptr;
    int editedEq = 0;
    // The channel number each button's free text shows, 0 while it is
    // marked; the form starts them at 1-12.
    int freeChannels[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Sending allowed; cleared until the first refresh.
    bool sendEnabled = false;
};

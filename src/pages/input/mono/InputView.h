#pragma once

#include "pages/input/InputEqPage.h"
#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

#include <memory>

class InputSwitches;
class ValueSliders;
class QAction;
class QLabel;
class QMenu;
class QSlider;
class Ui_InputView;

// Detail page of the mono inputs 0-23: strip, equaliser and filters,
// dynamics, sends, routing and the copy menu of one channel at a time.
class InputView : public QWidget, public InputEqPage
{
    Q_OBJECT

public:
    InputView(Chartview *graph, QWidget *parent = nullptr);
    ~InputView() override;

    void setChannel(int ch) override;

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);
    void interfaceEnabled(bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void CopyMenu_slot(QAction *action);
    void allButtonSlot_SW(int id);
    void setSynchronized(int param, int ch, int sub = 0);

private:
    static constexpr int CopyActionCount = 32;
    static constexpr int MonoCount = 24;

    void send(int type, int a = -1);
    void loadStrip();
    void createCopyMenu();
    void retranslate();
    void showTitle();

    Chartview *chart;
    Ui_InputView *ui;
    QMenu *copyMenu = nullptr;
    QAction *copyActions[CopyActionCount] = {};
    std::unique_ptr<ValueSliders> values;
    std::unique_ptr<InputSwitches> switches;
};

#pragma once

#include "pages/input/InputEqPage.h"
#include "widgets/Chartview.h"

class QAction;
class QMenu;
class Ui_InputView;

// Detail page of the mono inputs 0-23: strip, equaliser and filters,
// dynamics, sends, routing and the copy menu of one channel at a time.
class InputView : public InputEqPage
{
    Q_OBJECT

public:
    InputView(Chartview *graph, QWidget *parent = nullptr);
    ~InputView() override;

signals:
    // Relayed by the main page to the main window, which enables or
    // disables its window with it; kept for that connection, though no
    // operation of the page emits it.
    void interfaceEnabled(bool enabled);

private slots:
    void CopyMenu_slot(QAction *action);

private:
    // The menu has room for 32 actions; the mono inputs use the first ones.
    static constexpr int CopyActionCount = 32;
    static constexpr int MonoCount = MixerChannel::LastMono + 1;
    static_assert(MonoCount <= CopyActionCount, "a copy action for every mono input");

    // Phantom power changes only once the operator confirms.
    void clickSwitch(int id) override;
    void createCopyMenu();
    void showChannel(int ch) override;
    void retranslate() override;
    void showTitle();

    Ui_InputView *ui;
    QMenu *copyMenu = nullptr;
    QAction *copyActions[CopyActionCount] = {};
};

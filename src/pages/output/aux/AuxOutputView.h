#pragma once

#include "pages/output/OutputPageCore.h"
#include "widgets/Chartview.h"

class QAction;
class QMenu;
class Ui_AuxOutputView;

// Detail page of the aux outputs AUX1 and AUX2, channels 40 and 41: cut
// filters, fifteen-band equaliser and phase. One page serves both; while it
// is shown it draws its output's equaliser into the shared graph.
class AuxOutputView : public OutputPageCore
{
    Q_OBJECT
public:
    AuxOutputView(Chartview *graph, QWidget *parent = nullptr);
    ~AuxOutputView() override;

    // Title with the aux number, marked while the bus is mixed to the main output.
    void updateMixLabel();

signals:
    // Relayed by the main page to the main window, which enables or
    // disables its window with it; kept for that connection, though no
    // operation of the page emits it.
    void interfaceEnabled(bool);

private slots:
    void CopyMenu_slot(QAction *action);

private:
    static constexpr int AuxCount = 2;

    void createCopyMenu();
    void showChannel(int ch) override;
    void retranslate() override;

    Ui_AuxOutputView *ui;
    QMenu *copyMenu = nullptr;
    QAction *copyActions[AuxCount] = {};
};

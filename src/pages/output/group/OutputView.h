#pragma once

#include "pages/output/CompressorOutputPage.h"
#include "widgets/Chartview.h"

class QAction;
class QMenu;
class Ui_OutputView;

// Detail page of the group outputs SUB1-SUB8, channels 32-39: cut filters,
// fifteen-band equaliser, compressor, delay, phase, routing to the main L
// and R buses and the copy onto another group. One page serves all eight;
// while it is shown it draws its group's equaliser into the shared graph.
class OutputView : public CompressorOutputPage
{
    Q_OBJECT
public:
    OutputView(Chartview *graph, QWidget *parent = nullptr);
    ~OutputView() override;

    // Title with the group number, marked while the bus is mixed to the main output.
    void updateMixLabel();

signals:
    // Relayed by the main page to the main window, which enables or
    // disables its window with it; kept for that connection, though no
    // operation of the page emits it.
    void interfaceEnabled(bool);

private slots:
    void CopyMenu_slot(QAction *action);
    void on_horizontalSlider_Delay_valueChanged(int value);
    void on_horizontalSlider_MF_valueChanged(int value);
    void on_horizontalSlider_Delay_R_valueChanged(int value);

private:
    static constexpr int GroupCount = 8;

    void createCopyMenu();
    void showChannel(int ch) override;
    void retranslate() override;

    Ui_OutputView *ui;
    QMenu *copyMenu = nullptr;
    QAction *copyActions[GroupCount] = {};
};

#pragma once

#include "pages/output/OutputPageCore.h"
#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

class QAction;
class QMenu;
class Ui_OutputView;

// Detail page of the group outputs SUB1-SUB8, channels 32-39: cut filters,
// fifteen-band equaliser, compressor, delay, phase, routing to the main L
// and R buses and the copy onto another group. One page serves all eight;
// while it is shown it draws its group's equaliser into the shared graph.
class OutputView : public QWidget, public OutputPageCore
{
    Q_OBJECT
public:
    OutputView(Chartview *graph, QWidget *parent = nullptr);
    ~OutputView() override;

    void setChannel(int ch) override;
    // Title with the group number, marked while the bus is mixed to the main output.
    void updateMixLabel();

signals:
    void CommunicationWrite(QByteArray, QByteArray);
    void interfaceEnabled(bool);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void CopyMenu_slot(QAction *action);
#ifdef Q_MOC_RUN
    // Declared for moc only: the bodies are OutputPageCore's.
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int value);
    void on_horizontalSlider_HCut_valueChanged(int value);
#endif
    void allButtonSlot_SW(int num);
#ifdef Q_MOC_RUN
    void on_horizontalSlider_Start_time_valueChanged(int value);
    void on_horizontalSlider_release_valueChanged(int value);
    void on_horizontalSlider_Limiter_valueChanged(int value);
    void on_horizontalSlider_ratio_valueChanged(int value);
    void all_Slider_DB_slot(int num);
    void all_LineEdit_DB_slot(int num);
    void all_LineEdit_Freq_slot(int num);
    void all_DoubleSpinBox_Q_slot(int num);
#endif
    void on_horizontalSlider_Delay_valueChanged(int value);
    void on_horizontalSlider_MF_valueChanged(int value);
    void on_horizontalSlider_Delay_R_valueChanged(int value);
    void setSynchronized(int, int, int);

private:
    static constexpr int GroupCount = 8;

    void updateRoute(int side);
    void loadFreqShift();
    void createCopyMenu();
    void retranslate();

    Ui_OutputView *ui;
    QMenu *copyMenu = nullptr;
    QAction *copyActions[GroupCount] = {};
};

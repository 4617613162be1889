#pragma once

#include "pages/output/OutputPageCore.h"
#include "widgets/Chartview.h"

#include <QByteArray>
#include <QWidget>

class QAction;
class QMenu;
class Ui_AuxOutputView;

// Detail page of the aux outputs AUX1 and AUX2, channels 40 and 41: cut
// filters, fifteen-band equaliser and phase. One page serves both; while it
// is shown it draws its output's equaliser into the shared graph.
class AuxOutputView : public QWidget, public OutputPageCore
{
    Q_OBJECT
public:
    AuxOutputView(Chartview *graph, QWidget *parent = nullptr);
    ~AuxOutputView() override;

    void setChannel(int ch) override;
    // Title with the aux number, marked while the bus is mixed to the main output.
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
    void allButtonSlot_SW(int num);
    void all_Slider_DB_slot(int num);
    void all_LineEdit_DB_slot(int num);
    void all_LineEdit_Freq_slot(int num);
    void all_DoubleSpinBox_Q_slot(int num);
    void setSynchronized(int, int, int);
#endif

private:
    static constexpr int AuxCount = 2;
    static constexpr int FirstIndex = 8; // record index of AUX1

    void createCopyMenu();
    void retranslate();

    Ui_AuxOutputView *ui;
    QMenu *copyMenu = nullptr;
    QAction *copyActions[AuxCount] = {};
};

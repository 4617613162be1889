#pragma once

#include "pages/shared/DetailPage.h"
#include "share/MixerModel.h"
#include "widgets/Chartview.h"

class Ui_EFF_View;

// Detail page of the effect processors FX1-FX4, channels 28-31: effect
// program and parameters, user memories, return levels, cut filters and the
// four-band equaliser of one processor at a time, drawn into the shared
// graph.
class EFF_View : public DetailPage
{
    Q_OBJECT
public:
    EFF_View(Chartview *graph, QWidget *parent = nullptr);
    ~EFF_View() override;

private slots:
    void SaveMenu_slot(int num);
    void on_horizontalSlider_DB1_valueChanged(int value);
    void on_horizontalSlider_DB2_valueChanged(int value);
    void on_horizontalSlider_DB3_valueChanged(int value);
    void on_horizontalSlider_DB4_valueChanged(int value);
    void on_lineEdit_EQ_DB1_editingFinished();
    void on_lineEdit_EQ_DB2_editingFinished();
    void on_lineEdit_EQ_DB3_editingFinished();
    void on_lineEdit_EQ_DB4_editingFinished();
    void on_lineEdit_EQ_Freq1_editingFinished();
    void on_lineEdit_EQ_Freq2_editingFinished();
    void on_lineEdit_EQ_Freq3_editingFinished();
    void on_lineEdit_EQ_Freq4_editingFinished();
    void on_doubleSpinBox_Q1_editingFinished();
    void on_doubleSpinBox_Q2_editingFinished();
    void on_doubleSpinBox_Q3_editingFinished();
    void on_doubleSpinBox_Q4_editingFinished();
    // Named entries of the page's interface, kept for callers that reach
    // slots by name; nothing in the program connects them. A switch, a
    // return level or an effect parameter by its id; an echo with sub-index 0.
    void allButtonSlot_SW(int num);
    void allSliderSlot_Vol(int num);
    void allSliderSlot_mode(int num);
    void setSynchronized(int param, int channel);
    void on_comboBox_UserMode_currentIndexChanged(int index);
    void on_comboBox_effect_mode_currentIndexChanged(int index);

private:
    // Processor 0-3 of the channel shown; -1 until the first load.
    int fx() const { return loaded() ? channel - MixerChannel::FirstFx : -1; }
    // Level and program-parameter echoes beside the equaliser's.
    void syncEcho(const controlrows::Echo &echo) override;
    // The parameter sliders, bound as rows through the base.
    void bindParams();
    void paramMoved(int n, int value);

    void fillPresetList();
    void layoutEffectParams(int p);
    void setEffectParamRanges(int p);
    void showEffectParams();
    void showEffectParam(int n, int p);
    void createSaveMenu();
    void showChannel(int ch) override;
    void retranslate() override;
    void showTitle();

    Ui_EFF_View *ui;
};

#pragma once

#include "pages/input/InputSwitches.h"
#include "pages/input/InputValueSliders.h"
#include "pages/shared/DetailPage.h"
#include "pages/shared/EqFilterSection.h"

#include <memory>

// The layer that the input-family pages (mono, stereo, digital and return)
// share on the page base: their forms name the band, cut and shape controls
// alike, so one builder gathers them and one wiring ties their signals to
// the section; the switch rows, value sliders and echoes of the input record
// are set up and followed here too.
namespace inputeq {

// The ids under which the input pages file their equaliser switch and shape buttons.
EqSwitchIds inputSwitchIds();

template <class Form>
EqControls controlsOf(Form *form, const EqSwitchIds &ids)
{
    EqControls c;
    c.bands = {
        {form->horizontalSlider_DB1, form->lineEdit_EQ_DB1, form->lineEdit_EQ_Freq1, form->doubleSpinBox_Q1},
        {form->horizontalSlider_DB2, form->lineEdit_EQ_DB2, form->lineEdit_EQ_Freq2, form->doubleSpinBox_Q2},
        {form->horizontalSlider_DB3, form->lineEdit_EQ_DB3, form->lineEdit_EQ_Freq3, form->doubleSpinBox_Q3},
        {form->horizontalSlider_DB4, form->lineEdit_EQ_DB4, form->lineEdit_EQ_Freq4, form->doubleSpinBox_Q4},
    };
    c.cut[0] = {form->comboBox_L, form->horizontalSlider_LCut, form->label_LCut};
    c.cut[1] = {form->comboBox_H, form->horizontalSlider_HCut, form->label_HCut};
    c.eqSwitch = form->toolButton_eq_sw;
    c.shape[0] = {form->toolButton_ls1, form->toolButton_pass1};
    c.shape[1] = {form->toolButton_ls5, form->toolButton_pass5};
    c.switchIds = ids;
    return c;
}

}

class InputEqPage : public DetailPage
{
    Q_OBJECT
public:
    ~InputEqPage() override;

protected:
    InputEqPage(Chartview *chart, QWidget *parent, ChannelRange channels);

    // The section on the channel's input record, every band's signals
    // handed to it while the page may send.
    void setUpInputEq(const EqControls &controls);
    // The value sliders, acting while the page may send.
    void setUpValues(QVector<ValueSlider> rows, ValueSliders::DynamicsRows dynamics);
    // The switch rows, clicks and aux send moves going to allButtonSlot_SW;
    // inert: ids filed that store nothing.
    void setUpSwitches(SwitchControls controls, QVector<int> inert = {});

    // A click the slot let through: stores and sends the row of id, then
    // shows it.
    virtual void clickSwitch(int id);
    // Equaliser, switch and value echoes of the input record.
    void syncEcho(int param, int ch, int sub) override;

    std::unique_ptr<ValueSliders> values;
    std::unique_ptr<InputSwitches> switches;

private slots:
    // Every switch button and aux send slider by its id; only while the page may send.
    void allButtonSlot_SW(int num);
    void setSynchronized(int param, int channel);
};

#pragma once

#include "pages/input/InputTables.h"
#include "pages/input/InputGateRule.h"
#include "pages/shared/DetailPage.h"
#include "pages/shared/EqFilterSection.h"
#include "share/MixerModel.h"

#include <cstddef>
#include <memory>
#include <utility>

// The layer that the input-family pages (mono, stereo, digital and return)
// share on the page base: their forms name the band, cut and shape controls
// alike, so one builder gathers them for the base's section; the value rows
// and switch rows of the input record are bound through the base, and their
// echoes followed here.
namespace inputeq {

template <class Form>
EqControls controlsOf(Form *form)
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

    // The section on the channel's input record.
    void setUpInputEq(const EqControls &controls);
    // The page's value rows over the record of the channel shown, bound
    // through the base: a move is the plain change of its row, but for the
    // gate's attack and release.
    template <class Form, class Rows>
    void setUpInputValues(Form *form, const Rows &rows)
    {
        setUpValues<Form, InputChannelRecord>(form, rows, [this]() -> InputChannelRecord & { return record(); });
        gate = std::make_unique<GateRule>(values().withTrait(controlrows::ValueTrait::GateAttack),
                                          values().withTrait(controlrows::ValueTrait::GateRelease),
                                          [this](int type, int a) { send(type, a); });
    }
    // The page's switch rows over the record of the channel shown.
    template <class Form, class Rows>
    void setUpInputSwitches(Form *form, const Rows &rows)
    {
        setUpSwitches<Form, InputChannelRecord>(form, rows, [this]() -> InputChannelRecord & { return record(); });
    }

    // Equaliser, switch and value echoes of the input record.
    void syncEcho(const controlrows::Echo &echo) override;
    void valueMoved(const valuerows::Value &row, int value) override;

    InputChannelRecord &record() const { return MixerModel::input[channel]; }

    std::unique_ptr<GateRule> gate;

private slots:
    // Named entries of the page's interface, kept for callers that reach
    // slots by name; nothing in the program connects them. A switch or aux
    // send by its id, as a click; an echo with sub-index 0.
    void allButtonSlot_SW(int num);
    void setSynchronized(int param, int channel);
};

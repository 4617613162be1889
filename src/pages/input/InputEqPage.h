#pragma once

#include "pages/shared/DetailPage.h"
#include "pages/shared/EqFilterSection.h"

#include <memory>

class QEvent;
class QObject;
class QWidget;

// The equaliser part that the input-family pages (mono, stereo, digital and
// return) share. Their forms name the band, cut and shape controls alike, so
// one builder gathers them and one wiring ties their signals to the section,
// in place of an auto-connected slot per control on every page.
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

// The section of channel `channel`'s input record: validators and focus
// watch on `page` (its event filter), and every band, cut-type and
// cut-slider signal handed to the section while `sendEnabled` is set.
std::unique_ptr<EqFilterSection> makeEqSection(QObject *page, Chartview *chart, const EqControls &controls,
                                               const int &channel, const bool &sendEnabled,
                                               EqFilterSection::Sender send);

}

// The page interface of the mono, stereo, digital and return pages, whose
// equaliser is one section on their input record: the graph's calls and the
// hand-over, written once. Each page adds its own setChannel.
class InputEqPage : public DetailPage
{
public:
    // The graph's calls: nothing before the page shows a channel, and
    // nothing they reload is sent back.
    void updateChart() override;
    void chartSizeChanged() override;
    void chartBandSelected(int point) override;
    void chartValueChanged(GEQ_Param value) override;
    void leavePage() override;

protected:
    explicit InputEqPage(QWidget *page) : m_page(page) {}
    // The page's event filter: focus on a gain or cut slider selects its
    // point on the graph; every event goes on to its widget.
    bool watchFocus(const QObject *watched, const QEvent *event);

    int channel = -1;
    // Set: the controls may act and send; nothing is sent before the first load.
    bool sendEnabled = false;
    std::unique_ptr<EqFilterSection> eq;

private:
    QWidget *m_page;
};

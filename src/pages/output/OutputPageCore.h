#pragma once

#include "pages/output/OutputControlSection.h"
#include "pages/shared/DetailPage.h"
#include "share/MixerModel.h"

#include <QPair>
#include <QVector>

#include <functional>
#include <memory>

// The layer that the main, group and aux output pages share on the page
// base: which output records the page loads, the switch rows, the control
// section (dynamics, delays, balance, switches) and the slots whose bodies
// are the same on every output page. Each page keeps only what is its own
// (titles, its table of switches, copy, frequency shift).
class OutputPageCore : public DetailPage
{
    Q_OBJECT
public:
    ~OutputPageCore() override;

protected:
    OutputPageCore(Chartview *chart, QWidget *parent, ChannelRange channels);

    // Builds the control section on the page's widgets, and the page's
    // switch rows over the record of the output shown.
    template <class Ui, class Rows>
    void setUp(Ui *ui, const OutputControls &controls, const Rows &switchRows)
    {
        setUpControls(controls);
        setUpSwitches<Ui, OutputChannelRecord>(ui, switchRows, [this]() -> OutputChannelRecord & { return record(); });
    }

    int index() const { return channel - MixerChannel::FirstSub; }
    OutputChannelRecord &record() const { return MixerModel::output[index()]; }

    // Loads output ch under the echo guard: pageSteps shows what is the
    // page's own, then the equaliser, the other controls and the graph.
    void loadOutput(int ch, const std::function<void()> &pageSteps);
    // The group page's high-cut handle follows its slider after an echo.
    void setHighCutFollowsSlider(bool follows) { m_highCutFollowsSlider = follows; }

    // A value slider's move, from its slot connected by name: the plain
    // change of its row, only while the slider holds the focus (the
    // operator's own move).
    void enterValue(const OutputValueControl &control, const OutputValueRow &row, int value);
    void enterCompressor(CompressorValue which, int value);
    void enterDelay(int side, int value);
    void enterBalance(int value);
    // Echoes of the loaded output only: the shared controls' part, then the page's own.
    void syncEcho(int param, int ch, int sub) override;
    virtual void syncOwnEcho(int param, int sub);

private slots:
    // Entries into the switch and band rows, as a click or a change of the
    // band's control.
    void allButtonSlot_SW(int num);
    void all_Slider_DB_slot(int num);
    void all_LineEdit_DB_slot(int num);
    void all_LineEdit_Freq_slot(int num);
    void all_DoubleSpinBox_Q_slot(int num);

private:
    void setUpControls(const OutputControls &controls);
    // The part of an echo the shared controls show; false for any other parameter.
    bool syncControls(int param, int sub);

    bool m_highCutFollowsSlider = false;
    std::unique_ptr<OutputControlSection> m_controls;
};

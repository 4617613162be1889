#pragma once

#include "pages/output/OutputTables.h"
#include "pages/shared/DetailPage.h"
#include "share/MixerModel.h"

#include "pages/shared/EqFilterSection.h"

#include <QVector>

#include <functional>

class QAbstractSlider;

// The layer that the main, group and aux output pages share on the page
// base: which output records the page loads, its switch and value rows, and
// the slots whose bodies are the same on every output page. Each page keeps
// only what is its own (titles, its tables, copy, frequency shift).
class OutputPageCore : public DetailPage
{
    Q_OBJECT
public:
    ~OutputPageCore() override;

protected:
    OutputPageCore(Chartview *chart, QWidget *parent, ChannelRange channels);

    // The page's equaliser, switch rows and value rows (each in the order a
    // load shows them) over the record of the output shown; the value
    // sliders enter their rows through the slots the form connects by name.
    template <class Ui, class SwitchRows, class ValueRows>
    void setUp(Ui *ui, const EqControls &eq, const SwitchRows &switchRows, const ValueRows &valueRows)
    {
        setUpOutputEq(eq);
        const auto shown = [this]() -> OutputChannelRecord & { return record(); };
        setUpValues<Ui, OutputChannelRecord>(ui, valueRows, shown, ValueWiring::NamedSlots);
        setUpSwitches<Ui, OutputChannelRecord>(ui, switchRows, shown);
    }

    int index() const { return channel - MixerChannel::FirstSub; }
    OutputChannelRecord &record() const { return MixerModel::output[index()]; }

    // Loads output ch under the echo guard: pageSteps shows what is the
    // page's own, then the equaliser, the value rows and switches and the graph.
    void loadOutput(int ch, const std::function<void()> &pageSteps);

    // A value slider's move, from its slot connected by name: the plain
    // change of the slider's row, only while the slider holds the focus
    // (the operator's own move).
    void enterValue(const QAbstractSlider *slider, int value);

    // Echoes of the loaded output only.
    void syncEcho(const controlrows::Echo &echo) override;

private slots:
    // Named entries of the page's interface, kept for callers that reach
    // slots by name; nothing in the program connects them. Entries into the
    // switch and band rows, as a click or a change of the band's control.
    void allButtonSlot_SW(int num);
    void all_Slider_DB_slot(int num);
    void all_LineEdit_DB_slot(int num);
    void all_LineEdit_Freq_slot(int num);
    void all_DoubleSpinBox_Q_slot(int num);

private:
    void setUpOutputEq(const EqControls &eq);

    QVector<EqBandControls> m_bands;
};

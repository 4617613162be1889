#pragma once

#include "pages/output/OutputTables.h"
#include "pages/shared/ControlRows.h"
#include "pages/shared/EqFilterSection.h"

#include <functional>

class QLabel;
class QSlider;
class QToolButton;
struct OutputChannelRecord;

// The controls of an output page (main, group or aux output) besides the
// equaliser: compressor, delays, balance and the switch rows. A page without
// one of them leaves its pointers null.
struct OutputValueControl
{
    QSlider *slider = nullptr;
    QLabel *label = nullptr;
};

enum class CompressorValue { Threshold, Ratio, Attack, Release };

// What a value slider of an output page writes, shows and sends.
struct OutputValueRow
{
    controlrows::Field<OutputChannelRecord> field;
    controlrows::LabelWriter write;
    int type;
    int sub;
};

struct OutputControls
{
    EqControls eq;
    QVector<outputview::SwitchRow> switches; // in the order they are filed
    OutputValueControl compressor[4]; // by CompressorValue
    OutputValueControl delay[2];      // 0 left (or the groups' only delay), 1 right
    OutputValueControl balance;
};

// The logic the output pages share, composed through OutputPageCore, which
// keeps the echo guard and focus rules and changes the value rows; the
// equaliser section is the page's. A switch click reads its row, writes the
// record and sends; loaders write widgets only and run inside the page's
// EchoGuard scope.
class OutputControlSection
{
public:
    using RecordSource = std::function<OutputChannelRecord &()>;
    using Sender = eqgraph::Sender;

    OutputControlSection(EqFilterSection &eq, const OutputControls &controls, RecordSource record,
                         Sender send);

    EqFilterSection &eq() { return m_eq; }
    const OutputControls &controls() const { return m_controls; }

    // The rows of the compressor values, the delays (side 0 or 1) and the balance.
    static const OutputValueRow &compressorRow(CompressorValue which);
    static const OutputValueRow &delayRow(int side);
    static const OutputValueRow &balanceRow();

    // A click on the switch filed under id: the equaliser's goes to the
    // section, a row with a field flips its word, sends and shows it; any
    // other id does nothing.
    void clickSwitch(int id);

    // Displays and loaders.
    // Shows again the rows an echo of param names; false when no row follows param.
    bool syncSwitches(int param, int sub);
    // The texts of the equaliser switch and of the rows that follow the
    // language; the graph's bypass is left alone.
    void retextSwitches();
    void loadCompressor();
    void loadDelay(int side);
    void loadBalance();
    // Everything but the equaliser: balance, delays, switches, compressor.
    void loadControls();

private:
    void showSwitch(const outputview::SwitchRow &row);
    // Shows the row's word of the record on the control: slider, then label
    // (labelFirst: the other way round).
    void loadValue(const OutputValueControl &control, const OutputValueRow &row, bool labelFirst = false);

    OutputControls m_controls;
    RecordSource m_record;
    Sender m_send;
    EqFilterSection &m_eq;
};

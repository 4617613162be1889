#pragma once

#include "pages/shared/ControlRows.h"
#include "pages/shared/EqFilterSection.h"

#include <functional>

class QLabel;
class QSlider;
class QToolButton;
struct OutputChannelRecord;

// The controls of an output page (main, group or aux output) besides the
// equaliser and the switches: compressor, delays and balance. A page without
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
    OutputValueControl compressor[4]; // by CompressorValue
    OutputValueControl delay[2];      // 0 left (or the groups' only delay), 1 right
    OutputValueControl balance;
};

// The value sliders the output pages share, composed through
// OutputPageCore, which keeps the echo guard and focus rules and changes the
// value rows; the equaliser section and the switches are the page base's.
// Loaders write widgets only and run inside the page's EchoGuard scope.
class OutputControlSection
{
public:
    using RecordSource = std::function<OutputChannelRecord &()>;
    OutputControlSection(const OutputControls &controls, RecordSource record);

    const OutputControls &controls() const { return m_controls; }

    // The rows of the compressor values, the delays (side 0 or 1) and the balance.
    static const OutputValueRow &compressorRow(CompressorValue which);
    static const OutputValueRow &delayRow(int side);
    static const OutputValueRow &balanceRow();

    // Loaders.
    void loadCompressor();
    void loadDelay(int side);
    void loadBalance();

private:
    // Shows the row's word of the record on the control: slider, then label
    // (labelFirst: the other way round).
    void loadValue(const OutputValueControl &control, const OutputValueRow &row, bool labelFirst = false);

    OutputControls m_controls;
    RecordSource m_record;
};

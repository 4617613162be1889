#pragma once

#include "pages/shared/EqFilterSection.h"

#include <functional>

class QLabel;
class QSlider;
class QToolButton;
struct OutputChannelRecord;

// The controls of an output page (main, group or aux output) besides the
// equaliser: compressor, delays, balance and the switches. A page without
// one of them leaves its pointers null.
struct OutputValueControl
{
    QSlider *slider = nullptr;
    QLabel *label = nullptr;
};

enum class CompressorValue { Threshold, Ratio, Attack, Release };
enum class OutputSwitch { Eq, Compressor, Phase };

struct OutputControls
{
    EqControls eq;
    QToolButton *compSwitch = nullptr;
    QToolButton *phase = nullptr;
    OutputValueControl compressor[4]; // by CompressorValue
    OutputValueControl delay[2];      // 0 left (or the groups' only delay), 1 right
    OutputValueControl balance;
};

// The logic the output pages share, composed through OutputPageCore, which
// keeps the echo guard and focus rules and calls in here; the equaliser
// section is the page's. Handlers write the
// record and send; loaders write widgets only and run inside the page's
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
    // Whether the page has the switch's button.
    bool hasSwitch(OutputSwitch which) const;

    // Control handlers.
    void compressorMoved(CompressorValue which, int value);
    void delayMoved(int side, int value);
    void balanceMoved(int value);
    void toggleSwitch(OutputSwitch which);

    // Displays and loaders.
    void showSwitch(OutputSwitch which);
    // The equaliser and compressor switch texts for a new language; the
    // graph's bypass and the phase button are left alone.
    void retextSwitches();
    void loadCompressor();
    void loadDelay(int side);
    void loadBalance();
    // Everything but the equaliser: balance, delays, switches, compressor.
    void loadControls();

private:
    void showCompressorLabel(CompressorValue which, int value);
    void showDelayLabel(int side, int value);

    OutputControls m_controls;
    RecordSource m_record;
    Sender m_send;
    EqFilterSection &m_eq;
};

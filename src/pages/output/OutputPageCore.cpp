#include "pages/output/OutputPageCore.h"

#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

#include <QSlider>
#include <QToolButton>

OutputPageCore::OutputPageCore(Chartview *graph, QWidget *parent, ChannelRange channels)
    : DetailPage(graph, parent, channels)
{
}

OutputPageCore::~OutputPageCore() = default;

void OutputPageCore::setUpControls(const OutputControls &controls)
{
    setUpEq(controls.eq, [this] { return eqWordsOf(record()); });
    m_controls = std::make_unique<OutputControlSection>(
        controls, [this]() -> OutputChannelRecord & { return record(); });
}

void OutputPageCore::loadOutput(int ch, const std::function<void()> &pageSteps)
{
    load(ch, pageSteps, [this] {
        m_controls->loadBalance();
        m_controls->loadDelay(0);
        m_controls->loadDelay(1);
        loadSwitches();
        m_controls->loadCompressor();
    });
}

// ---- entries --------------------------------------------------------------------------

void OutputPageCore::all_Slider_DB_slot(int band)
{
    const QVector<EqBandControls> &bands = m_controls->controls().eq.bands;
    enterBand(BandControl::GainSlider, band, band >= 0 && band < bands.size() ? bands[band].gainSlider->value() : 0);
}

void OutputPageCore::all_LineEdit_DB_slot(int band)
{
    enterBand(BandControl::GainEdit, band);
}

void OutputPageCore::all_LineEdit_Freq_slot(int band)
{
    enterBand(BandControl::FreqEdit, band);
}

void OutputPageCore::all_DoubleSpinBox_Q_slot(int band)
{
    enterBand(BandControl::QSpin, band);
}

void OutputPageCore::allButtonSlot_SW(int id)
{
    enterSwitch(id);
}

// ---- value rows -------------------------------------------------------------------------

void OutputPageCore::enterValue(const OutputValueControl &control, const OutputValueRow &row, int value)
{
    if (mayActFocused(control.slider))
        changeShownRow(control.label, row, record(), value);
}

void OutputPageCore::enterCompressor(CompressorValue which, int value)
{
    enterValue(m_controls->controls().compressor[int(which)], OutputControlSection::compressorRow(which), value);
}

void OutputPageCore::enterDelay(int side, int value)
{
    if (side == 0 || side == 1)
        enterValue(m_controls->controls().delay[side], OutputControlSection::delayRow(side), value);
}

void OutputPageCore::enterBalance(int value)
{
    enterValue(m_controls->controls().balance, OutputControlSection::balanceRow(), value);
}

// ---- echoes ---------------------------------------------------------------------------

void OutputPageCore::syncEcho(int param, int ch, int sub)
{
    // What an echo for another output stored shows on its next load.
    if (ch != channel)
        return;
    if (!syncControls(param, sub))
        syncOwnEcho(param, sub);
}

void OutputPageCore::syncOwnEcho(int, int)
{
}

bool OutputPageCore::syncControls(int param, int sub)
{
    // Cut filters, equaliser switch and bands (outside 0-14 ignored); the
    // output records have no band shapes, so their echo shows nothing.
    if (eq().applyEcho(param, true, sub)) {
        // The label keeps the stored frequency.
        if (param == PidLpfFreq && m_highCutFollowsSlider)
            chart->setCutFromSlider(1, chart->cutSliderValue(1));
        return true;
    }
    if (followSwitches(param, sub, true))
        return true;
    switch (param) {
    case PidCompValues:
        m_controls->loadCompressor();
        return true;
    case PidDelay:
        m_controls->loadDelay(sub); // sides other than 0 and 1 are ignored
        return true;
    case PidPan:
        m_controls->loadBalance();
        return true;
    default:
        return false;
    }
}

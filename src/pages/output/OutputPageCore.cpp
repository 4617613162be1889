#include "pages/output/OutputPageCore.h"

#include "pages/shared/ControlRows.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

#include "widgets/MDoubleSpinBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSlider>
#include <QToolButton>

namespace {
bool switchOf(int id, OutputSwitch *which)
{
    switch (id) {
    case OutputPageCore::SwitchEq: *which = OutputSwitch::Eq; return true;
    case OutputPageCore::SwitchComp: *which = OutputSwitch::Compressor; return true;
    case OutputPageCore::SwitchPhase: *which = OutputSwitch::Phase; return true;
    default: return false;
    }
}
}

OutputPageCore::OutputPageCore(Chartview *graph, QWidget *parent, ChannelRange channels)
    : DetailPage(graph, parent, channels)
{
}

OutputPageCore::~OutputPageCore() = default;

void OutputPageCore::setUp(const OutputControls &controls, const RouteButtons &routes)
{
    setUpEq(controls.eq, [this] { return eqWordsOf(MixerModel::output[index()]); });
    m_controls = std::make_unique<OutputControlSection>(
        eq(), controls, [this]() -> OutputChannelRecord & { return MixerModel::output[index()]; },
        [this](int type, int a) { send(type, a); });

    auto *group = new QButtonGroup(this);
    for (const QPair<QAbstractButton *, int> &route : routes)
        group->addButton(route.first, route.second);
    const QPair<QAbstractButton *, int> switches[] = {
        {controls.eq.eqSwitch, SwitchEq}, {controls.compSwitch, SwitchComp}, {controls.phase, SwitchPhase}};
    for (const QPair<QAbstractButton *, int> &s : switches) {
        if (s.first)
            group->addButton(s.first, s.second);
    }
    connect(group, &QButtonGroup::idClicked, this, &OutputPageCore::allButtonSlot_SW);

    using controlrows::connectControl;
    for (int b = 0; b < controls.eq.bands.size(); ++b) {
        const EqBandControls &band = controls.eq.bands[b];
        connectControl(this, band.gainSlider, sendEnabled, [this, b] { all_Slider_DB_slot(b); });
        connectControl(this, band.gainEdit, sendEnabled, [this, b] { all_LineEdit_DB_slot(b); });
        connectControl(this, band.freqEdit, sendEnabled, [this, b] { all_LineEdit_Freq_slot(b); });
        connectControl(this, band.qSpin, sendEnabled, [this, b] { all_DoubleSpinBox_Q_slot(b); });
    }
}

bool OutputPageCore::mayActFocused(const QWidget *slider) const
{
    return mayAct() && slider && slider->hasFocus();
}

void OutputPageCore::loadOutput(int ch, const std::function<void()> &pageSteps)
{
    load(ch, pageSteps, [this] { m_controls->loadControls(); });
}

// ---- shared slots ----------------------------------------------------------------------

void OutputPageCore::all_Slider_DB_slot(int band)
{
    const QVector<EqBandControls> &bands = m_controls->controls().eq.bands;
    if (mayAct() && band >= 0 && band < bands.size())
        eq().gainSliderMoved(band, bands[band].gainSlider->value());
}

void OutputPageCore::all_LineEdit_DB_slot(int band)
{
    if (mayAct())
        eq().gainEditFinished(band);
}

void OutputPageCore::all_LineEdit_Freq_slot(int band)
{
    if (mayAct())
        eq().freqEditFinished(band);
}

void OutputPageCore::all_DoubleSpinBox_Q_slot(int band)
{
    if (mayAct())
        eq().qEditFinished(band);
}

void OutputPageCore::allButtonSlot_SW(int id)
{
    switchClicked(id);
}

// ---- control steps ----------------------------------------------------------------------

void OutputPageCore::compressorMoved(CompressorValue which, int value)
{
    if (mayActFocused(m_controls->controls().compressor[int(which)].slider))
        m_controls->compressorMoved(which, value);
}

void OutputPageCore::delayMoved(int side, int value)
{
    if ((side == 0 || side == 1) && mayActFocused(m_controls->controls().delay[side].slider))
        m_controls->delayMoved(side, value);
}

void OutputPageCore::balanceMoved(int value)
{
    if (mayActFocused(m_controls->controls().balance.slider))
        m_controls->balanceMoved(value);
}

void OutputPageCore::switchClicked(int id)
{
    OutputSwitch which;
    if (!loaded() || !switchOf(id, &which) || !m_controls->hasSwitch(which))
        return;
    m_controls->toggleSwitch(which);
    m_controls->showSwitch(which);
}

void OutputPageCore::retextSwitches()
{
    if (loaded())
        m_controls->retextSwitches();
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
    switch (param) {
    case PidCompOn:
        if (m_controls->hasSwitch(OutputSwitch::Compressor))
            m_controls->showSwitch(OutputSwitch::Compressor);
        return true;
    case PidCompValues:
        m_controls->loadCompressor();
        return true;
    case PidDelay:
        m_controls->loadDelay(sub); // sides other than 0 and 1 are ignored
        return true;
    case PidPan:
        m_controls->loadBalance();
        return true;
    case PidPhase:
        m_controls->showSwitch(OutputSwitch::Phase);
        return true;
    default:
        return false;
    }
}

#include "pages/output/OutputPageCore.h"

#include "pages/shared/EchoGuard.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QSlider>
#include <QToolButton>
#include <QWidget>

#include <utility>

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

OutputPageCore::OutputPageCore(Chartview *chart, int firstIndex, int count)
    : m_chart(chart), m_first(firstIndex), m_count(count)
{
}

OutputPageCore::~OutputPageCore() = default;

void OutputPageCore::setUp(QWidget *page, const OutputControls &controls, const RouteButtons &routes,
                           OutputControlSection::Sender send)
{
    m_page = page;
    m_send = std::move(send);
    m_controls = std::make_unique<OutputControlSection>(
        m_chart, controls, [this]() -> OutputChannelRecord & { return MixerModel::output[m_index]; }, m_send);
    // Focus filters on the gain and cut sliders, validators, drop-down lists.
    eq().setUpControls(page, page);

    auto *group = new QButtonGroup(page);
    for (const QPair<QAbstractButton *, int> &route : routes)
        group->addButton(route.first, route.second);
    const QPair<QAbstractButton *, int> switches[] = {
        {controls.eq.eqSwitch, SwitchEq}, {controls.compSwitch, SwitchComp}, {controls.phase, SwitchPhase}};
    for (const QPair<QAbstractButton *, int> &s : switches) {
        if (s.first)
            group->addButton(s.first, s.second);
    }
    QObject::connect(group, SIGNAL(buttonClicked(int)), page, SLOT(allButtonSlot_SW(int)));
}

int OutputPageCore::channel() const
{
    return MixerChannel::FirstSub + m_index;
}

bool OutputPageCore::isShownChannel() const
{
    return isLoaded() && MixerModel::selectedChannel == channel();
}

bool OutputPageCore::mayActFocused(const QWidget *slider) const
{
    return mayAct() && slider && slider->hasFocus();
}

void OutputPageCore::load(int index, const std::function<void()> &pageSteps)
{
    {
        EchoGuard guard(sendEnabled);
        // A focused slider or an unfinished edit loses its focus unsent.
        m_page->setFocus();
        m_index = index;
        m_chart->setCutSelectable(true);
        if (pageSteps)
            pageSteps();
        eq().loadChannel();
        m_controls->loadControls();
        // Also clears the graph's selection.
        m_chart->setDrawEnabled(true);
    }
    sendEnabled = true;
}

// ---- the shared graph ------------------------------------------------------------------

void OutputPageCore::updateChart()
{
    if (!isShownChannel())
        return;
    EchoGuard guard(sendEnabled);
    eq().reloadBands();
}

void OutputPageCore::chartSizeChanged()
{
    if (!isLoaded())
        return;
    EchoGuard guard(sendEnabled);
    eq().showCutFrequencies();
}

void OutputPageCore::chartBandSelected(int point)
{
    if (isLoaded())
        eq().focusBand(point);
}

void OutputPageCore::chartValueChanged(GEQ_Param value)
{
    if (!isLoaded())
        return;
    EchoGuard guard(sendEnabled);
    eq().applyChartValue(value);
}

void OutputPageCore::leavePage()
{
    if (m_controls)
        eq().leaveGraph(m_page);
}

bool OutputPageCore::watchFocus(const QObject *watched, const QEvent *event)
{
    if (isLoaded() && m_controls)
        eq().watchFocus(watched, event);
    return false;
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

void OutputPageCore::on_comboBox_L_currentIndexChanged(int index)
{
    if (mayAct())
        eq().cutTypeChosen(0, index);
}

void OutputPageCore::on_comboBox_H_currentIndexChanged(int index)
{
    if (mayAct())
        eq().cutTypeChosen(1, index);
}

void OutputPageCore::on_horizontalSlider_LCut_valueChanged(int value)
{
    if (mayAct())
        eq().cutSliderMoved(0, value);
}

void OutputPageCore::on_horizontalSlider_HCut_valueChanged(int value)
{
    if (mayAct())
        eq().cutSliderMoved(1, value);
}

void OutputPageCore::allButtonSlot_SW(int id)
{
    switchClicked(id);
}

void OutputPageCore::on_horizontalSlider_Start_time_valueChanged(int value)
{
    compressorMoved(CompressorValue::Attack, value);
}

void OutputPageCore::on_horizontalSlider_release_valueChanged(int value)
{
    compressorMoved(CompressorValue::Release, value);
}

void OutputPageCore::on_horizontalSlider_Limiter_valueChanged(int value)
{
    compressorMoved(CompressorValue::Threshold, value);
}

void OutputPageCore::on_horizontalSlider_ratio_valueChanged(int value)
{
    compressorMoved(CompressorValue::Ratio, value);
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
    if (!isLoaded() || !switchOf(id, &which) || !m_controls->hasSwitch(which))
        return;
    m_controls->toggleSwitch(which);
    m_controls->showSwitch(which);
}

void OutputPageCore::retextSwitches()
{
    if (isLoaded())
        m_controls->retextSwitches();
}

// ---- echoes ---------------------------------------------------------------------------

void OutputPageCore::setSynchronized(int param, int ch, int sub)
{
    if (!echoIsShown(ch))
        return;
    EchoGuard guard(sendEnabled);
    syncEcho(param, sub);
}

bool OutputPageCore::syncEcho(int param, int sub)
{
    // Cut filters, equaliser switch and bands (outside 0-14 ignored); the
    // output records have no band shapes, so their echo shows nothing.
    if (eq().applyEcho(param, true, sub)) {
        // The label keeps the stored frequency.
        if (param == PidLpfFreq && m_highCutFollowsSlider)
            m_chart->setCutFromSlider(1, m_chart->cutSliderValue(1));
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

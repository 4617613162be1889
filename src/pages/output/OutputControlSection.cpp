#include "pages/output/OutputControlSection.h"

#include "pages/shared/PageStyles.h"
#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/LabelText.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/helpers/StyleSheetSetter.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <utility>

namespace {
constexpr double DelayStepMs = 0.4;

int *compressorWord(OutputChannelRecord &r, CompressorValue which)
{
    switch (which) {
    case CompressorValue::Threshold: return &r.compThreshold;
    case CompressorValue::Ratio: return &r.compRatio;
    case CompressorValue::Attack: return &r.compAttack;
    case CompressorValue::Release: return &r.compRelease;
    }
    return nullptr;
}

int *delayWord(OutputChannelRecord &r, int side)
{
    return side == 0 ? &r.delayL : side == 1 ? &r.delayR : nullptr;
}

void setLabel(QLabel *label, const QString &text)
{
    if (label)
        label->setText(text);
}

// A flipped switch word: the equaliser's is 0 on, 1 off; the others 127 on.
int toggled(int word, int on, int off)
{
    return word == off ? on : off;
}
}

OutputControlSection::OutputControlSection(EqFilterSection &eq, const OutputControls &controls,
                                           RecordSource record, Sender send)
    : m_controls(controls), m_record(std::move(record)), m_send(std::move(send)), m_eq(eq)
{
}

// ---- handlers ------------------------------------------------------------------

void OutputControlSection::compressorMoved(CompressorValue which, int value)
{
    int *word = compressorWord(m_record(), which);
    if (!word)
        return;
    *word = value;
    showCompressorLabel(which, value);
    // One frame carries all four values, whichever moved.
    m_send(CmdCompValues, -1);
}

void OutputControlSection::delayMoved(int side, int value)
{
    int *word = delayWord(m_record(), side);
    if (!word)
        return;
    *word = value;
    showDelayLabel(side, value);
    m_send(CmdDelay, side);
}

void OutputControlSection::balanceMoved(int value)
{
    OutputChannelRecord &r = m_record();
    r.balance = value;
    setLabel(m_controls.balance.label, panText(r.balance));
    m_send(CmdPan, -1);
}

void OutputControlSection::toggleSwitch(OutputSwitch which)
{
    OutputChannelRecord &r = m_record();
    switch (which) {
    case OutputSwitch::Eq:
        m_eq.toggleEq();
        break;
    case OutputSwitch::Compressor:
        r.compOn = toggled(r.compOn, SwitchOn, SwitchOff);
        m_send(CmdCompOn, -1);
        break;
    case OutputSwitch::Phase:
        r.phase = toggled(r.phase, SwitchOn, SwitchOff);
        m_send(CmdPhase, -1);
        break;
    }
}

// ---- displays ----------------------------------------------------------------------

bool OutputControlSection::hasSwitch(OutputSwitch which) const
{
    switch (which) {
    case OutputSwitch::Eq: return m_controls.eq.eqSwitch != nullptr;
    case OutputSwitch::Compressor: return m_controls.compSwitch != nullptr;
    case OutputSwitch::Phase: return m_controls.phase != nullptr;
    }
    return false;
}

void OutputControlSection::showSwitch(OutputSwitch which)
{
    const OutputChannelRecord &r = m_record();
    switch (which) {
    case OutputSwitch::Eq:
        m_eq.showEqSwitch(true);
        break;
    case OutputSwitch::Compressor:
        setOnOffButton(r.compOn, m_controls.compSwitch);
        break;
    case OutputSwitch::Phase:
        if (QToolButton *b = m_controls.phase) {
            // Inverted shows in the off look, normal in the on look.
            const bool inverted = r.phase != 0;
            b->setText(labelText(inverted ? "反相" : "正相"));
            setStyleSheetIfChanged(b, inverted ? pagestyle::switchOff : pagestyle::switchOn);
        }
        break;
    }
}

void OutputControlSection::retextSwitches()
{
    m_eq.showEqSwitch(false);
    setOnOffButton(m_record().compOn, m_controls.compSwitch);
}

void OutputControlSection::showCompressorLabel(CompressorValue which, int value)
{
    QString text;
    switch (which) {
    case CompressorValue::Threshold: text = thresholdText(value); break;
    case CompressorValue::Ratio: text = ratioText(value); break;
    case CompressorValue::Attack:
    case CompressorValue::Release: text = QString::number(value) + QLatin1String("ms"); break;
    }
    setLabel(m_controls.compressor[int(which)].label, text);
}

void OutputControlSection::showDelayLabel(int side, int value)
{
    setLabel(m_controls.delay[side].label, QString::number(value * DelayStepMs, 'f', 1) + QLatin1String("ms"));
}

void OutputControlSection::loadCompressor()
{
    OutputChannelRecord &r = m_record();
    for (CompressorValue which : {CompressorValue::Attack, CompressorValue::Release,
                                  CompressorValue::Threshold, CompressorValue::Ratio}) {
        const OutputValueControl &c = m_controls.compressor[int(which)];
        if (!c.slider)
            continue;
        const int value = *compressorWord(r, which);
        c.slider->setValue(value);
        showCompressorLabel(which, value);
    }
}

void OutputControlSection::loadDelay(int side)
{
    int *word = delayWord(m_record(), side);
    if (!word || !m_controls.delay[side].slider)
        return;
    showDelayLabel(side, *word);
    m_controls.delay[side].slider->setValue(*word);
}

void OutputControlSection::loadBalance()
{
    const OutputValueControl &c = m_controls.balance;
    if (!c.slider)
        return;
    const int value = m_record().balance;
    c.slider->setValue(value);
    setLabel(c.label, panText(value));
}

void OutputControlSection::loadControls()
{
    loadBalance();
    loadDelay(0);
    loadDelay(1);
    for (OutputSwitch which : {OutputSwitch::Eq, OutputSwitch::Compressor, OutputSwitch::Phase}) {
        if (hasSwitch(which))
            showSwitch(which);
    }
    loadCompressor();
}

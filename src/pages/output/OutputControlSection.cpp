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
using controlrows::field;
using Record = OutputChannelRecord;

void writeThreshold(QLabel *l, int v) { l->setText(thresholdText(v)); }
void writeRatio(QLabel *l, int v) { l->setText(ratioText(v)); }
void writeMs(QLabel *l, int v) { l->setText(QString::number(v) + QLatin1String("ms")); }
// A delay step is 0.4 ms.
void writeDelay(QLabel *l, int v) { l->setText(QString::number(v * 0.4, 'f', 1) + QLatin1String("ms")); }
void writeBalance(QLabel *l, int v) { l->setText(panText(v)); }

// By CompressorValue; one frame carries all four values, whichever moved.
const OutputValueRow compressorRows[4] = {
    {field<&Record::compThreshold>(), writeThreshold, CmdCompValues, -1},
    {field<&Record::compRatio>(), writeRatio, CmdCompValues, -1},
    {field<&Record::compAttack>(), writeMs, CmdCompValues, -1},
    {field<&Record::compRelease>(), writeMs, CmdCompValues, -1},
};
const OutputValueRow delayRows[2] = {
    {field<&Record::delayL>(), writeDelay, CmdDelay, 0},
    {field<&Record::delayR>(), writeDelay, CmdDelay, 1},
};
const OutputValueRow balanceValueRow = {field<&Record::balance>(), writeBalance, CmdPan, -1};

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

const OutputValueRow &OutputControlSection::compressorRow(CompressorValue which)
{
    return compressorRows[int(which)];
}

const OutputValueRow &OutputControlSection::delayRow(int side)
{
    return delayRows[side];
}

const OutputValueRow &OutputControlSection::balanceRow()
{
    return balanceValueRow;
}

// ---- handlers ------------------------------------------------------------------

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

void OutputControlSection::loadValue(const OutputValueControl &control, const OutputValueRow &row, bool labelFirst)
{
    if (!control.slider)
        return;
    const int value = row.field.of(m_record());
    if (labelFirst && control.label)
        row.write(control.label, value);
    control.slider->setValue(value);
    if (!labelFirst && control.label)
        row.write(control.label, value);
}

void OutputControlSection::loadCompressor()
{
    for (CompressorValue which : {CompressorValue::Attack, CompressorValue::Release,
                                  CompressorValue::Threshold, CompressorValue::Ratio})
        loadValue(m_controls.compressor[int(which)], compressorRow(which));
}

void OutputControlSection::loadDelay(int side)
{
    if (side == 0 || side == 1)
        loadValue(m_controls.delay[side], delayRow(side), true);
}

void OutputControlSection::loadBalance()
{
    loadValue(m_controls.balance, balanceRow());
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

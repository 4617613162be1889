#include "pages/output/OutputControlSection.h"

#include "share/Codecs.h"
#include "share/CommandEncoder.h"
#include "share/MixerModel.h"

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

// ---- switches ------------------------------------------------------------------

void OutputControlSection::clickSwitch(int id)
{
    if (m_eq.applySwitch(id)) {
        m_eq.showSwitch(id);
        return;
    }
    for (const outputview::SwitchRow &row : qAsConst(m_controls.switches)) {
        if (row.id != id || !row.field.access)
            continue;
        int &word = row.field.of(m_record());
        word = word == 0 ? SwitchOn : SwitchOff;
        m_send(row.type, row.sub);
        showSwitch(row);
        return;
    }
}

void OutputControlSection::showSwitch(const outputview::SwitchRow &row)
{
    row.look(row.widget, row.field.of(m_record()));
}

bool OutputControlSection::syncSwitches(int param, int sub)
{
    bool follows = false;
    for (const outputview::SwitchRow &row : qAsConst(m_controls.switches)) {
        if (row.echo != param || !row.field.access)
            continue;
        follows = true;
        if (row.sub < 0 || row.sub == sub)
            showSwitch(row);
    }
    return follows;
}

void OutputControlSection::retextSwitches()
{
    m_eq.showEqSwitch(false);
    for (const outputview::SwitchRow &row : qAsConst(m_controls.switches)) {
        if (row.followsLanguage)
            showSwitch(row);
    }
}

// ---- loaders -----------------------------------------------------------------------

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
    for (const outputview::SwitchRow &row : qAsConst(m_controls.switches)) {
        if (!m_eq.showSwitch(row.id) && row.field.access)
            showSwitch(row);
    }
    loadCompressor();
}

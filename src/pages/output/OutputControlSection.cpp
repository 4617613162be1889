/*
 * Ties the compressor, delay and balance sliders of an output page to fields of its channel
 * record. Constant row tables name the field, the label writer and the command numbers for a
 * slider, and the loaders read the record and show the value on slider and label. Nothing is sent
 * from here; the static getters hand out the same rows.
 */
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
// Both sides share CmdDelay, and the last number tells them apart. A stored 25 reads 10.0ms on the
// label.
const OutputValueRow delayRows[2] = {
    {field<&Record::delayL>(), writeDelay, CmdDelay, 0},
    {field<&Record::delayR>(), writeDelay, CmdDelay, 1},
};
const OutputValueRow balanceValueRow = {field<&Record::balance>(), writeBalance, CmdPan, -1};
}

// The record source is called again at every load, so a load shows whichever record it returns at
// that moment.
OutputControlSection::OutputControlSection(const OutputControls &controls, RecordSource record)
    : m_controls(controls), m_record(std::move(record))
{
}

// The enum's number is the index, so the table must keep the order of CompressorValue: Attack is 2
// and picks the compAttack row.
const OutputValueRow &OutputControlSection::compressorRow(CompressorValue which)
{
    return compressorRows[int(which)];
}

// Does no range check: side must be 0 or 1, which loadDelay tests first.
const OutputValueRow &OutputControlSection::delayRow(int side)
{
    return delayRows[side];
}

const OutputValueRow &OutputControlSection::balanceRow()
{
    return balanceValueRow;
}

// ---- loaders -----------------------------------------------------------------------

void OutputControlSection::loadValue(const OutputValueControl &control, const OutputValueRow &row, bool labelFirst)
{
    if (!control.slider)
        return;
    const int value = row.field.of(m_record());
    if (labelFirst && control.label)
        row.write(control.label, value);
    // Emits valueChanged if the value differs, so directly connected slots run before the label is
    // written in the default order.
    control.slider->setValue(value);
    // The label gets the record's value, not the slider's, which Qt clamps to its range.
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

#include "pages/shared/ValueRows.h"

#include "widgets/MSlider.h"

#include <QLabel>

namespace valuerows {

using controlrows::ValueTrait;

MSlider *ceilingOf(QAbstractSlider *slider, unsigned traits)
{
    return (traits & controlrows::GateRelease) != 0 ? qobject_cast<MSlider *>(slider) : nullptr;
}

const Value *ValueTable::rowOf(const void *source) const
{
    for (const Value &row : m_rows) {
        if (row.source == source)
            return &row;
    }
    return nullptr;
}

const Value *ValueTable::withTrait(ValueTrait trait) const
{
    for (const Value &row : m_rows) {
        if (row.has(trait))
            return &row;
    }
    return nullptr;
}

void ValueTable::loadRow(const Value &row)
{
    const int value = row.word();
    const Value *attack = row.ceiling ? withTrait(controlrows::GateAttack) : nullptr;
    if (attack)
        row.ceiling->setLimit(attack->word());
    const bool labelFirst = row.has(controlrows::LabelFirst);
    if (labelFirst && row.label)
        row.write(row.label, value);
    row.slider->setValue(value);
    if (!labelFirst && row.label)
        row.write(row.label, value);
}

void ValueTable::load(bool afterSwitches)
{
    for (const Value &row : qAsConst(m_rows)) {
        if (row.has(controlrows::AfterSwitches) == afterSwitches)
            loadRow(row);
    }
}

bool ValueTable::follow(int param, int sub, bool own)
{
    return controlrows::followEcho(m_rows, param, own, [this, sub](const Value &row) {
        if (!row.has(controlrows::EchoBySub) || row.sub == sub)
            loadRow(row);
    });
}

}

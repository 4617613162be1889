/*
 * Moves words of the record into sliders and labels. load and follow both end in loadRow, which
 * reads the word once and gives the same number to both widgets. A full load takes two calls,
 * load(false) and load(true), as each handles just the rows whose AfterSwitches trait matches its
 * argument.
 */
#include "pages/shared/ValueRows.h"

#include "widgets/MSlider.h"

#include <QAbstractSlider>
#include <QLabel>

namespace valuerows {

MSlider *detail::ceilingOf(QAbstractSlider *slider, ValueTrait traits)
{
    // Null without the GateRelease trait, and also for a slider that is not an MSlider; loadRow
    // then sets no ceiling.
    return controlrows::has(traits, ValueTrait::GateRelease) ? qobject_cast<MSlider *>(slider) : nullptr;
}

void verify(const QVector<Value> &rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        const Value &row = rows.at(i);
        // The tests run in order, so a row that lacks both slider and word is reported for its
        // slider.
        const char *what = !row.slider ? "a value row without its slider"
            : !row.word                ? "a value row without its word"
            : row.label && !row.write  ? "a value row with a label but no writer"
                                       : nullptr;
        if (what) {
            const QObject *control = row.slider ? static_cast<const QObject *>(row.slider) : row.label;
            const QByteArray name = control ? control->objectName().toUtf8() : QByteArrayLiteral("no control");
            qFatal("value row %d (%s): %s", i, name.constData(), what);
        }
    }
}

const Value *ValueTable::rowOf(const QAbstractSlider *slider) const
{
    for (const Value &row : m_rows) {
        if (row.slider == slider)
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
    const Value *attack = row.ceiling ? withTrait(ValueTrait::GateAttack) : nullptr;
    // The limit is set before the slider gets its value, so the release meets the current attack
    // and not a ceiling left from an earlier load.
    if (attack)
        row.ceiling->setLimit(attack->word());
    const bool labelFirst = row.has(ValueTrait::LabelFirst);
    if (labelFirst && row.label)
        row.write(row.label, value);
    row.slider->setValue(value);
    if (!labelFirst && row.label)
        row.write(row.label, value);
}

void ValueTable::load(bool afterSwitches)
{
    for (const Value &row : qAsConst(m_rows)) {
        if (row.has(ValueTrait::AfterSwitches) == afterSwitches)
            loadRow(row);
    }
}

bool ValueTable::follow(const controlrows::Echo &echo)
{
    return controlrows::followEcho(m_rows, echo, [this](const Value &row) { loadRow(row); });
}

}

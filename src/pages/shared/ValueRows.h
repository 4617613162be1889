#pragma once

#include "pages/shared/ControlRows.h"

#include <QVector>

#include <functional>
#include <utility>

class MSlider;
class QAbstractSlider;
class QLabel;

namespace valuerows {

using controlrows::ValueTrait;

// A value row of a page's table (controlrows::Row) on the page's widgets:
// its slider and label, and its word in the record of the channel shown.
struct Value
{
    QAbstractSlider *slider;
    MSlider *ceiling; // a gate release's slider, whose ceiling is the attack
    QLabel *label;
    controlrows::LabelWriter write;
    std::function<int &()> word;
    CommandType type;
    controlrows::Sub sub;
    ParamId echo;
    ValueTrait traits;

    bool has(ValueTrait trait) const { return controlrows::has(traits, trait); }
    bool ownChannelOnly() const { return has(ValueTrait::OwnChannel); }
    bool everySub() const { return has(ValueTrait::EverySub); }
};

namespace detail {
MSlider *ceilingOf(QAbstractSlider *slider, ValueTrait traits);
}

// The rows of a table on the form, in table order, their words read
// through record (empty for a row without a field).
template <class Form, class Record, class Rows>
QVector<Value> onForm(Form *form, const Rows &rows, const std::function<Record &()> &record)
{
    QVector<Value> onPage;
    for (const auto &r : rows) {
        QAbstractSlider *slider = r.slider.of(form);
        std::function<int &()> word;
        if (r.field.access)
            word = [record, field = r.field]() -> int & { return field.of(record()); };
        onPage.append({slider, detail::ceilingOf(slider, r.traits), r.label ? form->*r.label : nullptr, r.write,
                       std::move(word), r.type, r.sub, r.echo, r.traits});
    }
    return onPage;
}

// Each row on the page has its slider and its word, and a row with a label
// its writer; a row that lacks one stops the program with its place in the
// table and its control's object name, before the page can load it.
void verify(const QVector<Value> &rows);

// What the page base does with its value rows: loads them in table order
// and follows their echoes.
class ValueTable
{
public:
    void setUp(QVector<Value> rows) { m_rows = std::move(rows); }

    int size() const { return m_rows.size(); }
    const Value &at(int i) const { return m_rows.at(i); }
    // The row of a slider, or the first row with a trait; null for none.
    const Value *rowOf(const QAbstractSlider *slider) const;
    const Value *withTrait(ValueTrait trait) const;

    // The rows shown before the switches, or those after them, in order.
    void load(bool afterSwitches);
    // Loads the rows the echo names; false when no row follows its parameter.
    bool follow(const controlrows::Echo &echo);

private:
    // The slider, then the label (or the other way round); a gate
    // release's ceiling first.
    void loadRow(const Value &row);

    QVector<Value> m_rows;
};

}

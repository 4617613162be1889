#pragma once

#include "pages/shared/ControlRows.h"

#include <QVector>

#include <functional>
#include <utility>

class MSlider;
class QAbstractSlider;
class QLabel;

// The value sliders of a detail page on its widgets: each row of the page's
// table (controlrows::Row, in the order a load shows them) with its slider,
// its label and the word of the record of the channel shown. The page base
// loads them and follows their echoes; a page changes them through its own
// entries (DetailPage::setUpValues).
namespace valuerows {

struct Value
{
    QAbstractSlider *slider;
    MSlider *ceiling; // the slider whose ceiling a gate release keeps, or null
    QLabel *label;
    controlrows::LabelWriter write;
    std::function<int &()> word;
    int type;
    int sub;
    int echo;
    unsigned traits;
    const void *source; // the table row it stands for

    bool has(controlrows::ValueTrait trait) const { return (traits & trait) != 0; }
    bool ownChannelOnly() const { return has(controlrows::OwnChannel); }
};

// Resolves a table of rows on the form, its words read through record.
MSlider *ceilingOf(QAbstractSlider *slider, unsigned traits);
template <class Form, class Record, class Rows>
QVector<Value> onForm(Form *form, const Rows &rows, const std::function<Record &()> &record)
{
    QVector<Value> onPage;
    for (const auto &r : rows) {
        QAbstractSlider *slider = form->*r.widget;
        onPage.append({slider, ceilingOf(slider, r.traits), r.label ? form->*r.label : nullptr, r.write,
                       [record, field = r.field]() -> int & { return field.of(record()); }, r.type, r.sub, r.echo,
                       r.traits, &r});
    }
    return onPage;
}

class ValueTable
{
public:
    void setUp(QVector<Value> rows) { m_rows = std::move(rows); }

    // The row standing for a table row, or the first row with a trait;
    // null for none.
    const Value *rowOf(const void *source) const;
    const Value *withTrait(controlrows::ValueTrait trait) const;

    // The rows shown before the switches, or those after them, in order.
    void load(bool afterSwitches);
    // Loads the rows an echo of param names (own: the echo is for the
    // channel shown); false when no row follows param.
    bool follow(int param, int sub, bool own);
    // The slider, then the label (or the other way round); a gate
    // release's ceiling first.
    void loadRow(const Value &row);

private:
    QVector<Value> m_rows;
};

}

/*
 * Runs a page's switches from one list of rows. setUp takes the rows and files the equaliser
 * buttons in their section; after that a click, a load, an echo or a language change picks rows
 * and ends in show. Equaliser rows are passed on to the section, while other rows with a word
 * reach the record through a reference, so no second copy of the state is kept here. setUp has to
 * come first, since equaliser rows use m_eq without a null test.
 */
#include "pages/shared/SwitchRows.h"

#include "pages/shared/EqFilterSection.h"
#include "share/MixerModel.h"

#include <QAbstractSlider>

namespace switchrows {

namespace {
[[noreturn]] void switchRowFault(const Switch &row, const char *what)
{
    // The button and slider pointers differ in type, so the cast gives the conditional a common
    // one. A row with neither is still reported by its id.
    const QObject *control = row.button ? static_cast<const QObject *>(row.button) : row.slider;
    const QByteArray name = control ? control->objectName().toUtf8() : QByteArrayLiteral("no control");
    qFatal("switch row %d (%s): %s", row.id, name.constData(), what);
}
}

void verify(const QVector<Switch> &rows, bool hasEq)
{
    for (const Switch &row : rows) {
        if (row.eq != EqButton::None) {
            if (!row.button)
                switchRowFault(row, "an equaliser row without its button");
            if (!hasEq)
                switchRowFault(row, "an equaliser row on a page without its equaliser section");
        } else if (row.has(Trait::Send)) {
            if (!row.slider || !row.label || !row.write)
                switchRowFault(row, "a send row without its slider, label or writer");
        } else {
            if (!row.button)
                switchRowFault(row, "a switch row without its button");
            // A row without a word may lack a look, because show returns before it would call one.
            if (row.word && !row.look)
                switchRowFault(row, "a switch row with a word but no look");
        }
    }
}

void SwitchTable::setUp(QVector<Switch> rows, EqFilterSection *eq, Sender send)
{
    m_rows = std::move(rows);
    m_eq = eq;
    m_send = std::move(send);
    for (const Switch &row : qAsConst(m_rows)) {
        if (row.eq != EqButton::None)
            m_eq->fileButton(row.eq, row.button);
    }
}

void SwitchTable::click(int id)
{
    for (const Switch &row : qAsConst(m_rows)) {
        if (row.id != id)
            continue;
        if (row.eq != EqButton::None) {
            m_eq->applySwitch(row.eq);
        } else if (row.word && !row.has(Trait::Inert)) {
            // A reference into the record, so assigning to it is the store. That comes before
            // m_send, which gets the type and sub-index but no value.
            int &word = row.word();
            if (row.has(Trait::Send))
                word = row.slider->value();
            else
                word = toggled(word);
            m_send(row.type, row.sub.index);
        }
        show(row);
        return;
    }
}

void SwitchTable::show(const Switch &row)
{
    if (row.eq != EqButton::None)
        m_eq->showSwitch(row.eq);
    else if (!row.word)
        return;
    else if (row.has(Trait::Send))
        row.write(row.label, row.word());
    else
        row.look(row.button, row.word());
}

void SwitchTable::load()
{
    for (const Switch &row : qAsConst(m_rows)) {
        if (row.has(Trait::Send) && row.word)
            row.slider->setValue(row.word());
        // The label is written from the word and not from the slider, whose range may clamp what
        // setValue was given.
        show(row);
    }
}

bool SwitchTable::follow(const controlrows::Echo &echo)
{
    return controlrows::followEcho(m_rows, echo, [this](const Switch &row) {
        if (row.has(Trait::Send) && row.word)
            row.slider->setValue(row.word());
        show(row);
    });
}

void SwitchTable::retext()
{
    if (m_eq)
        m_eq->showEqSwitch(false);
    for (const Switch &row : qAsConst(m_rows)) {
        if (row.has(Trait::Retexted))
            show(row);
    }
}

}

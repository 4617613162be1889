#include "pages/shared/SwitchRows.h"

#include "pages/shared/EqFilterSection.h"
#include "share/MixerModel.h"

#include <QAbstractSlider>

namespace switchrows {

void SwitchTable::setUp(QVector<Switch> rows, EqFilterSection *eq, Sender send)
{
    m_rows = std::move(rows);
    m_eq = eq;
    m_send = std::move(send);
}

void SwitchTable::click(int id)
{
    for (const Switch &row : qAsConst(m_rows)) {
        if (row.id != id)
            continue;
        if (row.has(EqSection)) {
            m_eq->applySwitch(id);
        } else if (row.word && !row.has(Inert)) {
            int &word = row.word();
            if (row.has(Send))
                word = row.slider->value();
            else
                word = toggled(word);
            m_send(row.type, row.sub);
        }
        show(row);
        return;
    }
}

void SwitchTable::show(const Switch &row)
{
    if (row.has(EqSection))
        m_eq->showSwitch(row.id);
    else if (!row.word)
        return;
    else if (row.has(Send))
        row.write(row.label, row.word());
    else
        row.look(row.button, row.word());
}

void SwitchTable::load()
{
    for (const Switch &row : qAsConst(m_rows)) {
        if (row.has(Send) && row.word)
            row.slider->setValue(row.word());
        show(row);
    }
}

bool SwitchTable::follow(int param, int sub, bool own)
{
    return controlrows::followEcho(m_rows, param, own, [this, sub](const Switch &row) {
        if (row.has(Send) && row.word)
            row.slider->setValue(row.word());
        if (row.has(Send) || row.sub < 0 || row.sub == sub)
            show(row);
    });
}

void SwitchTable::retext()
{
    if (m_eq)
        m_eq->showEqSwitch(false);
    for (const Switch &row : qAsConst(m_rows)) {
        if (row.has(Retexted))
            show(row);
    }
}

}

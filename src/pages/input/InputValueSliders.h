#pragma once

#include "pages/input/InputTables.h"

#include <QVector>

#include <cstddef>
#include <functional>
#include <initializer_list>

class MSlider;
class QLabel;
class QObject;

// A value row of an input-family page with its widgets: the slider, its
// label and the record field it shows.
struct ValueSlider
{
    MSlider *slider = nullptr;
    QLabel *label = nullptr;
    inputview::InputField field;
    inputview::LabelWriter write = nullptr;
    int type = 0;
};

// The sliders of a page's value rows, in row order.
template <class Form, class Row, std::size_t N>
QVector<ValueSlider> valueSlidersOf(Form *form, const Row (&rows)[N])
{
    QVector<ValueSlider> sliders;
    for (const Row &r : rows)
        sliders.append({form->*r.widget, form->*r.label, r.field, r.write, r.type});
    return sliders;
}

// What the value rows of the mono, stereo and digital pages (gain, pan,
// delay, effect sends, compressor and gate values) do beyond the plain
// change of the page base, by the page's own row numbers: loads write
// widgets only, echoes reload their rows, and on a page with a gate the
// release never rises above the attack.
class ValueSliders
{
public:
    using Sender = std::function<void(int type, int a)>;

    // The compressor's rows (attack, release, threshold, ratio) and the
    // gate's (attack, release, threshold, hold) in load order; a page
    // without one leaves it out.
    struct DynamicsRows
    {
        int comp[4] = {-1, -1, -1, -1};
        int gate[4] = {-1, -1, -1, -1};
    };

    ValueSliders(QVector<ValueSlider> rows, const int &channel, Sender send, DynamicsRows dynamics);

    // A move of row that is not the plain change: the gate's attack and
    // release. False for any other row.
    bool moved(int row, int value);

    void load(int row);
    void load(std::initializer_list<int> rows);
    void loadCompressor();
    void loadGate();
    // Reloads the rows a value echo names (the gate's only for the channel
    // shown: own); false for any other parameter.
    bool applyEcho(int param, bool own);

private:
    int &word(const ValueSlider &row);
    // A lower attack pulls the release down with it (the release slider's own
    // handler sends once more).
    void gateAttackMoved(int value);
    // A release above the attack is refused, but the gate is sent all the
    // same; a release the mixer set above the attack is left to the operator.
    void gateReleaseMoved(int value);

    QVector<ValueSlider> m_rows;
    const int *m_channel;
    Sender m_send;
    DynamicsRows m_rowsOf;
};

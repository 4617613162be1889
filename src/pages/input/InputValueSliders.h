#pragma once

#include "pages/input/InputTables.h"

#include <QVector>

#include <cstddef>
#include <functional>
#include <initializer_list>

class MSlider;
class QLabel;
class QObject;

// A slider of an input-family page whose value goes straight into one record
// word, shown in its label.
struct ValueSlider
{
    MSlider *slider = nullptr;
    QLabel *label = nullptr;
    int word = 0;
    inputview::LabelWriter write = nullptr;
    int type = 0;
    int sub = -1;
};

// The sliders of a page's table of names, in its row order.
template <class Form, class Row, std::size_t N>
QVector<ValueSlider> valueSlidersOf(Form *form, const Row (&rows)[N])
{
    QVector<ValueSlider> sliders;
    for (const Row &r : rows)
        sliders.append({form->*r.slider, form->*r.label, r.word, r.write, r.type, r.sub});
    return sliders;
}

// The value sliders the mono, stereo and digital pages share (gain, pan,
// delay, effect sends, compressor and gate values), by the page's own row
// numbers, in place of a slot per slider on each page. A move writes the record word and
// the label and sends; a load writes widgets only. On a page with a gate the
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

    // Every slider's valueChanged to its move, acted on only while sendAllowed is set.
    void connectSliders(QObject *page, const bool &sendAllowed);

    void load(int row);
    void load(std::initializer_list<int> rows);
    void loadCompressor();
    void loadGate();
    // Reloads the rows a value echo names (the gate's only for the channel
    // shown: own); false for any other parameter.
    bool applyEcho(int param, bool own);

private:
    int &word(int index);
    void moved(int row, int value);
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

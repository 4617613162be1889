#pragma once

#include "pages/input/InputTables.h"

#include <QPair>
#include <QVector>

#include <cstddef>
#include <functional>

class EqFilterSection;
class QAbstractButton;

// The routing buttons, aux send sliders and switch buttons of an
// input-family page as widgets, filled from the page's tables.
struct SwitchControls
{
    struct Aux
    {
        int id;
        MSlider *slider;
        QLabel *label;
        inputview::InputField field;
        int sub;
    };
    struct Button
    {
        int id;
        QToolButton *button;
    };

    QToolButton *route[inputview::RouteCount] = {};
    QVector<Aux> aux;
    QVector<Button> buttons; // filed after the routing buttons, in this order
};

template <class Form, class Button, std::size_t B>
SwitchControls switchControlsOf(Form *form, QToolButton *Form::*const (&routes)[inputview::RouteCount],
                                const Button (&buttons)[B])
{
    SwitchControls c;
    for (int id = 0; id < inputview::RouteCount; ++id)
        c.route[id] = form->*routes[id];
    for (const Button &b : buttons)
        c.buttons.append({b.id, form->*b.button});
    return c;
}

template <class Form, class Aux, std::size_t A, class Button, std::size_t B>
SwitchControls switchControlsOf(Form *form, QToolButton *Form::*const (&routes)[inputview::RouteCount],
                                const Aux (&aux)[A], const Button (&buttons)[B])
{
    SwitchControls c = switchControlsOf(form, routes, buttons);
    for (const Aux &a : aux)
        c.aux.append({a.switchId, form->*a.widget, form->*a.label, a.field, a.sub});
    return c;
}

// The switch rows the input-family pages share, by switch id: what a click
// (or an aux send move) stores and sends, and the displays and echoes of the
// routing, aux send, compressor, gate, pre/post and phantom-power controls
// (the return page's phase has a row too; its echo is the page's). The
// equaliser's switch and shape buttons go to the page's section.
class InputSwitches
{
public:
    using Sender = std::function<void(int type, int a)>;

    // inert: ids the page files but whose click stores nothing.
    InputSwitches(SwitchControls controls, EqFilterSection *eq, const int &channel, Sender send,
                  QVector<int> inert = {});

    // The routing buttons, then the filed buttons, with their ids.
    QVector<QPair<QAbstractButton *, int>> buttons() const;

    // Stores and sends a click on id; false for an id it does not know.
    bool apply(int id);
    // Shows the control of id from the model; false for an id it does not know.
    bool show(int id);
    void loadAuxSends();
    // Reloads what a switch or aux send echo names; false for any other parameter.
    bool applyEcho(int param, int sub);

private:
    int &word(const inputview::InputField &field);
    QToolButton *button(int id) const;

    SwitchControls m_controls;
    EqFilterSection *m_eq;
    const int *m_channel;
    Sender m_send;
    QVector<int> m_inert;
};

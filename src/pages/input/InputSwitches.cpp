/*
 * Maps the switch ids of an input page to words of the shown channel's record, and back to button
 * looks and labels. A click enters at apply(), which stores the new word before sending; show()
 * paints from the stored word, and applyEcho() turns a parameter and sub-index into an id for it.
 * Equaliser ids are passed to the section.
 */
#include "pages/input/InputSwitches.h"

#include "pages/shared/EqFilterSection.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"

#include <QAbstractButton>
#include <QSlider>

#include <utility>

using namespace inputview;

InputSwitches::InputSwitches(SwitchControls controls, EqFilterSection *eq, const int &channel, Sender send,
                             QVector<int> inert)
    : m_controls(std::move(controls)), m_eq(eq), m_channel(&channel), m_send(std::move(send)),
      m_inert(std::move(inert))
{
}

int &InputSwitches::word(const InputField &field)
{
    return field.of(MixerModel::input[*m_channel]);
}

QToolButton *InputSwitches::button(int id) const
{
    for (const SwitchControls::Button &b : m_controls.buttons) {
        if (b.id == id)
            return b.button;
    }
    return nullptr;
}

QVector<QPair<QAbstractButton *, int>> InputSwitches::buttons() const
{
    QVector<QPair<QAbstractButton *, int>> filed;
    for (int id = 0; id < RouteCount; ++id)
        filed.append({m_controls.route[id], id});
    for (const SwitchControls::Button &b : m_controls.buttons)
        filed.append({b.button, b.id});
    return filed;
}

bool InputSwitches::apply(int id)
{
    if (m_eq->applySwitch(id))
        return true;
    // Aux sends are tried before the toggles because id 10 can be either: on a page without aux
    // sends the list is empty and id 10 falls through to its toggle row.
    for (const SwitchControls::Aux &aux : qAsConst(m_controls.aux)) {
        if (aux.id == id) {
            word(aux.field) = aux.slider->value();
            m_send(CmdAuxSend, aux.sub);
            return true;
        }
    }
    // Routing buttons and the filed on/off buttons toggle their word.
    if ((id >= RouteCount && !button(id)) || m_inert.contains(id))
        return false;
    const ToggleRow *row = toggleRowOf(id);
    if (!row)
        return false;
    int &w = word(row->field);
    // Any non-zero word counts as on, so 0 becomes SwitchOn while 1 or 7 becomes SwitchOff.
    w = w == 0 ? SwitchOn : SwitchOff;
    m_send(row->type, row->sub);
    return true;
}

bool InputSwitches::show(int id)
{
    for (const SwitchControls::Aux &aux : qAsConst(m_controls.aux)) {
        if (aux.id == id) {
            // Only the label is written here; loadAuxSends() also moves the slider.
            setFaderLevelText(aux.label, word(aux.field));
            return true;
        }
    }
    if (m_eq->showSwitch(id))
        return true;
    const ToggleRow *row = toggleRowOf(id);
    // The range check keeps ids such as -1 or 100 from indexing the routing array.
    QToolButton *b = id >= 0 && id < RouteCount ? m_controls.route[id] : button(id);
    if (!b || !row)
        return false;
    row->look(b, word(row->field));
    return true;
}

void InputSwitches::loadAuxSends()
{
    for (const SwitchControls::Aux &aux : qAsConst(m_controls.aux)) {
        aux.slider->setValue(word(aux.field));
        setFaderLevelText(aux.label, word(aux.field));
    }
}

// A listed parameter with a sub-index out of range still returns true, though nothing is
// repainted.
bool InputSwitches::applyEcho(int param, int sub)
{
    switch (param) {
    case PidCompOn:
        show(SwitchComp);
        break;
    case PidGateOn:
        show(SwitchGate);
        break;
    case PidPhantom:
        show(SwitchPhantom);
        break;
    case PidRouteMain:
        if (sub == 0 || sub == 1)
            show(sub);
        break;
    case PidRouteSub:
        // Groups follow L and R in the ids: sub 0 shows id 2 and sub 7 shows id 9. Sub 8 would
        // land on id 10, which is no routing button.
        if (sub >= 0 && sub < RouteCount - 2)
            show(sub + 2);
        break;
    case PidAuxSend:
        loadAuxSends();
        break;
    case PidAuxPrePost:
        if (sub >= 0 && sub < AuxCount)
            show(SwitchAux1PrePost + sub);
        break;
    default:
        return false;
    }
    return true;
}

#include "pages/input/InputSwitches.h"

#include "pages/shared/EqFilterSection.h"
#include "pages/shared/PageStyles.h"
#include "share/MixerModel.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/helpers/StyleSheetSetter.h"

#include <QButtonGroup>
#include <QSlider>
#include <QWidget>

#include <utility>

using namespace inputview;

InputSwitches::InputSwitches(SwitchControls controls, EqFilterSection *eq, const int &channel, Sender send,
                             QVector<int> inert)
    : m_controls(std::move(controls)), m_eq(eq), m_channel(&channel), m_send(std::move(send)),
      m_inert(std::move(inert))
{
}

int &InputSwitches::word(int index)
{
    return recordWords(MixerModel::input[*m_channel])[index];
}

QToolButton *InputSwitches::button(int id) const
{
    for (const SwitchControls::Button &b : m_controls.buttons) {
        if (b.id == id)
            return b.button;
    }
    return nullptr;
}

void InputSwitches::connectTo(QWidget *page, const std::function<void(int)> &clicked)
{
    auto *group = new QButtonGroup(page);
    for (int id = 0; id < RouteCount; ++id)
        group->addButton(m_controls.route[id], id);
    for (const SwitchControls::Aux &aux : qAsConst(m_controls.aux)) {
        const int id = aux.id;
        QObject::connect(aux.slider, &QSlider::valueChanged, page, [clicked, id] { clicked(id); });
    }
    for (const SwitchControls::Button &b : qAsConst(m_controls.buttons))
        group->addButton(b.button, b.id);
    QObject::connect(group, &QButtonGroup::idClicked, page, clicked);
}

bool InputSwitches::apply(int id)
{
    if (m_eq->applySwitch(id))
        return true;
    for (const SwitchControls::Aux &aux : qAsConst(m_controls.aux)) {
        if (aux.id == id) {
            word(aux.word) = aux.slider->value();
            m_send(CmdAuxSend, aux.sub);
            return true;
        }
    }
    // Routing buttons and the filed on/off buttons toggle their word.
    if ((id >= RouteCount && !button(id)) || m_inert.contains(id))
        return false;
    for (const ToggleRow &row : toggleRows) {
        if (row.id == id) {
            int &w = word(row.word);
            w = w == 0 ? SwitchOn : SwitchOff;
            m_send(row.type, row.sub);
            return true;
        }
    }
    return false;
}

bool InputSwitches::show(int id)
{
    if (id >= 0 && id < RouteCount) {
        setStyleSheetIfChanged(m_controls.route[id], word(RouteLWord + id) ? pagestyle::routeOn : pagestyle::routeOff);
        return true;
    }
    for (const SwitchControls::Aux &aux : qAsConst(m_controls.aux)) {
        if (aux.id == id) {
            setFaderLevelText(aux.label, word(aux.word));
            return true;
        }
    }
    if (m_eq->showSwitch(id))
        return true;
    QToolButton *b = button(id);
    if (!b)
        return false;
    switch (id) {
    case SwitchComp:
        setOnOffButton(word(CompOnWord), b);
        return true;
    case SwitchAux1PrePost:
    case SwitchAux2PrePost:
        setPrePostButton(word(AuxPostWord + id - SwitchAux1PrePost), b);
        return true;
    case SwitchPhantom:
        setStyleSheetIfChanged(b, word(PhantomWord) ? pagestyle::switchOn : pagestyle::switchOff);
        return true;
    case SwitchGate:
        setOnOffButton(word(GateOnWord), b);
        return true;
    default:
        return false;
    }
}

void InputSwitches::loadAuxSends()
{
    for (const SwitchControls::Aux &aux : qAsConst(m_controls.aux)) {
        aux.slider->setValue(word(aux.word));
        setFaderLevelText(aux.label, word(aux.word));
    }
}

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

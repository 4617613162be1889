#include "pages/input/InputGateRule.h"

#include "widgets/MSlider.h"

#include <QLabel>
#include <QSignalBlocker>

#include <utility>

GateRule::GateRule(const valuerows::Value *attack, const valuerows::Value *release, Sender send)
    : m_attack(attack), m_release(release), m_send(std::move(send))
{
}

bool GateRule::moved(const valuerows::Value &row, int value)
{
    if (!m_attack || !m_release)
        return false;
    if (row.has(controlrows::ValueTrait::GateAttack))
        attackMoved(value);
    else if (row.has(controlrows::ValueTrait::GateRelease))
        releaseMoved(value);
    else
        return false;
    return true;
}

void GateRule::attackMoved(int value)
{
    const valuerows::Value &attack = *m_attack;
    const valuerows::Value &release = *m_release;
    attack.word() = value;
    attack.write(attack.label, value);
    release.ceiling->setLimit(value);
    if (release.word() > attack.word()) {
        release.word() = value;
        release.slider->setValue(value);
        release.write(release.label, value);
    } else if (release.slider->value() < release.word()) {
        // A mixer's release the old ceiling held down is within reach again.
        const QSignalBlocker quiet(release.slider);
        release.slider->setValue(release.word());
    }
    m_send(attack.type, attack.sub.index);
}

void GateRule::releaseMoved(int value)
{
    const valuerows::Value &release = *m_release;
    const int ceiling = m_attack->word();
    if (release.word() > ceiling) {
        // The mixer's own release: the slider shows the ceiling (reaching it
        // at paint is no move of the operator's) and the first move stores
        // a release within it.
        if (value == ceiling)
            return;
        if (value > ceiling) {
            // Settled here, so the next paint has nothing to pull down and send.
            const QSignalBlocker quiet(release.slider);
            release.slider->setValue(ceiling);
            value = ceiling;
        }
    }
    if (value <= ceiling) {
        release.word() = value;
        release.write(release.label, value);
    }
    m_send(release.type, release.sub.index);
}

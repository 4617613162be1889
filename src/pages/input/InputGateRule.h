#pragma once

#include "pages/shared/ValueRows.h"

#include <functional>

// The gate's rule on the mono and stereo pages: the release never rises
// above the attack. The attack's and release's value rows are the page's
// (ValueTrait::GateAttack, GateRelease); their moves come here instead of
// the plain change of the page base.
class GateRule
{
public:
    using Sender = std::function<void(int type, int a)>;

    // A page without a gate passes null rows.
    GateRule(const valuerows::Value *attack, const valuerows::Value *release, Sender send);

    // A move of a row: true for the gate's attack and release, which it
    // handled; false for any other row.
    bool moved(const valuerows::Value &row, int value);

private:
    // A lower attack pulls the release down with it (the release slider's own
    // handler sends once more).
    void attackMoved(int value);
    // A release above the attack is refused, but the gate is sent all the
    // same; a release the mixer set above the attack is left to the operator.
    void releaseMoved(int value);

    const valuerows::Value *m_attack;
    const valuerows::Value *m_release;
    Sender m_send;
};

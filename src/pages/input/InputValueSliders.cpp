/*
 * Carries values between the sliders, their labels and the shown channel's record in
 * MixerModel::input. Loads and echoes run from record to widgets, while moves of the gate's attack
 * and release run from slider to record and may then send a command through m_send. The two gate
 * rows depend on each other, as the stored attack is the ceiling of the release slider. The
 * results of moved and applyEcho tell the caller whether the event was taken here.
 */
#include "pages/input/InputValueSliders.h"

#include "share/CommandEncoder.h"
#include "share/MixerModel.h"
#include "widgets/MSlider.h"

#include <QLabel>
#include <QSignalBlocker>

#include <utility>

namespace {
enum GateRow { Attack, Release, Threshold, Hold };

// The echo that reloads the rows sent with each command.
struct RowEcho
{
    int param;
    int type;
};

const RowEcho rowEchoes[] = {
    {PidGain, CmdGain},
    {PidPan, CmdPan},
    {PidDelay, CmdDelay},
    {PidFxSend, CmdFxSend},
    {PidCompValues, CmdCompValues},
};
}

// Only the address of channel is kept, so that int must outlive this object; when it changes,
// word() follows to the new record by itself.
ValueSliders::ValueSliders(QVector<ValueSlider> rows, const int &channel, Sender send, DynamicsRows dynamics)
    : m_rows(std::move(rows)), m_channel(&channel), m_send(std::move(send)), m_rowsOf(dynamics)
{
}

int &ValueSliders::word(const ValueSlider &row)
{
    return row.field.of(MixerModel::input[*m_channel]);
}

bool ValueSliders::moved(int row, int value)
{
    // Gate rows a page lacks are -1, so without this test a row of -1 would match gate[Attack] and
    // index m_rows with it.
    if (row < 0)
        return false;
    if (row == m_rowsOf.gate[Attack])
        gateAttackMoved(value);
    else if (row == m_rowsOf.gate[Release])
        gateReleaseMoved(value);
    else
        return false;
    return true;
}

void ValueSliders::load(int row)
{
    const ValueSlider &r = m_rows[row];
    r.slider->setValue(word(r));
    // The label is written from the record, not read back from the slider, so it shows the true
    // value even where the slider's limit holds the handle lower.
    r.write(r.label, word(r));
}

void ValueSliders::load(std::initializer_list<int> rows)
{
    for (int row : rows)
        load(row);
}

void ValueSliders::loadCompressor()
{
    for (int row : m_rowsOf.comp)
        load(row);
}

void ValueSliders::loadGate()
{
    const int *gate = m_rowsOf.gate;
    load(gate[Attack]);
    // The limit must follow the new attack before the release is loaded: going from attack 40 to
    // 90 with release 70, the old limit would hold the slider at 40.
    m_rows[gate[Release]].slider->setLimit(word(m_rows[gate[Attack]]));
    load({gate[Release], gate[Threshold], gate[Hold]});
}

void ValueSliders::gateAttackMoved(int value)
{
    const ValueSlider &attack = m_rows[m_rowsOf.gate[Attack]];
    const ValueSlider &release = m_rows[m_rowsOf.gate[Release]];
    word(attack) = value;
    attack.write(attack.label, value);
    release.slider->setLimit(value);
    // With release 80, an attack moved to 50 stores 50 for both. If the mixer had set release 80
    // over attack 50, raising the attack to 90 keeps 80 and only lifts the slider to it.
    if (word(release) > word(attack)) {
        word(release) = value;
        release.slider->setValue(value);
        release.write(release.label, value);
    } else if (release.slider->value() < word(release)) {
        // A mixer's release the old ceiling held down is within reach again.
        const QSignalBlocker quiet(release.slider);
        release.slider->setValue(word(release));
    }
    m_send(attack.type, -1);
}

void ValueSliders::gateReleaseMoved(int value)
{
    const ValueSlider &attack = m_rows[m_rowsOf.gate[Attack]];
    const ValueSlider &release = m_rows[m_rowsOf.gate[Release]];
    // With attack 50 and a stored release of 80, a move to 50 changes nothing, 40 stores 40, and
    // 60 is brought back to 50 and stored. With a stored release of 30, a move to 60 stores
    // nothing but still sends.
    const int ceiling = word(attack);
    if (word(release) > ceiling) {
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
        word(release) = value;
        release.write(release.label, value);
    }
    m_send(release.type, -1);
}

bool ValueSliders::applyEcho(int param, bool own)
{
    if (param == PidGateValues) {
        if (own && m_rowsOf.gate[Attack] >= 0)
            loadGate();
        return true;
    }
    for (const RowEcho &echo : rowEchoes) {
        if (echo.param != param)
            continue;
        // Several rows can share one command type, as the compressor's do, so the search goes on
        // after a match. The echo counts as handled even if no row matches.
        for (int row = 0; row < m_rows.size(); ++row) {
            if (m_rows[row].type == echo.type)
                load(row);
        }
        return true;
    }
    return false;
}

/*
 * Carries the traffic between a page's controls, the model and the mixer. A control's signal
 * passes the mayAct gate, reaches the equaliser section or a row table, is stored in the record of
 * the channel shown, and leaves as a command through sendOn. In the other direction load, the
 * echoes and the graph's calls write the widgets under an EchoGuard, so the signals those writes
 * raise stop at the gate. setUpEq has to come before bindSwitches, which hands the section's
 * pointer to the switch table, and before load, which uses the section unchecked.
 */
#include "pages/shared/DetailPage.h"

#include "pages/shared/EchoGuard.h"
#include "pages/shared/EqFilterSection.h"
#include "share/CommandSender.h"
#include "share/MixerModel.h"

#include "widgets/MDoubleSpinBox.h"

#include <QButtonGroup>
#include <QEvent>
#include <QSlider>

#include <utility>

DetailPage::DetailPage(Chartview *graph, QWidget *parent, ChannelRange channels)
    : QWidget(parent), chart(graph), m_channels(channels)
{
}

DetailPage::~DetailPage() = default;

void DetailPage::setChannel(int ch)
{
    if (m_channels.contains(ch))
        showChannel(ch);
}

bool DetailPage::isShownChannel() const
{
    return loaded() && MixerModel::selectedChannel == channel;
}

void DetailPage::setUpEq(const EqControls &controls, std::function<EqWords()> words, BandWiring wiring)
{
    // The sender reads the page's channel when a command goes out, not when the section is built,
    // so one section serves every channel the page shows.
    m_eq = std::make_unique<EqFilterSection>(chart, controls, std::move(words),
                                             [this](int type, int a) { send(type, a); });
    // The page is passed twice: as the parent that owns the validators, and as the event filter
    // whose eventFilter forwards focus changes to the section.
    m_eq->setUpControls(this, this);
    if (wiring == BandWiring::NamedSlots)
        return;
    using controlrows::connectControl;
    const auto gate = [this] { return mayAct(); };
    // The lambdas capture the band number by value, since the loop variable is gone when a signal
    // arrives. The three edits pass 0 because their handlers read the widget themselves; only the
    // gain slider's value is used.
    for (int b = 0; b < controls.bands.size(); ++b) {
        const EqBandControls &band = controls.bands[b];
        connectControl(this, band.gainSlider, gate, [this, b](int value) { bandChanged(BandControl::GainSlider, b, value); });
        connectControl(this, band.gainEdit, gate, [this, b] { bandChanged(BandControl::GainEdit, b, 0); });
        connectControl(this, band.freqEdit, gate, [this, b] { bandChanged(BandControl::FreqEdit, b, 0); });
        connectControl(this, band.qSpin, gate, [this, b] { bandChanged(BandControl::QSpin, b, 0); });
    }
}

void DetailPage::enterBand(BandControl which, int band, int value)
{
    if (mayAct())
        bandChanged(which, band, value);
}

// A band the section lacks is dropped: with a bandCount of 4, bands 0 to 3 go on and 4 does
// nothing.
void DetailPage::bandChanged(BandControl which, int band, int value)
{
    if (band < 0 || band >= m_eq->bandCount())
        return;
    switch (which) {
    case BandControl::GainSlider: m_eq->gainSliderMoved(band, value); break;
    case BandControl::GainEdit: m_eq->gainEditFinished(band); break;
    case BandControl::FreqEdit: m_eq->freqEditFinished(band); break;
    case BandControl::QSpin: m_eq->qEditFinished(band); break;
    }
}

// ---- switches -------------------------------------------------------------------------

void DetailPage::bindSwitches(QVector<switchrows::Switch> switches)
{
    switchrows::verify(switches, m_eq != nullptr);
    const auto gate = [this] { return mayAct(); };
    auto *group = new QButtonGroup(this);
    for (const switchrows::Switch &row : switches) {
        if (row.button)
            group->addButton(row.button, row.id);
        if (row.button && row.has(switchrows::Trait::Hidden))
            row.button->hide();
        if (row.slider && row.has(switchrows::Trait::Send)) {
            // The id is copied because row refers into a list that is moved away at the end of
            // this function.
            const int id = row.id;
            controlrows::connectControl(this, row.slider, gate, [this, id] { clickSwitch(id); });
        }
    }
    controlrows::connectControl(this, group, gate, [this](int id) { clickSwitch(id); });
    // The list is moved only after the loop has read it. The table gets a plain pointer to the
    // section, which stays owned by m_eq.
    m_switches.setUp(std::move(switches), m_eq.get(), [this](int type, int a) { send(type, a); });
}

void DetailPage::enterSwitch(int id)
{
    if (mayAct())
        clickSwitch(id);
}

void DetailPage::clickSwitch(int id)
{
    m_switches.click(id);
}

void DetailPage::bindValues(QVector<valuerows::Value> values, ValueWiring wiring)
{
    valuerows::verify(values);
    m_values.setUp(std::move(values));
    if (wiring == ValueWiring::NamedSlots)
        return;
    const auto gate = [this] { return mayAct(); };
    // Each connection keeps the row's index and looks the row up when the slider moves, so
    // m_values must be filled first and keep its order afterwards.
    for (int i = 0; i < m_values.size(); ++i)
        controlrows::connectControl(this, m_values.at(i).slider, gate,
                                    [this, i](int value) { valueMoved(m_values.at(i), value); });
}

void DetailPage::changeValue(const valuerows::Value &row, int value)
{
    // The command names only a type and an index, not the value, so the new value has to be in the
    // record before send runs.
    row.word() = value;
    if (row.label && row.write)
        row.write(row.label, value);
    send(row.type, row.sub.index);
}

void DetailPage::loadRows()
{
    m_values.load(false);
    m_switches.load();
    m_values.load(true);
}

void DetailPage::retextSwitches()
{
    if (loaded())
        m_switches.retext();
}

// emitCommand takes the type before the channel, the reverse of this function's order; all are
// ints, so a swap would compile unnoticed.
void DetailPage::sendOn(int ch, int type, int a, int b)
{
    emitCommand(this, &DetailPage::CommunicationWrite, type, ch, a, b);
}

void DetailPage::load(int ch, const std::function<void()> &own, const std::function<void()> &rest)
{
    {
        // The guard has its own block because its destructor puts the old flag back. On the first
        // load that is false, so enabling sending inside the block would be undone at the brace.
        EchoGuard guard(sendEnabled);
        // An unfinished edit loses its focus here and is dropped unsent.
        setFocus();
        // Set after the focus has moved and before own runs, because the rows read the record of
        // the channel named here.
        channel = ch;
        chart->setCutSelectable(true);
        if (own)
            own();
        m_eq->loadChannel();
        if (rest)
            rest();
        chart->setDrawEnabled(true);
    }
    sendEnabled = true;
}

// ---- the shared graph ------------------------------------------------------------------

void DetailPage::updateChart()
{
    if (!isShownChannel())
        return;
    EchoGuard guard(sendEnabled);
    m_eq->reloadBands();
}

void DetailPage::chartSizeChanged()
{
    if (!loaded())
        return;
    EchoGuard guard(sendEnabled);
    m_eq->showCutFrequencies();
}

// No guard is taken: moving the focus to a slider can finish an edit that is still open, and that
// edit should be sent.
void DetailPage::chartBandSelected(int point)
{
    if (loaded())
        m_eq->focusBand(point);
}

void DetailPage::chartValueChanged(GEQ_Param value)
{
    if (!loaded())
        return;
    // The guard silences only the widgets. applyChartValue sends through send, which does not look
    // at the flag, so the dragged point still goes out.
    EchoGuard guard(sendEnabled);
    m_eq->applyChartValue(value);
}

void DetailPage::leavePage()
{
    // Runs without a guard so that an edit finished by the loss of focus passes the gate.
    if (m_eq)
        m_eq->leaveGraph(this);
}

void DetailPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

bool DetailPage::eventFilter(QObject *watched, QEvent *event)
{
    if (m_eq && loaded())
        m_eq->watchFocus(watched, event);
    return false;
}

// ---- cut filters ---------------------------------------------------------------------

void DetailPage::on_comboBox_L_currentIndexChanged(int index)
{
    // Index 0 is the low cut and 1 the high cut here and in the slots below. A load that changes
    // the box lands here too and stops at the gate.
    if (mayAct())
        m_eq->cutTypeChosen(0, index);
}

void DetailPage::on_comboBox_H_currentIndexChanged(int index)
{
    if (mayAct())
        m_eq->cutTypeChosen(1, index);
}

void DetailPage::on_horizontalSlider_LCut_valueChanged(int value)
{
    if (mayAct())
        m_eq->cutSliderMoved(0, value);
}

void DetailPage::on_horizontalSlider_HCut_valueChanged(int value)
{
    if (mayAct())
        m_eq->cutSliderMoved(1, value);
}

// ---- echoes ---------------------------------------------------------------------------

void DetailPage::followEcho(int param, int ch, int sub)
{
    // Only the page in front follows echoes; before its first load it has
    // nothing to follow.
    if (!isShownChannel())
        return;
    EchoGuard guard(sendEnabled);
    // An echo for another channel is still passed on, with own false. With channel 3 shown, one
    // for channel 5 leaves the cut frequencies alone but refreshes the cut type from channel 3's
    // record.
    syncEcho({param, sub, ch == channel});
}

void DetailPage::setSynchronized(int param, int ch, int sub)
{
    followEcho(param, ch, sub);
}

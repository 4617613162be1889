#pragma once

#include "pages/shared/ControlRows.h"
#include "pages/shared/SwitchRows.h"
#include "pages/shared/ValueRows.h"
#include "widgets/GeqTypes.h"

#include <QByteArray>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class Chartview;
class EqFilterSection;
class QAbstractButton;
class QEvent;
class QObject;
struct EqControls;
struct EqWords;

// The channels a detail page shows, first to last.
struct ChannelRange {
    int first;
    int last;
    constexpr bool contains(int ch) const { return ch >= first && ch <= last; }
};

// The base of the main page's eight detail pages, which take turns on the
// one shared equaliser graph: what the main page asks of a page (the
// channels it shows, load one of them, the graph's calls, hand the graph
// over) and what every page does alike around its equaliser section: the
// send flag (its echo guard), the load under the guard, the focus watch and
// the echo entry. Every control of every page acts through the one gate
// defined here (mayAct): the value and switch rows, the rows a page binds
// itself, the equaliser bands and the cut filters; the slots the forms
// connect by name act through it too.
class DetailPage : public QWidget
{
    Q_OBJECT
public:
    ~DetailPage() override;

    // Shows ch (a channel outside the page's range leaves it as it was);
    // the page then owns the graph and pushes its equaliser into it.
    void setChannel(int ch);
    const ChannelRange &channels() const { return m_channels; }
    // Reloads the bands of the channel shown into the graph and the
    // controls, while the page is in front.
    void updateChart();
    // The graph was resized, a point pressed, a point dragged; nothing
    // before the first load, and nothing they reload is sent back.
    void chartSizeChanged();
    void chartBandSelected(int point);
    void chartValueChanged(GEQ_Param value);
    // Another page is about to take the graph: an edit still open here ends
    // as Return would end it (sent for this page's channel, or dropped when
    // incomplete) while the graph still shows this page, and from then on
    // the page leaves the graph alone until its next setChannel.
    void leavePage();
    // Asks whether the program is connected to the mixer; without one the
    // page counts as unconnected.
    void setConnectionQuery(std::function<bool()> query) { m_connected = std::move(query); }

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);

protected:
    DetailPage(Chartview *chart, QWidget *parent, ChannelRange channels);

    // The page's part of setChannel, for one of its channels.
    virtual void showChannel(int ch) = 0;

    bool loaded() const { return channel >= 0; }
    // Loaded and the model's selected channel: the page in front.
    bool isShownChannel() const;
    // The gate of every control: sending allowed (no echo guard) and a
    // channel loaded.
    bool mayAct() const { return sendEnabled && loaded(); }
    // The gate of a control that acts only on the operator's own move: the
    // same, and its widget holds the focus.
    bool mayActFocused(const QWidget *widget) const { return mayAct() && widget && widget->hasFocus(); }

    // Every row's control to handler(row, value) behind the gate.
    template <class Form, class Rows, class Handler>
    void bindRows(Form *form, const Rows &rows, Handler handler)
    {
        controlrows::connectRows(this, form, rows, [this](const auto &) { return mayAct(); }, handler);
    }

    // How the bands reach the section: connected here, or through the
    // slots the form connects by name, which call enterBand.
    enum class BandWiring { Connected, NamedSlots };
    enum class BandControl { GainSlider, GainEdit, FreqEdit, QSpin };
    // The section on the page's equaliser widgets and the words of the
    // channel shown; validators, drop-down lists and the focus watch on the
    // gain and cut sliders; each band's gain slider, gain edit, frequency
    // edit and Q box to the section behind the gate.
    void setUpEq(const EqControls &controls, std::function<EqWords()> words,
                 BandWiring wiring = BandWiring::Connected);
    EqFilterSection &eq() const { return *m_eq; }
    // A band control's change, behind the gate; value is the gain slider's.
    void enterBand(BandControl which, int band, int value = 0);

    // The page's switch rows (SwitchRows.h) over the record of the channel
    // shown: each button filed under its id in one group in row order, a
    // click, or a send slider's move, reaching clickSwitch with the id
    // behind the gate; a hidden row's button is hidden.
    template <class Form, class Record, class Rows>
    void setUpSwitches(Form *form, const Rows &rows, std::function<Record &()> record)
    {
        bindSwitches(switchrows::onForm<Form, Record>(form, rows, record));
    }
    // A switch click (or the move of a send slider filed under an id), from
    // a page's named slot: clickSwitch behind the gate.
    void enterSwitch(int id);
    // Stores and sends the click on id and shows it; ids the page lacks do nothing.
    virtual void clickSwitch(int id);

    // How the value sliders reach their rows: connected here (a move,
    // behind the gate, is valueMoved), or through the slots the form
    // connects by name, which find their row by their slider.
    enum class ValueWiring { Connected, NamedSlots };
    // The page's value rows (controlrows::Row) over the record of the
    // channel shown, in the order a load shows them.
    template <class Form, class Record, class Rows>
    void setUpValues(Form *form, const Rows &rows, std::function<Record &()> record,
                     ValueWiring wiring = ValueWiring::Connected)
    {
        bindValues(valuerows::onForm<Form, Record>(form, rows, record), wiring);
    }
    const valuerows::ValueTable &values() const { return m_values; }
    // A value slider's move that passed the gate: the plain change of its
    // row, unless the page has a rule of its own.
    virtual void valueMoved(const valuerows::Value &row, int value) { changeValue(row, value); }
    // The plain change of a value row: writes its word, then its label,
    // then sends its command.
    void changeValue(const valuerows::Value &row, int value);
    // Loads the value rows and the switches in the order their tables
    // give (inside a load): the value rows shown before the switches, the
    // switches, then the value rows shown after them.
    void loadRows();
    // Loads the value rows, or shows the switches, the echo names; false
    // when no row follows its parameter.
    bool followValues(const controlrows::Echo &echo) { return m_values.follow(echo); }
    bool followSwitches(const controlrows::Echo &echo) { return m_switches.follow(echo); }
    // The equaliser switch and the retexted rows for a new language, once a
    // channel is loaded.
    void retextSwitches();

    bool connected() const { return m_connected && m_connected(); }

    // The send step for the channel shown, or for another channel argument.
    void send(int type, int a = -1, int b = -1) { sendOn(channel, type, a, b); }
    void sendOn(int ch, int type, int a = -1, int b = -1);

    // Loads ch under the echo guard: any focused control loses its focus
    // unsent, the page takes the channel, own shows what comes before the
    // equaliser, rest what follows it, then the graph draws (which also
    // clears the selection the shape displays left). The page sends from
    // its first load on.
    void load(int ch, const std::function<void()> &own, const std::function<void()> &rest);

    // An echo of the mixer, already stored in the model: while the page is
    // in front, syncEcho reloads what it names inside the echo guard.
    void followEcho(int param, int ch, int sub);
    virtual void syncEcho(const controlrows::Echo &echo) = 0;

    // A language change retranslates the page.
    void changeEvent(QEvent *event) override;
    virtual void retranslate() = 0;

    // Focus on a gain or cut slider selects its point on the graph; every
    // event goes on to its widget.
    bool eventFilter(QObject *watched, QEvent *event) override;

    Chartview *chart;
    // The channel shown, -1 until the first load.
    int channel = -1;
    // Set: the controls may act and send; nothing is sent before the first load.
    bool sendEnabled = false;

private slots:
    // The cut filters of every page's form, connected by name; they act
    // only while the page may act.
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int value);
    void on_horizontalSlider_HCut_valueChanged(int value);
    void setSynchronized(int param, int channel, int sub);

private:
    // The main page fans its echoes out to the echo slot by member function.
    friend class MainView;

    // A band control's change that passed the gate.
    void bandChanged(BandControl which, int band, int value);
    void bindSwitches(QVector<switchrows::Switch> switches);
    void bindValues(QVector<valuerows::Value> values, ValueWiring wiring);

    const ChannelRange m_channels;
    std::unique_ptr<EqFilterSection> m_eq;
    switchrows::SwitchTable m_switches;
    valuerows::ValueTable m_values;
    std::function<bool()> m_connected;
};

#pragma once

#include "pages/shared/ControlRows.h"
#include "pages/shared/EqFilterSection.h"
#include "pages/shared/PageStyles.h"
#include "widgets/MSlider.h"

#include <QLabel>
#include <QToolButton>
#include <QVector>

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

// The switches of the detail pages (Row and its table, SwitchTable).
namespace switchrows {

using controlrows::NoEcho;
using controlrows::NoSub;
using controlrows::NoWord;
using controlrows::Sub;

// What a switch row does besides toggling its word.
enum class Trait : unsigned {
    Toggles = 0,
    // A send slider filed under the id: a move stores the slider's value
    // and the label shows it.
    Send = 1u << 0,
    // Filed and shown, but a click stores and sends nothing.
    Inert = 1u << 1,
    // Follows only the echoes of the page's own channel.
    OwnChannel = 1u << 2,
    // Never shown on this page.
    Hidden = 1u << 3,
    // Shown again on a language change.
    Retexted = 1u << 4,
    // An echo of any sub-index shows it (a row with a sub-argument follows
    // only its own otherwise).
    EverySub = 1u << 5,
};
constexpr Trait operator|(Trait a, Trait b) { return controlrows::combine(a, b); }

// A switch row that no look shows (it has no word of its own).
inline constexpr pagestyle::SwitchLook NoLook = nullptr;

namespace detail {
// Called only for a row that lacks what its kind needs, for an equaliser
// row that names no button and for a table with an id twice: a constexpr
// row or table that reaches one does not compile (the row is named in the
// diagnostic's trace); a row built at run time is checked again, with its
// control's name, when the page sets it up (switchrows::verify).
inline void aSwitchRowNeedsItsButton() {}
inline void aSwitchRowWithAWordNeedsItsLook() {}
inline void aSendIsASendRowWithItsSlider() {}
inline void aSendRowNeedsItsSliderLabelAndWriter() {}
inline void notAnEqButton() {}
inline void duplicateSwitchId() {}
}

// One switch of a detail page: its id in the page's button group, its
// button as a member of the form, the word of the page's record a click
// flips between 0 and 127, the command and its sub-argument, the echo that
// shows it again, its look and its traits. A row of the equaliser section
// (eq) has no word: the section stores, sends and shows it. A send row
// files a slider and its label (with the label's writer) under the id
// instead of a button. A page lists its rows in one table (table(), at the
// top of its .cpp) in the order a load shows them and the buttons are
// filed; the page base reads the table for every click, load, echo and
// language change (DetailPage::setUpSwitches), so adding a switch is one
// row and the form's member.
//
// Each kind has its constructor, and every part but the traits is spelled
// out: a button row names its sub-argument (or NoSub), its echo (or
// NoEcho) and its look (or NoLook, for a row with no word: NoWord), and a
// row that leaves one out does not compile; nor does a button row with a
// word but no look, nor a send row without its slider, label or writer.
template <class Form, class Record>
struct Row
{
    // A button: a click flips the word and sends it, the look shows it.
    constexpr Row(int id, QToolButton *Form::*button, controlrows::Field<Record> field, CommandType type, Sub sub,
                  ParamId echo, pagestyle::SwitchLook look, Trait traits = Trait::Toggles)
        : id(id), button(button), field(field), type(type), sub(sub), echo(echo), look(look), traits(traits),
          eq(EqButton::None), slider(nullptr), label(nullptr), write(nullptr)
    {
        if (!button)
            detail::aSwitchRowNeedsItsButton();
        if (field.access && !look)
            detail::aSwitchRowWithAWordNeedsItsLook();
        if (controlrows::has(traits, Trait::Send))
            detail::aSendIsASendRowWithItsSlider();
    }
    // A send slider filed under the id (Trait::Send, whether or not traits
    // name it): a move stores the slider's value and sends it, the label
    // shows it.
    constexpr Row(int id, MSlider *Form::*slider, QLabel *Form::*label, controlrows::LabelWriter write,
                  controlrows::Field<Record> field, CommandType type, Sub sub, ParamId echo,
                  Trait traits = Trait::Toggles)
        : id(id), button(nullptr), field(field), type(type), sub(sub), echo(echo), look(NoLook),
          traits(traits | Trait::Send), eq(EqButton::None), slider(slider), label(label), write(write)
    {
        if (!slider || !label || !write)
            detail::aSendRowNeedsItsSliderLabelAndWriter();
    }
    // A button of the equaliser section (eqRow below), which stores, sends
    // and shows it.
    constexpr Row(int id, QToolButton *Form::*button, EqButton which)
        : id(id), button(button), field(controlrows::NoWord), type(CmdSystem), sub(NoSub), echo(NoEcho),
          look(NoLook), traits(Trait::Toggles), eq(which), slider(nullptr), label(nullptr), write(nullptr)
    {
        if (!button)
            detail::aSwitchRowNeedsItsButton();
        if (which == EqButton::None)
            detail::notAnEqButton();
    }

    int id;
    QToolButton *Form::*button;
    controlrows::Field<Record> field;
    CommandType type;
    Sub sub;
    ParamId echo;
    pagestyle::SwitchLook look;
    Trait traits;
    EqButton eq;
    MSlider *Form::*slider;
    QLabel *Form::*label;
    controlrows::LabelWriter write;
};

// A button of the equaliser section under its id.
template <class Form, class Record>
constexpr Row<Form, Record> eqRow(int id, QToolButton *Form::*button, EqButton which)
{
    return {id, button, which};
}

namespace detail {
template <class Row, std::size_t N>
constexpr bool idsUnique(const std::array<Row, N> &rows)
{
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (rows[i].id == rows[j].id)
                return false;
        }
    }
    return true;
}

}

// A page's table, of single rows and of the parts its family shares, in
// order. Every id once: a constexpr table with an id twice does not
// compile.
template <class... Parts>
constexpr auto table(const Parts &...parts)
{
    const auto all = controlrows::table(parts...);
    if (!detail::idsUnique(all))
        detail::duplicateSwitchId();
    return all;
}

// A row on the page's widgets, reading the record of the channel shown.
struct Switch
{
    int id;
    QToolButton *button;
    QAbstractSlider *slider;
    QLabel *label;
    controlrows::LabelWriter write;
    std::function<int &()> word; // empty: the row has no word of its own
    CommandType type;
    Sub sub;
    ParamId echo;
    pagestyle::SwitchLook look;
    Trait traits;
    EqButton eq;

    bool has(Trait trait) const { return controlrows::has(traits, trait); }
    bool ownChannelOnly() const { return has(Trait::OwnChannel); }
    bool everySub() const { return has(Trait::EverySub); }
};

// Each row on the page has what its kind needs: a button row its button
// and, with a word, its look; a send row its slider, label and writer; an
// equaliser row its button and the page its section (hasEq). A row that
// lacks one stops the program with the row's id and its control's object
// name, before the page can load it.
void verify(const QVector<Switch> &rows, bool hasEq);

template <class Form, class Record, class Rows>
QVector<Switch> onForm(Form *form, const Rows &rows, const std::function<Record &()> &record)
{
    QVector<Switch> onPage;
    for (const Row<Form, Record> &r : rows) {
        std::function<int &()> word;
        if (r.field.access)
            word = [record, field = r.field]() -> int & { return field.of(record()); };
        onPage.append({r.id, r.button ? form->*r.button : nullptr, r.slider ? form->*r.slider : nullptr,
                       r.label ? form->*r.label : nullptr, r.write, std::move(word), r.type, r.sub, r.echo,
                       r.look, r.traits, r.eq});
    }
    return onPage;
}

// What the page base does with its rows: every step reads the row of the id
// or every row in table order.
class SwitchTable
{
public:
    using Sender = std::function<void(int type, int sub)>;

    // The rows, their equaliser buttons filed in the section.
    void setUp(QVector<Switch> rows, EqFilterSection *eq, Sender send);

    // Stores and sends the click (or send move) of id, then shows it; an
    // id without a row does nothing.
    void click(int id);
    // Every row from the record, a send's slider with its label.
    void load();
    // Shows the rows the echo names; false when no row follows its parameter.
    bool follow(const controlrows::Echo &echo);
    // The equaliser switch without the graph, then the retexted rows.
    void retext();

private:
    void show(const Switch &row);

    QVector<Switch> m_rows;
    EqFilterSection *m_eq = nullptr;
    Sender m_send;
};

}

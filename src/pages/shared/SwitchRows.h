#pragma once

#include "pages/shared/ControlRows.h"
#include "pages/shared/PageStyles.h"
#include "widgets/MSlider.h"

#include <QLabel>
#include <QToolButton>
#include <QVector>

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

class EqFilterSection;

// The switches of a detail page: one row per switch, in one table at the
// top of the page's .cpp, in the order a load shows them; the buttons are
// filed in the page's button group in the same order. A row names its id,
// its button as a member of the form, the word of the page's record that a
// click flips between 0 and 127, the command and its sub-argument, the echo
// that shows it again (an echo with a sub-index names the row of that
// sub-argument), its look, and what it does besides (its traits). The page
// base reads the table for every click, load, echo and language change
// (DetailPage::setUpSwitches), so adding a switch is one row and the
// form's member.
namespace switchrows {

// What a row does besides toggling its word; or'ed together.
enum Trait : unsigned {
    Toggles = 0,
    // The equaliser section's switch or shape button: the section stores,
    // sends and shows it under the row's id.
    EqSection = 1u << 0,
    // A send slider filed under the id: a move stores the slider's value,
    // the label shows it, and an echo of the sends reloads every send row
    // whatever its sub-index.
    Send = 1u << 1,
    // Filed and shown, but a click stores and sends nothing.
    Inert = 1u << 2,
    // Follows only the echoes of the page's own channel.
    OwnChannel = 1u << 3,
    // Never shown on this page.
    Hidden = 1u << 4,
    // Shown again on a language change.
    Retexted = 1u << 5,
};

template <class Form, class Record>
struct Row
{
    int id = -1;
    QToolButton *Form::*button = nullptr;
    controlrows::Field<Record> field = {};
    int type = -1;
    int sub = -1;
    int echo = -1;
    pagestyle::SwitchLook look = nullptr;
    unsigned traits = Toggles;
    // A send row's slider, and its label with the label's writer.
    MSlider *Form::*slider = nullptr;
    QLabel *Form::*label = nullptr;
    controlrows::LabelWriter write = nullptr;
};

// One table of several parts (rows the pages of a family share, then the
// page's own), in order.
template <class Row, std::size_t... N>
constexpr std::array<Row, (N + ...)> join(const std::array<Row, N> &...parts)
{
    std::array<Row, (N + ...)> all{};
    std::size_t i = 0;
    (
        [&] {
            for (const Row &row : parts)
                all[i++] = row;
        }(),
        ...);
    return all;
}

template <class Row>
constexpr std::array<Row, 1> part(const Row &row)
{
    return {{row}};
}
template <class Row, std::size_t N>
constexpr const std::array<Row, N> &part(const std::array<Row, N> &rows)
{
    return rows;
}
// A page's table of single rows and of the parts its family shares.
template <class... Parts>
constexpr auto table(const Parts &...parts)
{
    return join(part(parts)...);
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
    int type;
    int sub;
    int echo;
    pagestyle::SwitchLook look;
    unsigned traits;

    bool has(Trait trait) const { return (traits & trait) != 0; }
    bool ownChannelOnly() const { return has(OwnChannel); }
};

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
                       r.look, r.traits});
    }
    return onPage;
}

// What the page base does with its rows: every step reads the row of the id
// or every row in table order.
class SwitchTable
{
public:
    using Sender = std::function<void(int type, int sub)>;

    void setUp(QVector<Switch> rows, EqFilterSection *eq, Sender send);
    const QVector<Switch> &rows() const { return m_rows; }

    // Stores and sends the click (or send move) of id, then shows it; an
    // id without a row does nothing.
    void click(int id);
    // Every row from the record, a send's slider with its label.
    void load();
    // Shows the rows an echo of param names (own: the echo is for the
    // channel shown); false when no row follows param.
    bool follow(int param, int sub, bool own);
    // The equaliser switch without the graph, then the retexted rows.
    void retext();

private:
    void show(const Switch &row);

    QVector<Switch> m_rows;
    EqFilterSection *m_eq = nullptr;
    Sender m_send;
};

}

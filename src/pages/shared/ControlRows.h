#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QSlider>

#include "share/CommandEncoder.h"
#include "widgets/MSlider.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

// Controls wired to the model and the send step behind a gate, so whatever
// an echo guard writes into the widgets sends nothing back: connectControl
// for one control, connectRows for a table of rows. A value slider of a
// detail page is a Row (below), a switch a switchrows::Row; the page base
// connects, loads and follows both (DetailPage::setUpValues, setUpSwitches).
namespace controlrows {

// The signal a control is wired by.
inline auto changeSignal(const QAbstractSlider *) { return &QAbstractSlider::valueChanged; }
inline auto changeSignal(const QAbstractButton *) { return &QAbstractButton::clicked; }
// Edits act once the operator is done with them.
inline auto changeSignal(const QLineEdit *) { return &QLineEdit::editingFinished; }
inline auto changeSignal(const QAbstractSpinBox *) { return &QAbstractSpinBox::editingFinished; }
// A group's clicks carry the button's id.
inline auto changeSignal(const QButtonGroup *) { return &QButtonGroup::idClicked; }

namespace detail {
// A handler that takes none of the signal's arguments is called without.
template <class Handler, class... Args>
void call(const Handler &handler, Args... args)
{
    if constexpr (std::is_invocable_v<const Handler &, Args...>)
        handler(args...);
    else
        handler();
}
// The same with the row first.
template <class Handler, class Row, class... Args>
void callRow(const Handler &handler, const Row &row, Args... args)
{
    if constexpr (std::is_invocable_v<const Handler &, const Row &, Args...>)
        handler(row, args...);
    else
        handler(row);
}
}

// widget's change signal to handler(value) while mayAct() holds; a handler
// that takes none of the signal's arguments (an edit finished, a button
// clicked) is called without.
template <class Widget, class Gate, class Handler>
void connectControl(QObject *context, Widget *widget, Gate mayAct, Handler handler)
{
    QObject::connect(widget, changeSignal(widget), context, [mayAct, handler](auto... args) -> void {
        if (mayAct())
            detail::call(handler, args...);
    });
}

// The same behind a plain flag: acts while allowed is set.
template <class Widget, class Handler>
void connectControl(QObject *context, Widget *widget, const bool &allowed, Handler handler)
{
    const bool *gate = &allowed;
    connectControl(context, widget, [gate] { return *gate; }, handler);
}

// One int word of a record: a plain field or an element of an array field.
template <class Record>
struct Field
{
    int &(*access)(Record &, int) = nullptr;
    int index = 0;

    int &of(Record &record) const { return access(record, index); }
};

namespace detail {
template <class Member>
struct MemberOf;
template <class Record, class Type>
struct MemberOf<Type Record::*>
{
    using RecordType = Record;
};
constexpr int &element(int &word, int) { return word; }
template <std::size_t N>
constexpr int &element(int (&words)[N], int index) { return words[index]; }
}

// field<&InputChannelRecord::gain>() or field<&InputChannelRecord::routeSub>(2);
// constant, so a table of rows needs no start-up code.
template <auto Member>
constexpr Field<typename detail::MemberOf<decltype(Member)>::RecordType> field(int index = 0)
{
    using Record = typename detail::MemberOf<decltype(Member)>::RecordType;
    return {[](Record &record, int i) -> int & { return detail::element(record.*Member, i); }, index};
}

// How a row's label shows the value it wrote.
using LabelWriter = void (*)(QLabel *, int);

// A command's sub-argument (the index of an aux, a group, a side), or none;
// spelled out in a row, so that a plain number cannot land in it.
struct Sub
{
    constexpr Sub() = default;
    constexpr explicit Sub(int index) : index(index) {}
    int index = -1;
};
inline constexpr Sub NoSub{};
// A row that no echo shows again.
inline constexpr ParamId NoEcho = ParamId(-1);
// A row with no word of its own (a switch row that is only filed): converts
// to the empty field of any record.
struct NoWordTag
{
    template <class Record>
    constexpr operator Field<Record>() const
    {
        return {};
    }
};
inline constexpr NoWordTag NoWord{};
// A value row without a label (nor its writer).
struct NoLabelTag
{
};
inline constexpr NoLabelTag NoLabel{};

// An echo of the mixer for the page in front: its parameter and sub-index,
// and whether it is for the channel shown.
struct Echo
{
    int param;
    int sub;
    bool own;
};

// A set of traits of a scoped enum, or'ed together.
template <class Trait>
constexpr Trait combine(Trait a, Trait b)
{
    return Trait(unsigned(a) | unsigned(b));
}
template <class Trait>
constexpr bool has(Trait set, Trait trait)
{
    return (unsigned(set) & unsigned(trait)) != 0;
}

// What a value row does besides writing, showing and sending its word.
enum class ValueTrait : unsigned {
    Plain = 0,
    // Follows only the echoes of the page's own channel.
    OwnChannel = 1u << 0,
    // A load shows it after the switches (the dynamics).
    AfterSwitches = 1u << 1,
    // An echo of any sub-index loads it (a row with a sub-argument follows
    // only its own otherwise).
    EverySub = 1u << 2,
    // A load writes the label before the slider.
    LabelFirst = 1u << 3,
    // The gate's attack and release: the release never rises above the
    // attack (its slider's ceiling).
    GateAttack = 1u << 4,
    GateRelease = 1u << 5,
};
constexpr ValueTrait operator|(ValueTrait a, ValueTrait b) { return combine(a, b); }

// A slider of a form, as a member: a plain one or an MSlider; there is no
// empty one.
template <class Form>
struct Slider
{
    constexpr Slider(QSlider *Form::*plain) : plain(plain) {}
    constexpr Slider(MSlider *Form::*own) : own(own) {}

    QAbstractSlider *of(Form *form) const
    {
        if (own)
            return form->*own;
        return form->*plain;
    }

    QSlider *Form::*plain = nullptr;
    MSlider *Form::*own = nullptr;
};

namespace detail {
// Called only for a value row that lacks what its kind needs: a constexpr
// row or table that reaches one does not compile (the row is named in the
// diagnostic's trace); a row built at run time is checked again, with its
// control's name, when the page sets it up (valuerows::verify).
inline void aValueRowNeedsItsSlider() {}
inline void aValueRowNeedsItsWord() {}
inline void aLabelNeedsItsWriterOrSayNoLabel() {}
}

// A value slider: the slider, the word it writes, the command it sends with
// its sub-argument, the label that shows the value with its writer (or
// NoLabel), the echo that loads it again (or NoEcho) and its traits. Every
// part but the traits is spelled out: a row that leaves out its
// sub-argument, its label or its echo does not compile, nor does one
// without its slider or word or with a label but no writer. The page base
// connects, loads and follows a page's table of them
// (DetailPage::setUpValues).
template <class Form, class Record>
struct Row
{
    constexpr Row(Slider<Form> slider, Field<Record> field, CommandType type, Sub sub, QLabel *Form::*label,
                  LabelWriter write, ParamId echo, ValueTrait traits = ValueTrait::Plain)
        : slider(slider), field(field), type(type), sub(sub), label(label), write(write), echo(echo), traits(traits)
    {
        check();
        if (!label || !write)
            detail::aLabelNeedsItsWriterOrSayNoLabel();
    }
    constexpr Row(Slider<Form> slider, Field<Record> field, CommandType type, Sub sub, NoLabelTag, ParamId echo,
                  ValueTrait traits = ValueTrait::Plain)
        : slider(slider), field(field), type(type), sub(sub), label(nullptr), write(nullptr), echo(echo),
          traits(traits)
    {
        check();
    }

    Slider<Form> slider;
    Field<Record> field;
    CommandType type;
    Sub sub;
    QLabel *Form::*label; // null: NoLabel
    LabelWriter write;
    ParamId echo;
    ValueTrait traits;

private:
    constexpr void check() const
    {
        if (!slider.plain && !slider.own)
            detail::aValueRowNeedsItsSlider();
        if (!field.access)
            detail::aValueRowNeedsItsWord();
    }
};

namespace detail {
// Element i of the parts, in order; rows are copied, never made empty.
template <class Row, std::size_t N, std::size_t... M>
constexpr const Row &nth(std::size_t i, const std::array<Row, N> &first, const std::array<Row, M> &...rest)
{
    if constexpr (sizeof...(M) == 0)
        return first[i];
    else
        return i < N ? first[i] : nth(i - N, rest...);
}
template <class Row, std::size_t... I, std::size_t... N>
constexpr std::array<Row, sizeof...(I)> joinAt(std::index_sequence<I...>, const std::array<Row, N> &...parts)
{
    return {{nth(I, parts...)...}};
}
template <class Row, std::size_t... N>
constexpr std::array<Row, (N + ...)> joinParts(const std::array<Row, N> &...parts)
{
    return joinAt<Row>(std::make_index_sequence<(N + ...)>(), parts...);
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
}

// A page's table of rows, of single rows and of the parts its family
// shares, in order.
template <class... Parts>
constexpr auto table(const Parts &...parts)
{
    return detail::joinParts(detail::part(parts)...);
}

// Each row an echo names to reload(row): its echo is the echo's parameter,
// its sub-argument is the echo's or none (or it follows every sub-index),
// and the echo is for the channel shown unless the row follows every
// channel. False when no row names the parameter. A row has echo, sub,
// ownChannelOnly() and everySub().
template <class Rows, class Reload>
bool followEcho(const Rows &rows, const Echo &echo, Reload reload)
{
    bool follows = false;
    for (const auto &row : rows) {
        if (row.echo < 0 || row.echo != echo.param)
            continue;
        follows = true;
        const bool sub = row.sub.index < 0 || row.everySub() || row.sub.index == echo.sub;
        if (sub && (echo.own || !row.ownChannelOnly()))
            reload(row);
    }
    return follows;
}

// Every row's control to handler(row, value), or handler(row) for a handler
// that takes no value, while mayAct(row) holds, in row order. The rows must
// outlive the connections (a page's static table).
template <class Form, class Rows, class Gate, class Handler>
void connectRows(QObject *context, Form *form, const Rows &rows, Gate mayAct, Handler handler)
{
    for (const auto &row : rows) {
        const auto *r = &row;
        connectControl(context, form->*row.widget, [r, mayAct] { return mayAct(*r); },
                       [r, handler](auto... args) { detail::callRow(handler, *r, args...); });
    }
}

}

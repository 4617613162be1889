#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QObject>

#include <cstddef>
#include <type_traits>

// One way to wire a control to the model and the send step: a table of rows,
// one per control (the widget as a member of the form, the record's field,
// the command and its sub-argument, a label and its writer), connected by
// connectRows behind a gate. A move, click or choice reaches the handler with
// its row and the signal's value only while the gate lets the row act, so
// whatever an echo guard writes into the widgets sends nothing back. The
// detail pages bind their rows through the page base, whose gate is the
// one of every control (DetailPage::bindRows, DetailPage::changeRow):
//
//     static const controlrows::Row<Ui_Page, MSlider, InputChannelRecord> rows[] = {
//         {&Ui_Page::horizontalSlider_Gain, controlrows::field<&InputChannelRecord::gain>(), CmdGain},
//         {&Ui_Page::horizontalSlider_EFF1, controlrows::field<&InputChannelRecord::fxSend>(0), CmdFxSend, 0,
//          &Ui_Page::label_EFF1, writeFader},
//     };
//     bindRows(form, rows, [this](const auto &row, int value) {
//         changeRow(form, row, MixerModel::input[channel], value);
//     });
//
// The value sliders of a page are rows that also name their echo, loaded
// and echoed by the page base (DetailPage::setUpValues, ValueRows.h); the
// switches have a row type of their own (SwitchRows.h), and the overview's
// strips connect their controls with connectControl.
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

// What a value row does besides writing, showing and sending its word;
// or'ed together.
enum ValueTrait : unsigned {
    Plain = 0,
    // Follows only the echoes of the page's own channel.
    OwnChannel = 1u << 0,
    // A load shows it after the switches (the dynamics).
    AfterSwitches = 1u << 1,
    // An echo with a sub-index loads only the row of that sub-argument;
    // otherwise an echo loads every row that names it.
    EchoBySub = 1u << 2,
    // A load writes the label before the slider.
    LabelFirst = 1u << 3,
    // The gate's attack and release: the release never rises above the
    // attack (its slider's ceiling).
    GateAttack = 1u << 4,
    GateRelease = 1u << 5,
};

// The plain row: a control, the word it writes, the command it sends, the
// label that shows the value (none: no label), and for a value slider the
// echo that loads it again and its traits.
template <class Form, class Widget, class Record>
struct Row
{
    Widget *Form::*widget;
    Field<Record> field;
    int type;
    int sub = -1;
    QLabel *Form::*label = nullptr;
    LabelWriter write = nullptr;
    int echo = -1;
    unsigned traits = Plain;
};

// Each row an echo of param names to reload(row), but for a row that
// follows only the page's own channel when the echo is another's (own
// false); false when no row follows param. A row has `echo` (-1: none) and
// ownChannelOnly().
template <class Rows, class Reload>
bool followEcho(const Rows &rows, int param, bool own, Reload reload)
{
    bool follows = false;
    for (const auto &row : rows) {
        if (row.echo < 0 || row.echo != param)
            continue;
        follows = true;
        if (own || !row.ownChannelOnly())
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

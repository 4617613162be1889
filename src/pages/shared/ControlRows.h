#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>

#include <cstddef>
#include <type_traits>

// One way to wire a control to the model and the send step: a table of rows,
// one per control (the widget as a member of the form, the record's field,
// the command and its sub-argument), connected by connectRows with the
// page's send gate. A move, click or choice reaches the handler with its row
// and the signal's value only while the gate is set, so whatever an echo
// guard writes into the widgets sends nothing back.
//
//     const controlrows::Row<Ui_Page, MSlider, InputChannelRecord> rows[] = {
//         {&Ui_Page::horizontalSlider_Gain, controlrows::field<&InputChannelRecord::gain>(), CmdGain},
//         {&Ui_Page::horizontalSlider_EFF1, controlrows::field<&InputChannelRecord::fxSend>(0), CmdFxSend, 0},
//     };
//     controlrows::connectRows(page, form, rows, sendEnabled, [](const auto &row, int value) {
//         row.field.of(MixerModel::input[channel]) = value;
//         emitCommand(row.type, row.sub);
//     });
//
// A page whose rows carry more (a label and its writer, a switch id, the
// channel of an overview strip) declares its own row struct with a `widget`
// member and uses the same connectRows.
namespace controlrows {

// The signal a control is wired by.
inline auto changeSignal(const QAbstractSlider *) { return &QAbstractSlider::valueChanged; }
inline auto changeSignal(const QAbstractButton *) { return &QAbstractButton::clicked; }
inline auto changeSignal(const QComboBox *) { return QOverload<int>::of(&QComboBox::currentIndexChanged); }
// Edits act once the operator is done with them.
inline auto changeSignal(const QLineEdit *) { return &QLineEdit::editingFinished; }
inline auto changeSignal(const QAbstractSpinBox *) { return &QAbstractSpinBox::editingFinished; }
inline auto changeSignal(const QAction *) { return &QAction::triggered; }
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
}

// handler, called only while allowed is set; a handler that takes none of
// the signal's arguments (an edit finished, a button clicked) is called without.
template <class Handler>
auto gated(const bool &allowed, Handler handler)
{
    const bool *gate = &allowed;
    return [gate, handler](auto... args) -> void {
        if (*gate)
            detail::call(handler, args...);
    };
}

// widget's change signal to handler(value) while allowed is set.
template <class Widget, class Handler>
void connectControl(QObject *context, Widget *widget, const bool &allowed, Handler handler)
{
    QObject::connect(widget, changeSignal(widget), context, gated(allowed, handler));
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
inline int &element(int &word, int) { return word; }
template <std::size_t N>
int &element(int (&words)[N], int index) { return words[index]; }
}

// field<&InputChannelRecord::gain>() or field<&InputChannelRecord::routeSub>(2).
template <auto Member>
Field<typename detail::MemberOf<decltype(Member)>::RecordType> field(int index = 0)
{
    using Record = typename detail::MemberOf<decltype(Member)>::RecordType;
    return {[](Record &record, int i) -> int & { return detail::element(record.*Member, i); }, index};
}

// The plain row: a control, the word it writes, the command it sends.
template <class Form, class Widget, class Record>
struct Row
{
    Widget *Form::*widget;
    Field<Record> field;
    int type;
    int sub = -1;
};

// Every row's control to handler(row, value), while allowed is set, in row
// order. The rows must outlive the connections (a page's static table).
template <class Form, class Rows, class Handler>
void connectRows(QObject *context, Form *form, const Rows &rows, const bool &allowed, Handler handler)
{
    for (const auto &row : rows) {
        const auto *r = &row;
        connectControl(context, form->*row.widget, allowed, [r, handler](auto... args) { handler(*r, args...); });
    }
}

}

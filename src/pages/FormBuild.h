#pragma once

#include <QString>
#include <QWidget>

#include <type_traits>

// Creation steps shared by the hand-written forms. An entry of a form's name
// table holds the form's member pointer (ptr) and the object name (name).
namespace formbuild {

template <class Ui, class Entry>
auto makeWidget(Ui &ui, const Entry &member, QWidget *parent)
{
    using T = std::remove_pointer_t<std::decay_t<decltype(ui.*member.ptr)>>;
    T *widget = new T(parent);
    widget->setObjectName(member.name);
    ui.*member.ptr = widget;
    return widget;
}

// host: the widget the layout is installed on; none for a nested layout.
template <class Ui, class Entry>
auto makeLayout(Ui &ui, const Entry &member, QWidget *host = nullptr)
{
    using T = std::remove_pointer_t<std::decay_t<decltype(ui.*member.ptr)>>;
    T *layout = host ? new T(host) : new T();
    layout->setObjectName(member.name);
    ui.*member.ptr = layout;
    return layout;
}

} // namespace formbuild

#pragma once

#include <QLayout>
#include <QSize>
#include <QSpacerItem>
#include <QString>
#include <QWidget>

#include <type_traits>

// Creation steps shared by the hand-written forms. An entry of a form's name
// table holds the form's member pointer (ptr) and the object name (name).
namespace formbuild {

// A name-table entry: a form member of class Ui together with its object name.
template <class Ui, class T>
struct Member
{
    T *Ui::*ptr = nullptr;
    QString name;
};

// The member of that name with its name as object name, spelled once.
#define FORM_MEMBER(Ui, name)                                                               \
    ::formbuild::Member<Ui, std::remove_pointer_t<decltype(Ui::name)>>                      \
    {                                                                                       \
        &Ui::name, QStringLiteral(#name)                                                    \
    }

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
// A spacing of 0 or more is set before the name, as the designer does.
template <class Ui, class Entry>
auto makeLayout(Ui &ui, const Entry &member, QWidget *host = nullptr, int spacing = -1)
{
    using T = std::remove_pointer_t<std::decay_t<decltype(ui.*member.ptr)>>;
    T *layout = host ? new T(host) : new T();
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setObjectName(member.name);
    ui.*member.ptr = layout;
    return layout;
}

// A spacer grows along its direction and keeps its hint across it.
template <class Ui>
QSpacerItem *makeSpacer(Ui &ui, QSpacerItem *Ui::*member, Qt::Orientation direction, int width,
                        int height)
{
    const bool vertical = direction == Qt::Vertical;
    auto *spacer = new QSpacerItem(width, height,
                                   vertical ? QSizePolicy::Minimum : QSizePolicy::Expanding,
                                   vertical ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    ui.*member = spacer;
    return spacer;
}

// An invalid size leaves that limit unset.
inline void setSizes(QWidget *widget, const QSize &minimum, const QSize &maximum)
{
    if (minimum.isValid())
        widget->setMinimumSize(minimum);
    if (maximum.isValid())
        widget->setMaximumSize(maximum);
}

inline void setFixed(QWidget *widget, int width, int height)
{
    setSizes(widget, QSize(width, height), QSize(width, height));
}

} // namespace formbuild

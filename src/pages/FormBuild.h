#pragma once

#include <QLayout>
#include <QSize>
#include <QSpacerItem>
#include <QString>
#include <QWidget>

#include <type_traits>

// The steps every table-built page form repeats: create an object, name it
// and store it in its form member; spacers; size limits.
namespace formbuild {

// A form member of class Ui together with its object name.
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

template <class Ui, class T>
T *makeWidget(Ui &ui, const Member<Ui, T> &member, QWidget *parent)
{
    T *widget = new T(parent);
    widget->setObjectName(member.name);
    ui.*member.ptr = widget;
    return widget;
}

// host: the widget the layout is installed on; none for a nested layout.
// A spacing of 0 or more is set before the name, as the designer does.
template <class Ui, class T>
T *makeLayout(Ui &ui, const Member<Ui, T> &member, QWidget *host = nullptr, int spacing = -1)
{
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

#pragma once

#include <QButtonGroup>

// A button group's click to the receiver's slot or functor, with the
// button's id; Qt 5.15 gave the int form of the signal a name of its own.
template <class Receiver, class Slot>
QMetaObject::Connection connectIdClicked(QButtonGroup *group, const Receiver *receiver, Slot slot)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    return QObject::connect(group, &QButtonGroup::idClicked, receiver, slot);
#else
    return QObject::connect(group, QOverload<int>::of(&QButtonGroup::buttonClicked), receiver, slot);
#endif
}

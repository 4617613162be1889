#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

// The user's actions and the mixer's echoes as the page tests send them.
namespace pageevents {

// Selects all of an edit's text, types text over it and finishes with
// finish; Qt::Key_Tab leaves the edit by giving the focus to leaveTo.
inline void typeInto(QWidget *edit, const QString &text, Qt::Key finish = Qt::Key_Return,
                     QWidget *leaveTo = nullptr)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    if (finish == Qt::Key_Tab && leaveTo)
        leaveTo->setFocus();
    else
        QTest::keyClick(edit, finish);
}

// steps wheel notches (120 each) at the widget's centre, up when positive.
inline void wheel(QWidget *w, int steps)
{
    const QPoint pos = w->rect().center();
    QWheelEvent event(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// A mouse move with the left button held.
inline void dragTo(QWidget *w, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// What the reply decoder does after it stored an echo: the page's
// setSynchronized(param, channel, sub), a private slot.
inline bool echo(QObject *page, int param, int channel, int sub)
{
    return QMetaObject::invokeMethod(page, "setSynchronized", Qt::DirectConnection, Q_ARG(int, param),
                                     Q_ARG(int, channel), Q_ARG(int, sub));
}

// What a control shows as text: a label's, an edit's or a button's text, a
// combo box's current text, a spin box's value; empty for none.
inline QString shownText(const QObject *target)
{
    if (!target)
        return QString();
    if (auto *box = qobject_cast<const QComboBox *>(target))
        return box->currentText();
    if (auto *spin = qobject_cast<const QDoubleSpinBox *>(target))
        return QString::number(spin->value());
    return target->property("text").toString();
}

// The named child, or a fatal error naming it.
template <typename T>
T *child(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

} // namespace pageevents

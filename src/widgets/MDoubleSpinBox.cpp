/*
 * Passes wheel events on to the parent, and reports each step through editingFinished once the
 * base class has applied it.
 */
#include "widgets/MDoubleSpinBox.h"


#include <QKeyEvent>
#include <QWheelEvent>

MDoubleSpinBox::MDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    // Forms name handle and arrow images in these controls' style sheets.
}

bool MDoubleSpinBox::enterPressed() const
{
    return m_enterPressed;
}

void MDoubleSpinBox::stepBy(int steps)
{
    QDoubleSpinBox::stepBy(steps);
    emit editingFinished();
}

void MDoubleSpinBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void MDoubleSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Recorded before the base handler runs, so a slot it triggers already reads this key's state.
    m_enterPressed = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QDoubleSpinBox::keyPressEvent(event);
}

#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <initializer_list>

// Counts the style changes (every setStyleSheet, even with the same text)
// that reach the watched widgets.
class StyleChanges : public QObject
{
public:
    explicit StyleChanges(std::initializer_list<QWidget *> widgets)
    {
        for (QWidget *w : widgets)
            w->installEventFilter(this);
    }
    int count() const { return changes; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++changes;
        return false;
    }

private:
    int changes = 0;
};

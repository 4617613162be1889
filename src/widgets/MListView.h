#pragma once

#include <QListView>
#include <QPointer>

class QScrollBar;

// Drop-down list of the combo boxes, with a slim translucent scroll bar.
class MListView : public QListView
{
    Q_OBJECT
public:
    explicit MListView(QWidget *parent = nullptr);

public slots:
    // Couple an external scroll bar to the view; idle while none is attached.
    void rangeChanged(int min, int max);
    void ScrollBarValueChanged(int value);

private:
    QPointer<QScrollBar> m_externalBar;
    QScrollBar *m_ownBar = nullptr;
};

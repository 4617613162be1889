#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

class QTimer;

// Answers every message box that opens while it runs, as a user would, and
// records what each one said. Modal boxes block in their own event loop, so
// the watcher polls from a timer.
class MessageBoxWatcher : public QObject
{
    Q_OBJECT
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        bool hasParent;
    };

    explicit MessageBoxWatcher(QObject *parent = nullptr);

    // The button pressed on boxes that offer it; otherwise the box's escape
    // or default button.
    void setAnswer(QMessageBox::StandardButton button) { answer = button; }
    QList<Box> boxes() const { return seen; }
    QStringList texts() const;
    void clear() { seen.clear(); }
    // Waits until count boxes have been seen.
    bool waitForBoxes(int count, int timeoutMs = 5000);

private slots:
    void poll();

private:
    QTimer *timer = nullptr;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QList<Box> seen;
};

/*
 * Looks through the application's top-level windows on a timer, records each visible message box
 * once and closes it by a button. Everything depends on a running event loop: without one no poll
 * happens and no box is seen.
 */
#include "support/MessageBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

MessageBoxWatcher::MessageBoxWatcher(QObject *parent)
    : QObject(parent)
{
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &MessageBoxWatcher::poll);
    timer->start(20);
}

QStringList MessageBoxWatcher::texts() const
{
    QStringList out;
    for (const Box &b : seen)
        out.append(b.text);
    return out;
}

bool MessageBoxWatcher::waitForBoxes(int count, int timeoutMs)
{
    // qWaitFor() runs the event loop, so poll() can add to seen meanwhile. The count starts at the
    // last clear(), not at this call.
    return QTest::qWaitFor([&] { return seen.size() >= count; }, timeoutMs);
}

void MessageBoxWatcher::poll()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || !box->isVisible() || box->property("k47mAnswered").toBool())
            continue;
        // Marked before the click, since the click may open another box whose event loop polls
        // again while this one is still visible.
        box->setProperty("k47mAnswered", true);
        seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     box->parentWidget() != nullptr});
        QAbstractButton *button = box->button(answer);
        if (!button)
            button = box->escapeButton();
        if (!button)
            button = box->defaultButton();
        if (button)
            button->click();
        else
            box->done(0);
    }
}

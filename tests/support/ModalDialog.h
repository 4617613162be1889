#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs fn, which opens a modal dialog: a timer hands the dialog to inspect,
// then closes it, so fn returns.
inline void whileModalOpen(const std::function<void()> &fn,
                           const std::function<void(QDialog *)> &inspect)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog) {
            seen = true;
            inspect(dialog);
            dialog->reject();
        }
    });
    fn();
    QVERIFY2(seen, "no modal dialog was opened");
}

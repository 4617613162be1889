#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// QMessageBox's static boxes, made wide enough that a window manager shows
// their title whole beside its own buttons: a box with a short text is
// otherwise only as wide as the text.
namespace smallbox {

// Room a title bar takes besides the title: icon, margins and three buttons.
constexpr int TitleBarExtras = 150;

// Widens the box, before it is shown, to its title plus TitleBarExtras.
void fitTitle(QMessageBox &box);

void about(QWidget *parent, const QString &title, const QString &text);
QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

} // namespace smallbox

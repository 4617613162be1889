/*
 * Builds modal message boxes whose width allows for their title. information, warning and question
 * differ only in their icon and share run, which creates the box, fits it, shows it and returns
 * the chosen button. about builds its own box because it replaces the icon. In both paths fitTitle
 * comes before exec, since its spacer must be in the layout when the box takes its size.
 */
#include "widgets/helpers/SmallBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QSpacerItem>

namespace smallbox {

namespace {
QMessageBox::StandardButton run(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                const QString &text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    fitTitle(box);
    // Cancel can therefore come back even when the caller offered no Cancel button.
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}
} // namespace

void fitTitle(QMessageBox &box)
{
    // A box whose layout is not a grid keeps its own width.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    // Window managers draw titles in about the application's bold font.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    // A title 200 pixels wide gives a spacer of 350. It goes in a new row below the last one and
    // spans all columns, so it moves none of the box's own items.
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + TitleBarExtras;
    // The box sizes itself to its layout when shown; a spacer across the
    // bottom keeps it at least this wide.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void about(QWidget *parent, const QString &title, const QString &text)
{
    // As QMessageBox::about: the window icon stands in for the information sign.
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    const QIcon icon = box.windowIcon();
    // actualSize keeps the picture within 64 by 64 and does not enlarge a smaller icon.
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and the window's close button both count as Ok.
    box.setEscapeButton(QMessageBox::Ok);
    fitTitle(box);
    box.exec();
}

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    return run(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    return run(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    return run(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

} // namespace smallbox

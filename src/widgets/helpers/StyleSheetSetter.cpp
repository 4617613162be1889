/*
 * Compares a widget's own sheet with the new one before setting it; the char overload decodes
 * UTF-8 and forwards.
 */
#include "widgets/helpers/StyleSheetSetter.h"

#include <QString>
#include <QWidget>

bool setStyleSheetIfChanged(QWidget *widget, const QString &sheet)
{
    if (!widget || widget->styleSheet() == sheet)
        return false;
    widget->setStyleSheet(sheet);
    return true;
}

bool setStyleSheetIfChanged(QWidget *widget, const char *sheet)
{
    return setStyleSheetIfChanged(widget, QString::fromUtf8(sheet));
}

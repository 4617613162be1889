#pragma once

class QString;
class QWidget;

// Sets a style sheet only when it differs from the widget's own: Qt
// re-polishes a widget on every setStyleSheet, even with the same text.
// Returns whether the sheet changed. A null widget is ignored.
bool setStyleSheetIfChanged(QWidget *widget, const QString &sheet);
bool setStyleSheetIfChanged(QWidget *widget, const char *sheet);

#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

// A form as text, one line per object in creation (walk) order, for golden
// comparisons: name, class, parent, holding layout and place, and every
// property that differs from a freshly made object of the same class
// (layouts: spacing and margins always; spacers: hint and policies).
// Style sheets print as the key they have in sheetKeys, or raw with a "?"
// when the table has none.
namespace formdump {

QStringList dump(QWidget *root, const QMap<QString, QString> &sheetKeys = {});

// Text with line breaks and tabs written as \n and \t.
QString escaped(const QString &text);

} // namespace formdump

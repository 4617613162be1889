#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Golden lines shared by the group and aux output form tests: the style
// sheets as the forms have them, keyed for the form dump, and the seven
// dump lines of one band column.
namespace outputformgolden {

QMap<QString, QString> sheetKeys();

// Band n's frame, column layout and number label numbers.
struct BandNumbers
{
    int frame, layout, label;
};
extern const BandNumbers bandNumbers[15];

// Band n's seven objects from creation index first on.
QStringList bandLines(int first, int band, int frame, int layout, int label);

} // namespace outputformgolden

#pragma once

#include "support/FormTree.h"

#include <QHash>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QVector>

// The overview form's golden list, written from the page's object list's
// templates and designer-number tables, independently of the builder's
// tables: name, class, parent, holding layout and cell, creation order,
// sizes, sheets and captions of all 1349 objects.
namespace selectviewgolden {

struct Entry
{
    formtree::Node node;
    QString parent;    // parent widget's object name; empty for layouts and spacers
    QSize minimum, maximum;
    QString sheet;     // sheet name; empty: not checked
    bool hasCaption = false;
    QString caption;
    int spacing = -1;  // -1: not checked
    QMargins margins = QMargins(-1, -1, -1, -1);
};

// The whole form in creation order, which is also the order of the walk;
// the stack's own layout (not a form object) stands where the walk meets it.
QVector<Entry> goldenEntries();

struct SheetPrint
{
    const char *name;
    int length;
    const char *md5;
};
constexpr int sheetPrintCount = 30;
extern const SheetPrint sheetPrints[sheetPrintCount];

// The sheets by the names the golden list gives them.
const QHash<QString, const QString *> &sheetsByName();
// The families the form has in several white-space layouts.
bool comparesWithoutBlanks(const QString &sheet);

} // namespace selectviewgolden

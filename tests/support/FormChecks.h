#pragma once

#include "support/FormTree.h"

#include <QComboBox>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <QTest>


class QComboBox;
class QFrame;

// The form test's property checks (tst_forms): each page's tables
// (tests/forms) give the expected values as data rows, these helpers hold
// the one way to compare them with the built form. A helper records its failure through QTest;
// callers that go on using what it checked stop after it with
// FORM_CHECK(...).
namespace formchecks {

// The page itself or the object of that name below it.
QObject *named(QWidget *root, const QString &name);
template <class T>
T *named(QWidget *root, const QString &name)
{
    return qobject_cast<T *>(named(root, name));
}

// A golden entry with its place: "layout index" and, in a grid,
// "row,column 1x1"; empty for a widget's own layout, null when the place
// is not checked.
struct Placed
{
    formtree::Node node;
    const char *place;
};

// Each of names stands once among root and the objects below it; every other
// named object there is one of Qt's own ("qt_...").
void checkNamesOnce(QWidget *root, const QStringList &names);

// "name layout index cell" of every node held by the layout of that name.
QStringList cellsOf(const QVector<formtree::Node> &tree, const QString &layout);

// The dump of root against its golden lines, line by line; count is the
// number of the form's objects (the dump has one line more, for root).
// K47M_PRINT_DUMP set in the environment prints the dump.
void compareDump(QWidget *root, const QStringList &golden, const QMap<QString, QString> &sheetKeys, int count);

// A form record that holds one pointer per object, at the object's index in
// the walk.
void checkRecordInCreationOrder(const void *record, const QVector<formtree::Node> &tree, int count);
// Siblings stand among their parent's children in the order of the walk.
void checkSiblingsInCreationOrder(const QVector<formtree::Node> &tree);

// Counts of nodes by class: columns cls, count.
void checkCount(const QVector<formtree::Node> &tree);

// Minimum and maximum sizes: columns name, minimum, maximum.
void sizeColumns();
void checkSize(QWidget *root);

// Slider ranges: columns name, cls, minimum, maximum, singleStep, pageStep,
// value, orientation, focus.
void sliderColumns();
void checkSlider(QWidget *root);

// Layout spacing and margins: columns name, hSpacing, vSpacing, margins.
// Spacing -1: not checked; a grid's two spacings are checked apart, other
// layouts have one. A margin side -1 is unset, which a nested layout
// resolves to 0.
void layoutColumns();
void checkLayout(QWidget *root);

// Fonts: columns name, family (empty: not set, the application's),
// pointSize, weight (-1: not checked).
void fontColumns();
void checkFont(QWidget *root);

// Texts, one data row per object: columns name, text.
void textColumns();
void checkText(QWidget *root);

// The items of a box, and the cut filter types every cut box lists.
QStringList itemsOf(const QComboBox *box);
QStringList cutTypes();
// A cut type box: columns name, adjusted (comboBox_L's extra settings on
// most pages: inserts at the current item, sized to its minimum contents,
// its own layout direction; comboBox_H never has them).
void checkCutTypeBox(QWidget *root);

// A band's gain, frequency and Q entries as the equaliser forms build them:
// empty centred edits (gain at most 5 characters), Q 0.3..15 in steps of
// 0.1 with one decimal. qIncrement: the Q box's size increment and base
// size, not checked when invalid.
void checkBandEntries(QWidget *root, int band, const QSize &qIncrement);

// No tool button of root is checkable.
void checkNoButtonCheckable(QWidget *root);

// Warnings of connectSlotsByName while it lives; the others go on to the
// handler that was there before.
class SlotWarnings
{
public:
    SlotWarnings();
    ~SlotWarnings();
    // Stops capturing and returns what was caught.
    QStringList take();

private:
    bool m_active = true;
};

// What a page's slots heard: each slot logs its own name
// ("<object>_<signal>") and the value it got (0 for none).
struct SlotLog
{
    QStringList calls;
    QList<int> values;
    void log(const char *what, int value = 0)
    {
        calls << QLatin1String(what);
        values << value;
    }
};

// The four cut-filter slots the page base gives every detail page, the
// only slots the input pages' forms connect by name.
class CutSlotProbe : public QWidget, public SlotLog
{
    Q_OBJECT
public slots:
    void on_comboBox_L_currentIndexChanged(int v) { log("comboBox_L_currentIndexChanged", v); }
    void on_comboBox_H_currentIndexChanged(int v) { log("comboBox_H_currentIndexChanged", v); }
    void on_horizontalSlider_LCut_valueChanged(int v) { log("horizontalSlider_LCut_valueChanged", v); }
    void on_horizontalSlider_HCut_valueChanged(int v) { log("horizontalSlider_HCut_valueChanged", v); }
};

// After the form is built on probe: each slider, edit, Q box and combo box
// reaches the one slot of the probe named after it, once, and a control
// the probe has no slot for reaches none.
void checkEachSlotHearsItsWidget(QWidget *probe, SlotLog &log);

// Changes the control as an operator would: a slider or box to value, an
// edit finished, a Q box set to value and finished, a button clicked.
void operate(QObject *control, int value);

// A property of the object of that name below root (or of root) as text:
// enums by their keys, sizes "WxH", points "x,y", booleans "true"/"false".
// Besides Qt's properties: "parent" (the parent widget's name), "layout"
// (the widget's own layout's name), "hidden", "className", "scrollWidget"
// (a scroll area's widget's name), "scrolls" (its horizontal bar has room
// to move), "stretch" (a box layout's stretches, "1,2"), "rowStretch" (a
// grid's), "minimumWidth", "rightMargin" and "bottomMargin" of a layout,
// "pointSize" and "bold" of a widget's font, "sizePolicy" ("H/V"), "validator"
// (an edit's validator's class, or "none"), "item:<n>" (a box's item n),
// "place" (the node's place in tree, formtree::describePlace).
QString propertyText(QWidget *root, const QVector<formtree::Node> &tree, const QString &object,
                     const QString &property);

// ---- the output forms (main, group, aux) and what all form tests share ----
QMap<QString, QString> outputSheetKeys();
// Two of those sheets: the horizontal slider rules, and the green switch
// with the radius given ("6px", "3px").
QString outputSliderSheet();
QString outputSwitchSheet(const char *radius);

// The output forms' dumps: the sheets keyed as the forms have them, and
// band n's frame, column layout and number label numbers.
struct OutputBandNumbers
{
    int frame, layout, label;
};
extern const OutputBandNumbers outputBandNumbers[15];

// Band n's seven objects, their dump lines without creation indexes.
QStringList outputBandLines(int band, int frame, int layout, int label);
// A golden dump written in creation order, its lines after the root's
// without their indexes: each gets its place in that order, so one object
// inserted renumbers the lines after it by itself.
QStringList numberedDump(const QStringList &lines);

// The names of the output forms' fifteen band number labels, in band order.
QStringList outputBandLabels();

// Both cut boxes of an equaliser form list the filter types at the first,
// the band number labels (in band order) read 1..n and the gain and
// frequency edits of those n bands are empty.
void checkFirstState(QWidget *root, const QStringList &bandLabels);

} // namespace formchecks

// Runs a helper check and leaves the test function when it failed.
#define FORM_CHECK(call)                                                                          \
    do {                                                                                          \
        call;                                                                                     \
        if (QTest::currentTestFailed())                                                           \
            return;                                                                               \
    } while (false)

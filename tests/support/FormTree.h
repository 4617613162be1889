#pragma once

#include <QMap>
#include <QMargins>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <QTest>

#include <type_traits>

class QLayout;
class QWidget;

// The widget tree of a form, walked from the root's layout down in item
// order, for the form tests: every test compares a golden list of the
// form's objects with what the walk finds.
namespace formtree {

struct Node
{
    int depth;
    QString cls;
    QString name;        // for spacers: "h", "v" or "?"
    const void *item;
    QSize spacerHint;
    // Where the item stands: its holding layout, its index there and, in a
    // grid layout, its cell (row, column, spans); -1 elsewhere.
    QString layout = QString();
    int index = -1;
    int row = -1;
    int column = -1;
    int rowSpan = -1;
    int columnSpan = -1;
};

// A member's address, checked at compile time to have the listed class.
template <class Want, class Got>
const void *exact(Got *pointer)
{
    static_assert(std::is_same<Want, Got>::value, "member has another class");
    return pointer;
}

// Depth 0 is the root's layout; a widget's own layout is one deeper than the
// widget, a nested layout one deeper than the layout holding it, a scroll
// area's contents one deeper than the area. Each widget must be a child of
// the widget whose layout holds it (of the viewport for scroll contents):
// the names of those that are not go into parentFaults.
QVector<Node> walk(QWidget *root, QStringList *parentFaults = nullptr);
void walk(QLayout *layout, int depth, QWidget *owner, QVector<Node> &out, QStringList &faults);

// "depth class name", with the spacer's size hint.
QString describe(const Node &node);
// "layout index" and, in a grid, "row,column rowSpan x columnSpan".
QString describePlace(const Node &node);

// Every object below root (widgets, layouts) whose name is empty or is
// shared with another, also when letter case is ignored.
QStringList nameClashes(QWidget *root);

// The walk as text, one line per node in walk order after a line for root,
// for golden comparisons: class, name, parent, holding layout and place, and
// every property that differs from a freshly made object of the same class
// (layouts: spacing and margins always; spacers: hint and policies).
// Style sheets print as the key they have in sheetKeys, or raw with a "?"
// when the table has none.
QStringList dump(QWidget *root, const QMap<QString, QString> &sheetKeys = {});

// Text with line breaks and tabs written as \n and \t.
QString escaped(const QString &text);

} // namespace formtree

// Golden-list entries of a form member "ui.name" of class Class.
#define FORM_WIDGET(ui, depth, Class, name)                                               \
    formtree::Node{depth, QStringLiteral(#Class), QStringLiteral(#name),                  \
                   formtree::exact<Class>((ui).name), QSize()}
#define FORM_SPACER(ui, depth, member, dir, w, h)                                         \
    formtree::Node{depth, QStringLiteral("QSpacerItem"), QStringLiteral(dir),              \
                   formtree::exact<QSpacerItem>((ui).member), QSize(w, h)}

// Layout margins in data rows and in failure messages.
Q_DECLARE_METATYPE(QMargins)

namespace QTest {
template <>
inline char *toString(const QMargins &m)
{
    return qstrdup(QStringLiteral("(%1, %2, %3, %4)")
                       .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom())
                       .toLatin1().constData());
}
}

/*
 * Turns a form's layouts into a flat list of nodes and checks its object names. The two-argument
 * walk starts at the root's layout and hands its list to the recursive one, which takes items in
 * index order, so a holder comes before what it holds. A widget that no layout holds, other than a
 * scroll area's contents, is missed by the walk, while nameClashes searches the object tree and
 * finds it too.
 */
#include "support/FormTree.h"

#include <QGridLayout>
#include <QHash>
#include <QLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QWidget>

namespace formtree {

namespace {

QString className(const QObject *object)
{
    return QString::fromLatin1(object->metaObject()->className());
}

// In a grid getItemPosition writes the cell; under another layout row, column and spans keep their
// -1, which describePlace takes as no cell.
void place(Node &node, QLayout *layout, int index)
{
    node.layout = layout->objectName();
    node.index = index;
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->getItemPosition(index, &node.row, &node.column, &node.rowSpan, &node.columnSpan);
}

} // namespace

void walk(QLayout *layout, int depth, QWidget *owner, QVector<Node> &out, QStringList &faults)
{
    if (!layout)
        return;
    // Deeper calls get a layout whose node the caller has added already; adding it here as well
    // would list it twice.
    if (depth == 0)
        out << Node{depth, className(layout), layout->objectName(), layout, QSize()};
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget()) {
            Node node{depth + 1, className(widget), widget->objectName(), widget, QSize()};
            place(node, layout, i);
            out << node;
            if (widget->parentWidget() != owner)
                faults << widget->objectName();
            if (auto *area = qobject_cast<QScrollArea *>(widget)) {
                QWidget *content = area->widget();
                if (!content)
                    continue;
                // The contents are no layout item, so place is not called and their index stays
                // -1. An area at depth 1 gives contents at 2 and their layout at 3.
                out << Node{depth + 2, className(content), content->objectName(), content, QSize()};
                if (content->parentWidget() != area->viewport())
                    faults << content->objectName();
                if (QLayout *inner = content->layout()) {
                    out << Node{depth + 3, className(inner), inner->objectName(), inner, QSize()};
                    walk(inner, depth + 3, content, out, faults);
                }
            } else if (QLayout *own = widget->layout()) {
                out << Node{depth + 2, className(own), own->objectName(), own, QSize()};
                walk(own, depth + 2, widget, out, faults);
            }
        } else if (QLayout *nested = item->layout()) {
            Node node{depth + 1, className(nested), nested->objectName(), nested, QSize()};
            place(node, layout, i);
            out << node;
            // A nested layout is no parent for widgets: those in it belong to the same owner,
            // which is passed on unchanged.
            walk(nested, depth + 1, owner, out, faults);
        } else if (QSpacerItem *spacer = item->spacerItem()) {
            const QSizePolicy policy = spacer->sizePolicy();
            // Other pairs keep the question mark, for example Fixed/Minimum or
            // Expanding/Expanding.
            QString dir = QStringLiteral("?");
            if (policy.horizontalPolicy() == QSizePolicy::Expanding
                && policy.verticalPolicy() == QSizePolicy::Minimum)
                dir = QStringLiteral("h");
            else if (policy.horizontalPolicy() == QSizePolicy::Minimum
                     && policy.verticalPolicy() == QSizePolicy::Expanding)
                dir = QStringLiteral("v");
            Node node{depth + 1, QStringLiteral("QSpacerItem"), dir, spacer, spacer->sizeHint()};
            place(node, layout, i);
            out << node;
        }
    }
}

QVector<Node> walk(QWidget *root, QStringList *parentFaults)
{
    QVector<Node> out;
    QStringList faults;
    walk(root->layout(), 0, root, out, faults);
    if (parentFaults)
        *parentFaults = faults;
    return out;
}

QString describe(const Node &node)
{
    QString text = QStringLiteral("%1 %2 %3").arg(node.depth).arg(node.cls, node.name);
    // QSize() is -1x-1 and so invalid, which keeps a size off widgets and layouts; a 0x0 spacer
    // still prints one.
    if (node.spacerHint.isValid())
        text += QStringLiteral(" %1x%2").arg(node.spacerHint.width()).arg(node.spacerHint.height());
    return text;
}

QString describePlace(const Node &node)
{
    QString text = QStringLiteral("%1 %2").arg(node.layout).arg(node.index);
    if (node.row >= 0)
        text += QStringLiteral(" %1,%2 %3x%4")
                    .arg(node.row).arg(node.column).arg(node.rowSpan).arg(node.columnSpan);
    return text;
}

QStringList nameClashes(QWidget *root)
{
    QStringList clashes;
    QHash<QString, int> seen;
    const QList<QObject *> all = root->findChildren<QObject *>();
    for (QObject *object : all) {
        if (!qobject_cast<QWidget *>(object) && !qobject_cast<QLayout *>(object))
            continue;
        const QString name = object->objectName();
        if (name.isEmpty()) {
            clashes << QStringLiteral("<unnamed %1>").arg(className(object));
            continue;
        }
        // Testing for exactly 2 reports a clash once: Ok, ok and OK list just ok, the spelling met
        // second.
        if (++seen[name.toLower()] == 2)
            clashes << name;
    }
    return clashes;
}

} // namespace formtree

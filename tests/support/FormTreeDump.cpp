/*
 * Prints a form as golden text: one line for root, then one per node in the order walk gives. dump
 * picks the format by class name, and widgetProps reads a widget's properties through its
 * meta-object, leaving out those equal to a fresh widget's, so the lines show what the form
 * changed. Apart from font, combo box items and hidden state, a property must be in
 * widgetProperties to be seen here.
 */
#include "support/FormTree.h"

#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaProperty>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>

#include <memory>

namespace formtree {

namespace {

// Properties a form may set, in the order they print.
const char *const widgetProperties[] = {
    "windowTitle", "minimumSize", "maximumSize", "sizeIncrement", "baseSize", "focusPolicy",
    "layoutDirection", "styleSheet", "frameShape", "frameShadow", "lineWidth", "midLineWidth",
    "text", "alignment", "maxLength", "minimum", "maximum", "singleStep", "pageStep", "value",
    "orientation", "decimals", "insertPolicy", "sizeAdjustPolicy", "currentIndex",
    "widgetResizable",
};

// Gives the sample to compare with. A class not listed gets a plain QWidget, so its own properties
// have no start value and print even when untouched: a plain QComboBox would show insertPolicy and
// currentIndex.
std::unique_ptr<QWidget> freshWidget(const QString &cls)
{
    if (cls == QLatin1String("QLabel"))
        return std::make_unique<QLabel>();
    if (cls == QLatin1String("QFrame"))
        return std::make_unique<QFrame>();
    if (cls == QLatin1String("QToolButton"))
        return std::make_unique<QToolButton>();
    if (cls == QLatin1String("QSlider"))
        return std::make_unique<QSlider>();
    if (cls == QLatin1String("MSlider"))
        return std::make_unique<MSlider>();
    if (cls == QLatin1String("QLineEdit"))
        return std::make_unique<QLineEdit>();
    if (cls == QLatin1String("MDoubleSpinBox"))
        return std::make_unique<MDoubleSpinBox>();
    if (cls == QLatin1String("MComboBox"))
        return std::make_unique<MComboBox>();
    if (cls == QLatin1String("QScrollArea"))
        return std::make_unique<QScrollArea>();
    return std::make_unique<QWidget>();
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString valueText(const QMetaProperty &property, const QVariant &value,
                  const QMap<QString, QString> &sheetKeys)
{
    // isEnumType holds for flags too; alignment is one and prints its keys joined by |, where
    // valueToKey may find no key for a combination.
    if (property.isEnumType()) {
        const QMetaEnum e = property.enumerator();
        return e.isFlag() ? QString::fromLatin1(e.valueToKeys(value.toInt()))
                          : QString::fromLatin1(e.valueToKey(value.toInt()));
    }
    if (qstrcmp(property.name(), "styleSheet") == 0) {
        const QString sheet = value.toString();
        if (sheet.isEmpty())
            return QStringLiteral("<empty>");
        // A sheet that the table lacks, or maps to an empty key, prints raw, so it stands out in
        // the comparison.
        const QString key = sheetKeys.value(sheet);
        return key.isEmpty() ? QStringLiteral("?\"%1\"").arg(escaped(sheet)) : key;
    }
    switch (value.type()) {
    case QVariant::Size:
        return sizeText(value.toSize());
    case QVariant::String:
        return QStringLiteral("\"%1\"").arg(escaped(value.toString()));
    case QVariant::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return value.toString();
    }
}

QString fontText(const QWidget *widget)
{
    const QFont font = widget->font();
    QStringList parts;
    // Leaves the machine's default font name out of the dump. A font sized in pixels has no point
    // size and prints -1 for it.
    if (font.family() != QApplication::font().family())
        parts << QStringLiteral("\"%1\"").arg(font.family());
    parts << QString::number(font.pointSize());
    if (font.bold())
        parts << QStringLiteral("bold");
    parts << QStringLiteral("w%1").arg(font.weight());
    return parts.join(QLatin1Char(' '));
}

QString widgetProps(QWidget *widget, const QString &cls, const QMap<QString, QString> &sheetKeys)
{
    const std::unique_ptr<QWidget> fresh = freshWidget(cls);
    QStringList props;
    const QMetaObject *meta = widget->metaObject();
    for (const char *name : widgetProperties) {
        const int index = meta->indexOfProperty(name);
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        const QVariant value = property.read(widget);
        const QVariant start = fresh->metaObject()->indexOfProperty(name) >= 0
            ? fresh->property(name) : QVariant();
        if (value == start)
            continue;
        // The two-string arg fills both places in one pass, so a %1 inside a form's text is left
        // as it is.
        props << QStringLiteral("%1=%2").arg(QLatin1String(name), valueText(property, value, sheetKeys));
    }
    // Set when the widget has a font of its own; one inherited from a parent or the application
    // leaves it off.
    if (widget->testAttribute(Qt::WA_SetFont))
        props << QStringLiteral("font=%1").arg(fontText(widget));
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        props << QStringLiteral("items=[%1]").arg(items.join(QLatin1Char(',')));
    }
    // A window is hidden until shown, which tells nothing about the form. A child of an unshown
    // window does not count as hidden until it is hidden explicitly.
    if (widget->isHidden() && !widget->isWindow())
        props << QStringLiteral("hidden");
    return props.join(QLatin1Char(' '));
}

QString marginsText(const QMargins &m)
{
    return QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

QString policyText(QSizePolicy::Policy policy)
{
    const QMetaEnum e = QMetaEnum::fromType<QSizePolicy::Policy>();
    return QString::fromLatin1(e.valueToKey(policy));
}

// Names the QObject parent: for a nested layout the layout holding it, for scroll contents the
// viewport and not the area.
QString parentName(const QObject *object)
{
    const QObject *parent = object->parent();
    if (!parent)
        return QStringLiteral("-");
    return parent->objectName().isEmpty() ? QStringLiteral("<%1>").arg(QString::fromLatin1(
                                                parent->metaObject()->className()))
                                          : parent->objectName();
}

} // namespace

QString escaped(const QString &text)
{
    QString out = text;
    // Backslashes go first, or those the later steps add would be doubled. A line feed becomes \n,
    // while a backslash followed by n in the text becomes \\n, so the two stay distinct.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return out;
}

QStringList dump(QWidget *root, const QMap<QString, QString> &sheetKeys)
{
    QStringList lines;
    lines << QStringLiteral("root %1 size=%2 %3")
                 .arg(root->objectName(), sizeText(root->size()),
                      widgetProps(root, QStringLiteral("QWidget"), sheetKeys));
    const QVector<Node> nodes = walk(root);
    for (int i = 0; i < nodes.size(); ++i) {
        const Node &node = nodes.at(i);
        QString line = QStringLiteral("%1 %2 %3").arg(i).arg(node.cls, node.name);
        // Index -1 marks root's layout, a widget's own layout and scroll contents, which are not
        // items of a layout.
        const QString place = node.index >= 0 ? describePlace(node) : QStringLiteral("-");
        if (node.cls == QLatin1String("QSpacerItem")) {
            // walk stored item from a QSpacerItem pointer, and a void pointer must be cast back to
            // the type it came from. The same holds for QLayout and QWidget below, so the class
            // name has to pick the right branch.
            auto *spacer = static_cast<QSpacerItem *>(const_cast<void *>(node.item));
            const QSizePolicy policy = spacer->sizePolicy();
            line = QStringLiteral("%1 QSpacerItem at=%2 hint=%3 %4/%5")
                       .arg(i).arg(place, sizeText(spacer->sizeHint()),
                                   policyText(policy.horizontalPolicy()),
                                   policyText(policy.verticalPolicy()));
        } else if (node.cls.endsWith(QLatin1String("Layout"))) {
            // For a grid, spacing() gives -1 when its two spacings differ: 6 across and 10 down
            // print spacing=-1.
            auto *layout = static_cast<QLayout *>(const_cast<void *>(node.item));
            line += QStringLiteral(" parent=%1 at=%2 spacing=%3 margins=%4")
                        .arg(parentName(layout), place)
                        .arg(layout->spacing())
                        .arg(marginsText(layout->contentsMargins()));
        } else {
            auto *widget = static_cast<QWidget *>(const_cast<void *>(node.item));
            QString props = widgetProps(widget, node.cls, sheetKeys);
            line += QStringLiteral(" parent=%1 at=%2").arg(parentName(widget), place);
            if (!props.isEmpty())
                line += QLatin1Char(' ') + props;
        }
        lines << line;
    }
    return lines;
}

} // namespace formtree

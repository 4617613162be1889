/*
 * Checks a built widget form against expected values and supplies the expected texts for the
 * output forms. Some checks walk a vector of formtree nodes, others look objects up by name and
 * read their live properties. The *Columns functions declare the test-table columns that the
 * matching check* functions fetch from the current row. QCOMPARE and QVERIFY leave just the
 * function they stand in, so a caller runs on after a failed check. The output helpers build
 * golden lines, numbered by numberedDump, in the shape that compareDump expects.
 */
#include "support/FormChecks.h"

#include "widgets/MComboBox.h"
#include "widgets/MDoubleSpinBox.h"
#include "widgets/MSlider.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QToolButton>

namespace formchecks {

using formtree::Node;

// Tests root first because findChild looks through descendants only. Gives null when nothing has
// the name. With duplicates one of them is returned without notice, so checkNamesOnce is what
// establishes that a name is unique.
QObject *named(QWidget *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    return root->findChild<QObject *>(name);
}

// Counts each object name in the form, root included, then checks both directions: every expected
// name occurs exactly once, and no unexpected name occurs at all. Offenders are gathered into
// lists first, so a failure reports names and not just a count.
void checkNamesOnce(QWidget *root, const QStringList &names)
{
    QList<QObject *> all = root->findChildren<QObject *>();
    all << root;
    QMap<QString, int> seen;
    for (QObject *object : all)
        ++seen[object->objectName()];
    QStringList notOnce;
    for (const QString &name : names) {
        // A name that is absent reads as 0, so missing and duplicated names both land in this
        // list.
        if (seen.value(name) != 1)
            notOnce << name;
    }
    QCOMPARE(notOnce, QStringList());
    // Every other named object belongs to the widgets' own insides.
    QStringList strangers;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        // Unnamed objects and Qt's own helpers, whose names start with qt_, are let through;
        // anything else has to be in names.
        if (!it.key().isEmpty() && !names.contains(it.key()) && !it.key().startsWith(QLatin1String("qt_")))
            strangers << it.key();
    }
    QCOMPARE(strangers, QStringList());
}

// Lists what sits in one layout as "name place" strings, in the order of the tree. A layout name
// that no node carries gives an empty list.
QStringList cellsOf(const QVector<Node> &tree, const QString &layout)
{
    QStringList cells;
    for (const Node &node : tree) {
        if (node.layout == layout)
            cells << node.name + QLatin1Char(' ') + formtree::describePlace(node);
    }
    return cells;
}

// Golden holds one line for the root followed by one for each of count objects, hence count + 1.
// Both size checks come before the loop: a mismatch returns there, which keeps at(i) within
// actual.
void compareDump(QWidget *root, const QStringList &golden, const QMap<QString, QString> &sheetKeys, int count)
{
    const QStringList actual = formtree::dump(root, sheetKeys);
    // Printed ahead of the comparisons, so that the current dump can be had even when they fail.
    if (qEnvironmentVariableIsSet("K47M_PRINT_DUMP"))
        qInfo().noquote() << actual.join(QLatin1Char('\n'));
    QCOMPARE(actual.size(), golden.size());
    QCOMPARE(actual.size(), count + 1);
    for (int i = 0; i < golden.size(); ++i)
        QCOMPARE(actual.at(i), golden.at(i));
}

// Reads the record as a plain array of pointers, so it must consist of nothing but object
// pointers, at least count of them, declared in the order of the tree. A member of another type,
// or one declared out of order, shifts the comparison from that point on.
void checkRecordInCreationOrder(const void *record, const QVector<Node> &tree, int count)
{
    QCOMPARE(tree.size(), count);
    const auto *members = static_cast<void *const *>(record);
    for (int i = 0; i < tree.size(); ++i)
        QVERIFY2(members[i] == tree.at(i).item, qPrintable(formtree::describe(tree.at(i))));
}

// QObject appends a child to its parent's list when the child is parented, so the index in
// children() reflects creation order. Walking the tree, that index must rise for each parent
// separately: siblings found at 0, 2, 5 pass, while 2 followed by 1 fails.
void checkSiblingsInCreationOrder(const QVector<Node> &tree)
{
    QHash<const QObject *, int> last;
    for (const Node &node : tree) {
        // A spacer item is no QObject and has no parent, so it must be left out before the cast
        // below.
        if (node.cls == QLatin1String("QSpacerItem"))
            continue;
        auto *object = static_cast<const QObject *>(node.item);
        if (node.name == QLatin1String("scrollAreaWidgetContents"))
            continue; // taken over by the scroll area's viewport
        const QObject *parent = object->parent();
        const int position = parent->children().indexOf(const_cast<QObject *>(object));
        // The default of -1 lets the first sibling met stand at index 0.
        QVERIFY2(position > last.value(parent, -1), qPrintable(node.name));
        last[parent] = position;
    }
}

// Fetches cls and count from the current row, so the calling test's data function has to declare
// both columns. The class name must match exactly; nodes of a derived class are not counted.
void checkCount(const QVector<Node> &tree)
{
    QFETCH(QString, cls);
    QFETCH(int, count);
    int found = 0;
    for (const Node &node : tree)
        found += node.cls == cls;
    QCOMPARE(found, count);
}

// QFETCH finds columns by name and type, so these must stay in step with the variables in
// checkSize. The same holds for the other column functions and their checks.
void sizeColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
}

void checkSize(QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    auto *widget = named<QWidget>(root, name);
    QVERIFY(widget);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

void sliderColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("value");
    // Orientation and focus policy travel as ints, so rows have to cast the enum values;
    // checkSlider casts the widget's side likewise.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("focus");
}

void checkSlider(QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(QString, cls);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, singleStep);
    QFETCH(int, pageStep);
    QFETCH(int, value);
    QFETCH(int, orientation);
    QFETCH(int, focus);
    auto *slider = named<QSlider>(root, name);
    QVERIFY(slider);
    // The lookup as QSlider also accepts subclasses. The meta-object's class name tells a plain
    // QSlider from an MSlider.
    QCOMPARE(QString::fromLatin1(slider->metaObject()->className()), cls);
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->singleStep(), singleStep);
    QCOMPARE(slider->pageStep(), pageStep);
    QCOMPARE(slider->value(), value);
    QCOMPARE(int(slider->orientation()), orientation);
    QCOMPARE(int(slider->focusPolicy()), focus);
}

void layoutColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("hSpacing");
    QTest::addColumn<int>("vSpacing");
    QTest::addColumn<QMargins>("margins");
}

// Negative numbers in a row have two meanings: a negative spacing is not checked, while a negative
// margin is expected to be 0. For a layout other than a grid, hSpacing stands for its single
// spacing and vSpacing is ignored.
void checkLayout(QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(int, hSpacing);
    QFETCH(int, vSpacing);
    QFETCH(QMargins, margins);
    auto *layout = named<QLayout>(root, name);
    QVERIFY(layout);
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        if (hSpacing >= 0)
            QCOMPARE(grid->horizontalSpacing(), hSpacing);
        if (vSpacing >= 0)
            QCOMPARE(grid->verticalSpacing(), vSpacing);
    } else if (hSpacing >= 0) {
        QCOMPARE(layout->spacing(), hSpacing);
    }
    // Margins of (-1, 4, 4, -1) in a row are thus compared as (0, 4, 4, 0).
    auto resolved = [](int side) { return side < 0 ? 0 : side; };
    QCOMPARE(layout->contentsMargins(), QMargins(resolved(margins.left()), resolved(margins.top()),
                                                 resolved(margins.right()), resolved(margins.bottom())));
}

void fontColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");
}

// A negative weight leaves weight and boldness unchecked. An empty family means that the widget is
// expected to use the default one.
void checkFont(QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(int, weight);
    auto *widget = named<QWidget>(root, name);
    QVERIFY(widget);
    const QFont font = widget->font();
    QCOMPARE(font.pointSize(), pointSize);
    if (weight >= 0) {
        QCOMPARE(font.weight(), weight);
        // Boldness follows from the weight: anything above Medium counts as bold, Medium itself
        // does not.
        QCOMPARE(font.bold(), weight > QFont::Medium);
    }
    if (family.isEmpty()) {
        // The family name alone can't tell an unset family from one set explicitly to the default,
        // so the font's resolve mask is checked as well.
        QVERIFY(!(font.resolve() & QFont::FamilyResolved));
        QCOMPARE(font.family(), QFont().family());
    } else {
        QCOMPARE(font.family(), family);
    }
}

void textColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
}

// Reads text through the property system, which lets one check serve labels, buttons and line
// edits without a cast. An object that has no text property reads as an empty string.
void checkText(QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QObject *object = named(root, name);
    QVERIFY(object);
    QCOMPARE(object->property("text").toString(), text);
}

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The order is part of the expectation, since the boxes are compared entry by entry and index 0,
// Bypass, is the state they must start in.
QStringList cutTypes()
{
    return {"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB", "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};
}

// Needs the columns name and adjusted. With adjusted false, the insert policy, the size-adjust
// policy and the layout-direction attribute are expected at Qt's defaults; with true, at values
// set explicitly by the form.
void checkCutTypeBox(QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(bool, adjusted);
    auto *box = named<MComboBox>(root, name);
    QVERIFY(box);
    QCOMPARE(itemsOf(box), cutTypes());
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->font().pointSize(), 10);
    QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(box->insertPolicy(), adjusted ? QComboBox::InsertAtCurrent : QComboBox::InsertAtBottom);
    QCOMPARE(box->sizeAdjustPolicy(), adjusted ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                               : QComboBox::AdjustToContentsOnFirstShow);
    QCOMPARE(box->testAttribute(Qt::WA_SetLayoutDirection), adjusted);
}

// Checks the two line edits and the spin box of one band, found by putting the band number into
// their names: band 3 gives lineEdit_EQ_DB3, lineEdit_EQ_Freq3 and doubleSpinBox_Q3. Pass a
// default-constructed QSize, which is invalid, to skip the size increment and base size.
void checkBandEntries(QWidget *root, int band, const QSize &qIncrement)
{
    auto *gain = named<QLineEdit>(root, QStringLiteral("lineEdit_EQ_DB%1").arg(band));
    auto *freq = named<QLineEdit>(root, QStringLiteral("lineEdit_EQ_Freq%1").arg(band));
    auto *q = named<MDoubleSpinBox>(root, QStringLiteral("doubleSpinBox_Q%1").arg(band));
    QVERIFY(gain && freq && q);
    QCOMPARE(gain->maxLength(), 5);
    QCOMPARE(freq->maxLength(), 32767); // no limit
    QCOMPARE(gain->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(freq->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(gain->text(), QString());
    QCOMPARE(freq->text(), QString());
    if (qIncrement.isValid()) {
        QCOMPARE(q->sizeIncrement(), qIncrement);
        QCOMPARE(q->baseSize(), qIncrement);
    }
    QCOMPARE(q->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(q->decimals(), 1);
    QCOMPARE(q->minimum(), 0.3);
    QCOMPARE(q->maximum(), 15.0);
    QCOMPARE(q->singleStep(), 0.1);
    // A spin box starts at 0 and is raised to its minimum when that is set, so 0.3 is the value of
    // an untouched box. QCOMPARE compares doubles with a tolerance, which these decimal fractions
    // need.
    QCOMPARE(q->value(), 0.3);
}

// Looks at tool buttons only; other button classes are not covered.
void checkNoButtonCheckable(QWidget *root)
{
    for (QToolButton *button : root->findChildren<QToolButton *>())
        QVERIFY2(!button->isCheckable(), qPrintable(button->objectName()));
}

namespace {
// A message handler is a bare function without user data, so what it needs lives in these two
// globals. Hence one SlotWarnings at a time: a second, nested one would store captureWarnings
// itself as the previous handler, and a forwarded message would then call itself endlessly.
QtMessageHandler previousHandler = nullptr;
QStringList capturedWarnings;

// Keeps only the warnings that name connectSlotsByName, which Qt emits when an on_object_signal
// slot finds no match. Everything else goes on to the previous handler, so the test's normal
// output is preserved.
void captureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("connectSlotsByName")))
        capturedWarnings << message;
    else if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

SlotWarnings::SlotWarnings()
{
    // Emptied before the handler goes in, so nothing left from an earlier capture is counted.
    capturedWarnings.clear();
    previousHandler = qInstallMessageHandler(captureWarnings);
}

SlotWarnings::~SlotWarnings()
{
    // Puts the handler back even when a failed check returns before the test has called take();
    // the list it yields is dropped.
    take();
}

// Ends the capture and hands over what was caught. A second call finds m_active false, leaves the
// installed handler alone and returns an empty list.
QStringList SlotWarnings::take()
{
    if (m_active) {
        qInstallMessageHandler(previousHandler);
        m_active = false;
    }
    QStringList caught;
    // The swap leaves the global list empty for the next capture.
    caught.swap(capturedWarnings);
    return caught;
}

namespace {
// What the probe logs for the signal of object: its name, or nothing when
// the probe has no slot named after them.
QStringList heardBy(const QWidget *probe, const QObject *object, const char *signal)
{
    // For comboBox_L and currentIndexChanged the log entry is comboBox_L_currentIndexChanged and
    // the slot sought is on_comboBox_L_currentIndexChanged.
    const QString call = object->objectName() + QLatin1Char('_') + QLatin1String(signal);
    const QByteArray slot = "on_" + call.toLatin1();
    const QMetaObject *meta = probe->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        // Returns at the first match, so overloads of a slot still give one expected entry. The
        // loop also covers inherited methods.
        if (meta->method(i).name() == slot)
            return {call};
    }
    return {};
}
}

// Sets off one widget at a time and compares the whole log with what heardBy expects: one entry if
// the probe has the slot, none if not. Clearing the log before each step and comparing it exactly
// also exposes a slot that runs twice or a widget that sets off another.
void checkEachSlotHearsItsWidget(QWidget *probe, SlotLog &log)
{
    for (MSlider *slider : probe->findChildren<MSlider *>()) {
        log.calls.clear();
        // valueChanged fires only on a real change, so the target must differ from the present
        // value: 1 becomes 2, anything else becomes 1. The slider's range has to contain both.
        slider->setValue(slider->value() == 1 ? 2 : 1);
        QCOMPARE(log.calls, heardBy(probe, slider, "valueChanged"));
    }
    // The name pattern leaves out the line edits that spin boxes hold inside them.
    for (QLineEdit *edit : probe->findChildren<QLineEdit *>(QRegularExpression("^lineEdit_"))) {
        log.calls.clear();
        // Emitted directly, which spares the test focus changes and key presses.
        emit edit->editingFinished();
        QCOMPARE(log.calls, heardBy(probe, edit, "editingFinished"));
    }
    for (MDoubleSpinBox *box : probe->findChildren<MDoubleSpinBox *>()) {
        log.calls.clear();
        emit box->editingFinished();
        QCOMPARE(log.calls, heardBy(probe, box, "editingFinished"));
    }
    for (MComboBox *box : probe->findChildren<MComboBox *>()) {
        log.calls.clear();
        // Like the sliders, a combo box signals only a change, so it must not already stand at
        // index 3. The cut-type boxes start at 0 and have seven entries.
        box->setCurrentIndex(3);
        QCOMPARE(log.calls, heardBy(probe, box, "currentIndexChanged"));
    }
}

// Does what a user would do to a control, whatever its kind. Only combo boxes, sliders and double
// spin boxes use value; a line edit just reports the end of editing and a button is clicked. Any
// other object, or null, is ignored.
void operate(QObject *control, int value)
{
    if (auto *box = qobject_cast<QComboBox *>(control))
        box->setCurrentIndex(value);
    else if (auto *slider = qobject_cast<QAbstractSlider *>(control))
        slider->setValue(value);
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(control)) {
        spin->setValue(value);
        // setValue emits valueChanged but not editingFinished, so slots waiting for the end of an
        // edit need this.
        emit spin->editingFinished();
    }
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        emit edit->editingFinished();
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->click();
}

namespace {
QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString policyText(QSizePolicy::Policy policy)
{
    return QString::fromLatin1(QMetaEnum::fromType<QSizePolicy::Policy>().valueToKey(policy));
}

QString joined(const QVector<int> &numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

// Turns a property value into the text that expected tables use, such as 60x20 for a size or 10,20
// 60x20 for a rectangle. Types without a case of their own rely on QVariant's conversion, which
// gives an empty string where there is none.
QString variantText(const QMetaProperty &property, const QVariant &value)
{
    // Comes before the switch on the type, because an enum should appear by its key names and not
    // as a number. Flags may combine several keys.
    if (property.isEnumType()) {
        const QMetaEnum e = property.enumerator();
        return e.isFlag() ? QString::fromLatin1(e.valueToKeys(value.toInt()))
                          : QString::fromLatin1(e.valueToKey(value.toInt()));
    }
    switch (value.type()) {
    case QVariant::Size:
        return sizeText(value.toSize());
    case QVariant::Point:
        return QStringLiteral("%1,%2").arg(value.toPoint().x()).arg(value.toPoint().y());
    case QVariant::Rect: {
        const QRect r = value.toRect();
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QVariant::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return value.toString();
    }
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

// Answers with text for one property of one object. Names that are not Qt properties, or whose
// plain value would not read well, are handled first; the rest falls through to the meta-object.
// Failed lookups yield a text in angle brackets and a null parent, layout or scroll widget yields
// "-", so the caller's comparison shows what went wrong.
QString propertyText(QWidget *root, const QVector<Node> &tree, const QString &object, const QString &property)
{
    // Place comes from the tree and not from the object, so it is settled before the lookup by
    // name.
    if (property == QLatin1String("place")) {
        for (const Node &node : tree) {
            if (node.name == object && node.cls != QLatin1String("QSpacerItem"))
                return formtree::describePlace(node);
        }
        return QStringLiteral("<not in the tree>");
    }
    QObject *found = named(root, object);
    if (!found)
        return QStringLiteral("<no object>");
    auto *widget = qobject_cast<QWidget *>(found);
    auto *layout = qobject_cast<QLayout *>(found);
    if (property == QLatin1String("className"))
        return QString::fromLatin1(found->metaObject()->className());
    if (widget && property == QLatin1String("parent"))
        return widget->parentWidget() ? widget->parentWidget()->objectName() : QStringLiteral("-");
    if (widget && property == QLatin1String("layout"))
        return widget->layout() ? widget->layout()->objectName() : QStringLiteral("-");
    if (widget && property == QLatin1String("hidden"))
        return boolText(widget->isHidden());
    if (widget && property == QLatin1String("pointSize"))
        return QString::number(widget->font().pointSize());
    if (widget && property == QLatin1String("bold"))
        return boolText(widget->font().bold());
    if (layout && property == QLatin1String("rightMargin"))
        return QString::number(layout->contentsMargins().right());
    if (layout && property == QLatin1String("bottomMargin"))
        return QString::number(layout->contentsMargins().bottom());
    if (widget && property == QLatin1String("sizePolicy"))
        return policyText(widget->sizePolicy().horizontalPolicy()) + QLatin1Char('/')
            + policyText(widget->sizePolicy().verticalPolicy());
    if (auto *area = qobject_cast<QScrollArea *>(found)) {
        if (property == QLatin1String("scrollWidget"))
            return area->widget() ? area->widget()->objectName() : QStringLiteral("-");
        // The bar's maximum is the content's width beyond the viewport: content of 1000 in a
        // viewport of 800 gives 200, so it scrolls. Only the horizontal direction is considered.
        if (property == QLatin1String("scrolls"))
            return boolText(area->horizontalScrollBar()->maximum() > 0);
    }
    if (auto *edit = qobject_cast<QLineEdit *>(found); edit && property == QLatin1String("validator"))
        return edit->validator() ? QString::fromLatin1(edit->validator()->metaObject()->className())
                                 : QStringLiteral("none");
    // The index follows the prefix, so item:2 asks for the text of entry 2.
    if (auto *box = qobject_cast<QComboBox *>(found); box && property.startsWith(QLatin1String("item:")))
        return box->itemText(property.mid(5).toInt());
    // Applies to layouts only; a widget asked for minimumWidth goes on to its real property below.
    if (layout && property == QLatin1String("minimumWidth"))
        return QString::number(layout->minimumSize().width());
    if (auto *boxLayout = qobject_cast<QBoxLayout *>(found); boxLayout && property == QLatin1String("stretch")) {
        QVector<int> stretches;
        // One number per item in layout order, nested layouts and spacers included.
        for (int i = 0; i < boxLayout->count(); ++i)
            stretches << boxLayout->stretch(i);
        return joined(stretches);
    }
    if (auto *grid = qobject_cast<QGridLayout *>(found); grid && property == QLatin1String("rowStretch")) {
        QVector<int> stretches;
        for (int i = 0; i < grid->rowCount(); ++i)
            stretches << grid->rowStretch(i);
        return joined(stretches);
    }
    const QMetaObject *meta = found->metaObject();
    // Looks through the object's actual class and its bases, so any declared property can be asked
    // for without a case above.
    const int index = meta->indexOfProperty(property.toLatin1().constData());
    if (index < 0)
        return QStringLiteral("<no property>");
    const QMetaProperty metaProperty = meta->property(index);
    return variantText(metaProperty, metaProperty.read(found));
}

// ---- the output forms ----

namespace {
// The sheets as the form has them, line breaks and tabs included.
const char *const sliderRules =
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n"
    "        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
    "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);\n }\n";
} // namespace

// Stylesheets are compared as whole strings, so each space, tab and line break in these rules
// counts.
QString outputSliderSheet()
{
    return QString::fromLatin1(sliderRules);
}

// The radius, given with its unit as in "6px", is the only thing that differs between the switch
// sheets.
QString outputSwitchSheet(const char *radius)
{
    return QStringLiteral("QToolButton\n{\n    border-radius: %1;\n\tborder: 1px solid gray;\n"
                          "\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n"
                          "\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
                          "\tbackground-color: rgb(230, 230, 230,0);\n}")
        .arg(QLatin1String(radius));
}

// Maps each full stylesheet to the short name that stands for it in golden lines, as in
// styleSheet=GAIN. The whole text is the key: one changed blank and the sheet is no longer found,
// and two identical sheets would leave only the later name.
QMap<QString, QString> outputSheetKeys()
{
    QMap<QString, QString> keys;
    auto key = [&keys](const QString &sheet, const char *name) { keys.insert(sheet, QLatin1String(name)); };
    key(QStringLiteral("color: rgb(0, 0, 0);"), "LINE");
    key(QStringLiteral("QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n}"), "TITLE");
    key(QStringLiteral(
            "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n"
            "\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton::menu-indicator{image:None;}\n\nQToolButton:hover\n"
            "{\n\tbackground-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}"),
        "COPY");
    key(outputSwitchSheet("6px"), "SWITCH6");
    key(outputSwitchSheet("3px"), "SWITCH3");
    key(QStringLiteral("QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n"), "SCROLL");
    key(QStringLiteral("QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n"
                       "\tborder:1px rgb(0, 0, 0);\n}"),
        "CONTENT");
    key(QStringLiteral("QFrame#frame_CH{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                       "\tborder:1px solid rgb(100,100,100);\n}\n"),
        "CH");
    key(QStringLiteral("QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n\tborder-radius:0px;\n}\n"), "CHLABEL");
    key(QString::fromLatin1(sliderRules), "SLIDER");
    // The trailing line break is all that separates this sheet from SLIDER, so it must not be
    // trimmed.
    key(QString::fromLatin1(sliderRules) + QLatin1Char('\n'), "CUTSLIDER");
    key(QStringLiteral("QFrame#frame_EQ{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                       "\tborder:1px solid rgb(100,100,100);\n}"),
        "EQ");
    key(QStringLiteral("QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\n"
                       "QLabel\n{\n\tborder:0px ;\n}"),
        "BAND");
    key(QStringLiteral("QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
                       "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n"
                       "    height:30px;\n    width:10px;\n\tmargin: -15 -7px;\n"
                       "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png);\n }"),
        "GAIN");
    key(QStringLiteral("QFrame#frame_limiter{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                       "\tborder:1px solid rgb(100,100,100);\n}\n\n")
            + QString::fromLatin1(sliderRules),
        "LIMITER");
    key(QStringLiteral("QLabel{\n\tborder:0px;\n}"), "HEADING");
    return keys;
}

// Band n's seven objects: frame, column layout, number label and the four
// entry widgets, with the irregular frame, layout and label numbers.
QStringList outputBandLines(int band, int frame, int layout, int label)
{
    // Traced for band 1, frame 2, layout 5, label 18: frame_2 sits at position 3 of
    // horizontalLayout_5, since bands start after three other places, and it holds
    // verticalLayout_5 and label_18 with the text "1". The entry widgets take the band number
    // itself, as in lineEdit_EQ_DB1. Each multi-argument arg(b, f) fills %1 and %2 together,
    // leaving %3 for the layout.
    const QString b = QString::number(band);
    const QString f = QStringLiteral("frame_%1").arg(frame);
    return {
        QStringLiteral("QFrame %1 parent=frame_EQ at=horizontalLayout_5 %2 minimumSize=60x260 "
                             "maximumSize=60x260 styleSheet=BAND frameShape=StyledPanel frameShadow=Raised")
                  .arg(f).arg(band + 2),
        QStringLiteral("QVBoxLayout verticalLayout_%1 parent=%2 at=- spacing=6 margins=4,4,4,4")
                  .arg(layout).arg(f),
        QStringLiteral("QLabel label_%1 parent=%2 at=verticalLayout_%3 0 minimumSize=30x20 "
                             "maximumSize=100x20 text=\"%4\" alignment=AlignCenter")
                  .arg(label).arg(f).arg(layout).arg(b),
        QStringLiteral("MSlider horizontalSlider_DB%1 parent=%2 at=verticalLayout_%3 1 "
                             "minimumSize=0x150 maximumSize=100x150 focusPolicy=WheelFocus styleSheet=GAIN "
                             "maximum=240 value=50")
                  .arg(b, f).arg(layout),
        QStringLiteral("QLineEdit lineEdit_EQ_DB%1 parent=%2 at=verticalLayout_%3 2 minimumSize=50x20 "
                             "maximumSize=50x20 alignment=AlignCenter maxLength=5")
                  .arg(b, f).arg(layout),
        QStringLiteral("QLineEdit lineEdit_EQ_Freq%1 parent=%2 at=verticalLayout_%3 3 minimumSize=50x20 "
                             "maximumSize=50x20 alignment=AlignCenter")
                  .arg(b, f).arg(layout),
        QStringLiteral("MDoubleSpinBox doubleSpinBox_Q%1 parent=%2 at=verticalLayout_%3 4 "
                             "minimumSize=50x0 maximumSize=50x16777215 sizeIncrement=60x20 baseSize=60x20 "
                             "focusPolicy=StrongFocus text=\"0.3\" minimum=0.3 maximum=15 singleStep=0.1 "
                             "value=0.3 decimals=1")
                  .arg(b, f).arg(layout),
    };
}

// Leaves the first line, the root's, as it is and numbers the others from 0: R, A, B becomes R, "0
// A", "1 B". An empty list stays empty.
QStringList numberedDump(const QStringList &lines)
{
    QStringList numbered = lines.mid(0, 1);
    for (int i = 1; i < lines.size(); ++i)
        numbered << QString::number(i - 1) + QLatin1Char(' ') + lines.at(i);
    return numbered;
}

// Entry i belongs to band i + 1. The first column runs on evenly, but the others jump, from 11 to
// 13 and 15 to 24 in the second and from 21 to 27 in the third, so they are written out and not
// computed. Keep the entries in band order.
const OutputBandNumbers outputBandNumbers[15] = {
    {2, 5, 18},   {3, 6, 19},   {4, 7, 20},   {5, 8, 21},   {6, 9, 27},
    {7, 10, 28},  {8, 11, 29},  {9, 13, 30},  {10, 14, 31}, {11, 15, 32},
    {12, 24, 33}, {13, 25, 34}, {14, 26, 35}, {15, 27, 36}, {16, 28, 37},
};

// Returns the label names in band order, which checkFirstState relies on when it expects the texts
// to count up from 1.
QStringList outputBandLabels()
{
    QStringList labels;
    for (const OutputBandNumbers &n : outputBandNumbers)
        labels << QStringLiteral("label_%1").arg(n.label);
    return labels;
}

// Checks a form nobody has touched yet: both cut-type boxes at their first entry, the band labels
// numbered, the band edits empty. The length of bandLabels also decides how many bands are looked
// up.
void checkFirstState(QWidget *root, const QStringList &bandLabels)
{
    // With no labels the loops below would run zero times and the check would pass without looking
    // at a band.
    QVERIFY(!bandLabels.isEmpty());
    for (const char *name : {"comboBox_L", "comboBox_H"}) {
        auto *box = named<QComboBox>(root, QLatin1String(name));
        QVERIFY(box);
        QCOMPARE(itemsOf(box), cutTypes());
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(!box->isEditable());
    }
    QStringList numbers, edits, expected;
    for (const QString &name : bandLabels) {
        auto *label = root->findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        numbers << label->text();
        // The expected text grows with the list itself: "1" for the first label, "15" for the
        // fifteenth.
        expected << QString::number(expected.size() + 1);
    }
    for (int band = 1; band <= bandLabels.size(); ++band) {
        for (const QString &name : {QStringLiteral("lineEdit_EQ_DB%1"), QStringLiteral("lineEdit_EQ_Freq%1")}) {
            auto *edit = root->findChild<QLineEdit *>(name.arg(band));
            QVERIFY2(edit, qPrintable(name.arg(band)));
            edits << edit->text();
        }
    }
    QCOMPARE(numbers, expected);
    // Two edits per band, so fifteen bands are compared with thirty empty strings.
    QCOMPARE(edits, QStringList(QVector<QString>(2 * bandLabels.size()).toList()));
}

} // namespace formchecks

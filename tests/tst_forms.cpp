/*
 * Compares built page forms with tables of expected objects, values and connections, as a
 * data-driven Qt test. The tables are made with the test object; initTestCase then builds one form
 * for each and keeps it, and later code looks it up by page name. These kept forms are shared
 * between checks, so a check that operates controls, shows or resizes a page, or gives it another
 * name, builds one of its own. The _data functions turn table rows into test rows whose first
 * value is the page name, by which a check finds its table and form again.
 */
#include "forms/FormTable.h"
#include "support/FormChecks.h"
#include "support/FormTree.h"
#include "support/TestMain.h"

#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>

// Every page's form against its tables (tests/forms): each check below runs
// the rows of every page that has them, tagged "<page>/<object>", so that a
// failure names the page, the object and, by its compared value, the
// property.

using forms::Built;
using forms::Compare;
using forms::FormTable;
using forms::Whole;
using formtree::Node;

// Makes the enum usable as a test data column in styleSheets_data. The macro has to stand at
// global scope, so it comes before the unnamed namespace opens.
Q_DECLARE_METATYPE(forms::Compare)

namespace {

// For a page A, "comboBox_L" gives the tag "A/comboBox_L"; an empty what gives "A" alone.
QString tagOf(const FormTable &table, const QString &what)
{
    return what.isEmpty() ? table.page : table.page + QLatin1Char('/') + what;
}

// The page is streamed here as the first value, so a _data function that uses row() must add the
// column "page" before its others and stream the remaining values in the order of their columns.
QTestData &row(const FormTable &table, const QString &what = QString())
{
    return QTest::newRow(qPrintable(tagOf(table, what))) << table.page;
}

// A spacer is a layout item and no QObject: it has no object name and cannot be looked up on the
// page, so callers test for it before they treat a node as an object.
bool isSpacer(const Node &node)
{
    return node.cls == QLatin1String("QSpacerItem");
}

// Undoes the escapes of a quoted dump value: \n and \t become a line break and a tab, and a
// backslash before another character leaves just that character, so \" gives a quote.
QString unescaped(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        // A backslash that ends the text has nothing to escape and is kept as it is.
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            // Both characters are consumed at once, so an escaped backslash followed by n gives a
            // backslash and the letter n, not a line break.
            c = text.at(++i);
            c = c == QLatin1Char('n') ? QLatin1Char('\n') : c == QLatin1Char('t') ? QLatin1Char('\t') : c;
        }
        out += c;
    }
    return out;
}

// What a golden dump says of key (styleSheet or text) for each object it
// names, as written (a sheet by its key, a text unquoted); "" where it says
// nothing, which is the empty value.
QMap<QString, QString> dumpValues(const QStringList &dump, const char *key)
{
    // Matches a line such as "3 QLabel label_1 parent=..." and captures label_1, the third word.
    // Lines of another form name no object and are skipped below.
    const QRegularExpression named(QStringLiteral("^\\d+ \\S+ (\\S+) parent="));
    // Group 1 is the whole value, group 2 the inside of a quoted one, group 3 a bare word. The
    // leading blank keeps the key from matching the tail of a longer key, and an escaped quote
    // does not end the quoted text.
    const QRegularExpression value(QStringLiteral(" %1=(\"((?:[^\"\\\\]|\\\\.)*)\"|(\\S+))").arg(QLatin1String(key)));
    QMap<QString, QString> values;
    for (const QString &line : dump) {
        const QRegularExpressionMatch name = named.match(line);
        if (!name.hasMatch())
            continue;
        const QRegularExpressionMatch found = value.match(line);
        QString text;
        // A value "A\nB" in quotes comes from group 2 and is unescaped into two lines; a bare word
        // such as s1 comes from group 3 unchanged. Without the key on the line, text stays empty.
        if (found.hasMatch())
            text = found.captured(1).startsWith(QLatin1Char('"')) ? unescaped(found.captured(2)) : found.captured(3);
        // Entered even when empty, so the callers drop the empty values themselves. A later line
        // with the same name replaces the earlier value.
        values.insert(name.captured(1), text);
    }
    return values;
}

// The sheet of every widget of the walk as the page lists it: its own list,
// else its dump's; empty when its sheet rows are the list.
QMap<QString, QString> listedSheets(const FormTable &t)
{
    // The page's own list wins over the dump. With neither, the empty treeSheets is returned,
    // which tells styleSheets_data to take the sheet rows as the list.
    if (!t.treeSheets.isEmpty() || t.dump.isEmpty())
        return t.treeSheets;
    // The table maps a sheet to its key in the dump, and here the key is what is known, so the map
    // is turned round.
    QMap<QString, QString> sheetOfKey;
    for (auto it = t.dumpSheetKeys.cbegin(); it != t.dumpSheetKeys.cend(); ++it)
        sheetOfKey.insert(it.value(), it.key());
    QMap<QString, QString> sheets;
    const QMap<QString, QString> keys = dumpValues(t.dump, "styleSheet");
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        // A key that the table does not know stands for itself: the dump's word is then expected
        // as the sheet.
        if (!it.value().isEmpty())
            sheets.insert(it.key(), sheetOfKey.value(it.value(), it.value()));
    }
    return sheets;
}

// Chooses between list and dump as listedSheets does, but a dumped text is already the value and
// needs no key.
QMap<QString, QString> listedTexts(const FormTable &t)
{
    if (!t.treeTexts.isEmpty() || t.dump.isEmpty())
        return t.treeTexts;
    QMap<QString, QString> texts = dumpValues(t.dump, "text");
    // erase returns the iterator after the removed entry, so the loop header has no step of its
    // own. Dropping the empty texts loses nothing, since looking up a missing name gives the empty
    // string as well.
    for (auto it = texts.begin(); it != texts.end();)
        it = it.value().isEmpty() ? texts.erase(it) : std::next(it);
    return texts;
}

// Part of a widget that Qt makes itself: the insides of a combo box or a
// spin box, a scroll area's viewport and bars, a stack's own layout.
bool isQtPart(const QObject *object, const QWidget *root)
{
    // Covers the viewport and the bar containers by their own names. What a form puts inside the
    // viewport is not excluded by this.
    if (object->objectName().startsWith(QLatin1String("qt_scrollarea_")))
        return true;
    if (qobject_cast<const QLayout *>(object) && qobject_cast<const QStackedWidget *>(object->parent()))
        return true;
    // The climb starts at the parent, so a combo box or spin box itself still counts as the form's
    // object and only what lies inside it is Qt's. It stops before root, whose own class therefore
    // plays no part.
    for (const QObject *up = object->parent(); up && up != root; up = up->parent()) {
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up)
            || up->objectName().startsWith(QLatin1String("qt_scrollarea_hcontainer"))
            || up->objectName().startsWith(QLatin1String("qt_scrollarea_vcontainer")))
            return true;
    }
    return false;
}

// The widgets and layouts below root that its form made.
QList<QObject *> formObjects(QWidget *root)
{
    // findChildren goes down through the whole page but leaves out root itself. Objects that are
    // neither widget nor layout, such as actions, are not collected.
    QList<QObject *> objects;
    for (QObject *object : root->findChildren<QObject *>()) {
        if ((qobject_cast<QWidget *>(object) || qobject_cast<QLayout *>(object)) && !isQtPart(object, root))
            objects << object;
    }
    return objects;
}

// Works for the row types that have a name field which converts to a QString.
template <class Row>
QStringList rowNames(const QVector<Row> &rows)
{
    QStringList names;
    for (const Row &r : rows)
        names << r.name;
    return names;
}

} // namespace

// Qt Test runs initTestCase before the first _data function, which matters here because
// styleSheets_data and texts_data already walk the built forms to make their rows.
class TestForms : public QObject
{
    Q_OBJECT
public:
    TestForms();

private slots:
    void initTestCase();
    // Run in four parts of consecutive functions (tests/CMakeLists.txt):
    // the checks that build a fresh page a row (slotsByName, whenShown,
    // ownChecks) stand in parts of their own.
    void treeMatchesForm_data();
    void treeMatchesForm();
    void recordInCreationOrder_data();
    void recordInCreationOrder();
    void siblingsInCreationOrder_data();
    void siblingsInCreationOrder();
    void countsByClass_data();
    void countsByClass();
    void everyNameOnce_data();
    void everyNameOnce();
    void slotsByName_data();
    void slotsByName();
    void existingObjectNameKept_data();
    void existingObjectNameKept();
    void slotsConnectedByNameOnce_data();
    void slotsConnectedByNameOnce();
    void properties_data();
    void properties();
    void gridCells_data();
    void gridCells();
    void sizes_data();
    void sizes();
    void sliders_data();
    void sliders();
    void bandEntries_data();
    void bandEntries();
    void cutTypeBoxes_data();
    void cutTypeBoxes();
    void layouts_data();
    void layouts();
    void fonts_data();
    void fonts();
    void whenShown_data();
    void whenShown();
    void comboItems_data();
    void comboItems();
    void styleSheets_data();
    void styleSheets();
    void texts_data();
    void texts();
    void noToolTipNothingHidden_data();
    void noToolTipNothingHidden();
    void noButtonCheckable_data();
    void noButtonCheckable();
    void equaliserFirstState_data();
    void equaliserFirstState();
    void controlsListed_data();
    void controlsListed();
    void imagesCompiledIn_data();
    void imagesCompiledIn();
    void ownChecks_data();
    void ownChecks();

private:
    const FormTable &table(const QString &page) const;
    // The page's form as the first build made it.
    Built &built(const QString &page);
    // The page stays owned by its Built in m_built; callers must not delete it.
    QWidget *pageOf(const QString &page) { return built(page).page.get(); }
    // One row a page.
    void pageRows() const;
    // One row a page where the check runs.
    void pageRows(Whole check) const;

    // Filled by the constructor and not changed afterwards, so the references that table() hands
    // out stay valid for the life of the test object.
    QVector<FormTable> m_tables;
    // Keyed by page name. A std::map can hold the unique_ptr values, which cannot be copied, and
    // its entries do not move when others are added.
    std::map<QString, std::unique_ptr<Built>> m_built;
};

// Makes the tables only; the forms follow in built(), on the first request for each page.
TestForms::TestForms()
    : m_tables{forms::auxOutputViewForm(), forms::digitalViewForm(), forms::effViewForm(),
               forms::inputViewForm(),     forms::mainOutputViewForm(), forms::mainViewForm(),
               forms::outputViewForm(),    forms::returnForm(),     forms::selectViewForm(),
               forms::stereoViewForm(),    forms::toneForm()}
{
}

// Searches by page name and returns a reference into m_tables. An unknown name ends the whole run
// through qFatal, so callers need not test the result.
const FormTable &TestForms::table(const QString &page) const
{
    for (const FormTable &t : m_tables) {
        if (t.page == page)
            return t;
    }
    qFatal("no table for page %s", qPrintable(page));
}

// Builds the page on the first request, with an empty object name, and returns the same form from
// then on. A change made to it would be seen by the checks that run later.
Built &TestForms::built(const QString &page)
{
    std::unique_ptr<Built> &slot = m_built[page];
    if (!slot)
        slot = table(page).build(QString());
    return *slot;
}

void TestForms::pageRows() const
{
    QTest::addColumn<QString>("page");
    for (const FormTable &t : m_tables)
        row(t);
}

void TestForms::pageRows(Whole check) const
{
    QTest::addColumn<QString>("page");
    // A page without this check gets no row at all, so it is absent from the results rather than
    // reported as skipped.
    for (const FormTable &t : m_tables) {
        if (t.runs(check))
            row(t);
    }
}

// Once this has run, built() only looks pages up for the tables' names, both in the _data
// functions and in the checks.
void TestForms::initTestCase()
{
    for (const FormTable &t : qAsConst(m_tables))
        built(t.page);
}

void TestForms::treeMatchesForm_data()
{
    pageRows();
}

// The walk against the golden list (or dump): classes, names, nesting,
// places and members; each widget a child of the widget whose layout holds
// it, each nested layout a child of the layout holding it.
void TestForms::treeMatchesForm()
{
    QFETCH(QString, page);
    const FormTable &t = table(page);
    Built &b = built(page);
    // A table has to bring a dump, a tree or both; with neither there would be nothing to compare.
    // Where it has both, both are compared.
    QVERIFY(!t.dump.isEmpty() || t.tree);
    if (!t.dump.isEmpty())
        FORM_CHECK(formchecks::compareDump(b.page.get(), t.dump, t.dumpSheetKeys, t.count));
    if (t.tree) {
        const QVector<formchecks::Placed> expected = t.tree(b);
        // Both sizes are compared with the count first, so the index of the loop below is valid in
        // either list.
        QCOMPARE(expected.size(), t.count);
        QCOMPARE(b.tree.size(), t.count);
        for (int i = 0; i < expected.size(); ++i) {
            const Node &found = b.tree.at(i);
            QCOMPARE(formtree::describe(found), formtree::describe(expected.at(i).node));
            // Compares the pointers, so an object with the right class and name still fails if it
            // is not the one expected. A null item leaves only the description to be compared.
            if (expected.at(i).node.item)
                QVERIFY2(found.item == expected.at(i).node.item, qPrintable(formtree::describe(found)));
            // A null place is not compared. A negative index marks a node that lies in no layout;
            // its place is then empty, so an empty expected place asks for exactly that.
            if (expected.at(i).place) {
                const QString place = found.index < 0 ? QString() : formtree::describePlace(found);
                QCOMPARE(place, QString::fromLatin1(expected.at(i).place));
            }
        }
    }
    QCOMPARE(b.parentFaults, QStringList());
    QStringList strayLayouts;
    for (const Node &node : qAsConst(b.tree)) {
        // Leaves the layouts that lie in another layout. The test on the class name is also what
        // the cast below relies on, as the node itself carries no typed pointer.
        if (node.index < 0 || !node.cls.endsWith(QLatin1String("Layout")))
            continue;
        const auto *layout = static_cast<const QLayout *>(node.item);
        // The parent is compared by name with the layout that the walk noted for this node. Names
        // can stand for objects here because everyNameOnce checks that they are unique.
        if (!layout->parent() || layout->parent()->objectName() != node.layout)
            strayLayouts << node.name;
    }
    QCOMPARE(strayLayouts, QStringList());
}

void TestForms::recordInCreationOrder_data()
{
    pageRows(Whole::RecordInOrder);
}

// The record holds one pointer per object, at the object's creation index.
void TestForms::recordInCreationOrder()
{
    QFETCH(QString, page);
    Built &b = built(page);
    formchecks::checkRecordInCreationOrder(b.record.get(), b.tree, table(page).count);
}

void TestForms::siblingsInCreationOrder_data()
{
    pageRows(Whole::SiblingsInOrder);
}

void TestForms::siblingsInCreationOrder()
{
    QFETCH(QString, page);
    formchecks::checkSiblingsInCreationOrder(built(page).tree);
}

void TestForms::countsByClass_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("count");
    for (const FormTable &t : qAsConst(m_tables)) {
        for (const auto &count : t.counts)
            row(t, QLatin1String(count.first)) << QString::fromLatin1(count.first) << count.second;
    }
}

// Only the page is fetched here. The class and the count stay in the current data row, which a
// function called from the test can read by column name; several checks below hand over their
// columns in the same way.
void TestForms::countsByClass()
{
    QFETCH(QString, page);
    formchecks::checkCount(built(page).tree);
}

void TestForms::everyNameOnce_data()
{
    pageRows();
}

// Every object of the walk is named, once, no two names differ by letter
// case only, and every other named object belongs to the widgets' insides.
void TestForms::everyNameOnce()
{
    QFETCH(QString, page);
    const FormTable &t = table(page);
    Built &b = built(page);
    QStringList names;
    for (const Node &node : qAsConst(b.tree)) {
        // An object without a name is left out, so it shows as a number below t.names. Spacers
        // have no name and are not part of that number.
        if (!isSpacer(node) && !node.name.isEmpty())
            names << node.name;
    }
    QCOMPARE(names.size(), t.names);
    QStringList lower;
    for (const QString &name : qAsConst(names))
        lower << name.toLower();
    // removeDuplicates returns how many entries it removed: "Label_a" and "label_a" become the
    // same text in lower case and would give 1.
    QCOMPARE(lower.removeDuplicates(), 0);
    FORM_CHECK(formchecks::checkNamesOnce(b.page.get(), QStringList(names) << b.page->objectName()));
    const QStringList clashes = formtree::nameClashes(b.page.get());
    // The pattern keeps the clashes that begin with neither "<unnamed" nor "qt_", and none of
    // those may be left.
    QCOMPARE(clashes.filter(QRegExp(QStringLiteral("^(?!<unnamed|qt_)"))), QStringList());
    if (t.runs(Whole::AllNamed)) {
        QStringList unnamed;
        const QList<QObject *> objects = formObjects(b.page.get());
        for (const QObject *object : objects) {
            if (object->objectName().isEmpty())
                unnamed << QString::fromLatin1(object->metaObject()->className());
        }
        QCOMPARE(unnamed, QStringList());
        // The same number that the walk's names had to reach above. A widget or layout of the page
        // that the walk does not visit raises the count found here and fails.
        QCOMPARE(objects.size(), t.names);
    }
}

void TestForms::existingObjectNameKept_data()
{
    pageRows();
}

// A page that has a name keeps it, and gets the same form.
void TestForms::existingObjectNameKept()
{
    QFETCH(QString, page);
    const FormTable &t = table(page);
    const std::unique_ptr<Built> own = t.build(QStringLiteral("ownName"));
    QCOMPARE(own->page->objectName(), QStringLiteral("ownName"));
    const QVector<Node> &first = built(page).tree;
    // Equal sizes first, as the loop reads both trees with one index.
    QCOMPARE(own->tree.size(), first.size());
    for (int i = 0; i < first.size(); ++i) {
        QCOMPARE(formtree::describe(own->tree.at(i)), formtree::describe(first.at(i)));
        QCOMPARE(formtree::describePlace(own->tree.at(i)), formtree::describePlace(first.at(i)));
    }
    QCOMPARE(own->parentFaults, QStringList());
    if (t.runs(Whole::RecordInOrder))
        FORM_CHECK(formchecks::checkRecordInCreationOrder(own->record.get(), own->tree, t.count));
    if (t.tree) {
        // The expected list is made from this second build, so its pointers are those of own and
        // not of the shared page.
        const QVector<formchecks::Placed> expected = t.tree(*own);
        for (int i = 0; i < expected.size(); ++i) {
            if (expected.at(i).node.item)
                QVERIFY2(own->tree.at(i).item == expected.at(i).node.item, qPrintable(formtree::describe(first.at(i))));
        }
    }
    // The page's own style sheet has to be the same text under either name.
    QCOMPARE(own->page->styleSheet(), pageOf(page)->styleSheet());
}

void TestForms::properties_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");
    for (const FormTable &t : qAsConst(m_tables)) {
        // The tag holds object and property together, since one object can have a row for each of
        // several properties.
        for (const forms::PropertyRow &p : t.properties)
            row(t, p.object + QLatin1Char(' ') + p.property) << p.object << p.property << p.value;
    }
}

void TestForms::properties()
{
    QFETCH(QString, page);
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, value);
    // The helper returns the property as text, so values of different types share one string
    // column.
    const QString actual = formchecks::propertyText(pageOf(page), built(page).tree, object, property);
    QCOMPARE(actual, value);
}

void TestForms::gridCells_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("cells");
    for (const FormTable &t : qAsConst(m_tables)) {
        for (const forms::CellsRow &c : t.cells)
            row(t, c.layout) << c.layout << c.cells;
    }
}

void TestForms::gridCells()
{
    QFETCH(QString, page);
    QFETCH(QString, layout);
    QFETCH(QStringList, cells);
    QCOMPARE(formchecks::cellsOf(built(page).tree, layout), cells);
}

void TestForms::sizes_data()
{
    QTest::addColumn<QString>("page");
    formchecks::sizeColumns();
    for (const FormTable &t : qAsConst(m_tables)) {
        for (const forms::SizeRow &s : t.sizes)
            row(t, s.name) << s.name << s.minimum << s.maximum;
    }
}

void TestForms::sizes()
{
    QFETCH(QString, page);
    formchecks::checkSize(pageOf(page));
}

void TestForms::sliders_data()
{
    QTest::addColumn<QString>("page");
    formchecks::sliderColumns();
    // Added after the helper's columns because the rows below stream ticks last. The two enums are
    // cast to int there, as a streamed value must have exactly the type of its column.
    QTest::addColumn<int>("ticks");
    for (const FormTable &t : qAsConst(m_tables)) {
        for (const forms::SliderRow &s : t.sliders)
            row(t, s.name) << s.name << s.cls << s.minimum << s.maximum << s.singleStep << s.pageStep << s.value
                           << int(s.orientation) << int(s.focus) << s.ticks;
    }
}

void TestForms::sliders()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(int, ticks);
    FORM_CHECK(formchecks::checkSlider(pageOf(page)));
    // A negative number means that the tick position is not compared. 0 cannot serve for that, as
    // it is QSlider::NoTicks, a real expectation.
    if (ticks >= 0) {
        // Tick marks belong to QSlider and not to QAbstractSlider, so a row that gives ticks must
        // name a QSlider.
        const int tickPosition = formchecks::named<QSlider>(pageOf(page), name)->tickPosition();
        QCOMPARE(tickPosition, ticks);
    }
}

void TestForms::bandEntries_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("band");
    for (const FormTable &t : qAsConst(m_tables)) {
        for (int band : t.bands)
            row(t, QStringLiteral("band %1").arg(band)) << band;
    }
}

void TestForms::bandEntries()
{
    QFETCH(QString, page);
    QFETCH(int, band);
    // The increment is one value for the whole page, so it comes from the table and not from the
    // band's row.
    formchecks::checkBandEntries(pageOf(page), band, table(page).qIncrement);
}

void TestForms::cutTypeBoxes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("adjusted");
    for (const FormTable &t : qAsConst(m_tables)) {
        // A page marked None gets no rows. Otherwise both boxes get one, and only the row of
        // comboBox_L can be marked as adjusted, when the table says LowAdjusted.
        if (t.cutBoxes == forms::CutBoxes::None)
            continue;
        row(t, QStringLiteral("comboBox_L")) << QStringLiteral("comboBox_L")
                                              << (t.cutBoxes == forms::CutBoxes::LowAdjusted);
        row(t, QStringLiteral("comboBox_H")) << QStringLiteral("comboBox_H") << false;
    }
}

void TestForms::cutTypeBoxes()
{
    QFETCH(QString, page);
    formchecks::checkCutTypeBox(pageOf(page));
}

void TestForms::layouts_data()
{
    QTest::addColumn<QString>("page");
    formchecks::layoutColumns();
    QTest::addColumn<bool>("marginsChecked");
    for (const FormTable &t : qAsConst(m_tables)) {
        for (const forms::LayoutRow &l : t.layouts)
            row(t, l.name) << l.name << l.hSpacing << l.vSpacing << l.margins << l.marginsChecked;
    }
}

void TestForms::layouts()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(int, hSpacing);
    QFETCH(bool, marginsChecked);
    // With the margins checked, the helper does the whole comparison. Without, only the spacing is
    // compared, and the margins and vSpacing of the row are ignored.
    if (marginsChecked) {
        formchecks::checkLayout(pageOf(page));
        return;
    }
    auto *layout = formchecks::named<QLayout>(pageOf(page), name);
    QVERIFY(layout);
    // A negative hSpacing leaves the spacing open. For a grid, spacing() gives a value only when
    // its horizontal and vertical spacing are equal and -1 otherwise, so a row with 6 asks for 6
    // in both directions.
    if (hSpacing >= 0) {
        const int spacing = layout->spacing();
        QCOMPARE(spacing, hSpacing);
    }
}

void TestForms::fonts_data()
{
    QTest::addColumn<QString>("page");
    formchecks::fontColumns();
    for (const FormTable &t : qAsConst(m_tables)) {
        for (const forms::FontRow &f : t.fonts)
            row(t, f.name) << f.name << f.family << f.pointSize << f.weight;
    }
}

void TestForms::fonts()
{
    QFETCH(QString, page);
    formchecks::checkFont(pageOf(page));
}

void TestForms::styleSheets_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<forms::Compare>("compare");
    QTest::addColumn<bool>("inTree");
    for (const FormTable &t : qAsConst(m_tables)) {
        for (const forms::SheetRow &s : t.sheets)
            row(t, s.name) << s.name << s.sheet << s.compare << true;
        if (!t.runs(Whole::TreeSheets))
            continue;
        // Every widget of the walk: its sheet as listed, or none; every
        // listed sheet on a widget of the walk. Where the rows above are the
        // list, a widget without a row has none.
        const QMap<QString, QString> listed = listedSheets(t);
        // Filled only when the page has no list. A widget with its own sheet row is then left to
        // that row, and the others are expected to have no sheet. With a list, a widget can get
        // two rows, one from each source.
        const QStringList ownRows = listed.isEmpty() ? rowNames(t.sheets) : QStringList();
        QStringList walked;
        for (const Node &node : qAsConst(built(t.page).tree)) {
            // Leaves out spacers and layouts, which carry no style sheet.
            if (isSpacer(node) || !formchecks::named<QWidget>(pageOf(t.page), node.name))
                continue;
            walked << node.name;
            if (!ownRows.contains(node.name))
                row(t, node.name) << node.name << listed.value(node.name) << t.treeSheetCompare << true;
        }
        // A listed name that the walk did not meet gets a row with inTree false. That row is bound
        // to fail in the check, so a sheet listed for a removed or renamed widget does not pass
        // unnoticed.
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            if (!walked.contains(it.key()))
                row(t, it.key()) << it.key() << it.value() << t.treeSheetCompare << false;
        }
    }
}

void TestForms::styleSheets()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, sheet);
    QFETCH(forms::Compare, compare);
    QFETCH(bool, inTree);
    QVERIFY2(inTree, "a listed sheet on no widget of the form's tree");
    auto *widget = formchecks::named<QWidget>(pageOf(page), name);
    QVERIFY(widget);
    // A copy, so the removal of blanks below changes this string and not the sheet of the shared
    // widget.
    QString styleSheet = widget->styleSheet();
    switch (compare) {
    case Compare::Exact:
        QCOMPARE(styleSheet, sheet);
        break;
    case Compare::Simplified:
        // Only the widget's sheet is simplified, so the row must already hold the simplified text:
        // "color:  red;" with two blanks becomes "color: red;" and is compared with that.
        QCOMPARE(styleSheet.simplified(), sheet);
        break;
    case Compare::WithoutBlanks:
        // Both sides lose all white space, so "color: red;" and "color:red;" are equal.
        QCOMPARE(styleSheet.remove(QRegularExpression(QStringLiteral("\\s"))),
                 QString(sheet).remove(QRegularExpression(QStringLiteral("\\s"))));
        break;
    case Compare::Contains:
        QVERIFY2(styleSheet.contains(sheet), qPrintable(styleSheet));
        break;
    case Compare::StartsWith:
        QVERIFY2(styleSheet.startsWith(sheet), qPrintable(styleSheet));
        break;
    }
}

void TestForms::texts_data()
{
    QTest::addColumn<QString>("page");
    formchecks::textColumns();
    for (const FormTable &t : qAsConst(m_tables)) {
        for (const forms::TextRow &text : t.texts)
            row(t, text.name) << text.name << text.text;
        if (!t.runs(Whole::TreeTexts))
            continue;
        // Every label, button and edit of the walk: its text as listed, or
        // none (where the rows above are the list: a row, or none).
        const QMap<QString, QString> listed = listedTexts(t);
        // Follows the same scheme as the sheets: without a list, the objects with a text row are
        // left to it and the rest must have an empty text.
        const QStringList ownRows = listed.isEmpty() ? rowNames(t.texts) : QStringList();
        for (const Node &node : qAsConst(built(t.page).tree)) {
            // For a spacer the object is null, and the casts below then give null too, so the
            // condition is false without a test of its own.
            QObject *object = isSpacer(node) ? nullptr : formchecks::named(pageOf(t.page), node.name);
            if ((qobject_cast<QLabel *>(object) || qobject_cast<QToolButton *>(object)
                 || qobject_cast<QLineEdit *>(object))
                && !ownRows.contains(node.name))
                row(t, node.name) << node.name << listed.value(node.name);
        }
    }
}

void TestForms::texts()
{
    QFETCH(QString, page);
    formchecks::checkText(pageOf(page));
}

void TestForms::noToolTipNothingHidden_data()
{
    pageRows(Whole::NoToolTips);
}

// No widget has a tool tip, none is disabled or hidden by the form.
void TestForms::noToolTipNothingHidden()
{
    QFETCH(QString, page);
    // Takes in the parts that Qt makes as well; their tool tips and enabled state are checked, and
    // only the test for hidden widgets leaves some of them out by name.
    for (QWidget *widget : pageOf(page)->findChildren<QWidget *>()) {
        const QString toolTip = widget->toolTip();
        // The object name stands on both sides so that a failure shows which widget has the tool
        // tip.
        QCOMPARE(widget->objectName() + QLatin1Char(' ') + toolTip, widget->objectName() + QLatin1Char(' '));
        // isEnabled is also false below a disabled parent, so one disabled container fails at the
        // first such widget met.
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
        // A stack shows one page and hides the others itself.
        const auto *stack = qobject_cast<const QStackedWidget *>(widget->parentWidget());
        // The pages of a stack that are not current are passed over before the test for hidden
        // widgets; their tool tips and enabled state have been checked by then.
        if (stack && stack->currentWidget() != widget)
            continue;
        // The page has not been shown, so isVisible would be false throughout; isHidden tells an
        // explicitly hidden child from one that merely waits for its parent. A window counts as
        // hidden until it is shown, hence the exception.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            QVERIFY2(!widget->isHidden() || widget->isWindow(), qPrintable(widget->objectName()));
    }
}

void TestForms::comboItems_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("currentIndex");
    for (const FormTable &t : qAsConst(m_tables)) {
        for (const forms::ItemsRow &i : t.items)
            row(t, i.name) << i.name << i.items << i.currentIndex;
    }
}

void TestForms::comboItems()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, currentIndex);
    auto *box = formchecks::named<QComboBox>(pageOf(page), name);
    QVERIFY(box);
    QCOMPARE(formchecks::itemsOf(box), items);
    QCOMPARE(box->currentIndex(), currentIndex);
}

void TestForms::noButtonCheckable_data()
{
    pageRows(Whole::NoButtonCheckable);
}

void TestForms::noButtonCheckable()
{
    QFETCH(QString, page);
    formchecks::checkNoButtonCheckable(pageOf(page));
}

void TestForms::equaliserFirstState_data()
{
    pageRows(Whole::FirstState);
}

void TestForms::equaliserFirstState()
{
    QFETCH(QString, page);
    formchecks::checkFirstState(pageOf(page), table(page).bandLabels);
}

void TestForms::controlsListed_data()
{
    QTest::addColumn<QString>("page");
    for (const FormTable &t : qAsConst(m_tables)) {
        // One of the two demands is enough for a row; the check then asks again which of them
        // applies.
        if (t.runs(Whole::SizesListed) || t.runs(Whole::RangesListed))
            row(t);
    }
}

// A slider or a button added to a form without its rows fails here, not
// only where a row would have compared it.
void TestForms::controlsListed()
{
    QFETCH(QString, page);
    const FormTable &t = table(page);
    const QStringList sized = rowNames(t.sizes);
    const QStringList ranged = rowNames(t.sliders);
    QStringList unlisted;
    for (const Node &node : qAsConst(built(page).tree)) {
        QObject *object = isSpacer(node) ? nullptr : formchecks::named(pageOf(page), node.name);
        const bool slider = qobject_cast<QAbstractSlider *>(object);
        // A slider can be reported twice, for its size and for its range, while a button needs
        // only a size row. The faults are collected, so one run names all that are missing.
        if ((slider || qobject_cast<QToolButton *>(object)) && t.runs(Whole::SizesListed) && !sized.contains(node.name))
            unlisted << node.name + QLatin1String(": no size row");
        if (slider && t.runs(Whole::RangesListed) && !ranged.contains(node.name))
            unlisted << node.name + QLatin1String(": no slider row");
    }
    QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QLatin1String("; "))));
}

void TestForms::slotsConnectedByNameOnce_data()
{
    pageRows(Whole::SlotsOnce);
}

// Each slot hears only its own widget, once; the form connects after it has
// set every value, so building calls none; no slot is left without a signal.
void TestForms::slotsConnectedByNameOnce()
{
    QFETCH(QString, page);
    QVERIFY2(bool(table(page).buildOnProbe), "no probe page");
    // Has to exist before the probe page is built, as the warnings of interest arise during the
    // build and are taken right after it.
    formchecks::SlotWarnings warnings;
    const std::unique_ptr<Built> probe = table(page).buildOnProbe();
    QCOMPARE(warnings.take(), QStringList());
    QVERIFY(probe->log);
    // An empty log straight after the build shows that setting the initial values reached no slot.
    QCOMPARE(probe->log->calls, QStringList());
    formchecks::checkEachSlotHearsItsWidget(probe->page.get(), *probe->log);
}

void TestForms::slotsByName_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("call");
    // The tag comes from the row and not from the widget's name, so one control can have several
    // rows with different values.
    for (const FormTable &t : qAsConst(m_tables)) {
        for (const forms::SlotRow &s : t.slotRows)
            row(t, s.tag) << s.widget << s.value << s.call;
    }
}

// On a fresh probe page: building reaches no slot; changing the control
// reaches its slot alone (or none) with the value set.
void TestForms::slotsByName()
{
    QFETCH(QString, page);
    QFETCH(QString, widget);
    QFETCH(int, value);
    QFETCH(QString, call);
    // Each row gets its own probe page, so the log starts empty and holds only what this one
    // operation causes.
    const std::unique_ptr<Built> probe = table(page).buildOnProbe();
    QVERIFY(probe->log);
    QCOMPARE(probe->log->calls, QStringList());
    QObject *control = probe->page->findChild<QObject *>(widget);
    QVERIFY(control);
    formchecks::operate(control, value);
    if (call.isEmpty()) {
        // An empty call in the row means that the control must reach no slot; the logged values
        // are then not compared.
        QCOMPARE(probe->log->calls, QStringList());
    } else {
        QCOMPARE(probe->log->calls, QStringList{call});
        // For a line edit or a double spin box the logged value must be 0, whatever value was set.
        // For other controls it is the value itself: a slider set to 7 must log one call with 7.
        const bool edited = qobject_cast<QLineEdit *>(control) || qobject_cast<QDoubleSpinBox *>(control);
        QCOMPARE(probe->log->values, QList<int>{edited ? 0 : value});
    }
}

void TestForms::imagesCompiledIn_data()
{
    // The check does not fetch the page, but row() streams it, so the column has to be there.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const FormTable &t : qAsConst(m_tables)) {
        for (const forms::ImageRow &i : t.images)
            row(t, i.tag) << i.path << i.size;
    }
}

// The images the sheets name are compiled in; with a size given, at that
// size and with an alpha channel.
void TestForms::imagesCompiledIn()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    // A default QSize is -1 by -1 and not valid, so a row without a size asks only that the image
    // loads.
    if (size.isValid()) {
        QCOMPARE(image.size(), size);
        QVERIFY(image.hasAlphaChannel());
    }
}

void TestForms::whenShown_data()
{
    QTest::addColumn<QString>("page");
    // The row carries the position in the table's shown list, and the check reads the size, the
    // expected values and the optional function from there.
    QTest::addColumn<int>("index");
    for (const FormTable &t : qAsConst(m_tables)) {
        for (int i = 0; i < t.shown.size(); ++i)
            row(t, t.shown.at(i).tag) << i;
    }
}

// A fresh page resized and shown: what its objects then are.
void TestForms::whenShown()
{
    QFETCH(QString, page);
    QFETCH(int, index);
    const forms::ShownRow &shown = table(page).shown.at(index);
    // A page of its own, because showing and resizing would change the state that other checks
    // read from the shared form.
    const std::unique_ptr<Built> b = table(page).build(QString());
    // Resized before it is shown, so that the first layout already has the wanted size. The values
    // are read only once the window is exposed.
    b->page->resize(shown.size);
    b->page->show();
    QVERIFY(QTest::qWaitForWindowExposed(b->page.get()));
    for (const forms::PropertyRow &p : shown.expected) {
        const QString actual = formchecks::propertyText(b->page.get(), b->tree, p.object, p.property);
        const QString what = p.object + QLatin1Char(' ') + p.property + QLatin1String(" = ");
        // Object and property stand on both sides of the comparison, as one row compares many
        // values and a failure has to say which one differs.
        QCOMPARE(what + actual, what + p.value);
    }
    if (shown.more)
        shown.more(*b);
}

void TestForms::ownChecks_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    for (const FormTable &t : qAsConst(m_tables)) {
        for (int i = 0; i < t.own.size(); ++i)
            row(t, t.own.at(i).tag) << i;
    }
}

// What one page alone has, on a fresh build.
void TestForms::ownChecks()
{
    QFETCH(QString, page);
    QFETCH(int, index);
    // Built for this row alone, so whatever the check does to the page does not reach the shared
    // form or the next row.
    const std::unique_ptr<Built> b = table(page).build(QString());
    table(page).own.at(index).check(*b);
}

// The moc output included after this line holds the meta-object through which Qt Test finds the
// private slots. It must be included here, after the class, because the class is defined in a
// source file and not in a header.
K47M_TEST_MAIN(TestForms)
#include "tst_forms.moc"

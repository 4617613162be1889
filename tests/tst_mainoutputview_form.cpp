/*
 * Builds the page with setupUi and holds the outcome against values written out by hand, from
 * nesting and counts to style sheet characters and scrolling. The fixture base keeps one page, its
 * ui pointers and the collected tree; initTestCase fills them first, and the later tests read that
 * shared state. Tests that rename, operate or show a page set up a local one instead, so the
 * shared page keeps its starting values. Functions ending in _data supply the rows that the test
 * of the same name runs through once per row. The fifteen equaliser bands go through one number
 * table, because their object names follow no single formula. A widget added to the form has to be
 * entered in the tree, the class counts and both totals together.
 */
#include "pages/output/main/Ui_MainOutputView.h"
#include "support/FormChecks.h"
#include "support/FormTree.h"
#include "support/TestMain.h"

#include <QLayout>
#include <QMap>
#include <QScrollBar>
#include <QTest>

#include <memory>

// The widget tree of the main output page form against the list of the
// page's objects: class, name, nesting, order, sizes, ranges, sheets, texts.

namespace {

using formtree::Node;

// Frame, column layout and number label numbers of bands 1-15.
struct BandNumbers
{
    // Number endings of three object names. The first entry, 2, 5 and 18, stands for frame_2,
    // verticalLayout_5 and label_18 of band 1.
    int frame, layout, label;
};
// Indexed by band minus one. The frame number is the band plus one, but the other two jump:
// layouts go from 11 to 13 because verticalLayout_12 is the caption column, and from 15 to 24
// because 16 to 23 are used elsewhere in the form. A computed offset would therefore hit the wrong
// objects.
const BandNumbers bandNumbers[15] = {
    {2, 5, 18},   {3, 6, 19},   {4, 7, 20},   {5, 8, 21},   {6, 9, 27},
    {7, 10, 28},  {8, 11, 29},  {9, 13, 30},  {10, 14, 31}, {11, 15, 32},
    {12, 24, 33}, {13, 25, 34}, {14, 26, 35}, {15, 27, 36}, {16, 28, 37},
};

// Puts the number in place of %1, so "line_%1" with 3 gives "line_3". The pattern is read as
// Latin-1, which suits the ASCII object names used here.
QString bandName(const char *pattern, int number)
{
    return QString::fromLatin1(pattern).arg(number);
}

// Both shorthands pick up a variable called ui from the scope they are used in, so they work just
// inside expectedTree and are undefined right after it.
#define W(depth, Class, name) FORM_WIDGET(ui, depth, Class, name)
#define S(depth, member, dir, w, h) FORM_SPACER(ui, depth, member, dir, w, h)

// Returns the wanted nodes in preorder, a parent ahead of its children and siblings in layout
// order. The ui must already have been set up on this very page, because the band objects are
// looked up there while the others come from the ui members.
QVector<Node> expectedTree(const Ui_MainOutputView &ui, QWidget *page)
{
    // A layout counts as a level of its own: frame is at depth 1, its horizontalLayout_2 at 2 and
    // toolButton_Phase at 3. Moving a widget into a new layout thus shifts the depth of everything
    // beneath it. This part holds 57 nodes and ends where the band columns start.
    QVector<Node> nodes = {
        W(0, QVBoxLayout, verticalLayout_3),
        W(1, QHBoxLayout, horizontalLayout),
        W(2, QVBoxLayout, verticalLayout),
        W(3, QFrame, line_3), W(3, QFrame, line_4), W(3, QFrame, line_5),
        W(2, QLabel, label_title),
        W(2, QVBoxLayout, verticalLayout_2),
        W(3, QFrame, line_6), W(3, QFrame, line_7), W(3, QFrame, line_8),
        W(1, QFrame, frame),
        W(2, QHBoxLayout, horizontalLayout_2),
        W(3, QToolButton, toolButton_Phase),
        S(3, spacer_controlBar, "h", 100, 20),
        W(3, QVBoxLayout, verticalLayout_29),
        W(4, QHBoxLayout, horizontalLayout_27),
        W(5, QLabel, label_PAN),
        W(4, MSlider, horizontalSlider_Pan),
        W(3, QVBoxLayout, verticalLayout_30),
        W(4, QHBoxLayout, horizontalLayout_28),
        W(5, QLabel, label_T_DELAY_L), W(5, QLabel, label_Delay_L),
        W(4, QSlider, horizontalSlider_Delay_L),
        W(3, QVBoxLayout, verticalLayout_31),
        W(4, QHBoxLayout, horizontalLayout_29),
        W(5, QLabel, label_T_DELAY_R), W(5, QLabel, label_Delay_R),
        W(4, QSlider, horizontalSlider_Delay_R),
        W(1, QScrollArea, scrollArea),
        W(2, QWidget, scrollAreaWidgetContents),
        W(3, QHBoxLayout, horizontalLayout_24),
        W(4, QFrame, frame_EQ),
        W(5, QHBoxLayout, horizontalLayout_5),
        W(6, QVBoxLayout, verticalLayout_18),
        W(7, QHBoxLayout, horizontalLayout_4),
        W(8, QLabel, label_T_EQ), W(8, QToolButton, toolButton_eq_sw),
        S(7, spacer_EQ_head, "v", 20, 40),
        W(7, QVBoxLayout, verticalLayout_16),
        W(8, QHBoxLayout, horizontalLayout_21),
        W(9, QLabel, label_T_HPF), W(9, QLabel, label_LCut), W(9, MComboBox, comboBox_L),
        W(8, MSlider, horizontalSlider_LCut),
        W(7, QVBoxLayout, verticalLayout_17),
        W(8, QHBoxLayout, horizontalLayout_22),
        W(9, QLabel, label_T_LPF), W(9, QLabel, label_HCut), W(9, MComboBox, comboBox_H),
        W(8, MSlider, horizontalSlider_HCut),
        S(6, spacer_EQ_middle, "h", 40, 20),
        W(6, QVBoxLayout, verticalLayout_12),
        S(7, spacer_EQ_captions, "v", 20, 40),
        W(7, QLabel, label_T_GAIN), W(7, QLabel, label_T_FREQ), W(7, QLabel, label_T_Q),
    };
    // Band columns: written out by name, found on the page.
    auto find = [page](const QString &name) -> const void * {
        // findChild searches the whole subtree and returns null when no object has the name, so a
        // missing band object enters the expected list with a null address.
        return page->findChild<QObject *>(name);
    };
    // Adds 15 times 7, that is 105 nodes, between the caption column and frame_limiter. They must
    // be appended at this point because the list order is the form's order.
    for (int b = 0; b < 15; ++b) {
        // For b = 0 the names are frame_2, verticalLayout_5, label_18, horizontalSlider_DB1,
        // lineEdit_EQ_DB1, lineEdit_EQ_Freq1 and doubleSpinBox_Q1. The last four use the band
        // number itself, the first three the table.
        const BandNumbers &n = bandNumbers[b];
        const int band = b + 1;
        // The three arrays run in parallel: entry i of names, classes and depths describes one
        // node, so a change to one needs the same change in the other two.
        const QString names[7] = {
            bandName("frame_%1", n.frame),          bandName("verticalLayout_%1", n.layout),
            bandName("label_%1", n.label),          bandName("horizontalSlider_DB%1", band),
            bandName("lineEdit_EQ_DB%1", band),     bandName("lineEdit_EQ_Freq%1", band),
            bandName("doubleSpinBox_Q%1", band)};
        const char *classes[7] = {"QFrame", "QVBoxLayout", "QLabel", "MSlider",
                                  "QLineEdit", "QLineEdit", "MDoubleSpinBox"};
        // The band frame shares depth 6 with the caption column, since both sit in
        // horizontalLayout_5; its layout is at 7 and the five controls are at 8.
        const int depths[7] = {6, 7, 8, 8, 8, 8, 8};
        for (int i = 0; i < 7; ++i)
            nodes << Node{depths[i], QString::fromLatin1(classes[i]), names[i], find(names[i]), QSize()};
    }
    // The remaining 26 nodes. frame_limiter returns to depth 4, which makes it a sibling of
    // frame_EQ inside horizontalLayout_24.
    nodes += QVector<Node>{
        W(4, QFrame, frame_limiter),
        W(5, QVBoxLayout, verticalLayout_23),
        W(6, QHBoxLayout, horizontalLayout_26),
        W(7, QLabel, label_T_COMP), W(7, QToolButton, toolButton_comp_sw),
        S(6, spacer_comp_head, "v", 20, 54),
        W(6, QVBoxLayout, verticalLayout_19),
        W(7, QHBoxLayout, horizontalLayout_13),
        W(8, QLabel, label_T_ATTACK), W(8, QLabel, label_Start_time),
        W(7, MSlider, horizontalSlider_Start_time),
        W(6, QVBoxLayout, verticalLayout_20),
        W(7, QHBoxLayout, horizontalLayout_14),
        W(8, QLabel, label_T_RELEASE), W(8, QLabel, label_release),
        W(7, MSlider, horizontalSlider_release),
        W(6, QVBoxLayout, verticalLayout_21),
        W(7, QHBoxLayout, horizontalLayout_15),
        W(8, QLabel, label_T_LIMIT), W(8, QLabel, label_Limiter),
        W(7, MSlider, horizontalSlider_Limiter),
        W(6, QVBoxLayout, verticalLayout_22),
        W(7, QHBoxLayout, horizontalLayout_16),
        W(8, QLabel, label_T_RATIO), W(8, QLabel, label_ratio),
        W(7, MSlider, horizontalSlider_ratio),
    };
    return nodes;
}
#undef W
#undef S

// Sheets as the form has them, line breaks and tabs included.
const QString hSlider = formchecks::outputSliderSheet();
// The radius is passed with its unit, as in "6px" or "3px". The equaliser and phase buttons take
// the first and the compressor button the second.
QString switchSheet(const char *radius)
{
    return formchecks::outputSwitchSheet(radius);
}

// A page that records what reaches its slots by name.
class SlotProbe : public QWidget
{
    Q_OBJECT
public:
    // Grows by one "name=value" entry per slot call, in call order, so a test can see a missing,
    // doubled or crossed connection.
    QStringList calls;

private slots:
    // Qt's connectSlotsByName pairs on_<object name>_<signal> with the child of that name, and the
    // argument list has to fit the signal too. Renaming a widget in the form, or one of these
    // slots, silently breaks the pairing.
    void on_comboBox_L_currentIndexChanged(int v) { log("comboBox_L", v); }
    void on_comboBox_H_currentIndexChanged(int v) { log("comboBox_H", v); }
    void on_horizontalSlider_LCut_valueChanged(int v) { log("LCut", v); }
    void on_horizontalSlider_HCut_valueChanged(int v) { log("HCut", v); }
    void on_horizontalSlider_Start_time_valueChanged(int v) { log("Start_time", v); }
    void on_horizontalSlider_release_valueChanged(int v) { log("release", v); }
    void on_horizontalSlider_Limiter_valueChanged(int v) { log("Limiter", v); }
    void on_horizontalSlider_ratio_valueChanged(int v) { log("ratio", v); }
    void on_horizontalSlider_Pan_valueChanged(int v) { log("Pan", v); }
    void on_horizontalSlider_Delay_L_valueChanged(int v) { log("Delay_L", v); }
    void on_horizontalSlider_Delay_R_valueChanged(int v) { log("Delay_R", v); }

private:
    // Writes the short name given by the slot, not the sender's, so setting LCut to 10 leaves
    // "LCut=10".
    void log(const char *what, int v) { calls << QStringLiteral("%1=%2").arg(QLatin1String(what)).arg(v); }
};

} // namespace

// QObject has to stay the first base class for moc. Qt Test runs the private slots in the order
// declared here, after initTestCase.
class TestMainOutputViewForm : public QObject, private formchecks::FormFixture<Ui_MainOutputView>
{
    Q_OBJECT
private slots:
    void initTestCase();
    void treeMatchesForm();
    void countsByClass_data();
    void countsByClass();
    void everyNameOnce();
    void pageProperties();
    void existingObjectNameKept();
    void sizes_data();
    void sizes();
    void sliders_data();
    void sliders();
    void bandColumns_data();
    void bandColumns();
    void layouts_data();
    void layouts();
    void fonts_data();
    void fonts();
    void styleSheets_data();
    void styleSheets();
    void texts_data();
    void texts();
    void cutTypeItems();
    void slotsConnectedByName();
    void stripScrollsSideways_data();
    void stripScrollsSideways();

private:
    // Returns a plain QObject, so a caller that needs a widget or layout casts the result and
    // checks it for null.
    QObject *named(const QString &name) const;
};

void TestMainOutputViewForm::initTestCase()
{
    // Has to come before the other tests, which read the page, ui and tree without checking that
    // they exist. Qt Test skips the rest of the class when initTestCase fails.
    buildForm();
}

QObject *TestMainOutputViewForm::named(const QString &name) const
{
    return formchecks::named(m_page.get(), name);
}

void TestMainOutputViewForm::treeMatchesForm()
{
    // The total of 188 is 57 nodes before the bands, 105 in them and 26 after, with the five
    // spacers included.
    FORM_CHECK(formchecks::compareTree(m_tree, expectedTree(m_ui, m_page.get()), 188, m_parentFaults));
}

void TestMainOutputViewForm::countsByClass_data()
{
    // The rows add up to the same 188. The fifteen bands explain much of it: QFrame's 24 is 15
    // band frames, six lines, frame, frame_EQ and frame_limiter; MSlider's 22 is 15 band sliders
    // plus pan, two cut and four compressor sliders.
    formchecks::countRows({
        {"QLabel", 38},      {"QVBoxLayout", 30}, {"QLineEdit", 30},   {"QFrame", 24},
        {"MSlider", 22},     {"QHBoxLayout", 15}, {"MDoubleSpinBox", 15}, {"QSpacerItem", 5},
        {"QToolButton", 3},  {"QSlider", 2},      {"MComboBox", 2},    {"QScrollArea", 1},
        {"QWidget", 1},
    });
}

void TestMainOutputViewForm::countsByClass()
{
    formchecks::checkCount(m_tree);
}

void TestMainOutputViewForm::everyNameOnce()
{
    QStringList names = formchecks::objectNames(m_tree, {QStringLiteral("MainOutputView")});
    // Spacers are layout items without an object name, so 188 nodes less 5 spacers plus the page
    // itself make 184.
    QCOMPARE(names.size(), 184);
    // removeDuplicates returns how many entries it took out, and it edits the list in place. A
    // result of 0 means the list passed on below is still complete.
    QCOMPARE(names.removeDuplicates(), 0);

    formchecks::checkNamesOnce(m_page.get(), names);
}

void TestMainOutputViewForm::pageProperties()
{
    QCOMPARE(m_page->objectName(), QStringLiteral("MainOutputView"));
    // The size is the one the form starts with. Minimum and maximum height are both 380, so the
    // page can grow in width but not in height.
    QCOMPARE(m_page->size(), QSize(868, 380));
    QCOMPARE(m_page->minimumSize(), QSize(769, 380));
    QCOMPARE(m_page->maximumSize(), QSize(QWIDGETSIZE_MAX, 380));
    QCOMPARE(m_page->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(m_page->styleSheet(), QString());
    // The scroll area must hold the contents widget as its own widget, not just as a child. Being
    // resizable lets the strip stretch when the viewport is wider than it needs.
    QCOMPARE(m_ui.scrollArea->widget(), m_ui.scrollAreaWidgetContents);
    QVERIFY(m_ui.scrollArea->widgetResizable());
    QCOMPARE(m_ui.frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(m_ui.frame->frameShadow(), QFrame::Raised);
    QCOMPARE(m_ui.frame_EQ->frameShape(), QFrame::NoFrame);
    QCOMPARE(m_ui.frame_limiter->frameShape(), QFrame::NoFrame);
    for (QFrame *line : {m_ui.line_3, m_ui.line_4, m_ui.line_5, m_ui.line_6, m_ui.line_7, m_ui.line_8})
        FORM_CHECK(formchecks::checkRule(line));
    for (QLabel *centred : {m_ui.label_title, m_ui.label_PAN, m_ui.label_T_DELAY_L, m_ui.label_Delay_L,
                            m_ui.label_T_DELAY_R, m_ui.label_Delay_R, m_ui.label_T_EQ, m_ui.label_T_COMP})
        QCOMPARE(centred->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(m_ui.label_LCut->alignment(), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    for (QComboBox *box : {static_cast<QComboBox *>(m_ui.comboBox_L), static_cast<QComboBox *>(m_ui.comboBox_H)})
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
    // No widget is hidden or disabled by the form, no tool tip set.
    for (QWidget *widget : m_page->findChildren<QWidget *>()) {
        // Qt's own inner widgets, such as a scroll area's viewport and scroll bar containers, have
        // names starting with qt_ or none at all. Some of them are hidden by design and would fail
        // the check below.
        if (widget->objectName().startsWith(QLatin1String("qt_")) || widget->objectName().isEmpty())
            continue;
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
        // isHidden() asks about the widget's own state, whereas isVisible() would also be false
        // because the parent has not been shown. Separate windows start hidden, hence the
        // exception for them.
        QVERIFY2(!widget->isHidden() || widget->isWindow(), qPrintable(widget->objectName()));
        QCOMPARE(widget->toolTip(), QString());
    }
}

// setupUi may give the page a name just when it has none. The children still get theirs, which the
// last spin box shows.
void TestMainOutputViewForm::existingObjectNameKept()
{
    QWidget page;
    page.setObjectName(QStringLiteral("ownName"));
    Ui_MainOutputView ui;
    ui.setupUi(&page);
    QCOMPARE(page.objectName(), QStringLiteral("ownName"));
    QCOMPARE(ui.doubleSpinBox_Q15->objectName(), QStringLiteral("doubleSpinBox_Q15"));
}

void TestMainOutputViewForm::sizes_data()
{
    // Rows made with row give the minimum size, then the maximum. QWIDGETSIZE_MAX is Qt's value
    // for a side without an upper limit, so the lines are 3 high and as wide as the layout makes
    // them.
    formchecks::sizeColumns();
    const int inf = QWIDGETSIZE_MAX;
    const auto row = &formchecks::sizeRow;
    const auto fixed = &formchecks::fixedSizeRow;
    for (int i = 3; i <= 8; ++i)
        row(bandName("line_%1", i), QSize(0, 3), QSize(inf, 3));
    fixed("label_title", 150, 30);
    row("frame", QSize(0, 36), QSize(inf, 36));
    fixed("toolButton_Phase", 60, 30);
    for (const char *label : {"label_PAN", "label_T_DELAY_L", "label_Delay_L", "label_T_DELAY_R", "label_Delay_R"})
        row(label, QSize(50, 15), QSize(2000, 15));
    for (const char *slider : {"horizontalSlider_Pan", "horizontalSlider_Delay_L", "horizontalSlider_Delay_R"})
        row(slider, QSize(150, 0), QSize(208, inf));
    // The area is 295 high and the strip inside at least 275, which leaves 20 pixels for the frame
    // and the horizontal scroll bar.
    row("scrollArea", QSize(0, 295), QSize(inf, 295));
    row("scrollAreaWidgetContents", QSize(0, 275), QSize(inf, inf));
    // Together with frame_limiter's 272 this fixes how wide the strip is, and stripScrollsSideways
    // depends on both numbers.
    fixed("frame_EQ", 1400, 275);
    fixed("label_T_EQ", 80, 30);
    fixed("toolButton_eq_sw", 50, 30);
    row("label_T_HPF", QSize(40, 0), QSize(40, 20));
    row("label_T_LPF", QSize(40, 0), QSize(40, 20));
    row("label_LCut", QSize(0, 0), QSize(inf, inf));
    row("label_HCut", QSize(0, 0), QSize(inf, inf));
    fixed("comboBox_L", 110, 20);
    fixed("comboBox_H", 110, 20);
    fixed("horizontalSlider_LCut", 225, 20);
    fixed("horizontalSlider_HCut", 225, 20);
    for (const char *caption : {"label_T_GAIN", "label_T_FREQ", "label_T_Q"})
        fixed(caption, 55, 20);
    fixed("frame_limiter", 272, 275);
    row("label_T_COMP", QSize(150, 30), QSize(300, 30));
    fixed("toolButton_comp_sw", 50, 30);
    for (const char *caption : {"label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_RATIO"})
        row(caption, QSize(80, 0), QSize(80, 20));
    for (const char *value : {"label_Start_time", "label_release", "label_Limiter", "label_ratio"})
        row(value, QSize(0, 20), QSize(inf, 20));
    for (const char *slider : {"horizontalSlider_Start_time", "horizontalSlider_release",
                               "horizontalSlider_Limiter", "horizontalSlider_ratio"})
        row(slider, QSize(250, 20), QSize(300, 20));
}

void TestMainOutputViewForm::sizes()
{
    formchecks::checkSize(m_page.get());
}

void TestMainOutputViewForm::sliders_data()
{
    formchecks::sliderColumns();
    const Qt::Orientation h = Qt::Horizontal, v = Qt::Vertical;
    // Fills in what the sliders have in common, a minimum of 0 and wheel focus. The numbers in a
    // row are then maximum, single step, page step and starting value.
    auto row = [](const QString &name, const char *cls, int max, int single, int page, int value, Qt::Orientation o) {
        formchecks::sliderRow(name, 0, max, single, page, value, o, Qt::WheelFocus, QLatin1String(cls));
    };
    row("horizontalSlider_Pan", "MSlider", 200, 1, 10, 50, h);
    row("horizontalSlider_Delay_L", "QSlider", 100, 1, 10, 50, h);
    row("horizontalSlider_Delay_R", "QSlider", 100, 1, 10, 50, h);
    row("horizontalSlider_LCut", "MSlider", 1000, 1, 10, 0, h);
    row("horizontalSlider_HCut", "MSlider", 1000, 1, 10, 0, h);
    for (int band = 1; band <= 15; ++band)
        row(bandName("horizontalSlider_DB%1", band), "MSlider", 240, 1, 10, 50, v);
    // The one slider with a single step of 0 and a page step of 1; the other rows have 1 and 10.
    row("horizontalSlider_Start_time", "MSlider", 127, 0, 1, 0, h);
    row("horizontalSlider_release", "MSlider", 127, 1, 10, 0, h);
    row("horizontalSlider_Limiter", "MSlider", 56, 1, 10, 0, h);
    row("horizontalSlider_ratio", "MSlider", 100, 1, 10, 0, h);
}

void TestMainOutputViewForm::sliders()
{
    FORM_CHECK(formchecks::checkSlider(m_page.get()));
    QFETCH(QString, name);
    // The lookup as QSlider serves MSlider rows too. The name comes from the same data row that
    // checkSlider has just used.
    QCOMPARE(int(formchecks::named<QSlider>(m_page.get(), name)->tickPosition()), int(QSlider::NoTicks));
}

void TestMainOutputViewForm::bandColumns_data()
{
    QTest::addColumn<int>("band");
    // A row carries the band number alone; the test derives the object names from it, so the
    // expected values are stated once for the fifteen columns.
    for (int band = 1; band <= 15; ++band)
        QTest::newRow(qPrintable(bandName("band %1", band))) << band;
}

void TestMainOutputViewForm::bandColumns()
{
    QFETCH(int, band);
    // Bands count from 1 and the table from 0. Band 15 reads entry 14 and so gets frame_16,
    // verticalLayout_28 and label_37.
    const BandNumbers &n = bandNumbers[band - 1];
    auto *frame = qobject_cast<QFrame *>(named(bandName("frame_%1", n.frame)));
    auto *layout = qobject_cast<QVBoxLayout *>(named(bandName("verticalLayout_%1", n.layout)));
    auto *number = qobject_cast<QLabel *>(named(bandName("label_%1", n.label)));
    auto *gain = qobject_cast<QLineEdit *>(named(bandName("lineEdit_EQ_DB%1", band)));
    auto *freq = qobject_cast<QLineEdit *>(named(bandName("lineEdit_EQ_Freq%1", band)));
    auto *q = qobject_cast<MDoubleSpinBox *>(named(bandName("doubleSpinBox_Q%1", band)));
    // qobject_cast gives null for a missing object as well as for one of another class. This line
    // has to stay ahead of the comparisons, which dereference the pointers.
    QVERIFY(frame && layout && number && gain && freq && q);
    QCOMPARE(frame->layout(), layout);
    // The 60 pixels less the layout's margins of 4 and the sheet's 1px border on both sides leave
    // 50, exactly the fixed width of the edit fields and the spin box.
    QCOMPARE(frame->minimumSize(), QSize(60, 260));
    QCOMPARE(frame->maximumSize(), QSize(60, 260));
    QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(frame->frameShadow(), QFrame::Raised);
    QCOMPARE(layout->contentsMargins(), QMargins(4, 4, 4, 4));
    QCOMPARE(number->minimumSize(), QSize(30, 20));
    QCOMPARE(number->maximumSize(), QSize(100, 20));
    QCOMPARE(number->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(number->text(), QString::number(band));
    for (QLineEdit *edit : {gain, freq}) {
        QCOMPARE(edit->minimumSize(), QSize(50, 20));
        QCOMPARE(edit->maximumSize(), QSize(50, 20));
        QCOMPARE(edit->alignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(edit->text(), QString());
    }
    QCOMPARE(gain->maxLength(), 5);
    // 32767 is QLineEdit's default, so the form limits the length of the gain text to 5 characters
    // but leaves the frequency text alone.
    QCOMPARE(freq->maxLength(), 32767);
    QCOMPARE(q->minimumSize(), QSize(50, 0));
    QCOMPARE(q->maximumSize(), QSize(50, QWIDGETSIZE_MAX));
    QCOMPARE(q->sizeIncrement(), QSize(0, 0));
    QCOMPARE(q->baseSize(), QSize(0, 0));
    QCOMPARE(q->styleSheet(), QString());
    QCOMPARE(q->decimals(), 1);
    // QCOMPARE compares doubles with a relative tolerance, so 0.3 and 0.1 need no exact binary
    // match. The starting value checked below equals the minimum.
    QCOMPARE(q->minimum(), 0.3);
    QCOMPARE(q->maximum(), 15.0);
    QCOMPARE(q->singleStep(), 0.1);
    QCOMPARE(q->value(), 0.3);
    QCOMPARE(q->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(gain->validator(), nullptr);
}

void TestMainOutputViewForm::layouts_data()
{
    formchecks::layoutColumns();
    const QMargins none(0, 0, 0, 0);
    const auto row = &formchecks::layoutRow;
    // Rows hold the spacing and then the margins as left, top, right, bottom; here the bottom
    // margin is 2 and the other three are 5. The band layouts are left out because bandColumns
    // checks their margins.
    row("verticalLayout_3", 2, QMargins(5, 5, 5, 2));
    row("verticalLayout", 10, none);
    row("verticalLayout_2", 10, none);
    row("horizontalLayout_2", 20, QMargins(10, 0, 10, 0));
    for (const char *name : {"verticalLayout_29", "horizontalLayout_27", "verticalLayout_30",
                             "horizontalLayout_28", "verticalLayout_31", "horizontalLayout_29",
                             "horizontalLayout_21", "horizontalLayout_22", "horizontalLayout_13",
                             "horizontalLayout_14", "horizontalLayout_15", "horizontalLayout_16"})
        row(name, 0, none);
    row("horizontalLayout_24", 2, QMargins(2, 2, 2, 2));
    row("horizontalLayout_5", 10, QMargins(5, 5, 5, 5));
    row("verticalLayout_16", 1, none);
    row("verticalLayout_17", 1, none);
    row("verticalLayout_12", 6, QMargins(0, 0, 0, 5));
    row("verticalLayout_23", -1, QMargins(5, 5, 5, 5));
    for (const char *name : {"verticalLayout_19", "verticalLayout_20", "verticalLayout_21", "verticalLayout_22"})
        row(name, 1, none);
}

void TestMainOutputViewForm::layouts()
{
    formchecks::checkLayout(m_page.get());
}

void TestMainOutputViewForm::fonts_data()
{
    formchecks::fontColumns();
    // The family name must match character for character, so the compiler has to read this source
    // as UTF-8.
    const QString heading = QStringLiteral("方正兰亭黑简体");
    QTest::newRow("label_title") << "label_title" << heading << 12 << 75;
    QTest::newRow("label_T_EQ") << "label_T_EQ" << QString() << 11 << 75;
    QTest::newRow("label_T_COMP") << "label_T_COMP" << heading << 11 << 75;
    // The weight is cast to int because Qt Test matches the type of a value against its column,
    // and an enum would not fit the int column that the other rows fill.
    QTest::newRow("comboBox_L") << "comboBox_L" << QString() << 10 << int(QFont::Normal);
    QTest::newRow("comboBox_H") << "comboBox_H" << QString() << 10 << int(QFont::Normal);
}

void TestMainOutputViewForm::fonts()
{
    formchecks::checkFont(m_page.get());
}

void TestMainOutputViewForm::styleSheets_data()
{
    formchecks::sheetColumns();
    const auto row = &formchecks::sheetRow;
    for (int i = 3; i <= 8; ++i)
        row(bandName("line_%1", i), QStringLiteral("color: rgb(0, 0, 0);"));
    // The sheets are compared exactly, so a tab, a trailing space or a blank line in these strings
    // counts as much as a colour.
    row("label_title", QStringLiteral("QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}"));
    row("toolButton_Phase", switchSheet("6px"));
    row("toolButton_eq_sw", switchSheet("6px"));
    row("toolButton_comp_sw", switchSheet("3px"));
    for (const char *label : {"label_PAN", "label_T_DELAY_L", "label_Delay_L", "label_T_DELAY_R", "label_Delay_R"})
        row(label, QStringLiteral("QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n}\n"));
    row("horizontalSlider_Pan",
        QStringLiteral("QSlider::groove:horizontal {\n        height:5px;\n\t\t\n\tbackground-color: rgb(255, 255, 255,0);\n}\n\n"
                       "QSlider::handle:horizontal\n{\n        height:13px;\n        width:15px;\n\t\tmargin:-5px 0px;\n"
                       "\tborder-image: url(:/new/prefix1/image/button2.png);\n }\n\n QSlider::add-page:horizontal {\n"
                       "    margin-left:11px; \n\tbackground-color: rgb(100, 100,100);\n \tborder-radius:2px;\n }\n\n"
                       " QSlider::sub-page:horizontal {\n      margin-right:12px; \n\t\tbackground-color: rgb(100, 100,100);\n"
                       "     border-radius:2px;\n } \n"));
    for (const char *slider : {"horizontalSlider_Delay_L", "horizontalSlider_Delay_R", "horizontalSlider_LCut",
                               "horizontalSlider_HCut"})
        row(slider, hSlider);
    row("scrollArea", QStringLiteral("QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n"));
    row("scrollAreaWidgetContents",
        QStringLiteral("QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}"));
    // The #frame_EQ selector confines the border and background to this one frame. A bare QFrame
    // rule would also reach the band frames and the labels, since QLabel derives from QFrame.
    row("frame_EQ", QStringLiteral("QFrame#frame_EQ{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                                   "\tborder:1px solid rgb(100,100,100);\n}"));
    // The slider rules are appended to the frame's own rule and pass down to the four compressor
    // sliders, whose own sheets are empty. The delay and cut sliders carry the same text
    // themselves.
    row("frame_limiter", QStringLiteral("QFrame#frame_limiter{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                                        "\tborder:1px solid rgb(100,100,100);\n}\n\n") + hSlider);
    row("label_T_COMP", QStringLiteral("QLabel{\n\tborder:0px;\n}"));
    // Here the QFrame rule is unrestricted, so it also matches the band's number label. The QLabel
    // rule after it takes the label's border away again; with the two swapped, the label would be
    // boxed.
    const QString frameSheet = QStringLiteral(
        "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\nQLabel\n{\n\tborder:0px ;\n}");
    const QString bandSlider = QStringLiteral(
        "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
        "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n"
        "    width:10px;\n\tmargin: -15 -7px;\n\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png);\n }");
    for (int band = 1; band <= 15; ++band) {
        row(bandName("frame_%1", bandNumbers[band - 1].frame), frameSheet);
        row(bandName("horizontalSlider_DB%1", band), bandSlider);
    }
    // Sheet-less widgets: the compressor sliders draw through their frame's sheet.
    for (const char *plain : {"MainOutputView", "frame", "label_T_EQ", "label_LCut", "comboBox_L", "label_T_GAIN",
                              "label_18", "lineEdit_EQ_DB1", "lineEdit_EQ_Freq15", "label_T_ATTACK",
                              "label_Start_time", "horizontalSlider_Start_time", "horizontalSlider_ratio"})
        row(plain, QString());
}

void TestMainOutputViewForm::styleSheets()
{
    formchecks::checkSheet(m_page.get(), formchecks::Sheet::Exact);
}

void TestMainOutputViewForm::texts_data()
{
    formchecks::textColumns();
    const auto row = &formchecks::textRow;
    // These are the texts as set by the form, before any page code changes them. The band number
    // labels are missing here because bandColumns checks them.
    row("label_title", "主输出通道");
    row("toolButton_Phase", "正相");
    row("label_PAN", "L");
    row("label_T_DELAY_L", "延时左：");
    row("label_Delay_L", "L");
    row("label_T_DELAY_R", "延时右：");
    row("label_Delay_R", "R");
    row("label_T_EQ", "均衡器");
    row("toolButton_eq_sw", "开");
    row("label_T_HPF", "高通：");
    row("label_LCut", "100Hz");
    row("label_T_LPF", "低通：");
    row("label_HCut", "100Hz");
    row("label_T_GAIN", "增益(dB)：");
    row("label_T_FREQ", "频率(Hz)：");
    row("label_T_Q", "Q值：");
    row("label_T_COMP", "压限器");
    row("toolButton_comp_sw", "开");
    row("label_T_ATTACK", "启动时间：");
    row("label_Start_time", "100Hz");
    row("label_T_RELEASE", "释放时间：");
    row("label_release", "100Hz");
    row("label_T_LIMIT", "阀值：");
    row("label_Limiter", "100Hz");
    row("label_T_RATIO", "比率：");
    row("label_ratio", "100Hz");
}

void TestMainOutputViewForm::texts()
{
    formchecks::checkText(m_page.get());
}

void TestMainOutputViewForm::cutTypeItems()
{
    for (QComboBox *box : {static_cast<QComboBox *>(m_ui.comboBox_L), static_cast<QComboBox *>(m_ui.comboBox_H)}) {
        // Both boxes must offer the same entries in the same order. slotsConnectedByName picks
        // indexes 3 and 6, so the list needs at least seven entries.
        QCOMPARE(formchecks::itemsOf(box), formchecks::cutTypes());
        QCOMPARE(box->currentIndex(), 0);
    }
}

void TestMainOutputViewForm::slotsConnectedByName()
{
    SlotProbe probe;
    Ui_MainOutputView ui;
    ui.setupUi(&probe);
    // The build gives the pan slider a value of 50, for instance, which would be logged if the
    // slots were connected before the values are set.
    QCOMPARE(probe.calls, QStringList()); // nothing the build sets reaches a slot

    // Each value differs from the control's starting value, since setting an unchanged one emits
    // nothing, and lies inside its range; the limiter's 14, for example, is below its maximum of
    // 56. The values also differ from one another, so a crossed connection shows up in the log.
    ui.comboBox_L->setCurrentIndex(3);
    ui.comboBox_H->setCurrentIndex(6);
    ui.horizontalSlider_LCut->setValue(10);
    ui.horizontalSlider_HCut->setValue(11);
    ui.horizontalSlider_Start_time->setValue(12);
    ui.horizontalSlider_release->setValue(13);
    ui.horizontalSlider_Limiter->setValue(14);
    ui.horizontalSlider_ratio->setValue(15);
    ui.horizontalSlider_Pan->setValue(16);
    ui.horizontalSlider_Delay_L->setValue(17);
    ui.horizontalSlider_Delay_R->setValue(18);
    // Direct connections run the slot before the setter returns, so the log follows the order of
    // the calls above. Comparing the whole list also catches a slot that was called twice.
    QCOMPARE(probe.calls, QStringList({"comboBox_L=3", "comboBox_H=6", "LCut=10", "HCut=11", "Start_time=12",
                                       "release=13", "Limiter=14", "ratio=15", "Pan=16", "Delay_L=17",
                                       "Delay_R=18"}));
}

void TestMainOutputViewForm::stripScrollsSideways_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<bool>("scrolls");
    // The strip needs 1400 + 272 for the frames, 2 for the spacing and 4 for the margins, 1678 in
    // all. A page of 868 leaves at most 858 after its side margins and must scroll; 1800 leaves up
    // to 1790 and need not. The 600 is below the minimum and gets raised to 769.
    QTest::newRow("minimum width") << 600 << true;
    QTest::newRow("default width") << 868 << true;
    QTest::newRow("wide page") << 1800 << false;
}

void TestMainOutputViewForm::stripScrollsSideways()
{
    QFETCH(int, pageWidth);
    QFETCH(bool, scrolls);
    QWidget page;
    Ui_MainOutputView ui;
    ui.setupUi(&page);
    // Asks for a height of 900 on purpose; the fixed height cuts it to 380, which is checked
    // below.
    page.resize(pageWidth, 900);
    page.show();
    // Layouts hand out their final geometry when the page is shown, so the sizes and positions
    // below mean nothing before this point.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.height(), 380);
    QVERIFY(page.width() >= 769);
    QCOMPARE(ui.scrollArea->height(), 295);
    // A scroll bar's maximum is the part of the contents that does not fit in the viewport, so it
    // is 0 when the whole strip is in view.
    QCOMPARE(ui.scrollArea->horizontalScrollBar()->maximum() > 0, scrolls);
    QCOMPARE(ui.frame_EQ->width(), 1400);
    QCOMPARE(ui.frame_limiter->width(), 272);
    QCOMPARE(ui.frame_16->size(), QSize(60, 260));
    // Band 1 stands leftmost, right of the row captions.
    QVERIFY(ui.frame_2->x() > ui.label_T_GAIN->x());
    QVERIFY(ui.frame_3->x() > ui.frame_2->x());
}

// The moc output has to be included in this source, after both classes, because SlotProbe and the
// test class are declared here and not in a header.
K47M_TEST_MAIN(TestMainOutputViewForm)
#include "tst_mainoutputview_form.moc"

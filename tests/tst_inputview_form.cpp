/*
 * Checks that setupUi() of Ui_InputView builds the expected input page: object tree, sizes,
 * ranges, margins, fonts, style sheets, texts and slot connections. initTestCase() builds one form
 * through the fixture, and most tests read it through the shared members m_page, m_ui and m_tree.
 * The expected values stand in the _data functions as rows, and the formchecks helpers compare the
 * current row with the widget it names. Tests that rename, resize or operate the page set up a
 * form of their own, so the shared one keeps its freshly built state for the tests after them.
 */
#include "pages/input/mono/Ui_InputView.h"
#include "support/FormChecks.h"
#include "support/FormTree.h"
#include "support/TestMain.h"

#include <QImage>
#include <QLayout>
#include <QMap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The widget tree of the input page form, checked against the list of the
// page's objects: class, name, nesting and creation order of every object.

namespace {

using formtree::Node;

// Both shorthands take the form from a variable called ui, so they work only inside a function
// that has one. They are undefined again right after the table, which keeps such short names out
// of the rest of the code.
#define W(depth, Class, name) FORM_WIDGET(ui, depth, Class, name)
// A spacer is a layout item and not a QObject, so it has no object name to look up. It is given by
// its member in the form, its direction and its width and height instead.
#define S(depth, member, dir, w, h) FORM_SPACER(ui, depth, member, dir, w, h)

// Depth 0 is the page's layout; a widget's own layout is one deeper than the
// widget, a nested layout one deeper than the layout holding it.
QVector<Node> expectedTree(const Ui_InputView &ui)
{
    // The list runs depth first: an entry belongs to the nearest entry above it that is one level
    // shallower. For example, verticalLayout (6) holds horizontalLayout (7), whose two labels
    // stand at 8, and horizontalSlider_Gain, back at 7, belongs to verticalLayout again. Moving an
    // object in the form therefore means moving its whole run of lines and changing their depths.
    // An added or removed object also changes the totals in treeMatchesForm(),
    // countsByClass_data() and everyNameOnce().
    return {
        W(0, QVBoxLayout, verticalLayout_25),
        W(1, QHBoxLayout, horizontalLayout_8),
        W(2, QVBoxLayout, verticalLayout_12),
        W(3, QFrame, line_3), W(3, QFrame, line_4), W(3, QFrame, line_5),
        W(2, QLabel, label_title),
        W(2, QVBoxLayout, verticalLayout_24),
        W(3, QFrame, line_6), W(3, QFrame, line_7), W(3, QFrame, line_8),
        W(1, QFrame, frame),
        W(2, QGridLayout, gridLayout),
        W(3, QToolButton, toolButton_Copy),
        W(3, QToolButton, toolButton_48V),
        S(3, spacer_toolBar, "h", 100, 20),
        W(3, QFrame, frame_2),
        W(4, QHBoxLayout, horizontalLayout_10),
        W(5, QToolButton, toolButton_to_L), W(5, QToolButton, toolButton_to_R),
        W(5, QToolButton, toolButton_to_SUB1), W(5, QToolButton, toolButton_to_SUB2),
        W(5, QToolButton, toolButton_to_SUB3), W(5, QToolButton, toolButton_to_SUB4),
        W(5, QToolButton, toolButton_to_SUB5), W(5, QToolButton, toolButton_to_SUB6),
        W(5, QToolButton, toolButton_to_SUB7), W(5, QToolButton, toolButton_to_SUB8),
        W(1, QScrollArea, scrollArea),
        W(2, QWidget, scrollAreaWidgetContents),
        W(3, QHBoxLayout, horizontalLayout_24),
        // Channel panel.
        W(4, QFrame, frame_CH),
        W(5, QVBoxLayout, verticalLayout_3),
        S(6, spacer_CH, "v", 20, 74),
        W(6, QVBoxLayout, verticalLayout),
        W(7, QHBoxLayout, horizontalLayout),
        W(8, QLabel, label_T_GAIN_2), W(8, QLabel, label_Gain),
        W(7, MSlider, horizontalSlider_Gain),
        W(6, QVBoxLayout, verticalLayout_5),
        W(7, QHBoxLayout, horizontalLayout_9),
        W(8, QLabel, label_T_Delay), W(8, QLabel, label_Delay),
        W(7, MSlider, horizontalSlider_Delay),
        W(6, QVBoxLayout, verticalLayout_11),
        W(7, QHBoxLayout, horizontalLayout_27),
        W(8, QLabel, label_PAN),
        W(7, MSlider, horizontalSlider_Pan),
        // Equaliser panel.
        W(4, QFrame, frame_EQ),
        W(5, QHBoxLayout, horizontalLayout_28),
        W(6, QVBoxLayout, verticalLayout_18),
        W(7, QHBoxLayout, horizontalLayout_3),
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
        S(6, spacer_EQ_middle, "h", 100, 20),
        W(6, QHBoxLayout, horizontalLayout_23),
        W(7, QVBoxLayout, verticalLayout_14),
        S(8, spacer_EQ_captions, "v", 20, 40),
        W(8, QLabel, label_T_GAIN), W(8, QLabel, label_T_FREQ), W(8, QLabel, label_T_Q),
        W(7, QFrame, frame_EQ1),
        W(8, QHBoxLayout, horizontalLayout_17),
        W(9, QVBoxLayout, verticalLayout_7),
        W(10, QLabel, label_18),
        S(10, spacer_EQ1_top, "v", 50, 13),
        W(10, QHBoxLayout, horizontalLayout_7),
        S(11, spacer_pass1_left, "h", 18, 20), W(11, QToolButton, toolButton_pass1),
        S(11, spacer_pass1_right, "h", 18, 20),
        W(10, QHBoxLayout, horizontalLayout_4),
        S(11, spacer_ls1_left, "h", 18, 20), W(11, QToolButton, toolButton_ls1),
        S(11, spacer_ls1_right, "h", 18, 20),
        W(10, QLineEdit, lineEdit_EQ_DB1), W(10, QLineEdit, lineEdit_EQ_Freq1),
        W(10, MDoubleSpinBox, doubleSpinBox_Q1),
        W(9, MSlider, horizontalSlider_DB1),
        W(7, QFrame, frame_EQ2),
        W(8, QHBoxLayout, horizontalLayout_5),
        W(9, QVBoxLayout, verticalLayout_8),
        W(10, QLabel, label_19),
        S(10, spacer_EQ2_top, "v", 50, 13),
        W(10, QLineEdit, lineEdit_EQ_DB2), W(10, QLineEdit, lineEdit_EQ_Freq2),
        W(10, MDoubleSpinBox, doubleSpinBox_Q2),
        W(9, MSlider, horizontalSlider_DB2),
        W(7, QFrame, frame_EQ3),
        W(8, QHBoxLayout, horizontalLayout_6),
        W(9, QVBoxLayout, verticalLayout_9),
        W(10, QLabel, label_20),
        S(10, spacer_EQ3_top, "v", 50, 13),
        W(10, QLineEdit, lineEdit_EQ_DB3), W(10, QLineEdit, lineEdit_EQ_Freq3),
        W(10, MDoubleSpinBox, doubleSpinBox_Q3),
        W(9, MSlider, horizontalSlider_DB3),
        W(7, QFrame, frame_EQ5),
        W(8, QHBoxLayout, horizontalLayout_34),
        W(9, QVBoxLayout, verticalLayout_13),
        W(10, QLabel, label_26),
        S(10, spacer_EQ5_top, "v", 50, 13),
        W(10, QHBoxLayout, horizontalLayout_35),
        S(11, spacer_pass5_left, "h", 18, 20), W(11, QToolButton, toolButton_pass5),
        S(11, spacer_pass5_right, "h", 18, 20),
        W(10, QHBoxLayout, horizontalLayout_36),
        S(11, spacer_ls5_left, "h", 18, 20), W(11, QToolButton, toolButton_ls5),
        S(11, spacer_ls5_right, "h", 18, 20),
        W(10, QLineEdit, lineEdit_EQ_DB4), W(10, QLineEdit, lineEdit_EQ_Freq4),
        W(10, MDoubleSpinBox, doubleSpinBox_Q4),
        W(9, MSlider, horizontalSlider_DB4),
        // Send panel.
        W(4, QFrame, frame_send),
        W(5, QVBoxLayout, verticalLayout_4),
        W(6, QLabel, label_T_SEND),
        S(6, spacer_send_head, "v", 20, 54),
        W(6, QHBoxLayout, horizontalLayout_2),
        W(7, QVBoxLayout, verticalLayout_36),
        W(8, QVBoxLayout, verticalLayout_37),
        W(9, QHBoxLayout, horizontalLayout_39),
        W(10, QLabel, label_T_Fx1), W(10, QLabel, label_EFF_VOL_SEND),
        W(9, MSlider, horizontalSlider_EFF1_VOL_SEND),
        W(8, QVBoxLayout, verticalLayout_38),
        W(9, QHBoxLayout, horizontalLayout_40),
        W(10, QLabel, label_T_Fx2), W(10, QLabel, label_EFF2_VOL_SEND),
        W(9, MSlider, horizontalSlider_EFF2_VOL_SEND),
        W(8, QVBoxLayout, verticalLayout_46),
        W(9, QHBoxLayout, horizontalLayout_47),
        W(10, QLabel, label_T_Fx3), W(10, QLabel, label_EFF3_VOL_SEND),
        W(9, MSlider, horizontalSlider_EFF3_VOL_SEND),
        W(8, QVBoxLayout, verticalLayout_47),
        W(9, QHBoxLayout, horizontalLayout_48),
        W(10, QLabel, label_T_Fx4), W(10, QLabel, label_EFF4_VOL_SEND),
        W(9, MSlider, horizontalSlider_EFF4_VOL_SEND),
        W(7, QVBoxLayout, verticalLayout_2),
        S(8, spacer_aux_top, "v", 20, 40),
        W(8, QVBoxLayout, verticalLayout_39),
        W(9, QHBoxLayout, horizontalLayout_41),
        W(10, QLabel, label_T_AUX1), W(10, QLabel, label_AUX1_VOL),
        W(10, QToolButton, toolButton_auxiliary_Fader1),
        W(9, MSlider, horizontalSlider_AUX1_VOL_SEND),
        W(8, QVBoxLayout, verticalLayout_40),
        W(9, QHBoxLayout, horizontalLayout_42),
        W(10, QLabel, label_T_AUX2), W(10, QLabel, label_AUX2_VOL),
        W(10, QToolButton, toolButton_auxiliary_Fader2),
        W(9, MSlider, horizontalSlider_AUX2_VOL_SEND),
        // Gate panel.
        W(4, QFrame, frame_Gate),
        W(5, QVBoxLayout, verticalLayout_26),
        W(6, QHBoxLayout, horizontalLayout_29),
        W(7, QLabel, label_T_GATE), W(7, QToolButton, toolButton_gate_sw),
        S(6, spacer_gate_head, "v", 20, 54),
        W(6, QVBoxLayout, verticalLayout_27),
        W(7, QHBoxLayout, horizontalLayout_30),
        W(8, QLabel, label_T_ATTACK), W(8, QLabel, label_Start_time_Gate),
        W(7, MSlider, horizontalSlider_Start_time_Gate),
        W(6, QVBoxLayout, verticalLayout_28),
        W(7, QHBoxLayout, horizontalLayout_31),
        W(8, QLabel, label_T_RELEASE), W(8, QLabel, label_release_Gate),
        W(7, MSlider, horizontalSlider_release_Gate),
        W(6, QVBoxLayout, verticalLayout_29),
        W(7, QHBoxLayout, horizontalLayout_32),
        W(8, QLabel, label_T_LIMIT), W(8, QLabel, label_Limiter_Gate),
        W(7, MSlider, horizontalSlider_Limiter_Gate),
        W(6, QVBoxLayout, verticalLayout_30),
        W(7, QHBoxLayout, horizontalLayout_33),
        W(8, QLabel, label_T_HOLD), W(8, QLabel, label_Hold),
        W(7, MSlider, horizontalSlider_Hold),
        // Compressor panel.
        W(4, QFrame, frame_limiter),
        W(5, QVBoxLayout, verticalLayout_23),
        W(6, QHBoxLayout, horizontalLayout_26),
        W(7, QLabel, label_T_COMP), W(7, QToolButton, toolButton_comp_sw),
        S(6, spacer_comp_head, "v", 20, 54),
        W(6, QVBoxLayout, verticalLayout_19),
        W(7, QHBoxLayout, horizontalLayout_13),
        W(8, QLabel, label_T_ATTACK_2), W(8, QLabel, label_Start_time_Comp),
        W(7, MSlider, horizontalSlider_Start_time),
        W(6, QVBoxLayout, verticalLayout_20),
        W(7, QHBoxLayout, horizontalLayout_14),
        W(8, QLabel, label_T_RELEASE_2), W(8, QLabel, label_release_Comp),
        W(7, MSlider, horizontalSlider_release),
        W(6, QVBoxLayout, verticalLayout_21),
        W(7, QHBoxLayout, horizontalLayout_15),
        W(8, QLabel, label_T_LIMIT_2), W(8, QLabel, label_Limiter_Comp),
        W(7, MSlider, horizontalSlider_Limiter),
        W(6, QVBoxLayout, verticalLayout_22),
        W(7, QHBoxLayout, horizontalLayout_16),
        W(8, QLabel, label_T_RATIO), W(8, QLabel, label_ratio_Comp),
        W(7, MSlider, horizontalSlider_ratio),
    };
}
#undef W
#undef S

// Expected both as the whole sheet of the Gain, Delay, LCut and HCut sliders and as the tail of
// the send, gate and compressor panel sheets, so a change here touches all of those rows. The
// numbers belong together: the handle is 30 px wide and its -15 px side margin lets it reach half
// its width past the groove, while the 15 px groove margin leaves the room for that.
const QString horizontalSliderRules = QStringLiteral(
    "QSlider::groove:horizontal { height: 4px; background: rgb(0,0,0); border-radius:2px; "
    "margin: 0 15px; } QSlider::handle:horizontal { height:10px; width:30px; margin: -7 -15px; "
    "border-image: url(:/new/prefix1/image/RUVAD_Fader_H.png); }");

// Builds the expected sheet of a channel strip panel from its object name. Five rows of
// styleSheets_data() use it, three of them with the slider rules added behind it.
QString panelSheet(const QString &frame)
{
    // The #name selector ties the rule to this one frame. A plain QFrame rule would also reach the
    // QLabels inside the panel, because QLabel derives from QFrame, and would draw a border around
    // each. With "frame_CH" the text begins "QFrame#frame_CH{ border-radius:6px;".
    return QStringLiteral("QFrame#%1{ border-radius:6px; background-color: rgb(60, 60,60); "
                          "border:1px solid rgb(100,100,100); }").arg(frame);
}

// Differs from switchButton in the border radius alone, 3px against 6px. The gate and compressor
// switches are expected with this sheet, while the equaliser switch toolButton_eq_sw has the other
// one.
const QString greenButton = QStringLiteral(
    "QToolButton { border-radius: 3px; border: 1px solid gray; background-color: rgb(120, 239, 118); } "
    "QToolButton:hover { background-color: rgb(125, 248, 123); } "
    "QToolButton:pressed { background-color: rgb(230, 230, 230,0); }");
// Covers the 48V button, the equaliser switch and the routing buttons, of which styleSheets_data()
// samples the first and the last, toolButton_to_L and toolButton_to_SUB8.
const QString switchButton = QStringLiteral(
    "QToolButton { border-radius: 6px; border: 1px solid gray; background-color: rgb(120, 239, 118); } "
    "QToolButton:hover { background-color: rgb(125, 248, 123); } "
    "QToolButton:pressed { background-color: rgb(230, 230, 230,0); }");

// A page with the slots of the real page that the form must connect by
// name, and only those: the page base's four cut-filter slots.
class SlotProbe : public QWidget
{
    Q_OBJECT
public:
    // One entry for each slot call, in the order of the calls, so a single list comparison checks
    // which slots ran, with what value and in what order.
    QStringList calls;

public slots:
    // Connecting by name depends on the exact pattern on_<object name>_<signal> and on matching
    // parameter types. Renaming the slot or the widget, or changing int to another type, breaks
    // the link without a compile error; it shows only at run time, in slotsConnectedByName().
    void on_comboBox_L_currentIndexChanged(int v) { log("comboBox_L", v); }
    void on_comboBox_H_currentIndexChanged(int v) { log("comboBox_H", v); }
    void on_horizontalSlider_LCut_valueChanged(int v) { log("LCut", v); }
    void on_horizontalSlider_HCut_valueChanged(int v) { log("HCut", v); }

private:
    // Joins the label and the value, so log("LCut", 7) appends "LCut=7". The label is a short form
    // chosen here and need not be the object name.
    void log(const char *what, int v) { calls << QStringLiteral("%1=%2").arg(QLatin1String(what)).arg(v); }
};

} // namespace

// QObject has to stay the first base class, because moc requires it. Qt Test calls the private
// slots in the order of their declaration, and a slot whose name ends in _data runs before its
// namesake to fill the table that the namesake is then run on, once for each row.
class TestInputViewForm : public QObject, private formchecks::FormFixture<Ui_InputView>
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once, before the other tests, whatever its place in the list. The
    // tests that use m_page, m_ui or m_tree depend on it.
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
    void bandEntries_data();
    void bandEntries();
    void cutTypeBoxes_data();
    void cutTypeBoxes();
    void layouts_data();
    void layouts();
    void fonts_data();
    void fonts();
    void oneLineStyleSheets_data();
    void oneLineStyleSheets();
    void styleSheets_data();
    void styleSheets();
    void texts_data();
    void texts();
    void slotsConnectedByName();
    void panelRowScrolls_data();
    void panelRowScrolls();
    void handleImagesCompiledIn_data();
    void handleImagesCompiledIn();
};

void TestInputViewForm::initTestCase()
{
    // Fills the fixture's members for the whole run. The form is not rebuilt between tests, so a
    // test that changes m_page would pass its changes on to those after it.
    buildForm();
}

void TestInputViewForm::treeMatchesForm()
{
    // 218 is the number of entries in expectedTree(), spacers included, and equals the sum of the
    // rows in countsByClass_data(). Stating it separately catches a line dropped from the list by
    // mistake, which a comparison of two equally short trees would let through.
    FORM_CHECK(formchecks::compareTree(m_tree, expectedTree(m_ui), 218, m_parentFaults));
}

// The same objects as in expectedTree(), added up by class: 34 + 36 + 1 + 21 + 17 + 1 + 1 + 49 +
// 21 + 8 + 23 + 2 + 4 = 218. The rows must keep matching that total whenever the tree changes.
void TestInputViewForm::countsByClass_data()
{
    formchecks::countRows({
        {"QVBoxLayout", 34}, {"QHBoxLayout", 36}, {"QGridLayout", 1},  {"QSpacerItem", 21},
        {"QFrame", 17},      {"QWidget", 1},      {"QScrollArea", 1},  {"QLabel", 49},
        {"QToolButton", 21}, {"QLineEdit", 8},    {"MSlider", 23},     {"MComboBox", 2},
        {"MDoubleSpinBox", 4},
    });
}

void TestInputViewForm::countsByClass()
{
    // The helper is given the tree alone; the class and its expected number come from the current
    // data row.
    formchecks::checkCount(m_tree);
}

void TestInputViewForm::everyNameOnce()
{
    // The page itself is not an entry of expectedTree(), so its name is handed over separately.
    QStringList names = formchecks::objectNames(expectedTree(m_ui), {QStringLiteral("InputView")});
    // 218 entries less the 21 spacers, which have no object name, plus the page gives 198.
    QCOMPARE(names.size(), 198);
    // removeDuplicates() returns how many entries it took out, so 0 means that the names differ
    // from one another. The list is then unchanged and goes on complete to the check against the
    // real page.
    QCOMPARE(names.removeDuplicates(), 0);
    formchecks::checkNamesOnce(m_page.get(), names);
}

// Covers properties that occur once or have no table of their own: those of the page, the scroll
// area and its contents, a sample of frame shapes and one grid position.
void TestInputViewForm::pageProperties()
{
    QCOMPARE(m_page->objectName(), QStringLiteral("InputView"));
    QCOMPARE(m_page->size(), QSize(879, 380));
    QCOMPARE(m_page->minimumSize(), QSize(690, 380));
    // Minimum and maximum height are both 380, so the page can grow in width but not in height.
    // panelRowScrolls() relies on this when it asks for a height of 900.
    QCOMPARE(m_page->maximumSize(), QSize(QWIDGETSIZE_MAX, 380));
    QCOMPARE(m_page->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(m_ui.scrollArea->widget(), m_ui.scrollAreaWidgetContents);
    // Lets the scroll area stretch its contents widget with the viewport. Without it frame_send
    // could not widen on a wide page, as the last row of panelRowScrolls_data() expects.
    QVERIFY(m_ui.scrollArea->widgetResizable());
    QCOMPARE(m_ui.scrollArea->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(m_ui.scrollAreaWidgetContents->minimumSize(), QSize(0, 275));
    QCOMPARE(m_ui.scrollArea->frameShape(), QFrame::StyledPanel);
    QCOMPARE(m_ui.scrollArea->frameShadow(), QFrame::Sunken);
    QCOMPARE(m_ui.frame->frameShadow(), QFrame::Raised);
    QCOMPARE(m_ui.frame_CH->frameShape(), QFrame::NoFrame);
    QCOMPARE(m_ui.frame_EQ5->frameShape(), QFrame::StyledPanel);
    FORM_CHECK(formchecks::checkRule(m_ui.line_8));
    // Grid cells of the tool bar, left to right.
    int row, column, rowSpan, columnSpan;
    // getItemPosition() takes an item index and not a widget, hence the indexOf() call. The
    // expected cell is row 0, column 3 with no spanning, which agrees with the tree, where two
    // buttons and a spacer come before frame_2 in gridLayout.
    m_ui.gridLayout->getItemPosition(m_ui.gridLayout->indexOf(m_ui.frame_2), &row, &column,
                                     &rowSpan, &columnSpan);
    QCOMPARE(QVector<int>({row, column, rowSpan, columnSpan}), QVector<int>({0, 3, 1, 1}));
}

// setupUi() names the page "InputView" only when it has no name yet, whereas child widgets are
// named in either case. Both halves are checked here.
void TestInputViewForm::existingObjectNameKept()
{
    QWidget page;
    // Has to come before setupUi(), since the name already present at that moment is what the test
    // is about.
    page.setObjectName(QStringLiteral("ownName"));
    Ui_InputView ui;
    ui.setupUi(&page);
    QCOMPARE(page.objectName(), QStringLiteral("ownName"));
    QCOMPARE(ui.horizontalSlider_DB1->objectName(), QStringLiteral("horizontalSlider_DB1"));
}

void TestInputViewForm::sizes_data()
{
    formchecks::sizeColumns();
    // QWIDGETSIZE_MAX is the maximum a QWidget has by default. A row with a minimum of 0 by 0 and
    // a maximum of inf by inf, such as label_T_FREQ, therefore expects a widget that the form
    // leaves unlimited.
    const int inf = QWIDGETSIZE_MAX;
    const auto row = &formchecks::sizeRow;
    row("line_3", QSize(0, 3), QSize(inf, 3));
    row("label_title", QSize(150, 30), QSize(150, 30));
    row("frame", QSize(0, 36), QSize(inf, 36));
    row("toolButton_Copy", QSize(80, 30), QSize(80, 30));
    row("frame_2", QSize(500, 30), QSize(500, 35));
    row("toolButton_to_SUB8", QSize(50, 30), QSize(50, 30));
    row("scrollArea", QSize(0, 295), QSize(inf, 295));
    row("scrollAreaWidgetContents", QSize(0, 275), QSize(inf, inf));
    // The minimum widths of the five panels give the length of the whole row: 230 + 858 + 448 +
    // 272 + 272 = 2080. panelRowScrolls() expects 2092, which adds the margins and spacing of
    // horizontalLayout_24, so changing a width here changes that number as well.
    row("frame_CH", QSize(230, 275), QSize(230, 275));
    row("frame_EQ", QSize(858, 275), QSize(858, 275));
    // The one panel whose minimum and maximum width differ. It takes up spare width on a wide
    // page, from 448 up to 672, while the other four stay fixed.
    row("frame_send", QSize(448, 275), QSize(672, 275));
    row("frame_Gate", QSize(272, 275), QSize(272, 275));
    row("frame_limiter", QSize(272, 275), QSize(272, 275));
    row("label_T_GAIN_2", QSize(0, 0), QSize(40, 20));
    row("label_Gain", QSize(0, 20), QSize(inf, 20));
    row("horizontalSlider_Delay", QSize(200, 20), QSize(300, 20));
    row("label_PAN", QSize(50, 20), QSize(2000, 20));
    row("horizontalSlider_Pan", QSize(200, 0), QSize(inf, inf));
    row("label_T_EQ", QSize(80, 30), QSize(40, 30)); // both stand as set
    row("toolButton_eq_sw", QSize(50, 30), QSize(50, 30));
    row("label_T_HPF", QSize(40, 0), QSize(40, 20));
    row("label_HCut", QSize(0, 0), QSize(inf, inf));
    row("comboBox_H", QSize(110, 20), QSize(110, 20));
    row("horizontalSlider_LCut", QSize(225, 20), QSize(225, 20));
    row("label_T_FREQ", QSize(0, 0), QSize(inf, inf));
    row("frame_EQ5", QSize(98, 250), QSize(98, 250));
    row("label_26", QSize(30, 30), QSize(30, 30));
    row("toolButton_ls5", QSize(30, 30), QSize(30, 30));
    row("lineEdit_EQ_DB4", QSize(60, 20), QSize(60, 20));
    row("lineEdit_EQ_Freq2", QSize(60, 20), QSize(60, 20));
    row("doubleSpinBox_Q3", QSize(0, 0), QSize(inf, inf));
    row("horizontalSlider_DB3", QSize(0, 200), QSize(20, 200));
    row("label_T_SEND", QSize(400, 30), QSize(800, 30));
    row("label_T_Fx3", QSize(80, 0), QSize(80, 20));
    row("label_EFF_VOL_SEND", QSize(20, 20), QSize(160, 20));
    row("horizontalSlider_EFF4_VOL_SEND", QSize(210, 20), QSize(210, 20));
    row("label_AUX2_VOL", QSize(20, 20), QSize(110, 20));
    row("toolButton_auxiliary_Fader1", QSize(50, 20), QSize(50, 20));
    row("horizontalSlider_AUX1_VOL_SEND", QSize(210, 20), QSize(210, 20));
    row("label_T_GATE", QSize(150, 30), QSize(300, 30));
    row("toolButton_comp_sw", QSize(50, 30), QSize(50, 30));
    row("label_T_RATIO", QSize(80, 0), QSize(80, 20));
    row("label_Limiter_Gate", QSize(0, 20), QSize(inf, 20));
    row("horizontalSlider_Hold", QSize(250, 20), QSize(300, 20));
}

void TestInputViewForm::sizes()
{
    // Looks up the widget named by the current row below the page and compares its minimum and
    // maximum size.
    formchecks::checkSize(m_page.get());
}

void TestInputViewForm::sliders_data()
{
    formchecks::sliderColumns();
    const Qt::Orientation h = Qt::Horizontal, v = Qt::Vertical;
    // The rows share a minimum of 0, so the wrapper fills that in and leaves the maximum, single
    // step, page step, start value and orientation to be given.
    auto row = [](const char *name, int max, int single, int page, int value, Qt::Orientation orientation) {
        formchecks::sliderRow(QLatin1String(name), 0, max, single, page, value, orientation);
    };
    row("horizontalSlider_Gain", 73, 1, 10, 0, h);
    row("horizontalSlider_Delay", 100, 1, 10, 0, h);
    // Pan and the DB sliders are expected to start at 50, the remaining rows at 0.
    // slotsConnectedByName() depends on these start values, because a slider emits valueChanged()
    // only when its value really changes.
    row("horizontalSlider_Pan", 200, 1, 10, 50, h);
    row("horizontalSlider_LCut", 1000, 1, 10, 0, h);
    row("horizontalSlider_HCut", 1000, 1, 10, 0, h);
    // Vertical in spite of the object name. DB1 and DB4 stand here for the four band sliders,
    // whose sheets use the :vertical selectors to match.
    row("horizontalSlider_DB1", 240, 1, 10, 50, v);
    row("horizontalSlider_DB4", 240, 1, 10, 50, v);
    row("horizontalSlider_EFF1_VOL_SEND", 250, 1, 10, 0, h);
    row("horizontalSlider_AUX2_VOL_SEND", 250, 1, 10, 0, h);
    // The two Start_time sliders expect a single step of 0 and a page step of 1, unlike the 1 and
    // 10 of the other rows.
    row("horizontalSlider_Start_time_Gate", 127, 0, 1, 0, h);
    row("horizontalSlider_release_Gate", 127, 1, 10, 0, h);
    // The two Limiter sliders have different ranges, 32 here and 56 for the compressor, although
    // both panels are otherwise built alike. Their rows cannot be merged.
    row("horizontalSlider_Limiter_Gate", 32, 1, 10, 0, h);
    row("horizontalSlider_Hold", 127, 1, 10, 0, h);
    row("horizontalSlider_Start_time", 127, 0, 1, 0, h);
    row("horizontalSlider_release", 127, 1, 10, 0, h);
    row("horizontalSlider_Limiter", 56, 1, 10, 0, h);
    row("horizontalSlider_ratio", 100, 1, 10, 0, h);
}

void TestInputViewForm::sliders()
{
    formchecks::checkSlider(m_page.get());
}

void TestInputViewForm::bandEntries_data()
{
    QTest::addColumn<int>("band");
    // The band number is the suffix of the entry fields, as in lineEdit_EQ_DB4, and not that of
    // the frame: band 4 sits in frame_EQ5, as there is no frame_EQ4 in the tree.
    for (int band = 1; band <= 4; ++band)
        QTest::newRow(qPrintable(QStringLiteral("band %1").arg(band))) << band;
}

void TestInputViewForm::bandEntries()
{
    QFETCH(int, band);
    // The 60 by 20 size is the one that sizes_data() also expects of lineEdit_EQ_DB4 and
    // lineEdit_EQ_Freq2, so the two places have to change together.
    formchecks::checkBandEntries(m_page.get(), band, QSize(60, 20));
}

void TestInputViewForm::cutTypeBoxes_data()
{
    formchecks::cutTypeBoxRows(true);
}

void TestInputViewForm::cutTypeBoxes()
{
    formchecks::checkCutTypeBox(m_page.get());
}

void TestInputViewForm::layouts_data()
{
    formchecks::layoutColumns();
    // Every layout of these rows with an unset margin is nested, so it has none.
    const QMargins unset(-1, -1, -1, -1);
    const auto row = &formchecks::layoutRow;
    // The left and right margins of 5 leave the scroll area 10 px less than the page width, for
    // example 869 of 879.
    row("verticalLayout_25", 2, QMargins(5, 5, 5, 2));
    row("verticalLayout_12", 10, unset);
    row("verticalLayout_24", 10, unset);
    row("gridLayout", 0, QMargins(0, 0, 0, 0));
    row("horizontalLayout_10", 1, QMargins(1, 1, 1, 1));
    // Holds the five panels. Two side margins of 2 and four gaps of 2 add 12 px to their widths,
    // which turns 2080 into the 2092 of panelRowScrolls().
    row("horizontalLayout_24", 2, QMargins(2, 2, 2, 2));
    row("verticalLayout_3", -1, QMargins(5, 5, 5, 5));
    row("horizontalLayout_28", -1, QMargins(5, 5, 5, 5));
    row("verticalLayout_4", -1, QMargins(5, 5, 5, 5));
    row("verticalLayout_26", -1, QMargins(5, 5, 5, 5));
    row("verticalLayout_23", -1, QMargins(5, 5, 5, 5));
    row("verticalLayout", 1, unset);
    row("horizontalLayout", 0, unset);
    row("verticalLayout_11", 0, unset);
    // Only the bottom margin is set, to 0; the other three sides stay at -1. The sides are thus
    // checked one by one and not as a single set or unset state.
    row("verticalLayout_17", 1, QMargins(-1, -1, -1, 0));
    row("horizontalLayout_23", 6, unset);
    row("verticalLayout_14", 15, QMargins(0, 0, 0, 12));
    row("horizontalLayout_34", -1, QMargins(4, 4, 4, 4));
    row("verticalLayout_13", -1, unset);
    row("horizontalLayout_48", 0, unset);
    row("verticalLayout_40", 1, unset);
    row("horizontalLayout_16", 0, unset);
}

void TestInputViewForm::layouts()
{
    formchecks::checkLayout(m_page.get());
}

void TestInputViewForm::fonts_data()
{
    formchecks::fontColumns();
    const QString heading = QStringLiteral("方正兰亭黑简体");
    // The columns are object name, font family, size and weight. The last is a weight on the scale
    // of Qt 5, where 75 is QFont::Bold; the comboBox_L row spells its own as QFont::Normal. The
    // plain string literals are stored as QString by the stream operator of QTestData.
    QTest::newRow("label_title") << "label_title" << heading << 12 << 75;
    QTest::newRow("label_T_EQ") << "label_T_EQ" << QString() << 11 << 75;
    QTest::newRow("label_T_SEND") << "label_T_SEND" << heading << 11 << 75;
    QTest::newRow("label_T_GATE") << "label_T_GATE" << heading << 11 << 75;
    QTest::newRow("label_T_COMP") << "label_T_COMP" << heading << 11 << 75;
    QTest::newRow("comboBox_L") << "comboBox_L" << QString() << 10 << int(QFont::Normal);
}

void TestInputViewForm::fonts()
{
    formchecks::checkFont(m_page.get());
}

void TestInputViewForm::oneLineStyleSheets_data()
{
    formchecks::sheetColumns();
    const QString line = QStringLiteral("color: rgb(0, 0, 0);");
    const QString clear = QStringLiteral("background-color: rgb(211, 211, 211,0);");
    for (int i = 3; i <= 8; ++i) {
        const QString name = QStringLiteral("line_%1").arg(i);
        // newRow() copies the tag, so the temporary buffer behind qPrintable() needs to last only
        // for this statement.
        QTest::newRow(qPrintable(name)) << name << line;
    }
    for (const char *name : {"label_T_GAIN_2", "label_Gain", "label_T_Delay", "label_Delay",
                             "label_T_HPF", "label_LCut", "label_T_LPF", "label_HCut",
                             "label_T_Fx1", "label_T_Fx2", "label_T_Fx3", "label_T_Fx4",
                             "label_EFF_VOL_SEND", "label_EFF2_VOL_SEND", "label_EFF3_VOL_SEND",
                             "label_EFF4_VOL_SEND", "label_T_AUX1", "label_AUX1_VOL",
                             "label_T_AUX2", "label_AUX2_VOL"})
        QTest::newRow(name) << QString::fromLatin1(name) << clear;
    // Widgets expected to have no sheet of their own. That does not mean they are unstyled: a
    // sheet also applies to the children of its widget, so horizontalSlider_Hold, for instance,
    // gets its groove and handle from the rules in the sheet of frame_Gate. Giving such a slider
    // its own sheet would fail here.
    for (const char *name :
         {"InputView", "comboBox_L", "comboBox_H", "doubleSpinBox_Q1",
          "horizontalSlider_EFF1_VOL_SEND", "horizontalSlider_EFF2_VOL_SEND",
          "horizontalSlider_EFF3_VOL_SEND", "horizontalSlider_EFF4_VOL_SEND",
          "horizontalSlider_AUX1_VOL_SEND", "horizontalSlider_AUX2_VOL_SEND",
          "label_T_ATTACK", "label_Start_time_Gate", "horizontalSlider_Start_time_Gate",
          "label_T_RELEASE", "label_release_Gate", "horizontalSlider_release_Gate",
          "label_T_LIMIT", "label_Limiter_Gate", "horizontalSlider_Limiter_Gate",
          "label_T_HOLD", "label_Hold", "horizontalSlider_Hold",
          "label_T_ATTACK_2", "label_Start_time_Comp", "horizontalSlider_Start_time",
          "label_T_RELEASE_2", "label_release_Comp", "horizontalSlider_release",
          "label_T_LIMIT_2", "label_Limiter_Comp", "horizontalSlider_Limiter",
          "label_T_RATIO", "label_ratio_Comp", "horizontalSlider_ratio",
          // never set at all
          "doubleSpinBox_Q2", "label_T_EQ", "label_18", "lineEdit_EQ_DB1", "frame", "label_T_Q"})
        QTest::newRow(name) << QString::fromLatin1(name) << QString();
}

void TestInputViewForm::oneLineStyleSheets()
{
    // Exact comparison suits this table because its sheets are empty or a single line, with no
    // line breaks to even out.
    formchecks::checkSheet(m_page.get(), formchecks::Sheet::Exact);
}

void TestInputViewForm::styleSheets_data()
{
    formchecks::sheetColumns();
    const auto row = &formchecks::sheetRow;
    row("label_title", QStringLiteral("QLabel{ border:0px; color: rgb(255, 255, 255); }"));
    row("toolButton_Copy",
        QStringLiteral("QToolButton { border: 1px solid rgb(50,50,50); border-radius:4px; "
                       "color: rgb(150,150, 150); background-color: rgb(0, 47, 83); } "
                       "QToolButton::menu-indicator{image:None;} QToolButton:hover { "
                       "background-color: rgb(0, 56, 100); } QToolButton:pressed { "
                       "background-color: rgb(0, 56, 100); }"));
    row("toolButton_48V", switchButton);
    row("toolButton_to_L", switchButton);
    row("toolButton_to_SUB8", switchButton);
    row("toolButton_eq_sw", switchButton);
    row("frame_2", QStringLiteral("QFrame{ background-color: rgb(50,50,50); border:0px; border-radius:3px; }"));
    row("scrollArea", QStringLiteral("QLabel { color:rgb(150,150,150); }"));
    row("scrollAreaWidgetContents",
        QStringLiteral("QWidget#scrollAreaWidgetContents { background-color: rgb(0, 0, 0); "
                       "border:1px rgb(0, 0, 0); }"));
    row("frame_CH", panelSheet(QStringLiteral("frame_CH")));
    row("frame_EQ", panelSheet(QStringLiteral("frame_EQ")));
    // The slider rules are part of the panel's sheet here, so they reach the sliders inside it.
    // frame_CH and frame_EQ do without them, and their sliders carry the rules themselves, as the
    // Gain, Delay, LCut and HCut rows show. The single space between the parts belongs to the
    // compared text.
    row("frame_send", panelSheet(QStringLiteral("frame_send")) + QLatin1Char(' ') + horizontalSliderRules);
    row("frame_Gate", panelSheet(QStringLiteral("frame_Gate")) + QLatin1Char(' ') + horizontalSliderRules);
    row("frame_limiter", panelSheet(QStringLiteral("frame_limiter")) + QLatin1Char(' ') + horizontalSliderRules);
    row("horizontalSlider_Gain", horizontalSliderRules);
    row("horizontalSlider_Delay", horizontalSliderRules);
    row("horizontalSlider_LCut", horizontalSliderRules);
    row("horizontalSlider_HCut", horizontalSliderRules);
    row("label_PAN", QStringLiteral("QLabel{ border:0px; border-radius:0px; background-color: rgb(211, 211, 211,0); }"));
    row("horizontalSlider_Pan",
        QStringLiteral("QSlider::groove:horizontal { height:5px; background-color: rgb(255, 255, 255,0); } "
                       "QSlider::handle:horizontal { height:13px; width:15px; margin:-5px 0px; "
                       "border-image: url(:/new/prefix1/image/button2.png); } "
                       "QSlider::add-page:horizontal { margin-left:11px; background-color: rgb(100, 100,100); "
                       "border-radius:2px; } QSlider::sub-page:horizontal { margin-right:12px; "
                       "background-color: rgb(100, 100,100); border-radius:2px; }"));
    // Each of these frames is addressed by its own name in its sheet, so the expected text is
    // built from the same name that selects the widget. The list goes from EQ3 to EQ5, like the
    // tree.
    for (const char *frame : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        row(frame, QStringLiteral("QFrame#%1 { border:1px solid rgb(180,180,180); border-radius:4px; }")
                       .arg(QLatin1String(frame)));
    for (const char *button : {"toolButton_pass1", "toolButton_pass5", "toolButton_gate_sw",
                               "toolButton_comp_sw", "toolButton_auxiliary_Fader1",
                               "toolButton_auxiliary_Fader2"})
        row(button, greenButton);
    const QString grey = QStringLiteral(
        "QToolButton { border-radius: 3px; border: 1px solid gray; color:rgb(180,180,180); "
        "background-color: rgb(222, 222, 222); } QToolButton:hover { background-color: rgb(230, 230, 230); } "
        "QToolButton:pressed { background-color: rgb(230, 230, 230,0); }");
    row("toolButton_ls1", grey);
    row("toolButton_ls5", grey);
    // The vertical counterpart of horizontalSliderRules: the handle is 30 px high and reaches 15
    // px past the groove, whose margin is 15 px at both ends. It uses a different handle image.
    const QString band = QStringLiteral(
        "QSlider::groove:vertical { width: 4px; background: rgb(0,0,0); border-radius:2px; margin: 15 0px; } "
        "QSlider::handle:vertical { height:30px; width:10px; margin: -15 -7px; "
        "border-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png); }");
    for (const char *slider : {"horizontalSlider_DB1", "horizontalSlider_DB2", "horizontalSlider_DB3",
                               "horizontalSlider_DB4"})
        row(slider, band);
    for (const char *heading : {"label_T_SEND", "label_T_GATE", "label_T_COMP"})
        row(heading, QStringLiteral("QLabel{ border:0px; }"));
}

void TestInputViewForm::styleSheets()
{
    // Multi-line sheets: the rules count, not their line breaks.
    formchecks::checkSheet(m_page.get(), formchecks::Sheet::Simplified);
}

void TestInputViewForm::texts_data()
{
    formchecks::textColumns();
    const auto row = &formchecks::textRow;
    // The space at the end belongs to the expected text. The literals hold Chinese characters and
    // are converted at compile time, so the compiler has to read this source in the encoding it is
    // saved in.
    row("label_title", QStringLiteral("数字通道 "));
    row("toolButton_Copy", QStringLiteral("复制"));
    row("toolButton_48V", QStringLiteral("48V"));
    row("toolButton_to_L", QStringLiteral("L"));
    row("toolButton_to_R", QStringLiteral("R"));
    // Gives the rows SUB1 to SUB8, for example toolButton_to_SUB3 with the text "SUB3".
    for (int i = 1; i <= 8; ++i) {
        const QString name = QStringLiteral("toolButton_to_SUB%1").arg(i);
        QTest::newRow(qPrintable(name)) << name << QStringLiteral("SUB%1").arg(i);
    }
    row("label_T_GAIN_2", QStringLiteral("增益："));
    row("label_T_Delay", QStringLiteral("延时："));
    row("label_Gain", QStringLiteral("100dB"));
    row("label_Delay", QStringLiteral("100dB"));
    row("label_PAN", QString());
    row("label_T_EQ", QStringLiteral("均衡器"));
    row("toolButton_eq_sw", QStringLiteral("开"));
    row("label_T_HPF", QStringLiteral("高通："));
    row("label_LCut", QStringLiteral("100Hz"));
    row("label_T_LPF", QStringLiteral("低通："));
    row("label_HCut", QStringLiteral("100Hz"));
    row("label_T_GAIN", QStringLiteral("增益（dB）："));
    row("label_T_FREQ", QStringLiteral("频率（Hz）："));
    row("label_T_Q", QStringLiteral("Q值："));
    // The visible band numbers run from 1 to 4, although the labels are numbered 18, 19, 20 and 26
    // and the fourth sits in frame_EQ5.
    row("label_18", QStringLiteral("1"));
    row("label_19", QStringLiteral("2"));
    row("label_20", QStringLiteral("3"));
    row("label_26", QStringLiteral("4"));
    row("toolButton_pass1", QStringLiteral("P"));
    row("toolButton_ls1", QStringLiteral("LS"));
    row("toolButton_pass5", QStringLiteral("P"));
    // Differs from the "LS" of toolButton_ls1 even though the object names follow one pattern, so
    // the text cannot be derived from the name.
    row("toolButton_ls5", QStringLiteral("HS"));
    row("label_T_SEND", QStringLiteral("音量派送"));
    row("label_T_Fx1", QStringLiteral("效果1："));
    row("label_T_Fx4", QStringLiteral("效果4："));
    row("label_EFF_VOL_SEND", QStringLiteral("100Hz"));
    row("label_T_AUX1", QStringLiteral("辅助1："));
    row("label_T_AUX2", QStringLiteral("辅助2："));
    row("label_AUX2_VOL", QStringLiteral("100Hz"));
    row("toolButton_auxiliary_Fader1", QStringLiteral("推子前"));
    row("toolButton_auxiliary_Fader2", QStringLiteral("推子后"));
    row("label_T_GATE", QStringLiteral("噪声门"));
    row("toolButton_gate_sw", QStringLiteral("开"));
    row("label_T_COMP", QStringLiteral("压限器"));
    row("toolButton_comp_sw", QStringLiteral("开"));
    row("label_T_ATTACK", QStringLiteral("启动时间："));
    row("label_T_ATTACK_2", QStringLiteral("启动时间："));
    row("label_T_RELEASE", QStringLiteral("释放时间："));
    row("label_T_RELEASE_2", QStringLiteral("释放时间："));
    row("label_T_LIMIT", QStringLiteral("阀值："));
    row("label_T_LIMIT_2", QStringLiteral("阀值："));
    row("label_T_HOLD", QStringLiteral("保持时间："));
    row("label_T_RATIO", QStringLiteral("比率："));
    row("label_Hold", QStringLiteral("100Hz"));
    row("label_ratio_Comp", QStringLiteral("100Hz"));
}

void TestInputViewForm::texts()
{
    formchecks::checkText(m_page.get(), formchecks::ToolTip::None);
}

void TestInputViewForm::slotsConnectedByName()
{
    // Declared before the form, with a type of its own: the slots are looked up on the object
    // handed to setupUi(), and a plain QWidget would have none to connect. The empty list checked
    // next also guards an order inside setupUi(): the first entry added to an empty combo box
    // moves its index from -1 to 0, which would be recorded if the slots were connected before the
    // boxes are filled.
    SlotProbe probe;
    Ui_InputView ui;
    ui.setupUi(&probe);
    // Nothing fires while the form is built.
    QCOMPARE(probe.calls, QStringList());

    // The index must exist in the box, so this needs at least 4 entries here and 7 in comboBox_H.
    // All four new values also differ from the start values, as otherwise no signal would be sent.
    ui.comboBox_L->setCurrentIndex(3);
    ui.comboBox_H->setCurrentIndex(6);
    ui.horizontalSlider_LCut->setValue(7);
    ui.horizontalSlider_HCut->setValue(8);
    QCOMPARE(probe.calls, QStringList({"comboBox_L=3", "comboBox_H=6", "LCut=7", "HCut=8"}));

    // Controls without a slot of the page stay unconnected: the page binds
    // them itself.
    probe.calls.clear();
    // Each value lies within the slider's range and differs from its start value, so
    // valueChanged() is really emitted and an empty list means something. DB4, for example, goes
    // from 50 to 13 and DB1 from 50 to 100. Setting a slider to the value it already has would
    // prove nothing.
    ui.horizontalSlider_Start_time_Gate->setValue(7);
    ui.horizontalSlider_Start_time->setValue(8);
    ui.horizontalSlider_release_Gate->setValue(9);
    ui.horizontalSlider_release->setValue(10);
    ui.horizontalSlider_Limiter_Gate->setValue(11);
    ui.horizontalSlider_Limiter->setValue(12);
    ui.horizontalSlider_DB4->setValue(13);
    // editingFinished() normally follows user input, so the test sends the signal itself. Signals
    // are public member functions and emit expands to nothing, which is why the plain call on
    // lineEdit_EQ_Freq1 below has the same effect.
    emit ui.lineEdit_EQ_Freq4->editingFinished();
    emit ui.doubleSpinBox_Q4->editingFinished();
    ui.horizontalSlider_DB1->setValue(100);
    ui.horizontalSlider_AUX1_VOL_SEND->setValue(100);
    ui.lineEdit_EQ_Freq1->editingFinished();
    QCOMPARE(probe.calls, QStringList());
}

void TestInputViewForm::panelRowScrolls_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("sendWidth");
    QTest::addColumn<bool>("scrolls");
    // 690 is the page's minimum width and 879 its default. Both are far below the 2092 that the
    // panels need, so the row scrolls and frame_send stays at its minimum of 448.
    QTest::newRow("minimum width") << 690 << 448 << true;
    QTest::newRow("default width") << 879 << 448 << true;
    // With frame_send at its maximum of 672 the row takes 2092 - 448 + 672 = 2316 px. That fits in
    // the 2590 left between the page margins, so nothing scrolls.
    QTest::newRow("wide page") << 2600 << 672 << false;
}

void TestInputViewForm::panelRowScrolls()
{
    QFETCH(int, pageWidth);
    QFETCH(int, sendWidth);
    QFETCH(bool, scrolls);
    QWidget page;
    Ui_InputView ui;
    ui.setupUi(&page);
    // The height of 900 is out of range on purpose: resize() cuts it to the page's maximum, and
    // the height check below expects 380.
    page.resize(pageWidth, 900);
    page.show();
    // The layouts give the widgets their final geometry when the window is shown. Reading widths
    // or the scroll bar range before that would return provisional values.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QCOMPARE(page.height(), 380);
    QCOMPARE(ui.scrollArea->height(), 295);
    // The maximum of the scroll bar is the part of the contents that does not fit in the viewport,
    // so 0 means that the whole row is visible. The test compares only whether it is above 0,
    // since the exact value depends on the frame width of the style.
    QCOMPARE(ui.scrollArea->horizontalScrollBar()->maximum() > 0, scrolls);
    QCOMPARE(ui.frame_send->width(), sendWidth);
    // Minimum and maximum width of these four are equal, so spare width must not change them on
    // the wide page, nor a lack of it on the narrow ones.
    for (QFrame *fixed : {ui.frame_CH, ui.frame_EQ, ui.frame_Gate, ui.frame_limiter})
        QCOMPARE(fixed->width(), fixed->minimumWidth());
    // When the row scrolls, the contents stop shrinking at their minimum: 230 + 858 + 448 + 272 +
    // 272 for the panels, 4 for the margins and 8 for the gaps give 2092. On the wide page the
    // contents follow the viewport instead, so there is no fixed number to compare.
    if (scrolls)
        QCOMPARE(ui.scrollAreaWidgetContents->width(), 2092);
}

void TestInputViewForm::handleImagesCompiledIn_data()
{
    QTest::addColumn<QString>("path");
    // The images named by the expected sheets: the horizontal fader handle, the handle of the band
    // sliders and the knob of horizontalSlider_Pan. A new image in a sheet needs a row here,
    // because the sheet tests compare text and would pass with the file absent.
    for (const char *name : {"RUVAD_Fader_H.png", "RUVAD_Fader_Red.png", "button2.png"}) {
        QTest::newRow(name) << QStringLiteral(":/new/prefix1/image/") + QLatin1String(name);
    }
}

void TestInputViewForm::handleImagesCompiledIn()
{
    QFETCH(QString, path);
    // QImage is null both when the resource path does not exist and when its data cannot be
    // decoded, so this covers the two cases at once. The path is printed on failure.
    QVERIFY2(!QImage(path).isNull(), qPrintable(path));
}

// SlotProbe and the test class carry Q_OBJECT inside a .cpp file, so the moc output has to be
// included here, after both declarations. SlotProbe also lies in an unnamed namespace and could
// not be reached from another translation unit.
K47M_TEST_MAIN(TestInputViewForm)
#include "tst_inputview_form.moc"

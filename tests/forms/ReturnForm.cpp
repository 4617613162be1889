/*
 * Builds the table of expected values for the return page's form: object tree, sizes, sliders,
 * layouts, fonts, style sheets, captions and totals. returnForm() ties the table to the record
 * Ui_Return, hands it by reference to the add functions, which append their rows, and stores the
 * sheet and caption maps whole. Nothing is compared here; the finished table is returned by value.
 * The parts describe the same objects from different sides and refer to them by object name, so a
 * new or renamed widget has to be followed through the tree, the totals and the rows or maps
 * together.
 */
#include "forms/FormTable.h"
#include "forms/InputFamily.h"
#include "pages/input/return/Ui_Return.h"

// The effect return page's form.

namespace {

using namespace forms;

// The first argument of a node is its depth and the list runs depth first: a node belongs to the
// nearest earlier one whose depth is one less. toolButton_Phase at 3 sits in gridLayout at 2,
// which sits in frame at 1. Moving a line or changing its depth therefore puts it, and the deeper
// lines after it, under another parent. Gaps are spacer items, given with a direction and a size.
QVector<formchecks::Placed> expectedTree(const Ui_Return &ui)
{
    QVector<formchecks::Placed> tree = {
        FORM_NODE(0, QGridLayout, gridLayout_4),
        FORM_NODE(1, QHBoxLayout, horizontalLayout),
        FORM_NODE(2, QVBoxLayout, verticalLayout),
        FORM_NODE(3, QFrame, line_3),
        FORM_NODE(3, QFrame, line_4),
        FORM_NODE(3, QFrame, line_5),
        FORM_NODE(2, QLabel, label_title),
        FORM_NODE(2, QVBoxLayout, verticalLayout_2),
        FORM_NODE(3, QFrame, line_6),
        FORM_NODE(3, QFrame, line_7),
        FORM_NODE(3, QFrame, line_8),
        FORM_NODE(1, QFrame, frame),
        FORM_NODE(2, QGridLayout, gridLayout),
        FORM_NODE(3, QToolButton, toolButton_Phase),
        FORM_GAP(3, spacer_bar, "h", 100, 20),
        FORM_NODE(3, QFrame, frame_2),
        FORM_NODE(4, QHBoxLayout, horizontalLayout_10),
        FORM_NODE(5, QToolButton, toolButton_to_L),
        FORM_NODE(5, QToolButton, toolButton_to_R),
        FORM_NODE(5, QToolButton, toolButton_to_SUB1),
        FORM_NODE(5, QToolButton, toolButton_to_SUB2),
        FORM_NODE(5, QToolButton, toolButton_to_SUB3),
        FORM_NODE(5, QToolButton, toolButton_to_SUB4),
        FORM_NODE(5, QToolButton, toolButton_to_SUB5),
        FORM_NODE(5, QToolButton, toolButton_to_SUB6),
        FORM_NODE(5, QToolButton, toolButton_to_SUB7),
        FORM_NODE(5, QToolButton, toolButton_to_SUB8),
        FORM_NODE(1, QScrollArea, scrollArea),
        FORM_NODE(2, QWidget, scrollAreaWidgetContents),
        FORM_NODE(3, QHBoxLayout, horizontalLayout_24),
        FORM_NODE(4, QFrame, frame_EQ),
        FORM_NODE(5, QHBoxLayout, horizontalLayout_3),
        FORM_NODE(6, QVBoxLayout, verticalLayout_18),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_2),
        FORM_NODE(8, QLabel, label_EQ_T),
        FORM_NODE(8, QToolButton, toolButton_eq_sw),
        FORM_GAP(7, spacer_EQ_head, "v", 20, 40),
        FORM_NODE(7, QVBoxLayout, verticalLayout_16),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_21),
        FORM_NODE(9, QLabel, label_HPF_T),
        FORM_NODE(9, QLabel, label_LCut),
        FORM_NODE(9, MComboBox, comboBox_L),
        FORM_NODE(8, MSlider, horizontalSlider_LCut),
        FORM_NODE(7, QVBoxLayout, verticalLayout_17),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_22),
        FORM_NODE(9, QLabel, label_LPF_T),
        FORM_NODE(9, QLabel, label_HCut),
        FORM_NODE(9, MComboBox, comboBox_H),
        FORM_NODE(8, MSlider, horizontalSlider_HCut),
        FORM_GAP(6, spacer_EQ_middle, "h", 0, 0),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_23),
        FORM_NODE(7, QVBoxLayout, verticalLayout_14),
        FORM_GAP(8, spacer_EQ_captions, "v", 20, 40),
        FORM_NODE(8, QLabel, label_GAIN_T),
        FORM_NODE(8, QLabel, label_FREQ_T),
        FORM_NODE(8, QLabel, label_Q_T),
    };
    // The inserted columns belong exactly here, because the list so far ends inside
    // horizontalLayout_23 at depth 6 and the lines after them go on with a further child of it at
    // depth 7. The class totals show that they bring frames of their own: ten frames are spelled
    // out in this function, while returnForm() counts 13.
    tree += inputBandColumns(ui);
    // The fourth band mixes two numberings: its frame and buttons carry a 5, its line edits, spin
    // box and slider a 4, and its label is label_22. spacer_EQ_end then drops back to depth 6 and
    // so becomes the fourth item of horizontalLayout_3, which the stretch of four values in
    // returnForm() counts on.
    tree += QVector<formchecks::Placed>{
        FORM_NODE(7, QFrame, frame_EQ5),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_25),
        FORM_NODE(9, QVBoxLayout, verticalLayout_12),
        FORM_NODE(10, QLabel, label_22),
        FORM_GAP(10, spacer_EQ5_top, "v", 50, 13),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_28),
        FORM_GAP(11, spacer_pass5_left, "h", 18, 20),
        FORM_NODE(11, QToolButton, toolButton_pass5),
        FORM_GAP(11, spacer_pass5_right, "h", 18, 20),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_29),
        FORM_GAP(11, spacer_ls5_left, "h", 18, 20),
        FORM_NODE(11, QToolButton, toolButton_ls5),
        FORM_GAP(11, spacer_ls5_right, "h", 18, 20),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_DB4),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_Freq4),
        FORM_NODE(10, MDoubleSpinBox, doubleSpinBox_Q4),
        FORM_NODE(9, MSlider, horizontalSlider_DB4),
        FORM_GAP(6, spacer_EQ_end, "h", 0, 0),
    };
    return tree;
}

// Qt's upper bound for widget sizes and its default maximum, so inf in a maximum leaves that
// direction unlimited. A minimum of (0, 3) with a maximum of (inf, 3) pins the height to 3 and
// leaves the width free.
const int inf = QWIDGETSIZE_MAX;

// Puts the corner radius into the sheet of the green buttons at its one placeholder, so "6px"
// yields "border-radius: 6px;". Tabs and blank lines are part of the expected text and should not
// be tidied.
const QString returnSwitch(const char *radius)
{
    return QStringLiteral("QToolButton\n{\n    border-radius: %1;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(230, 230, 230,0);\n}").arg(QLatin1String(radius));
}

// Every widget that carries a sheet, as the form writes it; all others carry none.
QMap<QString, QString> expectedSheets()
{
    QMap<QString, QString> s;
    // Gives line_3 to line_8, the six lines of the tree; there is no line_1 or line_2.
    for (int i = 3; i <= 8; ++i)
        s[QStringLiteral("line_%1").arg(i)] = QStringLiteral("color: rgb(0, 0, 0);");
    s["label_title"] = QStringLiteral("QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}");
    for (const char *b : {"toolButton_Phase", "toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw"})
        s[b] = returnSwitch("6px");
    for (int i = 1; i <= 8; ++i)
        s[QStringLiteral("toolButton_to_SUB%1").arg(i)] = returnSwitch("6px");
    // These two kinds of button occur in the first and the fourth band, the latter numbered 5.
    // Together they make four, which with the 12 buttons outside the bands gives the 16 that
    // returnForm() counts.
    s["toolButton_pass1"] = s["toolButton_pass5"] = returnSwitch("3px");
    s["toolButton_ls1"] = s["toolButton_ls5"] = QStringLiteral(
        "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tcolor:rgb(180,180,180);\n\tbackground-color: rgb(222, 222, 222);\n}\n\nQToolButton:hover\n{\n\tbackground-color: rgb(230, 230, 230);\n}\n\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(230, 230, 230,0);\n}\n");
    s["frame_2"] = QStringLiteral("QFrame{\n\tbackground-color: rgb(50,50,50);\n\tborder:0px;\n\tborder-radius:3px;\n}");
    // A sheet set on the scroll area also reaches the widgets inside it, so its labels take this
    // grey text without a sheet of their own.
    s["scrollArea"] = QStringLiteral("QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n");
    s["scrollAreaWidgetContents"] = QStringLiteral(
        "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}");
    s["frame_EQ"] = QStringLiteral(
        "QFrame#frame_EQ{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n}");
    // The frame's own name goes into the selector, so frame_EQ1 expects "QFrame#frame_EQ1". The
    // name matters because QLabel derives from QFrame: a plain QFrame rule would draw the border
    // round the labels in the band as well.
    for (const char *f : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        s[f] = QStringLiteral("QFrame#%1\n{\n\tborder:1px solid rgb(180,180,180);\n\tborder-radius:4px;\n}")
                   .arg(QLatin1String(f));
    s["horizontalSlider_LCut"] = s["horizontalSlider_HCut"] = QStringLiteral(
        "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);\n }\n\n\n");
    for (int i = 1; i <= 4; ++i)
        s[QStringLiteral("horizontalSlider_DB%1").arg(i)] = QStringLiteral(
            "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n    width:10px;\n\tmargin: -15 -7px;\n\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png);\n }");
    for (const char *l : {"label_HPF_T", "label_LCut", "label_LPF_T", "label_HCut"})
        s[l] = QStringLiteral("background-color: rgb(211, 211, 211,0);");
    return s;
}

QMap<QString, QString> expectedTexts()
{
    // The captions do not follow the numbers in the object names: label_18, label_19, label_20 and
    // label_22 show 1 to 4, and toolButton_ls5 shows HS where toolButton_ls1 shows LS. Plain
    // literals become QString as UTF-8, so this source has to stay in that encoding for the
    // Chinese captions to match.
    QMap<QString, QString> t{
        {"label_title", "返回通道"}, {"toolButton_Phase", "正相"}, {"toolButton_to_L", "L"}, {"toolButton_to_R", "R"},
        {"label_EQ_T", "均衡器"}, {"toolButton_eq_sw", "开"},
        {"label_HPF_T", "高通："}, {"label_LPF_T", "低通："}, {"label_LCut", "100Hz"}, {"label_HCut", "100Hz"},
        {"label_GAIN_T", "增益（dB）："}, {"label_FREQ_T", "频率（Hz）："}, {"label_Q_T", "Q值："},
        {"label_18", "1"}, {"label_19", "2"}, {"label_20", "3"}, {"label_22", "4"},
        {"toolButton_pass1", "P"}, {"toolButton_pass5", "P"}, {"toolButton_ls1", "LS"}, {"toolButton_ls5", "HS"},
    };
    for (int i = 1; i <= 8; ++i)
        t[QStringLiteral("toolButton_to_SUB%1").arg(i)] = QStringLiteral("SUB%1").arg(i);
    return t;
}

void addSizes(FormTable &t)
{
    // row takes the minimum and then the maximum, for objects where the two differ; fixed takes a
    // single width and height.
    auto row = [&t](const QString &n, const QSize &a, const QSize &b) { t.size(n, a, b); };
    auto fixed = [&t](const QString &n, int w, int h) { t.fixed(n, w, h); };
    for (int i = 3; i <= 8; ++i)
        row(QStringLiteral("line_%1").arg(i), QSize(0, 3), QSize(inf, 3));
    fixed("label_title", 150, 30);
    row("frame", QSize(0, 36), QSize(inf, 36));
    fixed("toolButton_Phase", 60, 30);
    // The width is held at 500 while the height may grow from 30 to 35, so this one needs the
    // pair.
    row("frame_2", QSize(500, 30), QSize(500, 35));
    for (const char *b : {"toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw"})
        fixed(b, 50, 30);
    for (int i = 1; i <= 8; ++i)
        fixed(QStringLiteral("toolButton_to_SUB%1").arg(i), 50, 30);
    row("scrollArea", QSize(0, 277), QSize(inf, 277));
    row("scrollAreaWidgetContents", QSize(0, 275), QSize(inf, inf));
    row("frame_EQ", QSize(0, 275), QSize(inf, inf));
    row("label_EQ_T", QSize(80, 30), QSize(40, 30)); // both stand as set
    row("label_HPF_T", QSize(40, 0), QSize(40, 20));
    row("label_LPF_T", QSize(40, 0), QSize(40, 20));
    row("label_LCut", QSize(0, 0), QSize(inf, inf));
    fixed("comboBox_L", 110, 20);
    fixed("comboBox_H", 110, 20);
    fixed("horizontalSlider_LCut", 225, 20);
    fixed("horizontalSlider_HCut", 225, 20);
    for (const char *c : {"label_GAIN_T", "label_FREQ_T", "label_Q_T"})
        row(c, QSize(0, 0), QSize(73, inf));
    for (const char *f : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        fixed(f, 98, 250);
    for (const char *l : {"label_18", "label_19", "label_20", "label_22"})
        fixed(l, 30, 30);
    for (const char *b : {"toolButton_pass1", "toolButton_ls1", "toolButton_pass5", "toolButton_ls5"})
        fixed(b, 30, 30);
    // Unlike the frames and buttons above, these names run from 1 to 4 without a gap, so one loop
    // serves all four bands.
    for (int i = 1; i <= 4; ++i) {
        fixed(QStringLiteral("lineEdit_EQ_DB%1").arg(i), 60, 20);
        fixed(QStringLiteral("lineEdit_EQ_Freq%1").arg(i), 60, 20);
        row(QStringLiteral("doubleSpinBox_Q%1").arg(i), QSize(0, 0), QSize(inf, inf));
        // The height is pinned to 200 and the width may be anything up to 20.
        row(QStringLiteral("horizontalSlider_DB%1").arg(i), QSize(0, 200), QSize(20, 200));
    }
}

void addSliders(FormTable &t)
{
    // The lower end of the range is 0 for all six sliders and is filled in by row, so a call gives
    // the maximum, the single step, the page step, the start value and the orientation.
    const Qt::Orientation h = Qt::Horizontal, v = Qt::Vertical;
    // The cut sliders keep the slider's own focus policy.
    auto row = [&t](const QString &name, int max, int single, int page, int value, Qt::Orientation orientation) {
        // Names ending in "Cut" take the policy of a fresh MSlider, so the expectation follows
        // that class if its default changes; horizontalSlider_DB1 and the others expect
        // WheelFocus. Qt allows no widget before the QApplication exists, so returnForm() must not
        // run earlier, for instance from a static initialiser.
        t.slider(name, 0, max, single, page, value, orientation,
                              name.endsWith(QLatin1String("Cut")) ? MSlider(nullptr).focusPolicy() : Qt::WheelFocus);
    };
    row("horizontalSlider_LCut", 1000, 1, 10, 0, h);
    row("horizontalSlider_HCut", 1000, 1, 10, 0, h);
    for (int i = 1; i <= 4; ++i)
        row(QStringLiteral("horizontalSlider_DB%1").arg(i), 240, 1, 10, 50, v);
}

void addLayouts(FormTable &t)
{
    const QMargins none(0, 0, 0, 0);
    // A row is the layout's name, its spacing and its margins. In Qt a spacing of -1 means that
    // none is set and the gap comes from the style or the parent layout, which is not the same as
    // the 0 of gridLayout.
    auto row = [&t](const QString &n, int s, const QMargins &m) { t.layout(n, s, m); };
    row("gridLayout_4", 2, QMargins(5, 5, 5, 5));
    row("verticalLayout", 10, none);
    row("verticalLayout_2", 10, none);
    row("gridLayout", 0, none);
    row("horizontalLayout_10", 1, QMargins(1, 1, 1, 1));
    row("horizontalLayout_24", 2, QMargins(2, 2, 2, 2));
    row("horizontalLayout_3", -1, QMargins(5, 5, 5, 5));
    row("verticalLayout_16", 1, none);
    row("horizontalLayout_21", 0, none);
    row("verticalLayout_17", 1, none);
    row("horizontalLayout_22", 0, none);
    row("horizontalLayout_23", 6, none);
    // Margins run left, top, right, bottom, so this layout has 12 below its captions and nothing
    // on the other sides.
    row("verticalLayout_14", 15, QMargins(0, 0, 0, 12));
    for (const char *l : {"horizontalLayout_17", "horizontalLayout_5", "horizontalLayout_6", "horizontalLayout_25"})
        row(l, -1, QMargins(4, 4, 4, 4));
}

void addFonts(FormTable &t)
{
    // The last argument of a font row is a QFont weight. Its scale depends on the major version of
    // Qt, so the literal 75 is tied to that scale while QFont::Normal follows it.
    const QString heading = QStringLiteral("方正兰亭黑简体");
    t.font("label_title", heading, 12, 75);
    t.font("label_EQ_T", QString(), 11, 75);

    t.font("comboBox_L", QString(), 10, int(QFont::Normal));
    t.font("comboBox_H", QString(), 10, int(QFont::Normal));
}

} // namespace

FormTable forms::returnForm()
{
    FormTable t;
    // expectedTree is handed over, not called, because it needs a Ui_Return to work from. The
    // sheet and caption maps need no record and are built at once further down.
    formOf<Ui_Return>(t, "Return", expectedTree);
    probedBy<Ui_Return, formchecks::CutSlotProbe>(t);
    // The total is the sum of the class counts that follow; a new widget has to raise both.
    t.count = 109;
    t.counts = {
        {"QHBoxLayout", 16}, {"QVBoxLayout", 10}, {"QGridLayout", 2}, {"QSpacerItem", 17},
        {"QLabel", 13},      {"QToolButton", 16}, {"QFrame", 13},     {"QScrollArea", 1},
        {"QWidget", 1},      {"QLineEdit", 8},    {"MSlider", 6},     {"MDoubleSpinBox", 4},
        {"MComboBox", 2},
    };
    // The total without the spacer items, which are not QObjects and have no object name: 109 - 17
    // = 92.
    t.names = 92;

    t.pageProperties(QSize(980, 380), QSize(690, 380), QSize(inf, inf));
    t.scrollArea();
    t.frame("frame", "StyledPanel", "Raised");
    t.property("frame_2", "frameShadow", QStringLiteral("Raised"));
    t.frame("frame_EQ", "NoFrame");
    for (const char *band : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        t.frame(band, "StyledPanel", "Raised");
    t.titleRules();
    for (const char *centred : {"label_title", "label_18", "label_19", "label_20", "label_22"})
        t.property(centred, "alignment", QStringLiteral("AlignCenter"));
    // Stretches set once the four items stand in the layout.
    t.property("horizontalLayout_3", "stretch", QStringLiteral("1,2,1,7"));
    // A string gives the item, its grid, its index there, row and column, then the span.
    // gridLayout_4 stacks three items in one column, at 0,0, 1,0 and 2,0; gridLayout sets three
    // side by side in row 0, where "h" is the horizontal spacer spacer_bar. The index follows the
    // order of the items in expectedTree().
    t.cells = {{QStringLiteral("gridLayout_4"),
                {"horizontalLayout gridLayout_4 0 0,0 1x1", "frame gridLayout_4 1 1,0 1x1",
                 "scrollArea gridLayout_4 2 2,0 1x1"}},
               {QStringLiteral("gridLayout"),
                {"toolButton_Phase gridLayout 0 0,0 1x1", "h gridLayout 1 0,1 1x1", "frame_2 gridLayout 2 0,2 1x1"}}};

    addSizes(t);
    addSliders(t);
    addLayouts(t);
    addFonts(t);
    // The two lists run in parallel: the fourth number goes with the fourth label, label_22, whose
    // caption is 4. A change in the order of one needs the same change in the other.
    t.bands = {1, 2, 3, 4};
    t.bandLabels = QStringList{"label_18", "label_19", "label_20", "label_22"};
    t.qIncrement = QSize(0, 0);
    t.cutBoxes = CutBoxes::Plain;
    t.treeSheets = expectedSheets();
    t.treeTexts = expectedTexts();
    return t;
}


/*
 * Fills one FormTable with what is expected of a page built from Ui_MainOutputView: its widget
 * tree, sizes, slider ranges, fonts, sheets, texts, slot calls and laid-out geometry.
 * mainOutputViewForm ties the table to the form and to SlotProbe, then hands it by reference to
 * the add functions, which append plain rows. The tree and the extra geometry checks are stored as
 * lambdas instead, because they need the pointers of a live page. The bandNumbers table is shared
 * by the tree, the band columns and the sheets, so a wrong entry there shows up in all three.
 */
#include "forms/FormTable.h"
#include "forms/OutputFamily.h"
#include "pages/output/main/Ui_MainOutputView.h"

#include <QSlider>

// The main output page's form.

namespace {

using namespace forms;
using formtree::Node;

// Frame, column layout and number label numbers of bands 1-15.
struct BandNumbers
{
    int frame, layout, label;
};
// Indexed by band - 1. Frames run evenly as band + 1, but layouts and labels don't:
// verticalLayout_12 and 16 to 23 belong to other parts of the page, and the labels jump from 21 to
// 27. Band 8 is entry 7, giving frame_9, verticalLayout_13 and label_30. The numbers can't be
// computed from the band, so a renumbered form means editing this table.
const BandNumbers bandNumbers[15] = {
    {2, 5, 18},   {3, 6, 19},   {4, 7, 20},   {5, 8, 21},   {6, 9, 27},
    {7, 10, 28},  {8, 11, 29},  {9, 13, 30},  {10, 14, 31}, {11, 15, 32},
    {12, 24, 33}, {13, 25, 34}, {14, 26, 35}, {15, 27, 36}, {16, 28, 37},
};

// Keep %1 at the end of the pattern or before a non-digit: QString::arg reads up to two digits
// after the percent sign, so a digit placed right behind it would change the marker. Patterns are
// read as Latin-1, which is enough for object names. The line_%1 rows use this too, not just the
// bands.
QString bandName(const char *pattern, int number)
{
    return QString::fromLatin1(pattern).arg(number);
}

// Both macros pick up a variable called ui from the function they are used in, which is why they
// are undefined again right after expectedTree.
#define W(depth, Class, name) FORM_WIDGET(ui, depth, Class, name)
#define S(depth, member, dir, w, h) FORM_SPACER(ui, depth, member, dir, w, h)

// Lists the nodes depth first, parents before children, with the number as nesting depth. Layouts
// count as levels of their own, so a widget inside a layout sits one deeper than that layout
// although Qt makes it a child of the widget that owns the layout. The order matters as much as
// the depth: moving an entry past another of lower depth puts it under a different parent.
QVector<Node> expectedTree(const Ui_MainOutputView &ui, QWidget *page)
{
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
        // The search is recursive, so the depth of a band's parts doesn't matter, and asking for
        // QObject finds layouts as well as widgets. A name the page lacks yields a null pointer in
        // the node rather than stopping here.
        return page->findChild<QObject *>(name);
    };
    // These nodes must come between the caption column and frame_limiter. The frames at depth 6
    // then still fall under horizontalLayout_5 at depth 5, and the next entry at depth 4 closes
    // the equalizer.
    for (int b = 0; b < 15; ++b) {
        const BandNumbers &n = bandNumbers[b];
        const int band = b + 1;
        // Names, classes and depths are parallel arrays, so a change to one needs the same change
        // at the same index in the others. For band 1 they give frame_2, verticalLayout_5,
        // label_18, horizontalSlider_DB1, lineEdit_EQ_DB1, lineEdit_EQ_Freq1 and doubleSpinBox_Q1.
        const QString names[7] = {
            bandName("frame_%1", n.frame),          bandName("verticalLayout_%1", n.layout),
            bandName("label_%1", n.label),          bandName("horizontalSlider_DB%1", band),
            bandName("lineEdit_EQ_DB%1", band),     bandName("lineEdit_EQ_Freq%1", band),
            bandName("doubleSpinBox_Q%1", band)};
        const char *classes[7] = {"QFrame", "QVBoxLayout", "QLabel", "MSlider",
                                  "QLineEdit", "QLineEdit", "MDoubleSpinBox"};
        // The frame holds its layout one level down, and the five controls are siblings inside
        // that layout.
        const int depths[7] = {6, 7, 8, 8, 8, 8, 8};
        for (int i = 0; i < 7; ++i)
            nodes << Node{depths[i], QString::fromLatin1(classes[i]), names[i], find(names[i]), QSize()};
    }
    // Continues at depth 4, beside frame_EQ: both frames are items of horizontalLayout_24 in the
    // scrolled contents.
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
// The radius is a CSS length with its unit, such as 6px, since it ends up in style sheet text.
QString switchSheet(const char *radius)
{
    return formchecks::outputSwitchSheet(radius);
}

// The main page's own slots the form connects by name besides the output
// family's: the pan and the left delay.
class SlotProbe : public OutputSlotProbe
{
    Q_OBJECT
public slots:
    // Qt's connection by name looks for slots called on_, object name, underscore, signal name,
    // and finds them only through the meta-object. That is why the class needs Q_OBJECT and the
    // moc include at the end of the file. The logged text drops the on_ prefix and must match the
    // text addSlots puts together.
    void on_horizontalSlider_Pan_valueChanged(int v) { log("horizontalSlider_Pan_valueChanged", v); }
    void on_horizontalSlider_Delay_L_valueChanged(int v) { log("horizontalSlider_Delay_L_valueChanged", v); }
};

void addSizes(FormTable &t)
{
    // QWIDGETSIZE_MAX is Qt's value for no upper limit, so a row ending in inf leaves that
    // direction free to grow.
    const int inf = QWIDGETSIZE_MAX;
    // Minimum comes first, then maximum. Taking a QString lets plain literals and bandName results
    // go through the same call.
    auto row = [&t](const QString &n, const QSize &a, const QSize &b) { t.size(n, a, b); };
    auto fixed = [&t](const QString &n, int w, int h) { t.fixed(n, w, h); };
    // Six rules flank the title, 3 to 5 on its left and 6 to 8 on its right. They are 3 pixels
    // high and stretch with the page.
    for (int i = 3; i <= 8; ++i)
        row(bandName("line_%1", i), QSize(0, 3), QSize(inf, 3));
    fixed("label_title", 150, 30);
    row("frame", QSize(0, 36), QSize(inf, 36));
    fixed("toolButton_Phase", 60, 30);
    for (const char *label : {"label_PAN", "label_T_DELAY_L", "label_Delay_L", "label_T_DELAY_R", "label_Delay_R"})
        row(label, QSize(50, 15), QSize(2000, 15));
    for (const char *slider : {"horizontalSlider_Pan", "horizontalSlider_Delay_L", "horizontalSlider_Delay_R"})
        row(slider, QSize(150, 0), QSize(208, inf));
    row("scrollArea", QSize(0, 295), QSize(inf, 295));
    row("scrollAreaWidgetContents", QSize(0, 275), QSize(inf, inf));
    // The width matches its contents: filter sliders 225, spacer 40, captions 55, fifteen bands of
    // 60, seventeen gaps of 10 and side margins of 5 each make 225 + 40 + 55 + 900 + 170 + 10 =
    // 1400. Adding a band or widening a column means changing this figure and the one in addShown.
    fixed("frame_EQ", 1400, 275);
    fixed("label_T_EQ", 80, 30);
    fixed("toolButton_eq_sw", 50, 30);
    row("label_T_HPF", QSize(40, 0), QSize(40, 20));
    row("label_T_LPF", QSize(40, 0), QSize(40, 20));
    // Zero to unlimited is what Qt gives a widget with no size limits, so these two rows state
    // that the filter value labels are left free.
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

void addSliders(FormTable &t)
{
    const Qt::Orientation h = Qt::Horizontal, v = Qt::Vertical;
    // Every slider here starts at 0, takes wheel focus and shows no ticks, so only the maximum,
    // steps, start value and direction vary per row. The class name is passed along because the
    // two delay sliders are plain QSlider while the others are MSlider.
    auto row = [&t](const QString &name, const char *cls, int max, int single, int page, int value, Qt::Orientation o) {
        t.slider(name, 0, max, single, page, value, o, Qt::WheelFocus, QLatin1String(cls), int(QSlider::NoTicks));
    };
    row("horizontalSlider_Pan", "MSlider", 200, 1, 10, 50, h);
    row("horizontalSlider_Delay_L", "QSlider", 100, 1, 10, 50, h);
    row("horizontalSlider_Delay_R", "QSlider", 100, 1, 10, 50, h);
    row("horizontalSlider_LCut", "MSlider", 1000, 1, 10, 0, h);
    row("horizontalSlider_HCut", "MSlider", 1000, 1, 10, 0, h);
    for (int band = 1; band <= 15; ++band)
        row(bandName("horizontalSlider_DB%1", band), "MSlider", 240, 1, 10, 50, v);
    // The one slider with a single step of 0 and a page step of 1; the others use 1 and 10.
    row("horizontalSlider_Start_time", "MSlider", 127, 0, 1, 0, h);
    row("horizontalSlider_release", "MSlider", 127, 1, 10, 0, h);
    row("horizontalSlider_Limiter", "MSlider", 56, 1, 10, 0, h);
    row("horizontalSlider_ratio", "MSlider", 100, 1, 10, 0, h);
}

// Each band column: frame, layout, number and entries.
void addBandColumns(FormTable &t)
{
    // Bands count from 1 in object names and in the visible number, while bandNumbers counts from
    // 0, hence the band - 1. Band 15 reads entry 14 and gets frame_16, verticalLayout_28 and
    // label_37.
    for (int band = 1; band <= 15; ++band) {
        const BandNumbers &n = bandNumbers[band - 1];
        const QString frame = bandName("frame_%1", n.frame);
        const QString number = bandName("label_%1", n.label);
        const QString gain = bandName("lineEdit_EQ_DB%1", band);
        const QString freq = bandName("lineEdit_EQ_Freq%1", band);
        const QString q = bandName("doubleSpinBox_Q%1", band);
        t.property(frame, "layout", bandName("verticalLayout_%1", n.layout));
        t.fixed(frame, 60, 260);
        t.frame(frame, "StyledPanel", "Raised");
        // A spacing of -1 is how Qt marks a layout that sets none itself and takes it from its
        // parent layout or the style.
        t.layout(bandName("verticalLayout_%1", n.layout), -1, QMargins(4, 4, 4, 4));
        t.size(number, QSize(30, 20), QSize(100, 20));
        t.property(number, "alignment", QStringLiteral("AlignCenter"));
        t.text(number, QString::number(band));
        t.fixed(gain, 50, 20);
        t.fixed(freq, 50, 20);
        // Only the width is pinned, at 50; the height is left to the layout, unlike the two line
        // edits, which are fixed at 50 by 20.
        t.size(q, QSize(50, 0), QSize(50, QWIDGETSIZE_MAX));
        t.size(bandName("horizontalSlider_DB%1", band), QSize(0, 150), QSize(100, 150));
        t.sheet(q, QString());
        t.property(gain, "validator", QStringLiteral("none"));
        t.bands << band;
    }
    t.qIncrement = QSize(0, 0);
    t.bandLabels = formchecks::outputBandLabels();
}

void addLayouts(FormTable &t)
{
    const QMargins none(0, 0, 0, 0);
    auto row = [&t](const QString &n, int s, const QMargins &m) { t.layout(n, s, m); };
    // The page's outermost layout. Its left and right margins of 5 come off the width left for the
    // scroll area.
    row("verticalLayout_3", 2, QMargins(5, 5, 5, 2));
    row("verticalLayout", 10, none);
    row("verticalLayout_2", 10, none);
    row("horizontalLayout_2", 20, QMargins(10, 0, 10, 0));
    for (const char *name : {"verticalLayout_29", "horizontalLayout_27", "verticalLayout_30",
                             "horizontalLayout_28", "verticalLayout_31", "horizontalLayout_29",
                             "horizontalLayout_21", "horizontalLayout_22", "horizontalLayout_13",
                             "horizontalLayout_14", "horizontalLayout_15", "horizontalLayout_16"})
        row(name, 0, none);
    // Lays the equalizer and the compressor side by side. Margins and spacing of 2 put the
    // contents at 2 + 1400 + 2 + 272 + 2 = 1678 pixels wide, the figure that decides in addShown
    // whether the area scrolls.
    row("horizontalLayout_24", 2, QMargins(2, 2, 2, 2));
    row("horizontalLayout_5", 10, QMargins(5, 5, 5, 5));
    row("verticalLayout_16", 1, none);
    row("verticalLayout_17", 1, none);
    row("verticalLayout_12", 6, QMargins(0, 0, 0, 5));
    row("verticalLayout_23", -1, QMargins(5, 5, 5, 5));
    for (const char *name : {"verticalLayout_19", "verticalLayout_20", "verticalLayout_21", "verticalLayout_22"})
        row(name, 1, none);
}

void addFonts(FormTable &t)
{
    // The family name is not ASCII, so the source has to stay in UTF-8 for the comparison to hold.
    const QString heading = QStringLiteral("方正兰亭黑简体");
    t.font("label_title", heading, 12, 75);
    t.font("label_T_EQ", QString(), 11, 75);
    t.font("label_T_COMP", heading, 11, 75);
    t.font("comboBox_L", QString(), 10, int(QFont::Normal));
    t.font("comboBox_H", QString(), 10, int(QFont::Normal));
}

void addSheets(FormTable &t)
{
    auto row = [&t](const QString &n, const QString &s) { t.sheet(n, s); };
    for (int i = 3; i <= 8; ++i)
        row(bandName("line_%1", i), QStringLiteral("color: rgb(0, 0, 0);"));
    row("label_title", QStringLiteral("QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}"));
    row("toolButton_Phase", switchSheet("6px"));
    row("toolButton_eq_sw", switchSheet("6px"));
    row("toolButton_comp_sw", switchSheet("3px"));
    for (const char *label : {"label_PAN", "label_T_DELAY_L", "label_Delay_L", "label_T_DELAY_R", "label_Delay_R"})
        row(label, QStringLiteral("QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n}\n"));
    // The pan slider carries a sheet of its own with a different handle picture, so it doesn't
    // follow changes to hSlider.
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
    // Style sheets reach down to child widgets, so this rule greys the labels inside the scroll
    // area that set no colour themselves. The labels in the bar above lie outside it and repeat
    // the same colour in their own sheets.
    row("scrollArea", QStringLiteral("QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n"));
    row("scrollAreaWidgetContents",
        QStringLiteral("QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}"));
    row("frame_EQ", QStringLiteral("QFrame#frame_EQ{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                                   "\tborder:1px solid rgb(100,100,100);\n}"));
    // The frame's rule is tied to its object name, because a bare QFrame selector would also match
    // the labels inside, QLabel being a QFrame. The slider rules are appended without such a limit
    // so that they reach the four compressor sliders.
    row("frame_limiter", QStringLiteral("QFrame#frame_limiter{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                                        "\tborder:1px solid rgb(100,100,100);\n}\n\n") + hSlider);
    row("label_T_COMP", QStringLiteral("QLabel{\n\tborder:0px;\n}"));
    // Here QFrame is a bare selector and so draws its border on the band's number label too. The
    // QLabel rule takes it off again, and it wins because it comes later with equal weight;
    // swapping the two would box the number.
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

void addTexts(FormTable &t)
{
    // The literals become QString through its const char pointer constructor, which decodes UTF-8.
    // Wrapping them in QLatin1String, as is done for object names elsewhere, would garble the
    // Chinese text.
    auto row = [&t](const QString &n, const QString &s) { t.text(n, s); };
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

void addSlots(FormTable &t)
{
    // The values differ from control to control, so a call logged with another control's value
    // stands out. The slider values also lie within their ranges and differ from the start values
    // in addSliders, since a Qt slider emits valueChanged only on a real change: the pan goes from
    // 50 to 16, the ratio from 0 to 15.
    const struct
    {
        const char *widget;
        int value;
        const char *signal;
    } controls[] = {
        {"comboBox_L", 3, "currentIndexChanged"},           {"comboBox_H", 6, "currentIndexChanged"},
        {"horizontalSlider_LCut", 10, "valueChanged"},      {"horizontalSlider_HCut", 11, "valueChanged"},
        {"horizontalSlider_Start_time", 12, "valueChanged"}, {"horizontalSlider_release", 13, "valueChanged"},
        {"horizontalSlider_Limiter", 14, "valueChanged"},   {"horizontalSlider_ratio", 15, "valueChanged"},
        {"horizontalSlider_Pan", 16, "valueChanged"},       {"horizontalSlider_Delay_L", 17, "valueChanged"},
        {"horizontalSlider_Delay_R", 18, "valueChanged"},
    };
    for (const auto &c : controls) {
        // The expected log text is widget, underscore, signal: horizontalSlider_Pan with
        // valueChanged gives horizontalSlider_Pan_valueChanged, just as SlotProbe writes it.
        const QString widget = QLatin1String(c.widget);
        t.slotRows << SlotRow{widget, widget, c.value, widget + QLatin1Char('_') + QLatin1String(c.signal)};
    }
}

// Reads t.page while building the rows, so the table must already know its page when this is
// called.
void addShown(FormTable &t)
{
    const struct
    {
        const char *tag;
        int pageWidth;
        bool scrolls;
    } widths[] = {{"minimum width", 600, true}, {"default width", 868, true}, {"wide page", 1800, false}};
    // The contents need 1678 pixels, so pages of 600 and 868 scroll and one of 1800 does not. The
    // height asked for is 900 each time, yet 380 is expected because the page's minimum and
    // maximum height are both 380. Both inner frames keep their fixed widths in all three cases,
    // and frame_16, the last band, must not be squeezed.
    for (const auto &w : widths) {
        ShownRow shown{QLatin1String(w.tag), QSize(w.pageWidth, 900), {}, {}};
        shown.expected = {
            {t.page, "height", "380"},
            {"scrollArea", "height", "295"},
            {"scrollArea", "scrolls", w.scrolls ? "true" : "false"},
            {"frame_EQ", "width", "1400"},
            {"frame_limiter", "width", "272"},
            {"frame_16", "size", "60x260"},
        };
        // Captures nothing, as it runs later on a page built for the row. A failing QVERIFY
        // returns from this lambda, skipping the checks after it, which is also why the lambda
        // must return void.
        shown.more = [](Built &b) {
            const auto &ui = recordOf<Ui_MainOutputView>(b);
            // Holds even for the row asking for 600, because the page's minimum width of 769
            // overrides the request.
            QVERIFY(b.page->width() >= 769);
            // Band 1 stands leftmost, right of the row captions.
            QVERIFY(ui.frame_2->x() > ui.label_T_GAIN->x());
            // The x values can be compared directly: layouts don't become parents of widgets, so
            // the caption and the band frames all measure from frame_EQ.
            QVERIFY(ui.frame_3->x() > ui.frame_2->x());
        };
        t.shown << shown;
    }
}

} // namespace

FormTable forms::mainOutputViewForm()
{
    FormTable t;
    formOf<Ui_MainOutputView>(t, "MainOutputView", nullptr);
    probedBy<Ui_MainOutputView, SlotProbe>(t);
    // Deferred because the nodes hold pointers into one particular page; the list has to be made
    // anew for each page and used while that page lives.
    t.tree = [](const Built &b) { return unplaced(expectedTree(recordOf<Ui_MainOutputView>(b), b.page.get())); };
    // Fifteen bands of seven nodes make 105, and the rest of the tree adds 83. The class counts
    // below must sum to the same 188. They go by the exact class listed in the tree, so labels are
    // not counted among the 24 frames.
    t.count = 188;
    t.counts = {
        {"QLabel", 38},      {"QVBoxLayout", 30}, {"QLineEdit", 30},   {"QFrame", 24},
        {"MSlider", 22},     {"QHBoxLayout", 15}, {"MDoubleSpinBox", 15}, {"QSpacerItem", 5},
        {"QToolButton", 3},  {"QSlider", 2},      {"MComboBox", 2},    {"QScrollArea", 1},
        {"QWidget", 1},
    };
    // Five fewer than the nodes: spacer items are not QObjects and have no object name, so 188 - 5
    // = 183.
    t.names = 183;

    // Start size, minimum and maximum, in that order. Equal heights pin the page at 380 while the
    // width may grow from 769 without limit.
    t.pageProperties(QSize(868, 380), QSize(769, 380), QSize(QWIDGETSIZE_MAX, 380));
    t.property(t.page, "styleSheet", QString());
    t.scrollArea();
    t.frame("frame", "StyledPanel", "Raised");
    // No frame shape is set on these two because their visible border comes from the style sheets
    // in addSheets.
    t.frame("frame_EQ", "NoFrame");
    t.frame("frame_limiter", "NoFrame");
    t.titleRules();
    for (const char *centred : {"label_title", "label_PAN", "label_T_DELAY_L", "label_Delay_L", "label_T_DELAY_R",
                                "label_Delay_R", "label_T_EQ", "label_T_COMP"})
        t.property(QLatin1String(centred), "alignment", QStringLiteral("AlignCenter"));
    // Leading and left are the same value in Qt, and together with vertical centring this is a
    // label's default, in contrast to the centred ones above.
    t.property("label_LCut", "alignment", QStringLiteral("AlignLeading|AlignVCenter"));
    for (const char *box : {"comboBox_L", "comboBox_H"})
        t.property(QLatin1String(box), "focusPolicy", QStringLiteral("StrongFocus"));
    // No widget is hidden or disabled by the form, no tool tip set.

    addSizes(t);
    addSliders(t);
    addBandColumns(t);
    addLayouts(t);
    addFonts(t);
    addSheets(t);
    addTexts(t);
    // Both boxes share one list of entries. addSlots selects index 6 in comboBox_H, so that list
    // needs at least seven.
    for (const char *box : {"comboBox_L", "comboBox_H"})
        t.items << ItemsRow{QLatin1String(box), formchecks::cutTypes(), 0};
    addSlots(t);
    addShown(t);
    return t;
}


#include "MainOutputViewForm.moc"

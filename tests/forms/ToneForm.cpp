/*
 * Collects what the equaliser dialog must look like and how it must behave once built. Unlike a
 * plain tree of depths, the rows here also carry the grid cell of an item, since the dialog is
 * made of nested grids. The add functions put properties, sizes, faders, layouts, sheets and texts
 * into one FormTable under object names. Four further checks work on a built dialog directly, for
 * what table rows do not express: focus order, alignment, exact sheet lengths and a repeatable
 * build. SlotProbe stands in for the dialog and records the one slot that is connected by name.
 */
#include "forms/FormTable.h"
#include "pages/graphiceq/Ui_Tone.h"

#include <QDialog>

// The graphic-equaliser dialog's form.

namespace {

using namespace forms;
using formchecks::Placed;

// The macro takes the variable ui from the place of use, so it works only inside a function with a
// record of that name. The last argument is the cell as text.
#define W(depth, Class, name, place) Placed{FORM_WIDGET(ui, depth, Class, name), place}

// The cell text gives layout, index in that layout, row and column, and span. "gridLayout_17 0 0,2
// 1x1" puts label_insert in as the first item but in column 2, while the combo box is the third
// item and stands in column 1. Index and position are thus independent. A layout set directly on a
// widget has no cell and gets an empty text.
QVector<Placed> expectedTree(const Ui_Tone &ui)
{
    return {
        W(0, QGridLayout, gridLayout_20, ""),
        W(1, QFrame, frame_3, "gridLayout_20 0 0,0 1x1"),
        W(2, QGridLayout, gridLayout_21, ""),
        W(3, QGridLayout, gridLayout_19, "gridLayout_21 0 0,0 1x1"),
        W(4, QGridLayout, gridLayout_6, "gridLayout_19 0 0,0 1x1"),
        W(5, QFrame, frame_2, "gridLayout_6 0 0,0 1x1"),
        W(6, QGridLayout, gridLayout_5, ""),
        W(7, QGridLayout, gridLayout_17, "gridLayout_5 0 0,0 1x1"),
        W(8, QLabel, label_insert, "gridLayout_17 0 0,2 1x1"),
        W(8, QGridLayout, gridLayout_16, "gridLayout_17 1 0,3 1x1"),
        W(9, QGridLayout, gridLayout, "gridLayout_16 0 0,0 1x1"),
        W(10, QToolButton, toolButton_Ch1, "gridLayout 0 0,0 1x1"),
        W(10, QToolButton, toolButton_Ch7, "gridLayout 1 1,0 1x1"),
        W(9, QGridLayout, gridLayout_2, "gridLayout_16 1 0,1 1x1"),
        W(10, QToolButton, toolButton_Ch2, "gridLayout_2 0 0,0 1x1"),
        W(10, QToolButton, toolButton_Ch8, "gridLayout_2 1 1,0 1x1"),
        W(9, QGridLayout, gridLayout_3, "gridLayout_16 2 0,2 1x1"),
        W(10, QToolButton, toolButton_Ch3, "gridLayout_3 0 0,0 1x1"),
        W(10, QToolButton, toolButton_Ch9, "gridLayout_3 1 1,0 1x1"),
        W(9, QGridLayout, gridLayout_13, "gridLayout_16 3 0,3 1x1"),
        W(10, QToolButton, toolButton_Ch4, "gridLayout_13 0 0,0 1x1"),
        W(10, QToolButton, toolButton_Ch10, "gridLayout_13 1 1,0 1x1"),
        W(9, QGridLayout, gridLayout_14, "gridLayout_16 4 0,4 1x1"),
        W(10, QToolButton, toolButton_Ch5, "gridLayout_14 0 0,0 1x1"),
        W(10, QToolButton, toolButton_Ch11, "gridLayout_14 1 1,0 1x1"),
        W(9, QGridLayout, gridLayout_15, "gridLayout_16 5 0,5 1x1"),
        W(10, QToolButton, toolButton_Ch6, "gridLayout_15 0 0,0 1x1"),
        W(10, QToolButton, toolButton_Ch12, "gridLayout_15 1 1,0 1x1"),
        W(8, QComboBox, comboBox_insert_Eq, "gridLayout_17 2 0,1 1x1"),
        Placed{FORM_SPACER(ui, 5, horizontalSpacer, "h", 40, 20), "gridLayout_6 1 0,1 1x1"},
        W(4, QFrame, frame, "gridLayout_19 1 1,0 1x1"),
        W(5, QGridLayout, gridLayout_36, ""),
        W(6, QGridLayout, gridLayout_35, "gridLayout_36 0 0,0 1x1"),
        W(7, QFrame, frame_EQ1, "gridLayout_35 0 0,0 1x1"),
        W(8, QGridLayout, gridLayout_18, ""),
        W(9, QGridLayout, gridLayout_4, "gridLayout_18 0 0,0 1x1"),
        W(10, QLabel, label_EQ1, "gridLayout_4 0 0,0 1x1"),
        W(10, MSlider, horizontalSlider_EQ1, "gridLayout_4 1 1,0 1x1"),
        W(10, QLabel, label_2, "gridLayout_4 2 2,0 1x1"),
        W(7, QFrame, frame_EQ2, "gridLayout_35 1 0,1 1x1"),
        W(8, QGridLayout, gridLayout_25, ""),
        W(9, QGridLayout, gridLayout_7, "gridLayout_25 0 0,0 1x1"),
        W(10, QLabel, label_EQ2, "gridLayout_7 0 0,0 1x1"),
        W(10, MSlider, horizontalSlider_EQ2, "gridLayout_7 1 1,0 1x1"),
        W(10, QLabel, label_5, "gridLayout_7 2 2,0 1x1"),
        W(7, QFrame, frame_EQ3, "gridLayout_35 2 0,2 1x1"),
        W(8, QGridLayout, gridLayout_26, ""),
        W(9, QGridLayout, gridLayout_8, "gridLayout_26 0 0,0 1x1"),
        W(10, QLabel, label_EQ3, "gridLayout_8 0 0,0 1x1"),
        W(10, MSlider, horizontalSlider_EQ3, "gridLayout_8 1 1,0 1x1"),
        W(10, QLabel, label_6, "gridLayout_8 2 2,0 1x1"),
        W(7, QFrame, frame_EQ4, "gridLayout_35 3 0,3 1x1"),
        W(8, QGridLayout, gridLayout_27, ""),
        W(9, QGridLayout, gridLayout_9, "gridLayout_27 0 0,0 1x1"),
        W(10, QLabel, label_EQ4, "gridLayout_9 0 0,0 1x1"),
        W(10, MSlider, horizontalSlider_EQ4, "gridLayout_9 1 1,0 1x1"),
        W(10, QLabel, label_7, "gridLayout_9 2 2,0 1x1"),
        W(7, QFrame, frame_EQ5, "gridLayout_35 4 0,4 1x1"),
        W(8, QGridLayout, gridLayout_28, ""),
        W(9, QGridLayout, gridLayout_10, "gridLayout_28 0 0,0 1x1"),
        W(10, QLabel, label_EQ5, "gridLayout_10 0 0,0 1x1"),
        W(10, MSlider, horizontalSlider_EQ5, "gridLayout_10 1 1,0 1x1"),
        W(10, QLabel, label_8, "gridLayout_10 2 2,0 1x1"),
        W(7, QFrame, frame_EQ6, "gridLayout_35 5 0,5 1x1"),
        W(8, QGridLayout, gridLayout_29, ""),
        W(9, QGridLayout, gridLayout_11, "gridLayout_29 0 0,0 1x1"),
        W(10, QLabel, label_EQ6, "gridLayout_11 0 0,0 1x1"),
        W(10, MSlider, horizontalSlider_EQ6, "gridLayout_11 1 1,0 1x1"),
        W(10, QLabel, label_9, "gridLayout_11 2 2,0 1x1"),
        W(7, QFrame, frame_EQ7, "gridLayout_35 6 0,6 1x1"),
        W(8, QGridLayout, gridLayout_30, ""),
        W(9, QGridLayout, gridLayout_12, "gridLayout_30 0 0,0 1x1"),
        W(10, QLabel, label_EQ7, "gridLayout_12 0 0,0 1x1"),
        W(10, MSlider, horizontalSlider_EQ7, "gridLayout_12 1 1,0 1x1"),
        W(10, QLabel, label_16, "gridLayout_12 2 2,0 1x1"),
        W(7, QFrame, frame_EQ8, "gridLayout_35 7 0,7 1x1"),
        W(8, QGridLayout, gridLayout_31, ""),
        W(9, QGridLayout, gridLayout_32, "gridLayout_31 0 0,0 1x1"),
        W(10, QLabel, label_EQ8, "gridLayout_32 0 0,0 1x1"),
        W(10, MSlider, horizontalSlider_EQ8, "gridLayout_32 1 1,0 1x1"),
        W(10, QLabel, label_17, "gridLayout_32 2 2,0 1x1"),
        W(7, QFrame, frame_EQ9, "gridLayout_35 8 0,8 1x1"),
        W(8, QGridLayout, gridLayout_33, ""),
        W(9, QGridLayout, gridLayout_34, "gridLayout_33 0 0,0 1x1"),
        W(10, QLabel, label_EQ9, "gridLayout_34 0 0,0 1x1"),
        W(10, MSlider, horizontalSlider_EQ9, "gridLayout_34 1 1,0 1x1"),
        W(10, QLabel, label_18, "gridLayout_34 2 2,0 1x1"),
    };
}

// Creation order of the form's widgets (layouts and the spacer left out).
const QStringList widgetOrder = {
    "frame_3", "frame_2", "label_insert",
    "toolButton_Ch1", "toolButton_Ch7", "toolButton_Ch2", "toolButton_Ch8",
    "toolButton_Ch3", "toolButton_Ch9", "toolButton_Ch4", "toolButton_Ch10",
    "toolButton_Ch5", "toolButton_Ch11", "toolButton_Ch6", "toolButton_Ch12",
    "comboBox_insert_Eq", "frame",
    "frame_EQ1", "label_EQ1", "horizontalSlider_EQ1", "label_2",
    "frame_EQ2", "label_EQ2", "horizontalSlider_EQ2", "label_5",
    "frame_EQ3", "label_EQ3", "horizontalSlider_EQ3", "label_6",
    "frame_EQ4", "label_EQ4", "horizontalSlider_EQ4", "label_7",
    "frame_EQ5", "label_EQ5", "horizontalSlider_EQ5", "label_8",
    "frame_EQ6", "label_EQ6", "horizontalSlider_EQ6", "label_9",
    "frame_EQ7", "label_EQ7", "horizontalSlider_EQ7", "label_16",
    "frame_EQ8", "label_EQ8", "horizontalSlider_EQ8", "label_17",
    "frame_EQ9", "label_EQ9", "horizontalSlider_EQ9", "label_18",
};

// Position b - 1 holds the caption of band b. The numbers in the names do not follow the bands:
// band 1 is label_2, and after label_9 the seventh band continues with label_16. Sizes, sheets and
// texts all rely on this order.
const QStringList bandCaptions = {"label_2", "label_5", "label_6", "label_7", "label_8",
                                  "label_9", "label_16", "label_17", "label_18"};

// Builds the sheet for one named frame. The first arg call fills %1 with the name, the second
// fills %2 with the radius: frame_EQ3 and 3 give "QFrame#frame_EQ3{" and "border-radius:3px". The
// name in the selector keeps the border off the labels inside, as QLabel is a QFrame too. Tabs and
// blanks belong to the expected text.
QString frameSheet(const QString &name, int radius)
{
    return QStringLiteral("QFrame#%1{\n\tborder-radius:%2px;\n    background-color: rgb(60, 60,60);\n"
                          "\tborder:1px solid rgb(100,100,100);\n}").arg(name).arg(radius);
}

// The same text that frameSheet would give for frame_3 with a radius of 1, written out in full. A
// change to the common frame style has to be made in both places.
const QString outerFrameSheet = QStringLiteral(
    "QFrame#frame_3{\n\tborder-radius:1px;\n    background-color: rgb(60, 60,60);\n\tborder:1px solid rgb(100,100,100);\n}");
// One sheet for the twelve channel buttons. While a button is pressed, its background has an alpha
// of 0, so the panel behind it shows through.
const QString buttonSheet = QStringLiteral(
    "QToolButton\n{\n    border-radius: 6px;\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n\tbackground-color: rgb(230, 230, 230,0);\n}");
// The text is kept with its comments, blank lines and mixed tabs, since they are part of the
// property's value. Reformatting it would change what is expected.
const QString selectorSheet = QStringLiteral(
    "QComboBox {\n    border-radius:4px;\n    padding: 1px 2px 1px 2px;  \n\tcolor: rgb(150,150, 150);\n\tborder: 1px solid rgb(50,50,50);\n}\n\n  QComboBox:!editable {\n       background-color: rgb(0, 47, 83);\n  }\n\n  QComboBox:!editable:hover {\n      background-color: rgb(0, 56, 100);\n  }\n\n  /* QComboBox gets the \"on\" state when the popup is open */\n  QComboBox:!editable:on {\n      background-color: rgb(0, 47, 83);\n  }\n\n  QComboBox:on { /* shift the text when the popup opens */\n      padding-top: 3px;\n      padding-left: 4px;\n  }\nQComboBox::down-arrow:on { /* shift the arrow when popup is open */\n      top: 1px;\n      left: 1px;\n  }\n\nQComboBox::drop-down {\n    subcontrol-origin: padding;\n    subcontrol-position: top right;\n    width: 20px;\n \n    border-top-right-radius: 3px; /* same radius as the QComboBox */\n    border-bottom-right-radius: 3px;\n}\n \nQComboBox::down-arrow {\n\tborder-image: url(:/new/prefix1/image/arrow_sans_down_black.png);\n}\n\nQComboBox QAbstractItemView {\n      border: 2px solid darkgray;\n      selection-background-color: lightgray;\n\t  border-radius:3px;\n  }\n");
// Bare declarations without a selector; Qt applies them to the label that carries them. The
// trailing tab is part of the text.
const QString valueSheet = QStringLiteral(
    "    border: 1px solid gray;\n    border-radius: 2px;\n\tcolor: rgb(220,220,220);\t");
// The rules address vertical sliders only. They would have no effect on a horizontal one, so they
// depend on the orientation expected in addFaders. The negative margins let the handle stand out
// beyond the groove of 4 pixels.
const QString faderSheet = QStringLiteral(
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n    width:10px;\n\tmargin: -15 -7px;\n\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png);\n }");

// A dialog whose one by-name slot the form must connect, and only after the build.
class SlotProbe : public QDialog, public formchecks::SlotLog
{
    Q_OBJECT
public slots:
    // Qt finds the slot by its name, made of "on_", the object name and the signal, so it must
    // stay under a slots section and follow any renaming of the combo box. The int parameter
    // selects the signal's index form. The logged text leaves out "on_" and has to equal the one
    // given to slotRow in toneForm.
    void on_comboBox_insert_Eq_currentIndexChanged(int index) { log("comboBox_insert_Eq_currentIndexChanged", index); }
};

// Adds the properties of the dialog itself and samples of how widgets, layouts and parents are
// connected.
void addDialogProperties(FormTable &t)
{
    // Size, minimum and maximum are equal, which makes the dialog a fixed 780 by 375.
    t.pageProperties(QSize(780, 375), QSize(780, 375), QSize(780, 375), "Dialog");
    t.property(t.page, "styleSheet", QString());
    // Pairs of a widget and the layout set on it. These layouts are the ones with an empty cell
    // text in the tree; of the nine band frames, the last stands as a sample.
    const QList<QPair<const char *, const char *>> layouts = {
        {"Tone", "gridLayout_20"}, {"frame_3", "gridLayout_21"}, {"frame_2", "gridLayout_5"},
        {"frame", "gridLayout_36"}, {"frame_EQ9", "gridLayout_33"},
    };
    for (const auto &l : layouts)
        t.property(QLatin1String(l.first), "layout", QLatin1String(l.second));
    // Parents: the insert row below frame_2, the bands below their frames.
    const QList<QPair<const char *, const char *>> parents = {
        {"frame_2", "frame_3"},          {"frame", "frame_3"},     {"comboBox_insert_Eq", "frame_2"},
        {"toolButton_Ch12", "frame_2"}, {"frame_EQ4", "frame"},   {"label_7", "frame_EQ4"},
    };
    // A widget in nested layouts belongs to the widget that owns the outermost one, never to a
    // layout. toolButton_Ch12 lies in gridLayout_15, then 16, 17 and 5, and gridLayout_5 is set on
    // frame_2, so frame_2 is its parent.
    for (const auto &p : parents)
        t.property(QLatin1String(p.first), "parent", QLatin1String(p.second));
    // A plain combo box: its wheel changes the selection.
    t.property("comboBox_insert_Eq", "className", QStringLiteral("QComboBox"));
    for (const char *f : {"frame_3", "frame_2", "frame"})
        t.frame(QLatin1String(f), "StyledPanel", "Raised");
    for (int b = 1; b <= 9; ++b)
        t.frame(QStringLiteral("frame_EQ%1").arg(b), "StyledPanel", "Raised");
}

// Adds minimum and maximum sizes. The three large frames are listed with Qt's defaults, which
// states that the form sets no limits on them.
void addSizes(FormTable &t)
{
    const int inf = QWIDGETSIZE_MAX;
    auto row = [&t](const QString &n, const QSize &a, const QSize &b) { t.size(n, a, b); };
    row("frame_3", QSize(0, 0), QSize(inf, inf));
    row("frame_2", QSize(0, 0), QSize(inf, inf));
    row("frame", QSize(0, 0), QSize(inf, inf));
    row("label_insert", QSize(75, 0), QSize(75, inf));
    row("comboBox_insert_Eq", QSize(100, 40), QSize(inf, inf));
    for (int n = 1; n <= 12; ++n)
        row(QStringLiteral("toolButton_Ch%1").arg(n), QSize(70, 30), QSize(inf, inf));
    // The parts of a band share a width of 70, and the fader takes up the height that is left,
    // between 151 and 210. The caption lookup uses b - 1 because the list counts from 0 and the
    // bands from 1.
    for (int b = 1; b <= 9; ++b) {
        row(QStringLiteral("frame_EQ%1").arg(b), QSize(70, 0), QSize(inf, inf));
        row(QStringLiteral("label_EQ%1").arg(b), QSize(70, 25), QSize(70, 25));
        row(QStringLiteral("horizontalSlider_EQ%1").arg(b), QSize(70, 151), QSize(70, 210));
        row(bandCaptions.at(b - 1), QSize(70, 0), QSize(70, 20));
    }
}

// Vertical, whatever the names say.
void addFaders(FormTable &t)
{
    // The nine faders are alike: range 0 to 240, steps of 1 and 10, start value 50. WheelFocus
    // means that turning the wheel over a fader may also give it the keyboard focus.
    for (int b = 1; b <= 9; ++b)
        t.slider(QStringLiteral("horizontalSlider_EQ%1").arg(b), 0, 240, 1, 10, 50, Qt::Vertical, Qt::WheelFocus,
                 QStringLiteral("MSlider"), QSlider::NoTicks);
}

// Adds the spacings and margins of the 33 grids. The horizontal spacing comes before the vertical
// one, followed by left, top, right and bottom margins.
void addLayouts(FormTable &t)
{
    auto row = [&t](const QString &name, int h, int v, QMargins m) { t.gridLayout(name, h, v, m); };
    // An unset side of a nested layout reads 0; spacing -1: not checked.
    row("gridLayout_20", 0, 0, QMargins(0, 0, 0, 0));
    row("gridLayout_21", 0, 0, QMargins(0, 0, 0, 0));
    row("gridLayout_19", 0, 6, QMargins(6, 0, 6, 0));
    row("gridLayout_6", 0, 0, QMargins(6, 9, 0, 0));
    // Only the horizontal spacing is pinned here; the margins are still compared.
    row("gridLayout_5", 0, -1, QMargins(6, 6, 0, 6));
    row("gridLayout_17", 0, 0, QMargins(0, 0, 0, 0));
    row("gridLayout_16", -1, -1, QMargins(0, 0, 0, 0));
    // Five of the six button columns keep a right margin of 6, which separates them from their
    // neighbour. The last column, gridLayout_15, has nothing to its right and therefore a row of
    // its own without that margin.
    for (const char *grid : {"gridLayout", "gridLayout_2", "gridLayout_3", "gridLayout_13",
                             "gridLayout_14"})
        row(grid, -1, 10, QMargins(0, 0, 6, 0));
    row("gridLayout_15", -1, 10, QMargins(0, 0, 0, 0));
    row("gridLayout_36", 0, 0, QMargins(0, 5, 0, 5));
    // Margins and gaps have to leave room for nine bands. A band needs 70 plus 2 on both sides, so
    // nine take 666; eight gaps of 3 and outer margins of 3 bring this to 696, within the dialog's
    // 780.
    row("gridLayout_35", 3, 3, QMargins(3, 3, 3, 3));
    // The layouts set on the band frames, from band 1 to band 9. The names are listed because
    // their numbers follow no rule: 32 is missing here, as it is the inner grid of band 8.
    const char *frameLayouts[] = {"gridLayout_18", "gridLayout_25", "gridLayout_26",
                                  "gridLayout_27", "gridLayout_28", "gridLayout_29",
                                  "gridLayout_30", "gridLayout_31", "gridLayout_33"};
    // Runs parallel to the list above: the same index means the same band, for example
    // gridLayout_31 outside and gridLayout_32 inside for band 8. Both lists need nine entries,
    // because the loop below counts to a fixed 9.
    const char *innerGrids[] = {"gridLayout_4",  "gridLayout_7",  "gridLayout_8",
                                "gridLayout_9",  "gridLayout_10", "gridLayout_11",
                                "gridLayout_12", "gridLayout_32", "gridLayout_34"};
    for (int b = 0; b < 9; ++b) {
        row(frameLayouts[b], 2, 2, QMargins(2, 2, 2, 2));
        row(innerGrids[b], 0, 0, QMargins(0, 0, 0, 0));
    }
}

// Adds the sheet for each styled widget. Names built in the loops have to agree with the tree,
// where the same names are written out.
void addSheets(FormTable &t)
{
    auto row = [&t](const QString &n, const QString &s) { t.sheet(n, s); };
    row("Tone", QString());
    row("frame_3", outerFrameSheet);
    // The two inner panels have a radius of 6, the band frames below one of 3 and the outer frame
    // one of 1.
    row("frame_2", frameSheet(QStringLiteral("frame_2"), 6));
    row("frame", frameSheet(QStringLiteral("frame"), 6));
    row("label_insert", QStringLiteral("color:rgb(220,220,220);"));
    row("comboBox_insert_Eq", selectorSheet);
    for (int n = 1; n <= 12; ++n)
        row(QStringLiteral("toolButton_Ch%1").arg(n), buttonSheet);
    for (int b = 1; b <= 9; ++b) {
        // The name is used twice, as the key of the row and inside the selector of the sheet.
        // Taking it from one variable keeps the two from drifting apart.
        const QString frame = QStringLiteral("frame_EQ%1").arg(b);
        row(frame, frameSheet(frame, 3));
        row(QStringLiteral("label_EQ%1").arg(b), valueSheet);
        row(QStringLiteral("horizontalSlider_EQ%1").arg(b), faderSheet);
        // This spelling has a blank after the colon and a tab at the end, while label_insert above
        // has neither. colourSheetsExact depends on the difference.
        row(bandCaptions.at(b - 1), QStringLiteral("color: rgb(220,220,220);\t"));
    }
}

// Adds the captions and the entries of the combo box.
void addTexts(FormTable &t)
{
    t.text("label_insert", QStringLiteral("嵌入到"));
    for (int n = 1; n <= 12; ++n)
        t.text(QStringLiteral("toolButton_Ch%1").arg(n), QStringLiteral("通道%1").arg(n));
    // Twelve entries, "EQ1" to "EQ12", although the dialog shows nine bands. The entries count
    // from 1 and the index from 0, so index 7 is "EQ8".
    t.items << ItemsRow{QStringLiteral("comboBox_insert_Eq"),
                        {"EQ1", "EQ2", "EQ3", "EQ4", "EQ5", "EQ6", "EQ7", "EQ8", "EQ9", "EQ10", "EQ11", "EQ12"},
                        0};
    // One frequency per band, in the order of bandCaptions, doubling from 63Hz to 16KHz. The loop
    // below counts from 0 because both lists do, and adds 1 only for the label names.
    const QStringList frequencies = {"63Hz", "125Hz", "250Hz", "500Hz", "1KHz", "2KHz", "4KHz", "8KHz", "16KHz"};
    for (int b = 0; b < 9; ++b) {
        t.text(bandCaptions.at(b), frequencies.at(b));
        t.text(QStringLiteral("label_EQ%1").arg(b + 1), QStringLiteral("0.0"));
    }
}

// Walks the dialog's focus chain once and compares the named widgets with widgetOrder.
void creationAndFocusOrder(Built &b)
{
    QStringList chain;
    QWidget *w = b.page.get();
    // The chain is a ring that leads back to the page. The test has to come after the step,
    // because the walk starts at the very widget that ends it and would otherwise stop at once.
    // The name filter drops the page and helper widgets that Qt creates inside others. A missing
    // widget shows up as a shorter list than the 53 expected names.
    do {
        w = w->nextInFocusChain();
        if (widgetOrder.contains(w->objectName()))
            chain << w->objectName();
    } while (w != b.page.get());
    // The focus chain follows creation order: no tab order is set.
    QCOMPARE(chain, widgetOrder);

    // Interleaved buttons: 1, 7, 2, 8, ... 6, 12.
    QStringList buttons;
    // The prefix "toolButton_Ch" is 13 characters long, so mid(13) leaves the channel number, "10"
    // for toolButton_Ch10. The order is interleaved because the buttons are created column by
    // column, with channel 7 below channel 1.
    for (const QString &name : chain) {
        if (name.startsWith(QLatin1String("toolButton_Ch")))
            buttons << name.mid(13);
    }
    QCOMPARE(buttons.join(QLatin1Char(' ')), QStringLiteral("1 7 2 8 3 9 4 10 5 11 6 12"));
}

// Every label centred, in the dialog's font but the insert caption; no cell
// carries an alignment.
void labelsAndCells(Built &b)
{
    // The record gives direct access to the one label with its own font, while the loops below
    // reach the others through the object tree.
    const auto &ui = recordOf<Ui_Tone>(b);
    QCOMPARE(ui.label_insert->font().pointSize(), 16);
    // findChildren searches the whole tree below the page, so labels deep inside the band frames
    // are covered as well. A default QFont is the application's font, which a label reports as
    // long as neither it nor a parent sets another.
    for (QLabel *label : b.page->findChildren<QLabel *>()) {
        QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
        if (label != ui.label_insert)
            QCOMPARE(label->font(), QFont());
    }
    // Nested layouts are visited as items of their outer layout and again as layouts of their own.
    // An empty alignment means that the item fills its cell.
    for (QLayout *layout : b.page->findChildren<QLayout *>()) {
        for (int i = 0; i < layout->count(); ++i)
            QCOMPARE(layout->itemAt(i)->alignment(), Qt::Alignment());
    }
}

// Same colour, two spellings: no blank nor tab on the caption of the row.
void colourSheetsExact(Built &b)
{
    // "color:rgb(220,220,220);" has 23 characters. The other spelling adds a blank and a tab,
    // which gives 25. Lengths are compared because a comparison that ignores white space could not
    // tell the two apart.
    QCOMPARE(recordOf<Ui_Tone>(b).label_insert->styleSheet().size(), 23);
    for (const QString &name : bandCaptions) {
        // findChild returns null for an unknown name, and the result is used at once. The names in
        // bandCaptions therefore have to exist in the form.
        const QString sheet = b.page->findChild<QLabel *>(name)->styleSheet();
        QCOMPARE(sheet.size(), 25);
        QVERIFY(sheet.endsWith(QLatin1Char('\t')));
    }
}

// Builds the form a second time on a fresh dialog and compares it with the first build, object by
// object. This shows that the result does not depend on state left behind by an earlier build.
void secondBuildEqual(Built &b)
{
    QDialog other;
    Ui_Tone ui;
    ui.setupUi(&other);
    const QVector<formtree::Node> tree = formtree::walk(&other);
    // Must come before the loop. A failed QCOMPARE leaves the function, so the loop may use the
    // same index in both trees.
    QCOMPARE(tree.size(), b.tree.size());
    for (int i = 0; i < tree.size(); ++i) {
        QCOMPARE(formtree::describe(tree.at(i)), formtree::describe(b.tree.at(i)));
        auto *mine = static_cast<const QObject *>(b.tree.at(i).item);
        // A QSpacerItem is no QObject, so its pointer must not be used as one. Its description has
        // been compared by then, and the skip has to stay ahead of the casts below.
        if (tree.at(i).cls == QLatin1String("QSpacerItem"))
            continue;
        auto *theirs = static_cast<const QObject *>(tree.at(i).item);
        // Layouts give null here and are passed over, since they have no sheet. The first build's
        // object is used without a test of its own, which relies on the descriptions at this index
        // having matched.
        if (auto *w = qobject_cast<const QWidget *>(theirs))
            QCOMPARE(w->styleSheet(), qobject_cast<const QWidget *>(mine)->styleSheet());
    }
}

} // namespace

// Puts the table together. The page type is QDialog here, and expectedTree is handed over as a
// function because it needs a built form to point into.
FormTable forms::toneForm()
{
    FormTable t;
    formOf<Ui_Tone, QDialog>(t, "Tone", expectedTree);
    t.except(Whole::FirstState, noEqualiser);
    probedBy<Ui_Tone, SlotProbe>(t);
    // 33 grids, 12 frames, 12 buttons, 19 labels, 9 faders, one combo box and one spacer make 87.
    // A new object has to change this total, its class count and the tree together.
    t.count = 87;
    t.counts = {
        {"QGridLayout", 33}, {"QFrame", 12}, {"QToolButton", 12}, {"QLabel", 19},
        {"MSlider", 9},      {"QComboBox", 1}, {"QSpacerItem", 1},
    };
    // Nothing else carries a name, and no two names differ by letter case only.
    t.names = 86;
    addDialogProperties(t);
    addSizes(t);
    addFaders(t);
    addLayouts(t);
    addSheets(t);
    addTexts(t);
    // Filling the combo box ran before the connection; buttons and faders
    // reach no slot by name.
    t.slotRow("insert", QStringLiteral("comboBox_insert_Eq"), 7, QStringLiteral("comboBox_insert_Eq_currentIndexChanged"));
    // 100 lies within the range of 0 to 240 and is not the start value of 50, so the fader really
    // changes. The silence then shows that no slot is connected, not that nothing happened.
    t.silent(QStringLiteral("horizontalSlider_EQ3"), 100);
    t.silent(QStringLiteral("toolButton_Ch4"));
    // The two pictures named in faderSheet and selectorSheet. Comparing sheets looks at text alone
    // and would not notice a picture that is absent from the resources, so picture and size have
    // rows of their own.
    t.images << ImageRow{QStringLiteral("fader"), QStringLiteral(":/new/prefix1/image/RUVAD_Fader_Red.png"), QSize(16, 32)}
             << ImageRow{QStringLiteral("arrow"), QStringLiteral(":/new/prefix1/image/arrow_sans_down_black.png"),
                         QSize(32, 32)};
    // The names given here match the functions, so a failing check can be found by its name. The
    // checks receive the built dialog and do not change the table.
    t.ownCheck("creationAndFocusOrder", creationAndFocusOrder);
    t.ownCheck("labelsAndCells", labelsAndCells);
    t.ownCheck("colourSheetsExact", colourSheetsExact);
    t.ownCheck("secondBuildEqual", secondBuildEqual);
    return t;
}


#include "ToneForm.moc"

/*
 * Builds the expectations a form test holds the main page's form against: object tree, property
 * values, style sheets, texts, slot connections and heights once shown. mainViewForm starts with
 * an empty FormTable, hands it to formOf for the page and the tree, then passes it by reference
 * through the add functions, which append rows. formOf has to come first, because later rows are
 * filed under t.page. Connections are looked at from both ends: SlotProbe logs what the form's
 * signals reach, and slotsNameFormObjects holds the slots of the real MainView against the names
 * in the expected tree.
 */
#include "forms/FormTable.h"
#include "pages/main/MainView.h"
#include "pages/main/Ui_MainView.h"
#include "widgets/Chartview.h"
#include "widgets/MComboBox.h"
#include "widgets/MSlider.h"
#include "widgets/Vumeter2.h"

#include <QMetaMethod>
#include <QProgressBar>
#include <QSlider>
#include <QToolButton>

// The main page's form: the graph on top, then the input strip, the page
// area, the output strip and the main bus bars.

namespace {

using namespace forms;
using formchecks::Placed;

// W and S read a variable called ui from the place where they are used, so they work only in a
// function that has one in scope.
#define W(depth, Class, name, place) Placed{FORM_WIDGET(ui, depth, Class, name), place}
#define S(depth, member, dir, w, h, place) Placed{FORM_SPACER(ui, depth, member, dir, w, h), place}

// Every node of the form in walk order: the graph on top, then the input
// strip, the page area, the output strip and the main bus bars.
QVector<Placed> expectedTree(const Ui_MainView &ui)
{
    // The first argument is the nesting depth: a node belongs to the nearest earlier node one
    // level shallower, so moving a row can give its branch another owner. The last is the position
    // in the layout: name and index, and in a grid also row, column and span. For example,
    // gridLayout_74 1 0,1 1x1 is the grid's item 1, at row 0, column 1, one cell in size. Widgets
    // are listed below their layout, although their Qt parent is the widget the layout serves.
    return {
        W(0, QVBoxLayout, verticalLayout_3, ""),
        W(1, QWidget, widget_EQ_Frame, "verticalLayout_3 0"),
        W(2, QHBoxLayout, horizontalLayout, ""),
        W(3, Chartview, widget_EQ_View, "horizontalLayout 0"),
        W(4, QHBoxLayout, horizontalLayout_5, ""),
        S(5, horizontalSpacer, "h", 840, 20, "horizontalLayout_5 0"),
        W(5, QVBoxLayout, verticalLayout_6, "horizontalLayout_5 1"),
        S(6, verticalSpacer, "v", 20, 40, "verticalLayout_6 0"),
        W(6, QToolButton, toolButton_Reset, "verticalLayout_6 1"),
        W(1, QHBoxLayout, horizontalLayout_2, "verticalLayout_3 1"),

        W(2, QFrame, frame, "horizontalLayout_2 0"),
        W(3, QVBoxLayout, verticalLayout_4, ""),
        W(4, MComboBox, comboBox_INCH, "verticalLayout_4 0"),
        W(4, QHBoxLayout, horizontalLayout_3, "verticalLayout_4 1"),
        S(5, horizontalSpacer_2, "?", 9, 17, "horizontalLayout_3 0"),
        W(5, QVBoxLayout, verticalLayout, "horizontalLayout_3 1"),
        W(6, QToolButton, toolButton_Input_enter, "verticalLayout 0"),
        W(6, QToolButton, toolButton_Mute_Input, "verticalLayout 1"),
        W(6, QToolButton, toolButton_PFL_Input, "verticalLayout 2"),
        W(6, QLabel, label_Input_Vol, "verticalLayout 3"),
        W(6, QGridLayout, gridLayout_74, "verticalLayout 4"),
        W(7, MSlider, horizontalSlider_Input, "gridLayout_74 0 0,0 1x1"),
        W(7, QWidget, gridWidget_54, "gridLayout_74 1 0,1 1x1"),
        W(8, QGridLayout, gridLayout_91, ""),
        W(9, QWidget, widget_157, "gridLayout_91 0 0,0 1x1"),
        W(9, Vumeter2, vumeter_in_L, "gridLayout_91 1 1,0 1x1"),
        W(9, QWidget, widget_159, "gridLayout_91 2 2,0 1x1"),
        W(7, QWidget, gridWidget_55, "gridLayout_74 2 0,2 1x1"),
        W(8, QGridLayout, gridLayout_92, ""),
        W(9, QWidget, widget_160, "gridLayout_92 0 0,0 1x1"),
        W(9, Vumeter2, vumeter_in_R, "gridLayout_92 1 1,0 1x1"),
        W(9, QWidget, widget_162, "gridLayout_92 2 2,0 1x1"),
        S(5, horizontalSpacer_3, "?", 9, 17, "horizontalLayout_3 2"),

        W(2, QWidget, widget_control, "horizontalLayout_2 1"),

        W(2, QFrame, frame_3, "horizontalLayout_2 2"),
        W(3, QVBoxLayout, verticalLayout_5, ""),
        W(4, MComboBox, comboBox_OUTCH, "verticalLayout_5 0"),
        W(4, QHBoxLayout, horizontalLayout_4, "verticalLayout_5 1"),
        S(5, horizontalSpacer_4, "?", 9, 20, "horizontalLayout_4 0"),
        W(5, QVBoxLayout, verticalLayout_2, "horizontalLayout_4 1"),
        W(6, QToolButton, toolButton_Output_enter, "verticalLayout_2 0"),
        W(6, QToolButton, toolButton_Mute_Output, "verticalLayout_2 1"),
        W(6, QToolButton, toolButton_PFL_Output, "verticalLayout_2 2"),
        W(6, QLabel, label_Output_Vol, "verticalLayout_2 3"),
        W(6, QGridLayout, gridLayout_75, "verticalLayout_2 4"),
        W(7, MSlider, horizontalSlider_Output, "gridLayout_75 0 0,0 1x1"),
        W(7, QWidget, gridWidget_56, "gridLayout_75 1 0,1 1x1"),
        W(8, QGridLayout, gridLayout_93, ""),
        W(9, QWidget, widget_163, "gridLayout_93 0 0,0 1x1"),
        W(9, Vumeter2, vumeter_out_L, "gridLayout_93 1 1,0 1x1"),
        W(9, QWidget, widget_165, "gridLayout_93 2 2,0 1x1"),
        W(7, QWidget, gridWidget_57, "gridLayout_75 2 0,2 1x1"),
        W(8, QGridLayout, gridLayout_94, ""),
        W(9, QWidget, widget_166, "gridLayout_94 0 0,0 1x1"),
        W(9, Vumeter2, vumeter_out_R, "gridLayout_94 1 1,0 1x1"),
        W(9, QWidget, widget_168, "gridLayout_94 2 2,0 1x1"),
        S(5, horizontalSpacer_5, "?", 9, 20, "horizontalLayout_4 2"),

        W(2, QFrame, frame_LR, "horizontalLayout_2 3"),
        W(3, QHBoxLayout, horizontalLayout_17, ""),
        W(4, QFrame, progressBar_L, "horizontalLayout_17 0"),
        W(5, QVBoxLayout, verticalLayout_7, ""),
        W(6, QProgressBar, progressBar_L3, "verticalLayout_7 0"),
        W(6, QProgressBar, progressBar_L2, "verticalLayout_7 1"),
        W(6, QProgressBar, progressBar_L1, "verticalLayout_7 2"),
        W(4, QFrame, progressBar_R, "horizontalLayout_17 1"),
        W(5, QVBoxLayout, verticalLayout_8, ""),
        W(6, QProgressBar, progressBar_R3, "verticalLayout_8 0"),
        W(6, QProgressBar, progressBar_R2, "verticalLayout_8 1"),
        W(6, QProgressBar, progressBar_R1, "verticalLayout_8 2"),
    };
}

#undef W
#undef S

// The names of the golden list: every named object of the form.
QStringList formNames(const Ui_MainView &ui)
{
    // A spacer is a layout item, not a QObject, so it has no object name and is left out. The
    // tree's 69 nodes include 6 spacers, which leaves the 63 names that mainViewForm states in
    // t.names.
    QStringList names;
    for (const Placed &p : expectedTree(ui)) {
        if (p.node.cls != QLatin1String("QSpacerItem"))
            names << p.node.name;
    }
    return names;
}

// A meter in row 1 between two fillers, rows stretched 4 : 7 : 3.
void addMeterColumns(FormTable &t)
{
    // The three factors belong to filler, meter and filler, so the meter's row is given 7 parts of
    // 14, half of the height that stretching shares out.
    for (const char *grid : {"gridLayout_91", "gridLayout_92", "gridLayout_93", "gridLayout_94"})
        t.property(QLatin1String(grid), "rowStretch", QStringLiteral("4,7,3"));
    // The sizes are minimum and maximum. The height range of 100 to 296 is the same as the faders'
    // in addStrips, so meter and fader can stretch together.
    t.size("gridWidget_54", QSize(0, 100), QSize(7, 296));
}

void addStrips(FormTable &t)
{
    for (const char *strip : {"frame", "frame_3"}) {
        t.fixed(QLatin1String(strip), 90, 380);
        t.frame(QLatin1String(strip), "StyledPanel");
    }
    // QFrame#frame is an id selector and styles just the object called frame. The bare QFrame{ of
    // the next two is a type selector, which Qt also applies to the frames inside, labels
    // included, since QLabel is a QFrame.
    t.sheet("frame", QStringLiteral("QFrame#frame"), Compare::Contains);
    t.sheet("frame_3", QStringLiteral("QFrame{"), Compare::StartsWith);
    t.sheet("frame_LR", QStringLiteral("QFrame{"), Compare::StartsWith);
    for (const char *picker : {"comboBox_INCH", "comboBox_OUTCH"}) {
        t.sheet(QLatin1String(picker), QStringLiteral("QComboBox{border-radius: 4px;"), Compare::StartsWith);
        t.fixed(QLatin1String(picker), 80, 30);
        t.property(QLatin1String(picker), "pointSize", QStringLiteral("10"));
        t.property(QLatin1String(picker), "focusPolicy", QStringLiteral("StrongFocus"));
    }
    for (const char *fader : {"horizontalSlider_Input", "horizontalSlider_Output"}) {
        t.slider(QLatin1String(fader), 0, 250, 1, 10, 50, Qt::Vertical, Qt::WheelFocus, QStringLiteral("MSlider"),
                 QSlider::TicksBothSides);
        t.size(QLatin1String(fader), QSize(60, 100), QSize(60, 296));
        // The space before .png is part of the text looked for, so without it the row would fail
        // to match.
        t.sheet(QLatin1String(fader), QStringLiteral("Fader_hover .png"), Compare::Contains);
    }
    for (const char *button : {"toolButton_Input_enter", "toolButton_Mute_Input", "toolButton_PFL_Input",
                               "toolButton_Output_enter", "toolButton_Mute_Output", "toolButton_PFL_Output"}) {
        t.fixed(QLatin1String(button), 60, 25);
        t.property(QLatin1String(button), "checkable", QStringLiteral("false"));
    }
    // Each strip's buttons by their own colours, and its value label.
    const struct
    {
        const char *input, *output, *rule;
    } families[] = {
        {"toolButton_Input_enter", "toolButton_Output_enter", "background-color: rgb(0, 47, 83);"},
        {"toolButton_Mute_Input", "toolButton_Mute_Output", "background-color: rgb(229, 74, 74);"},
        {"toolButton_PFL_Input", "toolButton_PFL_Output", "background-color: rgb(223, 223, 89);"},
    };
    for (const auto &f : families) {
        for (const char *button : {f.input, f.output})
            t.sheet(QLatin1String(button), QLatin1String(f.rule), Compare::Contains);
    }
    for (const char *label : {"label_Input_Vol", "label_Output_Vol"})
        t.sheet(QLatin1String(label),
                QStringLiteral("QLabel{border: 1px solid rgb(194, 194, 194);color: rgb(255,255,255);border-radius: 2px;}"));
    t.property("label_Output_Vol", "size", QStringLiteral("60x20"));
    t.property("label_Output_Vol", "alignment", QStringLiteral("AlignCenter"));
    // 16777215 is Qt's largest widget size, so the page area has no upper limit in width, while
    // its height is fixed at 380.
    t.size("widget_control", QSize(690, 380), QSize(16777215, 380));
    t.sheet("widget_control", QStringLiteral("QComboBox::drop-down"), Compare::Contains);
    t.property("frame_LR", "size", QStringLiteral("50x380"));
    t.property("progressBar_L", "size", QStringLiteral("17x372"));
    for (const char *bars : {"progressBar_L", "progressBar_R"})
        t.sheet(QLatin1String(bars), QStringLiteral("QFrame{border: 0px;}"));
}

// A side's level scale is three stacked bars whose ranges meet end to end: 0 to 90 in bar 1, 90 to
// 120 in bar 2 and 120 to 127 in bar 3. The tree puts bar 3 first in its layout, so the scale
// reads upwards. A level of 100 is past the end of bar 1 and falls within bar 2. Moving one limit
// without its neighbour's would leave a gap or an overlap.
void addLevelBars(FormTable &t)
{
    const struct
    {
        const char *bar;
        int height, minimum, maximum;
        const char *chunkColour;
    } bars[] = {{"3", 40, 120, 127, "rgb(220, 0, 0)"}, {"2", 110, 90, 120, "rgb(220, 220, 0)"},
                {"1", 220, 0, 90, "rgb(0, 220, 0)"}};
    for (const char *side : {"L", "R"}) {
        for (const auto &b : bars) {
            const QString name = QStringLiteral("progressBar_%1%2").arg(QLatin1String(side), QLatin1String(b.bar));
            t.property(name, "size", QStringLiteral("15x%1").arg(b.height));
            t.property(name, "minimum", QString::number(b.minimum));
            t.property(name, "maximum", QString::number(b.maximum));
            // The start value is the bar's own minimum, so bars 2 and 3 start at 90 and 120 rather
            // than 0 and are drawn empty.
            t.property(name, "value", QString::number(b.minimum));
            t.property(name, "orientation", QStringLiteral("Vertical"));
            t.property(name, "textDirection", QStringLiteral("BottomToTop"));
            t.property(name, "format", QString());
            t.sheet(name, QLatin1String(b.chunkColour), Compare::Contains);
        }
    }
}

// The button lies inside the graph: its layout is set on widget_EQ_View, which makes the graph its
// parent, and the spacers push it right and down. The margins of 20 and 25 are the gaps that
// addShown measures again in pixels.
void addGraphAndResetButton(FormTable &t)
{
    t.sheet("widget_EQ_View", QStringLiteral("background-color: rgb(0, 0, 0);"));
    t.sheet("widget_EQ_Frame", QStringLiteral("QWidget#widget_EQ_Frame{"), Compare::StartsWith);
    t.sheet("toolButton_Reset", QStringLiteral("background-color: rgb(255,255,255,30);"), Compare::Contains);
    t.property("widget_EQ_View", "sizeIncrement", QStringLiteral("0x300"));
    t.property("widget_EQ_Frame", "minimumSize", QStringLiteral("0x200"));
    t.property("toolButton_Reset", "parent", QStringLiteral("widget_EQ_View"));
    t.property("toolButton_Reset", "size", QStringLiteral("50x25"));
    t.fixed("toolButton_Reset", 50, 25);
    t.property("toolButton_Reset", "pointSize", QStringLiteral("11"));
    t.property("toolButton_Reset", "bold", QStringLiteral("true"));
    t.property("horizontalLayout_5", "rightMargin", QStringLiteral("20"));
    t.property("horizontalLayout_5", "bottomMargin", QStringLiteral("25"));
}

void addTexts(FormTable &t)
{
    t.property(t.page, "windowTitle", QStringLiteral("Form"));
    t.text("toolButton_Reset", QStringLiteral("重置"));
    t.text("toolButton_Input_enter", QStringLiteral("进入"));
    t.text("toolButton_Output_enter", QStringLiteral("进入"));
    t.text("toolButton_Mute_Input", QStringLiteral("静音"));
    t.text("toolButton_Mute_Output", QStringLiteral("静音"));
    t.text("toolButton_PFL_Input", QStringLiteral("监听"));
    t.text("toolButton_PFL_Output", QStringLiteral("监听"));
    t.text("label_Input_Vol", QString());
    // Placeholder lists until the page fills its own.
    t.property("comboBox_INCH", "count", QStringLiteral("18"));
    t.property("comboBox_INCH", "item:15", QStringLiteral("数字"));
    t.property("comboBox_OUTCH", "count", QStringLiteral("7"));
    t.property("comboBox_OUTCH", "item:6", QStringLiteral("辅助7/8"));
}

// The main page's slots that its form connects by name.
class SlotProbe : public QWidget, public formchecks::SlotLog
{
    Q_OBJECT
public slots:
    // The slot names are the contract: Qt connects a slot called on_, the object's name, an
    // underscore and the signal to that child's signal, so a renamed object or slot would leave
    // the signal unheard. The log gets the name without on_, plus the value for combo boxes and
    // sliders.
    void on_comboBox_INCH_currentIndexChanged(int v) { log("comboBox_INCH_currentIndexChanged", v); }
    void on_toolButton_Mute_Input_clicked() { log("toolButton_Mute_Input_clicked"); }
    void on_toolButton_PFL_Input_clicked() { log("toolButton_PFL_Input_clicked"); }
    void on_toolButton_Mute_Output_clicked() { log("toolButton_Mute_Output_clicked"); }
    void on_toolButton_PFL_Output_clicked() { log("toolButton_PFL_Output_clicked"); }
    void on_horizontalSlider_Input_valueChanged(int v) { log("horizontalSlider_Input_valueChanged", v); }
    void on_horizontalSlider_Output_valueChanged(int v) { log("horizontalSlider_Output_valueChanged", v); }
    void on_comboBox_OUTCH_currentIndexChanged(int v) { log("comboBox_OUTCH_currentIndexChanged", v); }
    void on_toolButton_Input_enter_clicked() { log("toolButton_Input_enter_clicked"); }
    void on_toolButton_Output_enter_clicked() { log("toolButton_Output_enter_clicked"); }
    void on_toolButton_Reset_clicked() { log("toolButton_Reset_clicked"); }
};

// Every on_<object>_<signal> slot of the page names an object of the form.
void slotsNameFormObjects(Built &b)
{
    const QStringList names = formNames(recordOf<Ui_MainView>(b));
    const QMetaObject &mo = MainView::staticMetaObject;
    int slotCount = 0;
    // Starting at methodOffset skips the inherited methods, so slots of the base classes don't add
    // to the count of 11.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QString slot = QString::fromLatin1(mo.method(i).name());
        if (!slot.startsWith(QLatin1String("on_")))
            continue;
        ++slotCount;
        const QString rest = slot.mid(3);
        // The last underscore is the cut, as object names hold underscores themselves while the
        // signal names used here don't. toolButton_Mute_Input_clicked splits at index 21 into
        // toolButton_Mute_Input and clicked.
        const int cut = rest.lastIndexOf(QLatin1Char('_'));
        QVERIFY2(names.contains(rest.left(cut)), qPrintable(slot));
    }
    // The count keeps the loop from passing when it finds nothing. A slot added to the page under
    // such a name raises it, and SlotProbe, which also has 11, needs the same slot.
    QCOMPARE(slotCount, 11);
}

// The strips keep their height; the graph takes the height they leave and
// keeps the reset button in its corner.
void addShown(FormTable &t)
{
    ShownRow shown{QStringLiteral("fixed strips and reset corner"), QSize(958, 656), {}, {}};
    // The graph frame gets what remains of the height: 656 less 5, 5 and 2 and less the 380 of the
    // strips is 264.
    shown.expected = {
        {"frame", "height", "380"},
        {"frame_LR", "height", "380"},
        {"widget_control", "height", "380"},
        {"widget_EQ_Frame", "height", QString::number(656 - 5 - 5 - 2 - 380)},
    };
    shown.more = [](Built &b) {
        const auto &form = recordOf<Ui_MainView>(b);
        QVERIFY(form.widget_EQ_Frame->height() >= 200);
        b.page->resize(1200, 820);
        // A resize may reach the layouts through later events, so the check polls until the height
        // is 428, which is 820 less the same 12 and 380.
        QTRY_COMPARE(form.widget_EQ_Frame->height(), 820 - 5 - 5 - 2 - 380);
        Chartview *graph = form.widget_EQ_View;
        const QRect reset = form.toolButton_Reset->geometry();
        // QRect::right is the last column inside the rectangle, so the graph's own last column is
        // its width less 1. In a graph 800 wide the button ends at column 779, and 799 less 779
        // gives the margin of 20. The geometry is relative to the parent, which is the graph.
        QCOMPARE(graph->width() - 1 - reset.right(), 20);
        QCOMPARE(graph->height() - 1 - reset.bottom(), 25);
    };
    t.shown << shown;
}

} // namespace

FormTable forms::mainViewForm()
{
    FormTable t;
    formOf<Ui_MainView>(t, "MainView", expectedTree);
    t.except(Whole::FirstState, noEqualiser);
    probedBy<Ui_MainView, SlotProbe>(t);
    t.count = 69;
    // The class counts have to add up to t.count, here 69. A node added to expectedTree raises its
    // class's count and the total, and t.names too unless it is a spacer.
    t.counts = {
        {"QVBoxLayout", 8}, {"QHBoxLayout", 6},  {"QGridLayout", 6},  {"QSpacerItem", 6},
        {"QWidget", 14},    {"QFrame", 5},       {"QToolButton", 7},  {"QProgressBar", 6},
        {"QLabel", 2},      {"Vumeter2", 4},     {"MSlider", 2},      {"MComboBox", 2},
        {"Chartview", 1},
    };
    t.names = 63;
    t.property(t.page, "objectName", t.page);
    addMeterColumns(t);
    addStrips(t);
    addLevelBars(t);
    addGraphAndResetButton(t);
    addTexts(t);
    t.ownCheck("slotsNameFormObjects", slotsNameFormObjects);
    addShown(t);
    return t;
}

#include "MainViewForm.moc"

/*
 * Builds the stereo form on a plain widget and compares the result with tables of expected values.
 * The page is set up and walked once before the tests; the resulting widgets, member pointers and
 * node list are then shared by most checks, which only read them. Tables are keyed by object name,
 * and a lookup by name leads from a row to the live object. The two checks that need a different
 * page, one with a name of its own and one with slots, build it locally.
 */
#include "pages/Ui_StereoView.h"
#include "support/FormTree.h"

#include <QLayout>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The widget tree of the stereo page form against the list of its objects:
// class, name, nesting and creation order, then sizes, ranges, sheets and
// texts of every object, and the slots it connects by name.

namespace {

using formtree::Node;

// Both macros pass on the identifier ui, so they work only where a Ui_StereoView of that name is
// in scope. They are undefined again right after the table.
#define W(depth, Class, name) FORM_WIDGET(ui, depth, Class, name)
#define S(depth, member, dir, w, h) FORM_SPACER(ui, depth, member, dir, w, h)

// Rows stand in depth-first order: an item's children follow it directly, one level deeper.
// Layouts count as levels too, so frame at 1 holds gridLayout at 2, which holds toolButton_48V at
// 3. The rows refer to the members of the given ui, so the result can only match a walk over the
// page which that same ui has set up. A widget added to the form needs a row at the place where it
// is created.
QVector<Node> expectedTree(const Ui_StereoView &ui)
{
    return {
        W(0, QVBoxLayout, verticalLayout_24),
        W(1, QHBoxLayout, horizontalLayout_8),
        W(2, QVBoxLayout, verticalLayout_2),
        W(3, QFrame, line_3),
        W(3, QFrame, line_4),
        W(3, QFrame, line_5),
        W(2, QLabel, label_title),
        W(2, QVBoxLayout, verticalLayout_12),
        W(3, QFrame, line_6),
        W(3, QFrame, line_7),
        W(3, QFrame, line_8),
        W(1, QFrame, frame),
        W(2, QGridLayout, gridLayout),
        W(3, QToolButton, toolButton_48V),
        S(3, spacer_bar, "h", 100, 20),
        W(3, QFrame, frame_2),
        W(4, QHBoxLayout, horizontalLayout_10),
        W(5, QToolButton, toolButton_to_L),
        W(5, QToolButton, toolButton_to_R),
        W(5, QToolButton, toolButton_to_SUB1),
        W(5, QToolButton, toolButton_to_SUB2),
        W(5, QToolButton, toolButton_to_SUB3),
        W(5, QToolButton, toolButton_to_SUB4),
        W(5, QToolButton, toolButton_to_SUB5),
        W(5, QToolButton, toolButton_to_SUB6),
        W(5, QToolButton, toolButton_to_SUB7),
        W(5, QToolButton, toolButton_to_SUB8),
        W(1, QScrollArea, scrollArea),
        W(2, QWidget, scrollAreaWidgetContents),
        W(3, QHBoxLayout, horizontalLayout_24),
        W(4, QFrame, frame_CH),
        W(5, QVBoxLayout, verticalLayout_3),
        S(6, spacer_CH, "v", 20, 74),
        W(6, QVBoxLayout, verticalLayout),
        W(7, QHBoxLayout, horizontalLayout),
        W(8, QLabel, label_T_GAIN_2),
        W(8, QLabel, label_Gain),
        W(7, MSlider, horizontalSlider_Gain),
        W(6, QVBoxLayout, verticalLayout_11),
        W(7, QHBoxLayout, horizontalLayout_27),
        W(8, QLabel, label_PAN),
        W(7, MSlider, horizontalSlider_Pan),
        W(4, QFrame, frame_EQ),
        W(5, QHBoxLayout, horizontalLayout_3),
        W(6, QVBoxLayout, verticalLayout_18),
        W(7, QHBoxLayout, horizontalLayout_2),
        W(8, QLabel, label_T_EQ),
        W(8, QToolButton, toolButton_eq_sw),
        S(7, spacer_EQ_head, "v", 20, 40),
        W(7, QVBoxLayout, verticalLayout_16),
        W(8, QHBoxLayout, horizontalLayout_21),
        W(9, QLabel, label_T_HPF),
        W(9, QLabel, label_LCut),
        W(9, MComboBox, comboBox_L),
        W(8, MSlider, horizontalSlider_LCut),
        W(7, QVBoxLayout, verticalLayout_17),
        W(8, QHBoxLayout, horizontalLayout_22),
        W(9, QLabel, label_T_LPF),
        W(9, QLabel, label_HCut),
        W(9, MComboBox, comboBox_H),
        W(8, MSlider, horizontalSlider_HCut),
        S(6, spacer_EQ_middle, "h", 40, 20),
        W(6, QHBoxLayout, horizontalLayout_23),
        W(7, QVBoxLayout, verticalLayout_14),
        S(8, spacer_EQ_captions, "v", 20, 40),
        W(8, QLabel, label_T_GAIN),
        W(8, QLabel, label_T_FREQ),
        W(8, QLabel, label_T_Q),
        W(7, QFrame, frame_EQ1),
        W(8, QHBoxLayout, horizontalLayout_17),
        W(9, QVBoxLayout, verticalLayout_7),
        W(10, QLabel, label_18),
        S(10, spacer_EQ1_top, "v", 50, 13),
        W(10, QHBoxLayout, horizontalLayout_7),
        S(11, spacer_pass1_left, "h", 18, 20),
        W(11, QToolButton, toolButton_pass1),
        S(11, spacer_pass1_right, "h", 18, 20),
        W(10, QHBoxLayout, horizontalLayout_4),
        S(11, spacer_ls1_left, "h", 18, 20),
        W(11, QToolButton, toolButton_ls1),
        S(11, spacer_ls1_right, "h", 18, 20),
        W(10, QLineEdit, lineEdit_EQ_DB1),
        W(10, QLineEdit, lineEdit_EQ_Freq1),
        W(10, MDoubleSpinBox, doubleSpinBox_Q1),
        W(9, MSlider, horizontalSlider_DB1),
        W(7, QFrame, frame_EQ2),
        W(8, QHBoxLayout, horizontalLayout_5),
        W(9, QVBoxLayout, verticalLayout_8),
        W(10, QLabel, label_19),
        S(10, spacer_EQ2_top, "v", 50, 13),
        W(10, QLineEdit, lineEdit_EQ_DB2),
        W(10, QLineEdit, lineEdit_EQ_Freq2),
        W(10, MDoubleSpinBox, doubleSpinBox_Q2),
        W(9, MSlider, horizontalSlider_DB2),
        W(7, QFrame, frame_EQ3),
        W(8, QHBoxLayout, horizontalLayout_6),
        W(9, QVBoxLayout, verticalLayout_9),
        W(10, QLabel, label_20),
        S(10, spacer_EQ3_top, "v", 50, 13),
        W(10, QLineEdit, lineEdit_EQ_DB3),
        W(10, QLineEdit, lineEdit_EQ_Freq3),
        W(10, MDoubleSpinBox, doubleSpinBox_Q3),
        W(9, MSlider, horizontalSlider_DB3),
        W(7, QFrame, frame_EQ5),
        W(8, QHBoxLayout, horizontalLayout_40),
        W(9, QVBoxLayout, verticalLayout_29),
        W(10, QLabel, label_31),
        S(10, spacer_EQ5_top, "v", 50, 13),
        W(10, QHBoxLayout, horizontalLayout_41),
        S(11, spacer_pass5_left, "h", 18, 20),
        W(11, QToolButton, toolButton_pass5),
        S(11, spacer_pass5_right, "h", 18, 20),
        W(10, QHBoxLayout, horizontalLayout_42),
        S(11, spacer_ls5_left, "h", 18, 20),
        W(11, QToolButton, toolButton_ls5),
        S(11, spacer_ls5_right, "h", 18, 20),
        W(10, QLineEdit, lineEdit_EQ_DB4),
        W(10, QLineEdit, lineEdit_EQ_Freq4),
        W(10, MDoubleSpinBox, doubleSpinBox_Q4),
        W(9, MSlider, horizontalSlider_DB4),
        W(4, QFrame, frame_send),
        W(5, QVBoxLayout, verticalLayout_6),
        W(6, QLabel, label_T_SEND),
        S(6, spacer_send_head, "v", 20, 123),
        W(6, QVBoxLayout, verticalLayout_4),
        W(7, QHBoxLayout, horizontalLayout_46),
        W(8, QLabel, label_T_AUX1),
        W(8, QLabel, label_AUX1_VOL),
        W(8, QToolButton, toolButton_auxiliary_Fader1),
        W(7, MSlider, horizontalSlider_AUX1_VOL_SEND),
        W(6, QVBoxLayout, verticalLayout_5),
        W(7, QHBoxLayout, horizontalLayout_45),
        W(8, QLabel, label_T_AUX2),
        W(8, QLabel, label_AUX2_VOL),
        W(8, QToolButton, toolButton_auxiliary_Fader2),
        W(7, MSlider, horizontalSlider_AUX2_VOL_SEND),
        W(4, QFrame, frame_Gate),
        W(5, QVBoxLayout, verticalLayout_26),
        W(6, QHBoxLayout, horizontalLayout_29),
        W(7, QLabel, label_T_GATE),
        W(7, QToolButton, toolButton_gate_sw),
        S(6, spacer_gate_head, "v", 20, 54),
        W(6, QVBoxLayout, verticalLayout_34),
        W(7, QHBoxLayout, horizontalLayout_32),
        W(8, QLabel, label_T_ATTACK_2),
        W(8, QLabel, label_Start_time_Gate),
        W(7, MSlider, horizontalSlider_Start_time_Gate),
        W(6, QVBoxLayout, verticalLayout_36),
        W(7, QHBoxLayout, horizontalLayout_36),
        W(8, QLabel, label_T_RELEASE_2),
        W(8, QLabel, label_release_Gate),
        W(7, MSlider, horizontalSlider_release_Gate),
        W(6, QVBoxLayout, verticalLayout_37),
        W(7, QHBoxLayout, horizontalLayout_38),
        W(8, QLabel, label_T_LIMIT_2),
        W(8, QLabel, label_Limiter_Gate),
        W(7, MSlider, horizontalSlider_Limiter_Gate),
        W(6, QVBoxLayout, verticalLayout_38),
        W(7, QHBoxLayout, horizontalLayout_39),
        W(8, QLabel, label_T_HOLD),
        W(8, QLabel, label_Hold),
        W(7, MSlider, horizontalSlider_Hold),
        W(4, QFrame, frame_limiter),
        W(5, QVBoxLayout, verticalLayout_23),
        W(6, QHBoxLayout, horizontalLayout_26),
        W(7, QLabel, label_T_COMP),
        W(7, QToolButton, toolButton_comp_sw),
        S(6, spacer_comp_head, "v", 20, 54),
        W(6, QVBoxLayout, verticalLayout_19),
        W(7, QHBoxLayout, horizontalLayout_13),
        W(8, QLabel, label_T_ATTACK),
        W(8, QLabel, label_Start_time),
        W(7, MSlider, horizontalSlider_Start_time),
        W(6, QVBoxLayout, verticalLayout_20),
        W(7, QHBoxLayout, horizontalLayout_14),
        W(8, QLabel, label_T_RELEASE),
        W(8, QLabel, label_release),
        W(7, MSlider, horizontalSlider_release),
        W(6, QVBoxLayout, verticalLayout_21),
        W(7, QHBoxLayout, horizontalLayout_15),
        W(8, QLabel, label_T_LIMIT),
        W(8, QLabel, label_Limiter),
        W(7, MSlider, horizontalSlider_Limiter),
        W(6, QVBoxLayout, verticalLayout_22),
        W(7, QHBoxLayout, horizontalLayout_16),
        W(8, QLabel, label_T_RATIO),
        W(8, QLabel, label_ratio),
        W(7, MSlider, horizontalSlider_ratio),
    };
}
#undef W
#undef S

// Qt's default maximum for a widget's width and height, so in the tables it means that no upper
// limit is set.
const int inf = QWIDGETSIZE_MAX;

// The sheets are compared after simplified(), which trims the ends and turns each run of white
// space into one space. These literals must therefore have single spaces and no line breaks, while
// a missing or extra space, as in rgb(0,0,0) against rgb(0, 0, 0), still counts as a difference.
const QString sliderRules = QStringLiteral(
    "QSlider::groove:horizontal { height: 4px; background: rgb(0,0,0); border-radius:2px; "
    "margin: 0 15px; } QSlider::handle:horizontal { height:10px; width:30px; margin: -7 -15px; "
    "border-image: url(:/new/prefix1/image/RUVAD_Fader_H.png); }");
// The selector names one frame by its object name. A bare QFrame selector would also reach the
// labels inside, since QLabel derives from QFrame. For frame_CH the result begins with
// QFrame#frame_CH{.
QString sectionSheet(const char *frame)
{
    return QStringLiteral("QFrame#%1{ border-radius:6px; background-color: rgb(60, 60,60); "
                          "border:1px solid rgb(100,100,100); }").arg(QLatin1String(frame));
}
// Must stay above green3, which is computed from it when the program starts: constants in one
// source file are initialised in the order they are written.
const QString green6 = QStringLiteral(
    "QToolButton { border-radius: 6px; border: 1px solid gray; background-color: rgb(120, 239, 118); } "
    "QToolButton:hover { background-color: rgb(125, 248, 123); } "
    "QToolButton:pressed { background-color: rgb(230, 230, 230,0); }");
// replace() changes the string in place, hence the copy of the constant. 6px occurs once in the
// sheet, as the corner radius, so nothing else changes.
const QString green3 = QString(green6).replace(QStringLiteral("6px"), QStringLiteral("3px"));
// Differs from green3 in its background and in setting a text colour; just the two buttons
// toolButton_ls1 and toolButton_ls5 use it.
const QString grey = QStringLiteral(
    "QToolButton { border-radius: 3px; border: 1px solid gray; color:rgb(180,180,180); "
    "background-color: rgb(222, 222, 222); } QToolButton:hover { background-color: rgb(230, 230, 230); } "
    "QToolButton:pressed { background-color: rgb(230, 230, 230,0); }");
// The vertical counterpart of sliderRules, with height and width swapped and another handle image.
const QString bandSlider = QStringLiteral(
    "QSlider::groove:vertical { width: 4px; background: rgb(0,0,0); border-radius:2px; margin: 15 0px; } "
    "QSlider::handle:vertical { height:30px; width:10px; margin: -15 -7px; "
    "border-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png); }");
// Shared by the captions and values of the two AUX sends.
const QString clear = QStringLiteral("background-color: rgb(211, 211, 211,0);");

// Every widget that carries a sheet; all others carry none.
QMap<QString, QString> expectedSheets()
{
    // Maps an object name to its sheet, 53 entries in all. A widget missing from the map is
    // expected to have an empty sheet, so a sheet added to the form needs an entry here.
    QMap<QString, QString> s;
    // Covers the six title lines, line_3 to line_8, on both sides of the title.
    for (int i = 3; i <= 8; ++i)
        s[QStringLiteral("line_%1").arg(i)] = QStringLiteral("color: rgb(0, 0, 0);");
    s["label_title"] = QStringLiteral("QLabel{ border:0px; color: rgb(255, 255, 255); }");
    for (const char *b : {"toolButton_48V", "toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw"})
        s[b] = green6;
    for (int i = 1; i <= 8; ++i)
        s[QStringLiteral("toolButton_to_SUB%1").arg(i)] = green6;
    for (const char *b : {"toolButton_pass1", "toolButton_pass5", "toolButton_auxiliary_Fader1",
                          "toolButton_auxiliary_Fader2", "toolButton_gate_sw", "toolButton_comp_sw"})
        s[b] = green3;
    s["toolButton_ls1"] = grey;
    s["toolButton_ls5"] = grey;
    s["frame_2"] = QStringLiteral("QFrame{ background-color: rgb(50,50,50); border:0px; border-radius:3px; }");
    s["scrollArea"] = QStringLiteral("QLabel { color:rgb(150,150,150); }");
    s["scrollAreaWidgetContents"] = QStringLiteral(
        "QWidget#scrollAreaWidgetContents { background-color: rgb(0, 0, 0); border:1px rgb(0, 0, 0); }");
    s["frame_CH"] = sectionSheet("frame_CH");
    // These four frames carry the slider look for the sliders inside them, appended after one
    // space as simplified() leaves it. frame_CH has no such part: its two sliders carry sheets of
    // their own.
    for (const char *f : {"frame_EQ", "frame_send", "frame_Gate", "frame_limiter"})
        s[f] = sectionSheet(f) + QLatin1Char(' ') + sliderRules;
    // The same rules that the other sections inherit from their frame, set here on the slider
    // itself.
    s["horizontalSlider_Gain"] = sliderRules;
    s["label_PAN"] = QStringLiteral("QLabel{ border:0px; border-radius:0px; }");
    // The pan slider draws its track through add-page and sub-page, the parts on either side of
    // the handle, and leaves the groove itself without a visible colour of its own.
    s["horizontalSlider_Pan"] = QStringLiteral(
        "QSlider::groove:horizontal { height:5px; background-color: rgb(255, 255, 255,0); } "
        "QSlider::handle:horizontal { height:13px; width:15px; margin:-5px 0px; "
        "border-image: url(:/new/prefix1/image/button2.png); } "
        "QSlider::add-page:horizontal { margin-left:11px; background-color: rgb(100, 100,100); "
        "border-radius:2px; } QSlider::sub-page:horizontal { margin-right:12px; "
        "background-color: rgb(100, 100,100); border-radius:2px; }");
    // The fourth band's frame is called frame_EQ5, while its slider and entry fields end in 4.
    // Loops over bands therefore list the frames by name but count the entry fields from 1 to 4.
    for (const char *f : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        s[f] = QStringLiteral("QFrame#%1 { border:1px solid rgb(180,180,180); border-radius:4px; }")
                   .arg(QLatin1String(f));
    for (int i = 1; i <= 4; ++i)
        s[QStringLiteral("horizontalSlider_DB%1").arg(i)] = bandSlider;
    for (const char *l : {"label_T_AUX1", "label_AUX1_VOL", "label_T_AUX2", "label_AUX2_VOL"})
        s[l] = clear;
    for (const char *l : {"label_T_SEND", "label_T_GATE", "label_T_COMP"})
        s[l] = QStringLiteral("QLabel{ border:0px; }");
    return s;
}

// Texts of every label, button and edit; the form sets no others.
QMap<QString, QString> expectedTexts()
{
    // These are the texts straight after setupUi, before any page code runs. Many are
    // placeholders, such as 100Hz on labels for gain or ratio. The eight line edits have no entry,
    // which means they must be empty.
    QMap<QString, QString> t{
        {"label_title", "立体声"}, {"toolButton_48V", "48V"}, {"toolButton_to_L", "L"},
        {"toolButton_to_R", "R"}, {"label_T_GAIN_2", "增益："}, {"label_Gain", "100dB"},
        {"label_PAN", "L"}, {"label_T_EQ", "均衡器"}, {"toolButton_eq_sw", "开"},
        {"toolButton_gate_sw", "开"}, {"toolButton_comp_sw", "开"}, {"label_T_HPF", "高通："},
        {"label_T_LPF", "低通："}, {"label_LCut", "100Hz"}, {"label_HCut", "100Hz"},
        {"label_T_GAIN", "增益（dB）："}, {"label_T_FREQ", "频率（Hz）："}, {"label_T_Q", "Q值："},
        {"label_18", "1"}, {"label_19", "2"}, {"label_20", "3"}, {"label_31", "4"},
        {"toolButton_pass1", "P"}, {"toolButton_pass5", "P"}, {"toolButton_ls1", "LS"},
        {"toolButton_ls5", "HS"}, {"label_T_SEND", "音量派送"}, {"label_T_AUX1", "辅助1："},
        {"label_T_AUX2", "辅助2："}, {"label_AUX1_VOL", "100Hz"}, {"label_AUX2_VOL", "100Hz"},
        {"toolButton_auxiliary_Fader1", "推子后"}, {"toolButton_auxiliary_Fader2", "推子前"},
        {"label_T_GATE", "噪声门"}, {"label_T_COMP", "压限器"}, {"label_T_ATTACK_2", "启动时间："},
        {"label_T_ATTACK", "启动时间："}, {"label_T_RELEASE_2", "释放时间："},
        {"label_T_RELEASE", "释放时间："}, {"label_T_LIMIT_2", "阀值："}, {"label_T_LIMIT", "阀值："},
        {"label_T_HOLD", "保持时间："}, {"label_T_RATIO", "比率："},
    };
    // Gives toolButton_to_SUB1 the text SUB1, and so on up to SUB8.
    for (int i = 1; i <= 8; ++i)
        t[QStringLiteral("toolButton_to_SUB%1").arg(i)] = QStringLiteral("SUB%1").arg(i);
    for (const char *l : {"label_Start_time_Gate", "label_release_Gate", "label_Limiter_Gate", "label_Hold",
                          "label_Start_time", "label_release", "label_Limiter", "label_ratio"})
        t[l] = QStringLiteral("100Hz");
    return t;
}

// Returns an empty string for anything that is not a label, tool button or line edit. Combo boxes,
// spin boxes and sliders therefore compare as empty in texts(); their contents are checked in
// tests of their own.
QString textOf(QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text();
    if (auto *button = qobject_cast<QToolButton *>(object))
        return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return edit->text();
    return QString();
}

// A page with the 30 slots the form connects by name; each logs its call.
class SlotProbe : public QWidget
{
    Q_OBJECT
public:
    // Grows by one entry per call; slotsConnectedByNameOnce() empties it before it triggers the
    // next widget.
    QStringList calls;

public slots:
    // Qt's connectSlotsByName() looks for slots called on_, object name, underscore, signal, with
    // matching arguments. A renamed widget or a changed argument list thus breaks the connection
    // at run time, not at compile time. The slots are written out one by one because moc does not
    // expand macros that would generate them.
    void on_horizontalSlider_DB1_valueChanged(int) { log("horizontalSlider_DB1_valueChanged"); }
    void on_horizontalSlider_DB2_valueChanged(int) { log("horizontalSlider_DB2_valueChanged"); }
    void on_horizontalSlider_DB3_valueChanged(int) { log("horizontalSlider_DB3_valueChanged"); }
    void on_horizontalSlider_DB4_valueChanged(int) { log("horizontalSlider_DB4_valueChanged"); }
    // editingFinished carries no argument and is not emitted when code sets the text, so these
    // slots would stay quiet while a form is being filled.
    void on_lineEdit_EQ_DB1_editingFinished() { log("lineEdit_EQ_DB1_editingFinished"); }
    void on_lineEdit_EQ_DB2_editingFinished() { log("lineEdit_EQ_DB2_editingFinished"); }
    void on_lineEdit_EQ_DB3_editingFinished() { log("lineEdit_EQ_DB3_editingFinished"); }
    void on_lineEdit_EQ_DB4_editingFinished() { log("lineEdit_EQ_DB4_editingFinished"); }
    void on_lineEdit_EQ_Freq1_editingFinished() { log("lineEdit_EQ_Freq1_editingFinished"); }
    void on_lineEdit_EQ_Freq2_editingFinished() { log("lineEdit_EQ_Freq2_editingFinished"); }
    void on_lineEdit_EQ_Freq3_editingFinished() { log("lineEdit_EQ_Freq3_editingFinished"); }
    void on_lineEdit_EQ_Freq4_editingFinished() { log("lineEdit_EQ_Freq4_editingFinished"); }
    void on_doubleSpinBox_Q1_editingFinished() { log("doubleSpinBox_Q1_editingFinished"); }
    void on_doubleSpinBox_Q2_editingFinished() { log("doubleSpinBox_Q2_editingFinished"); }
    void on_doubleSpinBox_Q3_editingFinished() { log("doubleSpinBox_Q3_editingFinished"); }
    void on_doubleSpinBox_Q4_editingFinished() { log("doubleSpinBox_Q4_editingFinished"); }
    // The int argument selects the overload of currentIndexChanged that passes the index, so a
    // change of the box gives one call, not two.
    void on_comboBox_L_currentIndexChanged(int) { log("comboBox_L_currentIndexChanged"); }
    void on_comboBox_H_currentIndexChanged(int) { log("comboBox_H_currentIndexChanged"); }
    void on_horizontalSlider_LCut_valueChanged(int) { log("horizontalSlider_LCut_valueChanged"); }
    void on_horizontalSlider_HCut_valueChanged(int) { log("horizontalSlider_HCut_valueChanged"); }
    void on_horizontalSlider_Gain_valueChanged(int) { log("horizontalSlider_Gain_valueChanged"); }
    void on_horizontalSlider_Pan_valueChanged(int) { log("horizontalSlider_Pan_valueChanged"); }
    // This slider's name is the beginning of horizontalSlider_Start_time_Gate. Matched against the
    // Gate slot, it would leave Gate_valueChanged as the signal, which does not exist, so the two
    // cannot be mixed up.
    void on_horizontalSlider_Start_time_valueChanged(int) { log("horizontalSlider_Start_time_valueChanged"); }
    void on_horizontalSlider_release_valueChanged(int) { log("horizontalSlider_release_valueChanged"); }
    void on_horizontalSlider_Limiter_valueChanged(int) { log("horizontalSlider_Limiter_valueChanged"); }
    void on_horizontalSlider_ratio_valueChanged(int) { log("horizontalSlider_ratio_valueChanged"); }
    void on_horizontalSlider_Start_time_Gate_valueChanged(int) { log("horizontalSlider_Start_time_Gate_valueChanged"); }
    void on_horizontalSlider_release_Gate_valueChanged(int) { log("horizontalSlider_release_Gate_valueChanged"); }
    void on_horizontalSlider_Limiter_Gate_valueChanged(int) { log("horizontalSlider_Limiter_Gate_valueChanged"); }
    void on_horizontalSlider_Hold_valueChanged(int) { log("horizontalSlider_Hold_valueChanged"); }

private:
    // The logged text is the slot's name without on_, which equals object name plus underscore
    // plus signal. The test rebuilds it that way from the widget it triggers.
    void log(const char *what) { calls << QLatin1String(what); }
};

// A Qt message handler is a plain function without a context argument, so the handler to forward
// to and the list to fill have to be kept outside it.
QtMessageHandler previousHandler = nullptr;
// Null except while slotsConnectedByNameOnce() builds its form; it points to a local list of that
// test.
QStringList *capturedWarnings = nullptr;
// Takes just the warnings that mention connectSlotsByName and swallows them. Other messages, among
// them warnings about style sheets, go on to the handler that was installed before, so the test
// log keeps them.
void captureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && capturedWarnings && message.contains(QLatin1String("connectSlotsByName")))
        *capturedWarnings << message;
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first. A slot
// ending in _data fills the table for the test of the same name, which then runs once per row.
class TestStereoViewForm : public QObject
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
    void gridCells();
    void sizes_data();
    void sizes();
    void sliders_data();
    void sliders();
    void bandEntries();
    void cutTypeBoxes_data();
    void cutTypeBoxes();
    void layouts_data();
    void layouts();
    void fonts_data();
    void fonts();
    void styleSheets();
    void texts();
    void noButtonCheckable();
    void slotsConnectedByNameOnce();

private:
    // Returns null if the name is unknown; the tests check the result before they use it.
    QObject *named(const QString &name) const;

    // Owns the whole widget tree through Qt's parent links.
    std::unique_ptr<QWidget> m_page;
    // Holds plain pointers into m_page's tree, valid as long as m_page exists.
    Ui_StereoView m_ui;
    // One node per layout, spacer and widget below the page, in walking order. The page itself is
    // not among them.
    QVector<Node> m_tree;
    // Filled during the walk and expected to be empty in treeMatchesForm().
    QStringList m_parentFaults;
};

// The order matters: the walk sees only what setupUi() has created. The page is a bare QWidget
// without matching slots, so nothing reacts to the form's values and the tests read them as the
// form left them. It is not shown either.
void TestStereoViewForm::initTestCase()
{
    m_page.reset(new QWidget);
    m_ui.setupUi(m_page.get());
    m_tree = formtree::walk(m_page.get(), &m_parentFaults);
}

// findChild() searches below the page but does not consider the page itself, hence the check up
// front. Spacer items are not QObjects and cannot be found this way.
QObject *TestStereoViewForm::named(const QString &name) const
{
    if (m_page->objectName() == name)
        return m_page.get();
    return m_page->findChild<QObject *>(name);
}

void TestStereoViewForm::treeMatchesForm()
{
    const QVector<Node> expected = expectedTree(m_ui);
    // The sizes are compared first because the loop indexes both lists with the same i, and a
    // failed QCOMPARE leaves the test. The number 188 is also the sum of the counts in
    // countsByClass_data(), so an added or removed item has to be entered in both places.
    QCOMPARE(expected.size(), 188);
    QCOMPARE(m_tree.size(), 188);
    for (int i = 0; i < expected.size(); ++i) {
        // Compares descriptions rather than fields so that a failure prints both rows in readable
        // form.
        QCOMPARE(formtree::describe(m_tree.at(i)), formtree::describe(expected.at(i)));
        // Equal descriptions are not enough: the spacers left and right of toolButton_pass1 are
        // listed with the same depth, direction and size. The address ties each row to its own
        // member of m_ui.
        QVERIFY2(m_tree.at(i).item == expected.at(i).item, qPrintable(formtree::describe(expected.at(i))));
    }
    QCOMPARE(m_parentFaults, QStringList());
    // The members stand in creation order: the first is the page's layout.
    QCOMPARE(static_cast<const void *>(m_ui.verticalLayout_24), m_tree.first().item);
}

void TestStereoViewForm::countsByClass_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("count");
    // Adds up to 188: 58 layouts, 20 spacers and 110 widgets.
    const QList<QPair<const char *, int>> rows = {
        {"QHBoxLayout", 30}, {"QVBoxLayout", 27}, {"QGridLayout", 1}, {"QSpacerItem", 20},
        {"QLabel", 39},      {"QToolButton", 20}, {"QFrame", 17},     {"QScrollArea", 1},
        {"QWidget", 1},      {"QLineEdit", 8},    {"MSlider", 18},    {"MDoubleSpinBox", 4},
        {"MComboBox", 2},
    };
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
}

void TestStereoViewForm::countsByClass()
{
    QFETCH(QString, cls);
    QFETCH(int, count);
    int found = 0;
    for (const Node &node : m_tree)
        found += node.cls == cls;
    QCOMPARE(found, count);
}

void TestStereoViewForm::everyNameOnce()
{
    // Spacers are left out because their node names merely give the direction, h or v, and so
    // repeat. That leaves 188 - 20 = 168 names.
    QStringList names;
    for (const Node &node : m_tree) {
        if (node.cls != QLatin1String("QSpacerItem"))
            names << node.name;
    }
    QCOMPARE(names.size(), 168);
    // removeDuplicates() returns how many entries it took out. Unique names matter beyond this
    // test, since named() and the connection of slots by name would otherwise settle on one of
    // several objects.
    QCOMPARE(names.removeDuplicates(), 0);
}

void TestStereoViewForm::pageProperties()
{
    // The page had no name before setupUi(), so the form's own is in place;
    // existingObjectNameKept() covers the other case.
    QCOMPARE(m_page->objectName(), QStringLiteral("StereoView"));
    // The form starts 858 wide and can shrink to 690 or grow without limit, while its height is
    // held at 380 by equal minimum and maximum.
    QCOMPARE(m_page->size(), QSize(858, 380));
    QCOMPARE(m_page->minimumSize(), QSize(690, 380));
    QCOMPARE(m_page->maximumSize(), QSize(inf, 380));
    QCOMPARE(m_page->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(m_page->styleSheet(), QString());
    // The contents must be installed as the scroll area's widget; being a child of it would not
    // make them scroll.
    QCOMPARE(m_ui.scrollArea->widget(), m_ui.scrollAreaWidgetContents);
    QVERIFY(m_ui.scrollArea->widgetResizable());
    QCOMPARE(m_ui.frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(m_ui.frame->frameShadow(), QFrame::Raised);
    QCOMPARE(m_ui.frame_2->frameShape(), QFrame::StyledPanel);
    QCOMPARE(m_ui.frame_2->frameShadow(), QFrame::Raised);
    for (QFrame *section : {m_ui.frame_CH, m_ui.frame_EQ, m_ui.frame_send, m_ui.frame_Gate, m_ui.frame_limiter})
        QCOMPARE(section->frameShape(), QFrame::NoFrame);
    // The fourth band's frame is frame_EQ5; the form has no frame_EQ4.
    for (QFrame *band : {m_ui.frame_EQ1, m_ui.frame_EQ2, m_ui.frame_EQ3, m_ui.frame_EQ5}) {
        QCOMPARE(band->frameShape(), QFrame::StyledPanel);
        QCOMPARE(band->frameShadow(), QFrame::Raised);
    }
    for (QFrame *line : {m_ui.line_3, m_ui.line_4, m_ui.line_5, m_ui.line_6, m_ui.line_7, m_ui.line_8}) {
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Plain);
        QCOMPARE(line->lineWidth(), 3);
        QCOMPARE(line->midLineWidth(), 3);
    }
    // alignment() returns the flags type, so the single enum value is wrapped to give QCOMPARE two
    // equal types.
    QCOMPARE(m_ui.label_title->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(m_ui.label_PAN->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(m_ui.label_T_EQ->alignment(), Qt::Alignment(Qt::AlignCenter));
    for (QLabel *number : {m_ui.label_18, m_ui.label_19, m_ui.label_20, m_ui.label_31})
        QCOMPARE(number->alignment(), Qt::Alignment(Qt::AlignCenter));
    // Expanding lets this slider take spare width, but its size limits, checked in sizes(), are
    // both 250 x 20.
    const QSizePolicy aux2 = m_ui.horizontalSlider_AUX2_VOL_SEND->sizePolicy();
    QCOMPARE(aux2.horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(aux2.verticalPolicy(), QSizePolicy::Fixed);
}

// Needs a page of its own, because m_page had no name when its form was set up and now bears the
// form's.
void TestStereoViewForm::existingObjectNameKept()
{
    QWidget page;
    page.setObjectName(QStringLiteral("ownName"));
    Ui_StereoView ui;
    ui.setupUi(&page);
    QCOMPARE(page.objectName(), QStringLiteral("ownName"));
}

void TestStereoViewForm::gridCells()
{
    // An entry reads name, layout, index in the layout, row and column, then row and column span.
    // The spacer appears as h, its direction, and sits in column 1 between the button and frame_2.
    QStringList cells;
    for (const Node &node : m_tree) {
        if (node.layout == QLatin1String("gridLayout"))
            cells << node.name + QLatin1Char(' ') + formtree::describePlace(node);
    }
    QCOMPARE(cells, QStringList({"toolButton_48V gridLayout 0 0,0 1x1", "h gridLayout 1 0,1 1x1",
                                 "frame_2 gridLayout 2 0,2 1x1"}));
}

void TestStereoViewForm::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    // The object name doubles as the row's tag, so a failure says which widget is wrong. newRow()
    // copies the tag, so the temporary behind qPrintable() may go away afterwards.
    auto row = [](const QString &name, QSize min, QSize max) {
        QTest::newRow(qPrintable(name)) << name << min << max;
    };
    // Equal minimum and maximum pin a widget to one size whatever its layout offers.
    auto fixed = [&](const QString &name, int w, int h) { row(name, QSize(w, h), QSize(w, h)); };
    for (int i = 3; i <= 8; ++i)
        row(QStringLiteral("line_%1").arg(i), QSize(0, 3), QSize(inf, 3));
    fixed("label_title", 150, 30);
    row("frame", QSize(0, 36), QSize(inf, 36));
    fixed("toolButton_48V", 80, 30);
    row("frame_2", QSize(500, 30), QSize(500, 35));
    for (const char *b : {"toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw", "toolButton_gate_sw",
                          "toolButton_comp_sw"})
        fixed(b, 50, 30);
    for (int i = 1; i <= 8; ++i)
        fixed(QStringLiteral("toolButton_to_SUB%1").arg(i), 50, 30);
    // The area is 295 high and its contents at least 275, which leaves 20 pixels, for instance for
    // a horizontal scroll bar.
    row("scrollArea", QSize(0, 295), QSize(inf, 295));
    row("scrollAreaWidgetContents", QSize(0, 275), QSize(inf, inf));
    // The five sections are fixed at 230, 858, 280, 272 and 272 wide, 1912 together. With the gaps
    // and margins of horizontalLayout_24 that makes 1924, more than the page's initial 858, so the
    // contents scroll sideways.
    fixed("frame_CH", 230, 275);
    fixed("frame_EQ", 858, 275);
    fixed("frame_send", 280, 275);
    fixed("frame_Gate", 272, 275);
    fixed("frame_limiter", 272, 275);
    row("label_T_GAIN_2", QSize(0, 0), QSize(40, 20));
    row("label_Gain", QSize(0, 20), QSize(inf, 20));
    row("horizontalSlider_Gain", QSize(200, 20), QSize(300, 20));
    row("label_PAN", QSize(50, 20), QSize(2000, 20));
    row("horizontalSlider_Pan", QSize(200, 0), QSize(inf, inf));
    row("label_T_EQ", QSize(80, 30), QSize(40, 30)); // both stand as set
    row("label_T_HPF", QSize(40, 0), QSize(40, 20));
    row("label_T_LPF", QSize(40, 0), QSize(40, 20));
    // Rows from 0 x 0 to the default maximum state that the form sets no limits on that widget.
    row("label_LCut", QSize(0, 0), QSize(inf, inf));
    fixed("comboBox_L", 110, 20);
    fixed("comboBox_H", 110, 20);
    fixed("horizontalSlider_LCut", 225, 20);
    fixed("horizontalSlider_HCut", 225, 20);
    row("label_T_Q", QSize(0, 0), QSize(inf, inf));
    // Side by side the four bands take 4 x 98 = 392 of the 858 pixels of frame_EQ.
    for (const char *f : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        fixed(f, 98, 250);
    for (const char *l : {"label_18", "label_19", "label_20", "label_31"})
        fixed(l, 30, 30);
    for (const char *b : {"toolButton_pass1", "toolButton_ls1", "toolButton_pass5", "toolButton_ls5"})
        fixed(b, 30, 30);
    for (int i = 1; i <= 4; ++i) {
        fixed(QStringLiteral("lineEdit_EQ_DB%1").arg(i), 60, 20);
        fixed(QStringLiteral("lineEdit_EQ_Freq%1").arg(i), 60, 20);
        row(QStringLiteral("doubleSpinBox_Q%1").arg(i), QSize(0, 0), QSize(inf, inf));
        // The height is fixed at 200 so that the slider keeps its travel, while the width is
        // merely capped at 20.
        row(QStringLiteral("horizontalSlider_DB%1").arg(i), QSize(0, 200), QSize(20, 200));
    }
    row("label_T_SEND", QSize(250, 30), QSize(280, 30));
    row("label_T_AUX1", QSize(80, 0), QSize(80, 20));
    row("label_AUX2_VOL", QSize(20, 20), QSize(110, 20));
    fixed("toolButton_auxiliary_Fader1", 50, 20);
    fixed("toolButton_auxiliary_Fader2", 50, 20);
    fixed("horizontalSlider_AUX1_VOL_SEND", 250, 20);
    fixed("horizontalSlider_AUX2_VOL_SEND", 250, 20);
    row("label_T_GATE", QSize(150, 30), QSize(300, 30));
    row("label_T_COMP", QSize(150, 30), QSize(300, 30));
    for (const char *c : {"label_T_ATTACK_2", "label_T_RELEASE_2", "label_T_LIMIT_2", "label_T_HOLD",
                          "label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_RATIO"})
        row(c, QSize(80, 0), QSize(80, 20));
    // The value labels have a fixed height but may grow in width, unlike the captions above, which
    // are 80 wide at least and at most.
    for (const char *v : {"label_Start_time_Gate", "label_release_Gate", "label_Limiter_Gate", "label_Hold",
                          "label_Start_time", "label_release", "label_Limiter", "label_ratio"})
        row(v, QSize(0, 20), QSize(inf, 20));
    for (const char *s : {"horizontalSlider_Start_time_Gate", "horizontalSlider_release_Gate",
                          "horizontalSlider_Limiter_Gate", "horizontalSlider_Hold",
                          "horizontalSlider_Start_time", "horizontalSlider_release",
                          "horizontalSlider_Limiter", "horizontalSlider_ratio"})
        row(s, QSize(250, 20), QSize(300, 20));
}

void TestStereoViewForm::sizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    // The cast yields null both for an unknown name and for an object that is not a widget, such
    // as a layout, so a misspelt row fails at the next check.
    auto *widget = qobject_cast<QWidget *>(named(name));
    QVERIFY(widget);
    // minimumSize() and maximumSize() return the limits that were set, not the size hint, so the
    // result does not depend on font or style.
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

void TestStereoViewForm::sliders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("value");
    // Passed as int, like the other columns; sliders() converts the widget's orientation to match.
    QTest::addColumn<int>("orientation");
    const int h = Qt::Horizontal, v = Qt::Vertical;
    // The columns leave out the minimum and the focus policy, which are the same for all sliders
    // and are checked in sliders() itself.
    auto row = [](const QString &name, int max, int single, int page, int value, int orientation) {
        QTest::newRow(qPrintable(name)) << name << max << single << page << value << orientation;
    };
    // There are 18 rows, one for each MSlider in the form. The upper ends limit what the user can
    // enter: gain, for example, runs from 0 to 63.
    row("horizontalSlider_Gain", 63, 1, 10, 0, h);
    row("horizontalSlider_Pan", 200, 1, 10, 50, h);
    row("horizontalSlider_LCut", 1000, 1, 10, 0, h);
    row("horizontalSlider_HCut", 1000, 1, 10, 0, h);
    // The form leaves the bands at 50, although a double click on the page's first band slider
    // sets 120. The value here is just the form's starting position, before the page loads a
    // channel.
    for (int i = 1; i <= 4; ++i)
        row(QStringLiteral("horizontalSlider_DB%1").arg(i), 240, 1, 10, 50, v);
    row("horizontalSlider_AUX1_VOL_SEND", 250, 1, 10, 0, h);
    row("horizontalSlider_AUX2_VOL_SEND", 250, 1, 10, 0, h);
    // Both attack sliders, this one and horizontalSlider_Start_time, have a single step of 0 and a
    // page step of 1, unlike the 1 and 10 of the other rows.
    row("horizontalSlider_Start_time_Gate", 127, 0, 1, 0, h);
    row("horizontalSlider_release_Gate", 127, 1, 10, 0, h);
    row("horizontalSlider_Limiter_Gate", 32, 1, 10, 0, h);
    row("horizontalSlider_Hold", 127, 1, 10, 0, h);
    row("horizontalSlider_Start_time", 127, 0, 1, 0, h);
    row("horizontalSlider_release", 127, 1, 10, 0, h);
    row("horizontalSlider_Limiter", 56, 1, 10, 0, h);
    row("horizontalSlider_ratio", 100, 1, 10, 0, h);
}

void TestStereoViewForm::sliders()
{
    QFETCH(QString, name);
    QFETCH(int, maximum);
    QFETCH(int, singleStep);
    QFETCH(int, pageStep);
    QFETCH(int, value);
    QFETCH(int, orientation);
    // Casting to MSlider also proves the class: a plain QSlider under the right name gives null.
    auto *slider = qobject_cast<MSlider *>(named(name));
    QVERIFY(slider);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->singleStep(), singleStep);
    QCOMPARE(slider->pageStep(), pageStep);
    QCOMPARE(slider->value(), value);
    QCOMPARE(int(slider->orientation()), orientation);
    QCOMPARE(slider->focusPolicy(), Qt::WheelFocus);
}

void TestStereoViewForm::bandEntries()
{
    for (int band = 1; band <= 4; ++band) {
        auto *gain = qobject_cast<QLineEdit *>(named(QStringLiteral("lineEdit_EQ_DB%1").arg(band)));
        auto *freq = qobject_cast<QLineEdit *>(named(QStringLiteral("lineEdit_EQ_Freq%1").arg(band)));
        auto *q = qobject_cast<MDoubleSpinBox *>(named(QStringLiteral("doubleSpinBox_Q%1").arg(band)));
        // A missing or differently typed field in a band stops the test here, before the pointers
        // are used.
        QVERIFY(gain && freq && q);
        QCOMPARE(gain->maxLength(), 5);
        // 32767 is QLineEdit's default, so the form limits just the gain field, to five
        // characters. That is enough for a text like -12.0.
        QCOMPARE(freq->maxLength(), 32767);
        QCOMPARE(gain->alignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(freq->alignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(q->sizeIncrement(), QSize(60, 20));
        QCOMPARE(q->baseSize(), QSize(60, 20));
        QCOMPARE(q->focusPolicy(), Qt::StrongFocus);
        // The number of decimals matters for the limits below, because a spin box rounds its range
        // and value to it.
        QCOMPARE(q->decimals(), 1);
        QCOMPARE(q->minimum(), 0.3);
        QCOMPARE(q->maximum(), 15.0);
        QCOMPARE(q->singleStep(), 0.1);
        // Equal to the minimum: a new spin box stands at 0.0 and is raised to 0.3 as soon as the
        // range is set.
        QCOMPARE(q->value(), 0.3);
    }
}

void TestStereoViewForm::cutTypeBoxes_data()
{
    QTest::addColumn<QString>("name");
    // True where the form sets insert policy, size adjustment and layout direction itself; false
    // where Qt's defaults must be left in place.
    QTest::addColumn<bool>("adjusted");
    QTest::newRow("comboBox_L") << QStringLiteral("comboBox_L") << true;
    QTest::newRow("comboBox_H") << QStringLiteral("comboBox_H") << false;
}

void TestStereoViewForm::cutTypeBoxes()
{
    QFETCH(QString, name);
    QFETCH(bool, adjusted);
    auto *box = qobject_cast<MComboBox *>(named(name));
    QVERIFY(box);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    // The order counts as much as the wording, because the page's slot receives the index of the
    // entry. Index 0 is Bypass, which is also the starting choice.
    QCOMPARE(items, QStringList({"Bypass", "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                 "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"}));
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->font().pointSize(), 10);
    QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(box->insertPolicy(), adjusted ? QComboBox::InsertAtCurrent : QComboBox::InsertAtBottom);
    QCOMPARE(box->sizeAdjustPolicy(), adjusted ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                               : QComboBox::AdjustToContentsOnFirstShow);
    // Qt sets this attribute when a layout direction is given explicitly, so it tells a set
    // direction from an inherited one even when both are the same.
    QCOMPARE(box->testAttribute(Qt::WA_SetLayoutDirection), adjusted);
}

void TestStereoViewForm::layouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("spacing"); // -1: not set
    QTest::addColumn<QMargins>("margins");
    // A layout nested in another layout has no margins unless some are set. For a layout that sits
    // directly on a widget the style supplies them, so there zeros must come from the form.
    const QMargins none(0, 0, 0, 0);
    auto row = [](const char *name, int spacing, QMargins margins) {
        QTest::newRow(name) << QString::fromLatin1(name) << spacing << margins;
    };
    // The margins fit the fixed page height: title 30, bar 36 and scroll area 295, two gaps of 2,
    // then 5 above and 2 below make 372 of 380.
    row("verticalLayout_24", 2, QMargins(5, 5, 5, 2));
    // Three lines of height 3 with two gaps of 10 make 29, just within the title's height of 30.
    row("verticalLayout_2", 10, none);
    row("verticalLayout_12", 10, none);
    row("gridLayout", 0, none);
    row("horizontalLayout_10", 1, QMargins(1, 1, 1, 1));
    row("horizontalLayout_24", 2, QMargins(2, 2, 2, 2));
    // These are the layouts of the five section frames.
    for (const char *l : {"verticalLayout_3", "horizontalLayout_3", "verticalLayout_6", "verticalLayout_26",
                          "verticalLayout_23"})
        row(l, -1, QMargins(5, 5, 5, 5));
    row("verticalLayout", 1, none);
    row("horizontalLayout", 0, none);
    row("verticalLayout_11", 0, none);
    row("horizontalLayout_27", 0, none);
    row("verticalLayout_16", 1, none);
    row("horizontalLayout_21", 0, none);
    row("verticalLayout_17", 1, none);
    row("horizontalLayout_22", 0, none);
    row("horizontalLayout_23", 6, none);
    row("verticalLayout_14", 13, QMargins(0, 0, 0, 9));
    // These are the layouts directly inside the four band frames.
    for (const char *l : {"horizontalLayout_17", "horizontalLayout_5", "horizontalLayout_6", "horizontalLayout_40"})
        row(l, -1, QMargins(4, 4, 4, 4));
    for (const char *l : {"verticalLayout_4", "horizontalLayout_46", "verticalLayout_5", "horizontalLayout_45",
                          "horizontalLayout_32", "horizontalLayout_16"})
        row(l, 0, none);
    // The rows cover 35 of the form's 58 layouts; a layout without a row is checked for its place
    // in the tree but not for spacing or margins.
    for (const char *l : {"verticalLayout_34", "verticalLayout_38", "verticalLayout_19", "verticalLayout_22"})
        row(l, 1, none);
}

void TestStereoViewForm::layouts()
{
    QFETCH(QString, name);
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);
    auto *layout = qobject_cast<QLayout *>(named(name));
    QVERIFY(layout);
    // With no spacing set, spacing() returns a value taken from the style, which can differ
    // between platforms, so there is nothing fixed to compare.
    if (spacing >= 0)
        QCOMPARE(layout->spacing(), spacing);
    QCOMPARE(layout->contentsMargins(), margins);
}

void TestStereoViewForm::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family"); // empty: not set
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");
    const QString heading = QStringLiteral("方正兰亭黑简体");
    // 75 is bold on the weight scale from 0 to 99 used here, where QFont::Normal is 50.
    QTest::newRow("label_title") << "label_title" << heading << 12 << 75;
    QTest::newRow("label_T_EQ") << "label_T_EQ" << QString() << 11 << 75;
    QTest::newRow("label_T_SEND") << "label_T_SEND" << heading << 11 << 75;
    QTest::newRow("label_T_GATE") << "label_T_GATE" << heading << 11 << 75;
    QTest::newRow("label_T_COMP") << "label_T_COMP" << heading << 11 << 75;
    QTest::newRow("comboBox_L") << "comboBox_L" << QString() << 10 << int(QFont::Normal);
    QTest::newRow("comboBox_H") << "comboBox_H" << QString() << 10 << int(QFont::Normal);
}

void TestStereoViewForm::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(int, weight);
    auto *widget = qobject_cast<QWidget *>(named(name));
    QVERIFY(widget);
    const QFont font = widget->font();
    QCOMPARE(font.pointSize(), pointSize);
    QCOMPARE(font.weight(), weight);
    // Without a family of its own the widget uses the application's, which depends on the machine.
    // The test therefore checks that the family was not set, instead of comparing a name.
    if (family.isEmpty())
        QVERIFY(!(font.resolve() & QFont::FamilyResolved));
    else
        QCOMPARE(font.family(), family);
}

// Every widget of the tree: its sheet as listed, or none.
void TestStereoViewForm::styleSheets()
{
    const QMap<QString, QString> sheets = expectedSheets();
    // Counts the listed names that were met, to catch entries that match no widget.
    int carriers = 0;
    for (const Node &node : m_tree) {
        auto *widget = qobject_cast<QWidget *>(named(node.name));
        // Layouts fail the cast and are skipped with the spacers. The page is not in the tree;
        // pageProperties() checks its sheet.
        if (!widget || node.cls == QLatin1String("QSpacerItem"))
            continue;
        // The name stands in front on both sides so that a failure shows which widget differs.
        // value() returns an empty string for a name without an entry, which demands an empty
        // sheet.
        QCOMPARE(node.name + QLatin1Char(' ') + widget->styleSheet().simplified(),
                 node.name + QLatin1Char(' ') + sheets.value(node.name));
        carriers += sheets.contains(node.name);
    }
    // With unique names each entry is met at most once, so a smaller count means that the map
    // names a widget the form does not have.
    QCOMPARE(carriers, sheets.size());
}

void TestStereoViewForm::texts()
{
    const QMap<QString, QString> texts = expectedTexts();
    for (const Node &node : m_tree) {
        QObject *object = named(node.name);
        // Layouts pass here, unlike in styleSheets(): textOf() gives an empty string for them and
        // the map has no entry, so they compare equal.
        if (!object || node.cls == QLatin1String("QSpacerItem"))
            continue;
        QCOMPARE(node.name + QLatin1Char(' ') + textOf(object), node.name + QLatin1Char(' ') + texts.value(node.name));
    }
    // Extends to the children that Qt creates itself, such as a scroll area's viewport, which are
    // not in the node list.
    for (QWidget *widget : m_page->findChildren<QWidget *>())
        QCOMPARE(widget->toolTip(), QString());
}

void TestStereoViewForm::noButtonCheckable()
{
    // A checkable button would flip its own state on a click, beside the on and off state that the
    // page keeps in the model and shows through the style sheet.
    for (QToolButton *button : m_page->findChildren<QToolButton *>())
        QVERIFY2(!button->isCheckable(), qPrintable(button->objectName()));
}

// Each slot hears only its own widget, once; the form connects after it has
// set every value, so building calls none; no slot is left without a signal.
void TestStereoViewForm::slotsConnectedByNameOnce()
{
    QStringList warnings;
    // Set before the handler is installed, so that it has a list to fill from its first message
    // on.
    capturedWarnings = &warnings;
    previousHandler = qInstallMessageHandler(captureWarnings);
    SlotProbe probe;
    Ui_StereoView ui;
    // The slots are looked up on the widget passed to setupUi(), so the probe has to be the page
    // itself.
    ui.setupUi(&probe);
    // Handler and pointer are put back before the first comparison. A failed QCOMPARE returns at
    // once and would otherwise leave the handler pointing to a list that no longer exists.
    qInstallMessageHandler(previousHandler);
    capturedWarnings = nullptr;
    // Qt warns about a slot named on_... for which it finds no matching object and signal, so an
    // empty list means that all 30 slots found theirs.
    QCOMPARE(warnings, QStringList());
    QCOMPARE(probe.calls, QStringList());

    for (MSlider *slider : probe.findChildren<MSlider *>()) {
        // The two AUX send sliders have no slot here. The 16 others, 8 line edits, 4 spin boxes
        // and 2 combo boxes account for the 30 slots.
        if (slider->objectName().contains(QLatin1String("VOL_SEND")))
            continue;
        probe.calls.clear();
        // setValue() emits valueChanged only if the value changes. A slider at 1 therefore goes to
        // 2 and any other to 1: pan goes from 50 to 1, gain from 0 to 1. Both targets lie within
        // the range of every slider in the form.
        slider->setValue(slider->value() == 1 ? 2 : 1);
        // Comparing the whole list shows a missing call, a second one and a call to another
        // widget's slot alike.
        QCOMPARE(probe.calls, QStringList({slider->objectName() + QStringLiteral("_valueChanged")}));
    }
    // A spin box contains a line edit of its own, which findChildren() would also return. The
    // pattern keeps to the form's eight fields.
    for (QLineEdit *edit : probe.findChildren<QLineEdit *>(QRegularExpression("^lineEdit_"))) {
        probe.calls.clear();
        // Emitted directly, since the real trigger, the Return key or a loss of focus, would need
        // a page that is shown and active.
        emit edit->editingFinished();
        QCOMPARE(probe.calls, QStringList({edit->objectName() + QStringLiteral("_editingFinished")}));
    }
    for (MDoubleSpinBox *box : probe.findChildren<MDoubleSpinBox *>()) {
        probe.calls.clear();
        emit box->editingFinished();
        QCOMPARE(probe.calls, QStringList({box->objectName() + QStringLiteral("_editingFinished")}));
    }
    for (MComboBox *box : probe.findChildren<MComboBox *>()) {
        probe.calls.clear();
        // The box starts at index 0, so 3 is a real change and the signal is emitted.
        box->setCurrentIndex(3);
        QCOMPARE(probe.calls, QStringList({box->objectName() + QStringLiteral("_currentIndexChanged")}));
    }
}

// Creates the QApplication that widgets need and runs the class. The moc file is included after it
// because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(TestStereoViewForm)
#include "tst_stereoview_form.moc"

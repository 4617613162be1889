/*
 * Sets out the expected state of the effects page's form and returns it as a FormTable.
 * effViewForm starts the table from the tree and the slot probe, sets page-wide values and counts,
 * then passes the table through the add functions, which append rows for one aspect each.
 * SlotProbe receives the controls' signals and logs each call under a name, and addSlots lists the
 * names to expect. Widgets are matched by object name throughout, so a rename has to be carried
 * through the tables. Building the table creates an MSlider, so the application object must exist
 * first.
 */
#include "forms/FormTable.h"
#include "pages/effects/Ui_EFF_View.h"

// The effects page's form.

namespace {

using namespace forms;

// Rows are depth first, with the nesting level below the page as the first number. Items of one
// layout follow each other in the order they were added, not in the order seen on screen: in
// gridLayout_5 horizontalLayout_3 comes before label_T_SEND, although the label is in row 0 and
// the sliders are in row 2. addCells gives the same order as an index, so the two have to change
// together.
QVector<formchecks::Placed> expectedTree(const Ui_EFF_View &ui)
{
    // Nesting goes down to level 11, where toolButton_pass1 stands between two equal horizontal
    // spacers that centre it: horizontalLayout_7 is at 10, verticalLayout_7 at 9,
    // horizontalLayout_17 at 8 and frame_EQ1 at 7. Bands 1 and 4 have such button rows; bands 2
    // and 3 go from the spacer under the label straight to the edits. The last band uses 5 in the
    // names of its frame and buttons and 4 in those of its edits and slider.
    return {
        FORM_NODE(0, QGridLayout, gridLayout_9),
        FORM_NODE(1, QHBoxLayout, horizontalLayout),
        FORM_NODE(2, QVBoxLayout, verticalLayout),
        FORM_NODE(3, QFrame, line_3), FORM_NODE(3, QFrame, line_4), FORM_NODE(3, QFrame, line_5),
        FORM_NODE(2, QLabel, label_title),
        FORM_NODE(2, QVBoxLayout, verticalLayout_2),
        FORM_NODE(3, QFrame, line_6), FORM_NODE(3, QFrame, line_7), FORM_NODE(3, QFrame, line_8),
        FORM_NODE(1, QFrame, frame),
        FORM_NODE(2, QHBoxLayout, horizontalLayout_25),
        FORM_GAP(3, spacer_toolBar, "h", 100, 20),
        FORM_NODE(3, QToolButton, toolButton_Save),
        FORM_NODE(1, QScrollArea, scrollArea),
        FORM_NODE(2, QWidget, scrollAreaWidgetContents),
        FORM_NODE(3, QHBoxLayout, horizontalLayout_24),
        // Equaliser panel.
        FORM_NODE(4, QFrame, frame_EQ),
        FORM_NODE(5, QHBoxLayout, horizontalLayout_2),
        FORM_NODE(6, QVBoxLayout, verticalLayout_18),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_27),
        FORM_NODE(8, QLabel, label_T_EQ), FORM_NODE(8, QToolButton, toolButton_eq_sw),
        FORM_GAP(7, spacer_eqSwitch, "v", 20, 40),
        FORM_NODE(7, QVBoxLayout, verticalLayout_16),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_21),
        FORM_NODE(9, QLabel, label_T_HPF), FORM_NODE(9, QLabel, label_LCut), FORM_NODE(9, MComboBox, comboBox_L),
        FORM_NODE(8, MSlider, horizontalSlider_LCut),
        FORM_NODE(7, QVBoxLayout, verticalLayout_17),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_22),
        FORM_NODE(9, QLabel, label_T_LPF), FORM_NODE(9, QLabel, label_HCut), FORM_NODE(9, MComboBox, comboBox_H),
        FORM_NODE(8, MSlider, horizontalSlider_HCut),
        FORM_GAP(6, spacer_filters, "h", 40, 20),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_23),
        FORM_NODE(7, QVBoxLayout, verticalLayout_14),
        FORM_GAP(8, spacer_bandCaptions, "v", 20, 40),
        FORM_NODE(8, QLabel, label_T_GAIN), FORM_NODE(8, QLabel, label_T_FREQ), FORM_NODE(8, QLabel, label_T_Q),
        FORM_NODE(7, QFrame, frame_EQ1),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_17),
        FORM_NODE(9, QVBoxLayout, verticalLayout_7),
        FORM_NODE(10, QLabel, label_18),
        FORM_GAP(10, spacer_band1, "v", 50, 13),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_7),
        FORM_GAP(11, spacer_pass1Left, "h", 18, 20), FORM_NODE(11, QToolButton, toolButton_pass1),
        FORM_GAP(11, spacer_pass1Right, "h", 18, 20),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_4),
        FORM_GAP(11, spacer_ls1Left, "h", 18, 20), FORM_NODE(11, QToolButton, toolButton_ls1),
        FORM_GAP(11, spacer_ls1Right, "h", 18, 20),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_DB1), FORM_NODE(10, QLineEdit, lineEdit_EQ_Freq1),
        FORM_NODE(10, MDoubleSpinBox, doubleSpinBox_Q1),
        FORM_NODE(9, MSlider, horizontalSlider_DB1),
        FORM_NODE(7, QFrame, frame_EQ2),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_5),
        FORM_NODE(9, QVBoxLayout, verticalLayout_8),
        FORM_NODE(10, QLabel, label_19),
        FORM_GAP(10, spacer_band2, "v", 50, 13),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_DB2), FORM_NODE(10, QLineEdit, lineEdit_EQ_Freq2),
        FORM_NODE(10, MDoubleSpinBox, doubleSpinBox_Q2),
        FORM_NODE(9, MSlider, horizontalSlider_DB2),
        FORM_NODE(7, QFrame, frame_EQ3),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_6),
        FORM_NODE(9, QVBoxLayout, verticalLayout_9),
        FORM_NODE(10, QLabel, label_20),
        FORM_GAP(10, spacer_band3, "v", 50, 13),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_DB3), FORM_NODE(10, QLineEdit, lineEdit_EQ_Freq3),
        FORM_NODE(10, MDoubleSpinBox, doubleSpinBox_Q3),
        FORM_NODE(9, MSlider, horizontalSlider_DB3),
        FORM_NODE(7, QFrame, frame_EQ5),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_34),
        FORM_NODE(9, QVBoxLayout, verticalLayout_13),
        FORM_NODE(10, QLabel, label_26),
        FORM_GAP(10, spacer_band4, "v", 50, 13),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_35),
        FORM_GAP(11, spacer_pass5Left, "h", 18, 20), FORM_NODE(11, QToolButton, toolButton_pass5),
        FORM_GAP(11, spacer_pass5Right, "h", 18, 20),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_36),
        FORM_GAP(11, spacer_ls5Left, "h", 18, 20), FORM_NODE(11, QToolButton, toolButton_ls5),
        FORM_GAP(11, spacer_ls5Right, "h", 18, 20),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_DB4), FORM_NODE(10, QLineEdit, lineEdit_EQ_Freq4),
        FORM_NODE(10, MDoubleSpinBox, doubleSpinBox_Q4),
        FORM_NODE(9, MSlider, horizontalSlider_DB4),
        // Send panel.
        FORM_NODE(4, QFrame, frame_send),
        FORM_NODE(5, QGridLayout, gridLayout_5),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_3),
        FORM_NODE(7, QVBoxLayout, verticalLayout_6),
        FORM_GAP(8, spacer_main, "v", 20, 40),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_39),
        FORM_NODE(9, QLabel, label_T_MAIN), FORM_NODE(9, QLabel, label_MAIN_VOL_SEND),
        FORM_NODE(8, MSlider, horizontalSlider_MAIN_VOL_SEND),
        FORM_NODE(7, QVBoxLayout, verticalLayout_11),
        FORM_GAP(8, spacer_sub1to4, "v", 20, 40),
        FORM_NODE(8, QVBoxLayout, verticalLayout_45),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_46),
        FORM_NODE(10, QLabel, label_T_SUB1), FORM_NODE(10, QLabel, label_SUB1_VOL),
        FORM_NODE(9, MSlider, horizontalSlider_SUB1_VOL_SEND),
        FORM_NODE(8, QVBoxLayout, verticalLayout_5),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_61),
        FORM_NODE(10, QLabel, label_T_SUB2), FORM_NODE(10, QLabel, label_SUB2_VOL),
        FORM_NODE(9, MSlider, horizontalSlider_SUB2_VOL_SEND),
        FORM_NODE(8, QVBoxLayout, verticalLayout_4),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_62),
        FORM_NODE(10, QLabel, label_T_SUB3), FORM_NODE(10, QLabel, label_SUB3_VOL),
        FORM_NODE(9, MSlider, horizontalSlider_SUB3_VOL_SEND),
        FORM_NODE(8, QVBoxLayout, verticalLayout_79),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_78),
        FORM_NODE(10, QLabel, label_T_SUB4), FORM_NODE(10, QLabel, label_SUB4_VOL),
        FORM_NODE(9, MSlider, horizontalSlider_SUB4_VOL_SEND),
        FORM_NODE(7, QVBoxLayout, verticalLayout_10),
        FORM_NODE(8, QVBoxLayout, verticalLayout_39),
        FORM_GAP(9, spacer_sub5, "v", 20, 40),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_41),
        FORM_NODE(10, QLabel, label_T_SUB5), FORM_NODE(10, QLabel, label_SUB5_VOL),
        FORM_NODE(9, MSlider, horizontalSlider_SUB5_VOL_SEND),
        FORM_NODE(8, QVBoxLayout, verticalLayout_3),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_42),
        FORM_NODE(10, QLabel, label_T_SUB6), FORM_NODE(10, QLabel, label_SUB6_VOL),
        FORM_NODE(9, MSlider, horizontalSlider_SUB6_VOL_SEND),
        FORM_NODE(8, QVBoxLayout, verticalLayout_42),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_43),
        FORM_NODE(10, QLabel, label_T_SUB7), FORM_NODE(10, QLabel, label_SUB7_VOL),
        FORM_NODE(9, MSlider, horizontalSlider_SUB7_VOL_SEND),
        FORM_NODE(8, QVBoxLayout, verticalLayout_43),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_44),
        FORM_NODE(10, QLabel, label_T_SUB8), FORM_NODE(10, QLabel, label_SUB8_VOL),
        FORM_NODE(9, MSlider, horizontalSlider_SUB8_VOL_SEND),
        FORM_NODE(6, QLabel, label_T_SEND),
        FORM_GAP(6, spacer_sendHeading, "v", 20, 40),
        // Effect panel.
        FORM_NODE(4, QFrame, frame_limiter),
        FORM_NODE(5, QGridLayout, gridLayout_14),
        FORM_NODE(6, QLabel, label_T_SEND_2),
        FORM_GAP(6, spacer_effectHeading, "v", 20, 26),
        FORM_NODE(6, QGridLayout, gridLayout_12),
        FORM_NODE(7, QGridLayout, gridLayout_2),
        FORM_NODE(8, QGridLayout, gridLayout),
        FORM_NODE(9, QLabel, label_default_mode), FORM_NODE(9, MComboBox, comboBox_effect_mode),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_10),
        FORM_NODE(9, QLabel, label_FxMode_T), FORM_NODE(9, MComboBox, comboBox_UserMode),
        FORM_GAP(8, spacer_programs, "v", 20, 40),
        FORM_NODE(7, QGridLayout, gridLayout_13),
        FORM_NODE(8, QGridLayout, gridLayout_11),
        FORM_NODE(9, QVBoxLayout, verticalLayout_86),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_85),
        FORM_NODE(11, QLabel, label_Pre_title), FORM_NODE(11, QLabel, label_Pre_Delay),
        FORM_NODE(10, MSlider, horizontalSlider_Pre_Delay),
        FORM_NODE(9, QVBoxLayout, verticalLayout_87),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_86),
        FORM_NODE(11, QLabel, label_T_SUB4_7), FORM_NODE(11, QLabel, label_Damp),
        FORM_NODE(10, MSlider, horizontalSlider_Damp),
        FORM_NODE(8, QGridLayout, gridLayout_3),
        FORM_NODE(9, QVBoxLayout, verticalLayout_80),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_79),
        FORM_NODE(11, QLabel, label_T_SUB4_2), FORM_NODE(11, QLabel, label_Rev_Colour),
        FORM_NODE(10, MSlider, horizontalSlider_Rev_colour),
        FORM_NODE(9, QVBoxLayout, verticalLayout_82),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_81),
        FORM_NODE(11, QLabel, label_T_SUB4_4), FORM_NODE(11, QLabel, label_Rev_Decay),
        FORM_NODE(10, MSlider, horizontalSlider_Rev_Decay),
        FORM_NODE(8, QGridLayout, gridLayout_4),
        FORM_NODE(9, QVBoxLayout, verticalLayout_81),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_80),
        FORM_NODE(11, QLabel, label_T_SUB4_3), FORM_NODE(11, QLabel, label_Echo_Delay),
        FORM_NODE(10, MSlider, horizontalSlider_Echo_Delay),
        FORM_NODE(9, QVBoxLayout, verticalLayout_83),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_82),
        FORM_NODE(11, QLabel, label_T_SUB4_5), FORM_NODE(11, QLabel, label_Echo_Repeat),
        FORM_NODE(10, MSlider, horizontalSlider_Echo_Repeat),
        FORM_NODE(8, QGridLayout, gridLayout_10),
        FORM_NODE(9, QVBoxLayout, verticalLayout_84),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_83),
        FORM_NODE(11, QLabel, label_T_SUB4_6), FORM_NODE(11, QLabel, label_Frequence),
        FORM_NODE(10, MSlider, horizontalSlider_Frequence),
        FORM_NODE(9, QVBoxLayout, verticalLayout_85),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_84),
        FORM_NODE(11, QLabel, label_Rev_Colour_6), FORM_NODE(11, QLabel, label_Depth),
        FORM_NODE(10, MSlider, horizontalSlider_Depth),
        FORM_GAP(6, spacer_parameters, "h", 3, 17),
    };
}

// Sheets that several widgets carry, as the designer wrote them.
const QString hFader = QStringLiteral(
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n"
    "        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
    "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);\n }\n");
// Must stay below hFader: strings at namespace scope are initialised in the order of their
// definitions, so placed first it would be built from an hFader not yet constructed. The added
// rule is for disabled sliders and gives the handle a background with alpha 0.
const QString greyHandle = hFader
    + QStringLiteral("\nQSlider::handle:!enabled:horizontal{\nbackground-color: rgb(150, 150, 150,0);\n}\n");
// Ends right after the closing brace, with no newline, while hFader ends with one.
// horizontalSlider_DB4 therefore adds its newline in addSheets; the difference counts because the
// sheets are compared exactly.
const QString vFader = QStringLiteral(
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n"
    "    height:30px;\n    width:10px;\n\tmargin: -15 -7px;\n"
    "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png);\n }");
const QString clearLabel = QStringLiteral("background-color: rgb(211, 211, 211,0);");

// The page base's cut filter slots and the effects page's own, which the
// form must connect by name, each once.
class SlotProbe : public formchecks::CutSlotProbe
{
    Q_OBJECT
public slots:
    // Qt's connection by name looks for on_, the object name, an underscore and the signal name,
    // so the spelling of a slot is what ties it to a widget, and its int parameter has to fit the
    // signal. The logged text leaves out on_, and addSlots expects exactly that text. Q_OBJECT in
    // a .cpp file needs the .moc include at the end of the file. The editingFinished slots log 0
    // because that signal carries no argument.
    void on_horizontalSlider_DB1_valueChanged(int v) { log("horizontalSlider_DB1_valueChanged", v); }
    void on_horizontalSlider_DB2_valueChanged(int v) { log("horizontalSlider_DB2_valueChanged", v); }
    void on_horizontalSlider_DB3_valueChanged(int v) { log("horizontalSlider_DB3_valueChanged", v); }
    void on_horizontalSlider_DB4_valueChanged(int v) { log("horizontalSlider_DB4_valueChanged", v); }
    void on_lineEdit_EQ_DB1_editingFinished() { log("lineEdit_EQ_DB1_editingFinished", 0); }
    void on_lineEdit_EQ_DB2_editingFinished() { log("lineEdit_EQ_DB2_editingFinished", 0); }
    void on_lineEdit_EQ_DB3_editingFinished() { log("lineEdit_EQ_DB3_editingFinished", 0); }
    void on_lineEdit_EQ_DB4_editingFinished() { log("lineEdit_EQ_DB4_editingFinished", 0); }
    void on_lineEdit_EQ_Freq1_editingFinished() { log("lineEdit_EQ_Freq1_editingFinished", 0); }
    void on_lineEdit_EQ_Freq2_editingFinished() { log("lineEdit_EQ_Freq2_editingFinished", 0); }
    void on_lineEdit_EQ_Freq3_editingFinished() { log("lineEdit_EQ_Freq3_editingFinished", 0); }
    void on_lineEdit_EQ_Freq4_editingFinished() { log("lineEdit_EQ_Freq4_editingFinished", 0); }
    void on_doubleSpinBox_Q1_editingFinished() { log("doubleSpinBox_Q1_editingFinished", 0); }
    void on_doubleSpinBox_Q2_editingFinished() { log("doubleSpinBox_Q2_editingFinished", 0); }
    void on_doubleSpinBox_Q3_editingFinished() { log("doubleSpinBox_Q3_editingFinished", 0); }
    void on_doubleSpinBox_Q4_editingFinished() { log("doubleSpinBox_Q4_editingFinished", 0); }
    // The signal passes the position of the chosen item. These two slots are for the effects
    // page's own combo boxes; those for comboBox_L and comboBox_H are inherited from CutSlotProbe.
    void on_comboBox_UserMode_currentIndexChanged(int v) { log("comboBox_UserMode_currentIndexChanged", v); }
    void on_comboBox_effect_mode_currentIndexChanged(int v) { log("comboBox_effect_mode_currentIndexChanged", v); }
};

void addSizes(FormTable &t)
{
    // QWIDGETSIZE_MAX is Qt's default maximum, so u marks a direction in which the form sets no
    // upper limit.
    const int u = QWIDGETSIZE_MAX;
    // The minimum comes first, then the maximum. Some families are pinned through one or two
    // members, such as lineEdit_EQ_DB1 and lineEdit_EQ_Freq4 for the edits, so a size changed on
    // another member does not show up through the rows of this function.
    auto row = [&t](const QString &n, const QSize &a, const QSize &b) { t.size(n, a, b); };
    auto fixed = [&t](const QString &n, int w, int h) { t.fixed(n, w, h); };
    for (int i = 3; i <= 8; ++i)
        row(QStringLiteral("line_%1").arg(i), QSize(0, 3), QSize(u, 3));
    fixed("label_title", 150, 30);
    row("frame", QSize(0, 36), QSize(u, 36));
    fixed("toolButton_Save", 80, 30);
    row("scrollArea", QSize(0, 295), QSize(u, 295));
    // The equaliser and send panels have one width, while frame_limiter may grow from 680 to 980
    // and so takes up width the page has to spare. With two gaps of 2 and side margins of 2 the
    // three need at least 858 + 672 + 680 + 8 = 2218 pixels.
    fixed("frame_EQ", 858, 275);
    fixed("frame_send", 672, 275);
    row("frame_limiter", QSize(680, 275), QSize(980, 275));
    row("label_T_EQ", QSize(80, 30), QSize(40, 30));
    fixed("toolButton_eq_sw", 50, 30);
    for (const char *name : {"label_T_HPF", "label_T_LPF"})
        row(name, QSize(40, 0), QSize(40, 20));
    for (const char *name : {"label_LCut", "label_HCut", "label_T_GAIN", "label_default_mode"})
        row(name, QSize(0, 0), QSize(u, u));
    for (const char *name : {"comboBox_L", "comboBox_H"})
        fixed(name, 110, 20);
    for (const char *name : {"horizontalSlider_LCut", "horizontalSlider_HCut"})
        fixed(name, 225, 20);
    for (const char *name : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        fixed(name, 98, 250);
    for (const char *name : {"label_18", "label_26", "toolButton_pass1", "toolButton_ls1", "toolButton_pass5",
                             "toolButton_ls5"})
        fixed(name, 30, 30);
    for (const char *name : {"lineEdit_EQ_DB1", "lineEdit_EQ_Freq4"})
        fixed(name, 60, 20);
    row("doubleSpinBox_Q2", QSize(0, 0), QSize(u, u));
    // The length is fixed at 200 of the 242 pixels left inside the band's margins; the width may
    // shrink to 0 and stops at 20.
    for (int b = 1; b <= 4; ++b)
        row(QStringLiteral("horizontalSlider_DB%1").arg(b), QSize(0, 200), QSize(20, 200));
    row("label_T_MAIN", QSize(80, 0), QSize(80, 20));
    row("label_T_SUB8", QSize(80, 0), QSize(80, 20));
    row("label_MAIN_VOL_SEND", QSize(50, 20), QSize(160, 20));
    row("label_SUB4_VOL", QSize(50, 20), QSize(160, 20));
    // Seven of the nine send sliders may shrink to 100; SUB1 and SUB5 are fixed at 210 in the loop
    // below, so the names cannot be folded into one loop over 1 to 8. Three columns of 210 with
    // two gaps of 6 and margins of 5 need 652 of the 672 pixels of frame_send.
    for (const char *name : {"horizontalSlider_MAIN_VOL_SEND", "horizontalSlider_SUB2_VOL_SEND",
                             "horizontalSlider_SUB3_VOL_SEND", "horizontalSlider_SUB4_VOL_SEND",
                             "horizontalSlider_SUB6_VOL_SEND", "horizontalSlider_SUB7_VOL_SEND",
                             "horizontalSlider_SUB8_VOL_SEND"})
        row(name, QSize(100, 20), QSize(210, 20));
    for (const char *name : {"horizontalSlider_SUB1_VOL_SEND", "horizontalSlider_SUB5_VOL_SEND"})
        fixed(name, 210, 20);
    for (const char *name : {"label_T_SEND", "label_T_SEND_2"})
        row(name, QSize(600, 30), QSize(700, 30));
    row("label_FxMode_T", QSize(100, 30), QSize(200, 30));
    for (const char *name : {"comboBox_effect_mode", "comboBox_UserMode"})
        fixed(name, 100, 30);
    row("label_Pre_title", QSize(80, 0), QSize(80, 20));
    row("label_Damp", QSize(50, 20), QSize(160, 20));
    // label_Rev_Colour_6 is the caption of the Depth slider despite its name. Here the caption
    // holds the 50x20 minimum and the value label the 80x0 one, the reverse of the two rows above.
    row("label_Rev_Colour_6", QSize(50, 20), QSize(80, 20));
    row("label_Depth", QSize(80, 0), QSize(160, 20));
    for (const char *name : {"horizontalSlider_Pre_Delay", "horizontalSlider_Damp", "horizontalSlider_Rev_colour",
                             "horizontalSlider_Rev_Decay", "horizontalSlider_Echo_Delay",
                             "horizontalSlider_Echo_Repeat", "horizontalSlider_Frequence", "horizontalSlider_Depth"})
        fixed(name, 210, 20);
}

void addSliders(FormTable &t)
{
    const Qt::Orientation h = Qt::Horizontal;
    const Qt::Orientation v = Qt::Vertical;
    const Qt::FocusPolicy wheel = Qt::WheelFocus;
    // Asking a new slider for its policy keeps the expectation right if MSlider changes its
    // default; the temporary is gone at the end of the statement. A QWidget can be made only once
    // the application exists.
    const Qt::FocusPolicy tab = MSlider(nullptr).focusPolicy(); // the class's own policy, left alone
    auto row = [&t](const QString &name, int min, int max, int single, int page, int value, Qt::Orientation o,
                  Qt::FocusPolicy f) { t.slider(name, min, max, single, page, value, o, f); };
    row("horizontalSlider_LCut", 0, 1000, 1, 10, 0, h, tab);
    row("horizontalSlider_HCut", 0, 1000, 1, 10, 0, h, tab);
    // The start of 50 in a range of 0 to 240 leaves room for the test values 61 to 64 in addSlots;
    // a value equal to the start would cause no valueChanged.
    for (int b = 1; b <= 4; ++b)
        row(QStringLiteral("horizontalSlider_DB%1").arg(b), 0, 240, 1, 10, 50, v, wheel);
    row("horizontalSlider_MAIN_VOL_SEND", 0, 250, 1, 10, 0, h, wheel);
    for (int s = 1; s <= 8; ++s)
        row(QStringLiteral("horizontalSlider_SUB%1_VOL_SEND").arg(s), 0, 250, 1, 10, 0, h, wheel);
    row("horizontalSlider_Pre_Delay", 0, 100, 1, 10, 0, h, wheel);
    row("horizontalSlider_Damp", 0, 100, 1, 10, 0, h, wheel);
    row("horizontalSlider_Rev_colour", 0, 100, 0, 1, 0, h, wheel);
    // Ranges that do not begin at 0 start at their own minimum: 3, 16 and 1. QAbstractSlider keeps
    // its value inside the range, so a start of 0 could not be expected for Rev_Decay, Echo_Delay
    // or Frequence.
    row("horizontalSlider_Rev_Decay", 3, 75, 1, 1, 3, h, wheel);
    row("horizontalSlider_Echo_Delay", 16, 136, 1, 1, 16, h, wheel);
    row("horizontalSlider_Echo_Repeat", 0, 100, 1, 10, 0, h, wheel);
    row("horizontalSlider_Frequence", 1, 40, 1, 10, 1, h, wheel);
    row("horizontalSlider_Depth", 0, 127, 1, 10, 0, h, wheel);
}

void addLayouts(FormTable &t)
{
    // Every unset side here belongs to a nested layout, which resolves it to 0.
    const QMargins unset(-1, -1, -1, -1);
    const QMargins five(5, 5, 5, 5);
    // The horizontal spacing comes before the vertical one. Box layouts go through the same call
    // with their single spacing written twice, as in 10, 10; grids may differ, gridLayout_5 having
    // 0 across and 6 down. A spacing of -1 leaves the gap to the style.
    auto row = [&t](const QString &n, int h, int v, const QMargins &m) { t.gridLayout(n, h, v, m); };
    // The three rows fit the page's fixed height of 380: margins 5 + 5, title 30, bar 36, scroll
    // area 295 and two gaps of 2 come to 375.
    row("gridLayout_9", 2, 2, five);
    row("verticalLayout", 10, 10, unset);
    row("verticalLayout_2", 10, 10, unset);
    // No margin above or below lets the 30 pixel save button fit into the 36 pixel bar; at the
    // sides 10 pixels stay free. The spacer added before the button pushes it to the right.
    row("horizontalLayout_25", 20, 20, QMargins(10, 0, 10, 0));
    row("horizontalLayout_24", 2, 2, QMargins(2, 2, 2, 2));
    row("horizontalLayout_2", -1, -1, five);
    row("verticalLayout_16", 1, 1, unset);
    row("horizontalLayout_21", 0, 0, unset);
    row("verticalLayout_17", 1, 1, QMargins(-1, -1, -1, 0));
    row("horizontalLayout_22", 0, 0, unset);
    row("horizontalLayout_23", 6, 6, unset);
    // The spacer at the head of this column pushes the captions down, and the 12 pixels below
    // raise them from the bottom edge.
    row("verticalLayout_14", 15, 15, QMargins(0, 0, 0, 12));
    // These are set directly on the four band frames, with 4 pixels on every side and the style's
    // own spacing between the edits and the slider.
    for (const char *frame : {"horizontalLayout_17", "horizontalLayout_5", "horizontalLayout_6",
                              "horizontalLayout_34"})
        row(frame, -1, -1, QMargins(4, 4, 4, 4));
    row("verticalLayout_13", -1, -1, unset);
    row("horizontalLayout_35", -1, -1, unset);
    row("gridLayout_5", 0, 6, five);
    row("horizontalLayout_3", 6, 6, unset);
    row("verticalLayout_6", 0, 0, unset);
    row("verticalLayout_11", 10, 10, unset);
    row("verticalLayout_10", 10, 10, unset);
    row("verticalLayout_45", 1, 1, unset);
    row("verticalLayout_5", 0, 0, unset);
    row("verticalLayout_79", 1, 1, unset);
    row("verticalLayout_39", 0, 0, unset);
    row("verticalLayout_43", 0, 0, unset);
    row("horizontalLayout_46", 0, 0, unset);
    row("horizontalLayout_44", 0, 0, unset);
    row("gridLayout_14", 5, 6, five);
    row("gridLayout_12", 10, 6, QMargins(-1, -1, 0, -1));
    row("gridLayout_2", 0, 8, unset);
    row("gridLayout", -1, -1, unset);
    row("horizontalLayout_10", -1, -1, unset);
    row("gridLayout_13", 0, 10, unset);
    // Each of these grids holds two parameters side by side with no gap; the 10 pixels between the
    // rows come from gridLayout_13.
    for (const char *grid : {"gridLayout_11", "gridLayout_3", "gridLayout_4", "gridLayout_10"})
        row(grid, 0, 0, unset);
    row("verticalLayout_86", 1, 1, unset);
    row("verticalLayout_85", 1, 1, unset);
    row("horizontalLayout_84", 0, 0, unset);
}

// Index is the order of filling: grids are not filled cell by cell.
void addCells(FormTable &t)
{
    // A place is written as layout, index, row and column, then the span. gridLayout, for example,
    // is item 0 of gridLayout_2 but lies in row 2, under horizontalLayout_10 in row 1. Adding the
    // same items in another order changes the indexes even though nothing moves on screen.
    const QList<QPair<const char *, const char *>> places = {
        {"horizontalLayout", "gridLayout_9 0 0,0 1x1"},
        {"frame", "gridLayout_9 1 1,0 1x1"},
        {"scrollArea", "gridLayout_9 2 2,0 1x1"},
        {"horizontalLayout_3", "gridLayout_5 0 2,0 1x1"},
        {"label_T_SEND", "gridLayout_5 1 0,0 1x1"},
        {"label_T_SEND_2", "gridLayout_14 0 0,0 1x1"},
        {"gridLayout_12", "gridLayout_14 2 2,0 1x1"},
        {"gridLayout_2", "gridLayout_12 0 0,0 1x1"},
        {"gridLayout_13", "gridLayout_12 1 0,1 1x1"},
        {"gridLayout", "gridLayout_2 0 2,0 1x1"},
        {"horizontalLayout_10", "gridLayout_2 1 1,0 1x1"},
        {"label_default_mode", "gridLayout 0 0,0 1x1"},
        {"comboBox_effect_mode", "gridLayout 1 0,1 1x1"},
        {"gridLayout_11", "gridLayout_13 0 0,0 1x1"},
        {"gridLayout_3", "gridLayout_13 1 1,0 1x1"},
        {"gridLayout_4", "gridLayout_13 2 2,0 1x1"},
        {"gridLayout_10", "gridLayout_13 3 3,0 1x1"},
        {"verticalLayout_86", "gridLayout_11 0 0,0 1x1"},
        {"verticalLayout_87", "gridLayout_11 1 0,1 1x1"},
        {"verticalLayout_80", "gridLayout_3 0 0,0 1x1"},
        {"verticalLayout_82", "gridLayout_3 1 0,1 1x1"},
        {"verticalLayout_81", "gridLayout_4 0 0,0 1x1"},
        {"verticalLayout_83", "gridLayout_4 1 0,1 1x1"},
        {"verticalLayout_84", "gridLayout_10 0 0,0 1x1"},
        {"verticalLayout_85", "gridLayout_10 1 0,1 1x1"},
    };
    // Spacers cannot be listed in this way, as they have no object name to look up; the cells
    // below cover them.
    for (const auto &place : places)
        t.property(QLatin1String(place.first), "place", QLatin1String(place.second));
    // The grids that hold the spacers, whole.
    t.cells = {
        {QStringLiteral("gridLayout_5"),
         {"horizontalLayout_3 gridLayout_5 0 2,0 1x1", "label_T_SEND gridLayout_5 1 0,0 1x1", "v gridLayout_5 2 1,0 1x1"}},
        {QStringLiteral("gridLayout_14"),
         {"label_T_SEND_2 gridLayout_14 0 0,0 1x1", "v gridLayout_14 1 1,0 1x1", "gridLayout_12 gridLayout_14 2 2,0 1x1",
          "h gridLayout_14 3 2,1 1x1"}},
        {QStringLiteral("gridLayout_2"),
         {"gridLayout gridLayout_2 0 2,0 1x1", "horizontalLayout_10 gridLayout_2 1 1,0 1x1", "v gridLayout_2 2 0,0 1x1"}},
    };
}

void addFrames(FormTable &t)
{
    t.titleRules();
    for (const char *f : {"frame", "frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        t.frame(QLatin1String(f), "StyledPanel", "Raised");
    // The three panels draw no frame of their own; their outline comes from the border in the
    // sheets that addSheets lists.
    for (const char *f : {"frame_EQ", "frame_send", "frame_limiter"})
        t.frame(QLatin1String(f), "NoFrame");
    for (const char *l : {"label_title", "label_T_EQ", "label_18", "label_26", "label_T_SEND", "label_T_SEND_2"})
        t.property(QLatin1String(l), "alignment", QStringLiteral("AlignCenter"));
    // Leading and left are one flag.
    for (const char *l : {"label_default_mode", "label_FxMode_T"})
        t.property(QLatin1String(l), "alignment", QStringLiteral("AlignLeading|AlignVCenter"));
    // StrongFocus accepts Tab and click but not the wheel, unlike the WheelFocus that addSliders
    // expects for most sliders.
    for (const char *c : {"comboBox_L", "comboBox_H", "comboBox_effect_mode", "comboBox_UserMode"})
        t.property(QLatin1String(c), "focusPolicy", QStringLiteral("StrongFocus"));
}

void addFonts(FormTable &t)
{
    const QString heading = QStringLiteral("方正兰亭黑简体");
    // 75 is bold on Qt's 0 to 99 weight scale, on which QFont::Normal is 50.
    const int bold = 75, normal = QFont::Normal;
    t.font("label_title", heading, 12, bold);
    t.font("label_T_SEND", heading, 11, bold);
    t.font("label_T_SEND_2", heading, 11, bold);
    t.font("label_default_mode", QStringLiteral("SimSun-ExtB"), 12, bold);
    t.font("label_T_EQ", QString(), 11, bold);
    t.font("label_FxMode_T", QString(), 11, bold);
    t.font("comboBox_L", QString(), 10, normal);
    t.font("comboBox_H", QString(), 10, normal);
    t.font("comboBox_effect_mode", QString(), 8, normal);
    t.font("comboBox_UserMode", QString(), 8, normal);
}

void addSheets(FormTable &t)
{
    // Exact comparison makes tabs, blank lines and trailing newlines part of the expectation, so
    // the uneven spacing in these strings must not be tidied. Where two widgets differ by a
    // newline alone, they still need separate rows.
    auto row = [&t](const QString &n, const QString &s) { t.sheet(n, s, Compare::Exact); };
    row("label_title", QStringLiteral("QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}"));
    row("label_T_SEND", QStringLiteral("QLabel{\n\tborder:0px;\n}"));
    row("label_T_SEND_2", QStringLiteral("QLabel{\n\tborder:0px;\n}"));
    for (int i = 3; i <= 8; ++i)
        row(QStringLiteral("line_%1").arg(i), QStringLiteral("color: rgb(0, 0, 0);"));
    row("scrollArea", QStringLiteral("QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n"));
    row("scrollAreaWidgetContents",
        QStringLiteral("QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n"
                       "\tborder:1px rgb(0, 0, 0);\n}"));
    // The object name in the selector keeps the box on the panel itself. A plain QFrame would also
    // match the band frames and the labels inside, since QLabel derives from QFrame. The %1
    // becomes the panel's name, giving QFrame#frame_send for the second.
    for (const char *panel : {"frame_EQ", "frame_send", "frame_limiter"})
        row(panel, QStringLiteral("QFrame#%1{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                                  "\tborder:1px solid rgb(100,100,100);\n}").arg(QLatin1String(panel)));
    for (const char *band : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        row(band, QStringLiteral("QFrame#%1\n{\n\tborder:1px solid rgb(180,180,180);\n\tborder-radius:4px;\n}")
                      .arg(QLatin1String(band)));
    row("toolButton_Save",
        QStringLiteral("QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n"
                       "\tcolor: rgb(150,150, 150);\n\tbackground-color: rgb(0, 47, 83);\n}\n\n"
                       "QToolButton::menu-indicator{image:None;}\n\nQToolButton:hover\n{\n"
                       "\tbackground-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n"
                       "\tbackground-color: rgb(0, 56, 100);\n}"));
    // The shared tail of the three green buttons. It opens with a brace, a newline and a tab,
    // three characters that green.mid(3) drops, so that a button can open its own rule and put its
    // border radius first: 6px for toolButton_eq_sw, 3px for the two pass buttons. Changing how
    // this string opens means changing the 3.
    const QString green = QStringLiteral(
        "{\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n"
        "\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
        "\tbackground-color: rgb(230, 230, 230,0);\n}");
    row("toolButton_eq_sw", QStringLiteral("QToolButton\n{\n    border-radius: 6px;\n\t") + green.mid(3));
    for (const char *p : {"toolButton_pass1", "toolButton_pass5"})
        row(p, QStringLiteral("QToolButton\n{\n    border-radius: 3px;\n\t") + green.mid(3));
    for (const char *s : {"toolButton_ls1", "toolButton_ls5"})
        row(s, QStringLiteral("QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n"
                              "\tcolor:rgb(180,180,180);\n\tbackground-color: rgb(222, 222, 222);\n}\n\n"
                              "QToolButton:hover\n{\n\tbackground-color: rgb(230, 230, 230);\n}\n\n\n\n"
                              "QToolButton:pressed\n{\n\tbackground-color: rgb(230, 230, 230,0);\n}\n"));
    for (const char *b : {"horizontalSlider_DB1", "horizontalSlider_DB2", "horizontalSlider_DB3"})
        row(b, vFader);
    row("horizontalSlider_DB4", vFader + QLatin1Char('\n'));
    row("horizontalSlider_Pre_Delay", hFader);
    row("horizontalSlider_Damp", hFader);
    // Sheets made of hFader alone come with three endings: as it stands for Pre_Delay and Damp,
    // one newline more for HCut and MAIN, two more for LCut.
    row("horizontalSlider_HCut", hFader + QLatin1Char('\n'));
    row("horizontalSlider_MAIN_VOL_SEND", hFader + QLatin1Char('\n'));
    row("horizontalSlider_LCut", hFader + QStringLiteral("\n\n"));
    for (int s = 2; s <= 8; ++s)
        row(QStringLiteral("horizontalSlider_SUB%1_VOL_SEND").arg(s), greyHandle);
    for (const char *g : {"horizontalSlider_Rev_colour", "horizontalSlider_Echo_Delay",
                          "horizontalSlider_Frequence", "horizontalSlider_Depth"})
        row(g, greyHandle);
    row("horizontalSlider_Echo_Repeat", greyHandle + QStringLiteral("\n\n"));
    // A disabled slider gets a dark grey handle background here, where greyHandle makes it
    // transparent, and the black groove is stated again for that state.
    row("horizontalSlider_Rev_Decay",
        hFader + QStringLiteral("\nQSlider::handle:!enabled:horizontal{\nbackground: rgb(70,70,70);\n}\n\n"
                                "QSlider::groove:!enabled:horizontal {\n            background: rgb(0,0,0);\n\n}"));
    // This text cannot be built from hFader: it has one more newline before the handle's closing
    // brace, and its rule for the disabled state repeats size and margin instead of setting a
    // background.
    row("horizontalSlider_SUB1_VOL_SEND",
        QStringLiteral("QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"
                       "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n"
                       "        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
                       "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);\n\n }\n\n"
                       "QSlider::handle:!enabled:horizontal{\n        height:10px;\n        width:30px;\n"
                       "\t\tmargin: -7 -15px;\n}\n"));
    // The 38 labels with the clear sheet.
    for (const char *l : {"label_T_HPF", "label_LCut", "label_T_LPF", "label_HCut", "label_T_MAIN",
                          "label_MAIN_VOL_SEND"})
        row(l, clearLabel);
    for (int s = 1; s <= 8; ++s) {
        row(QStringLiteral("label_T_SUB%1").arg(s), clearLabel);
        row(QStringLiteral("label_SUB%1_VOL").arg(s), clearLabel);
    }
    for (const char *l : {"label_Pre_title", "label_Pre_Delay", "label_T_SUB4_7", "label_Damp",
                          "label_T_SUB4_2", "label_Rev_Colour", "label_T_SUB4_4", "label_Rev_Decay",
                          "label_T_SUB4_3", "label_Echo_Delay", "label_T_SUB4_5", "label_Echo_Repeat",
                          "label_T_SUB4_6", "label_Frequence", "label_Rev_Colour_6", "label_Depth"})
        row(l, clearLabel);
    // Empty or never set.
    for (const char *e : {"comboBox_L", "comboBox_H", "comboBox_effect_mode", "comboBox_UserMode",
                          "doubleSpinBox_Q1", "doubleSpinBox_Q2", "label_T_EQ", "label_T_GAIN", "label_18",
                          "label_default_mode", "label_FxMode_T", "lineEdit_EQ_DB1", "frame"})
        row(e, QString());
}

void addTexts(FormTable &t)
{
    // The plain literals turn into QString as UTF-8, so the file must keep that encoding for the
    // Chinese texts to compare equal.
    auto row = [&t](const QString &n, const QString &s) { t.text(n, s); };
    row("label_title", "效果通道");
    row("toolButton_Save", "FxSave");
    row("label_T_EQ", "均衡器");
    row("toolButton_eq_sw", "开");
    row("label_T_HPF", "高通：");
    row("label_LCut", "100Hz");
    row("label_T_LPF", "低通：");
    row("label_HCut", "100Hz");
    row("label_T_GAIN", "增益（dB）：");
    row("label_T_FREQ", "频率（Hz）：");
    row("label_T_Q", "Q值：");
    row("label_18", "1");
    row("label_19", "2");
    row("label_20", "3");
    row("label_26", "4");
    row("toolButton_pass1", "P");
    row("toolButton_ls1", "LS");
    row("toolButton_pass5", "P");
    row("toolButton_ls5", "HS");
    row("label_T_MAIN", "主通道：");
    row("label_MAIN_VOL_SEND", "100Hz");
    // Two loops because the captions differ in their second character: 编助1： to 编助4： here, 编组5： to
    // 编组8： below. Merging them would change half of the expected texts.
    for (int s = 1; s <= 4; ++s)
        row(QStringLiteral("label_T_SUB%1").arg(s), QStringLiteral("编助%1：").arg(s));
    for (int s = 5; s <= 8; ++s)
        row(QStringLiteral("label_T_SUB%1").arg(s), QStringLiteral("编组%1：").arg(s));
    for (int s = 1; s <= 8; ++s)
        row(QStringLiteral("label_SUB%1_VOL").arg(s), "100Hz");
    row("label_T_SEND", "音量派送");
    row("label_T_SEND_2", "效果模式");
    row("label_default_mode", "预值效果模式");
    row("label_FxMode_T", "FxMode");
    // The texts show which parameter a caption belongs to where its name does not:
    // label_Rev_Colour_6 reads Depth, label_T_SUB4_7 reads DAMP and label_T_SUB4_6 reads
    // Frequence.
    const QList<QPair<const char *, const char *>> params = {
        {"label_Pre_title", "Pre-Delay"}, {"label_T_SUB4_7", "DAMP"}, {"label_T_SUB4_2", "Rev-Colour"},
        {"label_T_SUB4_4", "Rev-Decay"}, {"label_T_SUB4_3", "Echo-Delay"}, {"label_T_SUB4_5", "Echo-Repeat"},
        {"label_T_SUB4_6", "Frequence"}, {"label_Rev_Colour_6", "Depth"},
    };
    for (const auto &p : params)
        row(p.first, p.second);
    for (const char *v : {"label_Pre_Delay", "label_Damp", "label_Rev_Colour", "label_Rev_Decay",
                          "label_Echo_Delay", "label_Echo_Repeat", "label_Frequence", "label_Depth"})
        row(v, "100Hz");
}

void addItems(FormTable &t)
{
    // Both cut boxes take the same list from formchecks::cutTypes(). The order of items matters as
    // much as their texts, because currentIndexChanged passes a position: counted from 0, the 5
    // that addSlots uses for comboBox_effect_mode is GATED.
    t.items << ItemsRow{QStringLiteral("comboBox_L"), formchecks::cutTypes(), 0}
            << ItemsRow{QStringLiteral("comboBox_H"), formchecks::cutTypes(), 0}
            << ItemsRow{QStringLiteral("comboBox_effect_mode"),
                        {"CHAMBER", "PLATE", "ROOM", "CATHEDRA", "SPRING", "GATED", "REVERSE", "DELAY+REV",
                         "BRIGHT DELAY", "WARM DELAY", "DARK DELAY", "PING PONG DELAY", "CHORUS", "PHASE", "FLANGER",
                         "TREMOL"},
                        0};
    QStringList users;
    // Twenty entries, User-1 to User-20. The number in the text is one above the position, so the
    // 4 in addSlots stands for User-5.
    for (int i = 1; i <= 20; ++i)
        users << QStringLiteral("User-%1").arg(i);
    t.items << ItemsRow{QStringLiteral("comboBox_UserMode"), users, 0};
}

void addSlots(FormTable &t)
{
    // The sliders get different values, 61 to 64, inside the 0 to 240 range and away from the
    // start of 50, so valueChanged does fire and a slot wired to the wrong band shows by its
    // number as well as its name.
    for (int b = 1; b <= 4; ++b) {
        const QString slider = QStringLiteral("horizontalSlider_DB%1").arg(b);
        t.slotRows << SlotRow{slider, slider, 60 + b, slider + QStringLiteral("_valueChanged")};
    }
    // Twelve rows, three kinds of edit for four bands, for example lineEdit_EQ_Freq3 with
    // lineEdit_EQ_Freq3_editingFinished. The value is 0, as the probe logs it for these signals.
    for (const char *family : {"lineEdit_EQ_DB", "lineEdit_EQ_Freq", "doubleSpinBox_Q"}) {
        for (int b = 1; b <= 4; ++b) {
            const QString edit = QStringLiteral("%1%2").arg(QLatin1String(family)).arg(b);
            t.slotRows << SlotRow{edit, edit, 0, edit + QStringLiteral("_editingFinished")};
        }
    }
    // With the 16 rows above, these six cover the 18 slots of SlotProbe and the four for the cut
    // filters from CutSlotProbe. Their values lie off the starting position 0, without which no
    // change signal would come.
    t.slotRow("high-pass type", QStringLiteral("comboBox_L"), 2, QStringLiteral("comboBox_L_currentIndexChanged"));
    t.slotRow("low-pass type", QStringLiteral("comboBox_H"), 3, QStringLiteral("comboBox_H_currentIndexChanged"));
    t.slotRow("low cut", QStringLiteral("horizontalSlider_LCut"), 400, QStringLiteral("horizontalSlider_LCut_valueChanged"));
    t.slotRow("high cut", QStringLiteral("horizontalSlider_HCut"), 500, QStringLiteral("horizontalSlider_HCut_valueChanged"));
    t.slotRow("user program", QStringLiteral("comboBox_UserMode"), 4, QStringLiteral("comboBox_UserMode_currentIndexChanged"));
    t.slotRow("effect program", QStringLiteral("comboBox_effect_mode"), 5,
              QStringLiteral("comboBox_effect_mode_currentIndexChanged"));
    // Sliders whose names match no slot reach nothing.
    t.silent(QStringLiteral("horizontalSlider_MAIN_VOL_SEND"), 90);
    // 9 differs from the start of 0 and lies inside 0 to 127, so the slider does move and emits
    // its signal; the silence then shows that no slot is bound to it.
    t.silent(QStringLiteral("horizontalSlider_Depth"), 9);
}

} // namespace

FormTable forms::effViewForm()
{
    FormTable t;
    formOf<Ui_EFF_View>(t, "EFF_View", expectedTree);
    probedBy<Ui_EFF_View, SlotProbe>(t);
    // The sum of the 13 class counts below, with the page itself left out. The 14 frames, for
    // example, are six lines, the bar, three panels and four bands.
    t.count = 210;
    t.counts = {
        {"QLabel", 51},      {"MSlider", 23},     {"MComboBox", 4},    {"MDoubleSpinBox", 4},
        {"QLineEdit", 8},    {"QToolButton", 6},  {"QFrame", 14},      {"QScrollArea", 1},
        {"QWidget", 1},      {"QGridLayout", 11}, {"QHBoxLayout", 35}, {"QVBoxLayout", 29},
        {"QSpacerItem", 23},
    };
    // 210 less the 23 spacers, which are not QObjects and so cannot be named.
    t.names = 187;

    // Equal minimum and maximum hold the height at 380. The width may shrink to 600, far less than
    // the panels need, and the scroll area makes up the difference.
    t.pageProperties(QSize(893, 380), QSize(600, 380), QSize(QWIDGETSIZE_MAX, 380));
    t.property(t.page, "styleSheet", QString());
    // A default QFont is the application font, so this expects the page to leave its font alone.
    t.property(t.page, "font", QFont().toString());
    t.scrollArea();
    t.property("scrollAreaWidgetContents", "minimumSize", QStringLiteral("0x275"));
    addCells(t);
    addLayouts(t);
    addSizes(t);
    addSliders(t);
    t.bands = {1, 2, 3, 4};
    t.bandLabels = QStringList{"label_18", "label_19", "label_20", "label_26"};
    // A minimum of 0x0 is what a widget has when none was set, so the spin boxes keep the size
    // that their hint and layout give them.
    for (int b = 1; b <= 4; ++b)
        t.property(QStringLiteral("doubleSpinBox_Q%1").arg(b), "minimumSize", QStringLiteral("0x0"));
    addFrames(t);
    addFonts(t);
    addSheets(t);
    addTexts(t);
    addItems(t);
    addSlots(t);
    return t;
}


#include "EffViewForm.moc"

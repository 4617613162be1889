/*
 * Lists the expected state of the digital input page's form and returns it as a FormTable.
 * digitalViewForm starts the table, sets the page-wide values itself and lets addSizes,
 * addSliders, addLayouts and addFonts append rows, while expectedSheets and expectedTexts return
 * maps keyed by object name. The parts describe the same widgets by name, so adding, removing or
 * renaming a widget means changing the tree, the counts and each table that mentions it. The cut
 * sliders' focus policy is read from a live MSlider, so the application object has to exist before
 * the table is built.
 */
#include "forms/FormTable.h"
#include "forms/InputFamily.h"
#include "pages/input/digital/Ui_DigitalView.h"

// The digital input page's form.

namespace {

using namespace forms;

// Rows run depth first: the first number is the nesting level below the page, and a row's parent
// is the nearest earlier row one level up. label_PAN at 5, for example, sits in
// horizontalLayout_27 at 4, verticalLayout_11 at 3, gridLayout at 2 and frame at 1. Moving a row
// without its followers puts those under a different parent.
QVector<formchecks::Placed> expectedTree(const Ui_DigitalView &ui)
{
    // The scroll area's viewport has no row, though Qt puts it between scrollArea and
    // scrollAreaWidgetContents, so the contents count as one level below the area. Spacers carry a
    // direction and a size hint instead of a class and are listed among the items of their layout.
    QVector<formchecks::Placed> tree = {
        FORM_NODE(0, QVBoxLayout, verticalLayout_3),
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
        FORM_NODE(3, QVBoxLayout, verticalLayout_11),
        FORM_NODE(4, QHBoxLayout, horizontalLayout_27),
        FORM_NODE(5, QLabel, label_PAN),
        FORM_NODE(4, MSlider, horizontalSlider_Pan),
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
        FORM_GAP(6, spacer_EQ_middle, "h", 40, 20),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_23),
        FORM_NODE(7, QVBoxLayout, verticalLayout_14),
        FORM_GAP(8, spacer_EQ_captions, "v", 20, 40),
        FORM_NODE(8, QLabel, label_GAIN_T),
        FORM_NODE(8, QLabel, label_FREQ_T),
        FORM_NODE(8, QLabel, label_Q_T),
    };
    // The columns of the first three bands come from the shared helper and must land here, after
    // the captions column and before frame_EQ5: the bands are neighbours in horizontalLayout_23,
    // and the order of rows is the order in that layout.
    tree += inputBandColumns(ui);
    // The last band is numbered unevenly: frame_EQ5, toolButton_pass5 and toolButton_ls5 go with
    // lineEdit_EQ_DB4, lineEdit_EQ_Freq4, doubleSpinBox_Q4 and horizontalSlider_DB4, and its
    // label_22 shows 4. Loops over 1 to 4 therefore reach the edits and the sliders but not this
    // frame or its buttons.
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
        FORM_NODE(4, QFrame, frame_send),
        FORM_NODE(5, QVBoxLayout, verticalLayout_4),
        FORM_NODE(6, QLabel, label_SEND_T),
        FORM_GAP(6, spacer_send_head, "v", 20, 40),
        FORM_NODE(6, QVBoxLayout, verticalLayout_50),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_53),
        FORM_NODE(8, QLabel, label_AUX1_T),
        FORM_NODE(8, QLabel, label_AUX1_VOL),
        FORM_NODE(8, QToolButton, toolButton_auxiliary_Fader1),
        FORM_NODE(7, MSlider, horizontalSlider_AUX1_VOL_SEND),
        FORM_NODE(6, QVBoxLayout, verticalLayout_51),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_54),
        FORM_NODE(8, QLabel, label_AUX2_T),
        FORM_NODE(8, QLabel, label_AUX2_VOL),
        FORM_NODE(8, QToolButton, toolButton_auxiliary_Fader2),
        FORM_NODE(7, MSlider, horizontalSlider_AUX2_VOL_SEND),
        FORM_NODE(4, QFrame, frame_limiter),
        FORM_NODE(5, QVBoxLayout, verticalLayout_23),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_26),
        FORM_NODE(7, QLabel, label_COMP_T),
        FORM_NODE(7, QToolButton, toolButton_comp_sw),
        FORM_GAP(6, spacer_comp_head, "v", 20, 54),
        FORM_NODE(6, QVBoxLayout, verticalLayout_19),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_13),
        FORM_NODE(8, QLabel, label_Attack_T),
        FORM_NODE(8, QLabel, label_Start_time),
        FORM_NODE(7, MSlider, horizontalSlider_Start_time),
        FORM_NODE(6, QVBoxLayout, verticalLayout_20),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_14),
        FORM_NODE(8, QLabel, label_Release_T),
        FORM_NODE(8, QLabel, label_release),
        FORM_NODE(7, MSlider, horizontalSlider_release),
        FORM_NODE(6, QVBoxLayout, verticalLayout_21),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_15),
        FORM_NODE(8, QLabel, label_Limit_T),
        FORM_NODE(8, QLabel, label_Limiter),
        FORM_NODE(7, MSlider, horizontalSlider_Limiter),
        FORM_NODE(6, QVBoxLayout, verticalLayout_22),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_16),
        FORM_NODE(8, QLabel, label_Ratio_T),
        FORM_NODE(8, QLabel, label_ratio),
        FORM_NODE(7, MSlider, horizontalSlider_ratio),
        FORM_GAP(4, spacer_strip_end, "h", 40, 20),
    };
    return tree;
}

// QWIDGETSIZE_MAX is Qt's default maximum of 16777215, so a size row using inf says that the form
// sets no limit in that direction.
const int inf = QWIDGETSIZE_MAX;


// Every widget that carries a sheet; all others carry none.
QMap<QString, QString> expectedSheets()
{
    // Assigning to the same name twice replaces the first sheet without notice, so a widget should
    // be in one group only. A widget that gains or loses its sheet in the form has to be added or
    // removed here as well.
    QMap<QString, QString> s;
    for (int i = 3; i <= 8; ++i)
        s[QStringLiteral("line_%1").arg(i)] = QStringLiteral("color: rgb(0, 0, 0);");
    s["label_title"] = QStringLiteral("QLabel{ border:0px; color: rgb(255, 255, 255); }");
    for (const char *b : {"toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw"})
        s[b] = green6;
    for (int i = 1; i <= 8; ++i)
        s[QStringLiteral("toolButton_to_SUB%1").arg(i)] = green6;
    for (const char *b : {"toolButton_pass1", "toolButton_pass5", "toolButton_auxiliary_Fader1",
                          "toolButton_auxiliary_Fader2", "toolButton_comp_sw"})
        s[b] = green3;
    s["toolButton_ls1"] = grey;
    s["toolButton_ls5"] = grey;
    s["frame_2"] = QStringLiteral("QFrame{ background-color: rgb(50,50,50); border:0px; border-radius:3px; }");
    s["scrollArea"] = QStringLiteral("QLabel { color:rgb(150,150,150); }");
    s["scrollAreaWidgetContents"] = QStringLiteral(
        "QWidget#scrollAreaWidgetContents { background-color: rgb(0, 0, 0); border:1px rgb(0, 0, 0); }");
    // Unlike the stereo form, the equaliser frame has no slider rules; its
    // cut sliders carry them.
    s["frame_EQ"] = sectionSheet("frame_EQ");
    // These two frames carry the section box and the slider rules in one string, so their sliders
    // get their look from the frame and have no entry of their own here. The joining space is part
    // of the expected text.
    for (const char *f : {"frame_send", "frame_limiter"})
        s[f] = sectionSheet(f) + QLatin1Char(' ') + sliderRules;
    s["horizontalSlider_LCut"] = sliderRules;
    s["horizontalSlider_HCut"] = sliderRules;
    s["label_PAN"] = QStringLiteral("QLabel{ border:0px; border-radius:0px; color: rgb(150,150,150); "
                                    "background-color: rgb(211, 211, 211,0); }");
    s["horizontalSlider_Pan"] = QStringLiteral(
        "QSlider::groove:horizontal { height:5px; background-color: rgb(255, 255, 255,0); } "
        "QSlider::handle:horizontal { height:13px; width:15px; margin:-5px 0px; "
        "border-image: url(:/new/prefix1/image/button2.png); } "
        "QSlider::add-page:horizontal { margin-left:11px; background-color: rgb(100, 100,100); "
        "border-radius:2px; } QSlider::sub-page:horizontal { margin-right:12px; "
        "background-color: rgb(100, 100,100); border-radius:2px; }");
    // The name in the selector keeps the border on the band frame itself; a plain QFrame would
    // also match the label inside, as QLabel derives from QFrame. The %1 is filled per frame, so
    // frame_EQ5 expects QFrame#frame_EQ5.
    for (const char *f : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        s[f] = QStringLiteral("QFrame#%1 { border:1px solid rgb(180,180,180); border-radius:4px; }")
                   .arg(QLatin1String(f));
    for (int i = 1; i <= 4; ++i)
        s[QStringLiteral("horizontalSlider_DB%1").arg(i)] = bandSlider;
    // The 16 labels of the one-line transparent sheet.
    for (const char *l : {"label_HPF_T", "label_LCut", "label_LPF_T", "label_HCut", "label_AUX1_T",
                          "label_AUX1_VOL", "label_AUX2_T", "label_AUX2_VOL", "label_Attack_T",
                          "label_Start_time", "label_Release_T", "label_release", "label_Limit_T",
                          "label_Limiter", "label_Ratio_T", "label_ratio"})
        s[l] = clear;
    for (const char *l : {"label_SEND_T", "label_COMP_T"})
        s[l] = QStringLiteral("QLabel{ border:0px; }");
    return s;
}

// Texts of every label, button and edit; the form sets no others.
QMap<QString, QString> expectedTexts()
{
    // The 38 entries here and the eight SUB buttons added below make 46, which matches the 28
    // labels and 18 tool buttons counted in digitalViewForm. The line edits have no entry. QString
    // reads these plain literals as UTF-8, so the file has to be stored in that encoding.
    QMap<QString, QString> t{
        {"label_title", "数字通道"}, {"label_PAN", "L"}, {"toolButton_to_L", "L"}, {"toolButton_to_R", "R"},
        {"label_EQ_T", "均衡器"}, {"toolButton_eq_sw", "开"}, {"toolButton_comp_sw", "开"},
        {"label_HPF_T", "高通："}, {"label_LPF_T", "低通："}, {"label_LCut", "100Hz"}, {"label_HCut", "100Hz"},
        {"label_GAIN_T", "增益（dB）："}, {"label_FREQ_T", "频率（Hz）："}, {"label_Q_T", "Q值："},
        {"label_18", "1"}, {"label_19", "2"}, {"label_20", "3"}, {"label_22", "4"},
        {"toolButton_pass1", "P"}, {"toolButton_pass5", "P"}, {"toolButton_ls1", "LS"},
        {"toolButton_ls5", "HS"}, {"label_SEND_T", "音量派送"}, {"label_AUX1_T", "辅助1："},
        {"label_AUX2_T", "辅助2："}, {"label_AUX1_VOL", "100Hz"}, {"label_AUX2_VOL", "100Hz"},
        {"toolButton_auxiliary_Fader1", "推子前"}, {"toolButton_auxiliary_Fader2", "推子后"},
        {"label_COMP_T", "压限器"}, {"label_Attack_T", "启动时间："}, {"label_Release_T", "释放时间："},
        {"label_Limit_T", "阀值："}, {"label_Ratio_T", "比率："}, {"label_Start_time", "100Hz"},
        {"label_release", "100Hz"}, {"label_Limiter", "100Hz"}, {"label_ratio", "100Hz"},
    };
    for (int i = 1; i <= 8; ++i)
        t[QStringLiteral("toolButton_to_SUB%1").arg(i)] = QStringLiteral("SUB%1").arg(i);
    return t;
}

void addSizes(FormTable &t)
{
    auto row = [&t](const QString &n, const QSize &a, const QSize &b) { t.size(n, a, b); };
    auto fixed = [&t](const QString &n, int w, int h) { t.fixed(n, w, h); };
    for (int i = 3; i <= 8; ++i)
        row(QStringLiteral("line_%1").arg(i), QSize(0, 3), QSize(inf, 3));
    fixed("label_title", 150, 30);
    row("frame", QSize(0, 36), QSize(inf, 36));
    row("label_PAN", QSize(50, 15), QSize(2000, 15));
    row("horizontalSlider_Pan", QSize(150, 0), QSize(208, inf));
    row("frame_2", QSize(500, 30), QSize(500, 35));
    for (const char *b : {"toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw", "toolButton_comp_sw"})
        fixed(b, 50, 30);
    for (int i = 1; i <= 8; ++i)
        fixed(QStringLiteral("toolButton_to_SUB%1").arg(i), 50, 30);
    row("scrollArea", QSize(0, 295), QSize(inf, 295));
    row("scrollAreaWidgetContents", QSize(0, 275), QSize(inf, inf));
    // The three section widths are fixed, so they also decide the minimum width of
    // horizontalLayout_24 in digitalViewForm: 858 + 280 + 272 with 4 for gaps and 4 for margins
    // gives 1418. Change one and that sum has to follow.
    row("frame_EQ", QSize(858, 275), QSize(858, inf));
    row("frame_send", QSize(280, 275), QSize(280, inf));
    row("frame_limiter", QSize(272, 275), QSize(272, inf));
    row("label_EQ_T", QSize(80, 30), QSize(40, 30)); // both stand as set
    row("label_HPF_T", QSize(40, 0), QSize(40, 20));
    row("label_LPF_T", QSize(40, 0), QSize(40, 20));
    row("label_LCut", QSize(0, 0), QSize(inf, inf));
    fixed("comboBox_L", 110, 20);
    fixed("comboBox_H", 110, 20);
    fixed("horizontalSlider_LCut", 225, 20);
    fixed("horizontalSlider_HCut", 225, 20);
    row("label_Q_T", QSize(0, 0), QSize(inf, inf));
    // Inside a band frame the 60 pixel edits, the 20 pixel slider and two margins of 4 take 88 of
    // the 98 pixels, which leaves 10 for the gap between the columns. The height of 250 fits the
    // section's 275 less its two margins of 5.
    for (const char *f : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        fixed(f, 98, 250);
    for (const char *l : {"label_18", "label_19", "label_20", "label_22"})
        fixed(l, 30, 30);
    for (const char *b : {"toolButton_pass1", "toolButton_ls1", "toolButton_pass5", "toolButton_ls5"})
        fixed(b, 30, 30);
    for (int i = 1; i <= 4; ++i) {
        fixed(QStringLiteral("lineEdit_EQ_DB%1").arg(i), 60, 20);
        fixed(QStringLiteral("lineEdit_EQ_Freq%1").arg(i), 60, 20);
        row(QStringLiteral("doubleSpinBox_Q%1").arg(i), QSize(0, 0), QSize(inf, inf));
        row(QStringLiteral("horizontalSlider_DB%1").arg(i), QSize(0, 200), QSize(20, 200));
    }
    row("label_SEND_T", QSize(250, 30), QSize(800, 30));
    row("label_AUX1_T", QSize(80, 0), QSize(80, 20));
    row("label_AUX2_VOL", QSize(20, 20), QSize(110, 20));
    fixed("toolButton_auxiliary_Fader1", 50, 20);
    fixed("toolButton_auxiliary_Fader2", 50, 20);
    fixed("horizontalSlider_AUX1_VOL_SEND", 250, 20);
    fixed("horizontalSlider_AUX2_VOL_SEND", 250, 20);
    row("label_COMP_T", QSize(150, 30), QSize(300, 30));
    for (const char *c : {"label_Attack_T", "label_Release_T", "label_Limit_T", "label_Ratio_T"})
        row(c, QSize(80, 0), QSize(80, 20));
    for (const char *v : {"label_Start_time", "label_release", "label_Limiter", "label_ratio"})
        row(v, QSize(0, 20), QSize(inf, 20));
    // The maximum of 300 is not reached on this page: frame_limiter is 272 wide and its layout has
    // margins of 5 on both sides, so the sliders get at most 262.
    for (const char *s : {"horizontalSlider_Start_time", "horizontalSlider_release",
                          "horizontalSlider_Limiter", "horizontalSlider_ratio"})
        row(s, QSize(250, 20), QSize(300, 20));
}

// Rows give the maximum, the single step, the page step and the starting value; the minimum is 0
// for the whole page and is filled in by the lambda.
void addSliders(FormTable &t)
{
    const Qt::Orientation h = Qt::Horizontal, v = Qt::Vertical;
    // The cut sliders keep the slider's own focus policy.
    auto row = [&t](const QString &name, int max, int single, int page, int value, Qt::Orientation orientation) {
        // The policy is picked by the end of the name: horizontalSlider_LCut ends in Cut and is
        // compared with the policy of a fresh MSlider, while horizontalSlider_Pan expects
        // Qt::WheelFocus. A new slider whose name ends in Cut would land in the first group,
        // whatever it controls.
        t.slider(name, 0, max, single, page, value, orientation,
                              name.endsWith(QLatin1String("Cut")) ? MSlider(nullptr).focusPolicy() : Qt::WheelFocus);
    };
    row("horizontalSlider_Pan", 200, 1, 10, 50, h);
    row("horizontalSlider_LCut", 1000, 1, 10, 0, h);
    row("horizontalSlider_HCut", 1000, 1, 10, 0, h);
    for (int i = 1; i <= 4; ++i)
        row(QStringLiteral("horizontalSlider_DB%1").arg(i), 240, 1, 10, 50, v);
    row("horizontalSlider_AUX1_VOL_SEND", 250, 1, 10, 0, h);
    row("horizontalSlider_AUX2_VOL_SEND", 250, 1, 10, 0, h);
    // A single step of 0 means the arrow keys leave this slider where it is; the page step of 1
    // still moves it.
    row("horizontalSlider_Start_time", 127, 0, 1, 0, h);
    row("horizontalSlider_release", 127, 1, 10, 0, h);
    row("horizontalSlider_Limiter", 56, 1, 10, 0, h);
    row("horizontalSlider_ratio", 100, 1, 10, 0, h);
}

void addLayouts(FormTable &t)
{
    const QMargins none(0, 0, 0, 0);
    // A spacing of -1 stands for one that was never set, for which Qt falls back on the style's
    // value. Margins are in QMargins order, left, top, right, bottom, so verticalLayout_3 has 5 on
    // three sides and 2 at the bottom.
    auto row = [&t](const QString &n, int s, const QMargins &m) { t.layout(n, s, m); };
    row("verticalLayout_3", 2, QMargins(5, 5, 5, 2));
    row("verticalLayout", 10, none);
    row("verticalLayout_2", 10, none);
    row("gridLayout", 0, none);
    row("verticalLayout_11", 0, none);
    row("horizontalLayout_27", 0, none);
    row("horizontalLayout_10", 1, QMargins(1, 1, 1, 1));
    row("horizontalLayout_24", 2, QMargins(2, 2, 2, 2));
    // These three are set directly on frame_EQ, frame_send and frame_limiter, so their margin of 5
    // is the inner edge of each section.
    for (const char *l : {"horizontalLayout_3", "verticalLayout_4", "verticalLayout_23"})
        row(l, -1, QMargins(5, 5, 5, 5));
    row("verticalLayout_16", 1, none);
    row("horizontalLayout_21", 0, none);
    row("verticalLayout_17", 1, none);
    row("horizontalLayout_22", 0, none);
    row("horizontalLayout_23", 6, none);
    // The spacer on top pushes the three captions to the bottom, and the bottom margin of 12 lifts
    // them off the edge.
    row("verticalLayout_14", 15, QMargins(0, 0, 0, 12));
    for (const char *l : {"horizontalLayout_17", "horizontalLayout_5", "horizontalLayout_6", "horizontalLayout_25"})
        row(l, -1, QMargins(4, 4, 4, 4));
    for (const char *l : {"verticalLayout_50", "horizontalLayout_53", "verticalLayout_51", "horizontalLayout_54",
                          "horizontalLayout_13", "horizontalLayout_16"})
        row(l, 0, none);
    for (const char *l : {"verticalLayout_19", "verticalLayout_22"})
        row(l, 1, none);
}

void addFonts(FormTable &t)
{
    const QString heading = QStringLiteral("方正兰亭黑简体");
    t.font("label_title", heading, 12, 75);
    t.font("label_EQ_T", QString(), 11, 75);
    t.font("label_SEND_T", heading, 11, 75);
    t.font("label_COMP_T", heading, 11, 75);
    t.font("comboBox_L", QString(), 10, int(QFont::Normal));
    t.font("comboBox_H", QString(), 10, int(QFont::Normal));
}

} // namespace

FormTable forms::digitalViewForm()
{
    FormTable t;
    formOf<Ui_DigitalView>(t, "DigitalView", expectedTree);
    probedBy<Ui_DigitalView, formchecks::CutSlotProbe>(t);
    // 154 is the sum of the counts below, the page itself not included. The 15 frames, for
    // instance, are six lines, frame, frame_2, three sections and four bands.
    t.count = 154;
    t.counts = {
        {"QHBoxLayout", 24}, {"QVBoxLayout", 20}, {"QGridLayout", 1}, {"QSpacerItem", 19},
        {"QLabel", 28},      {"QToolButton", 18}, {"QFrame", 15},     {"QScrollArea", 1},
        {"QWidget", 1},      {"QLineEdit", 8},    {"MSlider", 13},    {"MDoubleSpinBox", 4},
        {"MComboBox", 2},
    };
    // 154 objects less the 19 spacers, which have no object name since QSpacerItem is not a
    // QObject.
    t.names = 135;

    // Minimum and maximum height are both 380, so the page can change its width alone. Inside,
    // margins 5 and 2, title 30, bar 36, scroll area 295 and two gaps of 2 need 372.
    t.pageProperties(QSize(918, 380), QSize(690, 380), QSize(inf, 380));
    t.property(t.page, "styleSheet", QString());
    t.scrollArea();
    t.frame("frame", "StyledPanel");
    t.property("frame_2", "frameShadow", QStringLiteral("Raised"));
    // The pan block stands in the bar and belongs to it.
    t.property("label_PAN", "parent", QStringLiteral("frame"));
    // A layout is never the parent of a widget: horizontalSlider_Pan lies two layouts deep, yet
    // its parent is the widget those layouts are installed on.
    t.property("horizontalSlider_Pan", "parent", QStringLiteral("frame"));
    for (const char *section : {"frame_EQ", "frame_send", "frame_limiter"})
        t.frame(section, "NoFrame");
    for (const char *band : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        t.frame(band, "StyledPanel", "Raised");
    t.titleRules();
    for (const char *centred : {"label_PAN", "label_18", "label_19", "label_20", "label_22"})
        t.property(centred, "alignment", QStringLiteral("AlignCenter"));
    for (const char *send : {"horizontalSlider_AUX1_VOL_SEND", "horizontalSlider_AUX2_VOL_SEND"})
        t.property(send, "sizePolicy", QStringLiteral("Preferred/Preferred"));
    // The three sections with the gaps between them and both margins (Qt
    // puts no gap before the closing spacer).
    t.property("horizontalLayout_24", "minimumWidth", QString::number(858 + 280 + 272 + 2 * 2 + 2 * 2));

    // Each text gives the item, its grid, its position in fill order, row and column, and the
    // span. The pan block, the horizontal spacer written as h, and frame_2 thus stand in one row,
    // in columns 0 to 2.
    t.cells = {{QStringLiteral("gridLayout"),
                {"verticalLayout_11 gridLayout 0 0,0 1x1", "h gridLayout 1 0,1 1x1", "frame_2 gridLayout 2 0,2 1x1"}}};
    addSizes(t);
    addSliders(t);
    t.bands = {1, 2, 3, 4};
    t.bandLabels = QStringList{"label_18", "label_19", "label_20", "label_22"};
    t.qIncrement = QSize(60, 20);
    t.cutBoxes = CutBoxes::LowAdjusted;
    addLayouts(t);
    addFonts(t);
    t.treeSheets = expectedSheets();
    t.treeSheetCompare = Compare::Simplified;
    t.treeTexts = expectedTexts();
    return t;
}


/*
 * Gathers what the stereo input page must look like once built and hands it over as one FormTable.
 * The expected tree comes first, in creation order, with the depth of a row telling where it
 * hangs. Separate maps and row helpers then add sheets, texts, sizes, slider ranges, layout
 * spacings and fonts, tied to the tree by object name alone. A renamed object therefore has to be
 * changed in several tables at once. stereoViewForm binds these pieces together and adds the
 * totals that cross-check them.
 */
#include "forms/FormTable.h"
#include "forms/InputFamily.h"
#include "pages/input/stereo/Ui_StereoView.h"

// The stereo input page's form.

namespace {

using namespace forms;

// Lists the objects depth first. A row belongs to the nearest earlier row with a smaller depth, so
// moving a row can change its parent as well as its place. For example, toolButton_to_L at depth 5
// hangs under horizontalLayout_10 at 4, which is the layout of frame_2 at 3.
QVector<formchecks::Placed> expectedTree(const Ui_StereoView &ui)
{
    // The first 68 rows end inside horizontalLayout_23 at depth 6, just after the caption column
    // verticalLayout_14 at depth 7. The band columns follow as its siblings, so this block has to
    // stop exactly there.
    QVector<formchecks::Placed> tree = {
        FORM_NODE(0, QVBoxLayout, verticalLayout_24),
        FORM_NODE(1, QHBoxLayout, horizontalLayout_8),
        FORM_NODE(2, QVBoxLayout, verticalLayout_2),
        FORM_NODE(3, QFrame, line_3),
        FORM_NODE(3, QFrame, line_4),
        FORM_NODE(3, QFrame, line_5),
        FORM_NODE(2, QLabel, label_title),
        FORM_NODE(2, QVBoxLayout, verticalLayout_12),
        FORM_NODE(3, QFrame, line_6),
        FORM_NODE(3, QFrame, line_7),
        FORM_NODE(3, QFrame, line_8),
        FORM_NODE(1, QFrame, frame),
        FORM_NODE(2, QGridLayout, gridLayout),
        FORM_NODE(3, QToolButton, toolButton_48V),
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
        FORM_NODE(4, QFrame, frame_CH),
        FORM_NODE(5, QVBoxLayout, verticalLayout_3),
        FORM_GAP(6, spacer_CH, "v", 20, 74),
        FORM_NODE(6, QVBoxLayout, verticalLayout),
        FORM_NODE(7, QHBoxLayout, horizontalLayout),
        FORM_NODE(8, QLabel, label_T_GAIN_2),
        FORM_NODE(8, QLabel, label_Gain),
        FORM_NODE(7, MSlider, horizontalSlider_Gain),
        FORM_NODE(6, QVBoxLayout, verticalLayout_11),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_27),
        FORM_NODE(8, QLabel, label_PAN),
        FORM_NODE(7, MSlider, horizontalSlider_Pan),
        FORM_NODE(4, QFrame, frame_EQ),
        FORM_NODE(5, QHBoxLayout, horizontalLayout_3),
        FORM_NODE(6, QVBoxLayout, verticalLayout_18),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_2),
        FORM_NODE(8, QLabel, label_T_EQ),
        FORM_NODE(8, QToolButton, toolButton_eq_sw),
        FORM_GAP(7, spacer_EQ_head, "v", 20, 40),
        FORM_NODE(7, QVBoxLayout, verticalLayout_16),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_21),
        FORM_NODE(9, QLabel, label_T_HPF),
        FORM_NODE(9, QLabel, label_LCut),
        FORM_NODE(9, MComboBox, comboBox_L),
        FORM_NODE(8, MSlider, horizontalSlider_LCut),
        FORM_NODE(7, QVBoxLayout, verticalLayout_17),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_22),
        FORM_NODE(9, QLabel, label_T_LPF),
        FORM_NODE(9, QLabel, label_HCut),
        FORM_NODE(9, MComboBox, comboBox_H),
        FORM_NODE(8, MSlider, horizontalSlider_HCut),
        FORM_GAP(6, spacer_EQ_middle, "h", 40, 20),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_23),
        FORM_NODE(7, QVBoxLayout, verticalLayout_14),
        FORM_GAP(8, spacer_EQ_captions, "v", 20, 40),
        FORM_NODE(8, QLabel, label_T_GAIN),
        FORM_NODE(8, QLabel, label_T_FREQ),
        FORM_NODE(8, QLabel, label_T_Q),
    };
    // The shared helper supplies the columns between the captions and frame_EQ5. With 68 rows
    // before and 85 after, it has to deliver 35 to reach the 188 that stereoViewForm expects. Its
    // rows must stay at depth 7 or deeper, or frame_EQ5 would land under another parent.
    tree += inputBandColumns(ui);
    // The numbering splits in this column: the frame, its spacers and its two buttons say 5, while
    // the edits, the spin box and the slider say 4. It is the fourth band, captioned "4" by
    // label_31, and no frame_EQ4 exists. Loops over frames and loops over band controls therefore
    // use different number lists.
    tree += QVector<formchecks::Placed>{
        FORM_NODE(7, QFrame, frame_EQ5),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_40),
        FORM_NODE(9, QVBoxLayout, verticalLayout_29),
        FORM_NODE(10, QLabel, label_31),
        FORM_GAP(10, spacer_EQ5_top, "v", 50, 13),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_41),
        FORM_GAP(11, spacer_pass5_left, "h", 18, 20),
        FORM_NODE(11, QToolButton, toolButton_pass5),
        FORM_GAP(11, spacer_pass5_right, "h", 18, 20),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_42),
        FORM_GAP(11, spacer_ls5_left, "h", 18, 20),
        FORM_NODE(11, QToolButton, toolButton_ls5),
        FORM_GAP(11, spacer_ls5_right, "h", 18, 20),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_DB4),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_Freq4),
        FORM_NODE(10, MDoubleSpinBox, doubleSpinBox_Q4),
        FORM_NODE(9, MSlider, horizontalSlider_DB4),
        FORM_NODE(4, QFrame, frame_send),
        FORM_NODE(5, QVBoxLayout, verticalLayout_6),
        FORM_NODE(6, QLabel, label_T_SEND),
        FORM_GAP(6, spacer_send_head, "v", 20, 123),
        FORM_NODE(6, QVBoxLayout, verticalLayout_4),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_46),
        FORM_NODE(8, QLabel, label_T_AUX1),
        FORM_NODE(8, QLabel, label_AUX1_VOL),
        FORM_NODE(8, QToolButton, toolButton_auxiliary_Fader1),
        FORM_NODE(7, MSlider, horizontalSlider_AUX1_VOL_SEND),
        FORM_NODE(6, QVBoxLayout, verticalLayout_5),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_45),
        FORM_NODE(8, QLabel, label_T_AUX2),
        FORM_NODE(8, QLabel, label_AUX2_VOL),
        FORM_NODE(8, QToolButton, toolButton_auxiliary_Fader2),
        FORM_NODE(7, MSlider, horizontalSlider_AUX2_VOL_SEND),
        FORM_NODE(4, QFrame, frame_Gate),
        FORM_NODE(5, QVBoxLayout, verticalLayout_26),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_29),
        FORM_NODE(7, QLabel, label_T_GATE),
        FORM_NODE(7, QToolButton, toolButton_gate_sw),
        FORM_GAP(6, spacer_gate_head, "v", 20, 54),
        FORM_NODE(6, QVBoxLayout, verticalLayout_34),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_32),
        FORM_NODE(8, QLabel, label_T_ATTACK_2),
        FORM_NODE(8, QLabel, label_Start_time_Gate),
        FORM_NODE(7, MSlider, horizontalSlider_Start_time_Gate),
        FORM_NODE(6, QVBoxLayout, verticalLayout_36),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_36),
        FORM_NODE(8, QLabel, label_T_RELEASE_2),
        FORM_NODE(8, QLabel, label_release_Gate),
        FORM_NODE(7, MSlider, horizontalSlider_release_Gate),
        FORM_NODE(6, QVBoxLayout, verticalLayout_37),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_38),
        FORM_NODE(8, QLabel, label_T_LIMIT_2),
        FORM_NODE(8, QLabel, label_Limiter_Gate),
        FORM_NODE(7, MSlider, horizontalSlider_Limiter_Gate),
        FORM_NODE(6, QVBoxLayout, verticalLayout_38),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_39),
        FORM_NODE(8, QLabel, label_T_HOLD),
        FORM_NODE(8, QLabel, label_Hold),
        FORM_NODE(7, MSlider, horizontalSlider_Hold),
        FORM_NODE(4, QFrame, frame_limiter),
        FORM_NODE(5, QVBoxLayout, verticalLayout_23),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_26),
        FORM_NODE(7, QLabel, label_T_COMP),
        FORM_NODE(7, QToolButton, toolButton_comp_sw),
        FORM_GAP(6, spacer_comp_head, "v", 20, 54),
        FORM_NODE(6, QVBoxLayout, verticalLayout_19),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_13),
        FORM_NODE(8, QLabel, label_T_ATTACK),
        FORM_NODE(8, QLabel, label_Start_time),
        FORM_NODE(7, MSlider, horizontalSlider_Start_time),
        FORM_NODE(6, QVBoxLayout, verticalLayout_20),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_14),
        FORM_NODE(8, QLabel, label_T_RELEASE),
        FORM_NODE(8, QLabel, label_release),
        FORM_NODE(7, MSlider, horizontalSlider_release),
        FORM_NODE(6, QVBoxLayout, verticalLayout_21),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_15),
        FORM_NODE(8, QLabel, label_T_LIMIT),
        FORM_NODE(8, QLabel, label_Limiter),
        FORM_NODE(7, MSlider, horizontalSlider_Limiter),
        FORM_NODE(6, QVBoxLayout, verticalLayout_22),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_16),
        FORM_NODE(8, QLabel, label_T_RATIO),
        FORM_NODE(8, QLabel, label_ratio),
        FORM_NODE(7, MSlider, horizontalSlider_ratio),
    };
    return tree;
}

// Qt's default maximum for a widget's width or height. A size row with (0, 0) and (inf, inf) thus
// says that the form leaves that widget unlimited. It stands at namespace level because addSizes
// and stereoViewForm both use it.
const int inf = QWIDGETSIZE_MAX;


// Every widget that carries a sheet; all others carry none.
QMap<QString, QString> expectedSheets()
{
    // The map is keyed by object name, so a second assignment to a name would silently replace the
    // first. The sheets are written here on one line with single blanks, which goes with the
    // Compare::Simplified set in stereoViewForm.
    QMap<QString, QString> s;
    // Six separator lines: 3 to 5 stand left of the title and 6 to 8 right of it, as the tree
    // shows.
    for (int i = 3; i <= 8; ++i)
        s[QStringLiteral("line_%1").arg(i)] = QStringLiteral("color: rgb(0, 0, 0);");
    s["label_title"] = QStringLiteral("QLabel{ border:0px; color: rgb(255, 255, 255); }");
    // Two green variants are in use. The 48V button, the routing buttons and the equaliser switch
    // take green6; the band, fader, gate and compressor buttons below take green3. A new button
    // has to be put in the right group by hand.
    for (const char *b : {"toolButton_48V", "toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw"})
        s[b] = green6;
    for (int i = 1; i <= 8; ++i)
        s[QStringLiteral("toolButton_to_SUB%1").arg(i)] = green6;
    for (const char *b : {"toolButton_pass1", "toolButton_pass5", "toolButton_auxiliary_Fader1",
                          "toolButton_auxiliary_Fader2", "toolButton_gate_sw", "toolButton_comp_sw"})
        s[b] = green3;
    // The two shelf buttons are the grey ones. Only the first and the last band have such a
    // button, which is why the numbers jump from 1 to 5.
    s["toolButton_ls1"] = grey;
    s["toolButton_ls5"] = grey;
    s["frame_2"] = QStringLiteral("QFrame{ background-color: rgb(50,50,50); border:0px; border-radius:3px; }");
    // A sheet on the scroll area also reaches its descendants, so the labels inside take this grey
    // without rows of their own. Labels whose own sheet sets only a border still get the colour
    // from here.
    s["scrollArea"] = QStringLiteral("QLabel { color:rgb(150,150,150); }");
    s["scrollAreaWidgetContents"] = QStringLiteral(
        "QWidget#scrollAreaWidgetContents { background-color: rgb(0, 0, 0); border:1px rgb(0, 0, 0); }");
    // frame_CH gets the section sheet without the slider rules, unlike the four sections below.
    // Its two sliders therefore carry complete sheets themselves: sliderRules for the gain, a
    // special one for the pan.
    s["frame_CH"] = sectionSheet("frame_CH");
    // The blank between the two parts belongs to the expected text. Sliders inside these sections
    // are styled through the frame's sheet and so need no entry of their own, apart from the band
    // sliders.
    for (const char *f : {"frame_EQ", "frame_send", "frame_Gate", "frame_limiter"})
        s[f] = sectionSheet(f) + QLatin1Char(' ') + sliderRules;
    s["horizontalSlider_Gain"] = sliderRules;
    s["label_PAN"] = QStringLiteral("QLabel{ border:0px; border-radius:0px; }");
    // Both pages of the groove have the same grey, so neither side of the handle looks filled. The
    // groove itself is fully transparent, with an alpha of 0.
    s["horizontalSlider_Pan"] = QStringLiteral(
        "QSlider::groove:horizontal { height:5px; background-color: rgb(255, 255, 255,0); } "
        "QSlider::handle:horizontal { height:13px; width:15px; margin:-5px 0px; "
        "border-image: url(:/new/prefix1/image/button2.png); } "
        "QSlider::add-page:horizontal { margin-left:11px; background-color: rgb(100, 100,100); "
        "border-radius:2px; } QSlider::sub-page:horizontal { margin-right:12px; "
        "background-color: rgb(100, 100,100); border-radius:2px; }");
    // The object name in the selector keeps the border on the frame itself. QLabel derives from
    // QFrame, so a bare QFrame rule would also draw a border round the band's number label. For
    // frame_EQ2 the text starts with "QFrame#frame_EQ2 {".
    for (const char *f : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        s[f] = QStringLiteral("QFrame#%1 { border:1px solid rgb(180,180,180); border-radius:4px; }")
                   .arg(QLatin1String(f));
    // These sliders sit below frame_EQ, whose sheet already holds sliderRules. Where both set the
    // same thing, Qt lets the sheet of the nearer widget win.
    for (int i = 1; i <= 4; ++i)
        s[QStringLiteral("horizontalSlider_DB%1").arg(i)] = bandSlider;
    for (const char *l : {"label_T_AUX1", "label_AUX1_VOL", "label_T_AUX2", "label_AUX2_VOL"})
        s[l] = clear;
    // Section headings with a cleared border. The equaliser's heading, label_T_EQ, is not among
    // them and is thus expected without a sheet.
    for (const char *l : {"label_T_SEND", "label_T_GATE", "label_T_COMP"})
        s[l] = QStringLiteral("QLabel{ border:0px; }");
    return s;
}

// Texts of every label, button and edit; the form sets no others.
QMap<QString, QString> expectedTexts()
{
    // The list holds 43 names and the two loops below add eight each, which makes 59: the 39
    // labels and 20 tool buttons counted in stereoViewForm. The Chinese captions are plain
    // literals that Qt decodes as UTF-8, so the file has to keep that encoding.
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
    // Object name and caption share the number, so toolButton_to_SUB3 reads "SUB3".
    for (int i = 1; i <= 8; ++i)
        t[QStringLiteral("toolButton_to_SUB%1").arg(i)] = QStringLiteral("SUB%1").arg(i);
    // The value labels of the gate and the compressor share one start caption, whatever unit they
    // belong to. Even label_ratio reads "100Hz" in the freshly built form.
    for (const char *l : {"label_Start_time_Gate", "label_release_Gate", "label_Limiter_Gate", "label_Hold",
                          "label_Start_time", "label_release", "label_Limiter", "label_ratio"})
        t[l] = QStringLiteral("100Hz");
    return t;
}

// Adds the minimum and maximum sizes. The rows describe the properties as they read after the
// build, not the size a layout finally gives the widget.
void addSizes(FormTable &t)
{
    // The minimum comes first and the maximum second. Both are of type QSize, so swapped arguments
    // would compile and fail only when the form is checked.
    auto row = [&t](const QString &n, const QSize &a, const QSize &b) { t.size(n, a, b); };
    auto fixed = [&t](const QString &n, int w, int h) { t.fixed(n, w, h); };
    // Equal minimum and maximum heights pin the height at 3 while the width stays free. Other rows
    // in this function use the same pattern with other heights.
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
    // The height must hold the sections. They are 275 high, and horizontalLayout_24 adds margins
    // of 2 above and below, which gives 279 of the 295.
    row("scrollArea", QSize(0, 295), QSize(inf, 295));
    row("scrollAreaWidgetContents", QSize(0, 275), QSize(inf, inf));
    // The five sections have fixed widths: 230 + 858 + 280 + 272 + 272 = 1912. Four gaps of 2 and
    // side margins of 2 bring the contents to 1924, far wider than the page's 858, so the scroll
    // area really has to scroll sideways.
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
    // The minimum width of 80 is larger than the maximum of 40. Because the two properties are
    // compared separately, the row must not be tidied into a consistent range.
    row("label_T_EQ", QSize(80, 30), QSize(40, 30)); // both stand as set
    row("label_T_HPF", QSize(40, 0), QSize(40, 20));
    row("label_T_LPF", QSize(40, 0), QSize(40, 20));
    // This row states that the label has no limits of its own. It is an expectation like the
    // others: a size set on label_LCut would break it.
    row("label_LCut", QSize(0, 0), QSize(inf, inf));
    fixed("comboBox_L", 110, 20);
    fixed("comboBox_H", 110, 20);
    fixed("horizontalSlider_LCut", 225, 20);
    fixed("horizontalSlider_HCut", 225, 20);
    row("label_T_Q", QSize(0, 0), QSize(inf, inf));
    // The width has to hold an edit of 60 beside a slider of up to 20, plus the margins of 4 on
    // both sides. That is 88 of 98 and leaves 10 for the spacing.
    for (const char *f : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        fixed(f, 98, 250);
    for (const char *l : {"label_18", "label_19", "label_20", "label_31"})
        fixed(l, 30, 30);
    for (const char *b : {"toolButton_pass1", "toolButton_ls1", "toolButton_pass5", "toolButton_ls5"})
        fixed(b, 30, 30);
    // Band controls are numbered 1 to 4 without a gap, unlike the frames that hold them.
    for (int i = 1; i <= 4; ++i) {
        fixed(QStringLiteral("lineEdit_EQ_DB%1").arg(i), 60, 20);
        fixed(QStringLiteral("lineEdit_EQ_Freq%1").arg(i), 60, 20);
        row(QStringLiteral("doubleSpinBox_Q%1").arg(i), QSize(0, 0), QSize(inf, inf));
        // The height is pinned at 200, while the width may shrink to nothing and grow to 20.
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
    // A common caption width of 80 in both columns, so that the values beside the captions start
    // at the same place.
    for (const char *c : {"label_T_ATTACK_2", "label_T_RELEASE_2", "label_T_LIMIT_2", "label_T_HOLD",
                          "label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_RATIO"})
        row(c, QSize(80, 0), QSize(80, 20));
    for (const char *v : {"label_Start_time_Gate", "label_release_Gate", "label_Limiter_Gate", "label_Hold",
                          "label_Start_time", "label_release", "label_Limiter", "label_ratio"})
        row(v, QSize(0, 20), QSize(inf, 20));
    // The minimum of 250 fits the sections: with the layout's side margins of 5 it needs 260 of
    // the 272 that frame_Gate and frame_limiter have. The maximum of 300 is never reached there.
    for (const char *s : {"horizontalSlider_Start_time_Gate", "horizontalSlider_release_Gate",
                          "horizontalSlider_Limiter_Gate", "horizontalSlider_Hold",
                          "horizontalSlider_Start_time", "horizontalSlider_release",
                          "horizontalSlider_Limiter", "horizontalSlider_ratio"})
        row(s, QSize(250, 20), QSize(300, 20));
}

// Covers the page's 18 sliders, the same number as the MSlider total in stereoViewForm. A new
// slider needs a row here as well as a place in the tree.
void addSliders(FormTable &t)
{
    const Qt::Orientation h = Qt::Horizontal, v = Qt::Vertical;
    // Fixes the minimum at 0, which holds for the whole page. Four integers follow in the order
    // maximum, single step, page step, value, and the compiler cannot notice when two of them are
    // swapped.
    auto row = [&t](const QString &name, int max, int single, int page, int value, Qt::Orientation orientation) {
        t.slider(name, 0, max, single, page, value, orientation);
    };
    row("horizontalSlider_Gain", 63, 1, 10, 0, h);
    // The start value of 50 is a quarter of the range, not its middle at 100. The row records the
    // state right after the build.
    row("horizontalSlider_Pan", 200, 1, 10, 50, h);
    row("horizontalSlider_LCut", 1000, 1, 10, 0, h);
    row("horizontalSlider_HCut", 1000, 1, 10, 0, h);
    // Only the band sliders are vertical, although their names begin with "horizontal". The
    // orientation has to be taken from this row, not from the name.
    for (int i = 1; i <= 4; ++i)
        row(QStringLiteral("horizontalSlider_DB%1").arg(i), 240, 1, 10, 50, v);
    row("horizontalSlider_AUX1_VOL_SEND", 250, 1, 10, 0, h);
    row("horizontalSlider_AUX2_VOL_SEND", 250, 1, 10, 0, h);
    // The two attack sliders are the exception in their steps: a single step of 0 and a page step
    // of 1, where the others have 1 and 10. With a single step of 0 an arrow key does not move the
    // slider.
    row("horizontalSlider_Start_time_Gate", 127, 0, 1, 0, h);
    row("horizontalSlider_release_Gate", 127, 1, 10, 0, h);
    // The range differs from that of the compressor's slider of the same kind, which goes to 56.
    // The two rows cannot be merged into one loop.
    row("horizontalSlider_Limiter_Gate", 32, 1, 10, 0, h);
    row("horizontalSlider_Hold", 127, 1, 10, 0, h);
    row("horizontalSlider_Start_time", 127, 0, 1, 0, h);
    row("horizontalSlider_release", 127, 1, 10, 0, h);
    row("horizontalSlider_Limiter", 56, 1, 10, 0, h);
    row("horizontalSlider_ratio", 100, 1, 10, 0, h);
}

// Adds spacing and margins by layout name. Margins are given as left, top, right, bottom, the
// order of QMargins.
void addLayouts(FormTable &t)
{
    const QMargins none(0, 0, 0, 0);
    auto row = [&t](const QString &n, int s, const QMargins &m) { t.layout(n, s, m); };
    // The page's rows have to fit its height of 380. Title 30, bar 36 and scroll area 295 make
    // 361; two gaps of 2 and margins of 5 and 2 raise that to 372.
    row("verticalLayout_24", 2, QMargins(5, 5, 5, 2));
    row("verticalLayout_2", 10, none);
    row("verticalLayout_12", 10, none);
    row("gridLayout", 0, none);
    row("horizontalLayout_10", 1, QMargins(1, 1, 1, 1));
    row("horizontalLayout_24", 2, QMargins(2, 2, 2, 2));
    // The outermost layouts of the five sections. Their common margin of 5 takes 10 from the width
    // and the height of the fixed section frames.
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
    // The wide spacing and the bottom margin belong to the caption column alone, which places
    // gain, frequency and Q captions beside the controls of the bands.
    row("verticalLayout_14", 13, QMargins(0, 0, 0, 9));
    // The outer layouts of the four band frames. The first three names come from the rows that
    // inputBandColumns adds; horizontalLayout_40 belongs to frame_EQ5 and is listed in this file.
    for (const char *l : {"horizontalLayout_17", "horizontalLayout_5", "horizontalLayout_6", "horizontalLayout_40"})
        row(l, -1, QMargins(4, 4, 4, 4));
    for (const char *l : {"verticalLayout_4", "horizontalLayout_46", "verticalLayout_5", "horizontalLayout_45",
                          "horizontalLayout_32", "horizontalLayout_16"})
        row(l, 0, none);
    for (const char *l : {"verticalLayout_34", "verticalLayout_38", "verticalLayout_19", "verticalLayout_22"})
        row(l, 1, none);
}

// Lists the fonts that are set on single widgets: the page title, the four section headings and
// the two filter boxes.
void addFonts(FormTable &t)
{
    // Kept in one place because four rows need it. The name has to match letter for letter, since
    // a font keeps the family it was asked for even where that family is not installed.
    const QString heading = QStringLiteral("方正兰亭黑简体");
    t.font("label_title", heading, 12, 75);
    t.font("label_T_EQ", QString(), 11, 75);
    t.font("label_T_SEND", heading, 11, 75);
    t.font("label_T_GATE", heading, 11, 75);
    t.font("label_T_COMP", heading, 11, 75);
    // The last argument is a weight. QFont::Normal is converted to int explicitly because the
    // weights in the rows above are plain numbers.
    t.font("comboBox_L", QString(), 10, int(QFont::Normal));
    t.font("comboBox_H", QString(), 10, int(QFont::Normal));
}

} // namespace

// Returns the finished table by value. The calls fill the same FormTable one after the other, and
// none of the helpers depends on another's rows.
FormTable forms::stereoViewForm()
{
    FormTable t;
    // expectedTree is passed as a function, not as a result, because its rows need a filled
    // Ui_StereoView and none exists yet. Keep this call first: t.page is read further down, and
    // nothing else in this function assigns it.
    formOf<Ui_StereoView>(t, "StereoView", expectedTree);
    probedBy<Ui_StereoView, formchecks::CutSlotProbe>(t);
    // The total equals the sum of the class counts below and the length of the expected tree.
    // Adding one object means changing the tree, this number, its class count and, if it has a
    // name, t.names.
    t.count = 188;
    t.counts = {
        {"QHBoxLayout", 30}, {"QVBoxLayout", 27}, {"QGridLayout", 1}, {"QSpacerItem", 20},
        {"QLabel", 39},      {"QToolButton", 20}, {"QFrame", 17},     {"QScrollArea", 1},
        {"QWidget", 1},      {"QLineEdit", 8},    {"MSlider", 18},    {"MDoubleSpinBox", 4},
        {"MComboBox", 2},
    };
    // The 20 spacers carry no name, so 188 objects leave 168 names.
    t.names = 168;

    // The height stays fixed at 380, while the width starts at 858 and may run from 690 upwards.
    t.pageProperties(QSize(858, 380), QSize(690, 380), QSize(inf, 380));
    t.property(t.page, "styleSheet", QString());
    t.scrollArea();
    t.frame("frame", "StyledPanel", "Raised");
    t.frame("frame_2", "StyledPanel", "Raised");
    // The sections show no frame of their own style; their look comes from the sheets in
    // expectedSheets. The bars and band frames are raised panels instead.
    for (const char *section : {"frame_CH", "frame_EQ", "frame_send", "frame_Gate", "frame_limiter"})
        t.frame(section, "NoFrame");
    for (const char *band : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        t.frame(band, "StyledPanel", "Raised");
    t.titleRules();
    for (const char *centred : {"label_title", "label_PAN", "label_T_EQ", "label_18", "label_19", "label_20", "label_31"})
        t.property(centred, "alignment", QStringLiteral("AlignCenter"));
    t.property("horizontalSlider_AUX2_VOL_SEND", "sizePolicy", QStringLiteral("Expanding/Fixed"));
    // A cell reads: item, layout, index in the layout, row and column, then span. So "frame_2
    // gridLayout 2 0,2 1x1" is the third item added, in row 0 and column 2. The spacer has no name
    // and appears by its direction, "h".
    t.cells = {{QStringLiteral("gridLayout"),
                {"toolButton_48V gridLayout 0 0,0 1x1", "h gridLayout 1 0,1 1x1", "frame_2 gridLayout 2 0,2 1x1"}}};

    addSizes(t);
    addSliders(t);
    addLayouts(t);
    addFonts(t);
    // Bands count from 1 to 4 here, after the controls and not after the frames. The label list
    // that follows has to keep the same order, so that band 4 meets label_31.
    t.bands = {1, 2, 3, 4};
    t.bandLabels = QStringList{"label_18", "label_19", "label_20", "label_31"};
    t.qIncrement = QSize(60, 20);
    t.cutBoxes = CutBoxes::LowAdjusted;
    // The maps are built when the table is made, unlike the tree, because they refer to objects by
    // name and need no built form.
    t.treeSheets = expectedSheets();
    t.treeSheetCompare = Compare::Simplified;
    t.treeTexts = expectedTexts();
    return t;
}


/*
 * Fills the table of what the mono input form must be right after setupUi, for the form test to
 * compare with a real build. The entry point at the end ties the table to the form's record type
 * and page name, then passes it to the add functions, which append their rows to its lists; both
 * sheet functions feed the same list. Expected nodes are read from the record of the build under
 * test, while sizes, ranges, texts and sheets are matched by object name. A new slider therefore
 * needs a tree entry, new totals, a size row and a range row, or the whole-form checks fail.
 */
#include "forms/FormTable.h"
#include "forms/InputFamily.h"
#include "pages/input/mono/Ui_InputView.h"

// The mono input page's form.

namespace {

using namespace forms;

// Depth 0 is the page's layout; a widget's own layout is one deeper than the
// widget, a nested layout one deeper than the layout holding it.
QVector<formchecks::Placed> expectedTree(const Ui_InputView &ui)
{
    // The entries follow the walk: a parent comes before its children, and siblings stand in their
    // order in the layout. For example, frame is at 1, its gridLayout at 2, frame_2 in that grid
    // at 3, the layout of frame_2 at 4 and the route buttons at 5. Since the record's pointers are
    // checked in the same order, moving an entry here also says something about the order of the
    // record's members.
    QVector<formchecks::Placed> tree = {
        FORM_NODE(0, QVBoxLayout, verticalLayout_25),
        FORM_NODE(1, QHBoxLayout, horizontalLayout_8),
        FORM_NODE(2, QVBoxLayout, verticalLayout_12),
        FORM_NODE(3, QFrame, line_3), FORM_NODE(3, QFrame, line_4), FORM_NODE(3, QFrame, line_5),
        FORM_NODE(2, QLabel, label_title),
        FORM_NODE(2, QVBoxLayout, verticalLayout_24),
        FORM_NODE(3, QFrame, line_6), FORM_NODE(3, QFrame, line_7), FORM_NODE(3, QFrame, line_8),
        FORM_NODE(1, QFrame, frame),
        FORM_NODE(2, QGridLayout, gridLayout),
        FORM_NODE(3, QToolButton, toolButton_Copy),
        FORM_NODE(3, QToolButton, toolButton_48V),
        FORM_GAP(3, spacer_toolBar, "h", 100, 20),
        FORM_NODE(3, QFrame, frame_2),
        FORM_NODE(4, QHBoxLayout, horizontalLayout_10),
        FORM_NODE(5, QToolButton, toolButton_to_L), FORM_NODE(5, QToolButton, toolButton_to_R),
        FORM_NODE(5, QToolButton, toolButton_to_SUB1), FORM_NODE(5, QToolButton, toolButton_to_SUB2),
        FORM_NODE(5, QToolButton, toolButton_to_SUB3), FORM_NODE(5, QToolButton, toolButton_to_SUB4),
        FORM_NODE(5, QToolButton, toolButton_to_SUB5), FORM_NODE(5, QToolButton, toolButton_to_SUB6),
        FORM_NODE(5, QToolButton, toolButton_to_SUB7), FORM_NODE(5, QToolButton, toolButton_to_SUB8),
        FORM_NODE(1, QScrollArea, scrollArea),
        FORM_NODE(2, QWidget, scrollAreaWidgetContents),
        FORM_NODE(3, QHBoxLayout, horizontalLayout_24),
        // Channel panel.
        FORM_NODE(4, QFrame, frame_CH),
        FORM_NODE(5, QVBoxLayout, verticalLayout_3),
        FORM_GAP(6, spacer_CH, "v", 20, 74),
        FORM_NODE(6, QVBoxLayout, verticalLayout),
        FORM_NODE(7, QHBoxLayout, horizontalLayout),
        FORM_NODE(8, QLabel, label_T_GAIN_2), FORM_NODE(8, QLabel, label_Gain),
        FORM_NODE(7, MSlider, horizontalSlider_Gain),
        FORM_NODE(6, QVBoxLayout, verticalLayout_5),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_9),
        FORM_NODE(8, QLabel, label_T_Delay), FORM_NODE(8, QLabel, label_Delay),
        FORM_NODE(7, MSlider, horizontalSlider_Delay),
        FORM_NODE(6, QVBoxLayout, verticalLayout_11),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_27),
        FORM_NODE(8, QLabel, label_PAN),
        FORM_NODE(7, MSlider, horizontalSlider_Pan),
        // Equaliser panel.
        FORM_NODE(4, QFrame, frame_EQ),
        FORM_NODE(5, QHBoxLayout, horizontalLayout_28),
        FORM_NODE(6, QVBoxLayout, verticalLayout_18),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_3),
        FORM_NODE(8, QLabel, label_T_EQ), FORM_NODE(8, QToolButton, toolButton_eq_sw),
        FORM_GAP(7, spacer_EQ_head, "v", 20, 40),
        FORM_NODE(7, QVBoxLayout, verticalLayout_16),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_21),
        FORM_NODE(9, QLabel, label_T_HPF), FORM_NODE(9, QLabel, label_LCut), FORM_NODE(9, MComboBox, comboBox_L),
        FORM_NODE(8, MSlider, horizontalSlider_LCut),
        FORM_NODE(7, QVBoxLayout, verticalLayout_17),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_22),
        FORM_NODE(9, QLabel, label_T_LPF), FORM_NODE(9, QLabel, label_HCut), FORM_NODE(9, MComboBox, comboBox_H),
        FORM_NODE(8, MSlider, horizontalSlider_HCut),
        FORM_GAP(6, spacer_EQ_middle, "h", 100, 20),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_23),
        FORM_NODE(7, QVBoxLayout, verticalLayout_14),
        FORM_GAP(8, spacer_EQ_captions, "v", 20, 40),
        FORM_NODE(8, QLabel, label_T_GAIN), FORM_NODE(8, QLabel, label_T_FREQ), FORM_NODE(8, QLabel, label_T_Q),
    };
    // The shared columns belong exactly here: they start at depth 7, as further children of
    // horizontalLayout_23 (depth 6), right after the caption column verticalLayout_14. Appending
    // them anywhere else would hang them under another layout.
    tree += inputBandColumns(ui);
    // The fourth band mixes two numbers in its names: the frame, the spacers and the two buttons
    // carry 5, while the edits, the Q box and the slider carry 4. It has the same 17-entry shape
    // as the first band, button rows included. The list then goes on with the panels to the right
    // of the equaliser.
    tree += QVector<formchecks::Placed>{
        FORM_NODE(7, QFrame, frame_EQ5),
        FORM_NODE(8, QHBoxLayout, horizontalLayout_34),
        FORM_NODE(9, QVBoxLayout, verticalLayout_13),
        FORM_NODE(10, QLabel, label_26),
        FORM_GAP(10, spacer_EQ5_top, "v", 50, 13),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_35),
        FORM_GAP(11, spacer_pass5_left, "h", 18, 20), FORM_NODE(11, QToolButton, toolButton_pass5),
        FORM_GAP(11, spacer_pass5_right, "h", 18, 20),
        FORM_NODE(10, QHBoxLayout, horizontalLayout_36),
        FORM_GAP(11, spacer_ls5_left, "h", 18, 20), FORM_NODE(11, QToolButton, toolButton_ls5),
        FORM_GAP(11, spacer_ls5_right, "h", 18, 20),
        FORM_NODE(10, QLineEdit, lineEdit_EQ_DB4), FORM_NODE(10, QLineEdit, lineEdit_EQ_Freq4),
        FORM_NODE(10, MDoubleSpinBox, doubleSpinBox_Q4),
        FORM_NODE(9, MSlider, horizontalSlider_DB4),
        // Send panel.
        FORM_NODE(4, QFrame, frame_send),
        FORM_NODE(5, QVBoxLayout, verticalLayout_4),
        FORM_NODE(6, QLabel, label_T_SEND),
        FORM_GAP(6, spacer_send_head, "v", 20, 54),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_2),
        FORM_NODE(7, QVBoxLayout, verticalLayout_36),
        FORM_NODE(8, QVBoxLayout, verticalLayout_37),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_39),
        FORM_NODE(10, QLabel, label_T_Fx1), FORM_NODE(10, QLabel, label_EFF_VOL_SEND),
        FORM_NODE(9, MSlider, horizontalSlider_EFF1_VOL_SEND),
        FORM_NODE(8, QVBoxLayout, verticalLayout_38),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_40),
        FORM_NODE(10, QLabel, label_T_Fx2), FORM_NODE(10, QLabel, label_EFF2_VOL_SEND),
        FORM_NODE(9, MSlider, horizontalSlider_EFF2_VOL_SEND),
        FORM_NODE(8, QVBoxLayout, verticalLayout_46),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_47),
        FORM_NODE(10, QLabel, label_T_Fx3), FORM_NODE(10, QLabel, label_EFF3_VOL_SEND),
        FORM_NODE(9, MSlider, horizontalSlider_EFF3_VOL_SEND),
        FORM_NODE(8, QVBoxLayout, verticalLayout_47),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_48),
        FORM_NODE(10, QLabel, label_T_Fx4), FORM_NODE(10, QLabel, label_EFF4_VOL_SEND),
        FORM_NODE(9, MSlider, horizontalSlider_EFF4_VOL_SEND),
        FORM_NODE(7, QVBoxLayout, verticalLayout_2),
        FORM_GAP(8, spacer_aux_top, "v", 20, 40),
        FORM_NODE(8, QVBoxLayout, verticalLayout_39),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_41),
        FORM_NODE(10, QLabel, label_T_AUX1), FORM_NODE(10, QLabel, label_AUX1_VOL),
        FORM_NODE(10, QToolButton, toolButton_auxiliary_Fader1),
        FORM_NODE(9, MSlider, horizontalSlider_AUX1_VOL_SEND),
        FORM_NODE(8, QVBoxLayout, verticalLayout_40),
        FORM_NODE(9, QHBoxLayout, horizontalLayout_42),
        FORM_NODE(10, QLabel, label_T_AUX2), FORM_NODE(10, QLabel, label_AUX2_VOL),
        FORM_NODE(10, QToolButton, toolButton_auxiliary_Fader2),
        FORM_NODE(9, MSlider, horizontalSlider_AUX2_VOL_SEND),
        // Gate panel.
        FORM_NODE(4, QFrame, frame_Gate),
        FORM_NODE(5, QVBoxLayout, verticalLayout_26),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_29),
        FORM_NODE(7, QLabel, label_T_GATE), FORM_NODE(7, QToolButton, toolButton_gate_sw),
        FORM_GAP(6, spacer_gate_head, "v", 20, 54),
        FORM_NODE(6, QVBoxLayout, verticalLayout_27),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_30),
        FORM_NODE(8, QLabel, label_T_ATTACK), FORM_NODE(8, QLabel, label_Start_time_Gate),
        FORM_NODE(7, MSlider, horizontalSlider_Start_time_Gate),
        FORM_NODE(6, QVBoxLayout, verticalLayout_28),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_31),
        FORM_NODE(8, QLabel, label_T_RELEASE), FORM_NODE(8, QLabel, label_release_Gate),
        FORM_NODE(7, MSlider, horizontalSlider_release_Gate),
        FORM_NODE(6, QVBoxLayout, verticalLayout_29),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_32),
        FORM_NODE(8, QLabel, label_T_LIMIT), FORM_NODE(8, QLabel, label_Limiter_Gate),
        FORM_NODE(7, MSlider, horizontalSlider_Limiter_Gate),
        FORM_NODE(6, QVBoxLayout, verticalLayout_30),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_33),
        FORM_NODE(8, QLabel, label_T_HOLD), FORM_NODE(8, QLabel, label_Hold),
        FORM_NODE(7, MSlider, horizontalSlider_Hold),
        // Compressor panel.
        FORM_NODE(4, QFrame, frame_limiter),
        FORM_NODE(5, QVBoxLayout, verticalLayout_23),
        FORM_NODE(6, QHBoxLayout, horizontalLayout_26),
        FORM_NODE(7, QLabel, label_T_COMP), FORM_NODE(7, QToolButton, toolButton_comp_sw),
        FORM_GAP(6, spacer_comp_head, "v", 20, 54),
        FORM_NODE(6, QVBoxLayout, verticalLayout_19),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_13),
        FORM_NODE(8, QLabel, label_T_ATTACK_2), FORM_NODE(8, QLabel, label_Start_time_Comp),
        FORM_NODE(7, MSlider, horizontalSlider_Start_time),
        FORM_NODE(6, QVBoxLayout, verticalLayout_20),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_14),
        FORM_NODE(8, QLabel, label_T_RELEASE_2), FORM_NODE(8, QLabel, label_release_Comp),
        FORM_NODE(7, MSlider, horizontalSlider_release),
        FORM_NODE(6, QVBoxLayout, verticalLayout_21),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_15),
        FORM_NODE(8, QLabel, label_T_LIMIT_2), FORM_NODE(8, QLabel, label_Limiter_Comp),
        FORM_NODE(7, MSlider, horizontalSlider_Limiter),
        FORM_NODE(6, QVBoxLayout, verticalLayout_22),
        FORM_NODE(7, QHBoxLayout, horizontalLayout_16),
        FORM_NODE(8, QLabel, label_T_RATIO), FORM_NODE(8, QLabel, label_ratio_Comp),
        FORM_NODE(7, MSlider, horizontalSlider_ratio),
    };
    // The list must come to the 218 nodes given as t.count below, 35 of them from the shared
    // columns.
    return tree;
}

// Qt's own default maximum for a widget, so a row with inf says that the form sets no upper limit
// in that direction.
const int inf = QWIDGETSIZE_MAX;

// Whole::SizesListed wants a row for every slider and tool button of the walk, so all 23 sliders
// and 21 tool buttons appear here. Labels, edits and frames are not bound by that check and are
// listed selectively.
void addSizes(FormTable &t)
{
    // The first size is the minimum and the second the maximum. An equal pair means a fixed size,
    // and 0 with inf means no limit.
    auto row = [&t](const QString &n, const QSize &a, const QSize &b) { t.size(n, a, b); };
    row("line_3", QSize(0, 3), QSize(inf, 3));
    row("label_title", QSize(150, 30), QSize(150, 30));
    row("frame", QSize(0, 36), QSize(inf, 36));
    row("toolButton_Copy", QSize(80, 30), QSize(80, 30));
    // Fixed in width, but free to grow from 30 to 35 in height.
    row("frame_2", QSize(500, 30), QSize(500, 35));
    row("toolButton_48V", QSize(80, 30), QSize(80, 30));
    for (const char *route : {"toolButton_to_L", "toolButton_to_R"})
        row(route, QSize(50, 30), QSize(50, 30));
    // The %1 runs from 1 to 8, giving toolButton_to_SUB1 to toolButton_to_SUB8; the L and R
    // buttons above have the same size but no number to loop over.
    for (int sub = 1; sub <= 8; ++sub)
        row(QStringLiteral("toolButton_to_SUB%1").arg(sub), QSize(50, 30), QSize(50, 30));
    row("scrollArea", QSize(0, 295), QSize(inf, 295));
    // The minimum of 0x275 is stated a second time as a property row in inputViewForm, so the two
    // must change together.
    row("scrollAreaWidgetContents", QSize(0, 275), QSize(inf, inf));
    row("frame_CH", QSize(230, 275), QSize(230, 275));
    row("frame_EQ", QSize(858, 275), QSize(858, 275));
    // The one panel of the five whose width can vary; the other four have equal minimum and
    // maximum widths. The widths expected in addShown, 448 and 672, are these two limits.
    row("frame_send", QSize(448, 275), QSize(672, 275));
    row("frame_Gate", QSize(272, 275), QSize(272, 275));
    row("frame_limiter", QSize(272, 275), QSize(272, 275));
    row("label_T_GAIN_2", QSize(0, 0), QSize(40, 20));
    row("label_Gain", QSize(0, 20), QSize(inf, 20));
    row("horizontalSlider_Gain", QSize(200, 20), QSize(300, 20));
    row("horizontalSlider_Delay", QSize(200, 20), QSize(300, 20));
    row("label_PAN", QSize(50, 20), QSize(2000, 20));
    // The one slider without any maximum, and with no minimum height either; the other sliders are
    // limited in both directions.
    row("horizontalSlider_Pan", QSize(200, 0), QSize(inf, inf));
    row("label_T_EQ", QSize(80, 30), QSize(40, 30)); // both stand as set
    row("toolButton_eq_sw", QSize(50, 30), QSize(50, 30));
    row("label_T_HPF", QSize(40, 0), QSize(40, 20));
    // A row of zero and inf is still a check: it fails if the form starts to limit this label.
    row("label_HCut", QSize(0, 0), QSize(inf, inf));
    row("comboBox_H", QSize(110, 20), QSize(110, 20));
    row("horizontalSlider_LCut", QSize(225, 20), QSize(225, 20));
    row("horizontalSlider_HCut", QSize(225, 20), QSize(225, 20));
    row("label_T_FREQ", QSize(0, 0), QSize(inf, inf));
    row("frame_EQ5", QSize(98, 250), QSize(98, 250));
    row("label_26", QSize(30, 30), QSize(30, 30));
    // Only the first and the fourth band have these buttons, and the fourth band's carry the
    // number 5, so the names are listed instead of counted.
    for (const char *shape : {"toolButton_pass1", "toolButton_ls1", "toolButton_pass5", "toolButton_ls5"})
        row(shape, QSize(30, 30), QSize(30, 30));
    row("lineEdit_EQ_DB4", QSize(60, 20), QSize(60, 20));
    row("lineEdit_EQ_Freq2", QSize(60, 20), QSize(60, 20));
    row("doubleSpinBox_Q3", QSize(0, 0), QSize(inf, inf));
    // These sliders stand upright despite their names: the height is fixed at 200 and the width
    // may go up to 20.
    for (int band = 1; band <= 4; ++band)
        row(QStringLiteral("horizontalSlider_DB%1").arg(band), QSize(0, 200), QSize(20, 200));
    row("label_T_SEND", QSize(400, 30), QSize(800, 30));
    row("label_T_Fx3", QSize(80, 0), QSize(80, 20));
    row("label_EFF_VOL_SEND", QSize(20, 20), QSize(160, 20));
    // The effect sliders are numbered from 1 to 4 without a gap, unlike their value labels, where
    // the first is label_EFF_VOL_SEND without a number.
    for (int fx = 1; fx <= 4; ++fx)
        row(QStringLiteral("horizontalSlider_EFF%1_VOL_SEND").arg(fx), QSize(210, 20), QSize(210, 20));
    row("label_AUX2_VOL", QSize(20, 20), QSize(110, 20));
    for (int aux = 1; aux <= 2; ++aux) {
        row(QStringLiteral("toolButton_auxiliary_Fader%1").arg(aux), QSize(50, 20), QSize(50, 20));
        row(QStringLiteral("horizontalSlider_AUX%1_VOL_SEND").arg(aux), QSize(210, 20), QSize(210, 20));
    }
    row("label_T_GATE", QSize(150, 30), QSize(300, 30));
    row("toolButton_gate_sw", QSize(50, 30), QSize(50, 30));
    row("toolButton_comp_sw", QSize(50, 30), QSize(50, 30));
    row("label_T_RATIO", QSize(80, 0), QSize(80, 20));
    row("label_Limiter_Gate", QSize(0, 20), QSize(inf, 20));
    // The gate's sliders end in _Gate except horizontalSlider_Hold, while the compressor's have no
    // suffix at all. Horizontal sliders here may grow from 250 to 300, whereas the send sliders
    // are fixed at 210.
    for (const char *dynamics : {"horizontalSlider_Start_time_Gate", "horizontalSlider_release_Gate",
                                 "horizontalSlider_Limiter_Gate", "horizontalSlider_Hold",
                                 "horizontalSlider_Start_time", "horizontalSlider_release",
                                 "horizontalSlider_Limiter", "horizontalSlider_ratio"})
        row(dynamics, QSize(250, 20), QSize(300, 20));
}

// Whole::RangesListed wants a row for every slider of the walk. The 23 are made up of 5 single
// ones, 4 bands, 4 effect sends, 2 auxiliary sends and 8 for the gate and the compressor.
void addSliders(FormTable &t)
{
    const Qt::Orientation h = Qt::Horizontal, v = Qt::Vertical;
    // Every slider of this form starts its range at 0, so the minimum is fixed here. The arguments
    // left out take the defaults of FormTable::slider: wheel focus, class MSlider, and tick marks
    // not checked.
    auto row = [&t](const QString &name, int max, int single, int page, int value, Qt::Orientation orientation) {
        t.slider(name, 0, max, single, page, value, orientation);
    };
    row("horizontalSlider_Gain", 73, 1, 10, 0, h);
    row("horizontalSlider_Delay", 100, 1, 10, 0, h);
    // The expected value is the one the form leaves, before a page sets anything: 50 in a range of
    // 0 to 200, so neither the lowest value nor the middle.
    row("horizontalSlider_Pan", 200, 1, 10, 50, h);
    row("horizontalSlider_LCut", 1000, 1, 10, 0, h);
    row("horizontalSlider_HCut", 1000, 1, 10, 0, h);
    // The band sliders are the vertical ones. Like the pan slider they start at 50, while the
    // remaining sliders start at 0.
    for (int band = 1; band <= 4; ++band)
        row(QStringLiteral("horizontalSlider_DB%1").arg(band), 240, 1, 10, 50, v);
    for (int fx = 1; fx <= 4; ++fx)
        row(QStringLiteral("horizontalSlider_EFF%1_VOL_SEND").arg(fx), 250, 1, 10, 0, h);
    for (int aux = 1; aux <= 2; ++aux)
        row(QStringLiteral("horizontalSlider_AUX%1_VOL_SEND").arg(aux), 250, 1, 10, 0, h);
    // The two start time sliders have a single step of 0 and a page step of 1, where all the
    // others have 1 and 10. The difference is part of what is checked, so do not level these rows.
    row("horizontalSlider_Start_time_Gate", 127, 0, 1, 0, h);
    row("horizontalSlider_release_Gate", 127, 1, 10, 0, h);
    row("horizontalSlider_Limiter_Gate", 32, 1, 10, 0, h);
    row("horizontalSlider_Hold", 127, 1, 10, 0, h);
    row("horizontalSlider_Start_time", 127, 0, 1, 0, h);
    row("horizontalSlider_release", 127, 1, 10, 0, h);
    // The two limiter sliders differ in range, 0 to 32 in the gate and 0 to 56 here, so they
    // cannot share a row.
    row("horizontalSlider_Limiter", 56, 1, 10, 0, h);
    row("horizontalSlider_ratio", 100, 1, 10, 0, h);
}

void addLayouts(FormTable &t)
{
    // Every layout of these rows with an unset margin is nested, so it has none.
    const QMargins unset(-1, -1, -1, -1);
    // One spacing is stored for both directions, which also suits gridLayout below because both of
    // its spacings are 0. A spacing of -1 leaves the spacing unchecked while the margins still
    // count.
    auto row = [&t](const QString &n, int s, const QMargins &m) { t.layout(n, s, m); };
    // QMargins takes left, top, right, bottom, so the page has 5 on three sides and 2 at the
    // bottom.
    row("verticalLayout_25", 2, QMargins(5, 5, 5, 2));
    row("verticalLayout_12", 10, unset);
    row("verticalLayout_24", 10, unset);
    row("gridLayout", 0, QMargins(0, 0, 0, 0));
    row("horizontalLayout_10", 1, QMargins(1, 1, 1, 1));
    // This layout holds the five panels. Its spacing and margins of 2 enter the content width
    // worked out in addShown, so a change here changes that number too.
    row("horizontalLayout_24", 2, QMargins(2, 2, 2, 2));
    // This and the next four rows are the panels' own layouts. They set their margins to 5, and
    // their spacing is not checked.
    row("verticalLayout_3", -1, QMargins(5, 5, 5, 5));
    row("horizontalLayout_28", -1, QMargins(5, 5, 5, 5));
    row("verticalLayout_4", -1, QMargins(5, 5, 5, 5));
    row("verticalLayout_26", -1, QMargins(5, 5, 5, 5));
    row("verticalLayout_23", -1, QMargins(5, 5, 5, 5));
    row("verticalLayout", 1, unset);
    row("horizontalLayout", 0, unset);
    row("verticalLayout_11", 0, unset);
    // A mixed case: three sides are unset and the bottom is set to 0. As the layout is nested, all
    // four come out as 0.
    row("verticalLayout_17", 1, QMargins(-1, -1, -1, 0));
    row("horizontalLayout_23", 6, unset);
    // The bottom margin of 12 lifts the three captions off the lower edge of their column.
    row("verticalLayout_14", 15, QMargins(0, 0, 0, 12));
    row("horizontalLayout_34", -1, QMargins(4, 4, 4, 4));
    row("verticalLayout_13", -1, unset);
    row("horizontalLayout_48", 0, unset);
    row("verticalLayout_40", 1, unset);
    row("horizontalLayout_16", 0, unset);
}

void addFonts(FormTable &t)
{
    // The family name is compared as text, so it must be spelled as the form spells it.
    const QString heading = QStringLiteral("方正兰亭黑简体");
    t.font("label_title", heading, 12, 75);
    // An empty family says that the form sets none on this label, unlike the other three panel
    // headings. Its size and weight are still checked.
    t.font("label_T_EQ", QString(), 11, 75);
    t.font("label_T_SEND", heading, 11, 75);
    t.font("label_T_GATE", heading, 11, 75);
    t.font("label_T_COMP", heading, 11, 75);
    t.font("comboBox_L", QString(), 10, int(QFont::Normal));
}

void addOneLineSheets(FormTable &t)
{
    // These sheets have no line breaks, so they are compared character for character, including
    // the missing blank in "211,0".
    auto row = [&t](const QString &n, const QString &s) { t.sheet(n, s, Compare::Exact); };
    const QString line = QStringLiteral("color: rgb(0, 0, 0);");
    // This local hides the constant of the same name from InputFamily.h. The text is the same
    // today, but a change to the shared one does not reach the rows below.
    const QString clear = QStringLiteral("background-color: rgb(211, 211, 211,0);");
    for (int i = 3; i <= 8; ++i) {
        const QString name = QStringLiteral("line_%1").arg(i);
        row(name, line);
    }
    // These labels get a background with alpha 0, so the panel shows through. The gate's and the
    // compressor's labels are not among them: they are in the next list, with no sheet of their
    // own.
    for (const char *name : {"label_T_GAIN_2", "label_Gain", "label_T_Delay", "label_Delay",
                             "label_T_HPF", "label_LCut", "label_T_LPF", "label_HCut",
                             "label_T_Fx1", "label_T_Fx2", "label_T_Fx3", "label_T_Fx4",
                             "label_EFF_VOL_SEND", "label_EFF2_VOL_SEND", "label_EFF3_VOL_SEND",
                             "label_EFF4_VOL_SEND", "label_T_AUX1", "label_AUX1_VOL",
                             "label_T_AUX2", "label_AUX2_VOL"})
        row(QLatin1String(name), clear);
    // A null string expects no sheet on the widget itself, which does not mean that it looks
    // plain: Qt passes an ancestor's sheet down. horizontalSlider_Hold, for example, has none and
    // takes its groove and handle from the sheet of frame_Gate. Setting a sheet on such a widget
    // in the form would fail here.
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
        row(QLatin1String(name), QString());
}

// Together with addOneLineSheets this must name each widget that has a sheet, since
// Whole::TreeSheets expects none on a widget without a row.
void addSheets(FormTable &t)
{
    // Multi-line sheets: the rules count, not their line breaks.
    auto row = [&t](const QString &n, const QString &s) { t.sheet(n, s, Compare::Simplified); };
    row("label_title", QStringLiteral("QLabel{ border:0px; color: rgb(255, 255, 255); }"));
    row("toolButton_Copy",
        QStringLiteral("QToolButton { border: 1px solid rgb(50,50,50); border-radius:4px; "
                       "color: rgb(150,150, 150); background-color: rgb(0, 47, 83); } "
                       "QToolButton::menu-indicator{image:None;} QToolButton:hover { "
                       "background-color: rgb(0, 56, 100); } QToolButton:pressed { "
                       "background-color: rgb(0, 56, 100); }"));
    // The larger radius of 6 is for the tool bar, the routes and the equaliser switch; the other
    // green switches further down use green3.
    row("toolButton_48V", green6);
    row("toolButton_to_L", green6);
    row("toolButton_to_R", green6);
    for (int i = 1; i <= 8; ++i)
        row(QStringLiteral("toolButton_to_SUB%1").arg(i), green6);
    row("toolButton_eq_sw", green6);
    row("frame_2", QStringLiteral("QFrame{ background-color: rgb(50,50,50); border:0px; border-radius:3px; }"));
    // Set on the scroll area, this rule gives its text colour to the labels in all the panels,
    // which is why those labels set no colour themselves.
    row("scrollArea", QStringLiteral("QLabel { color:rgb(150,150,150); }"));
    row("scrollAreaWidgetContents",
        QStringLiteral("QWidget#scrollAreaWidgetContents { background-color: rgb(0, 0, 0); "
                       "border:1px rgb(0, 0, 0); }"));
    // The channel and equaliser panels have just the frame rule, so their horizontal sliders need
    // sheets of their own, as the slider rows below show.
    row("frame_CH", sectionSheet("frame_CH"));
    row("frame_EQ", sectionSheet("frame_EQ"));
    // The send, gate and compressor panels carry the slider rules for all the sliders inside them.
    // The two parts are joined by one blank because the line break between the rules in the form
    // folds to exactly that.
    row("frame_send", sectionSheet("frame_send") + QLatin1Char(' ') + sliderRules);
    row("frame_Gate", sectionSheet("frame_Gate") + QLatin1Char(' ') + sliderRules);
    row("frame_limiter", sectionSheet("frame_limiter") + QLatin1Char(' ') + sliderRules);
    row("horizontalSlider_Gain", sliderRules);
    row("horizontalSlider_Delay", sliderRules);
    row("horizontalSlider_LCut", sliderRules);
    row("horizontalSlider_HCut", sliderRules);
    row("label_PAN", QStringLiteral("QLabel{ border:0px; border-radius:0px; background-color: rgb(211, 211, 211,0); }"));
    // The pan slider has its own look: the groove is transparent, and the bar is drawn by the
    // add-page and sub-page parts on either side of the handle. Their margins of 11 and 12 px keep
    // each part clear of it.
    row("horizontalSlider_Pan",
        QStringLiteral("QSlider::groove:horizontal { height:5px; background-color: rgb(255, 255, 255,0); } "
                       "QSlider::handle:horizontal { height:13px; width:15px; margin:-5px 0px; "
                       "border-image: url(:/new/prefix1/image/button2.png); } "
                       "QSlider::add-page:horizontal { margin-left:11px; background-color: rgb(100, 100,100); "
                       "border-radius:2px; } QSlider::sub-page:horizontal { margin-right:12px; "
                       "background-color: rgb(100, 100,100); border-radius:2px; }"));
    // The fourth band's frame is frame_EQ5, so a loop from 1 to 4 would miss it. The id in the
    // selector keeps the border off the labels inside, which are QFrames too.
    for (const char *frame : {"frame_EQ1", "frame_EQ2", "frame_EQ3", "frame_EQ5"})
        row(frame, QStringLiteral("QFrame#%1 { border:1px solid rgb(180,180,180); border-radius:4px; }")
                       .arg(QLatin1String(frame)));
    for (const char *button : {"toolButton_pass1", "toolButton_pass5", "toolButton_gate_sw",
                               "toolButton_comp_sw", "toolButton_auxiliary_Fader1",
                               "toolButton_auxiliary_Fader2"})
        row(button, green3);
    // In both bands that have the button pair, the ls button is grey while the pass button beside
    // it is green.
    row("toolButton_ls1", grey);
    row("toolButton_ls5", grey);
    for (const char *slider : {"horizontalSlider_DB1", "horizontalSlider_DB2", "horizontalSlider_DB3",
                               "horizontalSlider_DB4"})
        row(slider, bandSlider);
    // label_T_EQ is left out on purpose: it has no sheet and is listed so in addOneLineSheets.
    for (const char *heading : {"label_T_SEND", "label_T_GATE", "label_T_COMP"})
        row(heading, QStringLiteral("QLabel{ border:0px; }"));
}

// Whole::TreeTexts expects no text on a label, button or edit without a row. All 49 labels and 21
// tool buttons are named here; the eight line edits are not, so they must be empty.
void addTexts(FormTable &t)
{
    auto row = [&t](const QString &n, const QString &s) { t.text(n, s); };
    // The blank at the end belongs to the text in the form and must not be trimmed.
    row("label_title", QStringLiteral("数字通道 "));
    row("toolButton_Copy", QStringLiteral("复制"));
    row("toolButton_48V", QStringLiteral("48V"));
    row("toolButton_to_L", QStringLiteral("L"));
    row("toolButton_to_R", QStringLiteral("R"));
    for (int i = 1; i <= 8; ++i) {
        const QString name = QStringLiteral("toolButton_to_SUB%1").arg(i);
        row(name, QStringLiteral("SUB%1").arg(i));
    }
    // The captions end in a full-width colon, which is a different character from the ASCII one,
    // so retyping them with a plain colon fails the check.
    row("label_T_GAIN_2", QStringLiteral("增益："));
    row("label_T_Delay", QStringLiteral("延时："));
    // The value labels are expected to show the form's fixed text, whatever they stand for: the
    // delay reads 100dB here, and the hold time further down 100Hz.
    row("label_Gain", QStringLiteral("100dB"));
    row("label_Delay", QStringLiteral("100dB"));
    // An explicit empty row: the label exists but shows nothing.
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
    row("label_18", QStringLiteral("1"));
    row("label_19", QStringLiteral("2"));
    row("label_20", QStringLiteral("3"));
    // The label numbered 26 shows band 4, in line with its last place in t.bandLabels.
    row("label_26", QStringLiteral("4"));
    row("toolButton_pass1", QStringLiteral("P"));
    row("toolButton_ls1", QStringLiteral("LS"));
    row("toolButton_pass5", QStringLiteral("P"));
    // The text is HS although the object is called toolButton_ls5; the first band's button reads
    // LS.
    row("toolButton_ls5", QStringLiteral("HS"));
    row("label_T_SEND", QStringLiteral("音量派送"));
    // The number goes into both the name and the caption, so label_T_Fx3 must read as effect 3.
    for (int i = 1; i <= 4; ++i)
        row(QStringLiteral("label_T_Fx%1").arg(i), QStringLiteral("效果%1：").arg(i));
    // The names are spelled out because the first effect's label has no number in its name.
    for (const char *send : {"label_EFF_VOL_SEND", "label_EFF2_VOL_SEND", "label_EFF3_VOL_SEND",
                             "label_EFF4_VOL_SEND", "label_AUX1_VOL"})
        row(QLatin1String(send), QStringLiteral("100Hz"));
    row("label_T_AUX1", QStringLiteral("辅助1："));
    row("label_T_AUX2", QStringLiteral("辅助2："));
    row("label_AUX2_VOL", QStringLiteral("100Hz"));
    // The two auxiliary buttons start with different texts, pre-fader on the first and post-fader
    // on the second, so they cannot be filled by a loop.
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
    for (const char *value : {"label_Start_time_Gate", "label_release_Gate", "label_Limiter_Gate",
                              "label_Start_time_Comp", "label_release_Comp", "label_Limiter_Comp"})
        row(QLatin1String(value), QStringLiteral("100Hz"));
    row("label_ratio_Comp", QStringLiteral("100Hz"));
}

// The page's controls without a slot of their own stay unconnected: the
// page binds them itself.
void addSlots(FormTable &t)
{
    // The third argument is what the control is set to, an index for a combo box, and the last is
    // the one probe slot that must hear it. The four values differ from each other, so a call can
    // be told from its neighbours'.
    t.slotRow("high-pass type", QStringLiteral("comboBox_L"), 3, QStringLiteral("comboBox_L_currentIndexChanged"));
    t.slotRow("low-pass type", QStringLiteral("comboBox_H"), 6, QStringLiteral("comboBox_H_currentIndexChanged"));
    t.slotRow("low cut", QStringLiteral("horizontalSlider_LCut"), 7, QStringLiteral("horizontalSlider_LCut_valueChanged"));
    t.slotRow("high cut", QStringLiteral("horizontalSlider_HCut"), 8, QStringLiteral("horizontalSlider_HCut_valueChanged"));
    // Each number is what the control is set to. A Qt slider emits nothing when set to the value
    // it already has, so the slider values differ from the starts in addSliders and stay in range:
    // horizontalSlider_DB4 goes from 50 to 13, and horizontalSlider_Limiter_Gate takes 11 out of
    // 32. Otherwise silence would prove nothing.
    const QList<QPair<const char *, int>> silent = {
        {"horizontalSlider_Start_time_Gate", 7}, {"horizontalSlider_Start_time", 8},
        {"horizontalSlider_release_Gate", 9},    {"horizontalSlider_release", 10},
        {"horizontalSlider_Limiter_Gate", 11},   {"horizontalSlider_Limiter", 12},
        {"horizontalSlider_DB4", 13},            {"lineEdit_EQ_Freq4", 0},
        {"doubleSpinBox_Q4", 0},                 {"horizontalSlider_DB1", 100},
        {"horizontalSlider_AUX1_VOL_SEND", 100}, {"lineEdit_EQ_Freq1", 0},
    };
    // The tag is built from the widget's name, so a widget listed twice would give two rows with
    // the same tag.
    for (const auto &control : silent)
        t.silent(QLatin1String(control.first), control.second);
}

// The panel row at three page widths: the send panel takes what is left
// up to its maximum, the others stand at their minimum.
void addShown(FormTable &t)
{
    // The first two widths are the minimum and the default width that inputViewForm passes to
    // pageProperties. On the wide page, 2590 px remain inside the page's side margins of 5, while
    // the panels at their widest need 2316, so the send panel reaches 672 and nothing scrolls.
    const struct
    {
        const char *tag;
        int pageWidth, sendWidth;
        bool scrolls;
    } widths[] = {{"minimum width", 690, 448, true}, {"default width", 879, 448, true}, {"wide page", 2600, 672, false}};
    for (const auto &w : widths) {
        // The height of 900 is deliberately above the page's maximum. Qt limits a resize to the
        // maximum size, so the first expected row asks for 380. The empty last member means that
        // there is no further check.
        ShownRow shown{QLatin1String(w.tag), QSize(w.pageWidth, 900), {}, {}};
        shown.expected = {
            {t.page, "height", "380"},
            {"scrollArea", "height", "295"},
            {"scrollArea", "scrolls", w.scrolls ? "true" : "false"},
            {"frame_send", "width", QString::number(w.sendWidth)},
            {"frame_CH", "width", "230"},
            {"frame_EQ", "width", "858"},
            {"frame_Gate", "width", "272"},
            {"frame_limiter", "width", "272"},
        };
        // The content width is fixed only while the page scrolls: 230 + 858 + 448 + 272 + 272 is
        // 2080, plus four gaps of 2 and two margins of 2 gives 2092. On the wide page the contents
        // stretch with the scroll area, so no number is given.
        if (w.scrolls)
            shown.expected << PropertyRow{"scrollAreaWidgetContents", "width", "2092"};
        t.shown << shown;
    }
}

} // namespace

// No exceptions are entered, so every check of Whole runs on this form. The add functions append
// without looking for duplicates, so each is called once.
FormTable forms::inputViewForm()
{
    FormTable t;
    // This must come first because it sets t.page, which pageProperties and addShown read when
    // they build their rows. The tree function is stored, not called: it runs later on the record
    // of each build.
    formOf<Ui_InputView>(t, "InputView", expectedTree);
    // The probe page offers the slots that the form connects by name, and the rows of addSlots are
    // played on it.
    probedBy<Ui_InputView, formchecks::CutSlotProbe>(t);
    // The numbers by class below add up to this total, so a new node changes both, and the tree
    // list as well.
    t.count = 218;
    t.counts = {
        {"QVBoxLayout", 34}, {"QHBoxLayout", 36}, {"QGridLayout", 1},  {"QSpacerItem", 21},
        {"QFrame", 17},      {"QWidget", 1},      {"QScrollArea", 1},  {"QLabel", 49},
        {"QToolButton", 21}, {"QLineEdit", 8},    {"MSlider", 23},     {"MComboBox", 2},
        {"MDoubleSpinBox", 4},
    };
    // The spacers are not QObjects and have no object name, so 218 nodes less 21 spacers leaves
    // 197.
    t.names = 197;

    // In order: default size, minimum and maximum. The height is 380 in all three, so the page can
    // only change in width.
    t.pageProperties(QSize(879, 380), QSize(690, 380), QSize(inf, 380));
    t.scrollArea();
    t.property("scrollArea", "alignment", QStringLiteral("AlignCenter"));
    t.property("scrollAreaWidgetContents", "minimumSize", QStringLiteral("0x275"));
    t.frame("scrollArea", "StyledPanel", "Sunken");
    t.property("frame", "frameShadow", QStringLiteral("Raised"));
    t.frame("frame_CH", "NoFrame");
    t.frame("frame_EQ5", "StyledPanel");
    // One of the six title lines is checked in full here; addOneLineSheets covers the sheets of
    // all six.
    t.rule(QStringLiteral("line_8"));
    // The tool bar's grid, left to right.
    t.property("frame_2", "place", QStringLiteral("gridLayout 3 0,3 1x1"));

    addSizes(t);
    addSliders(t);
    // These are the numbers in the names of the edits, Q boxes and sliders. The fourth band is
    // therefore 4 here, although its frame and buttons are numbered 5.
    t.bands = {1, 2, 3, 4};
    // In band order, one label for each entry of t.bands. The fourth is label_26, outside the run
    // of the other three.
    t.bandLabels = QStringList{"label_18", "label_19", "label_20", "label_26"};
    t.qIncrement = QSize(60, 20);
    // Expects comboBox_L with its extra settings, not the plain form of it.
    t.cutBoxes = CutBoxes::LowAdjusted;
    addLayouts(t);
    addFonts(t);
    addOneLineSheets(t);
    addSheets(t);
    addTexts(t);
    addSlots(t);
    addShown(t);
    // These are the three images that the sheets of this form name: the horizontal handle, the
    // band handle and the pan handle. The invalid size means that only loading is checked, so a
    // new url in a sheet needs a new entry here.
    for (const char *image : {"RUVAD_Fader_H.png", "RUVAD_Fader_Red.png", "button2.png"})
        t.images << ImageRow{QLatin1String(image), QStringLiteral(":/new/prefix1/image/") + QLatin1String(image), QSize()};
    return t;
}


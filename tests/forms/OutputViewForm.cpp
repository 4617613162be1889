/*
 * Builds the expectations for the group output page's form, written as a text dump of its objects
 * instead of a tree of rows. goldenDump joins the page's own lines with the shared button bar and
 * equaliser lines of the output family, then numbers the result. outputViewForm gives it to
 * addOutputForm and adds the slot rows, logged through SlotProbe, and the geometry expected at
 * three widths. Sizes appear both as text in the dump and as pixel sums in addShown, so a changed
 * width, margin or spacing has to be changed in both.
 */
#include "forms/FormTable.h"
#include "forms/OutputFamily.h"
#include "pages/output/group/Ui_OutputView.h"

// The group output page's form, as a whole-tree dump in creation order.

namespace {

using namespace forms;
using namespace formchecks;

// The order of the lines is part of the expectation, since their numbers follow creation order.
// The shared pieces therefore go in right after the frames they fill: the button bar after frame,
// the equaliser panel after frame_EQ.
QStringList goldenDump()
{
    // A dash after at= means the object is not an item of a layout, as with verticalLayout_3,
    // which is set on the page itself. Margins run left, top, right, bottom, so the page keeps 5
    // px on three sides and 2 px at the bottom. Words in capitals after styleSheet=, such as LINE
    // or TITLE, are keys for whole sheets, not sheet text.
    QStringList lines = {
        QStringLiteral("root OutputView size=859x380 windowTitle=\"Form\" minimumSize=769x380 maximumSize=16777215x380"),
        QStringLiteral("QVBoxLayout verticalLayout_3 parent=OutputView at=- spacing=2 margins=5,5,5,2"),
        QStringLiteral("QHBoxLayout horizontalLayout parent=verticalLayout_3 at=verticalLayout_3 0 spacing=2 margins=0,0,0,0"),
        QStringLiteral("QVBoxLayout verticalLayout parent=horizontalLayout at=horizontalLayout 0 spacing=10 margins=0,0,0,0"),
        QStringLiteral("QFrame line_3 parent=OutputView at=verticalLayout 0 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QFrame line_4 parent=OutputView at=verticalLayout 1 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QFrame line_5 parent=OutputView at=verticalLayout 2 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QLabel label_title parent=OutputView at=horizontalLayout 1 minimumSize=150x30 maximumSize=150x30 styleSheet=TITLE text=\"编组输出\" alignment=AlignCenter font=\"方正兰亭黑简体\" 12 bold w75"),
        QStringLiteral("QVBoxLayout verticalLayout_2 parent=horizontalLayout at=horizontalLayout 2 spacing=10 margins=0,0,0,0"),
        QStringLiteral("QFrame line_6 parent=OutputView at=verticalLayout_2 0 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QFrame line_7 parent=OutputView at=verticalLayout_2 1 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QFrame line_8 parent=OutputView at=verticalLayout_2 2 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QFrame frame parent=OutputView at=verticalLayout_3 1 minimumSize=0x36 maximumSize=16777215x36 frameShape=StyledPanel frameShadow=Raised")
    };
    lines += outputButtonBarLines();
    // QScrollArea puts its content widget under its own viewport, which Qt names
    // qt_scrollarea_viewport, so scrollArea is not the parent of scrollAreaWidgetContents. With
    // widgetResizable the contents grow with the area but don't shrink below their minimum, which
    // is when scrolling starts.
    lines += QStringList{
        QStringLiteral("QScrollArea scrollArea parent=OutputView at=verticalLayout_3 2 minimumSize=0x295 maximumSize=16777215x295 styleSheet=SCROLL widgetResizable=true"),
        QStringLiteral("QWidget scrollAreaWidgetContents parent=qt_scrollarea_viewport at=- minimumSize=0x275 styleSheet=CONTENT"),
        QStringLiteral("QHBoxLayout horizontalLayout_24 parent=scrollAreaWidgetContents at=- spacing=2 margins=2,2,2,2"),
        QStringLiteral("QFrame frame_CH parent=scrollAreaWidgetContents at=horizontalLayout_24 0 minimumSize=230x275 maximumSize=230x275 styleSheet=CH"),
        QStringLiteral("QVBoxLayout verticalLayout_33 parent=frame_CH at=- spacing=6 margins=5,5,5,5"),
        QStringLiteral("QSpacerItem at=verticalLayout_33 0 hint=20x74 Minimum/Expanding"),
        QStringLiteral("QVBoxLayout verticalLayout_34 parent=verticalLayout_33 at=verticalLayout_33 1 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QHBoxLayout horizontalLayout_30 parent=verticalLayout_34 at=verticalLayout_34 0 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QLabel label_T_DELAY_R parent=frame_CH at=horizontalLayout_30 0 minimumSize=0x15 maximumSize=70x15 styleSheet=CHLABEL text=\"延时:\" alignment=AlignCenter"),
        QStringLiteral("QLabel label_Delay_R parent=frame_CH at=horizontalLayout_30 1 minimumSize=50x15 maximumSize=2000x15 styleSheet=CHLABEL text=\"L\""),
        QStringLiteral("QSlider horizontalSlider_Delay_R parent=frame_CH at=verticalLayout_34 1 minimumSize=200x20 maximumSize=300x20 focusPolicy=WheelFocus styleSheet=SLIDER maximum=100 value=50 orientation=Horizontal"),
        QStringLiteral("QVBoxLayout verticalLayout_30 parent=verticalLayout_33 at=verticalLayout_33 2 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QHBoxLayout horizontalLayout_28 parent=verticalLayout_30 at=verticalLayout_30 0 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QLabel label_T_DELAY parent=frame_CH at=horizontalLayout_28 0 minimumSize=0x15 maximumSize=70x15 styleSheet=CHLABEL text=\"延时:\" alignment=AlignCenter"),
        QStringLiteral("QLabel label_Delay parent=frame_CH at=horizontalLayout_28 1 minimumSize=50x15 maximumSize=2000x15 styleSheet=CHLABEL text=\"R\""),
        QStringLiteral("QSlider horizontalSlider_Delay parent=frame_CH at=verticalLayout_30 1 minimumSize=200x20 maximumSize=300x20 focusPolicy=WheelFocus styleSheet=SLIDER maximum=100 value=50 orientation=Horizontal"),
        QStringLiteral("QVBoxLayout verticalLayout_31 parent=verticalLayout_33 at=verticalLayout_33 3 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QHBoxLayout horizontalLayout_29 parent=verticalLayout_31 at=verticalLayout_31 0 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QLabel label_T_MF parent=frame_CH at=horizontalLayout_29 0 minimumSize=0x15 maximumSize=70x15 styleSheet=CHLABEL text=\"移频:\" alignment=AlignCenter"),
        QStringLiteral("QLabel label_MF parent=frame_CH at=horizontalLayout_29 1 minimumSize=50x15 maximumSize=2000x15 styleSheet=CHLABEL text=\"R\""),
        QStringLiteral("QSlider horizontalSlider_MF parent=frame_CH at=verticalLayout_31 1 minimumSize=200x20 maximumSize=300x20 focusPolicy=WheelFocus styleSheet=SLIDER maximum=5 value=5 orientation=Horizontal"),
        QStringLiteral("QFrame frame_EQ parent=scrollAreaWidgetContents at=horizontalLayout_24 1 minimumSize=1400x275 maximumSize=1400x275 styleSheet=EQ")
    };
    lines += outputEqPanelLines();
    // Below the heading come four blocks of the same build: a vertical layout with a row of two
    // labels and a slider under it. The sliders end at 127, 127, 56 and 100, and the values in
    // addSlots have to stay within these limits.
    lines += QStringList{
        QStringLiteral("QFrame frame_limiter parent=scrollAreaWidgetContents at=horizontalLayout_24 2 minimumSize=272x275 maximumSize=272x275 styleSheet=LIMITER"),
        QStringLiteral("QVBoxLayout verticalLayout_23 parent=frame_limiter at=- spacing=6 margins=5,5,5,5"),
        QStringLiteral("QHBoxLayout horizontalLayout_26 parent=verticalLayout_23 at=verticalLayout_23 0 spacing=6 margins=0,0,0,0"),
        QStringLiteral("QLabel label_T_COMP parent=frame_limiter at=horizontalLayout_26 0 minimumSize=150x30 maximumSize=300x30 styleSheet=HEADING text=\"压限器\" alignment=AlignCenter font=\"方正兰亭黑简体\" 11 bold w75"),
        QStringLiteral("QToolButton toolButton_comp_sw parent=frame_limiter at=horizontalLayout_26 1 minimumSize=50x30 maximumSize=50x30 styleSheet=SWITCH3 text=\"开\""),
        QStringLiteral("QSpacerItem at=verticalLayout_23 1 hint=20x54 Minimum/Expanding"),
        QStringLiteral("QVBoxLayout verticalLayout_19 parent=verticalLayout_23 at=verticalLayout_23 2 spacing=1 margins=0,0,0,0"),
        QStringLiteral("QHBoxLayout horizontalLayout_13 parent=verticalLayout_19 at=verticalLayout_19 0 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QLabel label_T_ATTACK parent=frame_limiter at=horizontalLayout_13 0 minimumSize=80x0 maximumSize=80x20 text=\"启动时间：\""),
        QStringLiteral("QLabel label_Start_time parent=frame_limiter at=horizontalLayout_13 1 minimumSize=0x20 maximumSize=16777215x20 text=\"100Hz\""),
        QStringLiteral("MSlider horizontalSlider_Start_time parent=frame_limiter at=verticalLayout_19 1 minimumSize=250x20 maximumSize=300x20 focusPolicy=WheelFocus maximum=127 singleStep=0 pageStep=1 orientation=Horizontal"),
        QStringLiteral("QVBoxLayout verticalLayout_20 parent=verticalLayout_23 at=verticalLayout_23 3 spacing=1 margins=0,0,0,0"),
        QStringLiteral("QHBoxLayout horizontalLayout_14 parent=verticalLayout_20 at=verticalLayout_20 0 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QLabel label_T_RELEASE parent=frame_limiter at=horizontalLayout_14 0 minimumSize=80x0 maximumSize=80x20 text=\"释放时间：\""),
        QStringLiteral("QLabel label_release parent=frame_limiter at=horizontalLayout_14 1 minimumSize=0x20 maximumSize=16777215x20 text=\"100Hz\""),
        QStringLiteral("MSlider horizontalSlider_release parent=frame_limiter at=verticalLayout_20 1 minimumSize=250x20 maximumSize=300x20 focusPolicy=WheelFocus maximum=127 orientation=Horizontal"),
        QStringLiteral("QVBoxLayout verticalLayout_21 parent=verticalLayout_23 at=verticalLayout_23 4 spacing=1 margins=0,0,0,0"),
        QStringLiteral("QHBoxLayout horizontalLayout_15 parent=verticalLayout_21 at=verticalLayout_21 0 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QLabel label_T_LIMIT parent=frame_limiter at=horizontalLayout_15 0 minimumSize=80x0 maximumSize=80x20 text=\"阀值：\""),
        QStringLiteral("QLabel label_Limiter parent=frame_limiter at=horizontalLayout_15 1 minimumSize=0x20 maximumSize=16777215x20 text=\"100Hz\""),
        QStringLiteral("MSlider horizontalSlider_Limiter parent=frame_limiter at=verticalLayout_21 1 minimumSize=250x20 maximumSize=300x20 focusPolicy=WheelFocus maximum=56 orientation=Horizontal"),
        QStringLiteral("QVBoxLayout verticalLayout_22 parent=verticalLayout_23 at=verticalLayout_23 5 spacing=1 margins=0,0,0,0"),
        QStringLiteral("QHBoxLayout horizontalLayout_16 parent=verticalLayout_22 at=verticalLayout_22 0 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QLabel label_T_RATIO parent=frame_limiter at=horizontalLayout_16 0 minimumSize=80x0 maximumSize=80x20 text=\"比率：\""),
        QStringLiteral("QLabel label_ratio parent=frame_limiter at=horizontalLayout_16 1 minimumSize=0x20 maximumSize=16777215x20 text=\"100Hz\""),
        QStringLiteral("MSlider horizontalSlider_ratio parent=frame_limiter at=verticalLayout_22 1 minimumSize=250x20 maximumSize=300x20 focusPolicy=WheelFocus maximum=100 orientation=Horizontal")
    };
    // Numbering comes last, over the joined list, so the indexes run on through the shared pieces.
    // addOutputForm relies on these digits to find the spacers.
    return numberedDump(lines);
}

// The group page's own slots the form connects by name besides the output
// family's: the delay and the frequency shift.
class SlotProbe : public OutputSlotProbe
{
    Q_OBJECT
public slots:
    // The slots inherited from OutputSlotProbe are connected by name as well, among them the one
    // for horizontalSlider_Delay_R. This one serves the slider without the suffix, so the two
    // delays are told apart in the log by name.
    void on_horizontalSlider_Delay_valueChanged(int v) { log("horizontalSlider_Delay_valueChanged", v); }
    void on_horizontalSlider_MF_valueChanged(int v) { log("horizontalSlider_MF_valueChanged", v); }
};

void addSlots(FormTable &t)
{
    // These are the four buttons of the bar and the switches of the equaliser and the compressor.
    // None has a slot by name in the probe, so using them has to leave the log empty.
    addOutputSlots(t, {"toolButton_Copy", "toolButton_Phase", "toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw",
                       "toolButton_comp_sw"});
    const struct
    {
        // The value lies in the slider's range and differs from its start, since Qt emits
        // valueChanged only on a change. horizontalSlider_MF starts at 5, its maximum, so 2 is
        // heard, while 5, or a larger number cut back to 5, would give nothing. The two delay
        // sliders start at 50 and get 7 and 99.
        const char *tag, *slider;
        int value;
    } sliders[] = {
        {"attack", "horizontalSlider_Start_time", 64}, {"release", "horizontalSlider_release", 1},
        {"threshold", "horizontalSlider_Limiter", 56},  {"ratio", "horizontalSlider_ratio", 100},
        {"delay", "horizontalSlider_Delay", 7},         {"frequency shift", "horizontalSlider_MF", 2},
        {"right delay", "horizontalSlider_Delay_R", 99},
    };
    // The expected entry is built just as the probes write it: the frequency shift row sets
    // horizontalSlider_MF to 2 and expects horizontalSlider_MF_valueChanged with 2.
    for (const auto &s : sliders)
        t.slotRow(s.tag, QLatin1String(s.slider), s.value, QLatin1String(s.slider) + QStringLiteral("_valueChanged"));
}

void addShown(FormTable &t)
{
    // The widths lie on both sides of the point where the row of three frames fits. The row needs
    // 1910 px, so the page scrolls at 769, its minimum, and at 859, the size in its root line. At
    // 2200 the page margins leave 2190, which is enough.
    const struct
    {
        const char *tag;
        int width;
        bool scrolls;
    } widths[] = {{"minimum width", 769, true}, {"first width", 859, true}, {"wider than the row", 2200, false}};
    for (const auto &w : widths) {
        ShownRow shown = outputShown(t.page, w.tag, w.width, w.scrolls);
        shown.expected << PropertyRow{"frame_CH", "size", "230x275"} << PropertyRow{"frame_EQ", "size", "1400x275"}
                       << PropertyRow{"frame_limiter", "size", "272x275"} << PropertyRow{"line_3", "height", "3"};
        // Exact positions are given only where the row is at its least, since spare width can move
        // the frames. The sums add margin, frame widths and gaps: frame_EQ starts at 234 and
        // frame_limiter at 1636, and 1636 + 272 + 2 gives the content's 1910.
        if (w.scrolls) {
            // The row at its least: 2 px apart and from the content's edges.
            shown.expected << PropertyRow{"scrollAreaWidgetContents", "width", "1910"}
                           << PropertyRow{"frame_CH", "x", "2"}
                           << PropertyRow{"frame_EQ", "x", QString::number(2 + 230 + 2)}
                           << PropertyRow{"frame_limiter", "x", QString::number(2 + 230 + 2 + 1400 + 2)};
        }
        // The lambda captures nothing, as the loop's variables are gone by the time the table is
        // used, so its checks have to hold at all three widths. For the line stacks, a page 859
        // wide has 859 - 10 - 4 - 150 = 695 px left beside the title, which can only split into
        // 347 and 348.
        shown.more = [](Built &b) {
            const auto &ui = recordOf<Ui_OutputView>(b);
            QVERIFY(ui.frame_CH->x() < ui.frame_EQ->x());
            QVERIFY(ui.frame_EQ->x() < ui.frame_limiter->x());
            QCOMPARE(ui.frame_EQ->y(), ui.frame_CH->y());
            QCOMPARE(ui.frame_limiter->y(), ui.frame_CH->y());
            // The two line stacks share the width beside the title (an odd pixel aside).
            QVERIFY(qAbs(ui.line_3->width() - ui.line_8->width()) <= 1);
            // Copy and phase at the left end, L and R at the right end.
            const QRect inside = ui.frame->contentsRect();
            // Positions are measured from contentsRect because the bar's layout works inside the
            // panel's border. The 10 is the layout's side margin, and in the next check 80 is the
            // fixed width of the copy button and 20 the spacing.
            QCOMPARE(ui.toolButton_Copy->x(), inside.left() + 10);
            QCOMPARE(ui.toolButton_Phase->x(), ui.toolButton_Copy->x() + 80 + 20);
            QCOMPARE(ui.toolButton_to_R->geometry().right(), inside.right() - 10);
            // A right edge is compared with a left edge here, so 1 more comes off. With R at x =
            // 700, L ends at column 679, and columns 680 to 699 are the gap of 20.
            QCOMPARE(ui.toolButton_to_L->geometry().right(), ui.toolButton_to_R->x() - 20 - 1);
        };
        t.shown << shown;
    }
}

} // namespace

FormTable forms::outputViewForm()
{
    FormTable t;
    // Unlike the main page, this form passes no tree function, because its objects are listed in
    // the dump. The call must stay ahead of the size row and addShown, which read t.page.
    formOf<Ui_OutputView>(t, "OutputView", nullptr);
    probedBy<Ui_OutputView, SlotProbe>(t);
    addOutputForm(t, goldenDump(), OutputViewFormObjectCount);
    t.property(t.page, "size", QStringLiteral("859x380"));
    addSlots(t);
    addShown(t);
    return t;
}


#include "OutputViewForm.moc"

/*
 * Describes how the aux output page must look and behave, and hands that description back as one
 * FormTable. goldenDump writes the static widget tree as text lines, with the button bar and
 * equaliser lines spliced in from helpers, and addShown adds geometry checks for the page shown at
 * three widths. auxOutputViewForm gathers both. The geometry checks are stored as lambdas that
 * work on a built page handed to them, so building the table does not run them.
 */
#include "forms/FormTable.h"
#include "forms/OutputFamily.h"
#include "pages/output/aux/Ui_AuxOutputView.h"

#include <QScrollArea>

// The aux output page's form, as a whole-tree dump in creation order.

namespace {

using namespace forms;
using namespace formchecks;

QStringList goldenDump()
{
    // The heights fit the fixed 380: margins 5 and 2, title 30, bar 36, scroll area 295 and two
    // gaps of 2 come to 372. Three 3 pixel lines with gaps of 10 need 29, just inside the title's
    // 30.
    QStringList lines = {
        QStringLiteral("root AuxOutputView size=880x380 windowTitle=\"Form\" minimumSize=769x380 maximumSize=16777215x380"),
        QStringLiteral("QVBoxLayout verticalLayout_3 parent=AuxOutputView at=- spacing=2 margins=5,5,5,2"),
        QStringLiteral("QHBoxLayout horizontalLayout parent=verticalLayout_3 at=verticalLayout_3 0 spacing=2 margins=0,0,0,0"),
        QStringLiteral("QVBoxLayout verticalLayout parent=horizontalLayout at=horizontalLayout 0 spacing=10 margins=0,0,0,0"),
        QStringLiteral("QFrame line_3 parent=AuxOutputView at=verticalLayout 0 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QFrame line_4 parent=AuxOutputView at=verticalLayout 1 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QFrame line_5 parent=AuxOutputView at=verticalLayout 2 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QLabel label_title parent=AuxOutputView at=horizontalLayout 1 minimumSize=150x30 maximumSize=150x30 styleSheet=TITLE text=\"辅助输出\" alignment=AlignCenter font=\"方正兰亭黑简体\" 12 bold w75"),
        QStringLiteral("QVBoxLayout verticalLayout_2 parent=horizontalLayout at=horizontalLayout 2 spacing=10 margins=0,0,0,0"),
        QStringLiteral("QFrame line_6 parent=AuxOutputView at=verticalLayout_2 0 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QFrame line_7 parent=AuxOutputView at=verticalLayout_2 1 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QFrame line_8 parent=AuxOutputView at=verticalLayout_2 2 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("QFrame frame parent=AuxOutputView at=verticalLayout_3 1 minimumSize=0x36 maximumSize=16777215x36 frameShape=StyledPanel frameShadow=Raised")
    };
    lines += outputButtonBarLines();
    lines += QStringList{
        QStringLiteral("QScrollArea scrollArea parent=AuxOutputView at=verticalLayout_3 2 minimumSize=0x295 maximumSize=16777215x295 styleSheet=SCROLL widgetResizable=true"),
        QStringLiteral("QWidget scrollAreaWidgetContents parent=qt_scrollarea_viewport at=- minimumSize=0x275 styleSheet=CONTENT"),
        QStringLiteral("QHBoxLayout horizontalLayout_24 parent=scrollAreaWidgetContents at=- spacing=2 margins=2,2,2,2"),
        QStringLiteral("QFrame frame_EQ parent=scrollAreaWidgetContents at=horizontalLayout_24 0 minimumSize=1400x275 maximumSize=1400x16777215 styleSheet=EQ")
    };
    // These lines belong under frame_EQ, so they go in before the spacer that closes
    // horizontalLayout_24; a dump in creation order breaks if the pieces are swapped.
    lines += outputEqPanelLines();
    lines += QStringList{
        QStringLiteral("QSpacerItem at=horizontalLayout_24 1 hint=40x20 Expanding/Minimum")
    };
    return numberedDump(lines);
}

// The equaliser panel alone, at the left edge, its height free; the
// stretch after it takes any width left over.
void addShown(FormTable &t)
{
    const struct
    {
        const char *tag;
        int width;
        bool scrolls;
    } widths[] = {{"minimum width", 769, true}, {"first width", 880, true}, {"wider than the panel", 2200, false}};
    // The contents need 2 + 1400 + 2 = 1404 pixels. At 880 the viewport has at most 870 after the
    // page's side margins, so it scrolls; at 2200 there is width to spare and the contents widen
    // to the viewport.
    for (const auto &w : widths) {
        ShownRow shown = outputShown(t.page, w.tag, w.width, w.scrolls);
        shown.expected << PropertyRow{"frame_EQ", "width", "1400"} << PropertyRow{"frame_EQ", "pos", "2,2"};
        // Copied so that the stored lambda holds its own value; w refers to an array that is gone
        // once this function returns.
        const bool scrolls = w.scrolls;
        shown.more = [scrolls](Built &b) {
            const auto &ui = recordOf<Ui_AuxOutputView>(b);
            QCOMPARE(ui.frame_EQ->height(), ui.scrollAreaWidgetContents->height() - 4);
            QVERIFY(ui.frame_EQ->height() >= 275);
            if (scrolls)
                QCOMPARE(ui.scrollAreaWidgetContents->width(), 2 + 1400 + 2); // the empty stretch takes no spacing
            else
                QCOMPARE(ui.scrollAreaWidgetContents->width(), ui.scrollArea->viewport()->width());
            // The two line columns share what the title leaves: at 769 that is 769 - 10 - 4 - 150
            // = 605, an odd number, so the sides may differ by one pixel.
            QVERIFY(qAbs(ui.line_3->width() - ui.line_8->width()) <= 1);
        };
        t.shown << shown;
    }
}

} // namespace

FormTable forms::auxOutputViewForm()
{
    FormTable t;
    formOf<Ui_AuxOutputView>(t, "AuxOutputView", nullptr);
    probedBy<Ui_AuxOutputView, CutSlotProbe>(t);
    addOutputForm(t, goldenDump(), AuxOutputViewFormObjectCount);
    t.property(t.page, "size", QStringLiteral("880x380"));
    addOutputSlots(t, {"toolButton_Copy", "toolButton_Phase", "toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw"});
    addShown(t);
    return t;
}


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
    QStringList lines = {
        QStringLiteral("root AuxOutputView size=880x380 windowTitle=\"Form\" minimumSize=769x380 maximumSize=16777215x380"),
        QStringLiteral("0 QVBoxLayout verticalLayout_3 parent=AuxOutputView at=- spacing=2 margins=5,5,5,2"),
        QStringLiteral("1 QHBoxLayout horizontalLayout parent=verticalLayout_3 at=verticalLayout_3 0 spacing=2 margins=0,0,0,0"),
        QStringLiteral("2 QVBoxLayout verticalLayout parent=horizontalLayout at=horizontalLayout 0 spacing=10 margins=0,0,0,0"),
        QStringLiteral("3 QFrame line_3 parent=AuxOutputView at=verticalLayout 0 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("4 QFrame line_4 parent=AuxOutputView at=verticalLayout 1 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("5 QFrame line_5 parent=AuxOutputView at=verticalLayout 2 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("6 QLabel label_title parent=AuxOutputView at=horizontalLayout 1 minimumSize=150x30 maximumSize=150x30 styleSheet=TITLE text=\"辅助输出\" alignment=AlignCenter font=\"方正兰亭黑简体\" 12 bold w75"),
        QStringLiteral("7 QVBoxLayout verticalLayout_2 parent=horizontalLayout at=horizontalLayout 2 spacing=10 margins=0,0,0,0"),
        QStringLiteral("8 QFrame line_6 parent=AuxOutputView at=verticalLayout_2 0 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("9 QFrame line_7 parent=AuxOutputView at=verticalLayout_2 1 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("10 QFrame line_8 parent=AuxOutputView at=verticalLayout_2 2 minimumSize=0x3 maximumSize=16777215x3 styleSheet=LINE frameShape=HLine lineWidth=3 midLineWidth=3"),
        QStringLiteral("11 QFrame frame parent=AuxOutputView at=verticalLayout_3 1 minimumSize=0x36 maximumSize=16777215x36 frameShape=StyledPanel frameShadow=Raised"),
        QStringLiteral("12 QHBoxLayout horizontalLayout_2 parent=frame at=- spacing=20 margins=10,0,10,0"),
        QStringLiteral("13 QToolButton toolButton_Copy parent=frame at=horizontalLayout_2 0 minimumSize=80x30 maximumSize=80x30 styleSheet=COPY text=\"复制\""),
        QStringLiteral("14 QToolButton toolButton_Phase parent=frame at=horizontalLayout_2 1 minimumSize=60x30 maximumSize=60x30 styleSheet=SWITCH6 text=\"正相\""),
        QStringLiteral("15 QSpacerItem at=horizontalLayout_2 2 hint=100x20 Expanding/Minimum"),
        QStringLiteral("16 QToolButton toolButton_to_L parent=frame at=horizontalLayout_2 3 minimumSize=50x30 maximumSize=50x30 styleSheet=SWITCH6 text=\"L\""),
        QStringLiteral("17 QToolButton toolButton_to_R parent=frame at=horizontalLayout_2 4 minimumSize=50x30 maximumSize=50x30 styleSheet=SWITCH6 text=\"R\""),
        QStringLiteral("18 QScrollArea scrollArea parent=AuxOutputView at=verticalLayout_3 2 minimumSize=0x295 maximumSize=16777215x295 styleSheet=SCROLL widgetResizable=true"),
        QStringLiteral("19 QWidget scrollAreaWidgetContents parent=qt_scrollarea_viewport at=- minimumSize=0x275 styleSheet=CONTENT"),
        QStringLiteral("20 QHBoxLayout horizontalLayout_24 parent=scrollAreaWidgetContents at=- spacing=2 margins=2,2,2,2"),
        QStringLiteral("21 QFrame frame_EQ parent=scrollAreaWidgetContents at=horizontalLayout_24 0 minimumSize=1400x275 maximumSize=1400x16777215 styleSheet=EQ"),
        QStringLiteral("22 QHBoxLayout horizontalLayout_5 parent=frame_EQ at=- spacing=10 margins=5,5,5,5"),
        QStringLiteral("23 QVBoxLayout verticalLayout_18 parent=horizontalLayout_5 at=horizontalLayout_5 0 spacing=10 margins=0,0,0,0"),
        QStringLiteral("24 QHBoxLayout horizontalLayout_4 parent=verticalLayout_18 at=verticalLayout_18 0 spacing=10 margins=0,0,0,0"),
        QStringLiteral("25 QLabel label_T_EQ parent=frame_EQ at=horizontalLayout_4 0 minimumSize=80x30 maximumSize=40x30 text=\"均衡器\" alignment=AlignCenter font=11 bold w75"),
        QStringLiteral("26 QToolButton toolButton_eq_sw parent=frame_EQ at=horizontalLayout_4 1 minimumSize=50x30 maximumSize=50x30 styleSheet=SWITCH6 text=\"开\""),
        QStringLiteral("27 QSpacerItem at=verticalLayout_18 1 hint=20x40 Minimum/Expanding"),
        QStringLiteral("28 QVBoxLayout verticalLayout_16 parent=verticalLayout_18 at=verticalLayout_18 2 spacing=1 margins=0,0,0,0"),
        QStringLiteral("29 QHBoxLayout horizontalLayout_21 parent=verticalLayout_16 at=verticalLayout_16 0 spacing=0 margins=0,0,0,0"),
        QStringLiteral("30 QLabel label_T_HPF parent=frame_EQ at=horizontalLayout_21 0 minimumSize=40x0 maximumSize=40x20 text=\"高通：\""),
        QStringLiteral("31 QLabel label_LCut parent=frame_EQ at=horizontalLayout_21 1 text=\"100Hz\""),
        QStringLiteral("32 MComboBox comboBox_L parent=frame_EQ at=horizontalLayout_21 2 minimumSize=110x20 maximumSize=110x20 focusPolicy=StrongFocus insertPolicy=InsertAtCurrent sizeAdjustPolicy=AdjustToMinimumContentsLengthWithIcon currentIndex=0 font=10 w50 items=[Bypass,Bworth-12dB,Bessel-12dB,Lnkwtz-12dB,Bwoth-24dB,Bessel-24dB,Lnkwtz-24dB]"),
        QStringLiteral("33 MSlider horizontalSlider_LCut parent=frame_EQ at=verticalLayout_16 1 minimumSize=225x20 maximumSize=225x20 focusPolicy=WheelFocus styleSheet=CUTSLIDER maximum=1000 orientation=Horizontal"),
        QStringLiteral("34 QVBoxLayout verticalLayout_17 parent=verticalLayout_18 at=verticalLayout_18 3 spacing=1 margins=0,0,0,0"),
        QStringLiteral("35 QHBoxLayout horizontalLayout_22 parent=verticalLayout_17 at=verticalLayout_17 0 spacing=0 margins=0,0,0,0"),
        QStringLiteral("36 QLabel label_T_LPF parent=frame_EQ at=horizontalLayout_22 0 minimumSize=40x0 maximumSize=40x20 text=\"低通：\""),
        QStringLiteral("37 QLabel label_HCut parent=frame_EQ at=horizontalLayout_22 1 text=\"100Hz\""),
        QStringLiteral("38 MComboBox comboBox_H parent=frame_EQ at=horizontalLayout_22 2 minimumSize=110x20 maximumSize=110x20 focusPolicy=StrongFocus currentIndex=0 font=10 w50 items=[Bypass,Bworth-12dB,Bessel-12dB,Lnkwtz-12dB,Bwoth-24dB,Bessel-24dB,Lnkwtz-24dB]"),
        QStringLiteral("39 MSlider horizontalSlider_HCut parent=frame_EQ at=verticalLayout_17 1 minimumSize=225x20 maximumSize=225x20 focusPolicy=WheelFocus styleSheet=CUTSLIDER maximum=1000 orientation=Horizontal"),
        QStringLiteral("40 QSpacerItem at=horizontalLayout_5 1 hint=40x20 Expanding/Minimum"),
        QStringLiteral("41 QVBoxLayout verticalLayout_12 parent=horizontalLayout_5 at=horizontalLayout_5 2 spacing=6 margins=0,0,0,5"),
        QStringLiteral("42 QSpacerItem at=verticalLayout_12 0 hint=20x40 Minimum/Expanding"),
        QStringLiteral("43 QLabel label_T_GAIN parent=frame_EQ at=verticalLayout_12 1 minimumSize=55x20 maximumSize=55x20 text=\"增益(dB)：\""),
        QStringLiteral("44 QLabel label_T_FREQ parent=frame_EQ at=verticalLayout_12 2 minimumSize=55x20 maximumSize=55x20 text=\"频率(Hz)：\""),
        QStringLiteral("45 QLabel label_T_Q parent=frame_EQ at=verticalLayout_12 3 minimumSize=55x20 maximumSize=55x20 text=\"Q值：\"")
    };
    int index = 46;
    for (int b = 0; b < 15; ++b) {
        lines += outputBandLines(index, b + 1, outputBandNumbers[b].frame, outputBandNumbers[b].layout,
                                 outputBandNumbers[b].label);
        index += 7;
    }
    lines += QStringList{
        QStringLiteral("151 QSpacerItem at=horizontalLayout_24 1 hint=40x20 Expanding/Minimum")
    };
    return lines;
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
    for (const auto &w : widths) {
        ShownRow shown = outputShown(t.page, w.tag, w.width, w.scrolls);
        shown.expected << PropertyRow{"frame_EQ", "width", "1400"} << PropertyRow{"frame_EQ", "pos", "2,2"};
        const bool scrolls = w.scrolls;
        shown.more = [scrolls](Built &b) {
            const auto &ui = recordOf<Ui_AuxOutputView>(b);
            QCOMPARE(ui.frame_EQ->height(), ui.scrollAreaWidgetContents->height() - 4);
            QVERIFY(ui.frame_EQ->height() >= 275);
            if (scrolls)
                QCOMPARE(ui.scrollAreaWidgetContents->width(), 2 + 1400 + 2); // the empty stretch takes no spacing
            else
                QCOMPARE(ui.scrollAreaWidgetContents->width(), ui.scrollArea->viewport()->width());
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
    t.dump = goldenDump();
    addOutputForm(t, AuxOutputViewFormObjectCount);
    t.names = AuxOutputViewFormObjectCount - 5;
    t.property(t.page, "size", QStringLiteral("880x380"));
    // The form hides nothing; the page does.
    for (const char *button : {"toolButton_Copy", "toolButton_to_L", "toolButton_to_R"})
        t.property(QLatin1String(button), "hidden", QStringLiteral("false"));
    t.slotsOnce = true;
    addOutputSlots(t, {"toolButton_Copy", "toolButton_Phase", "toolButton_to_L", "toolButton_to_R", "toolButton_eq_sw"});
    addShown(t);
    return t;
}


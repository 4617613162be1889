/*
 * Supplies what the output pages' form tables have in common, so a shared button bar or equaliser
 * panel is written down once. A page's table builder joins the dump lines from here with its own,
 * numbers the whole and gives it to addOutputForm, which works out the number of named objects
 * from it. addOutputSlots adds rows to the same table, while outputShown returns a row for the
 * caller to extend.
 */
#include "forms/OutputFamily.h"

#include <QRegularExpression>

namespace forms {

void addOutputForm(FormTable &t, const QStringList &dump, int objects)
{
    t.dump = dump;
    // The dump lines carry minimumSize, maximumSize and maximum themselves, so separate size and
    // range rows would state the same facts twice.
    const char *const dumped = "the dump holds every size and range the form sets";
    t.except(Whole::SizesListed, dumped);
    t.except(Whole::RangesListed, dumped);
    t.dumpSheetKeys = formchecks::outputSheetKeys();
    t.count = objects;
    // The pattern wants digits before the class name, so the dump must be numbered already. On
    // unnumbered lines it would match nothing, and t.names would count the spacers as named
    // objects.
    t.names = objects - t.dump.filter(QRegularExpression(QStringLiteral("^\\d+ QSpacerItem "))).size();
    t.bandLabels = formchecks::outputBandLabels();
    t.images << ImageRow{QStringLiteral("horizontal handle"), QStringLiteral(":/new/prefix1/image/RUVAD_Fader_H.png"),
                         QSize(32, 16)}
             << ImageRow{QStringLiteral("gain handle"), QStringLiteral(":/new/prefix1/image/RUVAD_Fader_Red.png"),
                         QSize(16, 32)};
}

void addOutputSlots(FormTable &t, const QStringList &switches)
{
    // The number is the value given to the control, the last text what the probe should log. Qt
    // emits a change signal only for a value that differs, so the numbers must avoid the start
    // value and stay in range: the combo boxes have items 0 to 6 and start at 0, and the sliders
    // end at 1000.
    t.slotRow("high-pass type", QStringLiteral("comboBox_L"), 3, QStringLiteral("comboBox_L_currentIndexChanged"));
    t.slotRow("low-pass type", QStringLiteral("comboBox_H"), 6, QStringLiteral("comboBox_H_currentIndexChanged"));
    t.slotRow("low cut", QStringLiteral("horizontalSlider_LCut"), 500, QStringLiteral("horizontalSlider_LCut_valueChanged"));
    t.slotRow("high cut", QStringLiteral("horizontalSlider_HCut"), 999, QStringLiteral("horizontalSlider_HCut_valueChanged"));
    // One control of each kind, from bands 15, 1 and 7, stands for the rest of the band controls.
    t.silent(QStringLiteral("horizontalSlider_DB15"), 200);
    t.silent(QStringLiteral("doubleSpinBox_Q1"), 2);
    t.silent(QStringLiteral("lineEdit_EQ_Freq7"));
    for (const QString &button : switches)
        t.silent(button);
}

QStringList outputButtonBarLines()
{
    // The lines stay unnumbered because they go into the middle of a larger dump. The number after
    // the layout's name is the place in it: the expanding spacer at 2 parts copy and phase on the
    // left from L and R on the right.
    return {
        QStringLiteral("QHBoxLayout horizontalLayout_2 parent=frame at=- spacing=20 margins=10,0,10,0"),
        QStringLiteral("QToolButton toolButton_Copy parent=frame at=horizontalLayout_2 0 minimumSize=80x30 maximumSize=80x30 styleSheet=COPY text=\"复制\""),
        QStringLiteral("QToolButton toolButton_Phase parent=frame at=horizontalLayout_2 1 minimumSize=60x30 maximumSize=60x30 styleSheet=SWITCH6 text=\"正相\""),
        QStringLiteral("QSpacerItem at=horizontalLayout_2 2 hint=100x20 Expanding/Minimum"),
        QStringLiteral("QToolButton toolButton_to_L parent=frame at=horizontalLayout_2 3 minimumSize=50x30 maximumSize=50x30 styleSheet=SWITCH6 text=\"L\""),
        QStringLiteral("QToolButton toolButton_to_R parent=frame at=horizontalLayout_2 4 minimumSize=50x30 maximumSize=50x30 styleSheet=SWITCH6 text=\"R\"")
    };
}

QStringList outputEqPanelLines()
{
    // A nested layout has its outer layout as parent, while the widgets in it belong to frame_EQ,
    // the widget the outermost layout is set on.
    QStringList lines = {
        QStringLiteral("QHBoxLayout horizontalLayout_5 parent=frame_EQ at=- spacing=10 margins=5,5,5,5"),
        QStringLiteral("QVBoxLayout verticalLayout_18 parent=horizontalLayout_5 at=horizontalLayout_5 0 spacing=10 margins=0,0,0,0"),
        QStringLiteral("QHBoxLayout horizontalLayout_4 parent=verticalLayout_18 at=verticalLayout_18 0 spacing=10 margins=0,0,0,0"),
        QStringLiteral("QLabel label_T_EQ parent=frame_EQ at=horizontalLayout_4 0 minimumSize=80x30 maximumSize=40x30 text=\"均衡器\" alignment=AlignCenter font=11 bold w75"),
        QStringLiteral("QToolButton toolButton_eq_sw parent=frame_EQ at=horizontalLayout_4 1 minimumSize=50x30 maximumSize=50x30 styleSheet=SWITCH6 text=\"开\""),
        QStringLiteral("QSpacerItem at=verticalLayout_18 1 hint=20x40 Minimum/Expanding"),
        QStringLiteral("QVBoxLayout verticalLayout_16 parent=verticalLayout_18 at=verticalLayout_18 2 spacing=1 margins=0,0,0,0"),
        QStringLiteral("QHBoxLayout horizontalLayout_21 parent=verticalLayout_16 at=verticalLayout_16 0 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QLabel label_T_HPF parent=frame_EQ at=horizontalLayout_21 0 minimumSize=40x0 maximumSize=40x20 text=\"高通：\""),
        QStringLiteral("QLabel label_LCut parent=frame_EQ at=horizontalLayout_21 1 text=\"100Hz\""),
        QStringLiteral("MComboBox comboBox_L parent=frame_EQ at=horizontalLayout_21 2 minimumSize=110x20 maximumSize=110x20 focusPolicy=StrongFocus insertPolicy=InsertAtCurrent sizeAdjustPolicy=AdjustToMinimumContentsLengthWithIcon currentIndex=0 font=10 w50 items=[Bypass,Bworth-12dB,Bessel-12dB,Lnkwtz-12dB,Bwoth-24dB,Bessel-24dB,Lnkwtz-24dB]"),
        QStringLiteral("MSlider horizontalSlider_LCut parent=frame_EQ at=verticalLayout_16 1 minimumSize=225x20 maximumSize=225x20 focusPolicy=WheelFocus styleSheet=CUTSLIDER maximum=1000 orientation=Horizontal"),
        QStringLiteral("QVBoxLayout verticalLayout_17 parent=verticalLayout_18 at=verticalLayout_18 3 spacing=1 margins=0,0,0,0"),
        QStringLiteral("QHBoxLayout horizontalLayout_22 parent=verticalLayout_17 at=verticalLayout_17 0 spacing=0 margins=0,0,0,0"),
        QStringLiteral("QLabel label_T_LPF parent=frame_EQ at=horizontalLayout_22 0 minimumSize=40x0 maximumSize=40x20 text=\"低通：\""),
        QStringLiteral("QLabel label_HCut parent=frame_EQ at=horizontalLayout_22 1 text=\"100Hz\""),
        QStringLiteral("MComboBox comboBox_H parent=frame_EQ at=horizontalLayout_22 2 minimumSize=110x20 maximumSize=110x20 focusPolicy=StrongFocus currentIndex=0 font=10 w50 items=[Bypass,Bworth-12dB,Bessel-12dB,Lnkwtz-12dB,Bwoth-24dB,Bessel-24dB,Lnkwtz-24dB]"),
        QStringLiteral("MSlider horizontalSlider_HCut parent=frame_EQ at=verticalLayout_17 1 minimumSize=225x20 maximumSize=225x20 focusPolicy=WheelFocus styleSheet=CUTSLIDER maximum=1000 orientation=Horizontal"),
        QStringLiteral("QSpacerItem at=horizontalLayout_5 1 hint=40x20 Expanding/Minimum"),
        QStringLiteral("QVBoxLayout verticalLayout_12 parent=horizontalLayout_5 at=horizontalLayout_5 2 spacing=6 margins=0,0,0,5"),
        QStringLiteral("QSpacerItem at=verticalLayout_12 0 hint=20x40 Minimum/Expanding"),
        QStringLiteral("QLabel label_T_GAIN parent=frame_EQ at=verticalLayout_12 1 minimumSize=55x20 maximumSize=55x20 text=\"增益(dB)：\""),
        QStringLiteral("QLabel label_T_FREQ parent=frame_EQ at=verticalLayout_12 2 minimumSize=55x20 maximumSize=55x20 text=\"频率(Hz)：\""),
        QStringLiteral("QLabel label_T_Q parent=frame_EQ at=verticalLayout_12 3 minimumSize=55x20 maximumSize=55x20 text=\"Q值：\"")
    };
    // Here b runs from 0 to 14 as an index, while bands are numbered from 1, so b = 14 gives band
    // 15. outputBandNumbers needs at least fifteen entries.
    for (int b = 0; b < 15; ++b)
        lines += formchecks::outputBandLines(b + 1, formchecks::outputBandNumbers[b].frame,
                                             formchecks::outputBandNumbers[b].layout,
                                             formchecks::outputBandNumbers[b].label);
    return lines;
}

ShownRow outputShown(const QString &page, const char *tag, int width, bool scrolls)
{
    // The height asked for is 900, yet 380 is expected: the group page's root line, for one, has
    // 380 as its maximum height.
    ShownRow shown{QLatin1String(tag), QSize(width, 900), {}, {}};
    // The last row expects 80 because label_T_EQ's minimum width of 80 outweighs its maximum of
    // 40.
    shown.expected = {
        {page, "height", "380"},
        {"frame", "height", "36"},
        {"scrollArea", "height", "295"},
        {"label_title", "size", "150x30"},
        {"scrollArea", "scrolls", scrolls ? "true" : "false"},
        {"label_T_EQ", "width", "80"},
    };
    return shown;
}

} // namespace forms

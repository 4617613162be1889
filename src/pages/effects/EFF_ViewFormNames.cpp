/*
 * Describes the effect page's form as data: which members make up each equaliser band, return
 * level and parameter row, with their texts, ranges and style keys. Entries are pointers to
 * members, so the tables hold no widgets and work with any form object they are applied to.
 * styleSheet turns a style key into the sheet text. levelRow and paramRow find a row by id and
 * return a valid row even for an unknown id, so callers have to check ids themselves where that
 * matters.
 */
#include "pages/effects/EFF_ViewFormNames.h"

#include <QtGlobal>

namespace EffViewForm {

#define M EFFVIEW_MEMBER
// QT_TRANSLATE_NOOP only marks the text for extraction and leaves it as it is. The translation has
// to be looked up when the text is shown, under the same EFF_View context.
#define TR(text) QT_TRANSLATE_NOOP("EFF_View", text)

namespace {
// Kept apart because three sheets below use it, two of them with rules appended. As a
// namespace-level QString it is filled during program start, so the fader sheets must not be
// requested from the initialiser of a static object in another source file.
const QString horizontalFader = QStringLiteral(
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n"
    "        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
    "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);\n }\n");

// Only Panel and BandFrame use frameName; the other sheets ignore it.
QString sheetText(Sheet sheet, const QString &frameName)
{
    switch (sheet) {
    // None and Empty give the same empty text here. If a caller treats "no sheet" and "an empty
    // sheet" differently, it has to look at the key, not at the result.
    case Sheet::None:
    case Sheet::Empty:
        return QString();
    case Sheet::Title:
        return QStringLiteral("QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}");
    case Sheet::Heading:
        return QStringLiteral("QLabel{\n\tborder:0px;\n}");
    case Sheet::Rule:
        return QStringLiteral("color: rgb(0, 0, 0);");
    // The fourth number is the alpha value; at 0 the background is fully transparent, whatever the
    // other three say.
    case Sheet::ClearLabel:
        return QStringLiteral("background-color: rgb(211, 211, 211,0);");
    // A bare QLabel rule reaches all labels below the widget it is set on, so one sheet greys a
    // whole section. A label with its own colour rule keeps that colour.
    case Sheet::ScrollArea:
        return QStringLiteral("QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n");
    // The object name is written into the selector, so renaming the content widget would silently
    // switch these rules off.
    case Sheet::ScrollContent:
        return QStringLiteral("QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n"
                              "\tborder:1px rgb(0, 0, 0);\n}");
    // The id limits the rule to one frame: frame_EQ as name gives "QFrame#frame_EQ{...". A plain
    // QFrame rule would also draw the border round the labels inside, since QLabel derives from
    // QFrame. The name must not be empty, because "QFrame#" alone is not a valid selector.
    case Sheet::Panel:
        return QStringLiteral("QFrame#") + frameName
            + QStringLiteral("{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                             "\tborder:1px solid rgb(100,100,100);\n}");
    case Sheet::BandFrame:
        return QStringLiteral("QFrame#") + frameName
            + QStringLiteral("\n{\n\tborder:1px solid rgb(180,180,180);\n\tborder-radius:4px;\n}");
    // The menu-indicator rule removes the small arrow Qt draws on a button that has a menu.
    case Sheet::SaveButton:
        return QStringLiteral(
            "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n"
            "\tcolor: rgb(150,150, 150);\n\tbackground-color: rgb(0, 47, 83);\n}\n\n"
            "QToolButton::menu-indicator{image:None;}\n\nQToolButton:hover\n{\n"
            "\tbackground-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n"
            "\tbackground-color: rgb(0, 56, 100);\n}");
    case Sheet::Switch:
        return QStringLiteral(
            "QToolButton\n{\n    border-radius: 6px;\n\tborder: 1px solid gray;\n"
            "\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n"
            "\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
            "\tbackground-color: rgb(230, 230, 230,0);\n}");
    // Differs from Switch in the corner radius alone, 3px instead of 6px, so a change of the green
    // usually belongs in both.
    case Sheet::PeakButton:
        return QStringLiteral(
            "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n"
            "\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n"
            "\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
            "\tbackground-color: rgb(230, 230, 230,0);\n}");
    // Grey where the peak button is green, so with both sheets applied the peak button is the one
    // that looks lit.
    case Sheet::ShelfButton:
        return QStringLiteral(
            "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n"
            "\tcolor:rgb(180,180,180);\n\tbackground-color: rgb(222, 222, 222);\n}\n\n"
            "QToolButton:hover\n{\n\tbackground-color: rgb(230, 230, 230);\n}\n\n\n\n"
            "QToolButton:pressed\n{\n\tbackground-color: rgb(230, 230, 230,0);\n}\n");
    // The horizontal fader's layout turned upright: the groove leaves 15px at top and bottom, half
    // the length of the 30px handle, which hangs over each end by that much.
    case Sheet::VerticalFader:
        return QStringLiteral(
            "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
            "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n"
            "    height:30px;\n    width:10px;\n\tmargin: -15 -7px;\n"
            "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png);\n }");
    case Sheet::HorizontalFader:
        return horizontalFader;
    // The appended rule matches disabled sliders only. Its alpha of 0 makes the handle's
    // background transparent, not grey, and the image from the base rule still applies.
    case Sheet::GreyHandle:
        return horizontalFader
            + QStringLiteral("\nQSlider::handle:!enabled:horizontal{\n"
                             "background-color: rgb(150, 150, 150,0);\n}\n");
    // Also for the disabled state, but with an opaque dark handle background and a second rule
    // that repeats the black groove.
    case Sheet::DarkHandle:
        return horizontalFader
            + QStringLiteral("\nQSlider::handle:!enabled:horizontal{\nbackground: rgb(70,70,70);\n}\n\n"
                             "QSlider::groove:!enabled:horizontal {\n            background: rgb(0,0,0);\n\n}");
    // Written out in full instead of using horizontalFader. For the disabled state it repeats the
    // handle's size and margins and sets no background, which is where it departs from GreyHandle.
    case Sheet::Sub1:
        return QStringLiteral(
            "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"
            "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n"
            "        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
            "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);\n\n }\n\n"
            "QSlider::handle:!enabled:horizontal{\n        height:10px;\n        width:30px;\n"
            "\t\tmargin: -7 -15px;\n}\n");
    }
    // Reached only by a value outside the listed cases. As the switch has no default, compilers
    // can warn when a new key is added without a case.
    return QString();
}
} // namespace

QString styleSheet(Sheet sheet, int extraBreaks, const QString &frameName)
{
    // The line breaks are white space to the style sheet parser and change nothing on screen, only
    // the text itself. An empty sheet with one extra break therefore yields a single newline, not
    // an empty string. The count should not be negative.
    return sheetText(sheet, frameName) + QString(extraBreaks, QLatin1Char('\n'));
}

// Fields: frame, frame layout, column, number label and text, top spacer,
// peak row, shelf row, gain edit, frequency edit, Q box (empty sheet),
// gain fader with its extra line breaks.
const Band bands[4] = {
    {M(frame_EQ1), M(horizontalLayout_17), M(verticalLayout_7), M(label_18), TR("1"),
     &Ui_EFF_View::spacer_band1,
     {M(horizontalLayout_7), &Ui_EFF_View::spacer_pass1Left, M(toolButton_pass1),
      &Ui_EFF_View::spacer_pass1Right, TR("P"), Sheet::PeakButton},
     {M(horizontalLayout_4), &Ui_EFF_View::spacer_ls1Left, M(toolButton_ls1),
      &Ui_EFF_View::spacer_ls1Right, TR("LS"), Sheet::ShelfButton},
     M(lineEdit_EQ_DB1), M(lineEdit_EQ_Freq1), M(doubleSpinBox_Q1), true, M(horizontalSlider_DB1), 0},
    {M(frame_EQ2), M(horizontalLayout_5), M(verticalLayout_8), M(label_19), TR("2"),
     &Ui_EFF_View::spacer_band2, {}, {},
     M(lineEdit_EQ_DB2), M(lineEdit_EQ_Freq2), M(doubleSpinBox_Q2), false, M(horizontalSlider_DB2), 0},
    {M(frame_EQ3), M(horizontalLayout_6), M(verticalLayout_9), M(label_20), TR("3"),
     &Ui_EFF_View::spacer_band3, {}, {},
     M(lineEdit_EQ_DB3), M(lineEdit_EQ_Freq3), M(doubleSpinBox_Q3), false, M(horizontalSlider_DB3), 0},
    {M(frame_EQ5), M(horizontalLayout_34), M(verticalLayout_13), M(label_26), TR("4"),
     &Ui_EFF_View::spacer_band4,
     {M(horizontalLayout_35), &Ui_EFF_View::spacer_pass5Left, M(toolButton_pass5),
      &Ui_EFF_View::spacer_pass5Right, TR("P"), Sheet::PeakButton},
     {M(horizontalLayout_36), &Ui_EFF_View::spacer_ls5Left, M(toolButton_ls5),
      &Ui_EFF_View::spacer_ls5Right, TR("HS"), Sheet::ShelfButton},
     M(lineEdit_EQ_DB4), M(lineEdit_EQ_Freq4), M(doubleSpinBox_Q4), false, M(horizontalSlider_DB4), 1},
};

// Fields: group layout and spacing, leading spacer, row layout, caption and
// its text, value label, slider, fixed slider size, slider sheet and breaks.
// The designer spells groups 1-4 "编助".
const LevelRow levelRows[9] = {
    {M(verticalLayout_6), 0, &Ui_EFF_View::spacer_main, M(horizontalLayout_39), M(label_T_MAIN),
     TR("主通道："), M(label_MAIN_VOL_SEND), M(horizontalSlider_MAIN_VOL_SEND), false,
     Sheet::HorizontalFader, 1},
    {M(verticalLayout_45), 1, nullptr, M(horizontalLayout_46), M(label_T_SUB1), TR("编助1："),
     M(label_SUB1_VOL), M(horizontalSlider_SUB1_VOL_SEND), true, Sheet::Sub1, 0},
    {M(verticalLayout_5), 0, nullptr, M(horizontalLayout_61), M(label_T_SUB2), TR("编助2："),
     M(label_SUB2_VOL), M(horizontalSlider_SUB2_VOL_SEND), false, Sheet::GreyHandle, 0},
    {M(verticalLayout_4), 0, nullptr, M(horizontalLayout_62), M(label_T_SUB3), TR("编助3："),
     M(label_SUB3_VOL), M(horizontalSlider_SUB3_VOL_SEND), false, Sheet::GreyHandle, 0},
    {M(verticalLayout_79), 1, nullptr, M(horizontalLayout_78), M(label_T_SUB4), TR("编助4："),
     M(label_SUB4_VOL), M(horizontalSlider_SUB4_VOL_SEND), false, Sheet::GreyHandle, 0},
    {M(verticalLayout_39), 0, &Ui_EFF_View::spacer_sub5, M(horizontalLayout_41), M(label_T_SUB5),
     TR("编组5："), M(label_SUB5_VOL), M(horizontalSlider_SUB5_VOL_SEND), true, Sheet::GreyHandle, 0},
    {M(verticalLayout_3), 0, nullptr, M(horizontalLayout_42), M(label_T_SUB6), TR("编组6："),
     M(label_SUB6_VOL), M(horizontalSlider_SUB6_VOL_SEND), false, Sheet::GreyHandle, 0},
    {M(verticalLayout_42), 0, nullptr, M(horizontalLayout_43), M(label_T_SUB7), TR("编组7："),
     M(label_SUB7_VOL), M(horizontalSlider_SUB7_VOL_SEND), false, Sheet::GreyHandle, 0},
    {M(verticalLayout_43), 0, nullptr, M(horizontalLayout_44), M(label_T_SUB8), TR("编组8："),
     M(label_SUB8_VOL), M(horizontalSlider_SUB8_VOL_SEND), false, Sheet::GreyHandle, 0},
};

// Fields: parameter index, group layout, row layout, caption and its text,
// value label, slider, range, single and page step, sheet and breaks, Depth
// row's exchanged label sizes. Creation order: Pre-Delay and Damp on top.
const ParamRow paramRows[8] = {
    {6, M(verticalLayout_86), M(horizontalLayout_85), M(label_Pre_title), TR("Pre-Delay"),
     M(label_Pre_Delay), M(horizontalSlider_Pre_Delay), 0, 100, -1, -1, Sheet::HorizontalFader, 0, false},
    {7, M(verticalLayout_87), M(horizontalLayout_86), M(label_T_SUB4_7), TR("DAMP"),
     M(label_Damp), M(horizontalSlider_Damp), 0, 100, -1, -1, Sheet::HorizontalFader, 0, false},
    {0, M(verticalLayout_80), M(horizontalLayout_79), M(label_T_SUB4_2), TR("Rev-Colour"),
     M(label_Rev_Colour), M(horizontalSlider_Rev_colour), 0, 100, 0, 1, Sheet::GreyHandle, 0, false},
    {1, M(verticalLayout_82), M(horizontalLayout_81), M(label_T_SUB4_4), TR("Rev-Decay"),
     M(label_Rev_Decay), M(horizontalSlider_Rev_Decay), 3, 75, 1, 1, Sheet::DarkHandle, 0, false},
    {2, M(verticalLayout_81), M(horizontalLayout_80), M(label_T_SUB4_3), TR("Echo-Delay"),
     M(label_Echo_Delay), M(horizontalSlider_Echo_Delay), 16, 136, 1, 1, Sheet::GreyHandle, 0, false},
    {3, M(verticalLayout_83), M(horizontalLayout_82), M(label_T_SUB4_5), TR("Echo-Repeat"),
     M(label_Echo_Repeat), M(horizontalSlider_Echo_Repeat), 0, 100, -1, -1, Sheet::GreyHandle, 2, false},
    {4, M(verticalLayout_84), M(horizontalLayout_83), M(label_T_SUB4_6), TR("Frequence"),
     M(label_Frequence), M(horizontalSlider_Frequence), 1, 40, -1, -1, Sheet::GreyHandle, 0, false},
    {5, M(verticalLayout_85), M(horizontalLayout_84), M(label_Rev_Colour_6), TR("Depth"),
     M(label_Depth), M(horizontalSlider_Depth), 0, 127, 1, -1, Sheet::GreyHandle, 0, true},
};

// Each grid points at the first of two neighbouring rows in paramRows. Going by the row order
// above, the grids hold parameters 6 and 7, then 0 and 1, 2 and 3, and 4 and 5. Reordering
// paramRows would therefore move sliders to another grid.
const ParamGrid paramGrids[4] = {
    {M(gridLayout_11), &paramRows[0]},
    {M(gridLayout_3), &paramRows[2]},
    {M(gridLayout_4), &paramRows[4]},
    {M(gridLayout_10), &paramRows[6]},
};

const LevelRow &levelRow(int id)
{
    // Clamping keeps the access inside the nine rows: -1 gives MAIN and 12 gives SUB8. A wrong id
    // thus looks like a valid one, which is why allSliderSlot_Vol checks the range before it acts.
    // The direct index works because the table is in id order; the limit of 8 has to follow its
    // size.
    return levelRows[qBound(0, id, 8)];
}

const ParamRow &paramRow(int n)
{
    // Searched by the stored index because the table is in creation order: parameter 0,
    // Rev-Colour, is the third row. Using n as a position would return Pre-Delay instead.
    for (const ParamRow &row : paramRows) {
        if (row.n == n)
            return row;
    }
    // An index outside 0-7 gets the first row, which is parameter 6 and not parameter 0. The
    // reference is always valid, but the caller cannot tell from it that the index was unknown
    // unless it compares the row's n.
    return paramRows[0];
}

} // namespace EffViewForm

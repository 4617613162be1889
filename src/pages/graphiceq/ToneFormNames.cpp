/*
 * Supplies the data from which the equaliser dialog is built in loops: which form members make up
 * each button column and band, and the style sheets they get. A row's position is its column on
 * screen, so reordering rows moves widgets. The sheet functions build their text anew on each call
 * and keep no state.
 */
#include "pages/graphiceq/ToneFormNames.h"

namespace ToneForm {

// M(label_EQ1) yields the pointer to that form member and the string "label_EQ1", so the object
// name cannot drift from the member name.
#define M TONE_MEMBER

// Row k holds buttons k + 1 and k + 7: row 0 is input button 1 above 7, row 5 is 6 above 12. The
// last row has no right margin, as no column follows it.
const ButtonColumn buttonColumns[ButtonColumnCount] = {
    {M(gridLayout), M(toolButton_Ch1), M(toolButton_Ch7), true},
    {M(gridLayout_2), M(toolButton_Ch2), M(toolButton_Ch8), true},
    {M(gridLayout_3), M(toolButton_Ch3), M(toolButton_Ch9), true},
    {M(gridLayout_13), M(toolButton_Ch4), M(toolButton_Ch10), true},
    {M(gridLayout_14), M(toolButton_Ch5), M(toolButton_Ch11), true},
    {M(gridLayout_15), M(toolButton_Ch6), M(toolButton_Ch12), false},
};

// Only marks the text for the translation tools and leaves the literal unchanged; the lookup in
// the Tone context has to happen where the text is shown.
#define TR(text) QT_TRANSLATE_NOOP("Tone", text)

// Row k describes the band that Tone addresses as k: row 0 holds label_EQ1 and
// horizontalSlider_EQ1, the first entries of Tone's own lists. Both orders have to change
// together, or a fader would show one frequency and edit another.
const Band bands[BandCount] = {
    {M(frame_EQ1), M(gridLayout_18), M(gridLayout_4), M(label_EQ1), M(horizontalSlider_EQ1), M(label_2), TR("63Hz")},
    {M(frame_EQ2), M(gridLayout_25), M(gridLayout_7), M(label_EQ2), M(horizontalSlider_EQ2), M(label_5), TR("125Hz")},
    {M(frame_EQ3), M(gridLayout_26), M(gridLayout_8), M(label_EQ3), M(horizontalSlider_EQ3), M(label_6), TR("250Hz")},
    {M(frame_EQ4), M(gridLayout_27), M(gridLayout_9), M(label_EQ4), M(horizontalSlider_EQ4), M(label_7), TR("500Hz")},
    {M(frame_EQ5), M(gridLayout_28), M(gridLayout_10), M(label_EQ5), M(horizontalSlider_EQ5), M(label_8), TR("1KHz")},
    {M(frame_EQ6), M(gridLayout_29), M(gridLayout_11), M(label_EQ6), M(horizontalSlider_EQ6), M(label_9), TR("2KHz")},
    {M(frame_EQ7), M(gridLayout_30), M(gridLayout_12), M(label_EQ7), M(horizontalSlider_EQ7), M(label_16), TR("4KHz")},
    {M(frame_EQ8), M(gridLayout_31), M(gridLayout_32), M(label_EQ8), M(horizontalSlider_EQ8), M(label_17), TR("8KHz")},
    {M(frame_EQ9), M(gridLayout_33), M(gridLayout_34), M(label_EQ9), M(horizontalSlider_EQ9), M(label_18), TR("16KHz")},
};

// The rule is tied to the object name because a plain QFrame rule would also reach child frames
// and labels, QLabel being a QFrame. For frame_3 and radius 1 the sheet starts with QFrame#frame_3
// and sets 1px; a widget with another object name would stay unstyled.
QString frameSheet(const QString &frameName, int radius)
{
    return QStringLiteral("QFrame#") + frameName + QStringLiteral("{\n\tborder-radius:")
        + QString::number(radius)
        + QStringLiteral("px;\n    background-color: rgb(60, 60,60);\n"
                         "\tborder:1px solid rgb(100,100,100);\n}");
}

QString insertCaptionSheet()
{
    return QStringLiteral("color:rgb(220,220,220);");
}

// Gives the buttons their look only until Tone's constructor sets its own style for free channels.
QString channelButtonSheet()
{
    return QStringLiteral(
        "QToolButton\n{\n    border-radius: 6px;\n\tborder: 1px solid gray;\n"
        "\tbackground-color: rgb(120, 239, 118);\n}\n\n"
        "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\n"
        "QToolButton:pressed\n{\n\tbackground-color: rgb(230, 230, 230,0);\n}");
}

// The corner radius of the drop-down part follows that of the box, so change them together.
QString selectorSheet()
{
    return QStringLiteral(
        "QComboBox {\n    border-radius:4px;\n    padding: 1px 2px 1px 2px;  \n"
        "\tcolor: rgb(150,150, 150);\n\tborder: 1px solid rgb(50,50,50);\n}\n\n"
        "  QComboBox:!editable {\n       background-color: rgb(0, 47, 83);\n  }\n\n"
        "  QComboBox:!editable:hover {\n      background-color: rgb(0, 56, 100);\n  }\n\n"
        "  /* QComboBox gets the \"on\" state when the popup is open */\n"
        "  QComboBox:!editable:on {\n      background-color: rgb(0, 47, 83);\n  }\n\n"
        "  QComboBox:on { /* shift the text when the popup opens */\n"
        "      padding-top: 3px;\n      padding-left: 4px;\n  }\n"
        "QComboBox::down-arrow:on { /* shift the arrow when popup is open */\n"
        "      top: 1px;\n      left: 1px;\n  }\n\n"
        "QComboBox::drop-down {\n    subcontrol-origin: padding;\n"
        "    subcontrol-position: top right;\n    width: 20px;\n \n"
        "    border-top-right-radius: 3px; /* same radius as the QComboBox */\n"
        "    border-bottom-right-radius: 3px;\n}\n \n"
        "QComboBox::down-arrow {\n"
        "\tborder-image: url(:/new/prefix1/image/arrow_sans_down_black.png);\n}\n\n"
        "QComboBox QAbstractItemView {\n      border: 2px solid darkgray;\n"
        "      selection-background-color: lightgray;\n\t  border-radius:3px;\n  }\n");
}

// Has no selector, so the declarations apply to the label the sheet is set on.
QString valueLabelSheet()
{
    return QStringLiteral("    border: 1px solid gray;\n    border-radius: 2px;\n"
                          "\tcolor: rgb(220,220,220);\t");
}

// The negative side margin lets the handle reach 7 pixels past the 4-pixel groove on either side;
// without it the handle would be held to the groove's width.
QString faderSheet()
{
    return QStringLiteral(
        "QSlider::groove:vertical {\n            width: 4px;\n"
        "            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\n"
        "QSlider::handle:vertical\n{\n    height:30px;\n    width:10px;\n\tmargin: -15 -7px;\n"
        "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png);\n }");
}

QString captionSheet()
{
    return QStringLiteral("color: rgb(220,220,220);\t");
}

} // namespace ToneForm

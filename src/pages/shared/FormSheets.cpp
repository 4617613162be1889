/*
 * Turns a Sheet value, plus a frame name for some values, into the style sheet text for a widget.
 * A single switch picks the text; fixed sheets come straight from literals, while the panel, band
 * frame and return button sheets are assembled from pieces. Nothing here touches a widget: the
 * caller gets a QString and sets it. The only shared state is one constant string of slider rules,
 * built during static initialisation, so other static initialisers must not rely on these
 * functions.
 */
#include "pages/shared/FormSheets.h"

namespace formsheet {

namespace {
// The groove is inset by 15px at both ends and the handle has a matching -15px side margin, half
// its 30px width, so the handle can overhang the groove's ends without leaving the widget. Change
// these three numbers together. The text serves both HorizontalSlider and PanelWithSliders.
const QString horizontalSliderRules = QStringLiteral(
    "QSlider::groove:horizontal { height: 4px; background: rgb(0,0,0); border-radius:2px; "
    "margin: 0 15px; } QSlider::handle:horizontal { height:10px; width:30px; margin: -7 -15px; "
    "border-image: url(:/new/prefix1/image/RUVAD_Fader_H.png); }");

// Qt applies a widget's sheet to its descendants too, so the #name selector is what keeps the
// border and fill off nested frames. frameName must equal the frame's objectName: "frame_EQ" gives
// "QFrame#frame_EQ{ ...". An empty name leaves a selector without an id, which matches no frame.
QString panelSheet(const QString &frameName)
{
    return QStringLiteral("QFrame#") + frameName
        + QStringLiteral("{ border-radius:6px; background-color: rgb(60, 60,60); "
                         "border:1px solid rgb(100,100,100); }");
}

// The switch and P button sheets of the return form differ in the radius.
QString returnButton(const QString &radius)
{
    // The radius is inserted as it stands and must bring its unit, so "6px" becomes
    // "border-radius: 6px;". In the pressed rule the fourth colour value is the alpha; 0 lets the
    // parent's background show through.
    return QStringLiteral("QToolButton\n{\n    border-radius: ") + radius
        + QStringLiteral(";\n\tborder: 1px solid gray;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n"
                         "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\n"
                         "QToolButton:pressed\n{\n\tbackground-color: rgb(230, 230, 230,0);\n}");
}
} // namespace

// Only the panel and band frame cases read frameName, and for those the empty default is not
// usable. For every other value the argument is ignored.
QString styleSheet(Sheet sheet, const QString &frameName)
{
    // There is no default label, so a compiler can warn when an enumerator is added without its
    // case.
    switch (sheet) {
    // Both values give the same null string, so a caller that must tell "leave unset" from "set to
    // empty" has to test for None before calling.
    case Sheet::None:
    case Sheet::Empty:
        return QString();
    // Without a selector the declaration applies to the widget itself and whatever lies below it.
    case Sheet::Line:
        return QStringLiteral("color: rgb(0, 0, 0);");
    case Sheet::Title:
        return QStringLiteral("QLabel{ border:0px; color: rgb(255, 255, 255); }");
    case Sheet::CopyButton:
        return QStringLiteral(
            "QToolButton { border: 1px solid rgb(50,50,50); border-radius:4px; "
            "color: rgb(150,150, 150); background-color: rgb(0, 47, 83); } "
            "QToolButton::menu-indicator{image:None;} "
            "QToolButton:hover { background-color: rgb(0, 56, 100); } "
            "QToolButton:pressed { background-color: rgb(0, 56, 100); }");
    // Same colours as GreenButton, with a 6px radius instead of 3px; a colour change has to be
    // made in both, and in returnButton for the return form.
    case Sheet::SwitchButton:
        return QStringLiteral(
            "QToolButton { border-radius: 6px; border: 1px solid gray; "
            "background-color: rgb(120, 239, 118); } "
            "QToolButton:hover { background-color: rgb(125, 248, 123); } "
            "QToolButton:pressed { background-color: rgb(230, 230, 230,0); }");
    case Sheet::RoutingBar:
        return QStringLiteral(
            "QFrame{ background-color: rgb(50,50,50); border:0px; border-radius:3px; }");
    // Set on the scroll area, this reaches the labels inside it and greys those that have no
    // colour rule of their own.
    case Sheet::ScrollArea:
        return QStringLiteral("QLabel { color:rgb(150,150,150); }");
    // The object name is fixed in the text, so the content widget must be called
    // scrollAreaWidgetContents or the black background is lost.
    case Sheet::ScrollContent:
        return QStringLiteral("QWidget#scrollAreaWidgetContents { background-color: rgb(0, 0, 0); "
                              "border:1px rgb(0, 0, 0); }");
    case Sheet::Panel:
        return panelSheet(frameName);
    // The slider rules use type selectors, so sliders inside the frame pick them up without a
    // sheet of their own.
    case Sheet::PanelWithSliders:
        return panelSheet(frameName) + QLatin1Char(' ') + horizontalSliderRules;
    case Sheet::ValueLabel:
        return QStringLiteral("background-color: rgb(211, 211, 211,0);");
    case Sheet::HorizontalSlider:
        return horizontalSliderRules;
    case Sheet::PanLabel:
        return QStringLiteral(
            "QLabel{ border:0px; border-radius:0px; background-color: rgb(211, 211, 211,0); }");
    case Sheet::PlainPanLabel:
        return QStringLiteral("QLabel{ border:0px; border-radius:0px; }");
    case Sheet::GreyPanLabel:
        return QStringLiteral("QLabel{ border:0px; border-radius:0px; color: rgb(150,150,150); "
                              "background-color: rgb(211, 211, 211,0); }");
    // The groove itself is transparent; the visible track is the add-page and sub-page pieces on
    // either side of the handle. Their 11px and 12px margins hold the track back around the 15px
    // wide handle.
    case Sheet::PanSlider:
        return QStringLiteral(
            "QSlider::groove:horizontal { height:5px; background-color: rgb(255, 255, 255,0); } "
            "QSlider::handle:horizontal { height:13px; width:15px; margin:-5px 0px; "
            "border-image: url(:/new/prefix1/image/button2.png); } "
            "QSlider::add-page:horizontal { margin-left:11px; background-color: rgb(100, 100,100); "
            "border-radius:2px; } "
            "QSlider::sub-page:horizontal { margin-right:12px; background-color: rgb(100, 100,100); "
            "border-radius:2px; }");
    case Sheet::BandFrame:
        return QStringLiteral("QFrame#") + frameName
            + QStringLiteral(" { border:1px solid rgb(180,180,180); border-radius:4px; }");
    case Sheet::GreenButton:
        return QStringLiteral(
            "QToolButton { border-radius: 3px; border: 1px solid gray; "
            "background-color: rgb(120, 239, 118); } "
            "QToolButton:hover { background-color: rgb(125, 248, 123); } "
            "QToolButton:pressed { background-color: rgb(230, 230, 230,0); }");
    case Sheet::GreyButton:
        return QStringLiteral(
            "QToolButton { border-radius: 3px; border: 1px solid gray; color:rgb(180,180,180); "
            "background-color: rgb(222, 222, 222); } "
            "QToolButton:hover { background-color: rgb(230, 230, 230); } "
            "QToolButton:pressed { background-color: rgb(230, 230, 230,0); }");
    // The vertical counterpart of the horizontal rules: 15px of groove margin at top and bottom
    // equals half the 30px handle height.
    case Sheet::BandSlider:
        return QStringLiteral(
            "QSlider::groove:vertical { width: 4px; background: rgb(0,0,0); border-radius:2px; "
            "margin: 15 0px; } QSlider::handle:vertical { height:30px; width:10px; "
            "margin: -15 -7px; border-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png); }");
    case Sheet::Heading:
        return QStringLiteral("QLabel{ border:0px; }");
    case Sheet::ReturnTitle:
        return QStringLiteral("QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}");
    case Sheet::ReturnSwitch:
        return returnButton(QStringLiteral("6px"));
    case Sheet::ReturnPButton:
        return returnButton(QStringLiteral("3px"));
    // Same values as GreyButton but different whitespace, so the two texts look alike on screen
    // yet compare unequal.
    case Sheet::ReturnShelfButton:
        return QStringLiteral(
            "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n\tcolor:rgb(180,180,180);\n"
            "\tbackground-color: rgb(222, 222, 222);\n}\n\nQToolButton:hover\n{\n"
            "\tbackground-color: rgb(230, 230, 230);\n}\n\n\n\nQToolButton:pressed\n{\n"
            "\tbackground-color: rgb(230, 230, 230,0);\n}\n");
    case Sheet::ReturnRoutingStrip:
        return QStringLiteral(
            "QFrame{\n\tbackground-color: rgb(50,50,50);\n\tborder:0px;\n\tborder-radius:3px;\n}");
    case Sheet::ReturnScrollArea:
        return QStringLiteral("QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n");
    case Sheet::ReturnScrollContent:
        return QStringLiteral("QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n"
                              "\tborder:1px rgb(0, 0, 0);\n}");
    // Carries no slider rules, unlike PanelWithSliders.
    case Sheet::ReturnPanel:
        return QStringLiteral("QFrame#") + frameName
            + QStringLiteral("{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
                             "\tborder:1px solid rgb(100,100,100);\n}");
    case Sheet::ReturnBandFrame:
        return QStringLiteral("QFrame#") + frameName
            + QStringLiteral("\n{\n\tborder:1px solid rgb(180,180,180);\n\tborder-radius:4px;\n}");
    // Repeats the values of horizontalSliderRules as separate text, so a change there does not
    // reach this sheet. ReturnVerticalFader stands in the same relation to BandSlider.
    case Sheet::ReturnHorizontalFader:
        return QStringLiteral(
            "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n"
            "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n"
            "        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"
            "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);\n }\n\n\n");
    case Sheet::ReturnVerticalFader:
        return QStringLiteral(
            "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
            "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n"
            "    height:30px;\n    width:10px;\n\tmargin: -15 -7px;\n"
            "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png);\n }");
    }
    // Reached only by a value outside the enumerators, such as a cast integer, since every case
    // above returns.
    return QString();
}


} // namespace formsheet

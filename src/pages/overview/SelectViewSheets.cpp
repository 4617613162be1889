/*
 * Holds the Qt style sheets that the form builder gives its widgets as their starting look. A
 * sheet also reaches the descendants of its widget, so a rule on a container shows on a child
 * until the child's own sheet sets the same property; several sheets below exist to undo such a
 * rule. A const at namespace scope stays local to its file unless an extern declaration comes
 * first, so the include matters. The strings are built at program start, so a page must not be
 * built by another file's static initialisation.
 */
#include "pages/overview/SelectViewFormNames.h"

// The overview form's style sheets, exactly as the form sets them (blanks,
// tabs and the full-width comma of the title sheet included).
namespace SelectViewForm {

// The selector asks for the object name SelectView, so the background stays on the page itself and
// is lost if the page carries another name.
const QString overviewBackgroundSheet = QStringLiteral(
    "QWidget#SelectView\n{\n\tbackground-color: rgb(60, 60, 60);\n}");
// The QLabel rule turns the text in the strips white; labels that set their own colour, such as
// the red ones, keep it. The 20px minimum keeps the handle wide enough to grab when the row is
// much longer than the view. A fourth colour value of 0 is full transparency.
const QString stripScrollAreaSheet = QStringLiteral(
    "QScrollArea\n{\n\tbackground-color: rgb(60, 60, 60,0);\n\tborder:0px;\n}\n\n"
    "QLabel\n{\n\tcolor: rgb(255, 255, 255);\n}\n\nQScrollBar:horizontal {\n"
    "     border: 0px;\n\t background-color: rgb(255, 255, 255,0);\n"
    "     height: 10px;\n     margin: 0px 0px 0 0px;\n }\n"
    " QScrollBar::handle:horizontal {\n     background: rgb(0, 0, 0,80);\n"
    "\t border-radius:5px;\n     min-width: 20px;\n }\n"
    " QScrollBar::add-line:horizontal {\n     border: 0px;\n"
    "     background-color: rgb(255, 255, 255,0);\n     width: 10px;\n"
    "     subcontrol-position: right;\n     subcontrol-origin: margin;\n }\n\n"
    " QScrollBar::sub-line:horizontal {\n     border:0px;\n"
    "     background-color: rgb(255, 255, 255,0);\n     width: 20px;\n"
    "     subcontrol-position: left;\n     subcontrol-origin: margin;\n }\n\n"
    " QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {\n"
    "     border: 0px;\n     width: 3px;\n     height: 3px;\n     \n }\n\n"
    " QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {\n"
    "     background: none;\n }");
// Bound to one object name: under a plain QWidget selector the transparent background would pass
// down to the widgets inside too.
const QString stripRowSheet = QStringLiteral(
    "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(60, 60, 60,0);\n}");
// QLabel derives from QFrame, so this grey and this border also reach the labels of a strip unless
// their own sheets override them.
const QString stripFrameSheet = QStringLiteral(
    "QFrame{\n\tbackground-color: rgb(60, 60,60);\n"
    "\tborder:1px solid rgb(100,100,100);\n\tborder-radius:6px;\n}\n\n");
const QString stripTitleSheet = QStringLiteral(
    "QLabel{\n\tbackground-color: rgb(255, 255, 255，0);\n\tborder:0px;\n} ");
// A pressed button is usually hovered as well and both rules weigh the same, so the later one
// wins. Here they give one blue, but in the lit sheets below pressed must stay last to show.
const QString enterButtonSheet = QStringLiteral(
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n"
    "\tcolor: rgb(150,150, 150);\n\tbackground-color: rgb(0, 47, 83);\n}\n\n"
    "QToolButton:hover\n{\n\tbackground-color: rgb(0, 56, 100);\n}\n\n"
    "QToolButton:pressed\n{\n\tbackground-color: rgb(0, 56, 100);\n}");
// While held, the button turns transparent (alpha 0), which tells a press from the brighter red of
// hovering.
const QString muteButtonLitSheet = QStringLiteral(
    "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n"
    "\tcolor: rgb(0, 0,0);\n\t\n\tbackground-color: rgb(229, 74, 74);\n}\n\n"
    "QToolButton:hover\n{\n\tbackground-color: rgb(255, 79, 79);\n}\n\n"
    "QToolButton:pressed\n{\n\tbackground-color: rgb(221, 242, 255,0);\n}");
const QString pflButtonLitSheet = QStringLiteral(
    "QToolButton\n{\n\tborder: 1px solid gray;\n    border-radius: 3px;\n"
    "\tcolor: rgb(0,0,0);\n\tbackground-color: rgb(223, 223, 89);\t\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(241, 241, 96);\n}\n\n"
    "QToolButton:pressed\n{\n\tbackground-color: rgb(221, 242, 255,0);\n}");
const QString phantomButtonLitSheet = QStringLiteral(
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n"
    "\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n"
    "\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"
    "\tbackground-color: rgb(230, 230, 230,0);\n}");
// The alpha 0 background replaces the grey that the QFrame rule of the strip would give this
// label.
const QString panLabelSheet = QStringLiteral(
    "QLabel{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:2px;\n"
    "\tbackground-color: rgb(206, 206, 206,0);\n}\n");
// The margin of -5px lets the 13px handle stand out above and below the 5px groove. The two page
// rules keep a gap on the side that faces the handle, so the bars do not run under its picture.
const QString panSliderSheet = QStringLiteral(
    "QSlider::groove:horizontal {\n        height:5px;\n\t\t\n"
    "\tbackground-color: rgb(255, 255, 255,0);\n}\n\nQSlider::handle:horizontal\n{\n"
    "        height:13px;\n        width:15px;\n\t\tmargin:-5px 0px;\n"
    "\tborder-image: url(:/new/prefix1/image/button2.png);\n }\n\n"
    " QSlider::add-page:horizontal {\n    margin-left:9px; \n"
    "\tbackground-color: rgb(100, 100,100);\n \tborder-radius:2px;\n }\n\n"
    " QSlider::sub-page:horizontal {\n      margin-right:10px; \n"
    "\t\tbackground-color: rgb(100, 100,100);\n     border-radius:2px;\n } \n");
// The resting grey equals that of the strip frame, so an unlit button sinks into the strip until
// it is hovered.
const QString routeButtonSheet = QStringLiteral(
    "QToolButton\n{\n\tborder-radius: 3px;\n\tcolor: rgb(150,150,150);\n"
    "\tbackground-color: rgb(60, 60,60);\n}\nQToolButton:hover\n{\n\t\n"
    "\tbackground-color: rgb(49, 100, 49);\n}\n\n\nQToolButton:pressed\n{\n"
    "\tbackground-color: rgb(49, 100, 49);\n}");
// Sets no background, so the label takes that of the frame around it: 60 grey in a strip, 40 grey
// on a bus page.
const QString faderLabelSheet = QStringLiteral(
    "QLabel\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:2px;\n}");
// The groove leaves 20 free at both ends and the handle reaches 20 past it, half of its 40px
// height; change the two together or the handle is cut off at the ends of its travel. Sideways the
// handle reaches 11px past the 4px groove.
const QString faderSliderSheet = QStringLiteral(
    "QSlider::groove:vertical {\n            width: 4px;\n"
    "            background: rgb(0,0,0);\n\t\t\tborder-radius:2px;\n"
    "\tmargin: 20 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:40px;\n"
    "    width:10px;\n\tmargin: -20 -11px;\n"
    "\tborder-image: url(:/new/prefix1/image/Fader.png);\n }\n\n"
    "QSlider::handle:vertical:focus\n{\n"
    "\tborder-image: url(:/new/prefix1/image/Fader_hover .png);\n}\n\n"
    "QSlider::handle:vertical:hover\n{\n"
    "\tborder-image: url(:/new/prefix1/image/Fader_hover .png);\n}\n\n");
const QString separatorSheet = QStringLiteral(
    "QLabel{\n\t\n\tbackground-color: rgb(0, 0, 0);\n"
    "\tborder:1px solid rgb(100, 100, 100);\n\tborder-radius:20px;\n}\n\n\n\n");
const QString redLabelSheet = QStringLiteral(
    "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(189, 0, 0);\n"
    "\tbackground-color: rgb(206, 206, 206,0);\n}\n");
// No border and alpha 0 cancel the QFrame rule of the strip, so the filler takes up room without
// being seen.
const QString clearFrameSheet = QStringLiteral(
    "QFrame{\n\tbackground-color: rgb(50,50,50,0);\n\tborder:0px;\n"
    "\tborder-radius:3px;\n}");
// The bus pages lie outside the strips' scroll area, so white label text has to be set again here.
const QString busStackSheet = QStringLiteral(
    "QFrame{\n\tborder:0px;\n}\n\nQLabel\n{\ncolor: rgb(255, 255, 255);\n}\n\n");
const QString busPageFrameSheet = QStringLiteral(
    "QFrame{\n\tbackground-color: rgb(40,40,40);\n\tborder-top:0px;\n"
    "\tborder-left:2px solid rgb(80,80,80);\n}");
const QString busRouteFrameSheet = QStringLiteral(
    "QFrame{\n\tbackground-color: rgb(50,50,50);\n\tborder:0px;\n"
    "\tborder-radius:3px;\n}");
// The border shorthand must come first: border-right then removes one side, while the other order
// would bring it back. With the mirrored sheet for R, the pair reads as one split button.
const QString busRouteLeftSheet = QStringLiteral(
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n"
    "\tborder-right:0px;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\n"
    "QToolButton:pressed\n{\n\tbackground-color: rgb(230, 230, 230,0);\n}");
const QString busRouteRightSheet = QStringLiteral(
    "QToolButton\n{\n    border-radius: 3px;\n\tborder: 1px solid gray;\n"
    "\tborder-left:0px;\n\tbackground-color: rgb(120, 239, 118);\n}\n\n"
    "QToolButton:hover\n{\n\t\n\tbackground-color: rgb(125, 248, 123);\n}\n\n\n"
    "QToolButton:pressed\n{\n\tbackground-color: rgb(230, 230, 230,0);\n}");
const QString selectorScrollAreaSheet = QStringLiteral(
    "QScrollArea\n{\n\tbackground-color: rgb(40,40,40);\n\tborder:0px;\n"
    "\tborder-left:1px solid rgb(80,80,80);\n\n}");
// The QToolButton rule sits on the container, so one text styles the whole selector until a button
// gets a sheet of its own.
const QString selectorContentsSheet = QStringLiteral(
    "QWidget#scrollAreaWidgetContents_2\n{\n    background-color: rgb(40,40,40);\n"
    "\tborder:0px;\n}\n\n\nQToolButton\n{\n\tborder: 0px;\n"
    "\tborder-bottom:1px solid  rgb(80,80,80);\n\tcolor: rgb(150,150, 150);\n"
    "\tbackground-color: rgb(0, 47, 83);\n}\n\nQToolButton:hover\n{\n"
    "\tcolor: rgb(220,220, 220);\n\tborder-bottom:2px solid  rgb(220,220, 220);\n}");
const QString levelFrameSheet = QStringLiteral(
    "QFrame{\n\tbackground-color: rgb(40,40,40);\n\tborder:0px;\n"
    "\tborder-top:1px solid rgb(80,80,80);\n\tborder-left:1px solid rgb(80,80,80);\n}");
// Cancels the borders that the QFrame rule of levelFrameSheet would also draw around each column
// inside it.
const QString levelColumnSheet = QStringLiteral(
    "QFrame\n{\n\tborder:0px;\n}");
// Only the top corners are rounded, and the chunk's 6px radius sits inside the outer 7px one with
// its 1px border. Leaving out the bottom border here, both in the middle bar and the top one in
// the lowest bar makes the three look like one column.
const QString levelTopBarSheet = QStringLiteral(
    "QProgressBar {\n\t\ntext-align: center;\nborder: 1px solid grey;\n"
    "border-top-right-radius: 7px;\nborder-top-left-radius: 7px;\n"
    "border-bottom:0px;\nbackground-color: rgb(255, 0, 0,50);\n}\n"
    "QProgressBar::chunk\n{   \n\tbackground-color: rgb(220, 0, 0);\n"
    "\tborder-top-right-radius: 6px;\n   border-top-left-radius: 6px;\n}");
const QString levelMiddleBarSheet = QStringLiteral(
    "QProgressBar {\ntext-align: center;\nborder: 1px solid grey;\nborder-top:0px;\n"
    "border-bottom:0px;\nborder-radius: 0px;\n"
    "background-color: rgb(255, 255, 0,50);\n}\nQProgressBar::chunk\n{   \n"
    "\tbackground-color: rgb(220, 220, 0);\n}\n");
const QString levelBottomBarSheet = QStringLiteral(
    "QProgressBar {\t\ntext-align: center;\nborder: 1px solid grey;\n"
    "border-radius: 0px;\nborder-top:0px;\nbackground-color: rgb(0, 255, 0 , 50);\n"
    "}\nQProgressBar::chunk\n{   \n\tbackground-color: rgb(0, 220, 0);\n}\n");
const QString emptySheet;

} // namespace SelectViewForm

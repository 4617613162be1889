/*
 * Holds the Qt style sheet texts of the output forms as constant C strings. Rules that several
 * sheets need are written once as macros, pasted in by the joining of adjacent literals, and
 * undefined at the end. The header must stay included: a const pointer at namespace scope is
 * private to its source file unless an extern declaration comes first. The strings need no
 * start-up code, so static initialisers elsewhere can already read them.
 */
#include "pages/output/OutputFormSheets.h"

namespace outputform {

// The handle is 30px wide and its -15px side margin cancels the groove's 15px, so half the handle
// can pass each groove end (30 / 2 = 15). Change these numbers together.
#define K47M_HORIZONTAL_SLIDER_RULES                                                        \
    "QSlider::groove:horizontal {\n            height: 4px;\n            background: rgb(0,0,0);\n" \
    "\t\t\tborder-radius:2px;\nmargin: 0 15px;\n}\n\nQSlider::handle:horizontal\n{\n"          \
    "        height:10px;\n        width:30px;\n\t\tmargin: -7 -15px;\n"                        \
    "\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_H.png);\n }\n"

// radius must be a string literal with its unit, since it is joined to its neighbours: "6px" gives
// "border-radius: 6px;". A pressed button is usually hovered too, and of equally specific rules
// the last wins, so pressed has to follow hover.
#define K47M_SWITCH_RULES(radius)                                                           \
    "QToolButton\n{\n    border-radius: " radius ";\n\tborder: 1px solid gray;\n"            \
    "\tbackground-color: rgb(120, 239, 118);\n}\n\nQToolButton:hover\n{\n\t\n"                \
    "\tbackground-color: rgb(125, 248, 123);\n}\n\n\nQToolButton:pressed\n{\n"                \
    "\tbackground-color: rgb(230, 230, 230,0);\n}"

const char *const lineSheet = "color: rgb(0, 0, 0);";
const char *const titleSheet = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}";
const char *const switchSheet = K47M_SWITCH_RULES("6px");
const char *const smallSwitchSheet = K47M_SWITCH_RULES("3px");
const char *const barLabelSheet =
    "QLabel{\n\tborder:0px;\n\tborder-radius:0px;\n\tcolor:rgb(150,150,150);\n}\n";
// The groove itself is transparent; the visible track is the two page parts, both the same grey.
// Their margins of 11px and 12px on the side facing the handle keep the track from running under
// it.
const char *const panSliderSheet =
    "QSlider::groove:horizontal {\n        height:5px;\n\t\t\n\tbackground-color: rgb(255, 255, 255,0);\n}\n\n"
    "QSlider::handle:horizontal\n{\n        height:13px;\n        width:15px;\n\t\tmargin:-5px 0px;\n"
    "\tborder-image: url(:/new/prefix1/image/button2.png);\n }\n\n QSlider::add-page:horizontal {\n"
    "    margin-left:11px; \n\tbackground-color: rgb(100, 100,100);\n \tborder-radius:2px;\n }\n\n"
    " QSlider::sub-page:horizontal {\n      margin-right:12px; \n\t\tbackground-color: rgb(100, 100,100);\n"
    "     border-radius:2px;\n } \n";
const char *const horizontalSliderSheet = K47M_HORIZONTAL_SLIDER_RULES;
const char *const scrollAreaSheet = "QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n";
// The selector matches by object name, so renaming the widget drops these colours without any
// error; child widgets are not matched.
const char *const scrollContentsSheet =
    "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}";
const char *const eqFrameSheet =
    "QFrame#frame_EQ{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
    "\tborder:1px solid rgb(100,100,100);\n}";
// Only the frame rule is tied to a name. The slider rules after it reach every horizontal QSlider
// inside the frame.
const char *const limiterFrameSheet =
    "QFrame#frame_limiter{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
    "\tborder:1px solid rgb(100,100,100);\n}\n\n" K47M_HORIZONTAL_SLIDER_RULES;
const char *const headingSheet = "QLabel{\n\tborder:0px;\n}";

const char *const groupTitleSheet = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n}";
const char *const copyButtonSheet =
    "QToolButton\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n"
    "\tcolor: rgb(150,150, 150);\n\tbackground-color: rgb(0, 47, 83);\n}\n\n"
    "QToolButton::menu-indicator{image:None;}\n\nQToolButton:hover\n{\n"
    "\tbackground-color: rgb(0, 56, 100);\n}\n\nQToolButton:pressed\n{\n"
    "\tbackground-color: rgb(0, 56, 100);\n}";
const char *const cutSliderSheet = K47M_HORIZONTAL_SLIDER_RULES "\n";
const char *const channelFrameSheet =
    "QFrame#frame_CH{\n\tborder-radius:6px;\n    background-color: rgb(60, 60,60);\n"
    "\tborder:1px solid rgb(100,100,100);\n}\n";
const char *const channelLabelSheet =
    "QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n\tborder-radius:0px;\n}\n";

// QLabel derives from QFrame, so the first rule also matches the labels in the column. The QLabel
// rule must come second to take their border away again.
const char *const bandFrameSheet =
    "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\nQLabel\n{\n\tborder:0px ;\n}";
// The horizontal rules turned by ninety degrees: here height and the vertical margins carry the 30
// and 15 pairing.
const char *const gainSliderSheet =
    "QSlider::groove:vertical {\n            width: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\n\tmargin: 15 0px;\n}\n\nQSlider::handle:vertical\n{\n    height:30px;\n"
    "    width:10px;\n\tmargin: -15 -7px;\n\tborder-image: url(:/new/prefix1/image/RUVAD_Fader_Red.png);\n }";

#undef K47M_HORIZONTAL_SLIDER_RULES
#undef K47M_SWITCH_RULES

}

/*
 * Defines the style texts that show the state of the mute and PFL buttons, the bus titles, the
 * selector buttons and the scroll bars. The switch tables hold the addresses of muteOn and pflOn,
 * so a text can be edited here without touching a row. The extern declarations in the header give
 * these constants external linkage, so the include must stay.
 */
#include "pages/overview/SelectViewStyles.h"

namespace overviewstyle {
const QString muteOn = QStringLiteral(
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);"
    "    background-color: rgb(160, 51, 51);}QToolButton:hover{    background-color: rgb(180, 58, 58);}"
    "QToolButton:pressed{    background-color: rgb(180, 58, 58);}");
// Differs from muteOn only in its yellow. Hover and pressed share one brighter tone, so a press
// shows no further change.
const QString pflOn = QStringLiteral(
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);"
    "    background-color: rgb(160,160,50);}QToolButton:hover{    background-color: rgb(180, 180, 56);}"
    "QToolButton:pressed{    background-color: rgb(180, 180, 56);}");
// The full-width comma before the alpha value belongs to these two texts.
const QString busTitleMixed = QStringLiteral(
    "QLabel{color:rgb(255,166,0);background-color: rgb(255, 255, 255，0);border:0px;}");
const QString busTitleNormal = QStringLiteral(
    "QLabel{color:rgb(255,255,255);background-color: rgb(255, 255, 255，0);border:0px;}");
// The alpha 0 background lets the selector's dark backdrop through, which sets the button apart
// from its blue neighbours.
const QString selectorSelectedMixed = QStringLiteral(
    "QToolButton        {            border: 0px;            border-bottom:1px solid  rgb(80,80,80);"
    "            color: rgb(255,166,0);            background-color: rgb(255,166,0,0);        }");
const QString selectorSelected = QStringLiteral(
    "QToolButton        {            border: 0px;            border-bottom:1px solid  rgb(80,80,80);"
    "            color: rgb(220,220, 220);            background-color: rgb(0, 47, 83,0);        }");
// Keeps the blue of an unselected button and dims the orange to 165,107,0; hovering brings the
// full 255,166,0 and a thicker bottom line.
const QString selectorMixed = QStringLiteral(
    "QToolButton        {            border: 0px;            border-bottom:1px solid  rgb(80,80,80);"
    "            color: rgb(165,107,0);            background-color: rgb(0, 47, 83);        }"
    "        QToolButton:hover        {            color: rgb(255,166,0);"
    "            border-bottom:2px solid  rgb(255,166,0);        }");
// The 20px minimum keeps the handle of this 5px bar large enough to grab over long content.
const QString selectorScrollBar = QStringLiteral(
    "    QScrollBar:vertical {     border-left:1px solid rgb(80,80,80);     background-color: rgb(60,60,60);"
    "     width: 5px;     margin: 0px 0px 0px 0px;    }    QScrollBar::handle:vertical {"
    "     background: rgb(125,75,53);     min-height: 20px;    }    QScrollBar::handle:vertical:hover{"
    "    background: rgb(105,65,40);    }    QScrollBar::add-line:vertical {     border: 0px;"
    "     background-color: rgb(255, 255, 255,0);     height: 10px;     subcontrol-position: right;"
    "     subcontrol-origin: margin;    }    QScrollBar::sub-line:vertical {     border:0px;"
    "     background-color: rgb(255, 255, 255,0);     height: 20px;     subcontrol-position: left;"
    "     subcontrol-origin: margin;    }    QScrollBar:left-arrow:vertical, QScrollBar::right-arrow:vertical {"
    "     border: 0px;     height: 3px;     width: 3px;    }    QScrollBar::add-page:vertical, "
    "QScrollBar::sub-page:vertical {     background: none;    }    ");
}

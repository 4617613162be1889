/*
 * Gives the buttons of the pages their look from an integer state word, and styles a page's
 * horizontal scroll bar. The sheets are strings built once at start-up and shared by all callers.
 * The lamp, route and phase functions choose between two of them by testing the word against zero,
 * while the on/off and pre/post functions pass the word on to shared setters.
 */
#include "pages/shared/PageStyles.h"

#include "share/LabelText.h"
#include "widgets/helpers/LabelSetters.h"
#include "widgets/helpers/StyleSheetSetter.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace pagestyle {
// Converted once here, so repainting a button does not convert the character data again. The
// source text has to be Latin-1, or characters would be garbled.
const QString switchOn = QString::fromLatin1(OnButtonStyle);
const QString switchOff = QString::fromLatin1(OffButtonStyle);
// The shape pair shares radius, border width and text colour, so switching between them changes
// the fill without shifting the button's contents.
const QString shapeSelected = QStringLiteral(
    "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);"
    "    background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}");
const QString shapeUnselected = QStringLiteral(
    "QToolButton{    border-radius: 4px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);"
    "    background-color: rgb(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}");
const QString routeOn = QStringLiteral(
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    background-color: rgb(41, 83, 41);}"
    "QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}");
const QString routeOff = QStringLiteral(
    "QToolButton{    border-radius: 3px;    color: rgb(150,150,150);    background-color: rgb(60, 60,60);}"
    "QToolButton:hover{    background-color: rgb(80, 80,80);    border-right:0px;}"
    "QToolButton:pressed{    background-color: rgb(80, 80,80);    border-right:0px;}");
// The 20px minimum width keeps the handle large enough to grab when the content is very wide.
const QString pageScrollBar = QStringLiteral(
    "QScrollBar:horizontal {border: 0px;background-color: rgb(60, 60,60);height: 12px;}"
    "QScrollBar::handle:horizontal {background: rgb(125,75,53);margin: 1px 0px 0px 0px;"
    "border:1px solid rgb(20,20,20);border-radius:2px;min-width: 20px;}"
    "QScrollBar::handle:horizontal:hover{background: rgb(105,65,40);}"
    "QScrollBar::add-line:horizontal {border: 0px;background-color: rgb(255, 255, 255,0);width: 10px;"
    "subcontrol-position: right;subcontrol-origin: margin;}"
    "QScrollBar::sub-line:horizontal {border:0px;background-color: rgb(255, 255, 255,0);width: 20px;"
    "subcontrol-position: left;subcontrol-origin: margin;}"
    "QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {border: 0px;width: 3px;"
    "height: 3px;}"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}");

// The sheet goes on the bar and not on the area, which leaves the area's own sheet in place. area
// must not be null.
void fitPageScrollBar(QScrollArea *area)
{
    area->horizontalScrollBar()->setStyleSheet(pageScrollBar);
}

// The setter takes the word first and the button second, the reverse of this function.
void onOffLook(QToolButton *button, int word)
{
    setOnOffButton(word, button);
}

void lampLook(QToolButton *button, int word)
{
    // Any nonzero word counts as on, so 2 lights the button just as 1 does.
    setStyleSheetIfChanged(button, word ? switchOn : switchOff);
}

void routeLook(QToolButton *button, int word)
{
    setStyleSheetIfChanged(button, word ? routeOn : routeOff);
}

void prePostLook(QToolButton *button, int word)
{
    setPrePostButton(word, button);
}

// The colours run opposite to lampLook: word 0 is normal phase and gets the switchOn sheet, while
// 1 is inverted and gets switchOff. Caption and sheet come from the same flag, so they cannot
// disagree.
void phaseLook(QToolButton *button, int word)
{
    const bool inverted = word != 0;
    button->setText(labelText(inverted ? "反相" : "正相"));
    setStyleSheetIfChanged(button, inverted ? switchOff : switchOn);
}
}

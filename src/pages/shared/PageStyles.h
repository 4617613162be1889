#pragma once

#include <QString>

class QScrollArea;
class QToolButton;

// Style sheets and fittings that the detail pages share.
namespace pagestyle {
// Lit and dark look of an on/off switch (equaliser, phantom power); the
// same sheets as setOnOffButton's.
extern const QString switchOn;
extern const QString switchOff;
// Selected and unselected band-shape buttons (shelf or peak).
extern const QString shapeSelected;
extern const QString shapeUnselected;
// Routing buttons to the main bus and the groups.
extern const QString routeOn;
extern const QString routeOff;
// Horizontal scroll bar of the pages' scroll areas.
extern const QString pageScrollBar;

// Styles the horizontal scroll bar of a page's scroll area.
void fitPageScrollBar(QScrollArea *area);

// How a switch button shows its record word: the look a switch row names.
using SwitchLook = void (*)(QToolButton *button, int word);
// On for a non-zero word: the on/off sheets with "开" or "关" (setOnOffButton).
void onOffLook(QToolButton *button, int word);
// Lit for a non-zero word, dark otherwise; the text stays the form's.
void lampLook(QToolButton *button, int word);
// The routing sheets; the text stays the form's.
void routeLook(QToolButton *button, int word);
// Taken after the fader for a non-zero word, before it otherwise.
void prePostLook(QToolButton *button, int word);
// A non-zero word is inverted: "反相" in the off look; normal is "正相" in
// the on look.
void phaseLook(QToolButton *button, int word);
}

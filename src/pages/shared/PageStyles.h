#pragma once

#include <QString>

class QScrollArea;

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
}

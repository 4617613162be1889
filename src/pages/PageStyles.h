#pragma once

#include <QString>

class QComboBox;
class QScrollArea;

// Style sheets and fittings that the detail pages share.
namespace pagestyle {
// Lit and dark look of an on/off switch (equaliser, phantom power).
extern const QString switchOn;
extern const QString switchOff;
// Selected and unselected band-shape buttons (shelf or peak).
extern const QString shapeSelected;
extern const QString shapeUnselected;
// Routing buttons to the main bus and the groups.
extern const QString routeOn;
extern const QString routeOff;
// Drop-down list of every combo box and the pages' horizontal scroll bar.
extern const QString dropDownList;
extern const QString pageScrollBar;

// Gives the combo box our drop-down list: an MListView with a translucent,
// frameless popup and an ItemDelegate for its rows.
void fitDropDownList(QComboBox *box);
// Styles the horizontal scroll bar of a page's scroll area.
void fitPageScrollBar(QScrollArea *area);
}

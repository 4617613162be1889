#pragma once

#include <QString>

// State looks that the overview page puts on its buttons, titles and
// scroll bars (the form's own sheets are only its starting state).
namespace overviewstyle {
extern const QString muteOn;
extern const QString pflOn;
extern const QString &phantomOn;   // the shared switch-on look
extern const QString &switchOff;   // mute, PFL and 48V off: the shared switch-off look
extern const QString &routeOn;
extern const QString &routeOff;
extern const QString busTitleMixed;
extern const QString busTitleNormal;
extern const QString selectorSelectedMixed;
extern const QString selectorSelected;
extern const QString selectorMixed;
extern const QString selectorScrollBar;
}

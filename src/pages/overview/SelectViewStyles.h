#pragma once

#include "pages/shared/PageStyles.h"

#include <QString>

// State looks that the overview page puts on its buttons, titles and
// scroll bars (the form's own sheets are only its starting state).
namespace overviewstyle {
extern const QString muteOn;
extern const QString pflOn;
// The shared looks, bound at compile time so the rows can point to them.
inline constexpr const QString &phantomOn = pagestyle::switchOn;
inline constexpr const QString &switchOff = pagestyle::switchOff; // mute, PFL and 48V off
inline constexpr const QString &routeOn = pagestyle::routeOn;
inline constexpr const QString &routeOff = pagestyle::routeOff;
extern const QString busTitleMixed;
extern const QString busTitleNormal;
extern const QString selectorSelectedMixed;
extern const QString selectorSelected;
extern const QString selectorMixed;
extern const QString selectorScrollBar;
}

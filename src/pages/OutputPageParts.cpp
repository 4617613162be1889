#include "pages/OutputPageParts.h"

#include "share/gui/StyleSheetSetter.h"

#include <QLabel>

namespace outputpage {

namespace {
// The full-width comma in the background colour is how the sheets have
// always been written.
const char *const mixedTitleSheet =
    "QLabel{color:rgb(255,166,0);background-color: rgb(255, 255, 255，0);border:0px;}";
const char *const plainTitleSheet =
    "QLabel{color:rgb(255,255,255);background-color: rgb(255, 255, 255，0);border:0px;}";
}

void showMixTitle(QLabel *title, const QString &name, bool mixed)
{
    setStyleSheetIfChanged(title, QString::fromUtf8(mixed ? mixedTitleSheet : plainTitleSheet));
    title->setText(mixed ? name + QLatin1String("(MIX)") : name);
}

} // namespace outputpage

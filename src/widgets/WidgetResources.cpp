/*
 * Registers the widgets resources once, through a local static's initialiser, however often
 * callers ask.
 */
#include "widgets/WidgetResources.h"

#include <QtGlobal>

static bool registerWidgetResources()
{
    Q_INIT_RESOURCE(widgets);
    return true;
}

void ensureWidgetResources()
{
    static const bool registered = registerWidgetResources();
    Q_UNUSED(registered);
}

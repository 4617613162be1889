#pragma once

#include "forms/FormTable.h"

#include <QStringList>

// What the output pages' forms (group and aux) share: the dump's check
// rows, the cut filter slots, the band controls the page's mappers bind,
// the title bar shown, the handle images.
namespace forms {

// The dump-checked form: its record and siblings in creation order, its
// first state, its two handle images. objects: the form's object count.
void addOutputForm(FormTable &t, int objects);

// The cut filter's four slots by name; the band controls and the switches
// reach none (the page binds them through its mappers).
void addOutputSlots(FormTable &t, const QStringList &switches);

// The page shown at width: what both output forms then are.
ShownRow outputShown(const QString &page, const char *tag, int width, bool scrolls);

} // namespace forms

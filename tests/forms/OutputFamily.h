#pragma once

#include "forms/FormTable.h"

#include <QStringList>

// What the output pages' form tables share. The main and group forms: the
// slots they connect by name. The group and aux forms, built of one button
// bar and one equaliser panel: those parts' dump lines, the dump's sheet
// keys and band labels, the handle images, the named objects, the slots
// that their cut filters reach and the page shown at a width.
namespace forms {

// The slots the main and the group output forms connect by name: the page
// base's cut filter, the compressor and the right delay.
class OutputSlotProbe : public formchecks::CutSlotProbe
{
    Q_OBJECT
public slots:
    void on_horizontalSlider_Start_time_valueChanged(int v) { log("horizontalSlider_Start_time_valueChanged", v); }
    void on_horizontalSlider_release_valueChanged(int v) { log("horizontalSlider_release_valueChanged", v); }
    void on_horizontalSlider_Limiter_valueChanged(int v) { log("horizontalSlider_Limiter_valueChanged", v); }
    void on_horizontalSlider_ratio_valueChanged(int v) { log("horizontalSlider_ratio_valueChanged", v); }
    void on_horizontalSlider_Delay_R_valueChanged(int v) { log("horizontalSlider_Delay_R_valueChanged", v); }
};

// The dump-checked form: its dump and the dump's sheet keys, its band
// labels, its two handle images, its object count (objects) and its named
// objects: all but the spacer items of the dump, which carry no name.
void addOutputForm(FormTable &t, const QStringList &dump, int objects);

// The cut filter's four slots by name; the band controls and the switches
// reach none (the page binds them itself, not by name).
void addOutputSlots(FormTable &t, const QStringList &switches);

// The dump lines of the button bar's layout and buttons inside frame,
// without creation indexes.
QStringList outputButtonBarLines();
// The dump lines of the equaliser panel inside frame_EQ, its fifteen bands
// last, without creation indexes.
QStringList outputEqPanelLines();

// The page shown at width: what both output forms then are.
ShownRow outputShown(const QString &page, const char *tag, int width, bool scrolls);

} // namespace forms

#pragma once

#include "forms/FormTable.h"

#include <QStringList>

// What the output pages' forms (group and aux) share: the dump's check
// rows, the cut filter slots, the band controls the page's mappers bind,
// the title bar shown, the handle images.
namespace forms {

// The slots both output pages' forms connect by name: the page base's cut
// filter, the compressor and the right delay.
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

// The dump-checked form: its sheet keys, its band labels, its two handle
// images. objects: the form's object count.
void addOutputForm(FormTable &t, int objects);

// The cut filter's four slots by name; the band controls and the switches
// reach none (the page binds them through its mappers).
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

#pragma once

#include "widgets/GeqTypes.h"

// What the main page asks of each of its eight detail pages, which take
// turns on the one shared equaliser graph. A plain interface: every page
// stays a QWidget of its own, with its own signals and slots.
class DetailPage
{
public:
    virtual ~DetailPage() = default;

    // Shows channel (a channel outside the page's range leaves it as it
    // was); the page then owns the graph and pushes its equaliser into it.
    virtual void setChannel(int channel) = 0;
    // Reloads the bands of the channel shown into the graph and the controls.
    virtual void updateChart() = 0;
    // The graph was resized, a point pressed, a point dragged.
    virtual void chartSizeChanged() = 0;
    virtual void chartBandSelected(int point) = 0;
    virtual void chartValueChanged(GEQ_Param value) = 0;
    // Another page is about to take the graph: an edit still open here ends
    // as Return would end it (sent for this page's channel, or dropped when
    // incomplete) while the graph still shows this page, and from then on
    // the page leaves the graph alone until its next setChannel.
    virtual void leavePage() = 0;
};

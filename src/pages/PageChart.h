#pragma once

#include "pages/EqFilterSection.h"

#include <functional>

class Chartview;

// The graph side of a detail page's equaliser for the pages that have no
// equaliser controls of their own yet: what the graph shows of a channel and
// what a drag on the graph stores and sends.
namespace pagechart {

using Sender = std::function<void(int type, int a)>;

// Hands the channel's whole equaliser to the graph (bands, shapes where the
// record has them, cut types and frequencies, bypass) with one redraw.
void load(Chartview *chart, const EqWords &words, int bands);
// Replaces only the band values of the block the graph holds.
void reloadBands(Chartview *chart, const EqWords &words, int bands);
// Stores a dragged band or cut handle and sends it; other points do nothing.
void store(const EqWords &words, int bands, const GEQ_Param &value, const Sender &send);

}

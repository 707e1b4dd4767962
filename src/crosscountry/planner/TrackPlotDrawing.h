#pragma once
// Draws the airports and navigation aids of the planner's scratch files on a track view:
// the scrolling plot, the enlargement and the magnifier all draw through here, so a point
// looks the same on each.
#include "common/PlotSymbols.h"
#include "crosscountry/planner/TrackFiles.h"
#include "crosscountry/planner/TrackView.h"

#include <vector>

namespace trelkin {

class PictureBox;

namespace planner {

// Where an airport's identifier goes: beside the circle as on the track plot and the
// enlargement, or off the circle by its radius as in the magnifier.
enum class AirportLabels { TrackPlot, Magnifier };

// The airports of the view's stretch whose longest runway reaches the view's minimum,
// with their labels, in file order, after setting solid lines and lettering of size 7.
// Throws Failure for a runway summary that does not read.
void drawTrackAirports(PictureBox& picture, const std::vector<TrackAirportPlotRecord>& airports, const TrackView& view,
                       AirportLabels labels);

// The navigation aids of the view's stretch, in file order, after setting a pen one pixel
// wide and lettering of size 7.
void drawTrackNavAids(PictureBox& picture, const std::vector<TrackNavAidPlotRecord>& navAids, const TrackView& view,
                      symbols::NorthTick tick);

} // namespace planner
} // namespace trelkin

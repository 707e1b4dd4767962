/*
 * Puts airport and navigation-aid symbols for a track view onto a PictureBox. Each function sets
 * the picture's pen and lettering once, then goes through the records in file order. It skips any
 * record outside the view's stretch and shifts each cross-track offset by the track width. It then
 * replays what the symbol builders return onto the picture.
 */
#include "crosscountry/planner/TrackPlotDrawing.h"

#include "common/Coordinates.h"
#include "platform/PictureBox.h"
#include "platform/SymbolReplay.h"

namespace trelkin::planner {

namespace {

constexpr double kLetteringSize = 7;

// The variation text is read with the plotting sign convention, and only its degrees go on to the
// symbol builders.
double plotVariation(const std::string& text) { return parseMagneticVariation(text, VariationSign::Plot).degrees; }

} // namespace

void drawTrackAirports(PictureBox& picture, const std::vector<TrackAirportPlotRecord>& airports, const TrackView& view,
                       AirportLabels labels) {
    picture.setLineStyle(LineStyle::Solid);
    picture.setFontSize(kLetteringSize);
    for (const auto& airport : airports) {
        if (!view.stretch.holds(airport.alongTrack)) continue;
        // Only airports inside the stretch get here, so a summary that does not read throws only
        // for an airport that would otherwise be drawn.
        const auto summary = RunwaySummary::parse(airport.runwaySummary);
        const double length = summary.lengthFeet();
        if (length < view.minimumRunway) continue;
        const double x = airport.alongTrack;
        // The course line lies at y = trackWidth. An offset of -10 with a width of 25 plots at y =
        // 15.
        const double y = airport.crossTrackOffset + view.trackWidth;
        replaySymbol(picture, symbols::airportSymbol(x, y, summary.paved(), length, summary.identification,
                                                     plotVariation(airport.magneticVariation), view.course));
        // Both label kinds are placed from the same x, y and length as the airport's symbol.
        replaySymbol(picture, labels == AirportLabels::TrackPlot
                                  ? symbols::trackPlotAirportLabel(x, y, length, airport.identifier)
                                  : symbols::magnifierAirportLabel(x, y, summary.paved(), length, airport.identifier));
    }
}

void drawTrackNavAids(PictureBox& picture, const std::vector<TrackNavAidPlotRecord>& navAids, const TrackView& view,
                      symbols::NorthTick tick) {
    picture.setDrawWidth(1);
    picture.setFontSize(kLetteringSize);
    for (const auto& navAid : navAids) {
        if (!view.stretch.holds(navAid.alongTrack)) continue;
        replaySymbol(picture, symbols::navAidSymbol(navAid.alongTrack, navAid.crossTrackOffset + view.trackWidth,
                                                    navAid.identifier, navAid.facilityType, navAid.frequency,
                                                    plotVariation(navAid.magneticVariation), view.course, tick));
    }
}

} // namespace trelkin::planner

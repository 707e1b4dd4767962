#pragma once
// The map symbols of the track plots: airports by the length and surface of their longest
// runway, navigation aids by facility type, and the angle rule that turns a compass
// bearing into a direction on the track frame.
//
// The track frame: x is the distance along the straight course from the departure, y is
// the offset from the course line plus the track width, growing downwards, so the course
// line lies at y = track width. Lengths below are in the frame's units; circle radii
// count in units across.
//
// A symbol is returned as a short list of drawing commands that a window replays on its
// picture in order. The commands set only what each symbol sets; everything else (the
// fill colour of the small centre dots, above all) is inherited from whatever was drawn
// before on the same picture, which is how the plots have always looked.
#include <string>
#include <string_view>
#include <vector>

namespace trelkin::symbols {

enum class Fill { Solid, Transparent };
enum class Stroke { Solid, Dash, Dot };

struct PlotCommand {
    enum class Op {
        ForeColor, // value: palette colour of lines, outlines and text
        FillColor, // value: palette colour
        FillStyle, // fill
        LineStyle, // stroke
        DrawWidth, // value: pen width in pixels
        XorPen,    // value: 1 exclusive-or, 0 normal
        MoveTo,    // (x1, y1) becomes the current position
        Circle,    // centre (x1, y1), radius, aspect; outline in `color`
        Line,      // (x1, y1) to (x2, y2) in `color`
        Box,       // corners (x1, y1) and (x2, y2), outlined in `color`, filled by the fill style
        FontSize,  // value: points of printed text
        Print,     // text at the current position
    };
    Op op = Op::ForeColor;
    int value = 0;
    Fill fill = Fill::Transparent;
    Stroke stroke = Stroke::Solid;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radius = 0, aspect = 1;
    int color = kForeColor; // Circle and Line: a palette colour, or the fore colour
    std::string text;

    static constexpr int kForeColor = -1;
    bool operator==(const PlotCommand&) const = default;
};
using PlotCommands = std::vector<PlotCommand>;

// Palette numbers the symbols draw with.
enum Palette : int {
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kCyan = 3,
    kRed = 4,
    kBrown = 6,
    kLightBlue = 9,
    kLightRed = 12,
    kWhite = 15,
};

// The angle in radians, counted from +x towards the top of the screen, at which a compass
// bearing is drawn on a track frame whose course is `course` (both in degrees). Its size
// is the angle between bearing and course; its sign follows the sign of 90 - bearing, not
// the side of the course the bearing lies on, which is how the runway bars and north
// ticks have always been turned. A bearing along the course or against it gives 0.
double trackRelativeAngle(double bearing, double course);

// The radius of an airport circle: 0.75 for a mile of runway, never below 0.7.
double airportRadius(double runwayLength);

// One airport: a red circle sized by its longest runway, filled (cyan, white from 8000 ft)
// when paved, with a bar across it along the runway's heading plus the variation (east
// positive); an open ring when unpaved. A runway identification whose first end gives
// no heading ("ALL/WAY", "4L/22R") leaves the bar out; the circle is still drawn.
PlotCommands airportSymbol(double x, double y, bool paved, double runwayLength, std::string_view runwayIdentification,
                           double variation, double course);

// Airport labels: the track plot and enlargement put the identifier right of the circle
// in cyan, or up and left in black for a runway of 8000 ft or more; the magnifier offsets
// it by the radius and keeps unpaved airports cyan.
PlotCommands trackPlotAirportLabel(double x, double y, double runwayLength, std::string_view identifier);
PlotCommands magnifierAirportLabel(double x, double y, bool paved, double runwayLength, std::string_view identifier);

// The length of the magnetic-north tick of a VOR-family aid: the scrolling plot stretches
// it across the track (3 along, 6 across), the enlargement and magnifier keep it at 3.
enum class NorthTick { StretchedAcross, Fixed };

// One navigation aid with its label ("identifier frequency", drawn with the exclusive-or
// pen): an NDB as a dot in dotted rings; a fan marker as a flat ellipse, followed by the
// VOR-family symbol when it has a frequency; the VOR family (every other type with a
// frequency) as a dot in a ring with a magnetic-north tick. "VOT" and other types
// without a frequency draw nothing. `variation` is the aid's own, east positive.
PlotCommands navAidSymbol(double x, double y, std::string_view identifier, std::string_view facilityType,
                          std::string_view frequency, double variation, double course, NorthTick tick);

// The planner's first plot, drawn while the corridor is searched: plainer
// symbols, labels with the normal pen.
PlotCommands firstPlotAirport(double x, double y, std::string_view identifier);

// The first plot puts the labels of successive NDBs, and of successive VOR-family aids,
// on alternate sides of their symbols; one instance follows one plot.
class FirstPlotNavAids {
public:
    PlotCommands symbol(double x, double y, std::string_view identifier, std::string_view facilityType,
                        std::string_view frequency);

private:
    int ndbSide_ = -1;
    int vorSide_ = -1;
};

// The data map: a north-up map in miles (or nautical miles) around one airport, y growing
// downwards. Its symbols set the pen as they go and leave it as they found it for the
// next one: the fill colour above all, which the centre dot of an NDB takes over from
// whatever was filled before it.

// The centre airport: a brown disc in a green ring with the city written below right.
// `offset` is the map's centre coordinate (5 + search distance).
PlotCommands dataMapCentreAirport(double offset, std::string_view cityName);

// Any other airport of the map: a small red ring filled with the current fill colour and
// the first 15 characters of its city to the right.
PlotCommands dataMapAirport(double x, double y, std::string_view cityName);

// A navigation aid of the map, by its facility type: an NDB (any type holding "NDB") as
// a dot in nine dotted rings; a fan marker as a flat ellipse; every type with a
// frequency (a fan marker with one too, "VOT" included) as a blue box beside a ring of
// radius 7 with a north tick. Labels are "identifier frequency": right of a TACAN, above
// left of the rest of its family, with the exclusive-or pen for an NDB.
PlotCommands dataMapNavAid(double x, double y, std::string_view identifier, std::string_view facilityType,
                           std::string_view frequency);

} // namespace trelkin::symbols

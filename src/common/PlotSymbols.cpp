/*
 * Builds each map symbol as a short list of drawing commands rather than drawing it. A private
 * builder appends one command per call and hands the list over with take(). The public functions,
 * one per plot kind, choose colours, pens and offsets from runway length, surface, facility type
 * and frequency. They turn compass bearings into frame angles through trackRelativeAngle, and
 * runway headings come from readableRunwayHeading. Several symbols end by setting the fore colour,
 * width or pen back, so the next symbol replayed on the same picture starts from that state.
 * Anything a symbol does not set stays as the picture already had it.
 */
#include "common/PlotSymbols.h"

#include "common/Failure.h"
#include "common/NumberText.h"
#include "common/RunwayList.h"

#include <cmath>
#include <optional>

namespace trelkin::symbols {

namespace {

using Op = PlotCommand::Op;

// Runways from this length up get the white circle and black bar and label.
constexpr double kLongRunway = 8000;

double pi() { return 4 * std::atan(1.0); }

// Chained builder: each call appends commands to list_ in call order and returns the builder, so a
// symbol reads as one sequence of pen changes and shapes.
class Commands {
public:
    Commands& fore(int colour) { return value(Op::ForeColor, colour); }
    Commands& fillColor(int colour) { return value(Op::FillColor, colour); }
    Commands& width(int pixels) { return value(Op::DrawWidth, pixels); }
    Commands& xorPen(bool on) { return value(Op::XorPen, on ? 1 : 0); }
    Commands& fill(Fill style) {
        PlotCommand c;
        c.op = Op::FillStyle;
        c.fill = style;
        list_.push_back(std::move(c));
        return *this;
    }
    Commands& stroke(Stroke style) {
        PlotCommand c;
        c.op = Op::LineStyle;
        c.stroke = style;
        list_.push_back(std::move(c));
        return *this;
    }
    Commands& circle(double x, double y, double radius, int colour = PlotCommand::kForeColor, double aspect = 1.0) {
        PlotCommand c;
        c.op = Op::Circle;
        c.x1 = x;
        c.y1 = y;
        c.radius = radius;
        c.aspect = aspect;
        c.color = colour;
        list_.push_back(std::move(c));
        return *this;
    }
    Commands& line(double x1, double y1, double x2, double y2, int colour = PlotCommand::kForeColor) {
        return twoCorners(Op::Line, x1, y1, x2, y2, colour);
    }
    Commands& box(double x1, double y1, double x2, double y2, int colour = PlotCommand::kForeColor) {
        return twoCorners(Op::Box, x1, y1, x2, y2, colour);
    }
    Commands& fontSize(int points) { return value(Op::FontSize, points); }
    // Text takes two commands: a MoveTo that sets the current position, then a Print that writes
    // there.
    Commands& printAt(double x, double y, std::string text) {
        PlotCommand move;
        move.op = Op::MoveTo;
        move.x1 = x;
        move.y1 = y;
        list_.push_back(std::move(move));
        PlotCommand print;
        print.op = Op::Print;
        print.text = std::move(text);
        list_.push_back(std::move(print));
        return *this;
    }
    // Moves the collected list out; each symbol function calls this once, as its result.
    PlotCommands take() { return std::move(list_); }

private:
    Commands& value(Op op, int v) {
        PlotCommand c;
        c.op = op;
        c.value = v;
        list_.push_back(std::move(c));
        return *this;
    }
    // A line or a box: both are given by two corners.
    Commands& twoCorners(Op op, double x1, double y1, double x2, double y2, int colour) {
        PlotCommand c;
        c.op = op;
        c.x1 = x1;
        c.y1 = y1;
        c.x2 = x2;
        c.y2 = y2;
        c.color = colour;
        list_.push_back(std::move(c));
        return *this;
    }
    PlotCommands list_;
};

// Case-blind because both sides are upper-cased first, so "ndb" and "Ndb" match "NDB" too.
bool containsNoCase(std::string_view text, std::string_view word) {
    return toUpper(text).find(toUpper(word)) != std::string::npos;
}

std::string labelText(std::string_view identifier, std::string_view frequency) {
    return std::string(identifier) + " " + std::string(frequency);
}

// A frequency of blanks only counts as none.
bool hasFrequency(std::string_view frequency) { return !trim(frequency).empty(); }

// The VOR-family symbol shared by navAidSymbol: a blue dot, a ring of radius 3, the label, and a
// white magnetic-north tick. It ends on fore red, width 2 and the normal pen.
void vorFamily(Commands& out, double x, double y, std::string_view identifier, std::string_view facilityType,
               std::string_view frequency, double variation, double course, NorthTick tick) {
    out.fore(kBlue).fill(Fill::Solid).circle(x, y, 0.25).fill(Fill::Transparent).stroke(Stroke::Solid).width(2);
    out.circle(x, y, 3);
    // TACAN labels stand level with the aid; the rest above and right of it.
    const bool tacan = facilityType.find("TACAN") != std::string_view::npos;
    out.xorPen(true).printAt(x + 3, tacan ? y : y - 3, labelText(identifier, frequency));
    // Magnetic north lies at bearing equal to the variation, so the tick is turned by the
    // variation against the course.
    const double theta = trackRelativeAngle(variation, course);
    // Stretched, the tick grows with its across-track share: at theta = pi/2 it is 3 + 3 = 6,
    // along the course it stays 3.
    const double length = tick == NorthTick::StretchedAcross ? 3 + std::fabs(3 * std::sin(theta)) : 3;
    // The y part is subtracted because y grows downwards. The exclusive-or pen set for the label
    // is still on, so the tick is drawn with it as well.
    out.width(3).line(x, y, x + length * std::cos(theta), y - length * std::sin(theta), kWhite);
    out.fore(kRed).width(2).xorPen(false);
}

} // namespace

// c = sin a sin b + cos a cos b is cos(a - b), and the arctangent form below is the arc cosine of
// c, so theta lies in 0..pi. For example, bearing 90 and course 0 give a = 0, b = pi/2, c = 0 and
// theta = pi/2, drawn straight up.
double trackRelativeAngle(double bearing, double course) {
    const double alpha = 90 - bearing;
    const double beta = 90 - course;
    const double sign = alpha < 0 ? -1.0 : 1.0;
    const double a = alpha * pi() / 180;
    const double b = beta * pi() / 180;
    const double c = std::sin(a) * std::sin(b) + std::cos(a) * std::cos(b);
    double theta = 0;
    // The arc cosine through the arctangent; at c = +-1 (and past it by rounding) the
    // bearing lies along the course line.
    if (1 - c * c > 0) theta = std::atan(-c / std::sqrt(1 - c * c)) + pi() / 2;
    // Bearing 180 on course 90 also gives theta = pi/2, but alpha = -90 makes the result -pi/2.
    return sign * theta;
}

// 5280 feet to the mile: a runway of 8000 ft gives 8000 / 5280 * 0.75, about 1.14. Below about
// 4930 ft the radius stays at 0.7.
double airportRadius(double runwayLength) {
    const double r = runwayLength / 5280 * 0.75;
    return r < 0.7 ? 0.7 : r;
}

PlotCommands airportSymbol(double x, double y, bool paved, double runwayLength, std::string_view runwayIdentification,
                           double variation, double course) {
    Commands out;
    const double r = airportRadius(runwayLength);
    const bool longRunway = runwayLength >= kLongRunway;
    out.fore(kRed);
    // Unpaved: a red open ring only, with no bar and no runway heading read.
    if (!paved) {
        out.width(2).fill(Fill::Transparent).circle(x, y, r);
        return out.take();
    }
    // The outline stays in the red fore colour; only the fill colour tells long runways from short
    // ones.
    out.fill(Fill::Solid).width(3).fillColor(longRunway ? kWhite : kCyan).circle(x, y, r);
    out.fore(longRunway ? kBlack : kWhite).width(2);
    if (const auto heading = readableRunwayHeading(runwayIdentification)) {
        const double theta = trackRelativeAngle(*heading + variation, course);
        // A diameter through the centre at angle theta, with y terms negated since y grows
        // downwards.
        out.line(x - r * std::cos(theta), y + r * std::sin(theta), x + r * std::cos(theta), y - r * std::sin(theta));
    }
    // Leaves the fore colour red for whatever is drawn next.
    out.fore(kRed);
    return out.take();
}

PlotCommands trackPlotAirportLabel(double x, double y, double runwayLength, std::string_view identifier) {
    Commands out;
    if (runwayLength < kLongRunway)
        out.fore(kCyan).printAt(x + 1.5, y - 1, std::string(identifier));
    else
        out.fore(kBlack).printAt(x - 5, y - 5, std::string(identifier));
    return out.take();
}

PlotCommands magnifierAirportLabel(double x, double y, bool paved, double runwayLength, std::string_view identifier) {
    Commands out;
    const double r = airportRadius(runwayLength);
    const bool longRunway = runwayLength >= kLongRunway;
    // Black only for a long paved runway; a long unpaved one keeps cyan but still gets the up-left
    // position.
    out.fore(longRunway && paved ? kBlack : kCyan);
    if (longRunway)
        out.printAt(x - r, y - r, std::string(identifier));
    else
        out.printAt(x + r, y + r, std::string(identifier));
    return out.take();
}

PlotCommands navAidSymbol(double x, double y, std::string_view identifier, std::string_view facilityType,
                          std::string_view frequency, double variation, double course, NorthTick tick) {
    Commands out;
    // Checked first, so any type holding "NDB" in any case takes this branch, whatever else it
    // holds.
    if (containsNoCase(facilityType, "NDB")) {
        out.width(1).fill(Fill::Solid).stroke(Stroke::Dash).fore(kLightRed).circle(x, y, 0.25);
        out.fill(Fill::Transparent).stroke(Stroke::Dot);
        // Nine dotted rings, radii 0.5 to 2.5 in steps of 0.25. The centre dot before them fills
        // with whatever fill colour is current.
        for (int ring = 2; ring <= 10; ++ring) out.circle(x, y, ring * 0.25);
        out.xorPen(true).printAt(x + 2.5, y - 2.5, labelText(identifier, frequency)).xorPen(false);
        return out.take();
    }
    // Exact match only, so a type such as "VOT " with a blank does not take this branch.
    if (facilityType == "VOT") return {};
    // A case-sensitive prefix test. The ellipse has aspect 1/7, and the symbol falls through to
    // the VOR family below when a frequency is present.
    if (facilityType.substr(0, 3) == "FAN") {
        out.width(1).stroke(Stroke::Dash).fillColor(kLightBlue).fore(kLightBlue).fill(Fill::Solid);
        out.circle(x, y, 4, PlotCommand::kForeColor, 1.0 / 7);
        out.xorPen(true).printAt(x + 4, y, labelText(identifier, frequency)).xorPen(false);
    }
    if (!hasFrequency(frequency)) return out.take();
    vorFamily(out, x, y, identifier, facilityType, frequency, variation, course, tick);
    return out.take();
}

PlotCommands firstPlotAirport(double x, double y, std::string_view identifier) {
    Commands out;
    out.fill(Fill::Transparent).circle(x, y, 0.5, kRed);
    out.fore(kCyan).printAt(x + 1.5, y - 1.5, std::string(identifier.substr(0, 15)));
    return out.take();
}

// Like navAidSymbol but with the normal pen, plainer shapes and alternating label sides. Even a
// VOT returns one command, the blue fore colour.
PlotCommands FirstPlotNavAids::symbol(double x, double y, std::string_view identifier, std::string_view facilityType,
                                      std::string_view frequency) {
    Commands out;
    out.fore(kBlue);
    const std::string label = labelText(identifier, frequency);
    if (containsNoCase(facilityType, "NDB")) {
        // Flipped before use: the first NDB gets +1, its label 6 above the dot (y - 6), the next 6
        // below, and so on.
        ndbSide_ = -ndbSide_;
        out.fill(Fill::Solid).fillColor(kLightRed).circle(x, y, 1, kLightRed);
        out.printAt(x, y - 6 * ndbSide_, label);
        return out.take();
    }
    if (facilityType == "VOT") return out.take();
    if (facilityType.substr(0, 3) == "FAN") {
        out.fill(Fill::Solid).fillColor(kLightBlue).circle(x, y, 4, kLightBlue, 1.0 / 7);
        out.printAt(x, y + 2, label);
    }
    if (!hasFrequency(frequency)) return out.take();
    // Kept apart from ndbSide_, so NDBs and VOR-family aids alternate independently: the first
    // aid's label goes 8 above, the next 8 below.
    vorSide_ = -vorSide_;
    out.fill(Fill::Transparent).circle(x, y, 3.5, kBlue);
    out.printAt(x - 3, y - 8 * vorSide_, label);
    return out.take();
}

PlotCommands dataMapCentreAirport(double offset, std::string_view cityName) {
    Commands out;
    // Only the fill colour is set here; the fill style is whatever the picture holds, and the ring
    // outline is green.
    out.fillColor(kBrown).circle(offset, offset, 2, kGreen);
    out.fore(kBlack).fontSize(6).printAt(offset + 3, offset + 3, std::string(cityName));
    return out.take();
}

PlotCommands dataMapAirport(double x, double y, std::string_view cityName) {
    Commands out;
    // The font size is set before the print, so it holds for this label and later ones.
    out.fore(kRed).fontSize(5).circle(x, y, 0.5);
    out.printAt(x + 3, y, std::string(cityName.substr(0, 15)));
    return out.take();
}

// Unlike navAidSymbol, there is no VOT case here, and a frequency of blanks only still counts as
// present.
PlotCommands dataMapNavAid(double x, double y, std::string_view identifier, std::string_view facilityType,
                           std::string_view frequency) {
    Commands out;
    out.fore(kBlue).stroke(Stroke::Solid);
    const std::string label = labelText(identifier, frequency);
    if (containsNoCase(facilityType, "NDB")) {
        // The centre dot keeps whatever fill colour the symbol before it left.
        out.width(1).fill(Fill::Solid).stroke(Stroke::Dash).fore(kLightRed).circle(x, y, 0.25);
        out.fill(Fill::Transparent).stroke(Stroke::Dot);
        for (int ring = 2; ring <= 10; ++ring) out.circle(x, y, ring * 0.25);
        // The stroke goes back to solid before returning, so the next symbol does not inherit the
        // dotted line.
        out.xorPen(true).printAt(x + 2.5, y - 2.5, label).xorPen(false).stroke(Stroke::Solid);
        return out.take();
    }
    if (facilityType.substr(0, 3) == "FAN") {
        out.fillColor(kLightBlue).fore(kLightBlue).fill(Fill::Solid);
        out.circle(x, y, 4, PlotCommand::kForeColor, 1.0 / 7);
        out.printAt(x, y - 2.5, label);
    }
    if (frequency.empty()) return out.take();
    // A small filled box below and right of the centre (y grows downwards), 1.5 units square.
    out.fill(Fill::Solid).fillColor(kBlue).fore(kBlue).box(x - 0.5, y + 0.5, x + 1, y + 2);
    // On this north-up map the north tick always runs straight up, to the top of the ring.
    out.fill(Fill::Transparent).circle(x, y, 7).line(x, y, x, y - 7);
    const bool tacan = facilityType.find("TACAN") != std::string_view::npos;
    if (tacan)
        out.printAt(x + 1, y, label);
    else
        out.printAt(x - 5, y - 10, label);
    return out.take();
}

} // namespace trelkin::symbols

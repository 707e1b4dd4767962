#pragma once
// The flight log's arithmetic and texts, free of the toolkit: the cells of one leg, the
// leg number a producer's "Leg No." box gives, the three totals lines under the grid,
// the lines of the printed report, and the regular-route records the log appends.
//
// Header-only on purpose: the wind correction window of another subsystem sends legs
// too, without linking this subsystem.
#include "common/Failure.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"
#include "crosscountry/regularroutes/RegularRouteLine.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trelkin::flightlog {

// Rows 1 to 20 hold the legs; row 0 holds the headers.
constexpr int kLegs = 20;
constexpr int kColumns = 13;

enum Column {
    kLegColumn = 0,
    kFromColumn = 1,
    kToColumn = 2,
    kCourseColumn = 3,
    kDistanceColumn = 4,
    kVariationColumn = 5,
    kGroundSpeedColumn = 9,
    kHeadingColumn = 11,
    kTimeColumn = 12,
};

inline constexpr std::array<const char*, kColumns> kHeaders{"Leg", "From", "To", "Tc", "Dx", "Mv",  "As",
                                                            "Wd",  "Wv",   "Gs", "Wc", "Mh", "Time"};

// The plus-minus sign of the average-speed line, in UTF-8.
inline constexpr const char* kPlusMinus = "\xC2\xB1";

// One leg as a producer hands it over: every value is the text it shows, unchanged.
struct FlightLogRow {
    std::string from, to;
    std::string trueCourse, distance, variation;
    std::string airspeed, windDirection, windSpeed;
    std::string groundSpeed, windCorrection, heading, time;

    // The 13 cells of the row in column order; column 0 is the leg number.
    std::array<std::string, kColumns> cells(int leg) const {
        return {std::to_string(leg), from,      to,          trueCourse,     distance, variation, airspeed,
                windDirection,       windSpeed, groundSpeed, windCorrection, heading,  time};
    }
};

// Every cell of the log, rows 0 to 20.
using LogCells = std::vector<std::array<std::string, kColumns>>;

struct LegNumber {
    int row = 1;
    bool capped = false; // the box held more than 20: the producer says the log is full
};

// The row a producer's "Leg No." box points at. More than 20 writes row 20 and is
// reported; below 1 writes row 1, the header row never being a leg; a fraction is cut to
// its whole part. Throws Failure when the box does not hold a number.
inline LegNumber legNumberFromBox(std::string_view text) {
    const double value = parseNumber(text);
    if (value > kLegs) return {kLegs, true};
    if (value < 1) return {1, false};
    return {static_cast<int>(intFloor(value)), false};
}

// The number the box shows after a leg: the next row, staying at 20 after the last.
inline int nextLegNumber(int row) { return std::min(row + 1, kLegs); }

// The two ways producers state the totals.
enum class TotalsStyle {
    // "Total Distance = ": the time sum as it is, and the average speed from the rounded
    // distance plus 0.55 (the wind correction window and the regular routes).
    TotalDistance,
    // "Enroute Distance = ": the time sum made whole, and the average speed from the
    // distance sum itself plus 0.5 (the route plan).
    EnrouteDistance,
};

struct FlightLogTotals {
    std::string distanceLine, timeLine, speedLine;
};

namespace detail {
// Adds a cell that reads as a number, in single precision; an empty cell or one that
// holds anything else adds nothing, so that one bad cell does not stop the totals of
// every later leg.
inline void addCell(float& sum, const std::string& cell) {
    if (const auto value = tryParseSingle(cell)) sum += *value;
}
// A cell of the printed report: empty counts as nothing, anything else must be a number.
inline float reportCell(const std::string& cell) { return trim(cell).empty() ? 0.0f : parseSingle(cell); }
} // namespace detail

// The totals over the distance and time cells of rows 1 to 20 (whoever wrote them).
inline FlightLogTotals computeTotals(const std::vector<std::pair<std::string, std::string>>& distanceAndTime,
                                     TotalsStyle style) {
    float distanceSum = 0.0f;
    float timeSum = 0.0f;
    for (const auto& [distance, time] : distanceAndTime) {
        detail::addCell(distanceSum, distance);
        detail::addCell(timeSum, time);
    }
    const long long d = intFloor(static_cast<double>(distanceSum) + 0.5);
    const double t = timeSum;
    FlightLogTotals totals;
    if (style == TotalsStyle::TotalDistance) {
        const double v = t > 0 ? static_cast<double>(d) / t * 60.0 : 0.0;
        totals.distanceLine = "Total Distance = " + std::to_string(d);
        totals.timeLine = "Enroute Time = " + formatSingle(timeSum);
        totals.speedLine = "Avg Speed = " + std::to_string(intFloor(v + 0.55)) + " " + kPlusMinus + " 2";
    } else {
        const double v = t > 0 ? static_cast<double>(distanceSum) / t * 60.0 : 0.0;
        totals.distanceLine = "Enroute Distance = " + std::to_string(d);
        totals.timeLine = "Enroute Time = " + std::to_string(intFloor(t + 0.5));
        totals.speedLine = "Avg Speed = " + std::to_string(intFloor(v + 0.5)) + " " + kPlusMinus + " 2";
    }
    return totals;
}

// One line of the printed report.
struct ReportLine {
    enum class Kind {
        Blank, // an empty line
        Title, // the title, placed half its width left of the page's centre
        Text,  // text in the line's colour; tabs move to the next tab column
        Rule,  // a rule across the page in the line's colour, at the current height
    };
    Kind kind = Kind::Blank;
    int color = 0; // palette number of Text and Rule
    std::string text;
};

// The report of the log: a title between rules, the header line, two lines per leg
// (rows whose "From" cell is empty are left out), and the totals under the columns
// "Dx", "Gs" and "Time", then the time and date of printing. A leg's empty distance or
// time cell counts as absent (a route-plan leg sent before any calculation); one that
// holds anything but a number throws Failure, and nothing is printed then.
inline std::vector<ReportLine> buildReport(const LogCells& cells, const std::string& time, const std::string& date) {
    using K = ReportLine::Kind;
    constexpr int kBlack = 0, kBlue = 1, kGreen = 2;
    const std::string fiveTabs = "\t\t\t\t\t";
    const auto columns = [](const std::array<std::string, kColumns>& row) {
        return row[kCourseColumn] + "\t" + row[kDistanceColumn] + "\t" + row[kGroundSpeedColumn] + "\t" +
               row[kHeadingColumn] + "\t" + row[kTimeColumn];
    };
    const auto ruleBetweenBlanks = [](std::vector<ReportLine>& out) {
        out.push_back({K::Blank, 0, {}});
        out.push_back({K::Rule, kGreen, {}});
        out.push_back({K::Blank, 0, {}});
    };

    std::vector<ReportLine> out(3, ReportLine{K::Blank, 0, {}});
    out.push_back({K::Title, kBlack, "Flight Log"});
    ruleBetweenBlanks(out);

    float distanceSum = 0.0f;
    float timeSum = 0.0f;
    for (size_t i = 0; i < cells.size() && i <= static_cast<size_t>(kLegs); ++i) {
        const auto& row = cells[i];
        if (row[kFromColumn].empty()) continue;
        if (i == 0) {
            out.push_back({K::Text, kBlue, fiveTabs + columns(row)});
            continue;
        }
        distanceSum += detail::reportCell(row[kDistanceColumn]);
        timeSum += detail::reportCell(row[kTimeColumn]);
        out.push_back({K::Text, kBlack, row[kLegColumn] + "\t" + row[kFromColumn] + " To " + row[kToColumn]});
        out.push_back({K::Text, kBlack, fiveTabs + columns(row)});
    }
    ruleBetweenBlanks(out);

    const long long average =
        timeSum != 0.0f ? intFloor(static_cast<double>(distanceSum) / static_cast<double>(timeSum) * 60.0 + 0.5) : 0;
    out.push_back({K::Text, kGreen,
                   "TOTALS\t\t\t\t\t\t" + formatSingle(distanceSum) + "\t" + std::to_string(average) + "\t\t" +
                       formatSingle(timeSum)});
    out.push_back({K::Blank, 0, {}});
    out.push_back({K::Text, kGreen, time + "  " + date});
    return out;
}

// The route a leg row appends to the regular routes.
inline regularroutes::RegularRoute regularRouteOf(const std::array<std::string, kColumns>& row) {
    return {row[kFromColumn], row[kToColumn], row[kDistanceColumn], row[kCourseColumn], row[kVariationColumn]};
}

// The records the log appends to the regular routes, one quoted text per leg whose
// "From" cell is filled, in row order, each ended by its line end.
inline std::string regularRouteRecords(const LogCells& cells) {
    std::string records;
    for (size_t i = 1; i < cells.size() && i <= static_cast<size_t>(kLegs); ++i) {
        const auto& row = cells[i];
        if (row[kFromColumn].empty()) continue;
        records += RecordWriter().text(regularroutes::routeText(regularRouteOf(row))).line();
    }
    return records;
}

// A cell whose value a route appended from it would not give back.
struct CellNotReadBack {
    int leg = 0;
    Column column = kFromColumn;
};

// The first leg appended to the regular routes that would not read back as the log shows
// it, and its first cell that would not come back (see firstValueNotReadBack); nothing
// when every leg reads back.
inline std::optional<CellNotReadBack> firstCellNotReadBack(const LogCells& cells) {
    // The cells of a route's values, in the order of regularroutes::kValues.
    constexpr std::array<Column, regularroutes::kValues.size()> kValueColumns{kFromColumn, kToColumn, kDistanceColumn,
                                                                              kCourseColumn, kVariationColumn};
    for (size_t i = 1; i < cells.size() && i <= static_cast<size_t>(kLegs); ++i) {
        const auto& row = cells[i];
        if (row[kFromColumn].empty()) continue;
        if (const auto value = regularroutes::firstValueNotReadBack(regularRouteOf(row)))
            return CellNotReadBack{static_cast<int>(i), kValueColumns[*value]};
    }
    return std::nullopt;
}

} // namespace trelkin::flightlog

#pragma once
// One planner calculation without its window: find the two airports, compute the route,
// and scan the airport and navigation-aid databases for the corridor, writing the track
// files. The window drives these steps one after the other, drawing and reporting
// between them.
#include "common/Coordinates.h"
#include "common/CourseDistance.h"
#include "common/FileText.h"
#include "common/Identifier.h"
#include "common/NavDatabase.h"
#include "crosscountry/planner/Corridor.h"
#include "crosscountry/planner/TrackFiles.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trelkin::planner {

inline constexpr const char* kAirportDatabase = "data.dat";
inline constexpr const char* kNavAidDatabase = "nav_1.dat";

// What the calculation keeps of an end airport.
struct EndPoint {
    std::string identifier;
    std::string stateName;
    std::string latitude;
    std::string longitude;
};

struct EndPoints {
    std::optional<EndPoint> departure;
    std::optional<EndPoint> destination;
};

// Reads data.dat until both identifiers have matched (identifierMatch: trimmed, any case)
// or the file ends. `step` runs before each record is read. Throws Failure when the file
// is missing or a record is short.
EndPoints findEndPoints(const std::filesystem::path& airportDatabase, std::string_view departure,
                        std::string_view destination, const std::function<void()>& step = {});

struct Route {
    EndPoint departure;
    EndPoint destination;
    double departureLatitude = 0; // decimal degrees, north and west positive
    double departureLongitude = 0;
    double destinationLongitude = 0;
    double course = 0;   // degrees true, unrounded
    double distance = 0; // in the profile's units, unrounded
    DistanceUnit distanceUnit = DistanceUnit::Statute;

    CorridorFrame frame(float trackWidth) const {
        return {course, distance, trackWidth, sideSign(departureLongitude, destinationLongitude)};
    }
};

// Throws Failure when a coordinate text of either end does not parse.
Route makeRoute(const EndPoint& departure, const EndPoint& destination, DistanceUnit unit);

// "Whole degrees deg" and "whole units Miles" (or "Knots"), half up.
inline std::string courseText(const Route& route) { return std::to_string(intFloor(route.course + 0.5)) + " deg"; }
std::string distanceText(const Route& route);

// A database point as the corridor sees it.
struct ScannedPoint {
    double course = 0;
    double distance = 0;
    CorridorPlace place;
};

struct PassOptions {
    bool stateLimited = true;
    std::string departureState;
};

// Where a database record lies from the departure, or nothing for a record that is not
// in the search: another state than the departure's when the search is state-limited,
// or a position south of the equator or east of Greenwich (no "N" or "W"), which the
// database does not hold. Throws Failure for a coordinate that does not parse.
std::optional<ScannedPoint> scanPoint(const Route& route, const CorridorFrame& frame, const PassOptions& options,
                                      std::string_view stateName, std::string_view latitude,
                                      std::string_view longitude);

// A pass's output files, written under temporary names beside their targets and renamed
// over them only when the whole pass has succeeded: a pass that fails half-way leaves the
// previous calculation's files complete and untouched.
template <size_t N>
class PassFiles {
public:
    PassFiles(const std::filesystem::path& folder, const std::array<const char*, N>& names) {
        for (size_t i = 0; i < N; ++i) targets_[i] = folder / names[i];
    }
    std::string& operator[](size_t i) { return contents_[i]; }
    void commit() {
        std::vector<PendingFile> pending;
        pending.reserve(N);
        for (size_t i = 0; i < N; ++i) {
            pending.emplace_back(targets_[i]);
            pending.back().write(contents_[i]);
        }
        commitTogether(pending);
    }

private:
    std::array<std::filesystem::path, N> targets_;
    std::array<std::string, N> contents_;
};

struct PassCounts {
    int plotted = 0; // drawn on the first plot
    int kept = 0;    // written to the track files
};

// Airport pass: every airport of data.dat inside the corridor and not more than 5 units
// behind the departure is handed to `plot`; those nearer than 1.3 times the route whose
// runway lists have a count go into atp.tmp, apt.srt, apt.trk and gas.tmp in `folder`.
// `step` runs before each record is read. Throws Failure for a missing or short database,
// a coordinate that does not parse, runway lists that do not split, or files that cannot
// be written; the track files are then left as they were.
PassCounts airportPass(const std::filesystem::path& folder, const Route& route, const CorridorFrame& frame,
                       const PassOptions& options, const std::function<void()>& step = {},
                       const std::function<void(const AirportRecord&, const CorridorPlace&)>& plot = {});

// Navigation-aid pass over nav_1.dat into nav.tmp, nav.srt and nav.trk, as the airport
// pass. Every navigation aid of the plot is handed to `plot`, also those beyond the
// track files' limit.
PassCounts navAidPass(const std::filesystem::path& folder, const Route& route, const CorridorFrame& frame,
                      const PassOptions& options, const std::function<void()>& step = {},
                      const std::function<void(const NavAidRecord&, const CorridorPlace&)>& plot = {});

} // namespace trelkin::planner

#pragma once
// The local landing-site search: every airport of data.dat closer to a centre than the
// search distance, with its true course and distance from the centre, the nearest one,
// the lines the result list shows, the scratch file tandrok.tmp the plot's click reads
// back, and the geometry of the plot.
//
// The centre is either an airport of data.dat (the search around an airport) or a
// position typed or taken from a city (the search around a position). The two differ in
// small ways: the order of the lines of an airport's block, which airport may be the
// nearest, and how the centre is drawn.
#include "common/Coordinates.h"
#include "common/CourseDistance.h"
#include "common/DistanceUnits.h"
#include "common/Failure.h"
#include "common/Identifier.h"
#include "common/ItemLine.h"
#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "common/RunwayList.h"
#include "common/StateName.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trelkin::landingsites {

inline constexpr const char* kScratchFile = "tandrok.tmp";

enum class Search {
    AroundAirport,  // "Search Apt/Apt": the centre is an airport found by its identifier
    AroundPosition, // "Search City/Apt": the centre is a typed or picked position
};

// The distance units of the aircraft profile as a search holds them: nothing when the
// profile could not be read, and then counted as statute.
using ProfileUnits = std::optional<DistanceUnit>;

DistanceUnit unitOf(const ProfileUnits& units);

// The word after a distance in the result lines: " Miles" or " Kts".
std::string unitWord(const ProfileUnits& units);

// The units item of the scratch records as it stands in the file: a search writes 0 for
// statute and 1 for nautical, and leaves it empty when the profile could not be read;
// any number other than 0 reads as nautical.
using UnitsItem = std::optional<double>;
UnitsItem unitsItem(const ProfileUnits& units);
ProfileUnits unitsOf(const UnitsItem& item);
UnitsItem readUnitsItem(ItemReader& items);
void writeUnitsItem(RecordWriter& record, const UnitsItem& item);

// One airport found: a line of tandrok.tmp (13 items).
struct LocalAirportRecord {
    std::string identifier;
    std::string stateName;
    std::string cityName;
    std::string facilityName;
    std::string elevation;
    std::string trueCourse; // whole degrees from the centre
    std::string distance;   // whole miles or nautical miles from the centre
    UnitsItem distanceUnits;
    std::string runwayIds;
    std::string runwayLengths;
    std::string runwayWidths;
    std::string runwaySurfaces;
    float searchDistance = 0;

    static constexpr int itemCount = 13;

    // The record of `airport` found at a whole `course` and `distance` from the centre of
    // a search over `searchDistance` in `units`.
    static LocalAirportRecord found(const AirportRecord& airport, long long course, long long distance,
                                    const ProfileUnits& units, float searchDistance);

    // Throws Failure for a short record or a number item that does not read.
    static LocalAirportRecord read(ItemReader& items) {
        LocalAirportRecord r;
        for (std::string* text :
             {&r.identifier, &r.stateName, &r.cityName, &r.facilityName, &r.elevation, &r.trueCourse, &r.distance})
            *text = items.readText();
        r.distanceUnits = readUnitsItem(items);
        for (std::string* text : {&r.runwayIds, &r.runwayLengths, &r.runwayWidths, &r.runwaySurfaces})
            *text = items.readText();
        r.searchDistance = items.readSingle();
        return r;
    }

    std::string line() const {
        RecordWriter w;
        for (const std::string* text :
             {&identifier, &stateName, &cityName, &facilityName, &elevation, &trueCourse, &distance})
            w.text(*text);
        writeUnitsItem(w, distanceUnits);
        for (const std::string* text : {&runwayIds, &runwayLengths, &runwayWidths, &runwaySurfaces}) w.text(*text);
        w.single(searchDistance);
        return w.line();
    }
    bool operator==(const LocalAirportRecord&) const = default;
};

// The two lines every result list starts with.
inline std::vector<std::string> listHeader() { return {"Always Check Latest Data", "  "}; }

// The lines of one airport in a result list. The search around a position puts course and
// distance before the elevation and four blanks, not two, before a runway's surface; the
// plot's click lists a record as the search around an airport does. Runway lines come
// only when the identification list holds a ";" after its count. Throws Failure for
// runway lists that do not split.
std::vector<std::string> airportBlock(const LocalAirportRecord& r, Search layout, std::string_view unit);

// A centre or airport position in decimal degrees, north and west positive.
struct Position {
    double latitude = 0;
    double longitude = 0;
};

// Throws Failure when either text is not a coordinate text.
Position parsePosition(std::string_view latitude, std::string_view longitude);
// A centre the user typed: also refused (Failure) when it cannot be a position, such as
// 60 minutes or a latitude past 90 (parseTypedCoordinateText).
Position parseTypedPosition(std::string_view latitude, std::string_view longitude);

// The search distance typed in a box: its size, read in single precision, so that a
// distance typed as -50 searches 50. Throws Failure for a box that is not a number.
inline float searchDistanceFromBox(std::string_view text) { return std::fabs(parseSingle(trim(text))); }

// A state typed as its two-letter code stands for the state's name: the name of the
// first state of state.dat whose code it holds, without regard to case ("ks" gives
// "KANSAS"). Nothing when the text is not two characters long or no code matches; the
// text is then used as typed. Throws Failure when state.dat cannot be read.
std::optional<std::string> stateNameForCode(std::string_view typed, const std::filesystem::path& stateFile);

struct SearchSettings {
    Position centre;
    float searchDistance = 0; // D: airports strictly closer are taken
    ProfileUnits distanceUnits;
    // The state the search is limited to; empty when it is not limited.
    std::string stateLimit;
};

// The record of `airport` when the search takes it: in the state limit, with a latitude
// holding "N" and a longitude holding "W", and whose distance from the centre, made a
// whole number, is below the search distance. Throws Failure for a position that does
// not read.
std::optional<LocalAirportRecord> takeAirport(const AirportRecord& airport, const SearchSettings& s);

// The nearest airport taken so far: the first of the smallest distances in file order.
class NearestAirport {
public:
    void consider(const LocalAirportRecord& r) {
        const double distance = parseNumber(r.distance);
        if (!(nearest_ > distance)) return;
        nearest_ = static_cast<float>(distance);
        found_ = r;
    }
    const std::optional<LocalAirportRecord>& airport() const { return found_; }
    // "FACILITY in CITY, STATE", or empty when no airport became the nearest.
    std::string description() const {
        return found_ ? found_->facilityName + " in " + found_->cityName + ", " + found_->stateName : std::string();
    }

private:
    float nearest_ = 100000; // held in single precision, as the window always has
    std::optional<LocalAirportRecord> found_;
};

// What a search has taken: the count, the text of tandrok.tmp and the nearest airport.
// Around an airport, the records of the centre airport itself (those whose identifier
// matches the one typed) are counted and kept but never named the nearest.
class SearchTally {
public:
    explicit SearchTally(Search kind, std::string centreKey = {}) : kind_(kind), centreKey_(std::move(centreKey)) {}

    // Returns whether `r` is the centre airport.
    bool add(const LocalAirportRecord& r) {
        ++count_;
        scratch_ += r.line();
        const bool centre = kind_ == Search::AroundAirport && identifierMatch(r.identifier, centreKey_);
        if (!centre) nearest_.consider(r);
        return centre;
    }
    int count() const { return count_; }
    const std::string& scratchText() const { return scratch_; }
    const NearestAirport& nearest() const { return nearest_; }

private:
    Search kind_;
    std::string centreKey_;
    int count_ = 0;
    std::string scratch_;
    NearestAirport nearest_;
};

// Reads every record of `airports` (calling `step` before each), taking those the search
// takes, in file order. Throws Failure for a short record or a position that does not
// read; what was taken before stays taken.
void scanAirports(RecordReader<AirportRecord>& airports, const SearchSettings& s, const RecordStep& step,
                  const std::function<void(const LocalAirportRecord&)>& taken);

// The plot: a north-up frame (0, 0)-(S, S) with S = 10 + 2 D, the centre at (C, C) with
// C = 5 + D, y growing downwards, so an airport at the search distance lies inside a
// 5-unit margin.
inline double plotSize(double searchDistance) { return 10 + 2 * searchDistance; }
inline double plotCentre(double searchDistance) { return 5 + searchDistance; }

struct PlotPoint {
    double x = 0;
    double y = 0;
};

PlotPoint plotPosition(double searchDistance, double course, double distance);

// A click at (x, y) hits a record whose position, from its own course, distance and
// search distance, lies less than 2.5 units away both across and down. Throws Failure
// for a record whose course or distance does not read.
bool plotHit(const LocalAirportRecord& r, double x, double y);

// The pointer read-out: the pointer's distance from the centre of the last search's
// frame, made a whole number, and its unit word. Throws Failure for a distance too large
// to show.
std::string pointerReadout(double searchDistance, const ProfileUnits& units, double x, double y);

} // namespace trelkin::landingsites

#pragma once
// The data map's search without its window: the centre airport, then every airport of
// data.dat and every navigation aid of nav_1.dat nearer than the search distance, each
// with its course and distance from the centre, its lines for the lists and its point
// on the map. The window draws and lists through the callbacks as the passes go; each
// pass returns the content of its scratch file.
#include "common/NavDatabase.h"
#include "navdb/datamap/ScratchRecords.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin::datamap {

inline constexpr const char* kAirportDatabase = "data.dat";
inline constexpr const char* kNavAidDatabase = "nav_1.dat";
// Records the progress strips plan for.
inline constexpr int kExpectedAirports = 5100;
inline constexpr int kExpectedNavAids = 2700;
// The first line of both lists.
inline constexpr const char* kCautionLine = "Always Check Latest Data";

// The map counts one unit per mile (or nautical mile) on both axes, y growing downwards,
// with a margin of 5 around the search circle: the centre stands at (5 + d, 5 + d).
struct MapPoint {
    double x = 0;
    double y = 0;
};
double mapCentre(double searchDistance);
// The point at `course` degrees (taken in single precision) and `distance` from the centre.
MapPoint mapPoint(double searchDistance, double course, double distance);

// Where a record lies from the centre: course and distance made whole, half up.
struct Placement {
    long long course = 0;
    long long distance = 0;
    MapPoint point;
};

struct SearchSettings {
    std::string key;          // the typed identifier, as typed
    float searchDistance = 0; // never negative
    bool stateLimited = true;
    // The aircraft profile's units; nothing when the profile could not be read (counted
    // as statute, written as an empty item).
    landingsites::ProfileUnits distanceUnits;

    DistanceUnit unit() const { return landingsites::unitOf(distanceUnits); }
};

// Throws Failure for a search distance that is not a finite number.
float searchDistanceOf(std::string_view box);

class DataMapSearch {
public:
    // Throws Failure when the centre airport's position does not parse.
    DataMapSearch(const SearchSettings& settings, const AirportRecord& centre);

    const SearchSettings& settings() const { return settings_; }
    const AirportRecord& centre() const { return centre_; }
    bool isCentre(const AirportRecord& airport) const;

    // Where a record lies, or nothing when it is out of the search: another state than
    // the centre's in a state-limited search, a position without its "N" or "W", or a
    // whole distance not below the search distance. Throws Failure for a coordinate that
    // holds its letter but does not parse.
    std::optional<Placement> place(std::string_view stateName, std::string_view latitude,
                                   std::string_view longitude) const;

private:
    SearchSettings settings_;
    AirportRecord centre_;
    double latitude_ = 0;
    double longitude_ = 0;
};

// The lines each found point adds to its list.
std::vector<std::string> airportListLines(const AirportRecord& airport, const Placement& at, DistanceUnit unit);
std::vector<std::string> navAidListLines(const NavAidRecord& aid, const Placement& at, DistanceUnit unit);

LocalAirportRecord localRecord(const AirportRecord& airport, const Placement& at, const SearchSettings& settings);
LocalNavAidRecord localRecord(const NavAidRecord& aid, const Placement& at, const SearchSettings& settings);

// Called once for every record of a scan, before it is read.
using ScanStep = std::function<void()>;
template <class Record>
using Found = std::function<void(const Record&, const Placement&)>;

// The first airport of data.dat whose identifier matches the key (any case, trimmed).
std::optional<AirportRecord> findCentreAirport(const std::filesystem::path& airportDatabase, std::string_view key,
                                               const ScanStep& step = {});

// The passes: every record in range is handed to `found` in file order, and its scratch
// record goes into the returned file content, after the header record. Throw Failure for
// a missing or short database or a coordinate that does not parse; a failure in `found`
// stops the pass.
std::string airportPass(const std::filesystem::path& airportDatabase, const DataMapSearch& search,
                        const ScanStep& step = {}, const Found<AirportRecord>& found = {});
std::string navAidPass(const std::filesystem::path& navAidDatabase, const DataMapSearch& search,
                       const ScanStep& step = {}, const Found<NavAidRecord>& found = {});

} // namespace trelkin::datamap

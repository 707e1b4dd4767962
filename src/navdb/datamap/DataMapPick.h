#pragma once
// The data map's click and pointer read-out without the window: which points of the last
// "PLOT" lie under a click, the lines that list them, and the pointer's distance from the
// centre. The click works from the scratch files alone, so it sees exactly what the last
// "PLOT" that finished wrote there.
#include "navdb/datamap/DataMapSearch.h"
#include "navdb/datamap/ScratchRecords.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin::datamap {

// Half the side of the square around a point that a click must fall strictly inside.
inline constexpr double kHitHalfSide = 2.5;

// Where "PLOT" drew a scratch record: centre 5 + its search distance, its course (single
// precision) and distance. Throws Failure for items that are not numbers.
MapPoint pointOf(const LocalAirportRecord& record);
MapPoint pointOf(const LocalNavAidRecord& record);

bool hits(const MapPoint& point, double x, double y);

// The lines each hit adds to the pick lists: an airport as the landing-site search lists
// it, so its runway lines need its runway lists to split (Failure otherwise).
std::vector<std::string> pickedAirportLines(const LocalAirportRecord& record);
std::vector<std::string> pickedNavAidLines(const LocalNavAidRecord& record);

// Every record of the file under the click at (x, y), handed on in file order as it is
// found. Throws Failure for a missing file or a record that cannot be read or placed;
// the hits handed on before stay handed on.
void pickAirports(const std::filesystem::path& file, double x, double y,
                  const std::function<void(const LocalAirportRecord&)>& hit);
void pickNavAids(const std::filesystem::path& file, double x, double y,
                 const std::function<void(const LocalNavAidRecord&)>& hit);

// The pointer read-out: " 78 Miles" (or " Knots") from the centre that the distance box
// gives now. Throws Failure when the box does not hold a number.
std::string pointerReadout(std::string_view distanceBox, double x, double y, DistanceUnit unit);

} // namespace trelkin::datamap

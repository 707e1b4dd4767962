#pragma once
// The navigation-aid reduction: builds nav_1.dat and nav_2.dat from the FAA
// navigation-aid file, one record per "NAV1" line. Every station that has a state is
// kept, of every type; a TACAN keeps its channel in place of a frequency.
//
// As with the airports, the two files replace nav_1.dat and nav_2.dat in the chosen
// folder only when the whole file has been reduced.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace trelkin {

namespace faa_navaid {
constexpr std::size_t kNav1Length = 443; // the tag and the 439 characters the reduction reads
} // namespace faa_navaid

// What the status pictures show of one station just written; the views are valid only
// during the call.
struct NavAidStatus {
    std::string_view identifier;
    std::string_view name;
    std::string_view city;
    std::string_view state;
    std::string_view summary; // latitude, longitude, variation and frequency
};
using NavAidStatusSink = std::function<void(const NavAidStatus&)>;

struct NavAidReductionResult {
    long written = 0;
};

// Reduces `faaFile` (a bare name is taken in `folder`) into nav_1.dat and nav_2.dat in
// `folder`, calling `status` for every station written. Throws Failure on any error,
// with the previous files untouched.
NavAidReductionResult reduceNavAids(const std::filesystem::path& faaFile, const std::filesystem::path& folder,
                                    const NavAidStatusSink& status = {});

// "Finshed Data Reduction Created 2804 Data Records".
std::string navAidResultLine(const NavAidReductionResult& result);

} // namespace trelkin

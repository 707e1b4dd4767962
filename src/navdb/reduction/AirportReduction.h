#pragma once
// The airport reduction: builds data.dat and apt_2.dat from the FAA airport file.
//
// The FAA file holds one record per line: "APT" records, one per landing facility,
// each followed by the "RWY" records of its runways (and by other record kinds that
// are not used). An airport is complete when the next "APT" record or the end of the
// file is met; it is written when it is a public-use airport ("PU", type "AIRPORT").
//
// The two files are written under temporary names in the chosen folder and replace
// data.dat and apt_2.dat there only when the whole file has been reduced: an error
// leaves the previous pair exactly as it was.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace trelkin {

// Record lengths and columns of the FAA airport file, counted from 1 at the tag.
namespace faa_airport {
constexpr std::size_t kAptLength = 433; // the tag and the 430 characters the reduction reads
constexpr std::size_t kRwyLength = 48;  // the tag and 45 characters
constexpr int kMaxRunways = 25;
} // namespace faa_airport

// What the status pictures show of one facility, as it is handed over: the views are
// valid only during the call.
struct AirportStatus {
    std::string_view identifier;
    long writtenBefore = 0; // airports written before this one, shown beside its name
    std::string_view name;
    std::string_view city;
    std::string_view state;
    std::string_view summary; // type, use, runway count, identifications and lengths
};
using AirportStatusSink = std::function<void(const AirportStatus&)>;

struct AirportReductionResult {
    long written = 0;    // airports written to data.dat
    long facilities = 0; // APT records read
};

// Reduces `faaFile` (a bare name is taken in `folder`) into data.dat and apt_2.dat in
// `folder`, calling `status` for every facility. Throws Failure on any error, with
// the previous files untouched.
AirportReductionResult reduceAirports(const std::filesystem::path& faaFile, const std::filesystem::path& folder,
                                      const AirportStatusSink& status = {});

// "Created 5041 Records from 21083 FAA Apt Facilities".
std::string airportResultLine(const AirportReductionResult& result);

} // namespace trelkin

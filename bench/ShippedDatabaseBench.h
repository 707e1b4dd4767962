#pragma once
// What the benchmarks over the shipped database share: the cost every scan must pay,
// reading both database files once.
#include "common/NavDatabase.h"

#include <filesystem>

namespace trelkin::bench {

// data.dat and nav_1.dat of `folder` read once, every record taken apart.
inline size_t readDatabases(const std::filesystem::path& folder) {
    size_t records = 0;
    auto airports = RecordReader<AirportRecord>::fromFile(folder / "data.dat");
    while (!airports.atEnd()) records += airports.next().identifier.size();
    auto navAids = RecordReader<NavAidRecord>::fromFile(folder / "nav_1.dat");
    while (!navAids.atEnd()) records += navAids.next().identifier.size();
    return records;
}

} // namespace trelkin::bench

#pragma once
// What the benchmarks over the shipped database share: the cost every scan must pay,
// reading both database files once, timed beside the scan without its window and through it.
#include "BenchAims.h"
#include "BenchmarkRuns.h"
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

// Best times in seconds of reading the databases, of the scan without its window and of
// the scan through it.
struct ScanTimes {
    double read = 0;
    double core = 0;
    double window = 0;
};

// Registers and runs the three with Google Benchmark (`coreName`, `windowName`), then
// times them in 15 rounds of the three one right after the other.
template <class Core, class Window>
ScanTimes timeScan(const std::filesystem::path& folder, const char* coreName, Core core, const char* windowName,
                   Window window, const RecordingMessages* messages) {
    registerRun("read_databases", [folder] { return readDatabases(folder); });
    registerRun(coreName, core);
    registerWindowRun(windowName, window, messages);
    benchmark::RunSpecifiedBenchmarks();
    const std::vector<double> best =
        bestOfRounds(15, {[folder] { readDatabases(folder); }, [core] { core(); }, window});
    return {best[0], best[1], best[2]};
}

} // namespace trelkin::bench

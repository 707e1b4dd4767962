// faagen: writes FAA-format airport and navigation-aid files from the public reference
// data, and builds (or checks) the data files the program ships.
//
//   faagen --ship DIR               build every shipped file into DIR (data/ of the source tree,
//                                   whose aircraft catalogue the starting settings draw on)
//   faagen --verify DIR             rebuild into a scratch folder and compare with DIR byte for byte
//   faagen --airports FILE          write an FAA airport file
//   faagen --navaids FILE           write an FAA navigation-aid file
//   --full-size                     with --airports/--navaids: records padded to 1531 characters,
//                                   attendance and remark records added
//   --data DIR                      the reference data (default: the shared data folder beside the tree)
//
// --verify exits with 77 when the reference data is not there, so that the test that
// runs it counts as skipped.
#include "FaaFileWriter.h"
#include "ReferenceData.h"
#include "ShippedData.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: faagen (--ship DIR | --verify DIR | --airports FILE | --navaids FILE) "
                         "[--full-size] [--data DIR]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace trelkin::faagen;
    std::string mode, target;
    std::filesystem::path source = TRELKIN_SHARED_DATA;
    bool fullSize = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--ship" || arg == "--verify" || arg == "--airports" || arg == "--navaids") && i + 1 < argc) {
            if (!mode.empty()) return usage();
            mode = arg;
            target = argv[++i];
        } else if (arg == "--data" && i + 1 < argc) {
            source = argv[++i];
        } else if (arg == "--full-size") {
            fullSize = true;
        } else {
            return usage();
        }
    }
    if (mode.empty()) return usage();

    if (!std::filesystem::exists(source / "airports.csv")) {
        std::fprintf(stderr, "faagen: no reference data in %s\n", source.c_str());
        return mode == "--verify" ? 77 : 1;
    }
    try {
        const ReferenceData data = ReferenceData::load(source);
        if (mode == "--ship") {
            const auto names =
                buildShippedData(data, target, std::filesystem::path(target) / trelkin::kAircraftCatalogFile);
            std::printf("faagen: %zu files written to %s\n", names.size(), target.c_str());
        } else if (mode == "--verify") {
            const auto differing = compareShippedData(data, target);
            for (const auto& name : differing) std::printf("faagen: %s differs from a fresh build\n", name.c_str());
            if (!differing.empty()) return 1;
            std::printf("faagen: the shipped files in %s are what the reference data gives\n", target.c_str());
        } else {
            const FaaFileOptions options{fullSize};
            const FaaFileSummary summary = mode == "--airports" ? writeFaaAirportFile(data, target, options)
                                                                : writeFaaNavAidFile(data, target, options);
            std::printf("faagen: %s: %ld facilities, %ld lines, %ju bytes\n", target.c_str(), summary.facilities,
                        summary.lines, summary.bytes);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "faagen: %s\n", error.what());
        return 1;
    }
    return 0;
}

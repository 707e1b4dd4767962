/*
 * Reads the FAA navigation-aid file line by line and keeps each "NAV1" line whose state column is
 * not empty. Each kept station is written twice: a full record to nav_1.dat and a record of
 * identifier, position and variation to nav_2.dat. Both outputs are held as PendingFile objects
 * and committed together only after the whole input has been read, so a throw part way leaves the
 * previous files in place. The optional status sink sees each station as it is written, through
 * views that last only for that call.
 */
#include "navdb/reduction/NavAidReduction.h"

#include "common/Failure.h"
#include "common/FileText.h"
#include "common/ItemLine.h"
#include "navdb/reduction/FaaFile.h"

namespace trelkin {

using namespace faa_navaid;

NavAidReductionResult reduceNavAids(const std::filesystem::path& faaFile, const std::filesystem::path& folder,
                                    const NavAidStatusSink& status) {
    if (faaFile.empty()) throw Failure("No FAA file name");
    // A relative name is taken in the output folder; an absolute one is used as given.
    const std::filesystem::path input = faaFile.is_absolute() ? faaFile : folder / faaFile;
    // The check runs before the reader and either output is created.
    refuseOutputAsInput(input, folder, {"nav_1.dat", "nav_2.dat"});

    FaaLineReader reader(input, kNav1Length);
    PendingFile stations(folder / "nav_1.dat");
    PendingFile positions(folder / "nav_2.dat");

    NavAidReductionResult result;
    // Both buffers live outside the lambda, so each line reuses them; `padded` is where
    // fixedRecord may build the record the column views point into.
    std::string padded, summary;
    reader.forEachLine([&](std::string_view line) {
        if (!line.starts_with("NAV1")) return;
        const std::string_view record = fixedRecord(line, kNav1Length, padded);
        const std::string_view type = column(record, 9, 28);
        const std::string_view identifier = column(record, 29, 32);
        const std::string_view name = column(record, 41, 66);
        const std::string_view city = column(record, 67, 92);
        const std::string_view state = column(record, 93, 112);
        const std::string_view latitude = column(record, 282, 295);
        const std::string_view longitude = column(record, 307, 320);
        const std::string_view elevation = column(record, 383, 387);
        const std::string_view variation = column(record, 388, 392);
        // A TACAN has no frequency of its own: its channel stands in its place.
        const std::string_view frequency = type == "TACAN" ? column(record, 430, 433) : column(record, 434, 439);
        // A station with an empty state is neither counted, written nor reported to the status
        // sink.
        if (state.empty()) return;

        // The sink defaults to an empty std::function, so it is tested before each call.
        if (status) {
            summary.assign(latitude).append("   ").append(longitude).append("   ");
            summary.append(variation).append("   ").append(frequency);
            status(NavAidStatus{identifier, name, city, state, summary});
        }
        ++result.written;
        RecordWriter record1;
        record1.text(identifier).text(type).text(state).text(city).text(name);
        record1.text(latitude).text(longitude).text(elevation).text(variation).text(frequency);
        stations.write(record1.line());

        RecordWriter position;
        position.text(identifier).text(latitude).text(longitude).text(variation);
        positions.write(position.line());
    });

    // Until this point nothing has replaced either file; both are committed here together.
    commitTogether({&stations, &positions});
    return result;
}

std::string navAidResultLine(const NavAidReductionResult& result) {
    return "Finshed Data Reduction Created " + std::to_string(result.written) + " Data Records";
}

} // namespace trelkin

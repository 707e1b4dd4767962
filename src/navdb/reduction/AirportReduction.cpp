#include "navdb/reduction/AirportReduction.h"

#include "common/Failure.h"
#include "common/FileText.h"
#include "common/ItemLine.h"
#include "navdb/reduction/FaaFile.h"

#include <array>

namespace trelkin {

using namespace faa_airport;

namespace {

struct PendingAirport {
    std::string site; // columns 4-14 as they stand: runways are joined to it by exact match
    std::string type;
    std::string identifier;
    std::string state;
    std::string city;
    std::string name;
    std::string use;
    std::string latitude;
    std::string longitude;
    std::string elevation;
    std::string variation;
};

// Fills `a` from an APT record. The same strings serve airport after airport.
void readAirport(std::string_view record, PendingAirport& a) {
    a.site = rawColumn(record, 4, 14);
    a.type = column(record, 15, 27);
    a.identifier = column(record, 28, 31);
    a.state = column(record, 49, 68);
    a.city = column(record, 92, 117);
    a.name = column(record, 118, 159);
    a.use = column(record, 162, 163);
    a.latitude = column(record, 362, 375);
    a.longitude = column(record, 387, 400);
    a.elevation = column(record, 413, 417);
    a.variation = column(record, 419, 421);
}

// The runways of the pending airport, slots 1 to 25.
struct Runways {
    int count = 0;
    std::array<std::string, kMaxRunways + 1> ids, lengths, widths, surfaces;

    void add(std::string_view record) {
        // A 26th and every further runway replaces runway 25.
        if (count < kMaxRunways) ++count;
        ids[count] = column(record, 17, 23);
        lengths[count] = column(record, 24, 28);
        widths[count] = column(record, 29, 32);
        surfaces[count] = column(record, 33, 44);
    }

    // "3;09/27;18/36;04/22"; with no runway the count alone, "0".
    const std::string& list(const std::array<std::string, kMaxRunways + 1>& values, std::string& text) const {
        text = std::to_string(count);
        for (int i = 1; i <= count; ++i) {
            text += ';';
            text += values[i];
        }
        return text;
    }
};

void addRunwayList(RecordWriter& record, const Runways& runways, const std::string& list) {
    // A list without runways holds no text at all: the count is written as a bare number.
    if (runways.count == 0)
        record.bare(list);
    else
        record.text(list);
}

} // namespace

AirportReductionResult reduceAirports(const std::filesystem::path& faaFile, const std::filesystem::path& folder,
                                      const AirportStatusSink& status) {
    if (faaFile.empty()) throw Failure("No FAA file name");
    const std::filesystem::path input = faaFile.is_absolute() ? faaFile : folder / faaFile;
    refuseOutputAsInput(input, folder, {"data.dat", "apt_2.dat"});

    FaaLineReader reader(input, kAptLength);
    PendingFile data(folder / "data.dat");
    PendingFile positions(folder / "apt_2.dat");

    AirportReductionResult result;
    PendingAirport pending;
    bool hasPending = false;
    Runways runways;
    std::string padded, ids, lengths, widths, surfaces, summary;

    auto flush = [&] {
        const PendingAirport& a = pending;
        ++result.facilities;
        runways.list(runways.ids, ids);
        runways.list(runways.lengths, lengths);
        if (status) {
            summary = a.type + "  " + a.use + "  " + std::to_string(runways.count) + "   " + ids + "  " + lengths;
            status(AirportStatus{a.identifier, result.written, a.name, a.city, a.state, summary});
        }
        if (a.use == "PU" && a.type == "AIRPORT") {
            ++result.written;
            RecordWriter record;
            record.text(a.identifier).text(a.state).text(a.city).text(a.name);
            record.text(a.latitude).text(a.longitude).text(a.elevation).text(a.variation);
            addRunwayList(record, runways, ids);
            addRunwayList(record, runways, lengths);
            addRunwayList(record, runways, runways.list(runways.widths, widths));
            addRunwayList(record, runways, runways.list(runways.surfaces, surfaces));
            data.write(record.line());

            RecordWriter position;
            position.text(a.identifier).text(a.latitude).text(a.longitude).text(a.variation);
            positions.write(position.line());
        }
        runways.count = 0;
    };

    reader.forEachLine([&](std::string_view line) {
        if (line.starts_with("APT")) {
            // The previous airport is complete once the next one begins.
            if (hasPending) flush();
            readAirport(fixedRecord(line, kAptLength, padded), pending);
            hasPending = true;
        } else if (line.starts_with("RWY")) {
            const std::string_view record = fixedRecord(line, kRwyLength, padded);
            // A runway of another site (or before any airport) is passed over.
            if (hasPending && rawColumn(record, 4, 14) == pending.site) runways.add(record);
        }
    });
    // The last airport of the file has no next tag to complete it.
    if (hasPending) flush();

    commitTogether({&data, &positions});
    return result;
}

std::string airportResultLine(const AirportReductionResult& result) {
    return "Created " + std::to_string(result.written) + " Records from " + std::to_string(result.facilities) +
           " FAA Apt Facilities";
}

} // namespace trelkin

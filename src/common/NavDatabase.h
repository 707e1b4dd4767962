#pragma once
// The records of the navigation database and its reference files:
//   data.dat   AirportRecord          nav_1.dat  NavAidRecord
//   apt_2.dat  AirportPositionRecord  nav_2.dat  NavAidPositionRecord
//   state.dat  StateRecord            XX.cty     CityRecord (one file per state code)
// The planner's apt.trk and nav.trk hold position records too.
//
// A file is read from its first record to its last with RecordReader; nothing is kept
// between two user actions. Every item is held as the text it was read as; a caller that
// computes with one converts it (parseCoordinateText, parseMagneticVariation, parseNumber).
#include "common/FileText.h"
#include "common/Identifier.h"
#include "common/ItemLine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin {

// Which items of a record stood in the file without quotes. The database reduction
// writes the runway lists of an airport without runways as the bare number 0; keeping
// track of that lets a record that is read and written back unchanged come out as the
// same bytes. A bare item is written bare again only while it still reads as a number,
// so an edited field can never lose its quotes and break the record.
class BareItems {
public:
    bool has(int item) const { return (bits_ >> item) & 1u; }
    void set(int item) { bits_ |= (1u << item); }
    bool operator==(const BareItems&) const = default;

private:
    std::uint32_t bits_ = 0;
};

// An airport's position: items 1, 5, 6 and 8 of its AirportRecord. apt_2.dat holds one
// per line of data.dat, in the same order. The navigation-aid position record of
// nav_2.dat has the same four items (1, 6, 7 and 9 of its NavAidRecord).
struct PositionRecord {
    std::string identifier;
    std::string latitude;          // coordinate text ending in "N"
    std::string longitude;         // coordinate text ending in "W"
    std::string magneticVariation; // variation text, such as "16E"
    BareItems bare;

    static PositionRecord read(ItemReader& items);
    std::string line() const; // the record as written, with its CR LF
    bool operator==(const PositionRecord&) const = default;
};
using AirportPositionRecord = PositionRecord;
using NavAidPositionRecord = PositionRecord;

// One line of data.dat: 12 text items.
struct AirportRecord {
    std::string identifier;
    std::string stateName; // spelled out in capitals, as state.dat spells it
    std::string cityName;
    std::string facilityName;
    std::string latitude;
    std::string longitude;
    std::string elevation; // feet, as text
    std::string magneticVariation;
    // Four runway lists (see RunwayList.h): count, then ";" and one value per runway.
    std::string runwayIds;
    std::string runwayLengths;
    std::string runwayWidths;
    std::string runwaySurfaces;
    BareItems bare;

    static constexpr int itemCount = 12;
    static AirportRecord read(ItemReader& items);
    std::string line() const;
    AirportPositionRecord position() const;
    bool operator==(const AirportRecord&) const = default;
};

// One line of nav_1.dat: 10 text items. The facility type stands second and the state
// third, and the elevation before the variation: not the order of AirportRecord.
struct NavAidRecord {
    std::string identifier;
    std::string facilityType; // "TACAN", "NDB", "VOT", "FAN", the VOR family's types
    std::string stateName;
    std::string cityName;
    std::string facilityName;
    std::string latitude;
    std::string longitude;
    std::string elevation;
    std::string magneticVariation;
    std::string frequency; // the channel for a TACAN
    BareItems bare;

    static constexpr int itemCount = 10;
    static NavAidRecord read(ItemReader& items);
    std::string line() const;
    NavAidPositionRecord position() const;
    bool operator==(const NavAidRecord&) const = default;
};

// One line of state.dat: the two-letter code and the name as the databases spell it.
// The code followed by ".cty" names the state's city file.
struct StateRecord {
    std::string stateCode;
    std::string stateName;

    static StateRecord read(ItemReader& items);
    bool operator==(const StateRecord&) const = default;
};

// One line of a city file. The numbers are kept as the texts they were read as, since
// the city lists show them that way; the positions are decimal degrees, north and west
// positive.
struct CityRecord {
    std::string cityName;
    std::string population;
    std::string decimalLatitude;
    std::string decimalLongitude;

    static CityRecord read(ItemReader& items);
    bool operator==(const CityRecord&) const = default;
};

// Reads the records of one file in order:
//   auto reader = RecordReader<AirportRecord>::fromFile(AppState::file("data.dat"));
//   while (!reader.atEnd()) { const AirportRecord r = reader.next(); ... }
// A record shorter than its layout reads past the end of the file and throws Failure;
// so does a blank line at the end, which the loop sees as one more record.
template <class Record>
class RecordReader {
public:
    explicit RecordReader(std::string content) : items_(std::move(content)) {}
    // Throws Failure when the file cannot be opened.
    static RecordReader fromFile(const std::filesystem::path& path) { return RecordReader(readWholeFile(path)); }
    bool atEnd() const { return items_.atEnd(); }
    Record next() { return Record::read(items_); }

private:
    ItemReader items_;
};

// Called once for every record of a scan, before it is read: where a window steps its
// progress strip.
using RecordStep = std::function<void()>;

// The first record whose identifier matches `typed` (identifierMatch), or nothing. The
// scan stops at that record: the airport lookups work this way.
template <class Record>
std::optional<Record> findFirstRecord(RecordReader<Record>& reader, std::string_view typed,
                                      const RecordStep& step = {}) {
    while (!reader.atEnd()) {
        if (step) step();
        Record record = reader.next();
        if (identifierMatch(record.identifier, typed)) return record;
    }
    return std::nullopt;
}

// Every record whose identifier matches, in file order: navigation aids share
// identifiers, so their lookups read to the end.
template <class Record>
std::vector<Record> findAllRecords(RecordReader<Record>& reader, std::string_view typed, const RecordStep& step = {}) {
    std::vector<Record> found;
    while (!reader.atEnd()) {
        if (step) step();
        Record record = reader.next();
        if (identifierMatch(record.identifier, typed)) found.push_back(std::move(record));
    }
    return found;
}

// The departure and arrival searches over apt_2.dat (or the planner's apt.trk) and
// nav_2.dat (or nav.trk). Throw Failure when the file is missing or a record is short.
std::optional<AirportPositionRecord> findAirportPosition(const std::filesystem::path& file, std::string_view typed,
                                                         const RecordStep& step = {});
std::vector<NavAidPositionRecord> findNavAidPositions(const std::filesystem::path& file, std::string_view typed,
                                                      const RecordStep& step = {});

} // namespace trelkin

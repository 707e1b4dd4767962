/*
 * Reads, writes and projects the database records through one table per record type, which lists
 * its fields as member pointers in file order. readItems fills the fields from a stream of items
 * and notes which items stood bare. writeItems walks the same table to rebuild a line, quoting
 * each item unless it was bare and is still empty or a number. positionOf copies four chosen
 * items, with their bare marks, into a PositionRecord. The file searches open a RecordReader over
 * the whole file and hand it to the generic scan helpers.
 */
#include "common/NavDatabase.h"

#include "common/NumberText.h"

#include <array>
#include <cstddef>

namespace trelkin {

namespace {

// Each record's items in file order, as pointers to its fields, so that reading,
// writing and the position items all follow one table.
template <class Record, std::size_t N>
using Layout = std::array<std::string Record::*, N>;

constexpr Layout<PositionRecord, 4> positionLayout{&PositionRecord::identifier, &PositionRecord::latitude,
                                                   &PositionRecord::longitude, &PositionRecord::magneticVariation};

constexpr Layout<AirportRecord, AirportRecord::itemCount> airportLayout{
    &AirportRecord::identifier,    &AirportRecord::stateName,         &AirportRecord::cityName,
    &AirportRecord::facilityName,  &AirportRecord::latitude,          &AirportRecord::longitude,
    &AirportRecord::elevation,     &AirportRecord::magneticVariation, &AirportRecord::runwayIds,
    &AirportRecord::runwayLengths, &AirportRecord::runwayWidths,      &AirportRecord::runwaySurfaces};
// Items 1, 5, 6 and 8 (from 0: 0, 4, 5, 7) make the position record.
constexpr std::array<int, 4> airportPositionItems{0, 4, 5, 7};

constexpr Layout<NavAidRecord, NavAidRecord::itemCount> navAidLayout{
    &NavAidRecord::identifier,        &NavAidRecord::facilityType, &NavAidRecord::stateName, &NavAidRecord::cityName,
    &NavAidRecord::facilityName,      &NavAidRecord::latitude,     &NavAidRecord::longitude, &NavAidRecord::elevation,
    &NavAidRecord::magneticVariation, &NavAidRecord::frequency};
// Items 1, 6, 7 and 9.
constexpr std::array<int, 4> navAidPositionItems{0, 5, 6, 8};

constexpr Layout<StateRecord, 2> stateLayout{&StateRecord::stateCode, &StateRecord::stateName};

constexpr Layout<CityRecord, 4> cityLayout{&CityRecord::cityName, &CityRecord::population, &CityRecord::decimalLatitude,
                                           &CityRecord::decimalLongitude};

template <class Record, std::size_t N>
void readItems(ItemReader& items, Record& record, const Layout<Record, N>& layout, BareItems* bare) {
    for (std::size_t i = 0; i < N; ++i) {
        Item item = items.next();
        // Only records that carry BareItems pass a non-null pointer; state and city records are
        // read without tracking quotes. The bit index is the item's place in the layout, so the 12
        // airport items fit in 32 bits.
        if (bare && !item.quoted) bare->set(static_cast<int>(i));
        record.*layout[i] = std::move(item.text);
    }
}

// An item read bare goes back bare only while it is empty or still reads as a number:
// anything else is quoted so that its commas and blanks survive.
void writeItem(RecordWriter& writer, const std::string& text, bool bare) {
    // A bare "0" goes back as 0, but " 5" is quoted even if it parses, because a bare item is
    // trimmed on reading and its blanks would be lost.
    if (bare && (text.empty() || (tryParseNumber(text) && text == trim(text))))
        writer.bare(text);
    else
        writer.text(text);
}

template <class Record, std::size_t N>
std::string writeItems(const Record& record, const Layout<Record, N>& layout, const BareItems& bare) {
    RecordWriter writer;
    // Items are written in layout order with a comma between them, so a record that is read and
    // written back unchanged keeps its item order and its quoting.
    for (std::size_t i = 0; i < N; ++i) writeItem(writer, record.*layout[i], bare.has(static_cast<int>(i)));
    return writer.line();
}

template <class Record, std::size_t N>
PositionRecord positionOf(const Record& record, const Layout<Record, N>& layout, const std::array<int, 4>& items,
                          const BareItems& bare) {
    PositionRecord position;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // items[i] is the item's index in the full record and i is its place in the position
        // record; for an airport, item 4 (latitude) becomes position item 1 and keeps its bare
        // mark there.
        position.*positionLayout[i] = record.*layout[static_cast<std::size_t>(items[i])];
        if (bare.has(items[i])) position.bare.set(static_cast<int>(i));
    }
    return position;
}

} // namespace

PositionRecord PositionRecord::read(ItemReader& items) {
    PositionRecord record;
    readItems(items, record, positionLayout, &record.bare);
    return record;
}

std::string PositionRecord::line() const { return writeItems(*this, positionLayout, bare); }

AirportRecord AirportRecord::read(ItemReader& items) {
    AirportRecord record;
    readItems(items, record, airportLayout, &record.bare);
    return record;
}

std::string AirportRecord::line() const { return writeItems(*this, airportLayout, bare); }

AirportPositionRecord AirportRecord::position() const {
    return positionOf(*this, airportLayout, airportPositionItems, bare);
}

NavAidRecord NavAidRecord::read(ItemReader& items) {
    NavAidRecord record;
    readItems(items, record, navAidLayout, &record.bare);
    return record;
}

std::string NavAidRecord::line() const { return writeItems(*this, navAidLayout, bare); }

NavAidPositionRecord NavAidRecord::position() const {
    return positionOf(*this, navAidLayout, navAidPositionItems, bare);
}

StateRecord StateRecord::read(ItemReader& items) {
    StateRecord record;
    readItems(items, record, stateLayout, nullptr);
    return record;
}

CityRecord CityRecord::read(ItemReader& items) {
    CityRecord record;
    readItems(items, record, cityLayout, nullptr);
    return record;
}

std::optional<AirportPositionRecord> findAirportPosition(const std::filesystem::path& file, std::string_view typed,
                                                         const RecordStep& step) {
    // The whole file is loaded into memory before the scan. The search stops at the first match,
    // so step runs once for each record read up to it.
    auto reader = RecordReader<AirportPositionRecord>::fromFile(file);
    return findFirstRecord(reader, typed, step);
}

std::vector<NavAidPositionRecord> findNavAidPositions(const std::filesystem::path& file, std::string_view typed,
                                                      const RecordStep& step) {
    // Every record is read, and step runs once per record, because several aids can share one
    // identifier.
    auto reader = RecordReader<NavAidPositionRecord>::fromFile(file);
    return findAllRecords(reader, typed, step);
}

} // namespace trelkin

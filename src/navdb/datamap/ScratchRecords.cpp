/*
 * Builds the scratch files' header lines, recognises them when read back, and reads and writes the
 * navigation-aid record. Iterates a file by reading records until its end and handing on every one
 * that is not a header. Each header holds text items with fixed names and zeros elsewhere. A
 * header is recognised item by item, so it is skipped wherever it stands in the file.
 */
#include "navdb/datamap/ScratchRecords.h"

#include "common/NumberText.h"

namespace trelkin::datamap {

std::string airportHeaderLine() {
    RecordWriter out;
    // The zeros fill course, distance and units, and the last one fills the search distance.
    out.text("lc").text("st").text("cit").text("nme").text("ele").number(0).number(0).number(0);
    out.text("dr").text("lr").text("rw").text("sf").number(0);
    return out.line();
}

// Every item must match. A real record whose items all happened to equal these would also be
// skipped.
bool isHeader(const LocalAirportRecord& r) {
    return r.identifier == "lc" && r.stateName == "st" && r.cityName == "cit" && r.facilityName == "nme" &&
           r.elevation == "ele" && r.trueCourse == "0" && r.distance == "0" && r.distanceUnits == 0.0 &&
           r.runwayIds == "dr" && r.runwayLengths == "lr" && r.runwayWidths == "rw" && r.runwaySurfaces == "sf" &&
           r.searchDistance == 0;
}

LocalNavAidRecord LocalNavAidRecord::read(ItemReader& items) {
    LocalNavAidRecord r;
    // Items are read in the same order `line` writes them, so a record written and read back keeps
    // every value.
    for (std::string* item : {&r.identifier, &r.cityName, &r.stateName, &r.facilityName, &r.facilityType, &r.frequency,
                              &r.trueCourse, &r.distance})
        *item = items.readText();
    r.distanceUnits = landingsites::readUnitsItem(items);
    r.searchDistance = items.readSingle();
    return r;
}

std::string LocalNavAidRecord::line() const {
    RecordWriter out;
    out.text(identifier).text(cityName).text(stateName).text(facilityName).text(facilityType).text(frequency);
    out.text(trueCourse).text(distance);
    landingsites::writeUnitsItem(out, distanceUnits);
    out.single(searchDistance);
    return out.line();
}

std::string navAidHeaderLine() {
    RecordWriter out;
    out.text("lc").text("cit").text("st").text("nme").text("typ").text("frq");
    // The four zeros stand for course, distance, units and search distance. The first two read
    // back as the texts "0", which `isHeader` compares against.
    out.number(0).number(0).number(0).number(0);
    return out.line();
}

bool isHeader(const LocalNavAidRecord& r) {
    return r.identifier == "lc" && r.cityName == "cit" && r.stateName == "st" && r.facilityName == "nme" &&
           r.facilityType == "typ" && r.frequency == "frq" && r.trueCourse == "0" && r.distance == "0" &&
           r.distanceUnits == 0.0 && r.searchDistance == 0;
}

namespace {

template <class Record, class Each>
void forEachRecord(const std::filesystem::path& file, const Each& each) {
    ItemReader items = ItemReader::fromFile(file);
    // Stops only at the file's end. A record that fails to read throws out of the loop, leaving
    // the records already handed on as they were.
    while (!items.atEnd()) {
        const Record record = Record::read(items);
        if (!isHeader(record)) each(record);
    }
}

} // namespace

void forEachLocalAirport(const std::filesystem::path& file,
                         const std::function<void(const LocalAirportRecord&)>& each) {
    forEachRecord<LocalAirportRecord>(file, each);
}

void forEachLocalNavAid(const std::filesystem::path& file, const std::function<void(const LocalNavAidRecord&)>& each) {
    forEachRecord<LocalNavAidRecord>(file, each);
}

} // namespace trelkin::datamap

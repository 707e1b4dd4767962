#include "navdb/datamap/ScratchRecords.h"

#include "common/NumberText.h"

namespace trelkin::datamap {

namespace {

// Bare numbers go out as they were made; an empty one stays empty.
void bareOrEmpty(RecordWriter& out, const std::string& value) {
    if (value.empty()) out.unset();
    else out.bare(value);
}

} // namespace

LocalAirportRecord LocalAirportRecord::read(ItemReader& items) {
    LocalAirportRecord r;
    for (std::string* item : {&r.identifier, &r.stateName, &r.cityName, &r.facilityName, &r.elevation, &r.trueCourse,
                              &r.distance, &r.distanceUnits, &r.runwayIds, &r.runwayLengths, &r.runwayWidths,
                              &r.runwaySurfaces, &r.searchDistance})
        *item = items.readText();
    return r;
}

std::string LocalAirportRecord::line() const {
    RecordWriter out;
    out.text(identifier).text(stateName).text(cityName).text(facilityName).text(elevation);
    out.text(trueCourse).text(distance);
    bareOrEmpty(out, distanceUnits);
    out.text(runwayIds).text(runwayLengths).text(runwayWidths).text(runwaySurfaces);
    bareOrEmpty(out, searchDistance);
    return out.line();
}

std::string LocalAirportRecord::headerLine() {
    RecordWriter out;
    out.text("lc").text("st").text("cit").text("nme").text("ele").number(0).number(0).number(0);
    out.text("dr").text("lr").text("rw").text("sf").number(0);
    return out.line();
}

bool LocalAirportRecord::isHeader() const {
    return identifier == "lc" && stateName == "st" && cityName == "cit" && facilityName == "nme" &&
           elevation == "ele" && trueCourse == "0" && distance == "0" && distanceUnits == "0" && runwayIds == "dr" &&
           runwayLengths == "lr" && runwayWidths == "rw" && runwaySurfaces == "sf" && searchDistance == "0";
}

LocalNavAidRecord LocalNavAidRecord::read(ItemReader& items) {
    LocalNavAidRecord r;
    for (std::string* item : {&r.identifier, &r.cityName, &r.stateName, &r.facilityName, &r.facilityType,
                              &r.frequency, &r.trueCourse, &r.distance, &r.distanceUnits, &r.searchDistance})
        *item = items.readText();
    return r;
}

std::string LocalNavAidRecord::line() const {
    RecordWriter out;
    out.text(identifier).text(cityName).text(stateName).text(facilityName).text(facilityType).text(frequency);
    out.text(trueCourse).text(distance);
    bareOrEmpty(out, distanceUnits);
    bareOrEmpty(out, searchDistance);
    return out.line();
}

std::string LocalNavAidRecord::headerLine() {
    RecordWriter out;
    out.text("lc").text("cit").text("st").text("nme").text("typ").text("frq");
    out.number(0).number(0).number(0).number(0);
    return out.line();
}

bool LocalNavAidRecord::isHeader() const {
    return identifier == "lc" && cityName == "cit" && stateName == "st" && facilityName == "nme" &&
           facilityType == "typ" && frequency == "frq" && trueCourse == "0" && distance == "0" &&
           distanceUnits == "0" && searchDistance == "0";
}

const char* unitWord(bool nautical) { return nautical ? " Kts" : " Miles"; }

bool nauticalItem(const std::string& distanceUnits) {
    if (trim(distanceUnits).empty()) return false;
    return parseNumber(distanceUnits) != 0;
}

namespace {

template <class Record, class Each>
void forEachRecord(const std::filesystem::path& file, const Each& each) {
    ItemReader items = ItemReader::fromFile(file);
    while (!items.atEnd()) {
        const Record record = Record::read(items);
        if (!record.isHeader()) each(record);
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

/*
 * Reads and writes aircraft data files, one record of 20 texts then the distance units, and
 * derives file names from typed or listed names. read and line keep the same item order, so a
 * written record reads back equal.
 */
#include "common/AircraftDataFile.h"

#include "common/Failure.h"
#include "common/FileText.h"
#include "common/TypedFileName.h"

namespace trelkin {

AircraftDataFile AircraftDataFile::read(ItemReader& items) {
    AircraftDataFile record;
    for (std::string& text : record.texts) text = items.readText();
    record.distanceUnits = items.readNumber();
    return record;
}

std::string AircraftDataFile::line() const {
    RecordWriter record;
    for (const std::string& text : texts) record.text(text);
    record.number(distanceUnits);
    return record.line();
}

std::string aircraftDataFileName(std::string_view typed) {
    requireTypedFileName(typed);
    std::string name(typed);
    if (name.ends_with(kAircraftDataExtension)) return name;
    // Only names not ending in ".adf" get here; one holding it elsewhere, as "x.adf.roc", is
    // refused rather than given a second extension.
    require(name.find(kAircraftDataExtension) == std::string::npos, "\".adf\" inside the name");
    return name + kAircraftDataExtension;
}

std::string aircraftDataBaseName(std::string_view listed) {
    const size_t at = listed.find(kAircraftDataExtension);
    require(at != std::string_view::npos, "no .adf in the file name");
    // For "C172.adf" this gives "C172"; a name holding the extension twice is cut at the first.
    return std::string(listed.substr(0, at));
}

AircraftDataFile readAircraftDataFile(const std::filesystem::path& file) {
    ItemReader items = ItemReader::fromFile(file);
    return AircraftDataFile::read(items);
}

void writeAircraftDataFile(const std::filesystem::path& file, const AircraftDataFile& record) {
    writeFileAtomically(file, record.line());
}

} // namespace trelkin

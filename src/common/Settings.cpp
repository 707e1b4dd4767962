/*
 * Reads and writes the three settings records item by item: ItemReader supplies the items, and
 * RecordWriter builds each record line. Member-pointer tables fix one item order that both read
 * and line() walk. The departure point is not typed but derived from the home position texts.
 * prepareSettings does that conversion before saveSettings writes anything, and saveSettings then
 * writes all three files and commits them together. Catalogue entries become list lines, and
 * pickFromCatalogLine reads a clicked list line back through the same markers.
 */
#include "common/Settings.h"

#include "common/Coordinates.h"
#include "common/Failure.h"
#include "common/FileText.h"
#include "common/NumberText.h"

namespace trelkin {

// read() and line() both walk this table, so its order is the order of the first 13 items in
// crft.dat; moving an entry changes where every reader finds that item.
const std::array<std::string AircraftProfile::*, AircraftProfile::textCount> AircraftProfile::texts = {
    &AircraftProfile::cruiseSpeed,       &AircraftProfile::fuelFlowGph,
    &AircraftProfile::grossWeight,       &AircraftProfile::emptyWeight,
    &AircraftProfile::armAircraft,       &AircraftProfile::armPilotCopilot,
    &AircraftProfile::armPassengers12,   &AircraftProfile::armPassengers34,
    &AircraftProfile::armFuel,           &AircraftProfile::armOil,
    &AircraftProfile::armBaggage,        &AircraftProfile::totalFuel,
    &AircraftProfile::magneticVariation,
};

AircraftProfile AircraftProfile::read(ItemReader& items, ProfileItems which) {
    AircraftProfile profile;
    for (auto member : texts) profile.*member = items.readText();
    // With TextsOnly the units keep their default 0, which distanceUnitOf treats as statute.
    if (which == ProfileItems::WithUnits) profile.distanceUnits = items.readNumber();
    return profile;
}

std::string AircraftProfile::line() const {
    RecordWriter record;
    for (auto member : texts) record.text(this->*member);
    // The units are written whatever way the profile was read, so a profile read TextsOnly and
    // saved stores 0.
    record.number(distanceUnits);
    return record.line();
}

namespace {
// loc.dat's order of items.
const std::array<std::string HomeLocation::*, HomeLocation::itemCount> kHomeItems = {
    &HomeLocation::departureIdentifier, &HomeLocation::defaultWindSpeed, &HomeLocation::defaultWindDirection,
    &HomeLocation::homeLatitude,        &HomeLocation::homeLongitude,    &HomeLocation::preferredTimeZone,
    &HomeLocation::aircraftId,
};

// One coordinate of the departure point: the degree and minute texts as they stand and
// the hundredths as the text the route plan's third box would show, each converted to a
// single-precision number. The home position is typed, so it is held to what a position
// can be.
void splitCoordinate(std::string_view text, char letter, float& degrees, float& minutes, float& hundredths) {
    // parseTypedCoordinateText refuses a text that cannot be a position, before any box is
    // converted.
    const DegMinHundredths boxes = parseTypedCoordinateText(text, letter).boxes();
    degrees = parseSingle(boxes.degrees);
    minutes = parseSingle(boxes.minutes);
    hundredths = parseSingle(boxes.hundredths);
    // Seconds a hair below 60 ("59.999999") give hundredths that a single rounds up to a
    // whole minute, which the route plan refuses as a departure on every calculation.
    if (hundredths >= 100) throw Failure("seconds that the departure point stores as a whole minute");
}
} // namespace

HomeLocation HomeLocation::read(ItemReader& items, int count) {
    HomeLocation home;
    // Only the first min(count, 7) items are read; a count of 0 or below reads nothing, and the
    // members past it stay empty.
    for (int i = 0; i < count && i < itemCount; ++i) home.*kHomeItems[static_cast<size_t>(i)] = items.readText();
    return home;
}

std::string HomeLocation::line() const {
    RecordWriter record;
    // All seven items are always written, so a home location read with a count of 5 and saved
    // stores an empty time zone and aircraft id.
    for (auto member : kHomeItems) record.text(this->*member);
    return record.line();
}

DeparturePointRecord DeparturePointRecord::fromHome(std::string_view latitude, std::string_view longitude) {
    DeparturePointRecord point;
    // The letter tells parseTypedCoordinateText which hemisphere the text must end in.
    splitCoordinate(latitude, 'N', point.latitudeDegrees, point.latitudeMinutes, point.latitudeHundredths);
    splitCoordinate(longitude, 'W', point.longitudeDegrees, point.longitudeMinutes, point.longitudeHundredths);
    return point;
}

DeparturePointRecord DeparturePointRecord::read(ItemReader& items) {
    DeparturePointRecord point;
    // The same order that line() writes: the three latitude numbers, then the three longitude
    // numbers.
    point.latitudeDegrees = items.readSingle();
    point.latitudeMinutes = items.readSingle();
    point.latitudeHundredths = items.readSingle();
    point.longitudeDegrees = items.readSingle();
    point.longitudeMinutes = items.readSingle();
    point.longitudeHundredths = items.readSingle();
    return point;
}

std::string DeparturePointRecord::line() const {
    return RecordWriter()
        .single(latitudeDegrees)
        .single(latitudeMinutes)
        .single(latitudeHundredths)
        .single(longitudeDegrees)
        .single(longitudeMinutes)
        .single(longitudeHundredths)
        .line();
}

AircraftProfile readAircraftProfile(const std::filesystem::path& file, ProfileItems which) {
    ItemReader items = ItemReader::fromFile(file);
    return AircraftProfile::read(items, which);
}

HomeLocation readHomeLocation(const std::filesystem::path& file, int count) {
    ItemReader items = ItemReader::fromFile(file);
    return HomeLocation::read(items, count);
}

DeparturePointRecord readDeparturePoint(const std::filesystem::path& file) {
    ItemReader items = ItemReader::fromFile(file);
    return DeparturePointRecord::read(items);
}

bool meetsSettingRule(std::string_view typed, SettingRule rule) {
    // Variation is tested before the blank check, so a blank variation goes to isVariationText
    // rather than being accepted as 0.
    if (rule == SettingRule::Variation) return isVariationText(typed);
    // Blank passes every other rule except AboveZero, because readers take it as 0 and only a
    // divisor cannot be 0.
    if (trim(typed).empty()) return rule != SettingRule::AboveZero;
    // Read in single precision, as the readers read it; "abc" fails every rule that reaches here.
    const std::optional<float> value = tryParseSingle(typed);
    if (!value) return false;
    switch (rule) {
    case SettingRule::AboveZero: return *value > 0;
    case SettingRule::WindSpeed: return *value >= 0 && *value <= kLargestWindSpeed;
    case SettingRule::WindDirection: return *value >= 0 && *value <= 360;
    // Number accepts any value that parses, negatives included. For example, "0" fails AboveZero,
    // "360" passes WindDirection and "-1" fails WindSpeed.
    default: return true;
    }
}

SettingsRecords prepareSettings(const AircraftProfile& profile, const HomeLocation& home) {
    // The departure point is the one value computed from what was typed; the other
    // items are stored as texts. Converting it first means a position that does not
    // read leaves all three files as they were, instead of storing a profile and home
    // location that disagree with the departure point the route plan starts from.
    return {profile, home, DeparturePointRecord::fromHome(home.homeLatitude, home.homeLongitude)};
}

void saveSettings(const std::filesystem::path& folder, const SettingsRecords& records) {
    // Each PendingFile writes beside its target, and the targets are replaced only by
    // commitTogether.
    PendingFile profile(folder / kAircraftProfileFile);
    PendingFile home(folder / kHomeLocationFile);
    PendingFile departure(folder / kDeparturePointFile);
    profile.write(records.profile.line());
    home.write(records.home.line());
    // All three writes finish before the commit, so a write that throws leaves the commit
    // unreached.
    departure.write(records.departure.line());
    commitTogether({&profile, &home, &departure});
}

AircraftCatalogEntry AircraftCatalogEntry::read(ItemReader& items) {
    AircraftCatalogEntry entry;
    entry.aircraftName = items.readText();
    entry.grossWeight = items.readText();
    entry.totalFuelGallons = items.readText();
    entry.cruiseSpeedMph = items.readText();
    entry.rangeMiles = items.readText();
    return entry;
}

std::string AircraftCatalogEntry::line() const {
    return RecordWriter()
        .text(aircraftName)
        .bare(grossWeight)
        .bare(totalFuelGallons)
        .bare(cruiseSpeedMph)
        .bare(rangeMiles)
        .line();
}

namespace {
// listLines writes these markers and pickFromCatalogLine searches for them, so the two must stay
// identical. The range line carries no marker and is never picked.
constexpr std::string_view kGrossWeightMarker = "Gross Weight = ";
constexpr std::string_view kTotalFuelMarker = "Total Fuel Gals = ";
constexpr std::string_view kCruiseSpeedMarker = "Cruise Speed mph = ";

// It is only called on lines that hold a marker, and each marker contains "=", so the find always
// succeeds. Without one, npos + 1 would wrap to 0 and the whole line would be returned.
std::string afterFirstEquals(std::string_view line) {
    const size_t equals = line.find('=');
    return trim(line.substr(equals + 1));
}
} // namespace

std::vector<std::string> AircraftCatalogEntry::listLines() const {
    // The marker lines are indented by two blanks. The name line is not indented, and the closing
    // " " line separates entries in the list.
    return {
        aircraftName,
        "  " + std::string(kGrossWeightMarker) + grossWeight,
        "  " + std::string(kTotalFuelMarker) + totalFuelGallons,
        "  " + std::string(kCruiseSpeedMarker) + cruiseSpeedMph,
        "  Range miles =" + rangeMiles,
        " ",
    };
}

CatalogPick pickFromCatalogLine(std::string_view line, bool nautical) {
    CatalogPick pick;
    // The three tests are independent, so a line holding more than one marker fills each matching
    // field.
    if (line.find(kGrossWeightMarker) != std::string_view::npos) pick.grossWeight = afterFirstEquals(line);
    if (line.find(kTotalFuelMarker) != std::string_view::npos) pick.totalFuel = afterFirstEquals(line);
    if (line.find(kCruiseSpeedMarker) != std::string_view::npos) {
        double speed = parseNumber(afterFirstEquals(line));
        // Knots are mph / 1.15 rounded half up: 150 gives 130.43, which becomes 130.
        if (nautical) speed = halfUpRound(speed / 1.15);
        pick.cruiseSpeed = formatNumber(speed);
    }
    return pick;
}

} // namespace trelkin

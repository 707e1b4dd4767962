#pragma once
// The settings the preferences window stores and every tool reads at load:
//   crft.dat    AircraftProfile       14 items: 13 texts as typed, then the distance units
//   loc.dat     HomeLocation          7 texts
//   form14.dat  DeparturePointRecord  6 single-precision numbers, the route plan's
//                                     departure point derived from the home position
// and the catalogue of single-engine aircraft that comes with the program (aircrft.dat).
//
// There are no built-in defaults: a new program folder holds the starting settings the
// program ships, and a tool that cannot read a settings file reports it and keeps the
// defaults of its own boxes.
#include "common/DistanceUnits.h"
#include "common/ItemLine.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin {

inline constexpr const char* kAircraftProfileFile = "crft.dat";
inline constexpr const char* kHomeLocationFile = "loc.dat";
inline constexpr const char* kDeparturePointFile = "form14.dat";
inline constexpr const char* kAircraftCatalogFile = "aircrft.dat";

// How much of the aircraft profile a reader takes: all of it, or the 13 texts alone,
// leaving the distance units unread.
enum class ProfileItems { WithUnits, TextsOnly };

// The aircraft profile. The texts are kept exactly as typed, also those that hold
// numbers: each reader converts what it computes with.
struct AircraftProfile {
    std::string cruiseSpeed; // mph or knots, by the distance units
    std::string fuelFlowGph;
    std::string grossWeight; // pounds
    std::string emptyWeight;
    std::string armAircraft; // the seven weight-and-balance moment arms
    std::string armPilotCopilot;
    std::string armPassengers12;
    std::string armPassengers34;
    std::string armFuel;
    std::string armOil;
    std::string armBaggage;
    std::string totalFuel;         // usable fuel, gallons
    std::string magneticVariation; // home variation text, such as "16E"
    double distanceUnits = 0;      // as stored: 0 statute, any other value nautical

    DistanceUnit distanceUnit() const { return distanceUnitOf(distanceUnits); }

    static constexpr int textCount = 13;
    // The texts in record order, for code that walks boxes 1 to 13.
    static const std::array<std::string AircraftProfile::*, textCount> texts;

    // Reads the 13 texts and, unless `which` is TextsOnly, the 14th item. Readers that
    // need only the texts leave the units unread. Throws Failure for a short record or a
    // units item that does not read as a number.
    static AircraftProfile read(ItemReader& items, ProfileItems which = ProfileItems::WithUnits);
    std::string line() const; // the record with its CR LF
    bool operator==(const AircraftProfile&) const = default;
};

// The ten names the preferred time zone is picked from, in the order they are listed.
inline constexpr std::array<const char*, 10> kTimeZoneNames = {
    "Eastern Standard", "Central Standard", "Mountain Standard", "Pacific Standard", "Alaskan Standard",
    "Eastern Savings",  "Central Savings",  "Mountain Savings",  "Pacific Savings",  "Alaskan Savings",
};

// The home location, in the order loc.dat holds it: the wind stands before the position.
struct HomeLocation {
    std::string departureIdentifier;
    std::string defaultWindSpeed;     // knots
    std::string defaultWindDirection; // degrees true
    std::string homeLatitude;         // coordinate text ending in "N"
    std::string homeLongitude;        // coordinate text ending in "W"
    std::string preferredTimeZone;    // any text; normally one of kTimeZoneNames
    std::string aircraftId;

    static constexpr int itemCount = 7;
    // The items up to the home position, all that most tools read.
    static constexpr int throughHomePosition = 5;
    // The items up to the preferred time zone, all that the clock reads.
    static constexpr int throughTimeZone = 6;
    // Reads the first `count` items (the clock reads 6, most tools 5). Throws Failure for
    // a short record.
    static HomeLocation read(ItemReader& items, int count = itemCount);
    std::string line() const;
    bool operator==(const HomeLocation&) const = default;
};

// The route plan's departure point: the home position as degrees, minutes and
// hundredths of a minute, in single precision.
struct DeparturePointRecord {
    float latitudeDegrees = 0;
    float latitudeMinutes = 0;
    float latitudeHundredths = 0;
    float longitudeDegrees = 0;
    float longitudeMinutes = 0;
    float longitudeHundredths = 0;

    // Derived from the home latitude ("N") and longitude ("W") texts. Throws Failure when
    // either does not parse, a part does not convert to a number, or it cannot be a
    // position (60 minutes or seconds, a latitude past 90: parseTypedCoordinateText).
    static DeparturePointRecord fromHome(std::string_view latitude, std::string_view longitude);
    static DeparturePointRecord read(ItemReader& items);
    std::string line() const;
    bool operator==(const DeparturePointRecord&) const = default;
};

// Reads one whole settings file. Throws Failure when it is missing or short.
AircraftProfile readAircraftProfile(const std::filesystem::path& file, ProfileItems which = ProfileItems::WithUnits);
HomeLocation readHomeLocation(const std::filesystem::path& file, int count = HomeLocation::itemCount);
DeparturePointRecord readDeparturePoint(const std::filesystem::path& file);

// What "Up Date Preferences" holds a box to before it stores anything, so that every
// window that reads the item later takes it as it was typed. Numbers are read in single
// precision, as their readers read them.
enum class SettingRule {
    // Blank, which every reader takes as 0, or a number: the weights and moment arms.
    Number,
    // A number above 0, never blank: the cruise speed, fuel flow and usable fuel, which
    // every plan divides by.
    AboveZero,
    // Blank (calm) or 0 to kLargestWindSpeed knots. The tools that load the home wind
    // round it to a whole number, which a speed far past any wind would overflow.
    WindSpeed,
    // Blank (calm) or 0 to 360 degrees true.
    WindDirection,
    // A variation every reader takes alike, as the record editors hold it (isVariationText);
    // blank is refused there too.
    Variation,
};
inline constexpr double kLargestWindSpeed = 999;
bool meetsSettingRule(std::string_view typed, SettingRule rule);

// Everything "Up Date Preferences" stores. Built by prepareSettings, which converts and
// checks every value before any file is touched.
struct SettingsRecords {
    AircraftProfile profile;
    HomeLocation home;
    DeparturePointRecord departure;
};

// Throws Failure, having written nothing, when the home position does not convert.
SettingsRecords prepareSettings(const AircraftProfile& profile, const HomeLocation& home);

// Replaces crft.dat, loc.dat and form14.dat in `folder`. All three are written beside
// their targets first and only then renamed over them, so a failure (a full disk, a
// read-only folder) leaves every old file as it was. Throws Failure.
void saveSettings(const std::filesystem::path& folder, const SettingsRecords& records);

// One aircraft of the catalogue. The values are shown as read, so they stay texts.
struct AircraftCatalogEntry {
    std::string aircraftName;
    std::string grossWeight; // pounds
    std::string totalFuelGallons;
    std::string cruiseSpeedMph;
    std::string rangeMiles; // statute miles

    // The name is one read and the four values a second: an entry may stand on one line
    // or have its name on a line of its own. Throws Failure past the end of the file.
    static AircraftCatalogEntry read(ItemReader& items);
    std::string line() const;
    // The six lines the catalogue list shows for the aircraft, the last one a blank.
    std::vector<std::string> listLines() const;
    bool operator==(const AircraftCatalogEntry&) const = default;
};

// What a click on a catalogue list line puts into the preferences boxes. Only lines that
// carry a value's marker give anything; the name, range and blank lines give nothing.
struct CatalogPick {
    std::optional<std::string> grossWeight = std::nullopt;
    std::optional<std::string> totalFuel = std::nullopt;
    std::optional<std::string> cruiseSpeed = std::nullopt;
    bool operator==(const CatalogPick&) const = default;
};

// The catalogue's speeds are in mph; with nautical units the speed becomes knots,
// rounded half up to a whole number (150 mph gives 130). Throws Failure when a cruise
// speed line's value does not read as a number.
CatalogPick pickFromCatalogLine(std::string_view line, bool nautical);

} // namespace trelkin

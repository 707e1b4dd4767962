#include "ShippedData.h"

#include "FaaFileWriter.h"

#include "common/Failure.h"
#include "common/FileText.h"
#include "common/ItemLine.h"
#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "crosscountry/regularroutes/RegularRouteLine.h"
#include "navdb/reduction/AirportReduction.h"
#include "navdb/reduction/NavAidReduction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <unistd.h>

namespace trelkin::faagen {

namespace {

// The states and DC: the territories have no city files and no place on the maps.
bool isStateOrDc(const std::string& code) {
    static const std::set<std::string> kTerritories = {"PR", "VI", "GU", "AS", "MP"};
    return !kTerritories.contains(code);
}

std::vector<const StateRow*> shippedStates(const ReferenceData& data) {
    std::vector<const StateRow*> states;
    for (const StateRow& s : data.states)
        if (isStateOrDc(s.code)) states.push_back(&s);
    std::stable_sort(states.begin(), states.end(),
                     [](const StateRow* a, const StateRow* b) { return a->name < b->name; });
    return states;
}

// Decimal degrees west, positive, as text: the source's own digits when it gives a west
// longitude; a longitude east of 180 is counted on westwards past 180.
std::string westText(const CityRow& c) {
    if (!c.longitudeText.empty() && c.longitudeText[0] == '-') return c.longitudeText.substr(1);
    return formatNumber(std::round((360.0 - c.longitude) * 100000.0) / 100000.0);
}

// "-122.123" with the trailing zeros dropped.
std::string degreesText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

class ScratchFolder {
public:
    ScratchFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("faagen-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

} // namespace

std::string stateListFile(const ReferenceData& data) {
    std::string out;
    for (const StateRow* s : shippedStates(data)) out += RecordWriter().text(s->code).text(s->name).line();
    return out;
}

std::string cityFile(const ReferenceData& data, const std::string& stateCode) {
    std::string out;
    for (const CityRow& c : data.cities) {
        if (c.stateCode != stateCode) continue;
        out += RecordWriter().text(asciiCaps(c.name)).bare(c.population).bare(c.latitudeText).bare(westText(c)).line();
    }
    return out;
}

std::vector<std::string> lower48States(const ReferenceData& data) {
    std::vector<std::string> codes;
    for (const StateRow& s : data.states)
        if (isStateOrDc(s.code) && s.code != "AK" && s.code != "HI") codes.push_back(s.code);
    return codes;
}

std::string outlineFile(const ReferenceData& data, const std::vector<std::string>& states, const MapFrame& frame) {
    const double xScale = frame.widthPixels / (frame.right - frame.left);
    const double yScale = frame.heightPixels / (frame.top - frame.bottom);
    constexpr double kSpacing = 1.0; // pixels between dots
    constexpr double kMargin = 1.0;  // degrees around the map that are still kept

    std::vector<std::pair<std::string, std::string>> dots;
    auto emit = [&](double lon, double lat) {
        if (lon < frame.left - kMargin || lon > frame.right + kMargin || lat < frame.bottom - kMargin ||
            lat > frame.top + kMargin)
            return;
        std::pair<std::string, std::string> dot{degreesText(lon), degreesText(lat)};
        if (!dots.empty() && dots.back() == dot) return;
        dots.push_back(std::move(dot));
    };

    const std::set<std::string> wanted(states.begin(), states.end());
    const auto& points = data.outlines;
    for (std::size_t start = 0; start < points.size();) {
        std::size_t end = start;
        while (end < points.size() && points[end].stateCode == points[start].stateCode &&
               points[end].ring == points[start].ring)
            ++end;
        if (wanted.contains(points[start].stateCode)) {
            // Longitudes west negative throughout; east of 180 continues past -180.
            auto lonOf = [&](std::size_t i) {
                return points[i].longitude > 0 ? points[i].longitude - 360.0 : points[i].longitude;
            };
            emit(lonOf(start), points[start].latitude);
            double travelled = 0; // pixels since the last dot
            for (std::size_t i = start + 1; i < end; ++i) {
                const double ax = lonOf(i - 1), ay = points[i - 1].latitude;
                const double bx = lonOf(i), by = points[i].latitude;
                const double dx = (bx - ax) * xScale, dy = (by - ay) * yScale;
                const double length = std::sqrt(dx * dx + dy * dy);
                if (length == 0) continue;
                double at = kSpacing - travelled;
                while (at <= length) {
                    emit(ax + (bx - ax) * at / length, ay + (by - ay) * at / length);
                    at += kSpacing;
                }
                travelled = length - (at - kSpacing);
            }
        }
        start = end;
    }

    std::string out = RecordWriter().number(static_cast<double>(dots.size())).line();
    for (const auto& [lon, lat] : dots) out += RecordWriter().bare(lon).bare(lat).line();
    return out;
}

SettingsRecords startingSettings(const std::filesystem::path& catalogue,
                                 const std::filesystem::path& airportPositions) {
    AircraftProfile profile;
    {
        ItemReader items = ItemReader::fromFile(catalogue);
        std::optional<AircraftCatalogEntry> trainer;
        while (!trainer && !items.atEnd()) {
            AircraftCatalogEntry entry = AircraftCatalogEntry::read(items);
            if (entry.aircraftName == kStartingAircraft) trainer = std::move(entry);
        }
        require(trainer.has_value(), "the starting aircraft is not in the aircraft catalogue");
        // Its weight and speed lines clicked, in statute units, as a pilot takes them over.
        // Its fuel line gives what the tanks hold, not what can be used.
        for (const std::string& line : trainer->listLines()) {
            const CatalogPick pick = pickFromCatalogLine(line, false);
            if (pick.grossWeight) profile.grossWeight = *pick.grossWeight;
            if (pick.cruiseSpeed) profile.cruiseSpeed = *pick.cruiseSpeed;
        }
    }
    // The figures the catalogue does not hold: the type's fuel flow at cruise, its usable
    // fuel (the type's published figures give 53 of the 56 gallons its tanks hold; the
    // planner's range and one-hour reserve are built on what can be used), a typical
    // empty weight, and the moment arms of its loading arrangement in inches aft of the
    // datum. It has four seats, so the third row's arm is 0, which leaves that row out of
    // the weight and balance.
    profile.fuelFlowGph = "9";
    profile.totalFuel = "53";
    profile.emptyWeight = "1663";
    profile.armAircraft = "41";
    profile.armPilotCopilot = "37";
    profile.armPassengers12 = "73";
    profile.armPassengers34 = "0";
    profile.armFuel = "48";
    profile.armOil = "-14";
    profile.armBaggage = "95";
    profile.distanceUnits = 0;

    const auto airport = findAirportPosition(airportPositions, kStartingHome);
    require(airport.has_value(), "the starting home airport is not in the airport position file");
    profile.magneticVariation = airport->magneticVariation;

    HomeLocation home;
    home.departureIdentifier = airport->identifier;
    home.defaultWindSpeed = "0";
    home.defaultWindDirection = "0";
    home.homeLatitude = airport->latitude;
    home.homeLongitude = airport->longitude;
    home.preferredTimeZone = "Central Standard";
    home.aircraftId = "NXXXXX";
    return prepareSettings(profile, home);
}

std::vector<std::string> buildShippedData(const ReferenceData& data, const std::filesystem::path& target,
                                          const std::filesystem::path& catalogue) {
    std::filesystem::create_directories(target);
    std::vector<std::string> names;
    {
        // The database comes from FAA-format files through the program's own reductions.
        ScratchFolder scratch;
        const auto airports = scratch.path() / "APT.txt";
        const auto navaids = scratch.path() / "NAV.txt";
        writeFaaAirportFile(data, airports);
        writeFaaNavAidFile(data, navaids);
        reduceAirports(airports, target);
        reduceNavAids(navaids, target);
        names.insert(names.end(), {"data.dat", "apt_2.dat", "nav_1.dat", "nav_2.dat"});
    }

    writeFileAtomically(target / "state.dat", stateListFile(data));
    names.push_back("state.dat");
    for (const StateRow* s : shippedStates(data)) {
        const std::string name = s->code + ".cty";
        writeFileAtomically(target / name, cityFile(data, s->code));
        names.push_back(name);
    }

    writeFileAtomically(target / "st48_1.dat", outlineFile(data, lower48States(data), kLower48Frame));
    writeFileAtomically(target / "st02_1.dat", outlineFile(data, {"AK"}, kAlaskaFrame));
    names.insert(names.end(), {"st48_1.dat", "st02_1.dat"});

    // Written by the preferences' own save, from the airport position file just made.
    saveSettings(target, startingSettings(catalogue, target / "apt_2.dat"));
    names.insert(names.end(), {kAircraftProfileFile, kHomeLocationFile, kDeparturePointFile});
    // No regular routes yet: the blank record the window's list starts a new file with.
    writeFileAtomically(target / regularroutes::kRoutesFile, regularroutes::routesFileContent({" "}));
    names.push_back(regularroutes::kRoutesFile);
    return names;
}

std::vector<std::string> compareShippedData(const ReferenceData& data, const std::filesystem::path& shipped) {
    ScratchFolder scratch;
    const std::vector<std::string> names = buildShippedData(data, scratch.path(), shipped / kAircraftCatalogFile);
    std::vector<std::string> differing;
    for (const std::string& name : names) {
        std::error_code error;
        if (!std::filesystem::exists(shipped / name, error) ||
            readWholeFile(shipped / name) != readWholeFile(scratch.path() / name))
            differing.push_back(name);
    }
    const std::set<std::string> made(names.begin(), names.end());
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".cty" && !made.contains(name)) differing.push_back(name);
    }
    std::sort(differing.begin(), differing.end());
    return differing;
}

} // namespace trelkin::faagen

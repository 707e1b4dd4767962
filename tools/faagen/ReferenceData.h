#pragma once
// The public reference data our shipped files and FAA-format files are made from:
// airports, runways, navigation aids, cities, states and state outlines (see the
// README of the data folder for where each comes from).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin::faagen {

struct StateRow {
    std::string code; // "NY"
    std::string name; // "NEW YORK"
};

struct AirportRow {
    std::string identifier; // FAA location identifier
    std::string type;       // small_airport, medium_airport, large_airport, heliport, seaplane_base, balloonport
    std::string name;
    std::string stateCode;
    std::string city;
    double latitude = 0;   // north positive
    double longitude = 0;  // east positive
    std::string elevation; // whole feet as text; empty when unknown
    double variation = 0;  // degrees, east positive
};

struct RunwayRow {
    std::string identifier; // of its airport
    std::string lowEnd;
    std::string highEnd; // empty for a single-ended runway
    std::string length;
    std::string width;
    std::string surface;
};

struct NavAidRow {
    std::string identifier;
    std::string type; // NDB, VORTAC, VOR-DME, TACAN, VOR, NDB-DME, DME
    std::string name;
    std::string frequencyKhz;
    double latitude = 0;
    double longitude = 0;
    std::string elevation;
    double variation = 0;
    std::string channel; // "053X"; empty when none
    std::string stateCode;
};

struct CityRow {
    std::string name;
    std::string stateCode;
    std::string population;
    std::string latitudeText;  // as the source gives it, "40.71427"
    std::string longitudeText; // "-74.00597"
    double latitude = 0;
    double longitude = 0;
};

struct OutlinePoint {
    std::string stateCode;
    int ring = 0;
    double longitude = 0;
    double latitude = 0;
};

struct ReferenceData {
    std::vector<StateRow> states;
    std::vector<AirportRow> airports;
    std::vector<RunwayRow> runways;
    std::vector<NavAidRow> navaids;
    std::vector<CityRow> cities;
    std::vector<OutlinePoint> outlines;

    // Reads the six CSV files of `folder`. Throws Failure when one is missing or malformed.
    static ReferenceData load(const std::filesystem::path& folder);
    // The name of a state as states.csv spells it. Throws Failure for an unknown code.
    const std::string& stateName(std::string_view code) const;
};

// The text in capitals and plain ASCII, as the FAA writes names: accented letters lose
// their accents, a dash becomes "-", a typographic apostrophe "'", and the Hawaiian
// okina is left out. Throws Failure for a character it does not know.
std::string asciiCaps(std::string_view utf8);

} // namespace trelkin::faagen

/*
 * Loads the reference CSV tables into ReferenceData's vectors and turns UTF-8 names into plain
 * capital ASCII. load reads six files in a fixed sequence (states, airports, runways, navaids,
 * cities, outlines), keeps text columns as given and parses the coordinate and variation columns
 * to numbers, so each vector keeps the row order of its file. asciiCaps decodes UTF-8 one
 * character at a time, upper-casing ASCII bytes and mapping every other character through a fixed
 * table. stateName searches the loaded states.
 */
#include "ReferenceData.h"

#include "Csv.h"

#include "common/Failure.h"
#include "common/NumberText.h"

#include <cctype>
#include <map>

namespace trelkin::faagen {

namespace {

// Reads a named column of one row and parses it, for the fields stored as doubles.
double number(const CsvTable& t, std::size_t row, std::string_view name) { return parseNumber(t.field(row, name)); }

// Built once, on the first call; a character mapped to an empty string is dropped from the output.
const std::map<char32_t, const char*>& letterTable() {
    static const std::map<char32_t, const char*> table = {
        {U'\u00C0', "A"}, {U'\u00C1', "A"}, {U'\u00C2', "A"}, {U'\u00C3', "A"}, {U'\u00C4', "A"}, {U'\u00C5', "A"},
        {U'\u00C7', "C"}, {U'\u00C8', "E"}, {U'\u00C9', "E"}, {U'\u00CA', "E"}, {U'\u00CB', "E"}, {U'\u00CC', "I"},
        {U'\u00CD', "I"}, {U'\u00CE', "I"}, {U'\u00CF', "I"}, {U'\u00D1', "N"}, {U'\u00D2', "O"}, {U'\u00D3', "O"},
        {U'\u00D4', "O"}, {U'\u00D5', "O"}, {U'\u00D6', "O"}, {U'\u00D9', "U"}, {U'\u00DA', "U"}, {U'\u00DB', "U"},
        {U'\u00DC', "U"}, {U'\u00DD', "Y"}, {U'\u00E0', "A"}, {U'\u00E1', "A"}, {U'\u00E2', "A"}, {U'\u00E3', "A"},
        {U'\u00E4', "A"}, {U'\u00E5', "A"}, {U'\u00E7', "C"}, {U'\u00E8', "E"}, {U'\u00E9', "E"}, {U'\u00EA', "E"},
        {U'\u00EB', "E"}, {U'\u00EC', "I"}, {U'\u00ED', "I"}, {U'\u00EE', "I"}, {U'\u00EF', "I"}, {U'\u00F1', "N"},
        {U'\u00F2', "O"}, {U'\u00F3', "O"}, {U'\u00F4', "O"}, {U'\u00F5', "O"}, {U'\u00F6', "O"}, {U'\u00F9', "U"},
        {U'\u00FA', "U"}, {U'\u00FB', "U"}, {U'\u00FC', "U"}, {U'\u00FD', "Y"}, {U'\u00FF', "Y"}, {U'\u0100', "A"},
        {U'\u0101', "A"}, {U'\u0112', "E"}, {U'\u0113', "E"}, {U'\u0120', "G"}, {U'\u0121', "G"}, {U'\u012A', "I"},
        {U'\u012B', "I"}, {U'\u014C', "O"}, {U'\u014D', "O"}, {U'\u016A', "U"}, {U'\u016B', "U"}, {U'\u2013', "-"},
        {U'\u2014', "-"}, {U'\u2019', "'"}, {U'\u2018', ""},  {U'\u02BB', ""},
    };
    return table;
}

} // namespace

std::string asciiCaps(std::string_view utf8) {
    std::string out;
    // Each ASCII byte yields one character and each longer sequence at most one, so the output
    // never outgrows the input.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(std::toupper(c));
            ++i;
            continue;
        }
        // The count of continuation bytes, read from the lead byte; a byte from 0x80 to 0xBF
        // cannot start a character and gives -1.
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        // The last continuation byte sits at i + extra, so that index must still lie inside the
        // text.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size())
            throw Failure("Malformed UTF-8 in \"" + std::string(utf8) + "\"");
        // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. For "é" (C3 A9): 0xC3 & 0x1F = 0x03, then (0x03 << 6) | (0xA9 & 0x3F) = 0xE9,
        // found as "E".
        char32_t code = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        const auto found = letterTable().find(code);
        if (found == letterTable().end())
            throw Failure("No plain letter for a character of \"" + std::string(utf8) + "\"");
        // The table already gives capitals or punctuation, so nothing is upper-cased here.
        out += found->second;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Any failure to read a file or parse a number ends the whole load; no partial data is returned.
ReferenceData ReferenceData::load(const std::filesystem::path& folder) {
    ReferenceData data;

    const CsvTable states = CsvTable::read(folder / "states.csv");
    for (std::size_t r = 0; r < states.rows(); ++r)
        data.states.push_back({states.field(r, "code"), states.field(r, "name")});

    const CsvTable airports = CsvTable::read(folder / "airports.csv");
    for (std::size_t r = 0; r < airports.rows(); ++r) {
        AirportRow a;
        // local_code is also the key each runway row carries, which ties runways to their airport.
        a.identifier = airports.field(r, "local_code");
        a.type = airports.field(r, "type");
        a.name = airports.field(r, "name");
        a.stateCode = airports.field(r, "state_code");
        a.city = airports.field(r, "municipality");
        a.latitude = number(airports, r, "latitude_deg");
        a.longitude = number(airports, r, "longitude_deg");
        // Kept as text, so an unknown elevation stays an empty field.
        a.elevation = airports.field(r, "elevation_ft");
        a.variation = number(airports, r, "magnetic_variation_deg");
        data.airports.push_back(std::move(a));
    }

    const CsvTable runways = CsvTable::read(folder / "runways.csv");
    for (std::size_t r = 0; r < runways.rows(); ++r) {
        data.runways.push_back({runways.field(r, "local_code"), runways.field(r, "le_ident"),
                                runways.field(r, "he_ident"), runways.field(r, "length_ft"),
                                runways.field(r, "width_ft"), runways.field(r, "surface")});
    }

    const CsvTable navaids = CsvTable::read(folder / "navaids.csv");
    for (std::size_t r = 0; r < navaids.rows(); ++r) {
        NavAidRow n;
        n.identifier = navaids.field(r, "ident");
        n.type = navaids.field(r, "type");
        n.name = navaids.field(r, "name");
        n.frequencyKhz = navaids.field(r, "frequency_khz");
        n.latitude = number(navaids, r, "latitude_deg");
        n.longitude = number(navaids, r, "longitude_deg");
        n.elevation = navaids.field(r, "elevation_ft");
        n.variation = number(navaids, r, "magnetic_variation_deg");
        n.channel = navaids.field(r, "dme_channel");
        n.stateCode = navaids.field(r, "state_code");
        data.navaids.push_back(std::move(n));
    }

    const CsvTable cities = CsvTable::read(folder / "cities.csv");
    for (std::size_t r = 0; r < cities.rows(); ++r) {
        CityRow c;
        c.name = cities.field(r, "name");
        c.stateCode = cities.field(r, "state_code");
        c.population = cities.field(r, "population");
        // The source text is kept beside the parsed values, so that the city files can repeat the
        // source's own digits.
        c.latitudeText = cities.field(r, "latitude_deg");
        c.longitudeText = cities.field(r, "longitude_deg");
        c.latitude = parseNumber(c.latitudeText);
        c.longitude = parseNumber(c.longitudeText);
        data.cities.push_back(std::move(c));
    }

    const CsvTable outlines = CsvTable::read(folder / "state_outlines.csv");
    for (std::size_t r = 0; r < outlines.rows(); ++r) {
        // Ring numbers are parsed as numbers and truncated to int; points of one state and ring
        // must stay adjacent, since the outline file groups consecutive rows.
        data.outlines.push_back({outlines.field(r, "state_code"), static_cast<int>(number(outlines, r, "ring")),
                                 number(outlines, r, "longitude_deg"), number(outlines, r, "latitude_deg")});
    }
    return data;
}

// A linear scan that returns the first matching code; the reference stays valid only while states
// is not changed.
const std::string& ReferenceData::stateName(std::string_view code) const {
    for (const StateRow& s : states)
        if (s.code == code) return s.name;
    throw Failure("Unknown state code " + std::string(code));
}

} // namespace trelkin::faagen

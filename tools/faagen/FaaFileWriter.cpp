/*
 * Writes fixed-column airport and navaid files from the reference data. Each record is built in a
 * FixedRecord: a blank-filled line into which fields are placed by 1-based column. Each record is
 * then passed through FaaOutput, which counts lines and bytes and commits the file once after the
 * last record. The airport file sorts facilities by state name and then identifier, and writes an
 * APT record followed by RWY records. Full size adds ATT and RMK records. The navaid file keeps
 * data order and writes NAV1 records, plus NAV2 remarks in full size. The remarks and attendance
 * text are picked by a hash, so repeated runs give the same output.
 */
#include "FaaFileWriter.h"

#include "common/Failure.h"
#include "common/FileText.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

namespace trelkin::faagen {

namespace {

// One record laid out in fixed columns, counted from 1 at the tag.
class FixedRecord {
public:
    // The tag fills columns 1 onward, so "APT" occupies columns 1-3 and fields start at column 4.
    FixedRecord(std::string_view tag, std::size_t length) : text_(length, ' ') { left(1, tag.size(), tag); }

    // Text fields stand at the left of their columns, cut to their width.
    void left(std::size_t first, std::size_t last, std::string_view value) {
        const std::size_t width = last - first + 1;
        // Replaces exactly as many characters as it inserts, so the record length stays the same.
        // Longer values are cut to the width, and shorter ones leave the rest blank.
        text_.replace(first - 1, std::min(width, value.size()), value.substr(0, width));
    }
    // Numbers stand at the right of their columns.
    void right(std::size_t first, std::size_t last, std::string_view value) {
        const std::size_t width = last - first + 1;
        if (value.size() > width) throw Failure("Too wide for its columns: " + std::string(value));
        // The value ends at column `last`: right(413, 417, "1234") writes index 413..416, which is
        // columns 414-417, and leaves column 413 blank.
        text_.replace(last - value.size(), value.size(), value);
    }

    // The line as written: the whole record, or without its trailing blanks.
    std::string line(bool fullSize) const {
        std::string out = text_;
        // Full size pads or cuts to kFaaRecordLength. Otherwise trailing blanks are dropped, and
        // the tag keeps the line from becoming empty.
        if (fullSize)
            out.resize(kFaaRecordLength, ' ');
        else
            out.erase(out.find_last_not_of(' ') + 1);
        out += "\r\n";
        return out;
    }

private:
    std::string text_;
};

// Counts what goes into the file while writing it.
class FaaOutput {
public:
    explicit FaaOutput(const std::filesystem::path& file) : file_(file) {}
    void write(const std::string& line) {
        file_.write(line);
        ++summary.lines;
        summary.bytes += line.size();
    }
    void commit() { file_.commit(); }
    // Holds the line and byte counts kept by write. The writers add facilities themselves.
    FaaFileSummary summary;

private:
    PendingFile file_;
};

// A fixed pseudo-random choice for each facility: the full-size files come out the
// same every time.
std::uint64_t hashOf(std::string_view text) {
    // FNV-1a over the bytes, followed by a shift-xor that folds high bits into the low bits read
    // by the `%` choices.
    std::uint64_t h = 1469598103934665603ULL;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h ^ (h >> 29);
}

std::string wholeFeet(std::string_view text) {
    if (trim(text).empty()) return "";
    // A blank field stays blank. Otherwise the value is rounded to whole units, so "1234.6"
    // becomes "1235".
    return std::to_string(std::llround(parseNumber(text)));
}

std::string facilityType(std::string_view sourceType) {
    if (sourceType == "heliport") return "HELIPORT";
    if (sourceType == "seaplane_base") return "SEAPLANE BASE";
    if (sourceType == "balloonport") return "BALLOONPORT";
    return "AIRPORT";
}

char siteLetter(std::string_view sourceType) {
    if (sourceType == "heliport") return 'H';
    if (sourceType == "seaplane_base") return 'C';
    if (sourceType == "balloonport") return 'B';
    return 'A';
}

// A telephone number of the 555-01xx range, which is kept free for fiction.
std::string phone(std::uint64_t h) {
    char buffer[16];
    // Only the last two digits vary: a value of 7 gives "555-0107".
    std::snprintf(buffer, sizeof buffer, "555-01%02d", static_cast<int>(h % 100));
    return buffer;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // expanded again.
    for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
    return text;
}

// Remarks as the FAA writes them; the tags of other records ("APT", "RWY") often stand
// inside their text.
constexpr const char* kAirportRemarks[] = {
    "RWY {R} APCH RATIO 20:1 FM DSPLCD THR.",
    "APT UNATNDD DURG HRS OF DARKNESS; FOR FUEL CALL {P}.",
    "DEER AND WILDLIFE ON AND INVOF APT.",
    "ACTVT MIRL RWY {R} - CTAF.",
    "NO LINE OF SIGHT BTN RWY ENDS.",
    "RWY {R} TREES 1500 FT FM THR, 40 FT L OF CNTRLN.",
    "FOR CD CTC {C} APCH AT {P}.",
    "PPR FOR ALL OPS EXC BASED ACFT; CALL {P}.",
    "BIRDS ON AND INVOF APT.",
    "FUEL AVBL 24 HRS WITH MAJOR CREDIT CARD.",
    "TRANSIENT ACFT PARKING ON SOUTH APRON ONLY.",
    "GLIDER OPS ON AND INVOF APT WEEKENDS.",
    "RWY {R} MARKINGS FADED.",
    "ULTRALIGHT ACTIVITY ON AND INVOF APT.",
};
constexpr const char* kRemarkElements[] = {"A81", "A110-1", "E147", "A25", "A58", "E111", "A82", "A110-3"};
constexpr const char* kAttendance[] = {"ALL/ALL/0800-1700", "ALL/ALL/ALL", "MAY-OCT/ALL/0700-1900", "UNATNDD",
                                       "ALL/MON-FRI/0800-1600"};

constexpr const char* kNavAidRemarks[] = {
    "{T} UNUSABLE 030-060 BYD 25 NM BLO 4500 FT.",
    "DME UNUSABLE 180-200 BYD 30 NM.",
    "NO VOICE ON FREQ.",
    "MONITORED BY {C} FSS.",
    "RECORD AMENDED; PREVIOUS NAV1 DATA SUPERSEDED.",
    "{T} PORTION UNUSABLE 250-270 BLO 6000 FT.",
    "ANTENNA 1.2 NM FM APT.",
};

// The cities of each state, for naming the city nearest a station.
class CityIndex {
public:
    explicit CityIndex(const ReferenceData& data) {
        // Stores pointers into data.cities, so the data must outlive the index.
        for (const CityRow& c : data.cities) byState_[c.stateCode].push_back(&c);
    }
    // The nearest city of the state, by the distance on the sphere; "" when the state
    // has no city.
    std::string nearest(std::string_view state, double latitude, double longitude) const {
        const auto it = byState_.find(std::string(state));
        if (it == byState_.end()) return "";
        constexpr double kRad = 3.14159265358979323846 / 180.0;
        const CityRow* best = nullptr;
        double bestDistance = 0;
        for (const CityRow* c : it->second) {
            // Haversine: small distances stay exact.
            const double dLat = (c->latitude - latitude) * kRad;
            const double dLon = (c->longitude - longitude) * kRad;
            const double a = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(latitude * kRad) *
                                                                           std::cos(c->latitude * kRad) *
                                                                           std::sin(dLon / 2) * std::sin(dLon / 2);
            // The haversine term `a` grows with distance, so comparing it picks the same city as
            // comparing distances without the square root and arcsine. On a tie, the first city in
            // data order is kept.
            if (!best || a < bestDistance) {
                best = c;
                bestDistance = a;
            }
        }
        return best ? best->name : "";
    }

private:
    std::map<std::string, std::vector<const CityRow*>> byState_;
};

} // namespace

std::string faaLatitude(double degreesNorth) {
    require(degreesNorth >= 0 && degreesNorth < 90, "Latitude out of range");
    // 40.5 gives 1458000000 ticks, which splits into 40 degrees, 30 minutes and 0.0000 seconds:
    // "40-30-00.0000N". Only northern latitudes below 90 pass the check.
    const long long ticks = std::llround(degreesNorth * 3600.0 * 10000.0); // 1/10000 second
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02lld-%02lld-%02lld.%04lldN", ticks / 36000000, ticks / 600000 % 60,
                  ticks / 10000 % 60, ticks % 10000);
    return buffer;
}

std::string faaLongitude(double degreesEast) {
    require(degreesEast > -180.0001 && degreesEast <= 180, "Longitude out of range");
    // All longitudes are written as west: -75.25 becomes 75.25, giving "075-15-00.000W", and an
    // east longitude of 170 becomes 190 west, giving "190-00-00.000W".
    const double west = degreesEast <= 0 ? -degreesEast : 360.0 - degreesEast;
    const long long ticks = std::llround(west * 3600.0 * 1000.0); // 1/1000 second
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%03lld-%02lld-%02lld.%03lldW", ticks / 3600000, ticks / 60000 % 60,
                  ticks / 1000 % 60, ticks % 1000);
    return buffer;
}

std::string faaVariation(double degreesEast) {
    const long long whole = std::llround(std::fabs(degreesEast));
    require(whole < 100, "Variation out of range");
    char buffer[16];
    // The value is rounded before the side is chosen: -12.4 gives "12W", 0 gives "00E" and -0.3
    // gives "00W".
    std::snprintf(buffer, sizeof buffer, "%02lld%c", whole, degreesEast < 0 ? 'W' : 'E');
    return buffer;
}

std::string faaRunwayIdentification(std::string_view lowEnd, std::string_view highEnd) {
    auto end = [](std::string_view e) {
        std::string text(e);
        // "9" and "9L" are written "09" and "09L".
        if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) &&
            (text.size() == 1 || !std::isdigit(static_cast<unsigned char>(text[1]))))
            text.insert(0, "0");
        return text;
    };
    // A helipad's ends share one name ("H1"): the FAA writes it once.
    if (highEnd.empty() || highEnd == lowEnd) return end(lowEnd);
    // "9L" and "27R" give "09L/27R", and "10" stays as it is.
    return end(lowEnd) + "/" + end(highEnd);
}

std::string faaSurface(std::string_view source) {
    static const std::map<std::string, std::string, std::less<>> kWords = {
        {"ASP", "ASPH"},    {"ASPH", "ASPH"},     {"ASPHALT", "ASPH"}, {"BITUMINOUS", "ASPH"}, {"CON", "CONC"},
        {"CONC", "CONC"},   {"CONCRETE", "CONC"}, {"TURF", "TURF"},    {"GRS", "TURF"},        {"GRASS", "TURF"},
        {"SOD", "TURF"},    {"TORF", "TURF"},     {"TUEF", "TURF"},    {"GRE", "TURF"},        {"GRVL", "GRVL"},
        {"GRAVEL", "GRVL"}, {"GVL", "GRVL"},      {"GRV", "GRVL"},     {"CORAL", "GRVL"},      {"CINDERS", "GRVL"},
        {"DIRT", "DIRT"},   {"SOIL", "DIRT"},     {"CALICHE", "DIRT"}, {"SAND", "SAND"},       {"WATER", "WATER"},
        {"TRTD", "TRTD"},   {"TREATED", "TRTD"},  {"PEM", "PEM"},      {"MATS", "MATS"},       {"PSP", "PSP"},
        {"ICE", "ICE"},     {"SNOW", "SNOW"},
    };
    // Letter runs are matched against kWords. Up to two distinct codes are kept in order of
    // appearance. A lone G, F, P, E or L sets the condition only after a known word, and the last
    // one wins. "Asphalt/Grass - G" gives "ASPH-TURF-G".
    const std::string text = toUpper(source);
    std::vector<std::string> words;
    std::string condition;
    std::string token;
    auto take = [&] {
        if (token.empty()) return;
        if (const auto found = kWords.find(token); found != kWords.end()) {
            if (std::find(words.begin(), words.end(), found->second) == words.end()) words.push_back(found->second);
        } else if (token.size() == 1 && std::string_view("GFPEL").find(token[0]) != std::string_view::npos &&
                   !words.empty()) {
            condition = token; // Good, Fair, Poor, Excellent, faiLed
        }
        token.clear();
    };
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            token += c;
        else
            take();
    }
    take();
    // With no known word, the upper-cased text is written as it is, cut to the 12 columns of the
    // field.
    if (words.empty()) return trim(text).substr(0, 12);
    std::string out;
    for (std::size_t i = 0; i < words.size() && i < 2; ++i) out += (i ? "-" : "") + words[i];
    if (!condition.empty()) out += "-" + condition;
    return out.substr(0, 12);
}

std::string faaNavAidType(std::string_view sourceType) {
    // The hyphenated pairs are written with a slash, and every other type passes through
    // unchanged.
    if (sourceType == "VOR-DME") return "VOR/DME";
    if (sourceType == "NDB-DME") return "NDB/DME";
    return std::string(sourceType);
}

std::string faaFrequency(std::string_view navAidType, std::string_view frequencyKhz) {
    if (trim(frequencyKhz).empty()) return "";
    const long long khz = std::llround(parseNumber(frequencyKhz));
    if (navAidType.starts_with("NDB")) return std::to_string(khz);
    char buffer[48];
    // Frequencies other than NDB are written in MHz with the third decimal dropped: "113900" gives
    // "113.90" and "108050" gives "108.05". NDB frequencies stay in whole kHz.
    std::snprintf(buffer, sizeof buffer, "%lld.%02lld", khz / 1000, khz % 1000 / 10);
    return buffer;
}

std::string faaChannel(std::string_view channel) {
    std::string text(trim(channel));
    while (text.size() > 1 && text[0] == '0') text.erase(0, 1);
    return text;
}

FaaFileSummary writeFaaAirportFile(const ReferenceData& data, const std::filesystem::path& file,
                                   FaaFileOptions options) {
    const bool full = options.fullSize;
    // Short files use records just long enough for the fields written, which the line method then
    // trims of trailing blanks.
    const std::size_t aptLength = full ? kFaaRecordLength : 433;
    const std::size_t rwyLength = full ? kFaaRecordLength : 48;

    std::map<std::string, std::vector<const RunwayRow*>> runwaysOf;
    // Runways are grouped by facility identifier and keep their order in the data.
    for (const RunwayRow& r : data.runways) runwaysOf[r.identifier].push_back(&r);

    // The FAA file lists the facilities state by state.
    std::vector<const AirportRow*> order;
    for (const AirportRow& a : data.airports) order.push_back(&a);
    // The sort is stable, so facilities with the same state name and identifier stay in data
    // order.
    std::stable_sort(order.begin(), order.end(), [&](const AirportRow* x, const AirportRow* y) {
        const std::string& sx = data.stateName(x->stateCode);
        const std::string& sy = data.stateName(y->stateCode);
        return sx != sy ? sx < sy : x->identifier < y->identifier;
    });

    FaaOutput out(file);
    long siteCount = 0;
    for (const AirportRow* a : order) {
        ++siteCount;
        char siteBuffer[32];
        // The site number follows the sorted order: the first facility, an airport, gets
        // "00001.*A".
        std::snprintf(siteBuffer, sizeof siteBuffer, "%05ld.*%c", siteCount, siteLetter(a->type));
        const std::string site = siteBuffer;
        const std::string type = facilityType(a->type);
        // A three-character identifier counts as public use.
        const bool publicUse = a->identifier.size() == 3;

        FixedRecord apt("APT", aptLength);
        apt.left(4, 14, site);
        apt.left(15, 27, type);
        apt.left(28, 31, a->identifier);
        apt.left(49, 68, data.stateName(a->stateCode));
        apt.left(92, 117, asciiCaps(a->city));
        apt.left(118, 159, asciiCaps(a->name));
        apt.left(162, 163, publicUse ? "PU" : "PR");
        apt.left(362, 375, faaLatitude(a->latitude));
        apt.left(387, 400, faaLongitude(a->longitude));
        // A field wider than its columns makes right throw Failure, which ends the run before
        // commit.
        apt.right(413, 417, wholeFeet(a->elevation));
        apt.left(419, 421, faaVariation(a->variation));
        out.write(apt.line(full));
        ++out.summary.facilities;

        const std::uint64_t h = hashOf(a->identifier);
        const bool publicAirport = publicUse && type == "AIRPORT";
        // Attendance appears only in full size, for every public-use airport and for roughly one
        // other facility in three, chosen by the hash.
        if (full && (publicAirport || h % 3 == 0)) {
            FixedRecord att("ATT", kFaaRecordLength);
            att.left(4, 14, site);
            att.left(15, 16, a->stateCode);
            att.right(17, 18, "1");
            att.left(19, 126, kAttendance[h % std::size(kAttendance)]);
            out.write(att.line(true));
        }

        // The first listed runway fills {R} in the remarks, and "ALL" is used when the facility
        // has none.
        std::string firstRunway = "ALL";
        const auto runways = runwaysOf.find(a->identifier);
        if (runways != runwaysOf.end()) {
            for (const RunwayRow* r : runways->second) {
                const std::string id = faaRunwayIdentification(r->lowEnd, r->highEnd);
                if (r == runways->second.front()) firstRunway = id;
                FixedRecord rwy("RWY", rwyLength);
                rwy.left(4, 14, site);
                rwy.left(15, 16, a->stateCode);
                rwy.left(17, 23, id);
                rwy.right(24, 28, wholeFeet(r->length));
                rwy.right(29, 32, wholeFeet(r->width));
                rwy.left(33, 44, faaSurface(r->surface));
                out.write(rwy.line(full));
            }
        }

        if (full) {
            // Public airports get between 4 and 12 remarks, and other facilities get between 0 and
            // 3.
            const long remarks = publicAirport ? 4 + static_cast<long>(h % 9) : static_cast<long>(h % 4);
            for (long i = 0; i < remarks; ++i) {
                // Each remark index hashes separately. The text, the phone number (bits from 8 up)
                // and the element (bits from 16 up) read different parts of that hash.
                const std::uint64_t pick = hashOf(a->identifier + std::to_string(i));
                std::string text = kAirportRemarks[pick % std::size(kAirportRemarks)];
                text = replaceAll(text, "{R}", firstRunway);
                text = replaceAll(text, "{C}", asciiCaps(a->city));
                text = replaceAll(text, "{P}", phone(pick >> 8));
                FixedRecord rmk("RMK", kFaaRecordLength);
                rmk.left(4, 14, site);
                rmk.left(15, 16, a->stateCode);
                rmk.left(17, 29, kRemarkElements[(pick >> 16) % std::size(kRemarkElements)]);
                rmk.left(30, 1529, text);
                out.write(rmk.line(true));
            }
        }
    }
    out.commit();
    return out.summary;
}

FaaFileSummary writeFaaNavAidFile(const ReferenceData& data, const std::filesystem::path& file,
                                  FaaFileOptions options) {
    const bool full = options.fullSize;
    const CityIndex cities(data);
    FaaOutput out(file);
    // Stations are written in data order, without sorting.
    for (const NavAidRow& n : data.navaids) {
        const std::string type = faaNavAidType(n.type);
        // The city is the nearest one in the station's state, and "" when the state has no city.
        const std::string city = asciiCaps(cities.nearest(n.stateCode, n.latitude, n.longitude));
        FixedRecord nav("NAV1", full ? kFaaRecordLength : 443);
        nav.left(9, 28, type);
        nav.left(29, 32, n.identifier);
        nav.left(41, 66, asciiCaps(n.name));
        nav.left(67, 92, city);
        // A station without a state code leaves the state field blank instead of looking up a
        // name.
        nav.left(93, 112, n.stateCode.empty() ? "" : data.stateName(n.stateCode));
        nav.left(282, 295, faaLatitude(n.latitude));
        nav.left(307, 320, faaLongitude(n.longitude));
        nav.right(383, 387, wholeFeet(n.elevation));
        nav.left(388, 392, faaVariation(n.variation));
        nav.left(430, 433, faaChannel(n.channel));
        // A TACAN is a military station without a frequency of its own.
        if (type != "TACAN") nav.left(434, 439, faaFrequency(type, n.frequencyKhz));
        out.write(nav.line(full));
        ++out.summary.facilities;

        if (full) {
            // Type and name are hashed with the identifier, so stations that share an identifier
            // can get different remarks.
            const std::uint64_t h = hashOf(n.identifier + n.type + n.name);
            // Each station gets between 1 and 7 remarks in full size.
            const long remarks = 1 + static_cast<long>(h % 7);
            for (long i = 0; i < remarks; ++i) {
                const std::uint64_t pick = hashOf(n.identifier + n.name + std::to_string(i));
                std::string text = kNavAidRemarks[pick % std::size(kNavAidRemarks)];
                text = replaceAll(text, "{T}", type);
                text = replaceAll(text, "{C}", city);
                FixedRecord nav2("NAV2", kFaaRecordLength);
                // The NAV2 tag fills columns 1-4, so the identifier starts at column 5.
                nav2.left(5, 8, n.identifier);
                nav2.left(9, 28, type);
                nav2.left(29, 628, text);
                out.write(nav2.line(true));
            }
        }
    }
    out.commit();
    return out.summary;
}

} // namespace trelkin::faagen

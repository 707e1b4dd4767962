#pragma once
// The files a planner calculation leaves in the program's folder for its views, the
// route plan's "Track Data" lookups and the fuel analysis:
//
//   airport pass (data.dat)       navigation-aid pass (nav_1.dat)
//   atp.tmp  plot records         nav.tmp  plot records
//   apt.srt  list records         nav.srt  list records
//   apt.trk  position records     nav.trk  position records
//   gas.tmp  refuelling candidates
//
// Each holds one record per point kept, in database order. Texts go back quoted exactly
// as read, numbers bare at full precision.
#include "common/Failure.h"
#include "common/ItemLine.h"
#include "common/NavDatabase.h"
#include "common/NumberText.h"
#include "common/RunwayList.h"

#include <string>
#include <string_view>
#include <vector>

namespace trelkin::planner {

inline constexpr const char* kAirportPlotFile = "atp.tmp";
inline constexpr const char* kAirportListFile = "apt.srt";
inline constexpr const char* kAirportTrackFile = "apt.trk";
inline constexpr const char* kRefuelFile = "gas.tmp";
inline constexpr const char* kNavAidPlotFile = "nav.tmp";
inline constexpr const char* kNavAidListFile = "nav.srt";
inline constexpr const char* kNavAidTrackFile = "nav.trk";

// An airport's longest runway as the plots need it, kept in one text "flag;length;id":
// the flag is 1 when any runway's surface names asphalt or concrete ("ASPH", "CONC",
// in capitals), else 0.
struct RunwaySummary {
    std::string hardFlag = "0";
    std::string length;         // feet, as written in the database
    std::string identification; // such as "18/36"

    // From an airport whose runway lists have a count. Throws Failure for lists that do not
    // split or a length that is not a number.
    static RunwaySummary of(const AirportRecord& airport);

    // Taken apart at its first two ";". Throws Failure when one is missing.
    static RunwaySummary parse(std::string_view text);

    std::string text() const { return hardFlag + ";" + length + ";" + identification; }
    bool paved() const { return tryParseNumber(hardFlag) == 1.0; }
    // An empty length reads as 0, as an empty item does. Throws Failure for one that is
    // not a number.
    double lengthFeet() const { return trim(length).empty() ? 0.0 : parseNumber(length); }
};

// True when the runway lists hold a count: the identifications list has a ";" after at
// least one character. An airport without one is drawn but not kept.
bool hasRunwayCount(const AirportRecord& airport);

// atp.tmp: what the plots draw of one airport.
struct TrackAirportPlotRecord {
    std::string identifier;
    std::string runwaySummary;
    double alongTrack = 0;
    double crossTrackOffset = 0;
    std::string magneticVariation;
    std::string elevation;

    static TrackAirportPlotRecord read(ItemReader& items) {
        TrackAirportPlotRecord r;
        r.identifier = items.readText();
        r.runwaySummary = items.readText();
        r.alongTrack = items.readNumber();
        r.crossTrackOffset = items.readNumber();
        r.magneticVariation = items.readText();
        r.elevation = items.readText();
        return r;
    }
    std::string line() const {
        return RecordWriter()
            .text(identifier)
            .text(runwaySummary)
            .number(alongTrack)
            .number(crossTrackOffset)
            .text(magneticVariation)
            .text(elevation)
            .line();
    }
};

// nav.tmp: what the plots draw of one navigation aid.
struct TrackNavAidPlotRecord {
    std::string identifier;
    std::string facilityType;
    std::string frequency;
    double alongTrack = 0;
    double crossTrackOffset = 0;
    std::string magneticVariation;

    static TrackNavAidPlotRecord read(ItemReader& items) {
        TrackNavAidPlotRecord r;
        r.identifier = items.readText();
        r.facilityType = items.readText();
        r.frequency = items.readText();
        r.alongTrack = items.readNumber();
        r.crossTrackOffset = items.readNumber();
        r.magneticVariation = items.readText();
        return r;
    }
    std::string line() const {
        return RecordWriter()
            .text(identifier)
            .text(facilityType)
            .text(frequency)
            .number(alongTrack)
            .number(crossTrackOffset)
            .text(magneticVariation)
            .line();
    }
};

// A database line as read, with the course and distance from the departure after it.
std::string lineWithCourseAndDistance(std::string databaseLine, double course, double distance);

// apt.srt: the whole airport record, then its course and distance from the departure.
struct TrackAirportListRecord {
    AirportRecord airport;
    double trueCourse = 0;
    double distance = 0;

    static TrackAirportListRecord read(ItemReader& items) {
        TrackAirportListRecord r;
        r.airport = AirportRecord::read(items);
        r.trueCourse = items.readNumber();
        r.distance = items.readNumber();
        return r;
    }
    std::string line() const { return lineWithCourseAndDistance(airport.line(), trueCourse, distance); }
};

// nav.srt: the whole navigation-aid record, then its course and distance.
struct TrackNavAidListRecord {
    NavAidRecord navAid;
    double trueCourse = 0;
    double distance = 0;

    static TrackNavAidListRecord read(ItemReader& items) {
        TrackNavAidListRecord r;
        r.navAid = NavAidRecord::read(items);
        r.trueCourse = items.readNumber();
        r.distance = items.readNumber();
        return r;
    }
    std::string line() const { return lineWithCourseAndDistance(navAid.line(), trueCourse, distance); }
};

// gas.tmp: an airport where a refuelling stop may be made.
struct RefuelCandidateRecord {
    std::string identifier;
    std::string distance; // from the departure, kept as written so lists show it unchanged
    std::string placeText;

    static std::string placeOf(const AirportRecord& airport) {
        return airport.stateName + "  " + airport.cityName + "  " + airport.facilityName;
    }
    static RefuelCandidateRecord read(ItemReader& items) {
        RefuelCandidateRecord r;
        r.identifier = items.readText();
        r.distance = items.next().text;
        r.placeText = items.readText();
        return r;
    }
    std::string line() const { return RecordWriter().text(identifier).bare(distance).text(placeText).line(); }
    // The distance in single precision; an empty item reads as 0. Throws Failure for
    // one that is not a number.
    float distanceValue() const { return trim(distance).empty() ? 0.0f : parseSingle(distance); }
};

// Every record of a track file. Throws Failure when it is missing or a record is short.
template <class Record>
std::vector<Record> readTrackFile(const std::filesystem::path& file) {
    ItemReader items = ItemReader::fromFile(file);
    std::vector<Record> records;
    while (!items.atEnd()) records.push_back(Record::read(items));
    return records;
}

} // namespace trelkin::planner

// The enlargement's stretch and lines, the magnifier's square and range, and the lookup
// of a listed point's details in the planner's list files.
#include "common/FileText.h"
#include "crosscountry/details/SelectedDetails.h"
#include "crosscountry/enlargement/Stretch.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trelkin {
namespace {

using Lines = std::vector<std::string>;

// These tests only need an identifier, a runway summary and an along-track position. The summary
// reads as count, length and runway ids, as the airportLine test shows.
planner::TrackAirportPlotRecord plotAirport(const std::string& id, double alongTrack,
                                            const std::string& summary = "1;5000;09/27") {
    return {id, summary, alongTrack, 0, "8E", "1500"};
}

TEST(Enlargement, StretchAroundTheClickIncludesBothEnds) {
    // A click at 140 with 25 gives a stretch from 110 to 170.
    const planner::TrackStretch stretch = enlargement::enlargementStretch(140, 25);
    EXPECT_EQ(stretch.from, 110);
    EXPECT_EQ(stretch.to, 170);
    const std::vector<planner::TrackAirportPlotRecord> records = {
        plotAirport("BEFORE", 109.99), plotAirport("FIRST", 110), plotAirport("MID", 140), plotAirport("LAST", 170),
        plotAirport("AFTER", 170.01)};
    std::vector<std::string> kept;
    // inStretch keeps records at either end and keeps the input order, so 110 and 170 are in while
    // 109.99 and 170.01 are out.
    for (const auto& r : planner::inStretch(records, stretch)) kept.push_back(r.identifier);
    EXPECT_EQ(kept, (Lines{"FIRST", "MID", "LAST"}));
}

TEST(Enlargement, MagnifierSquareAndRange) {
    // The square is centred on (50, 25) with half a side of 10 on each axis. Its stretch includes
    // the right edge, 60, but nothing beyond it.
    const auto square = enlargement::magnifierSquare(50, 25, 10);
    EXPECT_EQ(square.left, 40);
    EXPECT_EQ(square.top, 15);
    EXPECT_EQ(square.right, 60);
    EXPECT_EQ(square.bottom, 35);
    EXPECT_TRUE(square.stretch().holds(60));
    EXPECT_FALSE(square.stretch().holds(60.01));

    // The range text is trimmed and must be a number above zero. Zero, negatives, empty text,
    // words and a trailing unit are all refused.
    EXPECT_EQ(enlargement::magnifierRange("10"), 10);
    EXPECT_EQ(enlargement::magnifierRange(" 2.5 "), 2.5);
    for (const char* refused : {"0", "-3", "", "ten", "10 mi"})
        EXPECT_THROW(enlargement::magnifierRange(refused), Failure) << refused;
}

TEST(Enlargement, CourseReadFromThePlannersLabel) {
    // The course is the number before " deg", and leading blanks are allowed. An empty label reads
    // as 0, while a word fails.
    EXPECT_EQ(planner::courseFromLabel("90 deg"), 90);
    EXPECT_EQ(planner::courseFromLabel(" 275 deg"), 275);
    EXPECT_EQ(planner::courseFromLabel(""), 0);
    EXPECT_THROW(planner::courseFromLabel("east deg"), Failure);
}

TEST(Enlargement, ScrollRangeReadFromThePlannersDistanceLabel) {
    // The next multiple of 25 above 1.3 times the route, never below the first plot's span.
    const std::pair<const char*, int> cases[] = {{"", 200},          {"100 Miles", 200},    {"265 Miles", 350},
                                                 {"265 Knots", 350}, {" 1000 Knots", 1325}, {"300", 400}};
    // For 1000 Knots, 1.3 times the route is 1300, which is already a multiple of 25, so the next
    // one above is 1325. For 265, the product 344.5 goes up to 350. For 100, the result of 150 is
    // lifted to 200, as is the result for the empty label. The unit word may be missing and does
    // not change the result.
    for (const auto& [label, maximum] : cases) EXPECT_EQ(planner::scrollMaximumFromLabel(label), maximum) << label;
    // A number too large to convert is refused just like a word.
    for (const char* refused : {"far Miles", "9000000000 Miles"})
        EXPECT_THROW(planner::scrollMaximumFromLabel(refused), Failure) << refused;
}

TEST(Enlargement, ListLinesSortedWithoutRegardToCase) {
    EXPECT_EQ(enlargement::airportLine({"AB12", "1;9000;04/22", 0, 0, "8E", "4744"}),
              "AB12  4744 msl  Rwy (04/22  9000)");
    EXPECT_THROW(enlargement::airportLine({"AB12", "broken", 0, 0, "8E", "4744"}), Failure);
    // An empty frequency leaves two trailing blanks after the type.
    EXPECT_EQ(enlargement::navAidLine({"AB1", "NDB", "", 0, 0, "8E"}), "AB1  NDB  ");
    EXPECT_EQ(enlargement::navAidLine({"CDE", "VOR/DME", "113.1", 0, 0, "8E"}), "CDE  VOR/DME  113.1");

    // Database order is not alphabetical; lower-case identifiers (private strips) sort
    // among the capitals.
    const std::vector<planner::TrackAirportPlotRecord> records = {plotAirport("KXYZ", 0), plotAirport("ab1", 0),
                                                                  plotAirport("AB0", 0), plotAirport("Ab2", 0)};
    // sortedLines formats each record and then orders the lines without regard to letter case, so
    // ab1 falls between AB0 and Ab2.
    const Lines lines = enlargement::sortedLines(records, enlargement::airportLine);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 3), "AB0");
    EXPECT_EQ(lines[1].substr(0, 3), "ab1");
    EXPECT_EQ(lines[2].substr(0, 3), "Ab2");
    EXPECT_EQ(lines[3].substr(0, 4), "KXYZ");
}

TEST(SelectedDetails, WhatAListLineNames) {
    struct Case {
        const char* line;
        bool navAid;
        std::optional<std::string> identifier;
        std::string typeWord;
    };
    // The identifier is the text before the first blank of the trimmed line. Nav aid lines also
    // take the next word as the type, so "FAN MARKER" is keyed by "FAN". A line with no blank once
    // trimmed names nothing.
    const Case cases[] = {
        {"AB12  4744 msl  Rwy (04/22  9000)", false, "AB12", ""},
        {"  AB12  ", false, std::nullopt, ""}, // no blank once trimmed
        {"CDE  VOR/DME  113.1", true, "CDE", "VOR/DME"},
        {"AB1  FAN MARKER  ", true, "AB1", "FAN"},
        {"AB1  NDB  ", true, "AB1", "NDB"}, // a one-word type without frequency still names its aid
        {"AB1  ", true, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto key = c.navAid ? details::navAidKey(c.line) : details::airportKey(c.line);
        ASSERT_EQ(key.has_value(), c.identifier.has_value());
        if (!key) continue;
        EXPECT_EQ(key->identifier, *c.identifier);
        EXPECT_EQ(key->typeWord, c.typeWord);
    }
}

class SelectedDetailsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Each folder is unique to the process and test, and it is removed in TearDown.
        dir_ =
            std::filesystem::temp_directory_path() / ("trelkin_details_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path write(const char* name, const std::string& content) const {
        writeFileAtomically(dir_ / name, content);
        return dir_ / name;
    }
    // Each airport line carries the database items plus two numbers at the end, which the details
    // show as Tc and Dist. The runway ids can be replaced, for example by "0".
    static std::string airport(const std::string& id, const std::string& runways = "\"2;18R/36L;09/27\"") {
        return "\"" + id + "\",\"IDAHO\",\"CITY " + id + "\",\"FIELD " + id +
               "\",\"43-30-45.500N\",\"116-13-22.800W\",\"2871\",\"13E\"," + runways +
               ",\"2;5000;3000\",\"2;100;75\",\"2;ASPH;TURF\",95.5,12.25\r\n";
    }
    // Nav aid lines end with course 270 and distance 3.5 in the same way.
    static std::string navAid(const std::string& id, const std::string& type, const std::string& frequency) {
        return "\"" + id + "\",\"" + type + "\",\"IDAHO\",\"BOISE\",\"NAME " + type +
               "\",\"43-33-00N\",\"116-10-00W\",\"2900\",\"14E\",\"" + frequency + "\",270,3.5\r\n";
    }

    std::filesystem::path dir_;
};

TEST_F(SelectedDetailsFiles, AnAirportIsFoundByItsWholeIdentifier) {
    // XABC comes first, so a match on the end of an identifier would return the wrong record.
    const auto file = write("apt.srt", airport("XABC") + airport("ABC"));
    const auto found = details::airportDetails(file, "ABC  2871 msl  Rwy (18R/36L  5000)");
    ASSERT_TRUE(found);
    // The details give name, city with state, elevation, one line per runway, then course,
    // distance and variation, and end with a position line carrying latitude, longitude,
    // variation, identifier and the tag (Apt).
    EXPECT_EQ(*found, (Lines{"(ABC)  FIELD ABC", "  CITY ABC IDAHO", "  Elevation = 2871",
                             "  Rwy = 18R/36L Rwy - L = 5000 ASPH", "  Rwy = 09/27 Rwy - L = 3000 TURF",
                             "  Tc = 95.5  Dist = 12.25  Var = 13E",
                             "Lat =43-30-45.500N Lon =116-13-22.800W                     Var =13E Id =ABC (Apt)"}));
    // The same match the lookups use: letter case aside, never part of an identifier.
    EXPECT_TRUE(details::airportDetails(file, "abc  2871 msl"));
    EXPECT_FALSE(details::airportDetails(file, "AB  2871 msl"));
    EXPECT_FALSE(details::airportDetails(file, "ABC")); // a line without a blank names nothing
}

TEST_F(SelectedDetailsFiles, AnAirportWithoutRunwayCountHasNoRunwayLines) {
    const auto file = write("apt.srt", airport("NOR", "0"));
    const auto found = details::airportDetails(file, "NOR  2871 msl");
    ASSERT_TRUE(found);
    // With no runways, the five lines keep Elevation third, right after the name and city lines.
    EXPECT_EQ(found->size(), 5u);
    EXPECT_EQ((*found)[2], "  Elevation = 2871");
}

TEST_F(SelectedDetailsFiles, ANavigationAidIsFoundByIdentifierAndType) {
    // XAB1 and the two AB1 records of different types check that both the identifier and the type
    // word must match.
    const auto file = write("nav.srt", navAid("XAB1", "NDB", "") + navAid("AB1", "VOR/DME", "113.1") +
                                           navAid("AB1", "NDB", "") + navAid("FM1", "FAN MARKER", ""));
    const auto ndb = details::navAidDetails(file, "AB1  NDB  ");
    ASSERT_TRUE(ndb);
    EXPECT_EQ(*ndb, (Lines{"(AB1)  NAME NDB", "  BOISE  IDAHO",
                           "  Type = NDB  Frequency = ", "  Tc = 270  Dist = 3.5  Var = 14E",
                           "Lat =43-33-00N Lon =116-10-00W                     Var =14E Id =AB1 (Nav)"}));
    const auto vor = details::navAidDetails(file, "AB1  VOR/DME  113.1");
    ASSERT_TRUE(vor);
    EXPECT_EQ((*vor)[2], "  Type = VOR/DME  Frequency = 113.1");
    // The type word FAN alone is enough to find the FAN MARKER record.
    const auto fan = details::navAidDetails(file, "FM1  FAN MARKER  ");
    ASSERT_TRUE(fan);
    EXPECT_EQ((*fan)[0], "(FM1)  NAME FAN MARKER");
    EXPECT_FALSE(details::navAidDetails(file, "AB1  TACAN  113.1"));
    EXPECT_FALSE(details::navAidDetails(file, "AB1  ndb  ")); // the type word keeps its letter case
}

TEST_F(SelectedDetailsFiles, TheFileIsReadOnlyAsFarAsTheMatch) {
    // A short record after the point does not stop its details; one before it does, as
    // does a missing file.
    const auto file = write("apt.srt", airport("ABC") + "\"SHORT\",\"IDAHO\"\r\n");
    EXPECT_TRUE(details::airportDetails(file, "ABC  2871 msl"));
    EXPECT_THROW(details::airportDetails(file, "ZZZ  1 msl"), Failure);
    EXPECT_THROW(details::navAidDetails(dir_ / "nav.srt", "AB1  NDB"), Failure);
}

} // namespace
} // namespace trelkin

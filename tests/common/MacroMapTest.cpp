#include "crosscountry/macromap/MacroMap.h"
#include "common/FileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace trelkin::macromap {
namespace {

TEST(MacroMap, PointerReadoutCutsMinutesAndSecondsToWholeNumbers) {
    struct Case {
        double degrees;
        char letter;
        const char* shown;
    };
    const Case cases[] = {
        {43.0999, 'N', "43-05-59N   "}, // 5.994 minutes, 59.64 seconds: both cut
        {43.5, 'N', "43-30-0N   "},     // seconds not padded
        {43.0, 'N', "43-00-0N   "},     // minutes always two digits
        {116.25, 'W', "116-15-0W   "},
        {64.99999, 'W', "64-59-59W   "}, // never rounds up into the next minute or degree
    };
    for (const Case& c : cases) EXPECT_EQ(pointerReadout(c.degrees, c.letter), c.shown) << c.degrees;
}

TEST(MacroMap, LegColoursSkipBrownGreyAndTheLightOnesThenStartAgain) {
    const std::vector<int> expected = {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 0, 1, 2};
    std::vector<int> colours;
    int colour = 0; // at load
    for (size_t leg = 0; leg < expected.size(); ++leg) colours.push_back(colour = nextLegColour(colour));
    EXPECT_EQ(colours, expected); // leg 6 gets 8, leg 12 black, leg 13 colour 1 again
}

TEST(MacroMap, LegsAreMeasuredFromPressToReleaseInTheChosenUnits) {
    struct Case {
        const char* what;
        double fromX, fromY, toX, toY;
        int units;
        long long course, distance;
    };
    const Case cases[] = {
        // cos(40) x 1 degree x 3963 = 52.99 statute miles; 46.07 nautical.
        {"due east", -100, 40, -99, 40, 0, 90, 53},
        {"due east, nautical", -100, 40, -99, 40, 1, 90, 46},
        {"due west", -100, 40, -101, 40, 0, 270, 53},
        {"due north", -100, 40, -100, 41, 0, 360, 69},
        {"due south", -100, 40, -100, 39, 0, 180, 69},
        {"press and release at one point", -100, 40, -100, 40, 0, 0, 0},
        {"south-east", -100, 40.5, -99, 39.5, 0, 142, 87},
        // Dragged above the Alaska map to the pole: an arccosine argument that rounding
        // carries past 1 is taken as 1, so the leg is measured instead of failing.
        {"off the map to the pole", -157.94, 58.71, -167.41, 90, 0, 360, 2176},
    };
    for (const Case& c : cases) {
        const LegMeasure leg = measureLeg(c.fromX, c.fromY, c.toX, c.toY, distanceUnitOf(c.units));
        EXPECT_EQ(leg.course, c.course) << c.what;
        EXPECT_EQ(leg.distance, c.distance) << c.what;
    }
}

TEST(MacroMap, OutlineDotsAreReadToTheEndOfTheFileWhateverTheCount) {
    // The count says 2, the file holds 3 pairs spread over lines as the item syntax allows.
    OutlineDots dots("2\r\n-88.5,30.25\r\n-88.25\r\n30.5,-88,31\r\n");
    EXPECT_EQ(dots.pointCount(), 2);
    std::vector<double> read;
    while (!dots.atEnd()) {
        const Dot dot = dots.next();
        read.push_back(dot.longitude);
        read.push_back(dot.latitude);
    }
    EXPECT_EQ(read, (std::vector<double>{-88.5, 30.25, -88.25, 30.5, -88, 31}));
}

TEST(MacroMap, OutlineFilesThatCannotBeDrawnFail) {
    EXPECT_THROW(OutlineDots("0\r\n-88.5,30.25\r\n"), Failure); // no points: the progress would divide by 0
    EXPECT_THROW(OutlineDots("\r\n-88.5,30.25\r\n"), Failure);  // an empty count reads as 0
    EXPECT_THROW(OutlineDots("many\r\n-88.5,30.25\r\n"), Failure);
    EXPECT_THROW(OutlineDots(""), Failure);
    OutlineDots odd("2\r\n-88.5,30.25\r\n-88.25\r\n");
    EXPECT_NO_THROW(odd.next());
    EXPECT_THROW(odd.next(), Failure); // a longitude without its latitude
    OutlineDots text("2\r\n-88.5,north\r\n");
    EXPECT_THROW(text.next(), Failure);
}

TEST(MacroMap, ProgressIsRedrawnEachTimeTheShareDrawnPassesATenth) {
    struct Case {
        double count;
        int dots;
        std::vector<double> redrawnAt; // percent
    };
    const Case cases[] = {
        {20, 20, {15, 25, 35, 45, 55, 65, 75, 85, 95}}, // 100 is not above the mark of 100
        // Few points: each dot passes several tenths, but the mark moves one tenth a time.
        {3, 3, {100.0 / 3, 200.0 / 3, 100}},
        // A file longer than its count keeps drawing past the right edge.
        {2, 3, {50, 100, 150}},
        // A count so small that the share is too large for any number: no bar at all.
        {4e-311, 2, {}},
    };
    for (const Case& c : cases) {
        TenthMarks marks(c.count);
        std::vector<double> redrawn;
        for (int i = 0; i < c.dots; ++i)
            if (const auto percent = marks.step()) redrawn.push_back(*percent);
        ASSERT_EQ(redrawn.size(), c.redrawnAt.size()) << c.count;
        for (size_t i = 0; i < redrawn.size(); ++i) EXPECT_DOUBLE_EQ(redrawn[i], c.redrawnAt[i]) << c.count;
    }
}

// The shipped outlines: the count on the first line is the number of pairs, and the
// points lie on their map (a few of the far Aleutians lie west of its edge).
TEST(MacroMap, ShippedOutlinesFitTheirMaps) {
    const std::filesystem::path shipped = TRELKIN_SHIPPED_DATA;
    for (const MapBackground& background : {kLower48, kAlaska}) {
        SCOPED_TRACE(background.file);
        OutlineDots dots(readWholeFile(shipped / background.file));
        const MapArea& area = background.area;
        double pairs = 0, inside = 0;
        while (!dots.atEnd()) {
            const Dot dot = dots.next();
            ++pairs;
            if (dot.longitude >= area.left && dot.longitude <= area.right && dot.latitude >= area.bottom &&
                dot.latitude <= area.top)
                ++inside;
        }
        EXPECT_EQ(pairs, dots.pointCount());
        EXPECT_GT(pairs, 4000);
        EXPECT_GT(inside, 0.99 * pairs);
    }
}

} // namespace
} // namespace trelkin::macromap

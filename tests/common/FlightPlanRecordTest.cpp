/*
 * Checks that the twenty box texts of a flight plan survive the trip through flightPlanLine and
 * back through readFlightPlan. flightPlanLine writes them as one line of quoted items ending in CR
 * LF. Cases cover commas, blanks, line breaks and double quotes inside a box, items spread over
 * several lines or ending in bare line feeds, extra items, and records too short to fill every
 * box.
 */
#include "planningforms/FlightPlanRecord.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <string>

namespace trelkin::flightplan {
namespace {

// Gives every box a different text, "item 1" upward, so a box read into the wrong place shows at
// once.
FlightPlanTexts numbered() {
    FlightPlanTexts texts;
    for (int i = 0; i < kItems; ++i) texts[static_cast<size_t>(i)] = "item " + std::to_string(i + 1);
    return texts;
}

TEST(FlightPlanRecord, BoxTextsComeBackAsTyped) {
    struct Case {
        const char* what;
        std::string typed;
        std::string reopened;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"comma inside", "KBOI, direct SUN, V4 JAC", "KBOI, direct SUN, V4 JAC"},
        {"blanks around", "  N123AB  ", "  N123AB  "},
        {"line breaks", "John Doe\n12 Main St\n\n555-0100", "John Doe\n12 Main St\n\n555-0100"},
        {"trailing line break", "C172/U\n", "C172/U\n"},
        // A double quote would end the text early; it is kept as a single quote.
        {"double quote", "the \"red\" one", "the 'red' one"},
    };
    for (const Case& c : cases) {
        FlightPlanTexts texts = numbered();
        texts[7] = c.typed; // the route, one of the boxes of several lines
        const FlightPlanTexts back = readFlightPlan(flightPlanLine(texts));
        EXPECT_EQ(back[7], c.reopened) << c.what;
        // The neighbouring boxes and the last one are checked so that a comma or line break in box
        // 8 cannot shift the boxes after it unnoticed.
        EXPECT_EQ(back[6], "item 7") << c.what;
        EXPECT_EQ(back[8], "item 9") << c.what;
        EXPECT_EQ(back[19], "item 20") << c.what;
    }
}

TEST(FlightPlanRecord, OneLineOfTwentyQuotedTexts) {
    FlightPlanTexts texts;
    texts[0] = "N123AB";
    texts[1] = "C172\nU";
    // A line break inside a box is written as CR LF within its quotes, and each empty box still
    // takes a quoted empty item.
    std::string expected = "\"N123AB\",\"C172\r\nU\"";
    for (int i = 2; i < kItems; ++i) expected += ",\"\"";
    EXPECT_EQ(flightPlanLine(texts), expected + "\r\n");
}

TEST(FlightPlanRecord, ReadingTakesTwentyItemsWhereverTheyStand) {
    std::string oneEachLine;
    for (int i = 1; i <= kItems; ++i) oneEachLine += "\"item " + std::to_string(i) + "\"\r\n";
    EXPECT_EQ(readFlightPlan(oneEachLine), numbered());

    // Items after the twentieth are ignored.
    EXPECT_EQ(readFlightPlan(flightPlanLine(numbered()) + "\"extra\",\"more\"\r\n"), numbered());

    // A file written on another machine with bare line feeds reads the same.
    FlightPlanTexts texts = numbered();
    texts[11] = "first\nsecond";
    std::string unix = flightPlanLine(texts);
    // Removes every CR, both inside box 12 and at the line's end, leaving only the line feeds.
    for (size_t at; (at = unix.find('\r')) != std::string::npos;) unix.erase(at, 1);
    EXPECT_EQ(readFlightPlan(unix), texts);
}

TEST(FlightPlanRecord, AShortRecordFails) {
    std::string nineteen;
    // Nineteen quoted items, one short of a full record.
    for (int i = 1; i < kItems; ++i) nineteen += (i > 1 ? "," : "") + std::string("\"x\"");
    // Empty content, nineteen items and a single item must each throw rather than leave boxes
    // empty.
    for (const std::string& content : {std::string(), nineteen + "\r\n", std::string("\"only one\"")}) {
        EXPECT_THROW(readFlightPlan(content), Failure) << content;
    }
}

} // namespace
} // namespace trelkin::flightplan

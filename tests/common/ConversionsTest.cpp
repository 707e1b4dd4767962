/*
 * Checks the unit converters and the hours and load-factor helpers, always through box text as
 * typed. A converter is looked up by form and button name, reads the number at the start of a box,
 * converts it, and writes the result with its unit word, so a shown result can be converted back.
 * Text that does not start with a number, or gives no value to show, raises Failure.
 */
#include "common/Conversions.h"

#include "common/Failure.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace trelkin {
namespace {

// The lookup comes first, so an unknown form and button pair fails before the box is read.
std::string convert(const char* form, const char* button, const char* box) {
    return convertUnitBox(unitConverter(form, button), box);
}

TEST(UnitConverters, EachButtonHasOneConverterAndEachBoxTwoOpposites) {
    std::set<std::string> buttons;
    std::multiset<std::string> boxes;
    for (const UnitConverter& c : unitConverters()) {
        // The key joins form and button, so the same button name on two forms counts as two;
        // insert returns false on a repeat, which flags it.
        EXPECT_TRUE(buttons.insert(std::string(c.form) + "." + c.button).second) << c.button;
        boxes.insert(std::string(c.form) + "." + c.box);
    }
    EXPECT_EQ(buttons.size(), 16u);
    // Each box is served by exactly two converters, one each way, e.g. Command3 turns 100 into
    // "115 sM" and Command4 turns "115 sM" back into "100 nM".
    for (const std::string& box : boxes) EXPECT_EQ(boxes.count(box), 2u) << box;
    // Form8 reaches only Command10, so Command11 is in no table entry.
    EXPECT_THROW(unitConverter("Form8", "Command11"), Failure);
}

TEST(UnitConverters, ConvertRoundAndAppendTheUnitWord) {
    struct Case {
        const char* form;
        const char* button;
        const char* box;
        const char* shown;
    };
    // Temperatures are cut, not rounded, to a tenth: 100 F gives (100 - 32) x 5 / 9 = 37.777..,
    // shown as 37.7, and 0 F gives -17.777.., cut down to -17.8.
    const std::vector<Case> cases = {
        {"Form20", "Command3", "100", "115 sM"},
        {"Form20", "Command4", "115 sM", "100 nM"},
        {"Form20", "Command4", "1", "0.87 nM"},
        {"Form20", "Command2", "59", "138.2 F"},
        {"Form20", "Command2", "-40", "-40 F"},
        {"Form20", "Command1", "59", "15 C"},
        {"Form20", "Command1", "100", "37.7 C"},  // cut, not rounded to 37.8
        {"Form20", "Command1", "0", "-17.8 C"},   // cut towards minus infinity
        {"Form20", "Command1", "42.98", "6.1 C"}, // 6.0999999 in single precision
        {"Form20", "Command1", "138.2 F", "59 C"},
        {"Form20", "Command5", "29.92", "1013.25 mbar"},
        {"Form20", "Command6", "1013.25 mbar", "29.92 in Hg"},
        {"Form20", "Command6", "1000", "29.5287 in Hg"},
        {"Form8", "Command1", "100", "45.4 kgm"},
        {"Form8", "Command6", "45.4 kgm", "100 lbs"},
        {"Form8", "Command2", "50", "15.2 meter"},
        {"Form8", "Command7", "15.2 meter", "49.9 feet"},
        {"Form8", "Command3", "75", "46.6 S Mile"},
        {"Form8", "Command8", "46.6 S Mile", "75 Kmeter"},
        {"Form8", "Command4", "38", "228 lbs"},
        {"Form8", "Command9", "228 lbs", "38 Gals"},
        {"Form8", "Command5", "8", "14 lbs"},
        {"Form8", "Command10", "14 lbs", "8 qts"},
        {"Form8", "Command1", "-100", "-45.4 kgm"},
        {"Form8", "Command1", "  100   pounds of it ", "45.4 kgm"},
        {"Form8", "Command4", ".5", "3 lbs"},
        {"Form8", "Command4", "1E2", "600 lbs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.button + " on \"" + c.box + "\"");
        EXPECT_EQ(convert(c.form, c.button, c.box), c.shown);
    }
}

TEST(UnitConverters, BoxesThatAreNotANumberFail) {
    // Refused: nothing to read, a word joined to the number, a word before it, a thousands comma,
    // and "inf", which a plain string-to-number read would take.
    for (const char* box : {"", "   ", "100kts", "* * *", "kts 100", "1,000", "inf", "3E38"}) {
        SCOPED_TRACE(std::string("\"") + box + "\"");
        // 3E38 reads, but a thousand times it has no tenth-of-a-unit value to show.
        EXPECT_THROW(convert("Form20", "Command5", box), Failure);
    }
    // 1E39 is above the largest single-precision value, so even the temperature converter refuses
    // it.
    EXPECT_THROW(convert("Form20", "Command1", "1E39"), Failure);
}

TEST(HoursMinutesSeconds, FromDecimalHours) {
    struct Case {
        const char* box;
        HoursMinutesSeconds hms;
    };
    // Worked: 2.218889 h leaves 0.218889 x 60 = 13.133 min, so 13, and 0.133 x 60 = 8.0 s. For
    // 1.99999 h the seconds come to 59.96, which carries into a 60th minute and then into hour 2.
    const std::vector<Case> cases = {
        {"2.75", {2, 45, 0}},   {"2.218889", {2, 13, 8}},
        {"1.1", {1, 6, 0}},     {"0.01665833", {0, 1, 0}}, // 59.97 s: within the allowance of the next minute
        {"0.0166", {0, 0, 59}},                            // 59.76 s: cut
        {"1.99999", {2, 0, 0}},                            // the minute carried reaches the next hour
        {"0", {0, 0, 0}},       {" 3 ", {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(hoursToHms(c.box), c.hms);
    }
    for (const char* box : {"", "2.75 hrs", "two", "1E30"}) EXPECT_THROW(hoursToHms(box), Failure) << box;
}

TEST(HoursMinutesSeconds, ToDecimalHours) {
    // 2 + 13/60 + 8/3600 = 2.218888.., shown to six figures as 2.21889; an empty minutes or
    // seconds box counts as zero.
    EXPECT_EQ(hmsToHoursText("2", "13", "8"), "2.21889");
    EXPECT_EQ(hmsToHoursText("1", "30", ""), "1.5");
    EXPECT_EQ(hmsToHoursText("0", "", "36"), "0.01");
    EXPECT_EQ(hmsToHoursText("2", "45", "0"), "2.75");
    // An empty hours box fails, unlike the others, as do a blank box, a unit word and stars.
    for (auto [h, m, s] : {std::tuple{"", "13", "8"}, {"2", " ", "8"}, {"2", "13", "8 s"}, {"*", "*", "*"}}) {
        SCOPED_TRACE(std::string(h) + "|" + m + "|" + s);
        EXPECT_THROW(hmsToHoursText(h, m, s), Failure);
    }
}

TEST(LoadFactor, BankAngles) {
    struct Case {
        const char* box;
        LoadFactorTexts shown;
    };
    // The g is 1 / cos(bank) and the percent is (sqrt(g) - 1) x 100, both cut: 45 deg gives 1.414
    // g and 18.9 %, shown as 1.41 g and 18 %. The sign of the bank is dropped, and "60deg" fails
    // because the unit word needs a blank before it.
    const std::vector<Case> cases = {
        {"60", {"60 deg", "2 g", "41 %"}},       {"45", {"45 deg", "1.41 g", "18 %"}},
        {"30 deg", {"30 deg", "1.15 g", "7 %"}}, {"0", {"0 deg", "1 g", "0 %"}},
        {"-60", {"-60 deg", "2 g", "41 %"}},     {"60.1", {"60.1 deg", "2 g", "41 %"}},
        {"89", {"89 deg", "57.29 g", "656 %"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(loadFactorForBank(c.box), c.shown);
    }
    // No level turn at 90 degrees of bank either way; -90 would otherwise give some 1E16 g
    // from a cosine that is not quite 0.
    for (const char* box : {"90", "100", "-90", "-100", "", "60deg"})
        EXPECT_THROW(loadFactorForBank(box), Failure) << box;
}

} // namespace
} // namespace trelkin

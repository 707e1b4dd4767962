/*
 * Tests the time zone helpers: looking a zone up by its name in the preferred table, reading a
 * departure box as a whole number, moving a local clock time by a box's hours and minutes plus a
 * zone's added hours into GMT, and writing a GMT time as Zulu text. Each case streams its name or
 * reason into the failure message.
 */
#include "common/TimeZones.h"
#include "common/Failure.h"
#include "common/Settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace trelkin {
namespace {

TEST(TimeZones, EveryPreferredZoneSelectsItsOptionByItsExactName) {
    for (std::size_t i = 0; i < kTimeZoneNames.size(); ++i) {
        EXPECT_EQ(timeZoneNamed(kTimeZoneNames[i]), i) << kTimeZoneNames[i];
        // The first five zones add 5 to 9 hours and the next ones 4 upwards: index 8 adds 4 + 8 %
        // 5 = 7.
        EXPECT_EQ(kTimeZoneTable[i].hoursAdded, (i < 5 ? 5 : 4) + static_cast<int>(i % 5)) << kTimeZoneNames[i];
    }
    EXPECT_EQ(timeZoneNamed("Pacific Savings"), 8u);
    EXPECT_STREQ(kTimeZoneTable[kDefaultTimeZone].caption, "MDT (+6 Hrs)");
    // The lookup is exact, so another case, a trailing blank, an empty name or an unlisted zone
    // gives no index.
    for (const char* other : {"pacific savings", "Pacific Savings ", "", "Hawaiian Standard"})
        EXPECT_EQ(timeZoneNamed(other), std::nullopt) << other;
}

TEST(TimeZones, DepartureBoxesCountTheirWholePart) {
    // The whole part is taken downwards, so "-1.5" gives -2 rather than -1, and blanks around the
    // number are allowed.
    const std::pair<const char*, long long> cases[] = {{"0", 0}, {"1.5", 1}, {" 7 ", 7}, {"-1.5", -2}, {"59.99", 59}};
    for (const auto& [box, value] : cases) EXPECT_EQ(departureBoxValue(box), value) << box;
    // Empty or blank boxes, trailing units, letters and 1e30 are all refused with Failure.
    for (const char* bad : {"", " ", "1 hr", "x", "1e30"}) EXPECT_THROW(departureBoxValue(bad), Failure) << bad;
}

TEST(TimeZones, DepartureGmtCarriesMinutesAndWrapsHours) {
    struct Case {
        long long hours;
        long long minutes;
        ClockTime local;
        int added;
        ClockTime gmt;
        const char* why;
    };
    // Each result is a clock time within one day. For example, 10:50:00 plus 15 minutes is 11:05,
    // and 6 hours more is 17:05. Likewise 1:00:59 less 61 minutes is 23:59:59, less 30 hours is
    // 17:59:59, and plus 8 is 1:59:59.
    const Case cases[] = {
        {0, 0, {10, 4, 7}, 6, {16, 4, 7}, "now, in mountain daylight time"},
        {0, 15, {10, 50, 0}, 6, {17, 5, 0}, "minutes past 59 carry into the hour"},
        {0, 130, {10, 50, 0}, 0, {13, 0, 0}, "more than an hour of minutes"},
        {0, 0, {23, 30, 12}, 5, {4, 30, 12}, "past midnight"},
        {49, 0, {10, 0, 0}, 6, {17, 0, 0}, "two days ahead"},
        {0, 0, {10, 4, 7}, 0, {10, 4, 7}, "no zone picked"},
        {-1, 0, {0, 10, 0}, 0, {23, 10, 0}, "an hour ago"},
        {0, -15, {10, 5, 0}, 4, {13, 50, 0}, "minutes ago borrow from the hour"},
        {-30, -61, {1, 0, 59}, 8, {1, 59, 59}, "a day and more ago"},
        {LLONG_MAX, LLONG_MAX, {23, 59, 59}, 9, {10, 6, 59}, "as far ahead as a box can hold"},
        {LLONG_MIN, LLONG_MIN, {0, 0, 0}, 4, {1, 52, 0}, "as far back"},
    };
    for (const Case& c : cases) EXPECT_EQ(departureGmt(c.hours, c.minutes, c.local, c.added), c.gmt) << c.why;
}

TEST(TimeZones, ZuluTextPadsMinutesAndSecondsButNotTheHour) {
    // Only the minutes and seconds get a leading zero.
    EXPECT_EQ(zuluText({17, 5, 9}), "17:05:09 Zulu");
    EXPECT_EQ(zuluText({4, 30, 0}), "4:30:00 Zulu");
    EXPECT_EQ(zuluText({0, 10, 59}), "0:10:59 Zulu");
}

} // namespace
} // namespace trelkin

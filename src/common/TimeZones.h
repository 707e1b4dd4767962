#pragma once
// The time zones of the local-time-to-GMT clock and the arithmetic of its GMT read-out:
// the GMT ("Zulu") time at which a departure a given number of hours and minutes from
// now takes place.
#include "common/Settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace trelkin {

// One zone of the clock: its option button, caption, the whole hours added to local time
// to give GMT, and the preferred-time-zone name of the home location that selects it.
struct TimeZoneOption {
    const char* control;
    const char* caption;
    int hoursAdded;
    const char* name;
};

// Standard time first, then daylight saving time, in the order the names are offered
// in the preferences.
inline constexpr std::array<TimeZoneOption, 10> kTimeZoneTable = {{
    {"Option1", "EST (+5 Hrs)", 5, kTimeZoneNames[0]},
    {"Option2", "CST (+6 hrs)", 6, kTimeZoneNames[1]},
    {"Option3", "MST (+7 hrs)", 7, kTimeZoneNames[2]},
    {"Option4", " PST (+8 Hrs)", 8, kTimeZoneNames[3]},
    {"Option5", "Alaska (+9 Hrs)", 9, kTimeZoneNames[4]},
    {"Option6", "EDT (+4 Hrs)", 4, kTimeZoneNames[5]},
    {"Option7", "CDT (+5 Hrs)", 5, kTimeZoneNames[6]},
    {"Option8", "MDT (+6 Hrs)", 6, kTimeZoneNames[7]},
    {"Option9", "PDT (+7 Hrs)", 7, kTimeZoneNames[8]},
    {"Option10", "Alaska (+8 Hrs)", 8, kTimeZoneNames[9]},
}};

// The zone the clock starts with when the home location names none it knows: "MDT".
inline constexpr std::size_t kDefaultTimeZone = 7;

// The zone whose name is exactly `name` (letter case counts); nothing when none is.
std::optional<std::size_t> timeZoneNamed(std::string_view name);

struct ClockTime {
    long long hour = 0;
    long long minute = 0;
    long long second = 0;
    bool operator==(const ClockTime&) const = default;
};

// The whole part (floor) of the number a departure box holds: 1.5 hours count as 1.
// Throws Failure when the box is empty or holds no number.
long long departureBoxValue(std::string_view box);

// The GMT time of a departure `hoursAhead` and `minutesAhead` after the local time `now`,
// in a zone `hoursAdded` hours behind GMT. Minutes carry into hours and hours wrap at
// midnight however far ahead the departure lies; a negative time to departure counts
// back from now, so the result always lies within the day.
ClockTime departureGmt(long long hoursAhead, long long minutesAhead, ClockTime now, int hoursAdded);

// "17:05:09 Zulu": minutes and seconds with two digits, the hour as it is.
std::string zuluText(ClockTime gmt);

} // namespace trelkin

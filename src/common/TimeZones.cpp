#include "common/TimeZones.h"

#include "common/NumberText.h"

namespace trelkin {

namespace {

// The remainder that is never negative, so times before midnight wrap into the day.
long long floorMod(long long value, long long divisor) {
    const long long r = value % divisor;
    return r < 0 ? r + divisor : r;
}

long long floorDiv(long long value, long long divisor) {
    const long long q = value / divisor;
    return value % divisor < 0 ? q - 1 : q;
}

std::string twoDigits(long long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

} // namespace

std::optional<std::size_t> timeZoneNamed(std::string_view name) {
    for (std::size_t i = 0; i < kTimeZoneTable.size(); ++i)
        if (name == kTimeZoneTable[i].name) return i;
    return std::nullopt;
}

long long departureBoxValue(std::string_view box) { return intFloor(parseNumber(box)); }

ClockTime departureGmt(long long hoursAhead, long long minutesAhead, ClockTime now, int hoursAdded) {
    // Each term is brought into range before they are added: a departure typed billions of hours
    // ahead must neither overflow nor take that many steps to wrap.
    const long long minutes = floorMod(minutesAhead, 60) + now.minute;
    const long long carriedHours = floorMod(floorDiv(minutesAhead, 60), 24) + floorDiv(minutes, 60);
    const long long hours = floorMod(hoursAhead, 24) + now.hour + carriedHours + hoursAdded;
    return {floorMod(hours, 24), floorMod(minutes, 60), now.second};
}

std::string zuluText(ClockTime gmt) {
    return std::to_string(gmt.hour) + ":" + twoDigits(gmt.minute) + ":" + twoDigits(gmt.second) + " Zulu";
}

} // namespace trelkin

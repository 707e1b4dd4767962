/*
 * Splits the four parallel, semicolon-separated runway lists of an airport into numbered slots,
 * and reads runway headings and numbers from identifications such as "09L/27R". Each list starts
 * with a count whose length, taken from the identifications, is cut from all four. Values land in
 * slots 1 to count. Headings come from the first end of an identification, either a compass word
 * or its first two characters times ten.
 */
#include "common/RunwayList.h"

#include "common/Failure.h"
#include "common/NumberText.h"

#include <cctype>
#include <cmath>

namespace trelkin {

namespace {

// Values 1 to count of one list whose count has already been cut off.
void splitValues(std::string_view rest, int count, std::array<std::string, RunwayList::maxRunways + 1>& slots) {
    // Count 2 and rest "09/27;18/36" give slot 1 "09/27" and slot 2 "18/36"; values are kept
    // untrimmed.
    for (int i = 1; i < count; ++i) {
        const size_t separator = rest.find(';');
        if (separator == std::string_view::npos) throw Failure("runway list shorter than its count");
        slots[static_cast<size_t>(i)] = std::string(rest.substr(0, separator));
        rest.remove_prefix(separator + 1);
    }
    // The last value takes everything left, including any further semicolons.
    slots[static_cast<size_t>(count)] = std::string(rest);
}

// The heading of a first end that is one of the eight compass words.
std::optional<double> compassHeading(std::string_view end) {
    struct Compass {
        const char* word;
        double heading;
    };
    // North is 360, not 0, matching the numbered runway 36.
    static constexpr Compass compass[] = {{"N", 360}, {"NE", 45},  {"E", 90},  {"SE", 135},
                                          {"S", 180}, {"SW", 225}, {"W", 270}, {"NW", 315}};
    for (const Compass& c : compass)
        if (end == c.word) return c.heading;
    return std::nullopt;
}

// The first end of an identification, blanks trimmed; nothing without a second end.
std::optional<std::string> firstEnd(std::string_view identification) {
    const size_t slash = identification.find('/');
    // A slash at position 0 leaves an empty first end, which also gives nothing.
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    return trim(identification.substr(0, slash));
}

} // namespace

RunwayList splitRunwayLists(std::string_view ids, std::string_view lengths, std::string_view widths,
                            std::string_view surfaces) {
    RunwayList list;
    if (!holdsRunwayList(ids)) return list;
    const size_t separator = ids.find(';');

    // Read by parseNumber, so blanks around the count are allowed, but "2.5", "-1" or a count
    // above maxRunways throws.
    const double count = parseNumber(ids.substr(0, separator));
    if (count != std::floor(count) || count < 0 || count > RunwayList::maxRunways)
        throw Failure("runway count out of range: " + std::string(ids.substr(0, separator)));
    list.count = static_cast<int>(count);
    if (list.count == 0) return list;

    // The count is assumed to be written alike in all four lists, so the identifications
    // decide how much is cut from each.
    const size_t cut = separator + 1;
    // A list shorter than the cut yields an empty rest, and then throws unless the count is 1.
    auto rest = [cut](std::string_view text) { return cut < text.size() ? text.substr(cut) : std::string_view{}; };
    splitValues(rest(ids), list.count, list.ids);
    splitValues(rest(lengths), list.count, list.lengths);
    splitValues(rest(widths), list.count, list.widths);
    splitValues(rest(surfaces), list.count, list.surfaces);
    return list;
}

bool holdsRunwayList(std::string_view ids) {
    const size_t separator = ids.find(';');
    return separator != std::string_view::npos && separator > 0;
}

// Only the trimmed text "0" counts; "0;" or "00" do not.
bool holdsNoRunway(std::string_view ids) { return trim(ids) == "0"; }

// The strict test keeps the first of equal lengths. With no runways, or no length above 0, the
// result is slot 1. An unreadable length throws from parseSingle.
int longestRunway(const RunwayList& runways) {
    float best = 0;
    int slot = 1;
    for (int i = 1; i <= runways.count; ++i) {
        const float length = parseSingle(runways.lengths[static_cast<size_t>(i)]);
        if (length > best) {
            best = length;
            slot = i;
        }
    }
    return slot;
}

double runwayEndHeading(std::string_view identification) {
    const std::optional<std::string> end = firstEnd(identification);
    if (!end) return 0;
    if (const auto heading = compassHeading(*end)) return *heading;
    // "09L/27R" reads "09" for 90, and "9/27" reads "9" for 90 too. "4L/22R" reads "4L", and
    // parseNumber throws.
    return 10 * parseNumber(std::string_view(*end).substr(0, 2));
}

// Only a Failure becomes nothing; an identification without a first end still gives 0 here.
std::optional<double> readableRunwayHeading(std::string_view identification) {
    try {
        return runwayEndHeading(identification);
    } catch (const Failure&) { return std::nullopt; }
}

std::optional<std::string> runwayNumber(std::string_view identification) {
    const std::optional<std::string> end = firstEnd(identification);
    if (!end) return std::nullopt;
    if (const auto heading = compassHeading(*end)) {
        // Rounds half up to the nearest ten degrees: NE 45 gives 5, written "05"; N 360 gives
        // "36".
        const long long number = intFloor(*heading / 10 + 0.5);
        return std::string(number < 10 ? "0" : "") + std::to_string(number);
    }
    size_t digits = 0;
    while (digits < 2 && digits < end->size() && std::isdigit(static_cast<unsigned char>((*end)[digits]))) ++digits;
    if (digits == 0) return std::nullopt;
    return end->substr(0, digits);
}

} // namespace trelkin

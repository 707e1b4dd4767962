// Coordinate and variation texts, as the files and boxes give them: the first line of
// the input is read as a latitude and as a variation, the rest as a longitude. What
// reads is finite; a position written as a coordinate text reads back as itself.
#include "FuzzSupport.h"

#include "common/Coordinates.h"
#include "common/Settings.h"

#include <cmath>

using namespace trelkin;

namespace {

void readCoordinate(std::string_view text, char letter) {
    CoordinateParts parts;
    if (fuzz::refuses([&] { parts = parseCoordinateText(text, letter); })) return;
    fuzz::checkFinite(parts.decimalDegrees, "a coordinate read");
    fuzz::checkFinite(parts.hundredths, "the hundredths of a coordinate");
    const DegMinHundredths boxes = parts.boxes();
    fuzz::check(tryParseNumber(boxes.hundredths).has_value(), "the hundredths box does not read", boxes.hundredths);

    // A typed position is read alike, and only when it can be one.
    CoordinateParts typed;
    if (!fuzz::refuses([&] { typed = parseTypedCoordinateText(text, letter); })) {
        fuzz::check(typed.decimalDegrees == parts.decimalDegrees, "a typed position reads elsewhere", text);
        fuzz::check(parts.decimalDegrees >= 0 && parts.decimalDegrees <= (letter == 'N' ? 90 : 360) &&
                        parts.hundredths <= 100,
                    "a typed position that cannot be is read", text);
    }

    // The cities and the map write positions back as coordinate texts.
    const double degrees = parts.decimalDegrees;
    if (degrees < 0 || degrees > 360) return;
    std::string written;
    if (fuzz::refuses([&] { written = formatCoordinateText(degrees, letter); })) return;
    CoordinateParts back;
    fuzz::check(!fuzz::refuses([&] { back = parseCoordinateText(written, letter); }),
                "a written coordinate does not read", written);
    // The seconds are cut to four decimals: at most 0.0001 s lost.
    fuzz::check(std::fabs(back.decimalDegrees - degrees) < 1e-7, "a written coordinate reads back elsewhere",
                std::string(text) + " / " + written);
    formatCoordinateBoxes(degrees);
    formatCoordinateTextWholeSeconds(degrees, letter);
}

void readVariation(std::string_view text) {
    for (VariationSign sign : {VariationSign::Heading, VariationSign::Plot}) {
        MagneticVariation variation;
        if (!fuzz::refuses([&] { variation = parseMagneticVariation(text, sign); }))
            fuzz::checkFinite(variation.degrees, "a variation read");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content = fuzz::text(data, size);
    const size_t lineEnd = content.find('\n');
    const std::string first = content.substr(0, lineEnd);
    const std::string rest = lineEnd == std::string::npos ? std::string() : content.substr(lineEnd + 1);
    readCoordinate(first, 'N');
    readCoordinate(rest, 'W');
    readVariation(first);

    // The preferences turn the home position into the route plan's departure point.
    DeparturePointRecord point;
    if (!fuzz::refuses([&] { point = DeparturePointRecord::fromHome(first, rest); }))
        for (float v : {point.latitudeDegrees, point.latitudeMinutes, point.latitudeHundredths, point.longitudeDegrees,
                        point.longitudeMinutes, point.longitudeHundredths})
            fuzz::checkFinite(v, "a departure point value");
    return 0;
}

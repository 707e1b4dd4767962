#pragma once
// Positions and magnetic variations as the program writes them in its files, lists and
// boxes.
//
// A coordinate text is degrees, "-", two-digit minutes, "-", seconds (whole or with
// decimals), then the hemisphere letter: "N" for a latitude, "W" for a longitude, as in
// 43-34-07.6400N or 116-13-22.4310W. Only north latitudes and west longitudes exist, and
// both count positive.
//
// A variation text is degrees followed by "E" or "W", such as "16E".
#include <string>
#include <string_view>

namespace trelkin {

// One coordinate as the route plan's three boxes take it: degrees, minutes and hundredths
// of a minute (54 minutes and 80 hundredths mean 54.80 minutes). The degree and minute
// texts are those of the coordinate text as they stand (a leading zero stays); the
// hundredths are seconds x 100 / 60 in their shortest text.
struct DegMinHundredths {
    std::string degrees;
    std::string minutes;
    std::string hundredths;
};

// The route plan's three boxes as decimal degrees: degrees + (minutes + hundredths x 0.01) / 60.
double degMinHundredthsToDegrees(double degrees, double minutes, double hundredths);

// A coordinate text taken apart.
struct CoordinateParts {
    std::string degreeText;  // the characters before the first "-"
    std::string minuteText;  // the two characters after it
    std::string secondsText; // from after the second "-" up to the hemisphere letter
    double hundredths = 0;   // seconds x 100 / 60
    double decimalDegrees = 0;

    // The three-box form: degree and minute texts as they stand, hundredths as text.
    DegMinHundredths boxes() const;
};

// Takes a coordinate text apart. `letter` is 'N' for a latitude and 'W' for a longitude;
// it is found without regard to case. The character between the minutes and the seconds
// is skipped whatever it is. Throws Failure for a text without "-" or without its letter,
// a letter that stands before the seconds, a part that does not read as a number, or a
// position that does not come out as a finite number.
CoordinateParts parseCoordinateText(std::string_view text, char letter);

// A coordinate the user typed, held to what a position can be: as parseCoordinateText,
// and also refused (Failure) when the degrees or minutes are not plain digits or the
// seconds not digits with at most one decimal point (blanks around a part allowed, as
// the number reader allows them: "+43-30-00N" and "43-30-1e1N" are refused), the minutes
// or the seconds are 60 or more, a latitude lies past 90 degrees or a longitude at a full
// turn (360) or more.
// Longitudes past 180 W stay: the database holds Aleutian airports west of the date line
// counted on to 186.8 W. The files are read with parseCoordinateText, so a record
// already stored still reads as before.
CoordinateParts parseTypedCoordinateText(std::string_view text, char letter);

// Whether a coordinate text holds its hemisphere letter (given in upper case), in either case.
bool holdsLetter(std::string_view text, char letter);

// Decimal degrees as a coordinate text, as the city positions are shown: whole degrees,
// two-digit minutes, and the seconds cut (never rounded) to four decimals in their
// shortest form. 43.5 with 'N' gives "43-30-0N"; 116.05 with 'W' gives "116-02-59.9999W".
std::string formatCoordinateText(double decimalDegrees, char letter);

// The same coordinate as three box texts: degrees, minutes (no leading zero) and the cut
// seconds.
struct CoordinateBoxes {
    std::string degrees;
    std::string minutes;
    std::string seconds;
};
CoordinateBoxes formatCoordinateBoxes(double decimalDegrees);

// The US map's pointer read-out: whole seconds (cut) and always two-digit minutes.
std::string formatCoordinateTextWholeSeconds(double decimalDegrees, char letter);

// The two ways a signed variation is counted.
enum class VariationSign {
    // Wind triangles: east negative, west positive, so that
    // magnetic heading = true course + variation - wind correction angle.
    // Letters are found without regard to case.
    Heading,
    // The planner's plots, which turn runway bars and north ticks by it: east positive,
    // west negative. Only capital letters count; a text with neither gives 0.
    Plot,
};

struct MagneticVariation {
    double degrees = 0;
    // Heading convention only: the text holds exactly one of "E" and "W". A text with
    // neither ("???", a bare number, an empty box) or with both cannot be used, and the
    // heading is then shown as " ? ". Always true in the plot convention.
    bool valid = false;
};

// The largest variation a typed text may give, in degrees either way.
inline constexpr double kLargestVariation = 180;

// True when `typed`, blanks around it allowed, is a variation every reader takes alike:
// degrees, whole or with decimals, directly followed by a capital "E" or "W", and no
// more than 180 degrees. The plots read only capital letters (a small "e" would turn into
// no variation at all), so a small letter is refused. Every place a pilot types a
// variation that is stored holds it to this.
bool isVariationText(std::string_view typed);

// Reads a variation text. The characters before "E" are read first, then those before
// "W"; characters before a letter that do not read as a number (blanks around it
// allowed) throw Failure, also when the other letter makes the text unusable anyway
// ("16WE" fails; "5E5W" reads and is not valid). In the heading convention the numbers
// are read in single precision.
MagneticVariation parseMagneticVariation(std::string_view text, VariationSign convention);

} // namespace trelkin

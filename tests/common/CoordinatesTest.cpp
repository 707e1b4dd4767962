#include "common/Coordinates.h"

#include "common/Failure.h"

#include <gtest/gtest.h>

namespace trelkin {
namespace {

TEST(ParseCoordinateText, TakesTheTextApart) {
    struct Case {
        const char* text;
        char letter;
        const char* degrees;
        const char* minutes;
        const char* seconds;
        double hundredths;
        double decimal;
    };
    const Case cases[] = {
        {"43-30-45.1230N", 'N', "43", "30", "45.1230", 75.205, 43.512534166666667},
        {"43-30-45.1230n", 'N', "43", "30", "45.1230", 75.205, 43.512534166666667}, // letter in either case
        {"116-13-22.4310W", 'W', "116", "13", "22.4310", 37.385, 116.2228975},
        {"43-05-00N", 'N', "43", "05", "00", 0, 43 + 5.0 / 60}, // whole minute
        {"08-07-30W", 'W', "08", "07", "30", 50, 8.125},        // leading zeros kept
        {"43-30_45N", 'N', "43", "30", "45", 75, 43.5125},      // second separator skipped whatever it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CoordinateParts parts = parseCoordinateText(c.text, c.letter);
        EXPECT_EQ(parts.degreeText, c.degrees);
        EXPECT_EQ(parts.minuteText, c.minutes);
        EXPECT_EQ(parts.secondsText, c.seconds);
        EXPECT_NEAR(parts.hundredths, c.hundredths, 1e-12);
        EXPECT_NEAR(parts.decimalDegrees, c.decimal, 1e-12);
    }
}

TEST(ParseCoordinateText, ThreeBoxFormKeepsTheTextsAndShowsTheHundredthsShortest) {
    const DegMinHundredths boxes = parseCoordinateText("08-30-45.123N", 'N').boxes();
    EXPECT_EQ(boxes.degrees, "08");
    EXPECT_EQ(boxes.minutes, "30");
    EXPECT_EQ(boxes.hundredths, "75.205");
    EXPECT_EQ(parseCoordinateText("43-30-00N", 'N').boxes().hundredths, "0");
}

TEST(ParseCoordinateText, FailsWithoutItsPartsOrLetter) {
    const char* bad[] = {
        "43-30-45.123S", // a south latitude: no "N"
        "433045.123N",   // no "-"
        "43-30-45.123",  // no letter
        "43-3N-45W",     // letter before the seconds
        "43-30-N",       // empty seconds
        "-30-45N",       // empty degrees
        "43-3-45.1N",    // one-digit minutes take the "-" with them
        "4x-30-45N",     // degrees not a number
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parseCoordinateText(text, 'N'), Failure);
    }
    EXPECT_THROW(parseCoordinateText("116-13-22.4310E", 'W'), Failure);
}

TEST(ParseCoordinateText, NeverReadsAsANonFiniteNumber) {
    // Each part reads, but the seconds overflow on the way to the hundredths.
    EXPECT_THROW(parseCoordinateText("8-42E12E306W", 'W'), Failure);
}

TEST(ParseTypedCoordinateText, HoldsATypedPositionToWhatAPositionCanBe) {
    struct Case {
        const char* text;
        char letter;
        bool accepted;
    };
    const Case cases[] = {
        {"43-34-07.64N", 'N', true},
        {"43-59-59.99N", 'N', true},
        {"43-60-00N", 'N', false}, // 60 minutes
        {"43-00-60N", 'N', false}, // 60 seconds
        {"43-99-99N", 'N', false}, // would read as 44.68 N
        {"90-00-00N", 'N', true},
        {"90-00-00.01N", 'N', false}, // past the pole by a hair
        {"90-00-00.36N", 'N', false}, // 90.0001
        {"95-00-00N", 'N', false},
        {"186-48-00W", 'W', true}, // Aleutians counted west past the date line
        {"359-59-59.99W", 'W', true},
        {"360-00-00W", 'W', false}, // a full turn is no longitude
        {"1e300-00-00W", 'W', false},
        {"1e300-00-00N", 'N', false},
        {"-5-00-00N", 'N', false}, // a negative part
        {"43--5-00N", 'N', false},
        {"8-42E12E306W", 'W', false},
        // Only digits, and in the seconds one decimal point: a sign or an exponent reads as
        // a number but is no position anyone types.
        {"43-30-1e1N", 'N', false},
        {"43-30-1E1N", 'N', false}, // not 10 seconds
        {"+43-30-00N", 'N', false},
        {"43-+5-00N", 'N', false},
        {"43-30-+5N", 'N', false},
        {"43.5-30-00N", 'N', false},
        {"43-3.-00N", 'N', false},
        {"43-30-4.5.1N", 'N', false},
        {"43-30-45.N", 'N', true},
        {"43-30-.5N", 'N', true},
        {"43-30-45.123N", 'N', true},
        // Blanks around a part and small letters read as before.
        {" 43-30-00N", 'N', true},
        {"43 -30-00N", 'N', true},
        {"43- 5-00N", 'N', true},
        {"43-30- 5 N", 'N', true},
        {"43-30-00n", 'N', true},
        {"116-13-22.4310w", 'W', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.accepted)
            EXPECT_NO_THROW(parseTypedCoordinateText(c.text, c.letter));
        else
            EXPECT_THROW(parseTypedCoordinateText(c.text, c.letter), Failure);
    }
}

TEST(FormatCoordinateText, CutsTheSecondsNeverRounds) {
    struct Case {
        double value;
        char letter;
        const char* text;
    };
    const Case cases[] = {
        {43.5, 'N', "43-30-0N"},
        {116.05, 'W', "116-02-59.9999W"}, // minutes just below 3: the seconds are cut
        {43.51253416666667, 'N', "43-30-45.123N"},
        {39.8017, 'N', "39-48-6.1199N"},
        {89.6436, 'W', "89-38-36.96W"},
        {45, 'N', "45-00-0N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatCoordinateText(c.value, c.letter), c.text);
    }
}

TEST(FormatCoordinateText, BoxesAndWholeSecondsVariant) {
    const CoordinateBoxes boxes = formatCoordinateBoxes(116.05);
    EXPECT_EQ(boxes.degrees, "116");
    EXPECT_EQ(boxes.minutes, "2"); // no leading zero in a box
    EXPECT_EQ(boxes.seconds, "59.9999");

    EXPECT_EQ(formatCoordinateTextWholeSeconds(116.05, 'W'), "116-02-59W");
    EXPECT_EQ(formatCoordinateTextWholeSeconds(40.0, 'N'), "40-00-0N");
}

TEST(FormatCoordinateText, ParsesBackToTheSamePositionWithinTheCut) {
    for (double value : {30.0, 33.75, 41.123456, 47.999, 89.6436, 124.5}) {
        SCOPED_TRACE(value);
        const double back = parseCoordinateText(formatCoordinateText(value, 'W'), 'W').decimalDegrees;
        EXPECT_LE(back, value + 1e-12);
        EXPECT_GT(back, value - 0.0001 / 3600 - 1e-12); // the cut loses less than 0.0001 second
    }
}

TEST(DegMinHundredths, ToDecimalDegrees) {
    EXPECT_DOUBLE_EQ(degMinHundredthsToDegrees(43, 54, 80), 43 + 54.8 / 60);
    EXPECT_DOUBLE_EQ(degMinHundredthsToDegrees(100, 0, 0), 100);
}

TEST(ParseMagneticVariation, BothConventions) {
    struct Case {
        const char* text;
        VariationSign sign;
        double degrees;
        bool valid;
    };
    const Case cases[] = {
        {"16E", VariationSign::Heading, -16, true},
        {"5w", VariationSign::Heading, 5, true},
        {"16e", VariationSign::Heading, -16, true},
        {" 2.5 W", VariationSign::Heading, 2.5, true},
        {"16", VariationSign::Heading, 0, false},
        {"???", VariationSign::Heading, 0, false},
        {"", VariationSign::Heading, 0, false},
        {"5E5W", VariationSign::Heading, 5e5, false}, // "5E5" reads as a number: both letters, not usable
        {"16E", VariationSign::Plot, 16, true},
        {"16W", VariationSign::Plot, -16, true},
        {"16e", VariationSign::Plot, 0, true}, // lower case is not recognised on the plots
        {"???", VariationSign::Plot, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MagneticVariation v = parseMagneticVariation(c.text, c.sign);
        EXPECT_DOUBLE_EQ(v.degrees, c.degrees);
        EXPECT_EQ(v.valid, c.valid);
    }
}

TEST(ParseMagneticVariation, FailsWhenTheTextBeforeALetterIsNoNumber) {
    for (VariationSign sign : {VariationSign::Heading, VariationSign::Plot}) {
        EXPECT_THROW(parseMagneticVariation("16WE", sign), Failure);
        EXPECT_THROW(parseMagneticVariation("E", sign), Failure);
        EXPECT_THROW(parseMagneticVariation("1O W", sign), Failure);
    }
    EXPECT_THROW(parseMagneticVariation("w", VariationSign::Heading), Failure);
}

} // namespace
} // namespace trelkin

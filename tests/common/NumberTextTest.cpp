#include "common/NumberText.h"
#include "common/Failure.h"
#include "common/Identifier.h"
#include "common/Progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace trelkin {
namespace {

TEST(NumberText, StrictConversion) {
    struct Case {
        const char* text;
        bool reads;
        double value;
    };
    const std::vector<Case> cases = {
        {"12", true, 12},     {" 12 ", true, 12}, {".5", true, 0.5},     {"-.5", true, -0.5}, {"5.", true, 5},
        {"5E5", true, 5e5},   {"+3", true, 3},    {"1e-3", true, 0.001}, {"", false, 0},      {"  ", false, 0},
        {"12 kts", false, 0}, {"inf", false, 0},  {"nan", false, 0},     {"0x1A", false, 0},  {"1,000", false, 0},
        {".", false, 0},      {"1e", false, 0},   {"--1", false, 0},     {"1e999", false, 0},
    };
    for (const auto& c : cases) {
        const auto value = tryParseNumber(c.text);
        EXPECT_EQ(value.has_value(), c.reads) << '"' << c.text << '"';
        if (c.reads && value) { EXPECT_DOUBLE_EQ(*value, c.value) << c.text; }
        if (!c.reads) { EXPECT_THROW(parseNumber(c.text), Failure) << c.text; }
    }
}

TEST(NumberText, SinglePrecisionReadsKeepTheirRounding) {
    // Boundary cases depend on the float: Int(10 * 1.15 + 0.5) is 12 in double, 11 with a float 1.15.
    EXPECT_EQ(intFloor(10 * static_cast<double>(parseSingle("1.15")) + 0.5), 11);
    EXPECT_EQ(intFloor(10 * 1.15 + 0.5), 12);
    EXPECT_THROW(parseSingle("1e300"), Failure);
}

TEST(NumberText, ASingleThatOverflowsDoesNotRead) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    struct Case {
        const char* text;
        std::optional<float> single;
    };
    const Case cases[] = {
        {"3.402823e38", 3.402823e38f},
        {"3.4028235e38", kLargest},              // the largest single's shortest text, a little above it
        {"-3.4028235677973362e38", -kLargest},   // just short of half a unit past it
        {"3.4028235677973366e38", std::nullopt}, // half a unit past: rounds to infinity
        {"1e39", std::nullopt},
        {"-1e308", std::nullopt},
        {"1e-50", 0.0f}, // too small for a single is no overflow: it reads as 0
        {"far", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tryParseSingle(c.text), c.single);
        if (c.single)
            EXPECT_EQ(parseSingle(c.text), *c.single);
        else
            EXPECT_THROW(parseSingle(c.text), Failure);
    }
}

TEST(NumberText, NumberToText) {
    struct Case {
        double value;
        const char* text;
    };
    const std::vector<Case> doubles = {
        {0, "0"},
        {-0.0, "0"},
        {2871, "2871"},
        {-12.5, "-12.5"},
        {0.1 + 0.2, "0.3"},
        {59.999900000000004, "59.9999"},
        {1.0 / 3, "0.333333333333333"},
        {3446.0869565217395, "3446.08695652174"},
        {1e-7, "0.0000001"},
        {123456789012345678.0, "123456789012346000"},
    };
    for (const auto& c : doubles) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;

    EXPECT_EQ(formatSingle(1.15f), "1.15");
    EXPECT_EQ(formatSingle(-0.0f), "0");
    EXPECT_EQ(formatSingle(3446.0869565f), "3446.087");
    EXPECT_EQ(formatNumberSigned(12), " 12");
    EXPECT_EQ(formatNumberSigned(-12), "-12");
}

// A single written to a file reads back as one that writes the same text, also where a
// power of ten splits a single's binary range and seven digits are finer on one side
// than the singles and coarser on the other.
TEST(NumberText, ASingleWrittenReadsBackToTheSameText) {
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"10000000114994402711882895612", "9.999999e+27"}, // "1e+28" would read back as the single below
        {"1e28", "9.999999e+27"},
        {"75.205", "75.205"},
        {"37.385", "37.385"},
        {"3446.0869565", "3446.087"},
        {"0.001", "0.001"},
        {"16777217", "16777220"},
    };
    for (const auto& c : cases) {
        const std::string text = formatSingle(parseSingle(c.typed));
        EXPECT_EQ(text, c.written) << c.typed;
        EXPECT_EQ(formatSingle(parseSingle(text)), text) << c.typed;
    }
}

TEST(NumberText, IntIsFloorAndRefusesWhatCannotBeAWholeNumber) {
    EXPECT_EQ(intFloor(2.5), 2);
    EXPECT_EQ(intFloor(-2.5), -3);
    EXPECT_EQ(intFloor(-0.0), 0);
    EXPECT_THROW(intFloor(std::nan("")), Failure);
    EXPECT_THROW(intFloor(std::numeric_limits<double>::infinity()), Failure);
    EXPECT_THROW(intFloor(1e30), Failure);
}

TEST(NumberText, HalfUpRound) {
    struct Case {
        double value;
        int decimals;
        double shown;
    };
    const std::vector<Case> cases = {
        {2.5, 0, 3},    {-2.5, 0, -2},  {2.4999, 0, 2},     {-2.51, 0, -3},
        {1.25, 1, 1.3}, {1.24, 1, 1.2}, {12.345, 2, 12.35}, {-1.25, 1, -1.2},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(halfUpRound(c.value, c.decimals), c.shown) << c.value;
}

TEST(Identifier, MatchesTrimmedWithoutRegardToCase) {
    struct Case {
        const char* key;
        const char* typed;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"KBOI", "kboi ", true}, {" BOI", "boi", true}, {"KBOI", "BOI", false},
        {"BOI", "KBOI", false},  {"U78", "", false},    {"  ", " ", true},
    };
    for (const auto& c : cases) EXPECT_EQ(identifierMatch(c.key, c.typed), c.matches) << c.key << "/" << c.typed;
}

TEST(ProgressCounter, DrawsEveryKRecordsToTheShareOfTheExpectedCount) {
    ProgressCounter progress(25, 5100);
    std::vector<double> drawn;
    for (int record = 0; record < 60; ++record)
        if (progress.step()) drawn.push_back(progress.extent());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_DOUBLE_EQ(drawn[0], 25 * 100.0 / 5100);
    EXPECT_DOUBLE_EQ(drawn[1], 50 * 100.0 / 5100);

    // A longer file than expected runs past the right edge without failing.
    ProgressCounter shortExpectation(25, 50);
    double last = 0;
    for (int record = 0; record < 100; ++record)
        if (shortExpectation.step()) last = shortExpectation.extent();
    EXPECT_DOUBLE_EQ(last, 200);

    // The navigation-aid scan of the route plan starts its count at 1.
    ProgressCounter fromOne(25, 2700, 1);
    for (int record = 0; record < 24; ++record) fromOne.step();
    EXPECT_TRUE(fromOne.step());
    EXPECT_DOUBLE_EQ(fromOne.extent(), 26 * 100.0 / 2700);
}

} // namespace
} // namespace trelkin

/*
 * Checks ItemReader, which splits text into items wherever commas and line ends fall, and
 * RecordWriter, which builds one line of items. readAll drains a reader through next until atEnd,
 * so the table test compares the item texts of a whole content at once. The other reader tests
 * call readText, readNumber and readSingle in turn, as a file loader would, and check where
 * reading past the end fails. The writer tests check the exact text written and that it reads back
 * through ItemReader.
 */
#include "common/ItemLine.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace trelkin {
namespace {

// The loop ends only because atEnd turns true after the last item, even when a line end still
// follows it.
std::vector<Item> readAll(const std::string& content) {
    ItemReader reader(content);
    std::vector<Item> items;
    while (!reader.atEnd()) items.push_back(reader.next());
    return items;
}

struct ReadCase {
    const char* name;
    std::string content;
    std::vector<std::string> texts;
};

TEST(ItemReader, ReadsItemsWhereverTheyStand) {
    // Commas and line ends both separate items, so how records are laid out on lines does not
    // matter. Quotes keep commas and blanks inside an item, blanks before an item are skipped, and
    // text after a closing quote up to the next separator is dropped.
    const std::vector<ReadCase> cases = {
        {"one record on a line", "\"KBOI\",\"IDAHO\",2871\r\n", {"KBOI", "IDAHO", "2871"}},
        {"one item per line", "\"KBOI\"\r\n\"IDAHO\"\r\n2871\r\n", {"KBOI", "IDAHO", "2871"}},
        {"LF line ends", "\"A\",1\n\"B\",2\n", {"A", "1", "B", "2"}},
        {"no final line end", "\"A\",1", {"A", "1"}},
        {"comma inside quotes", "\"BOISE, ID\",3\r\n", {"BOISE, ID", "3"}},
        {"blanks kept inside quotes", "\"  X  \"\r\n", {"  X  "}},
        {"blanks before an item skipped", "  \"A\",   2\r\n", {"A", "2"}},
        {"empty items", "\"A\",,\"\",\r\n", {"A", "", "", ""}},
        {"junk after a closing quote dropped", "\"A\"xyz,\"B\"\r\n", {"A", "B"}},
        {"a blank line is one empty item", "\"A\"\r\n\r\n", {"A", ""}},
        {"comma at the very end leaves one empty item", "1,", {"1", ""}},
        {"bare text", "ABC,12.5\r\n", {"ABC", "12.5"}},
        {"lone CR as line end", "1\r2\r", {"1", "2"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts;
        for (const Item& item : readAll(c.content)) texts.push_back(item.text);
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

// After the only item, atEnd is true although CR LF remains, and next then throws; an empty
// content has no item at all.
TEST(ItemReader, ReadingPastTheEndFails) {
    ItemReader reader("\"A\"\r\n");
    EXPECT_EQ(reader.readText(), "A");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_THROW(reader.next(), Failure);
    EXPECT_THROW(ItemReader("").next(), Failure);
}

TEST(ItemReader, ABlankLastLineMakesOneMoreRecordThatReadsPastTheEnd) {
    // A two-item record loop over a file with a blank last line: the loop sees a third
    // record whose first item is empty, and its second read fails.
    ItemReader reader("\"A\",1\r\n\"B\",2\r\n\r\n");
    int records = 0;
    EXPECT_THROW(
        while (!reader.atEnd()) {
            reader.readText();
            reader.readNumber();
            ++records;
        },
        Failure);
    // Only the two full records are counted; the failure comes from the readNumber of the third.
    EXPECT_EQ(records, 2);
}

// The reader is not tied to lines: after four items on the first line, the fifth read goes on to
// the next line.
TEST(ItemReader, AReaderTakingFewerItemsFindsTheRestAtItsNextRead) {
    ItemReader reader("\"1\",\"2\",\"3\",\"4\"\r\n\"5\"\r\n");
    EXPECT_EQ(reader.readText(), "1");
    EXPECT_EQ(reader.readText(), "2");
    EXPECT_EQ(reader.readText(), "3");
    EXPECT_EQ(reader.readText(), "4");
    EXPECT_EQ(reader.readText(), "5");
    EXPECT_TRUE(reader.atEnd());
}

TEST(ItemReader, NumbersReadStrictlyAndEmptyReadsAsZero) {
    // A leading point, a sign, an exponent and quoted digits all read as numbers, and an empty
    // item, quoted or not, gives 0. Digits followed by words, or letters alone, throw.
    ItemReader reader(".5,0.5,-2,\"12\",,\"\",5E2,\"12 kts\",abc\r\n");
    EXPECT_DOUBLE_EQ(reader.readNumber(), 0.5);
    EXPECT_DOUBLE_EQ(reader.readNumber(), 0.5);
    EXPECT_DOUBLE_EQ(reader.readNumber(), -2);
    EXPECT_DOUBLE_EQ(reader.readNumber(), 12); // a quoted number is converted where used
    EXPECT_DOUBLE_EQ(reader.readNumber(), 0);
    EXPECT_DOUBLE_EQ(reader.readNumber(), 0);
    EXPECT_DOUBLE_EQ(reader.readNumber(), 500);
    EXPECT_THROW(reader.readNumber(), Failure);
    EXPECT_THROW(reader.readNumber(), Failure);
}

TEST(RecordWriter, WritesTextsQuotedNumbersBareAndCrLf) {
    // Texts are quoted and numbers written bare in short form: 0.1 + 0.2 as 0.3 and -0 as 0. unset
    // leaves an empty item and bare writes its text without quotes; items are joined by commas and
    // the line ends in CR LF.
    const std::string line = RecordWriter()
                                 .text("BOISE, ID")
                                 .number(2871)
                                 .number(-0.0)
                                 .number(0.1 + 0.2)
                                 .single(1.15f)
                                 .unset()
                                 .text("")
                                 .bare("0")
                                 .line();
    EXPECT_EQ(line, "\"BOISE, ID\",2871,0,0.3,1.15,,\"\",0\r\n");
}

TEST(RecordWriter, ADoubleQuoteInATextIsWrittenAsASingleQuoteSoItReadsBack) {
    const std::string line = RecordWriter().text("6'2\" strip").text("next").line();
    // The double quote inside the first text becomes a single quote, so its closing quote is the
    // only one left.
    EXPECT_EQ(line, "\"6'2' strip\",\"next\"\r\n");
    ItemReader reader(line);
    EXPECT_EQ(reader.readText(), "6'2' strip");
    EXPECT_EQ(reader.readText(), "next");
}

TEST(RecordWriter, WhatIsWrittenReadsBackTheSame) {
    const std::string line = RecordWriter().text(" a, b ").number(-12.5).single(3446.087f).line();
    // Two copies back to back check that the line end separates records and that the reader stops
    // exactly after the second.
    ItemReader reader(line + line);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(reader.readText(), " a, b ");
        EXPECT_DOUBLE_EQ(reader.readNumber(), -12.5);
        EXPECT_FLOAT_EQ(reader.readSingle(), 3446.087f);
    }
    EXPECT_TRUE(reader.atEnd());
}

} // namespace
} // namespace trelkin
